/*
 * Walks the tree of each enabled root canvas depth first and records a box for every graphic that
 * shows. Canvases go by sorting order, and one Walk serves them all, so the order numbers run on
 * from one canvas to the next. Each visit hands the clip rectangle of the masks above down to the
 * children. Geometry is worked out in screen pixels from the bottom left and flipped to the top
 * left when stored in a box.
 */
#include "engine/ui/DrawnBoxes.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine::ui {
namespace {

std::string ControlOf(const SceneObject& o) {
  if (o.GetComponent<Button>()) return "Button";
  if (o.GetComponent<Toggle>()) return "Toggle";
  if (o.GetComponent<InputField>()) return "InputField";
  if (o.GetComponent<Dropdown>()) return "Dropdown";
  if (o.GetComponent<Slider>()) return "Slider";
  if (o.GetComponent<Scrollbar>()) return "Scrollbar";
  return {};
}

// Rectangles that do not overlap give zero size, never a negative one: spans 0 to 10 and 20 to 30
// start at 20 and end at 20. Visit relies on this to drop clipped-out elements.
Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
  const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

struct Walk {
  int screenHeight = 0;
  std::vector<DrawnBox> boxes;
  int order = 0;

  // Bottom-left screen pixels to top-left ones.
  Rect FromTop(const Rect& r) const {
    // The flip swaps the edges: on a 1080 high screen, y 100 to 150 becomes 930 to 980.
    return Rect::MinMaxRect(r.xMin(), static_cast<float>(screenHeight) - r.yMax(), r.xMax(),
                            static_cast<float>(screenHeight) - r.yMin());
  }

  // The box of a text's drawn lines, as the UI pass places them, in bottom-left screen pixels.
  void PlaceText(const Text& text, const RectTransform& rt, DrawnBox& box) const {
    const Rect rect = rt.GetRect();
    const int size = text.GetShownFontSize();
    const bool bold = text.fontStyle == FontStyle::Bold || text.fontStyle == FontStyle::BoldAndItalic;
    std::shared_ptr<Font> font = text.font ? text.font : (bold ? Font::DefaultBold() : Font::Default());
    if (!font) font = Font::Default();
    if (rect.width <= 0 || rect.height <= 0 || !font || size <= 0) {
      // No line can be placed, so the text and its box stay empty and any content counts as cut.
      box.textCut = !text.GetText().empty();
      return;
    }
    const float lineHeight = font->LineHeight(size) * text.lineSpacing;
    std::vector<std::string> lines = text.Lines(size);
    if (text.verticalOverflow == VerticalWrapMode::Truncate && lineHeight > 0) {
      // The small tolerance keeps a line that fits exactly from being lost to rounding: a ratio of
      // 2.99995 still gives 3 lines.
      const auto fit = static_cast<std::size_t>(std::max(0.0f, std::floor(rect.height / lineHeight + 1e-4f)));
      if (lines.size() > fit) {
        lines.resize(fit);
        box.textCut = true;
      }
    }
    std::string shown;
    float widest = 0;
    for (const std::string& line : lines) {
      if (!shown.empty()) shown += '\n';
      shown += line;
      widest = std::max(widest, font->MeasureWidth(line, size));
    }
    box.text = shown;
    if (lines.empty()) return;
    const float block = lineHeight * static_cast<float>(lines.size());
    // Measured up from the rectangle's bottom: with height 100, a 40 high block and fraction 0.5,
    // top is 70 and the lines span 30 to 70.
    const float top = rect.height - (rect.height - block) * AnchorFractionFromTop(text.alignment);
    const float left = (rect.width - widest) * AnchorFractionX(text.alignment);
    Vector3 c[4];
    rt.GetWorldCorners(c);
    // World vectors for one local unit along each edge, so the canvas scale and any rotation carry
    // over to the text box. The sizes were checked to be above zero before dividing.
    const Vector3 ex = (c[3] - c[0]) * (1.0f / rect.width), ey = (c[1] - c[0]) * (1.0f / rect.height);
    Vector3 a = c[0] + ex * left + ey * (top - block), b = c[0] + ex * (left + widest) + ey * top;
    if (const Canvas* world = Canvas::WorldCanvasOf(rt.GetTransform())) {
      // On a world-space canvas: where its camera shows the lines.
      const Camera* camera = world->GetEventCamera();
      if (!camera) return;
      a = camera->WorldToScreenPoint(a);
      b = camera->WorldToScreenPoint(b);
      // A corner at or behind the camera has no usable screen point, so the box stays empty though
      // the text is already set.
      if (a.z <= 0 || b.z <= 0) return;
    }
    box.textBox = FromTop(Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)));
  }

  void Visit(const Transform& t, const std::string& path, const std::string& key, bool clipped, const Rect& clip) {
    const SceneObject& o = t.GetSceneObject();
    if (!o.ActiveInHierarchy()) return;
    const auto* mask = o.GetComponent<Mask>();
    const bool masking = mask && mask->IsEnabled();
    const auto* rt = o.GetComponent<RectTransform>();
    const Graphic* g = o.GetComponent<Graphic>();
    if (rt && g && g->IsEnabled() && !(masking && !mask->showMaskGraphic) &&
        g->GetColor().a * EvaluateGroups(o).alpha > 0) {
      const auto* text = dynamic_cast<const Text*>(g);
      const Rect screen = rt->GetScreenRect();
      const Rect shown = clipped ? Intersect(screen, clip) : screen;
      const bool drawn = !text || !text->GetText().empty();
      if (drawn && shown.width > 0 && shown.height > 0) {
        DrawnBox box;
        box.name = o.GetName();
        box.path = path;
        box.key = key;
        box.type = text ? "Text" : dynamic_cast<const RawImage*>(g) ? "RawImage" : "Image";
        box.control = ControlOf(o);
        box.rect = FromTop(screen);
        box.shown = FromTop(shown);
        if (text) {
          PlaceText(*text, *rt, box);
          box.textShown = box.textBox;
          if (clipped && box.textBox.width > 0 && box.textBox.height > 0)
            box.textShown = Intersect(box.textBox, FromTop(clip));
        }
        const auto* selectable = o.GetComponent<Selectable>();
        box.interactable = selectable && selectable->IsInteractable() && EvaluateGroups(o).blocksRaycasts;
        box.raycastTarget = g->GetRaycastTarget();
        box.order = order++;
        boxes.push_back(std::move(box));
      }
    }
    // The element's own box used the clip from above; its mask narrows only what its children get,
    // and nested masks intersect.
    Rect childClip = clip;
    bool childClipped = clipped;
    if (masking && rt) {
      childClip = clipped ? Intersect(rt->GetScreenRect(), clip) : rt->GetScreenRect();
      childClipped = true;
    }
    // Inactive children still use up an index, so hiding one leaves its siblings' keys unchanged.
    for (std::size_t i = 0; i < t.GetChildCount(); ++i)
      if (const Transform* child = t.GetChild(i))
        Visit(*child, path + "/" + child->GetSceneObject().GetName(), key + "/" + std::to_string(i), childClipped,
              childClip);
  }
};

}  // namespace

std::vector<DrawnBox> CollectDrawnBoxes(const World& world, int screenHeight) {
  std::vector<Canvas*> canvases;
  for (Canvas* c : world.FindObjectsOfType<Canvas>())
    if (c->IsEnabled() && c->IsRootCanvas()) canvases.push_back(c);
  // Canvases with equal sorting order keep the order the world returned them in.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](Canvas* a, Canvas* b) { return a->GetSortingOrder() < b->GetSortingOrder(); });
  Walk walk;
  walk.screenHeight = screenHeight;
  for (std::size_t i = 0; i < canvases.size(); ++i) {
    const Transform& root = canvases[i]->GetTransform();
    walk.Visit(root, root.GetSceneObject().GetName(), std::to_string(i), false, Rect{});
  }
  // A member is not moved implicitly on return, so without std::move the boxes would be copied.
  return std::move(walk.boxes);
}

}  // namespace engine::ui

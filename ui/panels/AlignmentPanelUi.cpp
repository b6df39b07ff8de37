/*
 * Builds a small hidden grid of arrow buttons and links it to the room editor. One table drives
 * everything: each entry yields a button, its tooltip, its arrow and the direction its click sends
 * to the editor. The grid's height follows from the number of entries. The editor receives both
 * the panel object and its component at the end, when all buttons are in place.
 */
#include "ui/panels/AlignmentPanelUi.h"

#include <iterator>
#include <string>

#include "editor/RoomTestGUI.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/panels/SelectedObjectPanels.h"
#include "ui/toolkit/LabelledButton.h"
#include "ui/toolkit/TooltipItem.h"

namespace DuduverudIzeriv {

namespace {

using Direction = RoomTestGUI::StickAliginDirection;

const engine::Color kAlignPanel(1, 1, 1, 0.96f), kAlignButton(0.93f, 0.94f, 0.96f, 1),
    kAlignInk(0.16f, 0.45f, 0.85f, 1);
constexpr float kAlignButtonSize = 40, kAlignGap = 6;

// One button's data: `name` becomes the scene object's name, `glyph` the arrow drawn on it, `tip`
// the tooltip and `direction` the argument of the editor's call.
struct AlignButtonKind {
  const char* name;
  const char* glyph;
  const char* tip;
  Direction direction;
};

// The order sets the places, filled row by row in two columns, so each pair of opposite directions
// shares a row. Reordering entries moves the buttons.
constexpr AlignButtonKind kAlignButtons[] = {
    {"AlignLeft", "←", "Выровнять влево", Direction::Left},
    {"AlignRight", "→", "Выровнять вправо", Direction::Right},
    {"AlignUp", "↑", "Выровнять вверх", Direction::Up},
    {"AlignDown", "↓", "Выровнять вниз", Direction::Down},
    {"AlignForward", "↗", "Выровнять вперёд", Direction::Forward},
    {"AlignBackward", "↙", "Выровнять назад", Direction::Backward},
};

}  // namespace

AlignmentPanel& BuildAlignmentPanel(engine::SceneObject& canvasObject, RoomTestGUI& editor) {
  constexpr int count = static_cast<int>(std::size(kAlignButtons));
  engine::SceneObject& panelObject = engine::ui::CreateUIObject("AlignmentPanel", &canvasObject.GetTransform());
  // Two columns of three, at the foot of the right edge's side panel and left of it (its width is
  // 340 and it stands 8 from the edge): clear of the side panel, the camera panel under it and the
  // catalog column.
  constexpr int columns = 2, rows = (count + columns - 1) / columns;
  auto* rect = engine::ui::RectTransform::Of(panelObject);
  rect->SetAnchorMin({1, 0});
  rect->SetAnchorMax({1, 0});
  rect->SetPivot({1, 0});
  // Each side has one more gap than it has buttons: 2 * 40 + 3 * 6 = 98 wide and, with three rows,
  // 3 * 40 + 4 * 6 = 144 high.
  rect->SetSizeDelta({columns * kAlignButtonSize + (columns + 1) * kAlignGap, rows * kAlignButtonSize + (rows + 1) * kAlignGap});
  // With anchor and pivot in the bottom right corner, the panel's right edge lies 356 to the left
  // of the canvas's right edge.
  rect->SetAnchoredPosition({-(8 + 340 + 8), kRightSlotBottomMargin});
  panelObject.AddComponent<engine::ui::Image>()->SetColor(kAlignPanel);
  // The click handlers outlive this function, so they hold a handle and test it at each click
  // instead of keeping the `editor` reference.
  const engine::Handle<RoomTestGUI> target(&editor);
  for (int i = 0; i < count; ++i) {
    const AlignButtonKind& kind = kAlignButtons[i];
    engine::SceneObject& o = engine::ui::CreateUIObject(kind.name, &panelObject.GetTransform());
    auto* at = engine::ui::RectTransform::Of(o);
    at->SetAnchorMin({0, 1});
    at->SetAnchorMax({0, 1});
    at->SetPivot({0, 1});
    at->SetSizeDelta({kAlignButtonSize, kAlignButtonSize});
    const float step = kAlignButtonSize + kAlignGap;
    // Places count from the panel's top left corner with y going down as negative. Entry 3 is in
    // column 1, row 1, so it stands at 6 + 46 = 52 and -6 - 46 = -52.
    at->SetAnchoredPosition({kAlignGap + static_cast<float>(i % columns) * step, -kAlignGap - static_cast<float>(i / columns) * step});
    o.AddComponent<engine::ui::Image>()->SetColor(kAlignButton);
    const Direction direction = kind.direction;
    o.AddComponent<engine::ui::Button>()->onClick.AddListener([target, direction] {
      if (RoomTestGUI* e = target.Get()) e->StickAliginCurrentRoomObject(direction);
    });
    o.AddComponent<TooltipItem>()->SetText(kind.tip);
    engine::SceneObject& glyph = engine::ui::CreateUIObject("Glyph", &o.GetTransform());
    auto* glyphRect = engine::ui::RectTransform::Of(glyph);
    glyphRect->SetAnchorMin({0, 0});
    glyphRect->SetAnchorMax({1, 1});
    glyphRect->SetSizeDelta({0, 0});
    auto* text = glyph.AddComponent<engine::ui::Text>();
    text->SetText(kind.glyph);
    text->fontSize = 22;
    text->alignment = engine::ui::TextAnchor::MiddleCenter;
    text->SetColor(kAlignInk);
    // The glyph covers its whole button, so it must let the pointer through for the button beneath
    // to get the click and the tooltip's hover.
    text->SetRaycastTarget(false);
  }
  auto* panel = panelObject.AddComponent<AlignmentPanel>();
  panelObject.SetActive(false);
  editor.aligmentPanel = &panelObject;
  editor.alignmentPanel = panel;
  return *panel;
}

}  // namespace DuduverudIzeriv

/*
 * Builds the column as a tree of UI objects: a box of fixed height with two order buttons, and
 * under it a scrolled list that takes the remaining height. FastButton makes each order button
 * with its caption and settings button, stores both buttons in the panel's handles and returns the
 * label, which the panel keeps to be rewritten later. The caller gets the root, the panel and the
 * list's container to fill. ShownWith is a separate component that ties an object's visibility to
 * its own.
 */
#include "renders/ui/RenderSideColumn.h"

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "materials/PanelRows.h"

namespace DuduverudIzeriv::OctaneNetwork {

namespace {

namespace rows = PanelRows;

constexpr float kFastCaptionHeight = 20, kFastButtonHeight = 72;
// The button fills the panel's width less one pad on either side.
constexpr float kFastButtonWidth = rows::kWidth - 2 * rows::kPad;

constexpr float kFastSettingsWidth = 96;

// One of the two order buttons with its caption over it and, at the caption's right end, the
// button of the camera settings taken before that order; returns the order button's label.
engine::ui::Text& FastButton(engine::SceneObject& box, const char* name, const char* caption, float y,
                             engine::Handle<engine::ui::Button>& button, engine::Handle<engine::ui::Button>& settings) {
  engine::ui::Text& title =
      rows::AddLabel(box, (std::string(name) + "Caption").c_str(), caption, y, rows::kPad, kFastCaptionHeight, 13);
  // The caption is cut short by the settings button's width and a gap of 6, so the two do not
  // overlap on their shared row.
  engine::ui::RectTransform::Of(title.GetSceneObject())
      ->SetSizeDelta({kFastButtonWidth - kFastSettingsWidth - 6, kFastCaptionHeight});
  engine::SceneObject& settingsObject = rows::AddButton(box, "Настройки", y + 1);
  settingsObject.SetName(std::string(name) + "Settings");
  // Placed a second time to turn the row button into a small one at the caption's right end: its
  // left side is the order button's right side less its own width.
  rows::Place(settingsObject, y + 1, kFastCaptionHeight, rows::kPad + kFastButtonWidth - kFastSettingsWidth,
              kFastSettingsWidth);
  auto* settingsButton = settingsObject.GetComponent<engine::ui::Button>();
  // Uses the button component the row already has and adds one only if there is none.
  settings = settingsButton ? settingsButton : settingsObject.AddComponent<engine::ui::Button>();
  engine::SceneObject& o = engine::ui::CreateUIObject(name, &box.GetTransform());
  // Vertical positions are negative downwards, so the button starts where the caption ends: for y
  // = -32 at -52, reaching down to -124.
  rows::Place(o, y - kFastCaptionHeight, kFastButtonHeight, rows::kPad, kFastButtonWidth);
  o.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.97f, 0.97f, 0.97f, 1));
  button = o.AddComponent<engine::ui::Button>();
  engine::SceneObject& textObject = engine::ui::CreateUIObject("Text", &o.GetTransform());
  auto* textRect = engine::ui::RectTransform::Of(textObject);
  textRect->SetAnchorMin({0, 0});
  textRect->SetAnchorMax({1, 1});
  // With the anchors stretched, a negative size is a margin: the label is 8 narrower and 4 lower
  // than the button.
  textRect->SetSizeDelta({-8, -4});
  auto* label = textObject.AddComponent<engine::ui::Text>();
  label->SetText("Загружаем цены...");
  label->fontSize = 12;
  label->alignment = engine::ui::TextAnchor::MiddleCenter;
  label->SetColor(engine::Color(0.13f, 0.13f, 0.13f, 1));
  return *label;
}

// Stretches `o` over its parent less the given insets.
void RenderSideStretch(engine::SceneObject& o, float left, float top, float right, float bottom) {
  // The maximum offset is counted from the parent's top right corner, hence the minus signs: a top
  // inset of 34 becomes -34.
  auto* rect = engine::ui::RectTransform::Of(o);
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetOffsetMin({left, bottom});
  rect->SetOffsetMax({-right, -top});
}

}  // namespace

// The column hangs on the canvas, not under the object carrying this component, so it has to be
// switched explicitly. A column already destroyed is passed over.
void ShownWith::OnEnable() {
  if (column.Exists()) column->SetActive(true);
}

void ShownWith::OnDisable() {
  if (column.Exists()) column->SetActive(false);
}

RenderSideColumn BuildRenderSideColumn(engine::SceneObject& canvasObject, float fromRight, float top, float bottom) {
  RenderSideColumn column;
  engine::SceneObject& root = engine::ui::CreateUIObject("RenderSideColumn", &canvasObject.GetTransform());
  auto* rootRect = engine::ui::RectTransform::Of(root);
  // Both anchors lie on the canvas's right edge and span its height, so the width stays fixed
  // while the height follows the canvas. With fromRight = 10 the column runs from 10 + kWidth to
  // 10 left of that edge.
  rootRect->SetAnchorMin({1, 0});
  rootRect->SetAnchorMax({1, 1});
  rootRect->SetPivot({1, 1});
  rootRect->SetOffsetMin({-fromRight - rows::kWidth, bottom});
  rootRect->SetOffsetMax({-fromRight, -top});
  column.root = &root;

  engine::SceneObject& box = engine::ui::CreateUIObject("FastRenderPanel", &root.GetTransform());
  rows::Place(box, 0, kFastRenderPanelHeight, 0, rows::kWidth);
  box.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.92f, 0.94f, 0.97f, 1));
  rows::AddLabel(box, "Title", "Быстрый заказ", -6, rows::kPad, 24, 15);
  auto* panel = box.AddComponent<FastRenderPanel>();
  // The second block starts at -32 - 20 - 72 - 6 = -130, so its button ends at -130 - 20 - 72 =
  // -222, inside the box's height of 230. A taller caption or button needs a taller
  // kFastRenderPanelHeight.
  constexpr float kFirst = -32, kSecond = kFirst - kFastCaptionHeight - kFastButtonHeight - 6;
  panel->fastRenderButtonText =
      &FastButton(box, "FastRender", "Рендер", kFirst, panel->fastRenderButton, panel->fastRendetSettingsButton);
  panel->fastPanoramaButtonText =
      &FastButton(box, "FastPanorama", "Панорама", kSecond, panel->fastPanoramaButton, panel->fastPanoramaButtonSettings);
  column.fast = panel;

  // The list: its title, then the items one under another, scrolled inside the rest of the column.
  engine::SceneObject& listBox = engine::ui::CreateUIObject("MyRenders", &root.GetTransform());
  // The list starts 8 under the fast order's box, at 238 from the root's top, and reaches the
  // root's bottom.
  RenderSideStretch(listBox, 0, kFastRenderPanelHeight + 8, 0, 0);
  listBox.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.92f, 0.94f, 0.97f, 1));
  rows::AddLabel(listBox, "Title", "Мои рендеры", -6, rows::kPad, 24, 15);
  engine::SceneObject& view = engine::ui::CreateUIObject("Scroll", &listBox.GetTransform());
  // The title takes 6 to 30 from the top, so an inset of 34 leaves a gap of 4 under it.
  RenderSideStretch(view, rows::kPad, 34, rows::kPad, rows::kPad);
  view.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.92f, 0.94f, 0.97f, 1));
  view.AddComponent<engine::ui::Mask>();
  engine::SceneObject& content = engine::ui::CreateUIObject("Items", &view.GetTransform());
  // The height starts at zero because the size fitter below sets it from the items: three items 50
  // high with two gaps of 6 make 162. The width equals the view's, which is inset by one pad on
  // either side.
  rows::Place(content, 0, 0, 0, rows::kWidth - 2 * rows::kPad);
  auto* layout = content.AddComponent<engine::ui::VerticalLayoutGroup>();
  layout->spacing = 6;
  layout->childAlignment = engine::ui::TextAnchor::UpperCenter;
  // The items keep the template's size.
  layout->childControlWidth = layout->childControlHeight = false;
  layout->childForceExpandWidth = layout->childForceExpandHeight = false;
  content.AddComponent<engine::ui::ContentSizeFitter>()->verticalFit = engine::ui::ContentSizeFitter::FitMode::PreferredSize;
  auto* scroll = view.AddComponent<engine::ui::ScrollRect>();
  scroll->content = engine::ui::RectTransform::Of(content);
  // The content is exactly as wide as the view, so only vertical scrolling is left on.
  scroll->horizontal = false;
  column.list = engine::ui::RectTransform::Of(content);
  return column;
}

}  // namespace DuduverudIzeriv::OctaneNetwork

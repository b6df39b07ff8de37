/*
 * Builds the selection's menus as object trees in code: small helpers make and place child
 * objects, and one builder per menu adds images, buttons and layout groups, then stores pointers
 * to them in the menu's component. BuildContextMenus makes the ring, the fixed panel and the list
 * menu, hands them to a new manager, and links the composite and objects-to-select menus to the
 * side panel and the pointer input where those exist. Creation order matters, since siblings are
 * drawn and laid out in that order and some children are found by place or name.
 */
#include "ui/panels/ContextMenusUi.h"

#include <memory>
#include <string>

#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/CircleLayoutGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/panels/CirclePointer.h"
#include "ui/panels/ComplexObjectMenu.h"
#include "ui/panels/DescriptionMenu.h"
#include "ui/panels/EditorPanelsUi.h"
#include "ui/panels/ContextMenu.h"
#include "ui/panels/ContextMenuManager.h"
#include "ui/panels/ObjectsToSelectMenu.h"
#include "ui/catalog/ItemSpriteLoader.h"
#include "editor/RoomObjectsPositioningController.h"
#include "editor/RoomTestGUI.h"
#include "editor/RotationButton.h"
#include "furniture/animation/AnimationMenu.h"
#include "ui/toolkit/TooltipItem.h"

namespace DuduverudIzeriv {

namespace {

const engine::Color kPanel(1, 1, 1, 0.96f), kText(0.12f, 0.12f, 0.14f, 1), kAccent(0.16f, 0.45f, 0.85f, 1);

// New objects go last among the parent's children, so the order of calls sets both what is drawn
// on top and the order in which a layout group places them.
engine::SceneObject& Child(engine::SceneObject& parent, const std::string& name) {
  return engine::ui::CreateUIObject(name, &parent.GetTransform());
}

// Both anchors share one point, so the size delta is the object's absolute size and does not
// follow the parent. The anchor need not be the middle: {0, 0} ties the object to the parent's
// lower left corner. A different pivot must be set after this call, which overwrites it.
engine::ui::RectTransform& Centred(engine::SceneObject& o, engine::Vector2 anchor, engine::Vector2 size) {
  auto* rect = engine::ui::RectTransform::Of(o);
  rect->SetAnchorMin(anchor);
  rect->SetAnchorMax(anchor);
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeDelta(size);
  return *rect;
}

// With the anchors at opposite corners the size delta is a difference from the parent's size, so
// zero makes the object fill the parent and follow it when it is resized.
engine::ui::RectTransform& Stretch(engine::SceneObject& o) {
  auto* rect = engine::ui::RectTransform::Of(o);
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetSizeDelta({0, 0});
  return *rect;
}

// The text fills its parent and lets pointer events through, so a press on the words still reaches
// the button beneath.
engine::ui::Text& Label(engine::SceneObject& parent, const std::string& text, int size) {
  engine::SceneObject& o = Child(parent, "Text");
  Stretch(o);
  auto* label = o.AddComponent<engine::ui::Text>();
  label->SetText(text);
  label->fontSize = size;
  label->alignment = engine::ui::TextAnchor::MiddleCenter;
  label->SetColor(kText);
  label->SetRaycastTarget(false);
  return *label;
}

// A button's "Glyph" (or its icon's): the white symbol of its action, centred on it (written by
// ContextMenu::SetGlyph).
engine::ui::Text& Glyph(engine::SceneObject& button, int size) {
  engine::SceneObject& o = Child(button, "Glyph");
  Stretch(o);
  auto* glyph = o.AddComponent<engine::ui::Text>();
  glyph->fontSize = size;
  glyph->alignment = engine::ui::TextAnchor::MiddleCenter;
  glyph->SetColor(engine::Color(1, 1, 1, 1));
  glyph->SetRaycastTarget(false);
  return *glyph;
}

// The plain icon: a white square that the icon image tints.
std::shared_ptr<engine::ui::Sprite> WhiteSprite() {
  // White is neutral under a tint: each channel is multiplied by 1, so an icon shows just the
  // colour given to its Image. One such sprite serves all the ring's slots.
  engine::Texture2D* texture = engine::Texture2D::Create(4, 4, engine::TextureFormat::RGBA32, false);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, engine::Color(1, 1, 1, 1));
  texture->Apply(false);
  return engine::ui::Sprite::Create(engine::Handle<engine::Object>(texture), {4, 4}, engine::Rect(0, 0, 4, 4));
}

// The tint of each slot's icon.
engine::Color SlotColor(int slot) {
  if (slot == 0) return {0.85f, 0.25f, 0.22f, 1};  // delete: red
  // Slot 0 has left already, so t runs from just above 0 to just below 1; the casts keep the
  // division from truncating to 0. Halfway, t = 0.5 gives {0.45, 0.6, 0.65}, and later slots grow
  // redder and less green and blue.
  const float t = static_cast<float>(slot) / static_cast<float>(CirclePointer::kSlots);
  return {0.2f + 0.5f * t, 0.45f + 0.3f * (1 - t), 0.85f - 0.4f * t, 1};
}

// One slot of the ring: a round button whose third child is its icon.
engine::SceneObject& RingButton(engine::SceneObject& parent, int slot, const std::shared_ptr<engine::ui::Sprite>& icon) {
  // The slot's name serves three times: as the object's name, as the key for its glyph and as the
  // key for its tooltip text. A name with no entry in itemsNames is shown as it is.
  const std::string name = CirclePointer::SlotName(slot);
  engine::SceneObject& o = Child(parent, name);
  Centred(o, {0.5f, 0.5f}, {56, 56});
  o.AddComponent<engine::ui::Image>()->SetColor(kPanel);
  o.AddComponent<engine::ui::Button>();
  engine::SceneObject& frame = Child(o, "Frame");
  Stretch(frame);
  auto* frameImage = frame.AddComponent<engine::ui::Image>();
  frameImage->SetColor(engine::Color(0.85f, 0.87f, 0.9f, 0.6f));
  frameImage->SetRaycastTarget(false);
  // Caption gets no text or image here; it holds the second place, so that Icon, made next, is the
  // third child. Adding another child before Icon would break that.
  engine::SceneObject& caption = Child(o, "Caption");
  Stretch(caption);
  engine::SceneObject& iconObject = Child(o, "Icon");
  Centred(iconObject, {0.5f, 0.5f}, {36, 36});
  auto* image = iconObject.AddComponent<engine::ui::Image>();
  image->SetSprite(icon);
  image->SetColor(SlotColor(slot));
  image->SetRaycastTarget(false);
  // The action's symbol over the icon's colour (inside the icon: the button keeps its three children).
  Glyph(iconObject, 24);
  ContextMenu::SetGlyph(o, name);
  const auto& names = ContextMenu::itemsNames();
  const auto text = names.find(name);
  auto* tip = o.AddComponent<TooltipItem>();
  tip->SetText(text != names.end() ? text->second : name);
  o.SetActive(false);
  return o;
}

// The ring's «Анимация» slot carries the animation player's four buttons, one over the other
// over the whole slot: the player shows the one (or the pair) the selected piece's state allows:
// open, go on, pause, close.
void BuildAnimationMenu(engine::SceneObject& slot) {
  const auto button = [&slot](const char* name, const char* glyph) -> engine::SceneObject& {
    engine::SceneObject& o = Child(slot, name);
    Stretch(o);
    o.AddComponent<engine::ui::Image>()->SetColor(kAccent);
    o.AddComponent<engine::ui::Button>();
    Label(o, glyph, 22).SetColor(engine::Color(1, 1, 1, 1));
    o.SetActive(false);
    return o;
  };
  auto* menu = slot.AddComponent<AnimationMenu>();
  menu->playForwardButton = &button("PlayForwardButton", "▶");
  menu->playButton = &button("PlayButton", "▶");
  menu->pauseButton = &button("PauseButton", "❚❚");
  menu->playReverceButton = &button("PlayReverceButton", "◀");
  menu->InitButtons();
}

// Builds the bar hidden, as a child of the canvas and not of the ring, so the ring's zero scale
// does not shrink it. Four of the five buttons are stored in the component's fields; the close
// button is wired here instead.
CustomHandleButtons& BuildHandleBar(engine::SceneObject& canvasObject, engine::ui::Canvas& canvas) {
  // The bar's own rectangle is a small point, its row of buttons centred on it (so the canvas
  // margins of five bar sizes stay small, as the ring's do).
  engine::SceneObject& bar = Child(canvasObject, "CustomHandleButtons");
  auto& rect = Centred(bar, {0, 0}, {40, 12});
  rect.SetAnchoredPosition({300, 300});
  engine::SceneObject& rowObject = Child(bar, "Row");
  Centred(rowObject, {0.5f, 0.5f}, {4 * 48 + 5 * 6 + 40, 56});
  rowObject.AddComponent<engine::ui::Image>()->SetColor(kPanel);
  auto* row = rowObject.AddComponent<engine::ui::HorizontalLayoutGroup>();
  row->spacing = 6;
  row->padding = {6, 6, 4, 4};
  row->childForceExpandWidth = false;
  auto* handles = bar.AddComponent<CustomHandleButtons>();
  handles->canvas = &canvas;
  handles->offsetTop = {0, 60};
  handles->offsetBottom = {0, -60};
  const auto button = [&rowObject](const char* name, const char* caption) -> engine::SceneObject& {
    engine::SceneObject& o = Child(rowObject, name);
    Centred(o, {0, 0}, {48, 48});
    o.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.93f, 0.94f, 0.96f, 1));
    // The row sizes its buttons by what they ask (a plain image asks nothing).
    auto* size = o.AddComponent<engine::ui::LayoutElement>();
    size->preferredWidth = size->minWidth = 48;
    size->preferredHeight = size->minHeight = 48;
    Label(o, caption, 12);
    return o;
  };
  engine::SceneObject& scale = button("ScaleButton", "Размер");
  scale.AddComponent<engine::ui::Button>();
  engine::SceneObject& rotation = button("RotationButton", "Поворот");
  rotation.AddComponent<engine::ui::Button>();
  engine::SceneObject& free = button("FreeMovementButton", "Сдвиг");
  free.AddComponent<engine::ui::Toggle>();
  engine::SceneObject& points = button("ScalePointsButton", "Точки");
  points.AddComponent<engine::ui::Button>();
  engine::SceneObject& close = button("CloseButton", "×");
  auto* closeButton = close.AddComponent<engine::ui::Button>();
  // The listener holds a handle, not the raw pointer, and tests it at each click, so a click that
  // comes after the component is destroyed does nothing.
  const engine::Handle<CustomHandleButtons> h(handles);
  closeButton->onClick.AddListener([h] {
    if (h.Exists()) h->OnHideButtons();
  });
  handles->scaleButton = &scale;
  handles->rotationButton = &rotation;
  handles->freeMovementButton = &free;
  handles->scalePointsButton = &points;
  bar.SetActive(false);
  return *handles;
}

CirclePointer& BuildRing(engine::SceneObject& canvasObject, engine::ui::Canvas& canvas,
                         const std::shared_ptr<engine::ui::Sprite>& icon) {
  engine::SceneObject& ring = Child(canvasObject, "CirclePointer");
  Centred(ring, {0, 0}, {48, 48});
  // Hidden at scale zero: that is the ring's base size.
  ring.GetTransform().SetLocalScale({0, 0, 0});
  engine::SceneObject& background = Child(ring, "Background");
  Centred(background, {0.5f, 0.5f}, {48, 48});
  auto* backImage = background.AddComponent<engine::ui::Image>();
  backImage->SetColor(engine::Color(kAccent.r, kAccent.g, kAccent.b, 0.35f));
  backImage->SetRaycastTarget(false);
  engine::SceneObject& active = Child(ring, "ActiveButtons");
  Centred(active, {0.5f, 0.5f}, {0, 0});
  auto* circle = active.AddComponent<engine::ui::CircleLayoutGroup>();
  circle->radius = 92;
  circle->angleStep = 0;
  engine::SceneObject& inactive = Child(ring, "InactiveButtons");
  Centred(inactive, {0.5f, 0.5f}, {0, 0});
  // An inactive parent hides everything under it, so a slot button left here does not show,
  // whatever its own active flag says.
  inactive.SetActive(false);
  auto* pointer = ring.AddComponent<CirclePointer>();
  pointer->backGround = backImage;
  pointer->animationDuration = 0.2f;
  pointer->canvas = &canvas;
  pointer->offset = {0, 0};
  pointer->activeButtonsParent = &active.GetTransform();
  pointer->inactiveButtonsParent = &inactive.GetTransform();
  // Buttons are appended in slot order, so buttons[n] is slot n; the animation menu below relies
  // on this when it takes buttons[2].
  for (int slot = 0; slot < static_cast<int>(CirclePointer::kSlots); ++slot)
    pointer->buttons.emplace_back(&RingButton(inactive, slot, icon));
  // The slot already has Frame, Caption and Icon, so the four player buttons are added after them
  // and Icon stays the third child.
  BuildAnimationMenu(*pointer->buttons[2].Get());
  pointer->customHandleButtons = &BuildHandleBar(canvasObject, canvas);
  // The rotation handle under the ring: dragged sideways it turns the selection.
  engine::SceneObject& rotation = Child(ring, "RotationButton");
  // Clear of the ring: a slot button 56 high at radius 92 reaches 92 + 28 = 120 below the centre,
  // while this handle, 52 high at -150, begins at 124.
  Centred(rotation, {0.5f, 0.5f}, {52, 52}).SetAnchoredPosition({0, -150});
  rotation.AddComponent<engine::ui::Image>()->SetColor(kAccent);
  Label(rotation, "↻", 24).SetColor(engine::Color(1, 1, 1, 1));
  auto* turn = rotation.AddComponent<RotationButton>();
  turn->canvas = &canvas;
  turn->circlePointer = engine::ui::RectTransform::Of(ring);
  rotation.SetActive(false);
  pointer->rotationButton = &rotation;
  if (RoomTestGUI* editor = RoomTestGUI::Instance()) {
    editor->rotationButton = turn;
    editor->BindRotationButton();
  }
  // The kitchen appliances of the piece, left of the ring.
  const auto extra = [&ring](const char* name, const char* caption, float y) -> engine::SceneObject& {
    engine::SceneObject& o = Child(ring, name);
    // At x = -170 a 96 wide button ends at -122, just left of the ring's slot buttons, which reach
    // -120. The three heights are 40 apart, which leaves 6 between buttons 34 high.
    Centred(o, {0.5f, 0.5f}, {96, 34}).SetAnchoredPosition({-170, y});
    o.AddComponent<engine::ui::Image>()->SetColor(kPanel);
    o.AddComponent<engine::ui::Button>();
    Label(o, caption, 13);
    o.SetActive(false);
    return o;
  };
  pointer->sinksButton = &extra("SinksButton", "Мойки", 40);
  pointer->ovensButton = &extra("OvensButton", "Духовки", 0);
  pointer->hobsButton = &extra("HobsButton", "Варочные", -40);
  return *pointer;
}

// The list menu's button: a captioned row.
engine::SceneObject& ListButtonTemplate(engine::SceneObject& parent) {
  engine::SceneObject& o = Child(parent, "ContextMenuButton");
  Centred(o, {0, 1}, {300, 34});
  o.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.96f, 0.97f, 0.98f, 1));
  o.AddComponent<engine::ui::Button>();
  Label(o, "", 15);
  o.SetActive(false);
  return o;
}

ContextMenu& BuildListMenu(engine::SceneObject& canvasObject, engine::ui::Canvas& canvas) {
  // The menu's own rectangle is its anchor point's; the list hangs from it to the lower right.
  engine::SceneObject& menuObject = Child(canvasObject, "ContextMenu");
  Centred(menuObject, {0, 0}, {40, 40});
  menuObject.GetTransform().SetLocalScale({0, 0, 0});
  engine::SceneObject& panel = Child(menuObject, "HorizontalPanel");
  auto& panelRect = Centred(panel, {0.5f, 0.5f}, {312, 380});
  // Set after Centred, which puts the pivot in the middle. With the pivot at its top left corner
  // and the anchor at the menu's centre, the panel extends 312 to the right and 380 down from that
  // centre.
  panelRect.SetPivot({0, 1});
  panel.AddComponent<engine::ui::Image>()->SetColor(kPanel);
  auto* column = panel.AddComponent<engine::ui::VerticalLayoutGroup>();
  column->spacing = 2;
  column->padding = {6, 6, 6, 6};
  column->childForceExpandHeight = false;
  // Rows keep their own height, 34 in the template; the column neither sets it nor stretches them
  // to fill the panel.
  column->childControlHeight = false;
  auto* menu = menuObject.AddComponent<ContextMenu>();
  // The template hangs from the menu object and not from the panel, so the column does not count
  // it as a row.
  menu->buttonPrefab = &ListButtonTemplate(menuObject);
  menu->horizontalPanel = engine::ui::RectTransform::Of(panel);
  menu->canvas = &canvas;
  menu->offset = {60, 0};
  menu->animationDuration = 0.2f;
  return *menu;
}

// The fixed panel's buttons stand this far apart along its arc; a caption takes the width between
// two buttons less a gap, wrapped into lines, so that neighbours' captions never meet.
constexpr float kStaticButtonSpacing = 120;
constexpr float kStaticCaptionWidth = kStaticButtonSpacing - 8;

// The fixed panel's button: an icon with its caption under it.
engine::SceneObject& StaticButtonTemplate(engine::SceneObject& parent) {
  // Used both as the panel's template and for its close button. The child names Caption and Glyph
  // must stay, as BuildFixedPanel looks them up by name to fill in the close button.
  engine::SceneObject& o = Child(parent, "StaticMenuButton");
  Centred(o, {0.5f, 0.5f}, {64, 64});
  o.AddComponent<engine::ui::Image>()->SetColor(kAccent);
  o.AddComponent<engine::ui::Button>();
  engine::SceneObject& caption = Child(o, "Caption");
  // Up to three lines under the icon.
  auto& rect = Centred(caption, {0.5f, 0}, {kStaticCaptionWidth, 44});
  // Measured from the button's bottom edge: 44 high and centred 25 below it, the caption covers 3
  // to 47 below the icon.
  rect.SetAnchoredPosition({0, -25});
  auto* label = caption.AddComponent<engine::ui::Text>();
  label->fontSize = 11;
  label->horizontalOverflow = engine::ui::HorizontalWrapMode::Wrap;
  label->alignment = engine::ui::TextAnchor::MiddleCenter;
  label->SetColor(kText);
  label->SetRaycastTarget(false);
  Glyph(o, 30);
  o.SetActive(false);
  return o;
}

ContextMenuStatic& BuildFixedPanel(engine::SceneObject& canvasObject, engine::ui::Canvas& canvas,
                                   engine::ui::CurvedLayoutGroup*& curve) {
  engine::SceneObject& panelObject = Child(canvasObject, "ContextMenuStatic");
  // Above the bottom slot and its title line: the arc's outer buttons stand about 45 lower than
  // its middle, and their captions hang about 50 under them.
  auto& rect = Centred(panelObject, {0.5f, 0}, {720, 110});
  rect.SetPivot({0.5f, 0});
  rect.SetAnchoredPosition({0, kBottomSlotTop + 60});
  engine::SceneObject& row = Child(panelObject, "HorizontalPanel");
  Stretch(row);
  curve = row.AddComponent<engine::ui::CurvedLayoutGroup>();
  curve->radius = 900;
  curve->spacing = kStaticButtonSpacing;
  curve->topOffset = -40;
  auto* panel = panelObject.AddComponent<ContextMenuStatic>();
  panel->buttonPrefab = &StaticButtonTemplate(panelObject);
  panel->horizontalPanel = engine::ui::RectTransform::Of(row);
  panel->canvas = &canvas;
  // Unlike the template, the close button is made in the row itself, so once active it takes a
  // place on the arc.
  engine::SceneObject& close = StaticButtonTemplate(row);
  close.SetName("CloseButton");
  close.GetComponent<engine::ui::Image>()->SetColor(engine::Color(0.6f, 0.62f, 0.66f, 1));
  close.GetTransform().Find("Caption")->GetSceneObject().GetComponent<engine::ui::Text>()->SetText("Закрыть");
  close.GetTransform().Find("Glyph")->GetSceneObject().GetComponent<engine::ui::Text>()->SetText("▾");
  const engine::Handle<ContextMenuStatic> p(panel);
  close.GetComponent<engine::ui::Button>()->onClick.AddListener([p] {
    if (p.Exists()) p->Hide();
  });
  panel->closeButton = &close.GetTransform();
  panelObject.SetActive(false);
  return *panel;
}

// Makes a record in the Static state with no action. The manager has setters that attach a
// callback by name, so the name passed here must match the one used there.
std::shared_ptr<ContextMenuItem> StaticItem(const std::string& name, const std::shared_ptr<engine::ui::Sprite>& icon) {
  auto item = std::make_shared<ContextMenuItem>();
  item->Name = name;
  item->sprite = icon;
  item->contextMenuItemState = ContextMenuItemState::Static;
  return item;
}

// One row of the objects-to-select menu: the object's icon and name, a remove button on the right.
ObjectsToSelectMenuItem& ObjectRow(engine::SceneObject& parent, const std::string& name, const std::string& text) {
  // The row itself stays active and just its remove button starts hidden, so the row's visibility
  // depends on the menu around it.
  engine::SceneObject& o = Child(parent, name);
  Centred(o, {0, 1}, {280, 40});
  o.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.96f, 0.97f, 0.98f, 1));
  o.AddComponent<engine::ui::Button>();
  auto* row = o.AddComponent<ObjectsToSelectMenuItem>();
  engine::SceneObject& iconObject = Child(o, "Icon");
  auto& iconRect = Centred(iconObject, {0, 0.5f}, {32, 32});
  iconRect.SetAnchoredPosition({22, 0});
  auto* icon = iconObject.AddComponent<engine::ui::RawImage>();
  icon->SetRaycastTarget(false);
  row->icon = icon;
  auto* loader = iconObject.AddComponent<ItemSpriteLoader>();
  loader->rawImage = icon;
  row->spriteLoader = loader;
  engine::SceneObject& titleObject = Child(o, "Title");
  auto* titleRect = engine::ui::RectTransform::Of(titleObject);
  titleRect->SetAnchorMin({0, 0});
  titleRect->SetAnchorMax({1, 1});
  // The icon, 32 wide and centred at 22, ends at 38, so the title starts 6 after it.
  titleRect->SetOffsetMin({44, 0});
  titleRect->SetOffsetMax({0, 0});
  auto* title = titleObject.AddComponent<engine::ui::Text>();
  title->SetText(text);
  title->fontSize = 15;
  title->alignment = engine::ui::TextAnchor::MiddleLeft;
  title->SetColor(kText);
  title->SetRaycastTarget(false);
  row->title = title;
  engine::SceneObject& remove = Child(o, "RemoveButton");
  auto& removeRect = Centred(remove, {1, 0.5f}, {32, 32});
  removeRect.SetAnchoredPosition({-20, 0});
  remove.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.85f, 0.3f, 0.28f, 1));
  row->onRemoveItemButton = remove.AddComponent<engine::ui::Button>();
  Label(remove, "×", 16);
  remove.SetActive(false);
  return *row;
}

engine::ui::Button& MenuAction(engine::SceneObject& parent, const std::string& name, const std::string& text) {
  engine::SceneObject& o = Child(parent, name);
  Centred(o, {0, 1}, {280, 34});
  o.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.9f, 0.93f, 0.98f, 1));
  Label(o, text, 14);
  o.SetActive(false);
  return *o.AddComponent<engine::ui::Button>();
}

constexpr int kObjectRows = 8;

// Rows are made in display order: object rows, the two group commands, the closing row. The column
// follows creation order, so moving a line below moves its row on screen.
ObjectsToSelectMenu& BuildObjectsToSelectMenu(engine::SceneObject& canvasObject, engine::ui::Canvas& canvas) {
  engine::SceneObject& menuObject = Child(canvasObject, "ObjectsToSelectMenu");
  auto& rect = Centred(menuObject, {0, 0}, {292, 40});
  // The top left corner is the fixed point, so the menu grows downwards as its height is fitted.
  rect.SetPivot({0, 1});
  menuObject.GetTransform().SetLocalScale({0, 0, 0});
  menuObject.AddComponent<engine::ui::Image>()->SetColor(kPanel);
  auto* column = menuObject.AddComponent<engine::ui::VerticalLayoutGroup>();
  column->spacing = 2;
  column->padding = {6, 6, 6, 6};
  column->childForceExpandHeight = false;
  column->childControlHeight = false;
  auto* fit = menuObject.AddComponent<engine::ui::ContentSizeFitter>();
  // The fitter replaces the starting height of 40 with what the active rows need. With eight
  // object rows and the closing row, that is 9 * 40 + 8 * 2 + 12 = 388; the inactive command rows
  // add nothing.
  fit->verticalFit = engine::ui::ContentSizeFitter::FitMode::PreferredSize;
  auto* menu = menuObject.AddComponent<ObjectsToSelectMenu>();
  menu->canvas = &canvas;
  menu->offset = {10, -10};
  for (int i = 0; i < kObjectRows; ++i) menu->items.emplace_back(&ObjectRow(menuObject, "Item" + std::to_string(i), ""));
  menu->ungroupButton = &MenuAction(menuObject, "UngroupButton", "Разгруппировать");
  menu->saveGroupToPlayerPrefsButton = &MenuAction(menuObject, "SaveGroupButton", "Сохранить группу");
  menu->closeItem = &ObjectRow(menuObject, "CloseItem", "Закрыть");
  menuObject.SetActive(false);
  return *menu;
}

}  // namespace

// canvasObject must carry a Canvas, as each builder takes it by reference. The menus go under
// canvasObject, while the manager and the composite's menu become components of managers.
ContextMenuManager& BuildContextMenus(engine::SceneObject& canvasObject, engine::SceneObject& managers) {
  auto* canvas = canvasObject.GetComponent<engine::ui::Canvas>();
  const std::shared_ptr<engine::ui::Sprite> icon = WhiteSprite();
  engine::ui::CurvedLayoutGroup* curve = nullptr;
  // The ring follows the piece and goes under the panel and the menu that stand still.
  CirclePointer& ring = BuildRing(canvasObject, *canvas, icon);
  ContextMenuStatic& fixed = BuildFixedPanel(canvasObject, *canvas, curve);
  ring.keepClearOf.emplace_back(engine::ui::RectTransform::Of(fixed.GetSceneObject()));
  ContextMenu& list = BuildListMenu(canvasObject, *canvas);
  auto* manager = managers.AddComponent<ContextMenuManager>();
  // The fields are filled right after the component is added, and so before its OnStart, which
  // runs on the first frame.
  manager->circlePointer = &ring;
  manager->contextMenu = &list;
  manager->contextMenuStatic = &fixed;
  manager->curvedLayout = curve;
  manager->staticContextButtons.push_back(StaticItem("EditComplexObjectMaterials", icon));
  manager->commonStaticContextButtons.push_back(StaticItem("ResetObject", icon));
  manager->commonStaticContextButtons.push_back(StaticItem("FocusObject", icon));
  // The composite being edited; the side panel's go-to-order button leads on from it.
  auto* complexMenu = managers.AddComponent<ComplexObjectMenu>();
  // Linked just if the side panel exists by now; this function does not try again later. The
  // callback tests a handle, so it does nothing once the composite's menu is gone.
  if (DescriptionMenu* description = DescriptionMenu::inst()) {
    complexMenu->descriptionMenu = description;
    description->showOrderPanel = [menu = engine::Handle<ComplexObjectMenu>(complexMenu)] {
      if (menu.Exists()) menu->ShowOrderPanel();
    };
  }
  // The pointer input lists stacked objects and a group's members in this menu.
  ObjectsToSelectMenu& objects = BuildObjectsToSelectMenu(canvasObject, *canvas);
  // Both the editor and its positioning controller must exist at this point; if either is missing,
  // the menu is built but the pointer input does not receive it here.
  if (RoomTestGUI* editor = RoomTestGUI::Instance())
    if (RoomObjectsPositioningController* input = editor->roomObjectsPositioningController.Get())
      input->objectsToSelectMenu = &objects;
  return *manager;
}

}  // namespace DuduverudIzeriv

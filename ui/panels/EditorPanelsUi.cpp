/*
 * Builds the editor's panels in code and ties them to the plan. Small helpers make placed
 * rectangles, texts, input fields, number rows and switches; larger builders combine them, fill
 * the pointers held by the panel components and leave the panels switched off. BuildEditorPanels
 * makes the right slot's arrow, the bottom slot and the side panel, while BuildTemplateSelection
 * makes the new-project popup on a canvas of its own. BindPlanEditorPanels installs the callbacks
 * through which the plan's walls and rooms reach the bottom panels. Handlers check a handle or
 * look their target up when they run, so a destroyed panel is skipped.
 */
#include "ui/panels/EditorPanelsUi.h"

#include <string>

#include "editor/RoomTestGUI.h"
#include "editor/plan/RoomUI.h"
#include "editor/plan/WallUI.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Toggle.h"
#include "engine/core/JsonUtility.h"
#include "materials/MaterialsPanel.h"
#include "plan/PlanManager.h"
#include "plan/PlanFloor.h"
#include "plan/PlanSchemeData.h"
#include "plan/PlanWall.h"
#include "ui/panels/BottomPanelManager.h"
#include "ui/panels/BottomValuePanels.h"
#include "ui/panels/CharacterMenuUi.h"
#include "views/presence/CharacterMenu.h"
#include "ui/panels/DescriptionMenu.h"
#include "ui/panels/AttachedObjectsSectionUi.h"
#include "ui/panels/CustomMaterialsSectionUi.h"
#include "ui/panels/DoorsSectionUi.h"
#include "ui/panels/SelectedObjectPanelsUi.h"
#include "ui/catalog/AdditionalPartsInstaller.h"
#include "ui/catalog/AdditionalPartsViews.h"
#include "ui/catalog/FurnitureMaterialsPanel.h"
#include "prices/OrderInformation.h"
#include "ui/catalog/ItemSpriteLoader.h"
#include "ui/catalog/ObjectIcon.h"
#include "ui/catalog/PanelObjectsGroups.h"
#include "ui/toolkit/ToggleButton.h"
#include "materials/textures/TexturesPanelController.h"
#include "ui/panels/RightPanelManager.h"
#include "ui/panels/RightSlotArrow.h"
#include "ui/panels/RoomTeplateSettingsController.h"
#include "ui/panels/RoomsPanelController.h"
#include "ui/panels/WallRoomPanels.h"
#include "ui/panels/TemplateSelection.h"
#include "ui/panels/TransformPanel.h"
#include "ui/toolkit/LabelledButton.h"
#include "ui/toolkit/TabWithIndicator.h"
#include "ui/toolkit/TabWithIndicatorManager.h"
#include "ui/toolkit/RightSlotPlacement.h"
#include "ui/toolkit/SizeStepButtons.h"
#include "ui/toolkit/layout/RectTransformSizeFitter.h"

namespace DuduverudIzeriv {

namespace {

// The panel colour lets a little of the scene through (alpha 0.96); the field and text colours are
// opaque. kField also backs the switch boxes, the step buttons, the idle tabs and the replace
// button, so changing it recolours more than the inputs.
const engine::Color kPanel(1, 1, 1, 0.96f), kField(0.95f, 0.96f, 0.98f, 1), kText(0.12f, 0.12f, 0.14f, 1);
// A switch's mark while it is on.
const engine::Color kMark(0.2f, 0.45f, 0.85f, 1);

// Leaves anchors and size alone. Block sets them for whatever needs a place; the bare form serves
// the holders of templates, which are switched off as soon as they are made.
engine::SceneObject& Child(engine::SceneObject& parent, const std::string& name) {
  return engine::ui::CreateUIObject(name, &parent.GetTransform());
}

// A rectangle of `size` whose top-left corner sits at `at` from its parent's top-left corner.
engine::SceneObject& Block(engine::SceneObject& parent, const std::string& name, engine::Vector2 at, engine::Vector2 size) {
  engine::SceneObject& o = Child(parent, name);
  auto* rect = engine::ui::RectTransform::Of(o);
  // Anchors and pivot sit on the parent's top-left corner, so callers count y downwards: at {12,
  // 50} becomes the anchored position (12, -50). With both anchors on one point the size delta is
  // the size itself. Code that moves the anchors afterwards, as for the tab titles, has to set the
  // offsets again, because the stored numbers then mean something else.
  rect->SetAnchorMin({0, 1});
  rect->SetAnchorMax({0, 1});
  rect->SetPivot({0, 1});
  rect->SetAnchoredPosition({at.x, -at.y});
  rect->SetSizeDelta(size);
  return o;
}

// The label takes no raycasts, so a click on a caption laid over a button or a tab reaches the
// graphic beneath it. Leaving raycasts on would make the captions of such buttons cover part of
// the clickable area.
engine::ui::Text& Text(engine::SceneObject& parent, const std::string& name, const std::string& text, engine::Vector2 at,
                       engine::Vector2 size, int fontSize = 16) {
  engine::SceneObject& o = Block(parent, name, at, size);
  auto* label = o.AddComponent<engine::ui::Text>();
  label->SetText(text);
  label->fontSize = fontSize;
  label->alignment = engine::ui::TextAnchor::MiddleLeft;
  label->SetColor(kText);
  label->SetRaycastTarget(false);
  return *label;
}

// The background and the InputField share one object, and the typed text is a child inset by 6 on
// either side: a field 95 wide leaves 83 for the text. A field of 12 or less would leave no room
// for it.
engine::ui::InputField& Field(engine::SceneObject& parent, const std::string& name, engine::Vector2 at,
                              engine::Vector2 size) {
  engine::SceneObject& o = Block(parent, name, at, size);
  o.AddComponent<engine::ui::Image>()->SetColor(kField);
  auto* field = o.AddComponent<engine::ui::InputField>();
  field->textComponent = &Text(o, "Text", "", {6, 0}, {size.x - 12, size.y});
  return *field;
}

// A titled number input; `metres` keeps it in metres whatever the display units. The - and +
// buttons stand either side of the field; a wide row gives its caption less and the field more.
SizeValueInput& Number(engine::SceneObject& parent, const std::string& name, const std::string& caption,
                       engine::Vector2 at, float width, bool metres) {
  // At width 260 the row is wide: caption 78, buttons 22, field end 221, so the input starts at 78
  // + 24 = 102 and is 221 - 78 - 48 = 95 long. At 170 it is narrow: caption 68, buttons 18, field
  // end 144.5, and the input gets 36.5. The 2 added to the step is the gap between a button and
  // the field. Below a width of about 89 the input's width would turn negative.
  const bool wide = width >= 250;
  const float captionWidth = width * (wide ? 0.3f : 0.4f), step = wide ? 22 : 18, fieldEnd = width * 0.85f;
  engine::SceneObject& row = Block(parent, name, at, {width, 30});
  Text(row, "Caption", caption, {0, 0}, {captionWidth, 30}, 14);
  auto* input = row.AddComponent<SizeValueInput>();
  input->ignoreMetrics = metres;
  input->input = &Field(row, "Input", {captionWidth + step + 2, 0}, {fieldEnd - captionWidth - 2 * (step + 2), 30});
  // The call passes the component and the button width but no position, so it comes after the
  // field has been assigned.
  AddStepButtons(*input, step, kField);
  input->units = &Text(row, "Units", "", {width * 0.87f, 0}, {width * 0.13f, 30}, 14);
  // A plain text over the whole span of the field and both its buttons, 143 wide in a row of 260.
  // It starts switched off, since shown together with the field it would lie on top of it.
  engine::SceneObject& fixed = Block(row, "Fixed", {captionWidth, 0}, {fieldEnd - captionWidth, 30});
  input->fixedSize = &fixed;
  input->fixedSizeText = &Text(fixed, "Text", "", {6, 0}, {fieldEnd - captionWidth - 12, 30});
  fixed.SetActive(false);
  return *input;
}

// Rows are 30 high and 34 apart, so the last ends at 68 + 30 = 98 inside the group's 100.
// `captions` must hold three entries, in the order X, Y, Z. `metres` goes to the three inputs
// alike; angles are also built with true and given degrees as their units afterwards.
TransformParamsValues& Vector(engine::SceneObject& parent, const std::string& name, engine::Vector2 at, float width,
                              bool metres, const char* const captions[3]) {
  engine::SceneObject& group = Block(parent, name, at, {width, 100});
  auto* values = group.AddComponent<TransformParamsValues>();
  values->xInput = &Number(group, "X", captions[0], {0, 0}, width, metres);
  values->yInput = &Number(group, "Y", captions[1], {0, 34}, width, metres);
  values->zInput = &Number(group, "Z", captions[2], {0, 68}, width, metres);
  return *values;
}

// The toggle sits on the 20 by 20 box, the one part of the row with a graphic that takes clicks:
// the caption beside it and the mark inside it both let raycasts through. The reference returned
// is to the toggle on the box, not to the row, so moving the switch as a whole means going up to
// its parent.
engine::ui::Toggle& Toggle(engine::SceneObject& parent, const std::string& name, const std::string& caption,
                           engine::Vector2 at, float width) {
  engine::SceneObject& row = Block(parent, name, at, {width, 28});
  engine::SceneObject& box = Block(row, "Box", {0, 4}, {20, 20});
  box.AddComponent<engine::ui::Image>()->SetColor(kField);
  auto* toggle = box.AddComponent<engine::ui::Toggle>();
  // The mark inside the box, shown while the switch is on.
  engine::SceneObject& mark = Block(box, "Checkmark", {4, 4}, {12, 12});
  auto* markImage = mark.AddComponent<engine::ui::Image>();
  markImage->SetColor(kMark);
  markImage->SetRaycastTarget(false);
  // Brings the mark in step with the toggle's initial state before it is handed over as the
  // toggle's graphic; an image is otherwise visible from the start, and a switch that is off would
  // look on.
  markImage->SetEnabled(toggle->GetIsOn());
  toggle->graphic = markImage;
  Text(row, "Caption", caption, {28, 0}, {width - 28, 28}, 14);
  return *toggle;
}

// The panels of the bottom slot: the strip's title line above them.
BottomPanelManager& BuildBottomSlot(engine::SceneObject& canvasObject) {
  // The slot hangs from the middle of the canvas's bottom edge, but what is placed in it with
  // Block is still measured from the slot's own top-left corner.
  engine::SceneObject& slot = engine::ui::CreateUIObject("BottomPanel", &canvasObject.GetTransform());
  auto* rect = engine::ui::RectTransform::Of(slot);
  rect->SetAnchorMin({0.5f, 0});
  rect->SetAnchorMax({0.5f, 0});
  rect->SetPivot({0.5f, 0});
  rect->SetAnchoredPosition({0, kBottomSlotBottom});
  rect->SetSizeDelta({560, kBottomSlotHeight});
  auto* bottom = slot.AddComponent<BottomPanelManager>();
  bottom->title = &Text(slot, "Title", "", {12, 0}, {300, 22}, 12);

  // The panels share one rectangle under the 22-high title line, so two of them active at once
  // would cover each other. That is why each is switched off at the end of its own part below and
  // opened later through the manager. A new panel has to follow the same pattern.
  auto panelBlock = [&slot](const std::string& name) -> engine::SceneObject& {
    engine::SceneObject& p = Block(slot, name, {0, 22}, {560, 128});
    p.AddComponent<engine::ui::Image>()->SetColor(kPanel);
    return p;
  };
  engine::SceneObject& wallObject = panelBlock("WallPanel");
  auto* wall = wallObject.AddComponent<WallPanel>();
  wall->length = &Number(wallObject, "Length", "Длина", {12, 10}, 260, true);
  wall->width = &Number(wallObject, "Width", "Толщина", {12, 50}, 260, true);
  wall->leftCornerToggle = &Toggle(wallObject, "LeftCorner", "Слева", {290, 10}, 80);
  wall->centerToggle = &Toggle(wallObject, "CenterCorner", "Центр", {370, 10}, 80);
  wall->rightCornerToggle = &Toggle(wallObject, "RightCorner", "Справа", {450, 10}, 90);
  wall->topAnchorToggle = &Toggle(wallObject, "TopAnchor", "Сверху", {290, 50}, 80);
  wall->centerAnchorToggle = &Toggle(wallObject, "CenterAnchor", "Центр", {370, 50}, 80);
  wall->bottomAnchorToggle = &Toggle(wallObject, "BottomAnchor", "Снизу", {450, 50}, 90);
  // The listeners may outlive the panel, so they hold a handle and check it instead of keeping the
  // raw pointer.
  const engine::Handle<WallPanel> wallHandle(wall);
  // The listener drops the bool, so SelectCorner runs for a switch going off as well as for one
  // going on, and it is not told which of the three changed. The same goes for SelectAnchor below.
  for (engine::ui::Toggle* t : {wall->leftCornerToggle.Get(), wall->centerToggle.Get(), wall->rightCornerToggle.Get()})
    t->onValueChanged.AddListener([wallHandle](bool) {
      if (wallHandle.Exists()) wallHandle->SelectCorner();
    });
  for (engine::ui::Toggle* t :
       {wall->topAnchorToggle.Get(), wall->centerAnchorToggle.Get(), wall->bottomAnchorToggle.Get()})
    t->onValueChanged.AddListener([wallHandle](bool) {
      if (wallHandle.Exists()) wallHandle->SelectAnchor();
    });
  // The centre is the starting choice. The listeners are already attached, so an ordinary change
  // would run SelectAnchor here, before any wall has been given to the panel.
  wall->centerAnchorToggle->SetIsOnWithoutNotify(true);
  wallObject.SetActive(false);

  engine::SceneObject& nameObject = panelBlock("InputValuePanel");
  auto* name = nameObject.AddComponent<InputValuePanel>();
  name->title = &Text(nameObject, "Title", "", {12, 10}, {200, 30});
  name->input = &Field(nameObject, "Input", {220, 10}, {320, 30});
  // Bind takes no arguments and works from the panel's own members, so the title and the input are
  // assigned first.
  name->Bind();
  nameObject.SetActive(false);

  engine::SceneObject& substrateObject = panelBlock("SubstratePanel");
  auto* substrate = substrateObject.AddComponent<SubstratePanel>();
  substrate->scale = &Number(substrateObject, "Scale", "Масштаб", {12, 10}, 260, true);
  substrate->rotation = &Number(substrateObject, "Rotation", "Поворот", {12, 50}, 260, true);
  // The row was built with `metres` true, which keeps the display units of length away from it;
  // the angle then gets degrees as its own unit. The three rotation inputs of the transform panel
  // are treated the same way.
  substrate->rotation->currentUnits = Units::Degrees;
  substrateObject.SetActive(false);

  engine::SceneObject& transformObject = panelBlock("TransformPanel");
  auto* transform = transformObject.AddComponent<TransformPanel>();
  static const char* const kAxes[3] = {"X", "Y", "Z"};
  static const char* const kSizes[3] = {"Ширина", "Высота", "Глубина"};
  // The three groups lie in the same place at (280, 10), and the tabs decide which one is seen.
  // Scale is the only one built with `metres` false: it is captioned as width, height and depth
  // and follows the display units.
  transform->scale = &Vector(transformObject, "Scale", {280, 10}, 260, false, kSizes);
  transform->position = &Vector(transformObject, "Position", {280, 10}, 260, true, kAxes);
  transform->rotation = &Vector(transformObject, "Rotation", {280, 10}, 260, true, kAxes);
  for (SizeValueInput* in : {transform->rotation->xInput.Get(), transform->rotation->yInput.Get(),
                             transform->rotation->zInput.Get()})
    in->currentUnits = Units::Degrees;
  // The three tabs on the left; a click selects its tab, which shows its fields.
  engine::SceneObject& tabs = Block(transformObject, "Tabs", {12, 8}, {240, 112});
  // The manager sits on the common parent of the three tabs. They are 34 high and start at 0, 38
  // and 76, so the last ends at 110 within the block's 112; a fourth would need a taller block or
  // lower tabs.
  tabs.AddComponent<TabWithIndicatorManager>();
  // Background, tab and button go on one object, so the whole 240 by 34 strip is clickable. The
  // click goes only to the tab's Select; which fields are shown is not decided in this handler.
  const auto tab = [&tabs](const std::string& name, const std::string& caption, float y) {
    engine::SceneObject& o = Block(tabs, name, {0, y}, {240, 34});
    auto* image = o.AddComponent<engine::ui::Image>();
    image->SetColor(kField);
    Text(o, "Text", caption, {10, 0}, {220, 34}, 14);
    auto* t = o.AddComponent<TabWithIndicator>();
    t->image = image;
    t->activeColor = engine::Color(0.78f, 0.86f, 1, 1);
    t->inactiveColor = kField;
    t->duration = 0.15f;
    const engine::Handle<TabWithIndicator> h(t);
    o.AddComponent<engine::ui::Button>()->onClick.AddListener([h] {
      if (h.Exists()) h->Select();
    });
    return t;
  };
  transform->positionTab = tab("PositionTab", "Положение", 0);
  transform->scaleTab = tab("ScaleTab", "Размер", 38);
  transform->rotationTab = tab("RotationTab", "Поворот", 76);
  // Called once the three tabs and the three groups of fields are in place, as it is given nothing
  // and has to find them in the panel's members.
  transform->BindTabs();
  transformObject.SetActive(false);

  // The rooms of the current floor, opened from a floor's room section.
  engine::SceneObject& roomsObject = panelBlock("RoomsPanel");
  // The view, the RoomPanel and the controller share this object. The side panel's button «Комнаты
  // этажа» relies on that: it finds the view and asks the same object for its
  // RoomsPanelController. With the controller elsewhere the button would still open the panel but
  // would not call Show.
  auto* rooms = roomsObject.AddComponent<RoomsPanelView>();
  // Three columns with gaps of 12: 12 to 182, 194 to 364 and 376 to 552 out of the panel's 560.
  // Widening a column means shifting those to its right.
  engine::SceneObject& dropdownRow = Block(roomsObject, "RoomsDropdown", {12, 8}, {170, 30});
  dropdownRow.AddComponent<engine::ui::Image>()->SetColor(kField);
  auto* dropdown = dropdownRow.AddComponent<engine::ui::Dropdown>();
  dropdown->captionText = &Text(dropdownRow, "Label", "", {6, 0}, {158, 30}, 14);
  rooms->roomsDropdown = dropdown;
  rooms->roomsDropdownPanel = &dropdownRow;
  auto* roomPanel = roomsObject.AddComponent<RoomPanel>();
  roomPanel->roomName = &Field(roomsObject, "Name", {12, 46}, {170, 30});
  roomPanel->roomSquare = &Text(roomsObject, "Square", "", {12, 84}, {170, 30}, 14);
  roomPanel->roomWidth = &Number(roomsObject, "Width", "Ширина", {194, 8}, 170, true);
  roomPanel->roomLength = &Number(roomsObject, "Length", "Длина", {194, 46}, 170, true);
  roomPanel->topPlinth = &Toggle(roomsObject, "TopPlinth", "Верх. плинтус", {194, 86}, 170);
  roomPanel->roomWallsWidth = &Number(roomsObject, "WallsWidth", "Толщина стен", {376, 8}, 176, true);
  roomPanel->roomWallsHeight = &Number(roomsObject, "WallsHeight", "Высота стен", {376, 46}, 176, true);
  roomPanel->bottomPlinth = &Toggle(roomsObject, "BottomPlinth", "Ниж. плинтус", {376, 86}, 176);
  // Bound from the inside out: first the room's own fields, then the view that holds this
  // RoomPanel, and last the controller that holds the view.
  roomPanel->Bind();
  rooms->roomPanel = roomPanel;
  rooms->Bind();
  auto* roomsController = roomsObject.AddComponent<RoomsPanelController>();
  roomsController->roomsPanelView = rooms;
  roomsObject.SetActive(false);
  return *bottom;
}

// The item's picture beside the title, with the replace button that opens the alternatives; and
// the sections on two tabs: the object's own settings, and the wall's and the floor's.
void BuildObjectIconAndGroups(DescriptionMenu& menu, engine::SceneObject& panel, engine::SceneObject& content,
                              engine::SceneObject& description, engine::SceneObject& common,
                              engine::SceneObject& destroy, engine::SceneObject& flip, engine::SceneObject& order,
                              engine::SceneObject& wall, engine::SceneObject& room) {
  // The title ends at 172; this block runs from 176 to 332 of the panel's 340. Inside it the
  // picture takes 0 to 36, the star 40 to 72, the replace button 76 to 130 and the × 134 to 156,
  // with gaps of 4. A wider piece pushes those after it towards the panel's edge.
  engine::SceneObject& iconBlock = Block(panel, "ObjectIcon", {176, 6}, {156, 40});
  auto* icon = iconBlock.AddComponent<ObjectIcon>();
  engine::SceneObject& picture = Block(iconBlock, "Icon", {0, 2}, {36, 36});
  icon->icon = picture.AddComponent<engine::ui::RawImage>();
  icon->icon->SetRaycastTarget(false);
  icon->iconLoader = picture.AddComponent<ItemSpriteLoader>();
  const engine::Handle<ObjectIcon> iconHandle(icon);
  // The favourite star: gold while the item is among the favourites.
  engine::SceneObject& star = Block(iconBlock, "Favorite", {40, 4}, {32, 32});
  star.AddComponent<engine::ui::Image>()->SetColor(kField);
  engine::SceneObject& starMark = Block(star, "Icon", {6, 6}, {20, 20});
  auto* starImage = starMark.AddComponent<engine::ui::Image>();
  starImage->SetRaycastTarget(false);
  auto* favorite = star.AddComponent<ToggleButton>();
  favorite->target = starImage;
  favorite->enabledColor = engine::Color(0.95f, 0.75f, 0.1f, 1);
  favorite->disabledColor = engine::Color(0.75f, 0.75f, 0.78f, 1);
  favorite->hoverColor = engine::Color(0, 0, 0, 0);
  favorite->sendEventAtStart = false;
  favorite->toggleEvent.AddListener([iconHandle](bool on) {
    if (iconHandle.Exists()) iconHandle->SetFavorite(on);
  });
  icon->favorite = favorite;
  engine::SceneObject& replace = Block(iconBlock, "ReplaceButton", {76, 4}, {54, 32});
  replace.AddComponent<engine::ui::Image>()->SetColor(kField);
  Text(replace, "Text", "Замена", {4, 0}, {50, 32}, 12);
  replace.AddComponent<engine::ui::Button>()->onClick.AddListener([iconHandle] {
    if (iconHandle.Exists()) iconHandle->ShowAltPanel();
  });
  icon->replaceButton = &replace;
  engine::SceneObject& remove = Block(iconBlock, "DeleteButton", {134, 4}, {22, 32});
  remove.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.92f, 0.8f, 0.8f, 1));
  Text(remove, "Text", "×", {5, 0}, {16, 32}, 16);
  icon->deleteButton = remove.AddComponent<engine::ui::Button>();
  const engine::Handle<DescriptionMenu> menuHandle(&menu);
  // The × of the panel's header deletes the shown piece once the person says so: read beside the
  // panel's title it may pass for a close button.
  icon->SetDeleteButton([menuHandle] {
    // The handle is checked at the click and once more when the question is answered, because the
    // menu can go away while the alert is open.
    if (!menuHandle.Exists()) return;
    // The name is read at the click, so the question shows the current title: «Стол» gives
    // "Удалить «Стол»?". With no title component or an empty text it falls back to "Удалить
    // объект?".
    const engine::ui::Text* title = menuHandle->title.Get();
    const std::string name = title ? title->GetText() : std::string();
    engine::ui::DialogManager::ShowAlert(
        name.empty() ? "Удалить объект?" : "Удалить «" + name + "»?", "ДА",
        [menuHandle] {
          if (menuHandle.Exists()) menuHandle->OnDelete();
        },
        "Внимание", engine::ui::kIconAddAlert, "НЕТ");
  });
  iconBlock.SetActive(false);
  menu.objectIcon = icon;

  engine::SceneObject& groupsObject = Block(panel, "SettingsGroups", {16, 56}, {308, 44});
  // The component goes on the panel and not on the strip it manages, so switching the strip off
  // leaves the component itself active.
  auto* groups = panel.AddComponent<PanelObjectsGroups>();
  groups->initAtStart = false;  // each filling filters the groups
  groups->groupsPanelContainer = &groupsObject;
  auto* tabs = groupsObject.AddComponent<PanelObjectsTabs>();
  // The tabs keep the widths they are given: the strip is fitted to them, not they to the strip.
  auto* tabsRow = groupsObject.AddComponent<engine::ui::HorizontalLayoutGroup>();
  tabsRow->spacing = 4;
  tabsRow->childForceExpandWidth = false;
  // The tab template lies under a switched-off parent. It is therefore never seen itself, yet its
  // own active flag stays on, and a copy placed under the strip shows without having to be
  // switched on.
  engine::SceneObject& templates = Child(panel, "Templates");
  templates.SetActive(false);
  engine::SceneObject& tabObject = Block(templates, "Tab", {0, 0}, {120, 40});
  auto* tabLayout = tabObject.AddComponent<engine::ui::LayoutElement>();
  tabLayout->minWidth = tabLayout->preferredWidth = 120;
  tabObject.AddComponent<engine::ui::Image>()->SetColor(kField);
  auto* tab = tabObject.AddComponent<PanelObjectsTab>();
  tab->toggle = tabObject.AddComponent<engine::ui::Toggle>();
  tab->title = &Text(tabObject, "Title", "", {8, 0}, {110, 40}, 13);
  // The title spans its tab, which may be narrower than the template when many tabs are shown:
  // a long name wraps and gets smaller to fit.
  if (auto* titleRect = engine::ui::RectTransform::Of(tab->title->GetSceneObject())) {
    // These replace the fixed place given by Text above. With the anchors on opposite corners the
    // offsets are insets: 3 on the left and 2 on the right, so a tab of 120 has a title of 115 and
    // a narrower tab shrinks it equally. The offsets are measured from the anchors and so are set
    // after them.
    titleRect->SetAnchorMin({0, 0});
    titleRect->SetAnchorMax({1, 1});
    titleRect->SetOffsetMin({3, 0});
    titleRect->SetOffsetMax({-2, 0});
  }
  tab->title->resizeTextForBestFit = true;
  tab->title->resizeTextMinSize = 9;
  tab->title->resizeTextMaxSize = 13;
  tabs->tabTemplate = tab;
  // The shown tabs stay within the strip's place in the panel.
  tabs->rowWidth = 308;
  // The same gap as the layout group's spacing above; change both together, or the widths worked
  // out for the tabs no longer match the row. Two tabs of 120 take 120 + 4 + 120 = 244 of the 308,
  // while three would need 368.
  tabs->tabsSpacing = 4;
  groups->panelObjectsTabs = tabs;
  // The strip of tabs is as wide as its shown tabs and the gap between them.
  auto* stripFitter = groupsObject.AddComponent<RectTransformSizeFitter>();
  stripFitter->targetRect = engine::ui::RectTransform::Of(groupsObject);
  stripFitter->constrainY = true;
  stripFitter->offset = {4, 0};
  groups->rectTransformSizeFitter = stripFitter;
  groups->mainPanelView = engine::ui::RectTransform::Of(content);
  // The lists hold whole sections, so a tab switches a section's object and not the single rows in
  // it. A section left out of both lists here does not belong to either of these groups.
  PanelGroup own;
  own.groupName = "Объект";
  own.activeOnStart = true;
  for (engine::SceneObject* o : {&description, &common, &destroy, &flip, &order}) own.gameobjects.emplace_back(o);
  // BuildSidePanel assigns both members before it calls this function. If the call came earlier,
  // the checks would pass over them silently and the size rows and presets would be missing from
  // the object's tab.
  if (menu.size.Exists()) own.gameobjects.emplace_back(&menu.size->GetSceneObject());
  if (menu.materials.Exists()) own.gameobjects.emplace_back(&menu.materials->GetSceneObject());
  PanelGroup surfaces;
  surfaces.groupName = "Стена и пол";
  for (engine::SceneObject* o : {&wall, &room}) surfaces.gameobjects.emplace_back(o);
  groups->panelGroups.push_back(std::move(own));
  groups->panelGroups.push_back(std::move(surfaces));
  menu.panelObjectsGroups = groups;
}

// Works in stages: first the sections, stored in the menu's members as they are made; then the
// icon and the groups, which read those members; then the builders that take the filled menu. The
// panel is switched off last, and only the panel: its canvas stays active.
DescriptionMenu& BuildSidePanel() {
  // On a canvas of its own under the other panels of the right slot (textures, light options),
  // which show over it when they open.
  engine::SceneObject& canvasObject = engine::ui::CreateUIObject("DescriptionMenuCanvas", nullptr);
  canvasObject.AddComponent<engine::ui::Canvas>()->SetSortingOrder(-1);
  auto* canvasRect = engine::ui::RectTransform::Of(canvasObject);
  // With the anchors on opposite corners the size delta is the difference from the parent's size,
  // so zero makes the rectangle fill it.
  canvasRect->SetAnchorMin({0, 0});
  canvasRect->SetAnchorMax({1, 1});
  canvasRect->SetSizeDelta({0, 0});
  engine::SceneObject& panel = engine::ui::CreateUIObject("DescriptionMenu", &canvasObject.GetTransform());
  auto* rect = engine::ui::RectTransform::Of(panel);
  // Down the right edge from under the camera menu's handle (in 3D) to the bottom-right corner's
  // quick buttons and «Шаг перемещения» panel, so that neither covers the rows and buttons at the
  // panel's top and foot.
  rect->SetAnchorMin({1, 0});
  rect->SetAnchorMax({1, 1 - kCameraMenuFromTop});
  rect->SetPivot({1, 0.5f});
  // Measured from the right edge, -348 and -8 give a width of 340 with a margin of 8. The content
  // block is 340 wide too, and its sections of 308 with 16 on either side are sized to that, so a
  // new width has to be carried through all of them.
  rect->SetOffsetMin({-8 - 340, kRightSlotBottomMargin});
  rect->SetOffsetMax({-8, -kCameraMenuHeight - 8});
  // And lower with the handle when the head of the edge's panels pushes it down.
  panel.AddComponent<FollowsCameraMenu>();
  panel.AddComponent<engine::ui::Image>()->SetColor(kPanel);
  auto* menu = panel.AddComponent<DescriptionMenu>();
  // The title leaves the item's picture and buttons at its right their place; a long name wraps
  // and gets smaller to fit its two lines.
  menu->title = &Text(panel, "Title", "", {16, 6}, {156, 42}, 20);
  menu->title->resizeTextForBestFit = true;
  menu->title->resizeTextMinSize = 11;
  menu->title->resizeTextMaxSize = 20;
  engine::SceneObject& content = Block(panel, "Content", {0, 50}, {340, 800});
  menu->content = engine::ui::RectTransform::Of(content);
  engine::SceneObject& descriptionSection = Block(content, "Description", {16, 0}, {308, 40});
  menu->descriptionSection = &descriptionSection;
  menu->description = &Text(descriptionSection, "Text", "", {0, 0}, {308, 40}, 13);
  static const char* const kSizes[3] = {"Ширина", "Высота", "Глубина"};
  // The size rows, the wall section and the room section all start at (16, 46), as alternatives
  // for an object, a wall and a floor. Two of them visible together would overlap.
  menu->size = &Vector(content, "Size", {16, 46}, 308, false, kSizes);
  engine::SceneObject& flipRow = Block(content, "Flip", {16, 150}, {308, 36});
  auto* flip = flipRow.AddComponent<FlipPanel>();
  flip->flipPanel = &flipRow;
  // CreateLabelledButton returns an object to which the caller adds the Button component itself,
  // here and at its other uses; without that step the label would not react to clicks.
  flip->flipX = &CreateLabelledButton(flipRow, "Отразить X", {0, 0}, {0, 1});
  flip->flipY = &CreateLabelledButton(flipRow, "Отразить Y", {150, 0}, {0, 1});
  const engine::Handle<FlipPanel> flipHandle(flip);
  flip->flipX->AddComponent<engine::ui::Button>()->onClick.AddListener([flipHandle] {
    if (flipHandle.Exists()) flipHandle->OnFlipX();
  });
  flip->flipY->AddComponent<engine::ui::Button>()->onClick.AddListener([flipHandle] {
    if (flipHandle.Exists()) flipHandle->OnFlipY();
  });
  menu->flipPanel = flip;
  // The wall section of a wall selected in 3D.
  engine::SceneObject& wallSection = Block(content, "WallSection", {16, 46}, {308, 80});
  auto* wallMenu = wallSection.AddComponent<WallDescriptionPanel>();
  wallMenu->width = &Number(wallSection, "Width", "Толщина", {0, 0}, 308, true);
  wallMenu->length = &Number(wallSection, "Length", "Длина", {0, 38}, 308, true);
  menu->wallMenu = wallMenu;
  // The room section of a floor.
  engine::SceneObject& roomSection = Block(content, "RoomSection", {16, 46}, {308, 200});
  // A second RoomPanel, separate from the one in the bottom slot. It has no inputs for the walls'
  // width and height, which the other one has, so a change to RoomPanel has to allow for those two
  // being unset.
  auto* room = roomSection.AddComponent<RoomPanel>();
  room->roomName = &Field(roomSection, "Name", {0, 0}, {308, 30});
  room->roomWidth = &Number(roomSection, "Width", "Ширина", {0, 38}, 308, true);
  room->roomLength = &Number(roomSection, "Length", "Длина", {0, 76}, 308, true);
  room->roomSquare = &Text(roomSection, "Square", "", {0, 114}, {308, 28});
  room->topPlinth = &Toggle(roomSection, "TopPlinth", "Верхний плинтус", {0, 146}, 308);
  room->bottomPlinth = &Toggle(roomSection, "BottomPlinth", "Нижний плинтус", {0, 174}, 308);
  room->Bind();
  // The floor's other rooms and its walls in the rooms panel of the bottom slot.
  engine::SceneObject& allRooms = CreateLabelledButton(roomSection, "Комнаты этажа", {0, -206}, {0, 1});
  // Captures nothing and looks the view up at the click, so the bottom slot need not exist when
  // this is built. The `true` makes the search include inactive objects, which it must, since the
  // rooms panel is switched off after building. The panel is made the current one first and its
  // controller's Show follows; without a world or a view the click does nothing.
  allRooms.AddComponent<engine::ui::Button>()->onClick.AddListener([] {
    engine::World* world = engine::World::CurrentOrNull();
    RoomsPanelView* view = world ? world->FindObjectOfType<RoomsPanelView>(true) : nullptr;
    if (!view) return;
    if (BottomPanelManager* bottom = BottomPanelManager::inst()) bottom->ShowCurrentPanel(view);
    if (auto* controller = view->GetComponent<RoomsPanelController>()) controller->Show();
  });
  menu->roomPanel = room;
  engine::SceneObject& common = Block(content, "CommonSettings", {16, 200}, {308, 60});
  menu->commonSettingsPanel = &common;
  // Two columns, 118 and 190 wide, fill the section's 308. The rows are 28 high and 30 apart, so
  // they end at 58 of its 60.
  menu->dragStatic = &Toggle(common, "DragStatic", "Закрепить", {0, 0}, 118);
  menu->showInEstimate = &Toggle(common, "ShowInEstimate", "В смете", {0, 30}, 118);
  // The two global switches of tabletops in prices, beside them, wide enough for their captions on
  // one line; a switch prices the room again.
  menu->useTabletopInPrice = &Toggle(common, "UseTabletopInPrice", "Столешница в цене", {118, 0}, 190);
  menu->useSingleTabletopInPrice = &Toggle(common, "UseSingleTabletopInPrice", "Единая столешница", {118, 30}, 190);
  // The editor is looked up on every call, so the menu can be built before it exists; until then a
  // price update is simply skipped.
  menu->updatePrice = [] {
    if (RoomTestGUI* editor = RoomTestGUI::Instance()) editor->UpdatePrice();
  };
  menu->characterMenu = &BuildCharacterMenu(content);
  // Positions for this helper are plain anchored ones with y pointing up: -270 lies 270 below the
  // content's top, where Block would be given +270. With the pivot set on the next line, 16 is the
  // button's left edge and -270 its middle height.
  engine::SceneObject& destroy = CreateLabelledButton(content, "Удалить", {16, -270}, {0, 1});
  engine::ui::RectTransform::Of(destroy)->SetPivot({0, 0.5f});  // inside the panel from its left margin
  destroy.AddComponent<engine::ui::Button>();
  menu->destroyButton = &destroy;
  engine::SceneObject& orderRow = Block(content, "OrderInformationSection", {16, 316}, {308, 110});
  menu->orderInformation = &CreateOrderInformation(orderRow);
  // The piece's upholstery presets under the additional parts and the material presets.
  MaterialsPanel& presets = BuildUpholsteryPanel(content);
  // The preset panel comes from its own builder, so it is placed here by hand with the same corner
  // anchors and pivot that Block uses: 16 from the left and 810 below the content's top, under the
  // materials section that is given 696.
  if (auto* presetsRect = engine::ui::RectTransform::Of(presets.GetSceneObject())) {
    presetsRect->SetAnchorMin({0, 1});
    presetsRect->SetAnchorMax({0, 1});
    presetsRect->SetPivot({0, 1});
    presetsRect->SetAnchoredPosition({16, -810});
    presetsRect->SetSizeDelta({308, 200});
  }
  menu->materials = &presets;
  // The piece's additional parts under the price block.
  engine::SceneObject& partsTemplates = Child(panel, "AdditionalPartsTemplates");
  // One switched-off holder for the templates of both the parts section and the materials section
  // built below.
  partsTemplates.SetActive(false);
  // A part's model offset, scale and turn, as the panel's own value inputs.
  const TransformInputMaker transformInput = [](engine::SceneObject& row, int kind) -> ITransformParamsInput& {
    // `kind` is the row in this table and the index in the names below: 0 for the offset, 1 for
    // the scale, 2 for the turn. Another value would read past both arrays. Only the offset is
    // kept in metres. The maker captures nothing and its tables are static, so it can be called
    // after this function has returned.
    static const char* const kCaptions[3][3] = {
        {"Смещение X", "Смещение Y", "Смещение Z"}, {"Масштаб X", "Масштаб Y", "Масштаб Z"}, {"Поворот X", "Поворот Y", "Поворот Z"}};
    static const char* const kNames[3] = {"PositionValues", "ScaleValues", "RotationValues"};
    return Vector(row, kNames[kind], {0, 0}, 308, kind == 0, kCaptions[kind]);
  };
  menu->additionalPartsGroupView = &BuildAdditionalPartsSection(content, partsTemplates, 16, 432, 308, transformInput);
  menu->furnitureMaterialsPanel = &BuildMaterialsSection(content, partsTemplates, 16, 696, 308);
  // The placeholder while nothing is selected.
  engine::SceneObject& dummyObject = Block(panel, "Dummy", {0, 50}, {340, 200});
  auto* dummy = dummyObject.AddComponent<DummySelectedObjetPanel>();
  // The placeholder starts at (0, 50), the same place as the content, so the two are alternatives.
  // Its three rows are 40 high and 44 apart, and each is held by its own member so that it can be
  // shown without the others.
  engine::SceneObject& complexRow = Block(dummyObject, "SelectComplex", {16, 0}, {308, 40});
  dummy->selectComplexObjectPanel = &complexRow;
  dummy->complexObjectTitle = &Text(complexRow, "Name", "", {0, 0}, {200, 36});
  dummy->selectComplexButton = CreateLabelledButton(complexRow, "Выбрать", {210, 0}, {0, 1}).AddComponent<engine::ui::Button>();
  engine::SceneObject& simpleRow = Block(dummyObject, "SelectSimple", {16, 44}, {308, 40});
  dummy->selectObjectPanel = &simpleRow;
  dummy->simpleObjectTitle = &Text(simpleRow, "Name", "", {0, 0}, {200, 36});
  dummy->selectSimpleButton = CreateLabelledButton(simpleRow, "Выбрать", {210, 0}, {0, 1}).AddComponent<engine::ui::Button>();
  engine::SceneObject& listRow = Block(dummyObject, "ShowList", {16, 88}, {308, 40});
  dummy->showObjectsLitsPanel = &listRow;
  dummy->showFurnituresButton =
      CreateLabelledButton(listRow, "Список объектов", {0, 0}, {0, 1}).AddComponent<engine::ui::Button>();
  // Comes after the rows, titles and buttons are assigned, so the placeholder is hidden with its
  // members complete.
  dummy->Hide();
  menu->dummySelectedObjetPanel = dummy;
  // Has to follow the sections above: it takes several of them by reference and reads the menu's
  // size and materials. The builders after it receive a menu that already has its icon and groups.
  BuildObjectIconAndGroups(*menu, panel, content, descriptionSection, common, destroy, flipRow, orderRow, wallSection,
                           roomSection);
  BuildSelectedObjectPanels(*menu, content);
  BuildDoorsSection(*menu, content);
  BuildCustomMaterialsSection(*menu, content);
  BuildAttachedObjectsSection(*menu, content);
  BuildSelectSetButton(*menu, content);
  BuildWallSwitches(*menu, wallSection);
  DescriptionMenu::inst();  // found while its object is active, remembered when it is not
  panel.SetActive(false);
  return *menu;
}

// A plain picture of a template: a light floor inside a dark outline.
std::shared_ptr<engine::ui::Sprite> TemplatePicture(bool outlined) {
  // The outline is 6 pixels wide on a picture of 64, so x = 5 and x = 58 are dark while 6 to 57
  // are light, which leaves 52 by 52 inside. Without `outlined` the same light colour fills the
  // whole square.
  constexpr int kSize = 64;
  engine::Texture2D* texture = engine::Texture2D::Create(kSize, kSize, engine::TextureFormat::RGBA32, false);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const bool edge = x < 6 || y < 6 || x >= kSize - 6 || y >= kSize - 6;
      texture->SetPixel(x, y, edge && outlined ? engine::Color(0.25f, 0.25f, 0.3f, 1) : engine::Color(0.97f, 0.97f, 0.98f, 1));
    }
  // Pixel writes take effect on the texture with Apply, so it comes once after both loops, before
  // the sprite is made, and not per pixel.
  texture->Apply();
  return engine::ui::Sprite::Create(texture, {kSize, kSize}, engine::Rect(0, 0, kSize, kSize), {0.5f, 0.5f}, 100);
}

}  // namespace

// The popup has its own canvas with order 13, above the side panel's -1. It is 640 wide: the two
// templates take 16 to 302 and the settings 320 to 620. It is returned switched off, with its
// items already collected.
TemplateSelection& BuildTemplateSelection() {
  engine::SceneObject& canvasObject = engine::ui::CreateUIObject("TemplateSelectionCanvas", nullptr);
  canvasObject.AddComponent<engine::ui::Canvas>()->SetSortingOrder(13);
  auto* canvasRect = engine::ui::RectTransform::Of(canvasObject);
  canvasRect->SetAnchorMin({0, 0});
  canvasRect->SetAnchorMax({1, 1});
  canvasRect->SetSizeDelta({0, 0});
  engine::SceneObject& popup = engine::ui::CreateUIObject("TemplateSelection", &canvasObject.GetTransform());
  auto* rect = engine::ui::RectTransform::Of(popup);
  rect->SetAnchorMin({0.5f, 0.5f});
  rect->SetAnchorMax({0.5f, 0.5f});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeDelta({640, 400});
  popup.AddComponent<engine::ui::Image>()->SetColor(kPanel);
  auto* selection = popup.AddComponent<TemplateSelection>();
  selection->panel = &popup;
  Text(popup, "Title", "Новый проект", {16, 12}, {400, 32}, 20);
  // Two templates: the room with the settings beside, and the room as it is.
  const char* const names[2] = {"Комната", "Без настроек"};
  // The cards start at x = 16 and 166 and are 136 wide, which leaves 14 between them. Their order
  // matches the pair of schemes stored by BindPlanEditorPanels: the room with the settings first,
  // the room as it is second.
  for (int i = 0; i < 2; ++i) {
    engine::SceneObject& itemObject = Block(popup, "Template" + std::to_string(i), {16 + 150.0f * i, 56}, {136, 160});
    auto* item = itemObject.AddComponent<TemplateItem>();
    // Made before the icon, so it is drawn behind it. The mark fills the card of 136 by 160 and
    // the icon is inset by 8, so when switched on it shows as a coloured frame around the picture
    // and behind the name.
    engine::SceneObject& mark = Block(itemObject, "HighLight", {0, 0}, {136, 160});
    auto* markImage = mark.AddComponent<engine::ui::Image>();
    markImage->SetColor(engine::Color(0.55f, 0.72f, 1, 1));
    markImage->SetRaycastTarget(false);
    item->highLight = markImage;
    mark.SetActive(false);
    engine::SceneObject& iconObject = Block(itemObject, "Icon", {8, 8}, {120, 120});
    auto* icon = iconObject.AddComponent<engine::ui::Image>();
    icon->SetSprite(TemplatePicture(i == 0));
    item->icon = icon;
    Text(itemObject, "Name", names[i], {8, 130}, {120, 26}, 14);
  }
  // The new room's settings.
  engine::SceneObject& settingsObject = Block(popup, "RoomTeplateSettings", {320, 56}, {300, 260});
  auto* view = settingsObject.AddComponent<RoomTeplateSettingsView>();
  view->canvasGroup = settingsObject.AddComponent<engine::ui::CanvasGroup>();
  view->roomWidth = &Number(settingsObject, "Width", "Ширина", {0, 0}, 300, true);
  view->roomLength = &Number(settingsObject, "Length", "Длина", {0, 36}, 300, true);
  view->wallsHeight = &Number(settingsObject, "WallsHeight", "Высота стен", {0, 72}, 300, true);
  view->wallsWidth = &Number(settingsObject, "WallsWidth", "Толщина стен", {0, 108}, 300, true);
  view->plinths = &Toggle(settingsObject, "Plinths", "Плинтусы", {0, 148}, 300);
  view->saveSettings = &Toggle(settingsObject, "SaveSettings", "Сохранить настройки", {0, 180}, 300);
  // The controller goes on the popup and not on the settings block, as it joins the two sides: the
  // view with the inputs and the choice of template.
  auto* settings = popup.AddComponent<RoomTeplateSettingsController>();
  settings->roomTeplateSettingsView = view;
  settings->templateSelection = selection;
  engine::SceneObject& create = CreateLabelledButton(popup, "Создать", {-16, 16}, {1, 0});
  const engine::Handle<TemplateSelection> handle(selection);
  // The click only calls HidePanel and passes on neither a template nor the settings, so creating
  // the project has to hang on the popup's closing.
  create.AddComponent<engine::ui::Button>()->onClick.AddListener([handle] {
    if (handle.Exists()) handle->HidePanel();
  });
  // Run after the loop has made both cards; a card added later would need another call.
  selection->CollectItems();
  popup.SetActive(false);
  return *selection;
}

// `canvasObject` receives the bottom slot and `managers` the RightPanelManager, while the side
// panel makes its own canvas. The arrow comes first because two owners are given its address: the
// manager and the static member of TexturesRightSlot. Both must point to the same arrow, or the
// slot would fold differently depending on whose panel is open.
DescriptionMenu& BuildEditorPanels(engine::SceneObject& canvasObject, engine::SceneObject& managers) {
  // One fold arrow for the slot, whichever layer's panel is shown in it.
  ArrowAnimation& arrow = BuildRightSlotArrow();
  managers.AddComponent<RightPanelManager>()->arrow = &arrow;
  TexturesRightSlot::arrow = &arrow;
  BottomPanelManager& bottom = BuildBottomSlot(canvasObject);
  // The slot itself stays on while the panels inside it are off, so its manager is active and
  // ready to show one of them.
  bottom.GetSceneObject().SetActive(true);
  return BuildSidePanel();
}

// Meant to run once, after the PlanManager exists. Without one the two subscriptions are skipped
// and not tried again, while the static callbacks are still set. A second run would replace the
// static callbacks but add the subscriptions again, so their handlers would run twice.
void BindPlanEditorPanels() {
  WallUI::s_showWallControls = [](WallUI& ui, bool selected) {
    WallPanel* panel = WallPanel::inst();
    if (!panel) return;
    // Deselecting hides the panel before the wall is asked for, so it works even when the WallUI
    // no longer has a wall.
    if (!selected) {
      panel->HidePanel();
      return;
    }
    const std::shared_ptr<PlanArea::Wall> wall = ui.Wall();
    if (!wall) return;
    const engine::Handle<WallUI> handle(&ui);
    // The panel gets the current value, the allowed range and two callbacks: one for a new value,
    // one for the side that stays put. Thickness may run from 0.005 to 3 and length from 0.1 to
    // 50. The callbacks hold a handle to the WallUI, as the panel can keep them after that wall is
    // gone.
    panel->SetWidth(
        wall->Width(), {0.005f, 3.0f},
        [handle](float v) {
          if (handle.Exists()) handle->OnSetWidth(v);
        },
        [handle](WallNodeAnchor a) {
          if (handle.Exists()) handle->OnSetWallNodeAnchor(a);
        });
    panel->SetLength(
        wall->Length(), {0.1f, 50.0f},
        [handle](float v) {
          if (handle.Exists()) handle->OnSetLenght(v);
        },
        [handle](WallLengthAnchor a) {
          if (handle.Exists()) handle->OnSetWallLengthNodeAnchor(a);
        });
  };
  // Switching between the 2D and the 3D view takes the wall panel away.
  if (PlanManager* plan = PlanManager::Inst.Get())
    plan->onSwitchViewMode.Add([](PlanViewMode) {
      if (WallPanel* panel = WallPanel::inst()) panel->HidePanel();
    });
  // The plan's two room templates, taken from the first room it makes: that room with the new
  // room's settings applied, and the same room as it is.
  if (PlanManager* plan = PlanManager::Inst.Get()) {
    const engine::Handle<PlanManager> handle(plan);
    plan->onCreateRoom.Add([handle] {
      PlanManager* p = handle.Get();
      PlanArea* area = p ? p->planArea.Get() : nullptr;
      PlanArea::PlanFloor* floor = area ? area->FirstFloor() : nullptr;
      // Templates are taken once: a filled list stops later rooms from replacing them. If the
      // floor has no rooms yet, nothing is stored and the next room made gets its chance.
      if (!floor || !p->roomTemplates.empty() || floor->RoomsCount() == 0) return;
      const std::string scheme = engine::JsonUtility::ToJson(floor->SerializeScheme());
      // Both entries start as the same text, in two separate copies; the settings are not applied
      // here.
      p->roomTemplates = {scheme, scheme};
    });
  }
  RoomUI::s_showInputPanel = [](const std::string& title, const std::string& text,
                                std::function<void(const std::string&)> change) {
    InputValuePanel* panel = InputValuePanel::inst();
    if (!panel) return;
    // An empty function is the signal to close. The bottom slot is cleared only if this panel is
    // the one shown in it, so a room that loses its selection does not close a panel opened
    // meanwhile by something else.
    if (!change) {
      if (BottomPanelManager* bottom = BottomPanelManager::inst(); bottom && bottom->currentPanel.Is(panel))
        bottom->HideCurrentPanel();
      return;
    }
    panel->SetValue(title, text, std::move(change));
  };
}

}  // namespace DuduverudIzeriv

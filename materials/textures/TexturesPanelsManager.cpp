/*
 * Builds the textures screens in code and runs the advanced panel, where the user picks a room, a
 * surface or a placed kit and is taken to the editor of its materials. CreateTexturesPanels makes
 * the objects and joins them by callbacks that hold handles, so a callback whose target is gone
 * does nothing. A room click travels from the panel's onSelectRoom event to the manager, which
 * stores the index and refills the lists. A surface click resolves the room again from that index,
 * collects the surface's materials and hands them to the shared editor. Room and kit choices are
 * remembered between openings and checked against the current plan when the lists are filled.
 */
#include "materials/textures/TexturesPanelsManager.h"

#include "engine/ui/Canvas.h"
#include "materials/textures/DragTextureController.h"
#include "ui/toolkit/DragItem.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "core/base/Provider.h"
#include "furniture/FurnitureController.h"
#include "materials/PanelRows.h"
#include "materials/TexturesItemsPanel.h"
#include "materials/textures/ITexturesPanelFurniture.h"
#include "materials/editor/ColorPickerPanel.h"
#include "materials/editor/CustomMaterialItem.h"
#include "materials/editor/CustomMaterialsPanel.h"
#include "materials/textures/TextureCopier.h"
#include "materials/textures/PersonalTextureManager.h"
#include "materials/textures/TexturesEditorForm.h"
#include "materials/textures/TexturesLoaderForm.h"
#include "materials/textures/TexturesPanelController.h"
#include "plan/PlanArea.h"
#include "plan/PlanFloor.h"
#include "plan/PlanManager.h"
#include "plan/PlanRoom.h"
#include "plan/PlanRoomMono.h"
#include "plan/WallPartMono.h"
#include "scene/room/RoomObject.h"
#include "scene/room/SurfaceController.h"
#include "scene/room/WallController.h"
#include "ui/toolkit/LabelledButton.h"

namespace DuduverudIzeriv {

namespace {

// Panel width and side padding; texts and buttons get what is left between the paddings, 300 - 2 *
// 10 = 280.
constexpr float kPanelWidth = 300, kPad = 10;

// Both anchors are set to the same point, so the rectangle does not stretch with its parent and
// `size` is its full size.
void Place(engine::SceneObject& o, engine::Vector2 anchor, engine::Vector2 pivot, engine::Vector2 at,
           engine::Vector2 size) {
  auto* rect = engine::ui::RectTransform::Of(o);
  rect->SetAnchorMin(anchor);
  rect->SetAnchorMax(anchor);
  rect->SetPivot(pivot);
  rect->SetAnchoredPosition(at);
  rect->SetSizeDelta(size);
}

// `y` is measured from the parent's top edge and is negative downwards. The label ignores
// raycasts, so it takes no clicks from what lies under it.
engine::ui::Text& AddText(engine::SceneObject& parent, const char* name, const std::string& text, float y) {
  engine::SceneObject& o = engine::ui::CreateUIObject(name, &parent.GetTransform());
  Place(o, {0, 1}, {0, 1}, {kPad, y}, {kPanelWidth - 2 * kPad, 28});
  auto* label = o.AddComponent<engine::ui::Text>();
  label->SetText(text);
  label->fontSize = 16;
  label->alignment = engine::ui::TextAnchor::MiddleLeft;
  label->SetColor(engine::Color(0.1f, 0.1f, 0.1f, 1));
  label->SetRaycastTarget(false);
  return *label;
}

// Uses the same column as AddText but is 36 high, so callers step `y` by more than 36 to keep a
// gap between buttons.
template <class F>
engine::SceneObject& AddButton(engine::SceneObject& parent, const char* label, float y, F onClick) {
  engine::SceneObject& button = CreateLabelledButton(parent, label, {}, {0, 1});
  Place(button, {0, 1}, {0, 1}, {kPad, y}, {kPanelWidth - 2 * kPad, 36});
  button.AddComponent<engine::ui::Button>()->onClick.AddListener(std::move(onClick));
  return button;
}

}  // namespace

/* AdvancedTexturesPanel */

void AdvancedTexturesPanel::SetActivePanel(bool active) {
  if (active)
    TexturesRightSlot::ShowCurrentPanel(GetSceneObject());
  else if (GetSceneObject().ActiveSelf())
    TexturesRightSlot::HidePanel(GetSceneObject());
}

// These three switch only the object itself and leave the slot's current and previous panels as
// they were; SetActivePanel is the way through the slot.
void AdvancedTexturesPanel::Show() { GetSceneObject().SetActive(true); }
void AdvancedTexturesPanel::Hide() { GetSceneObject().SetActive(false); }
void AdvancedTexturesPanel::ShowHide() { GetSceneObject().SetActive(!GetSceneObject().ActiveSelf()); }
void AdvancedTexturesPanel::Close() { SetActivePanel(false); }
// Asks for the whole hierarchy, so an active panel under a hidden parent counts as not shown.
bool AdvancedTexturesPanel::IsShown() const { return GetSceneObject().ActiveInHierarchy(); }

// Rebuilds the whole list each time. It can run from a click on one of the very buttons it
// removes: the click raises onSelectRoom, the manager stores the room and calls OnShowPanel, which
// comes back here to move the highlight.
void AdvancedTexturesPanel::FillRoomsList(const std::vector<std::string>& names, int selected) {
  engine::SceneObject* root = roomsRoot.Get();
  if (!root) return;
  // The children are collected before any is destroyed, so the loop by index does not depend on
  // when Destroy changes the child list.
  std::vector<engine::SceneObject*> old;
  for (std::size_t i = 0, n = root->GetTransform().GetChildCount(); i < n; ++i)
    old.push_back(&root->GetTransform().GetChild(i)->GetSceneObject());
  for (engine::SceneObject* o : old) {
    // Hidden first, so an old button does not show among the new ones even if its destruction is
    // carried out later.
    o->SetActive(false);
    engine::Object::Destroy(o);
  }
  float y = 0;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Captured by value: each button keeps its own position in the list, which is what
    // onSelectRoom reports.
    const int index = static_cast<int>(i);
    const engine::Handle<AdvancedTexturesPanel> self(this);
    engine::SceneObject& button = AddButton(*root, names[i].c_str(), y, [self, index] {
      if (self.Exists()) self->onSelectRoom.Invoke(index);
    });
    if (index == selected)
      if (auto* image = button.GetComponent<engine::ui::Image>()) image->SetColor(engine::Color(0.55f, 0.75f, 1.0f, 1));
    // A 36 high button and a gap of 4: the first three rooms stand at 0, -40 and -80.
    y -= 40;
  }
  if (currentRoomText.Exists())
    currentRoomText->SetText(selected >= 0 && selected < static_cast<int>(names.size()) ? "Комната: " + names[selected]
                                                                                      : "Нет комнат");
}

// The dropdown row with its button and the "nothing here" text are opposites; exactly one side is
// active. Each widget is optional.
void AdvancedTexturesPanel::SetActiveComplexObjectsDropdown(bool active) {
  if (dropDownPanel.Exists()) dropDownPanel->SetActive(active);
  if (complexObjectButton.Exists()) complexObjectButton->SetActive(active);
  if (complexDummyText.Exists()) complexDummyText->SetActive(!active);
}

/* TexturesPanelsManager */

PlanManager* TexturesPanelsManager::Plan() const {
  engine::World* world = engine::World::CurrentOrNull();
  return world ? world->FindObjectOfType<PlanManager>() : nullptr;
}

// Returns an empty list when the world, the plan, the area or the current floor is absent, so
// callers need only check the size.
std::vector<std::shared_ptr<PlanRoom>> TexturesPanelsManager::Rooms() const {
  PlanManager* plan = Plan();
  PlanArea* area = plan ? plan->Area() : nullptr;
  PlanArea::PlanFloor* floor = area ? area->CurrentFloor() : nullptr;
  return floor ? floor->Rooms() : std::vector<std::shared_ptr<PlanRoom>>{};
}

// Subscribes to the panel's events. The panel is optional, and without it the manager only serves
// direct calls.
void TexturesPanelsManager::OnStart() {
  if (AdvancedTexturesPanel* panel = advancedTexturesPanel.Get()) {
    const engine::Handle<TexturesPanelsManager> self(this);
    panel->onSelectRoom.Add([self](int index) {
      if (self.Exists()) self->OnSelectRoomIndex(index);
    });
    panel->onShow.Add([self] {
      if (self.Exists()) self->OnShowPanel();
    });
    if (engine::ui::Dropdown* kits = panel->complexObjectsDropdown.Get())
      kits->onValueChanged.AddListener([self](int index) {
        if (self.Exists()) self->OnSelectFurnitureIndex(index);
      });
    // An onShow raised before the handlers above were added reached none of them, so a panel that
    // is already visible is filled here.
    if (panel->GetSceneObject().ActiveInHierarchy()) OnShowPanel();
  }
}

void TexturesPanelsManager::OnShowPanel() {
  AdvancedTexturesPanel* panel = advancedTexturesPanel.Get();
  if (!panel) return;
  std::vector<std::string> names;
  int n = 0;
  for (const auto& room : Rooms()) {
    // Counts named rooms too, so the number is the room's place in the list: after one named room,
    // an unnamed second one becomes "Комната 2".
    ++n;
    names.push_back(room && !room->RoomName().empty() ? room->RoomName() : "Комната " + std::to_string(n));
  }
  // Rooms may have been removed since the choice was made: index 3 with two rooms left falls back
  // to 0. An empty list gives 0 as well, and FillRoomsList then shows that there are no rooms.
  if (currentRoomIndex >= static_cast<int>(names.size())) currentRoomIndex = 0;
  panel->FillRoomsList(names, currentRoomIndex);
  FillFurnitureDropdown(*panel);
}

// Refills the kit dropdown and settles which kit the materials button will open. The choice is
// kept as a room object and not as an index, because the indices change with each refill.
void TexturesPanelsManager::FillFurnitureDropdown(AdvancedTexturesPanel& panel) {
  furnituresWithMaterials.clear();
  std::vector<std::string> names;
  if (ITexturesPanelFurniture* source = Provider<ITexturesPanelFurniture>::Get())
    for (FurnitureController* fc : source->ComplexFurnituresWithMaterials()) {
      if (!fc) continue;
      // Filled in step with `names`, null entries being skipped in both, so a dropdown index is
      // also an index into this list.
      furnituresWithMaterials.emplace_back(fc);
      const Furniture* item = fc->GetFurniture();
      names.push_back(item ? item->name : fc->GetSceneObject().GetName());
    }
  panel.SetActiveComplexObjectsDropdown(!names.empty());
  engine::ui::Dropdown* dropdown = panel.complexObjectsDropdown.Get();
  if (!dropdown) return;
  dropdown->ClearOptions();
  dropdown->AddOptions(names);
  // With no kits listed, the earlier choice in roomObjectToShowMaterials is left untouched.
  if (names.empty()) return;
  // The kit chosen before stays chosen while it is placed; else the kit last edited in the kit
  // menu (kept as the choice even when it is not listed); else the first.
  const auto indexOf = [this](const RoomObject* piece) {
    for (std::size_t i = 0; i < furnituresWithMaterials.size(); ++i)
      if (furnituresWithMaterials[i].Exists() && furnituresWithMaterials[i]->roomObject.Get() == piece)
        return static_cast<int>(i);
    return -1;
  };
  int index = 0;
  ITexturesPanelFurniture* source = Provider<ITexturesPanelFurniture>::Get();
  if (RoomObject* chosen = roomObjectToShowMaterials.Get()) {
    index = indexOf(chosen);
    // The chosen kit still exists but is not listed now; it stays the choice and no dropdown entry
    // is selected for it.
    if (index < 0) return;
  } else if (FurnitureController* edited = source ? source->LastEditedKitWithMaterials() : nullptr) {
    index = indexOf(edited->roomObject.Get());
    if (index < 0) {
      roomObjectToShowMaterials = edited->roomObject;
      return;
    }
  }
  // Set through a value no list has, so that the caption is drawn afresh.
  dropdown->SetValueWithoutNotify(10000);
  dropdown->SetValueWithoutNotify(index);
  // The value was set without notification, so the listener added in OnStart does not run and the
  // choice is stored by this direct call.
  OnSelectFurnitureIndex(index);
}

// Serves both the dropdown's listener and the refill. An index out of range, or one whose
// controller is gone, leaves the earlier choice in place.
void TexturesPanelsManager::OnSelectFurnitureIndex(int index) {
  if (index < 0 || index >= static_cast<int>(furnituresWithMaterials.size())) return;
  if (FurnitureController* fc = furnituresWithMaterials[static_cast<std::size_t>(index)].Get())
    roomObjectToShowMaterials = fc->roomObject;
}

// Works from the remembered object and not from the dropdown, so it also opens a kit that the list
// does not hold.
void TexturesPanelsManager::OnEditCurrentComplexObjectMaterial() {
  RoomObject* piece = roomObjectToShowMaterials.Get();
  ITexturesPanelFurniture* source = Provider<ITexturesPanelFurniture>::Get();
  if (piece && source) source->SelectAndShowMaterials(*piece);
}

// The room list is read afresh and the index checked against it, since the plan may have changed
// after the buttons were made. The final refill moves the highlight and the caption.
void TexturesPanelsManager::OnSelectRoomIndex(int index) {
  const auto rooms = Rooms();
  if (index < 0 || index >= static_cast<int>(rooms.size())) return;
  currentRoomIndex = index;
  planRoom_ = rooms[static_cast<std::size_t>(index)];
  OnShowPanel();
}

// Resolves the room again from the index before a surface is edited, so a changed plan is
// followed. An index past the end falls back to the first room; with no rooms, planRoom_ stays
// empty.
void TexturesPanelsManager::SetPlanRoom() {
  const auto rooms = Rooms();
  planRoom_.reset();
  if (currentRoomIndex >= 0 && currentRoomIndex < static_cast<int>(rooms.size()))
    planRoom_ = rooms[static_cast<std::size_t>(currentRoomIndex)];
  else if (!rooms.empty()) {
    currentRoomIndex = 0;
    planRoom_ = rooms.front();
  }
}

// The shared pointer from lock() ends with this statement, so the result carries no ownership: it
// is good only while something else, such as the plan, keeps the room. Null when no room is set or
// the room is gone.
PlanRoom* TexturesPanelsManager::CurrentRoom() const { return planRoom_.lock().get(); }

// True also tells the caller that customMaterialItem exists, which is why the OnSelect methods use
// it without a check of their own. An empty material list returns false and leaves the editor as
// it was.
bool TexturesPanelsManager::EditSurface(const std::vector<MaterialContainer*>& materials) {
  CustomMaterialsPanel* editor = customMaterialsPanel.Get();
  CustomMaterialItem* item = customMaterialItem.Get();
  if (!editor || !item || materials.empty()) return false;
  editor->InitMaterialPanel(materials, nullptr, texturesPanel.Get());
  item->ToggleGroup(true);
  return true;
}

// `surface` is 0 for the walls and 1 for the floor; other values mean the ceiling. Any missing
// link on the way, from the room to its controller, gives an empty list, which EditSurface
// refuses.
std::vector<MaterialContainer*> TexturesPanelsManager::SurfaceMaterials(int surface) {
  SetPlanRoom();
  // Holds the room alive until the materials have been collected.
  const std::shared_ptr<PlanRoom> room = planRoom_.lock();
  if (!room) return {};
  if (surface == 0) {
    // Only the first wall part's controller is asked; a room without wall parts gives no
    // materials.
    const std::vector<WallPartMono*> parts = room->WallParts();
    WallController* wall = !parts.empty() && parts.front() ? parts.front()->FC() : nullptr;
    if (!wall) return {};
    // Done before GetMaterials, so that the list is read after the related materials have been set
    // up.
    wall->InitRelatedMateials();
    return wall->GetMaterials(false);
  }
  PlanRoomMono* mono = room->RoomMono();
  engine::SceneObject* go = mono ? (surface == 1 ? mono->Floor().GO() : mono->Ceil().GO()) : nullptr;
  SurfaceController* controller = go ? go->GetComponent<SurfaceController>() : nullptr;
  return controller ? controller->GetMaterials(true) : std::vector<MaterialContainer*>{};
}

// The surface is recorded even when there is nothing to edit, so the "Материал" button afterwards
// refers to the surface pressed last. The floor and ceiling handlers follow the same pattern.
void TexturesPanelsManager::OnSelectWalls() {
  lastSurface_ = 0;
  if (EditSurface(SurfaceMaterials(0))) customMaterialItem->SelectTexture();
}

void TexturesPanelsManager::OnSelectFloor() {
  lastSurface_ = 1;
  if (EditSurface(SurfaceMaterials(1))) customMaterialItem->SelectTexture();
}

void TexturesPanelsManager::OnSelectCeil() {
  lastSurface_ = 2;
  if (EditSurface(SurfaceMaterials(2))) customMaterialItem->SelectTexture();
}

// Fills the editor for the last pressed surface and shows the editor itself, where the OnSelect
// methods go on to the texture choice. The slot is touched only after EditSurface succeeds, so a
// surface without materials leaves the present panel in place.
void TexturesPanelsManager::OnEditSurfaceMaterial() {
  CustomMaterialsPanel* editor = customMaterialsPanel.Get();
  if (!editor || !EditSurface(SurfaceMaterials(lastSurface_))) return;
  TexturesRightSlot::ShowCurrentPanel(editor->GetSceneObject());
}

// UseAdvancedTexturesPanel chooses between the advanced panel and the plain catalog. When the flag
// is set but the panel does not exist, the catalog is used.
void TexturesPanelsManager::SetActiveTexturesPanel(bool active) {
  if (!active) {
    CloseAdvancedTexturesPanel();
    return;
  }
  if (UseAdvancedTexturesPanel && advancedTexturesPanel.Exists())
    advancedTexturesPanel->SetActivePanel(true);
  else if (TexturesPanelController* controller = texturesPanelController.Get())
    controller->ShowSingly(true);
}

// Follows the same choice as opening. In the catalog case ShowSingly(false) closes only a catalog
// that was opened standalone.
void TexturesPanelsManager::CloseAdvancedTexturesPanel() {
  if (UseAdvancedTexturesPanel && advancedTexturesPanel.Exists())
    advancedTexturesPanel->Close();
  else if (TexturesPanelController* controller = texturesPanelController.Get())
    controller->ShowSingly(false);
}

// Opens the standalone catalog whatever UseAdvancedTexturesPanel says; the slot remembers the
// panel it replaces.
void TexturesPanelsManager::OnShowTexturesCatalog() {
  if (TexturesPanelController* controller = texturesPanelController.Get()) controller->ShowSingly(true);
}

// Creates the parts in the order of their dependence: the view and its controller first, then the
// forms and the drag, the advanced panel with its manager, and the editor that needs both the view
// and a way back to the panel. The manager's links are set before the buttons that use them are
// added.
void CreateTexturesPanels(engine::SceneObject& canvas) {
  // The textures panel and its controller.
  TexturesItemsPanel& view = CreateTexturesItemsPanel(canvas);
  auto* controller = engine::SceneObject::Create("TexturesPanelController")->AddComponent<TexturesPanelController>();
  controller->view = &view;
  const engine::Handle<TexturesPanelController> controllerHandle(controller);
  view.onAddLocalTexture = [controllerHandle] {
    if (controllerHandle.Exists()) controllerHandle->AddLocalTexture();
  };
  view.onAddLocalTexturesFolder = [controllerHandle] {
    if (controllerHandle.Exists()) controllerHandle->OnAddLocalTexturesFolder();
  };
  // The cloud catalog's two uploads: a personal texture (the upload view of the editor form) and
  // a finishing material of the cloud list with its repair values (the upload form).
  const engine::Handle<TexturesLoaderForm> uploadForm(&CreateTexturesLoaderForm(canvas));
  view.onAddCloudRepairTexture = [uploadForm] {
    if (uploadForm.Exists()) uploadForm->Show();
  };
  TexturesEditorForm& editorForm = CreateTexturesEditorForm(canvas);
  // The upload view is a component of the editor form's object; when that object has none, the
  // handle is empty and the checks below skip it.
  const engine::Handle<AddPersonalTextureView> uploadView(editorForm.GetComponent<AddPersonalTextureView>());
  view.onAddCloudTexture = [uploadView] {
    if (PersonalTextureController* personal = PersonalTextureController::inst()) {
      // The form's view is lent only when the controller has none, so one assigned elsewhere is
      // kept.
      if (!personal->addPersonalTextureView.Exists()) personal->addPersonalTextureView = uploadView;
      personal->ShowAddView();
    } else if (uploadView.Exists()) {
      uploadView->Show();
    }
  };
  view.onEditTexture = [controllerHandle](const std::string& name, const std::string& url, bool isLocal) {
    if (controllerHandle.Exists()) controllerHandle->OnEditTexture(name, url, isLocal);
  };
  // The result of the deletion is dropped; the controller itself removes the tile from the view
  // when the deletion succeeds at once.
  view.onDeleteTextureItem = [controllerHandle](const std::string& url, const std::string& name) {
    if (controllerHandle.Exists()) controllerHandle->OnDeleteTextureItem(url, name);
  };
  // The drag of tiles onto surfaces (drag mode) with its icon over the panels; the no-texture
  // tile's click takes the texture off the surface that last took one.
  engine::SceneObject& iconObject = engine::ui::CreateUIObject("DragTextureIcon", &canvas.GetTransform());
  // Anchored at the canvas's lower left corner with its pivot in the middle, so a position given
  // to it is where the icon's centre lies.
  Place(iconObject, {0, 0}, {0.5f, 0.5f}, {0, 0}, {80, 80});
  auto* dragIcon = iconObject.AddComponent<DragItem>();
  dragIcon->image = iconObject.AddComponent<engine::ui::Image>();
  // The icon lies over the panels, and as a raycast target it would catch the hits meant for what
  // is under it.
  dragIcon->image->SetRaycastTarget(false);
  engine::SceneObject& rawIcon = engine::ui::CreateUIObject("Texture", &iconObject.GetTransform());
  Place(rawIcon, {0, 0}, {0, 0}, {0, 0}, {80, 80});
  dragIcon->rawImage = rawIcon.AddComponent<engine::ui::RawImage>();
  dragIcon->rawImage->SetRaycastTarget(false);
  dragIcon->SetEnabled(false);
  auto* drag = engine::SceneObject::Create("DragTextureController")->AddComponent<DragTextureController>();
  drag->canvas = canvas.GetComponent<engine::ui::Canvas>();
  drag->furIcon = dragIcon;
  const engine::Handle<DragTextureController> dragHandle(drag);
  view.onDeleteTexture = [dragHandle] {
    if (dragHandle.Exists()) dragHandle->DeleteLastTexture();
  };

  // The advanced panel.
  engine::SceneObject& panelObject = CreateRightSlotPanel(canvas, "AdvancedTexturesPanel", kPanelWidth);
  auto* panel = panelObject.AddComponent<AdvancedTexturesPanel>();
  // The manager sits on the panel's own object, so hiding the panel makes the manager's object
  // inactive as well; its methods are still called through the handles.
  auto* manager = panelObject.AddComponent<TexturesPanelsManager>();
  const engine::Handle<AdvancedTexturesPanel> advanced(panel);

  // The material editor: its item edits the chosen surface; back returns to the advanced panel.
  CustomMaterialsPanel* editor = &CreateCustomMaterialsPanel(canvas, &CreateColorPickerPanel(canvas), [advanced] {
    if (advanced.Exists()) advanced->SetActivePanel(true);
  });
  CustomMaterialItem* item = editor->materialItem.Get();
  editor->texturePicker = &view;
  engine::SceneObject::Create("TextureCopier")->AddComponent<TextureCopier>();
  manager->advancedTexturesPanel = panel;
  manager->texturesPanel = &view;
  manager->customMaterialsPanel = editor;
  manager->customMaterialItem = item;
  manager->texturesPanelController = controller;
  const engine::Handle<TexturesPanelsManager> self(manager);

  AddText(panelObject, "Title", "Текстуры", -kPad);
  panel->currentRoomText = &AddText(panelObject, "CurrentRoom", "", -kPad - 32);
  // The running top of the next row: 36 for a button plus a gap of 6 gives steps of 42, so the
  // buttons stand at -80, -122, -164, -206, -248 and -290. The wider step of 56 then starts the
  // furniture section at -346.
  float y = -kPad - 70;
  panel->selectWallsButon = &AddButton(panelObject, "Стены", y, [self] {
    if (self.Exists()) self->OnSelectWalls();
  });
  y -= 42;
  panel->selectFloorButon = &AddButton(panelObject, "Пол", y, [self] {
    if (self.Exists()) self->OnSelectFloor();
  });
  y -= 42;
  panel->selectCeilButon = &AddButton(panelObject, "Потолок", y, [self] {
    if (self.Exists()) self->OnSelectCeil();
  });
  y -= 42;
  AddButton(panelObject, "Материал", y, [self] {
    if (self.Exists()) self->OnEditSurfaceMaterial();
  });
  y -= 42;
  panel->showCatalogButton = &AddButton(panelObject, "Каталог текстур", y, [self] {
    if (self.Exists()) self->OnShowTexturesCatalog();
  });
  y -= 42;
  AddButton(panelObject, "Закрыть", y, [self] {
    if (self.Exists()) self->CloseAdvancedTexturesPanel();
  });
  y -= 56;
  // The placed kits: their names in a dropdown and the button that opens the chosen one's
  // materials; a line says when there is none.
  AddText(panelObject, "FurnitureTitle", "Мебель", y);
  y -= 34;
  engine::SceneObject& kitsRow = engine::ui::CreateUIObject("ComplexObjects", &panelObject.GetTransform());
  // The row takes the full panel width from x = 0, because the dropdown gets its side padding from
  // its own arguments.
  Place(kitsRow, {0, 1}, {0, 1}, {0, y}, {kPanelWidth, 36});
  panel->complexObjectsDropdown = &PanelRows::AddDropdown(kitsRow, "ComplexObjectsDropdown", 0, kPad, 36, 16);
  panel->dropDownPanel = &kitsRow;
  // Shares the row's place, as only one of the two shows; 4 lower centres the 28 high text in the
  // 36 high row.
  panel->complexDummyText = &AddText(panelObject, "NoComplexObjects", "Нет мебели с материалами", y - 4).GetSceneObject();
  y -= 42;
  panel->complexObjectButton = &AddButton(panelObject, "Материалы мебели", y, [self] {
    if (self.Exists()) self->OnEditCurrentComplexObjectMaterial();
  });
  // Until the first fill no kits are known, so the panel starts with the text in place of the
  // dropdown.
  panel->SetActiveComplexObjectsDropdown(false);
  y -= 56;
  AddText(panelObject, "RoomsTitle", "Комнаты", y);
  engine::SceneObject& rooms = engine::ui::CreateUIObject("Rooms", &panelObject.GetTransform());
  // Starts at x = 0 because AddButton adds the side padding to each room button itself.
  Place(rooms, {0, 1}, {0, 1}, {0, y - 34}, {kPanelWidth, 400});
  panel->roomsRoot = &rooms;
  // Hidden only after it is fully built; the toolbar button below opens it.
  panelObject.SetActive(false);

  // The toolbar button at the top left.
  engine::SceneObject& button = CreateLabelledButton(canvas, "Текстуры", {}, {0, 1});
  PlaceInTopLeftRow(button);
  button.AddComponent<engine::ui::Button>()->onClick.AddListener([self] {
    if (!self.Exists()) return;
    AdvancedTexturesPanel* advanced = self->advancedTexturesPanel.Get();
    // The advanced panel's visibility decides the direction. When another panel has replaced it in
    // the slot it counts as hidden, so the click brings it back.
    self->SetActiveTexturesPanel(!(advanced && advanced->IsShown()));
  });
}

}  // namespace DuduverudIzeriv

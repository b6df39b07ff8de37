/*
 * Carries the room editor's requests to the menus, the context ring, the transform panel and the
 * price, sensor and mode managers. OnCreate hands a finder to Provider, through which callers
 * reach this host as an IRoomEditorHost; OnDestroy withdraws it. Targets are looked up when a
 * request comes, so they may appear or go while the host lives, and a missing one turns the
 * request into a no-op or a neutral answer such as false, null or an empty string. The host keeps
 * little itself: the transform panel it found and a record of the last context menu request, which
 * answers when there is no ContextMenuManager. Callbacks meant for later clicks hold handles to
 * scene objects and check them again when they run.
 */
#include "core/app/RoomEditorHost.h"
#include "constructors/cupboard/CupboardManager.h"
#include "constructors/cupboard/doors/CupboardDoorsConstuctor.h"
#include "constructors/cupboard/doors/CupboardDoorsPanel.h"
#include "constructors/modules/FurnitureModuleArea.h"
#include "core/app/CupboardProjectManager.h"
#include "core/app/ModuleDirazuvudOzezavoManager.h"
#include "scene/objects/ConstructorRoomObject.h"
#include "scene/objects/CupboardRoomObject.h"
#include "constructors/kitchen/KitchenOptions.h"
#include "core/app/ProjectManager.h"

#include "core/base/Provider.h"
#include "core/shell/UsageAnalyticsManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/render/Light.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
#include "prices/AdditionalPartsCatalogManager.h"
#include "prices/ExelManager.h"
#include "prices/estimates/FurnitureEstimateManager.h"
#include "catalog/model/Furniture.h"
#include "prices/model/IExportNomenclature.h"
#include "materials/lighting/LightOptions.h"
#include "scene/room/GroupObjectsManager.h"
#include "scene/room/RoomObject.h"
#include "projects/ProjectLoaderStatus.h"
#include "ui/panels/CirclePointer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "ui/panels/ComplexObjectMenu.h"
#include "ui/panels/ContextMenuManager.h"
#include "ui/panels/DescriptionMenu.h"
#include "ui/panels/TransformPanel.h"
#include "smarthome/devices/SensorController.h"
#include "smarthome/devices/SensorsManager.h"
#include "ui/toolkit/DragItemController.h"
#include "views/RoomCamera.h"
#include "views/presence/CharacterPathfindingInput.h"

namespace DuduverudIzeriv {

void RoomEditorHost::OnCreate() {
  const engine::Handle<RoomEditorHost> self(this);
  // The finder goes through the handle on each call instead of keeping a raw `this`, so a lookup
  // does not rest on a pointer stored at creation.
  Provider<IRoomEditorHost>::Set([self]() -> IRoomEditorHost* { return self.Get(); });
}

void RoomEditorHost::OnDestroy() {
  // A host made later has handed its own finder; only ours is taken back.
  if (Provider<IRoomEditorHost>::Get() == this) Provider<IRoomEditorHost>::Set({});
}

namespace {

// Searched anew on each call and not cached, unlike the transform panel; null without a world or
// without a LightOptions in it.
LightOptions* LightPanel() {
  engine::World* world = engine::World::CurrentOrNull();
  return world ? world->FindObjectOfType<LightOptions>(true) : nullptr;
}

}  // namespace

void RoomEditorHost::HideDescriptionMenu() {
  if (DescriptionMenu* menu = DescriptionMenu::inst()) menu->Hide();
  if (LightOptions* lights = LightPanel()) lights->Hide();
}

// The description menu and the light panel count as one: either being shown is enough, which
// matches HideDescriptionMenu() closing both.
bool RoomEditorHost::IsDescriptionMenuShown() const {
  const DescriptionMenu* menu = DescriptionMenu::inst();
  const LightOptions* lights = LightPanel();
  return (menu && menu->IsShown()) || (lights && lights->IsShown());
}

void RoomEditorHost::ShowAttachedObjects() {
  if (DescriptionMenu* menu = DescriptionMenu::inst()) menu->ShowAttachedObjects();
}

// The menu is filled only when the item and the piece are both given; otherwise `destroy` is
// dropped and the menu keeps its earlier content. The light row is refreshed in either case.
void RoomEditorHost::ShowObjectSettings(const Furniture* item, FurnitureController* fc, std::function<void()> destroy) {
  if (DescriptionMenu* menu = DescriptionMenu::inst(); menu && item && fc) {
    menu->SetDescription(item, fc);
    // Replaces the handler of the piece described before, even with an empty one, so a deletion
    // from the menu cannot reach the earlier piece's handler.
    menu->onDestroy = std::move(destroy);
  }
  // The side panel's light row: the piece's first light (lights on inactive objects are not found).
  if (LightOptions* lights = LightPanel()) lights->InitLightOption(fc ? fc->GetComponentInChildren<engine::Light>() : nullptr);
}

void RoomEditorHost::SetSettingsGroupName(const std::string& group) {
  if (DescriptionMenu* menu = DescriptionMenu::inst()) menu->SetSettingsGroup(group);
}

void RoomEditorHost::SelectAdditionalPartsGroup(const std::string& group) {
  if (DescriptionMenu* menu = DescriptionMenu::inst()) menu->SelectAdditionalPartsGroup(group);
}

void RoomEditorHost::ShowSurfaceSettings(FurnitureController* surface) {
  if (DescriptionMenu* menu = DescriptionMenu::inst(); menu && surface) menu->SetWallDescription(surface);
}

void RoomEditorHost::ShowAlliginButton(bool show) {
  if (DescriptionMenu* menu = DescriptionMenu::inst()) menu->ShowAlliginButton(show);
}

// Starts from the struct's own defaults and overwrites them with the doors controller's current
// settings when the menu has one. A caller gets a usable value either way and cannot tell the two
// cases apart.
SlidingDoorsStart RoomEditorHost::SlidingDoorsDefaults() const {
  SlidingDoorsStart start;
  DescriptionMenu* menu = DescriptionMenu::inst();
  if (Cupboard::Doors::CupboardDoorsController* doors = menu ? menu->doorsController.Get() : nullptr) {
    start.doorsCount = doors->DoorsCount;
    start.doorsSegmentMaterial = doors->DoorsSegmentMaterial;
    start.doorsMaterial = doors->DoorsMaterial;
    start.frameMaterial = doors->FrameMaterial;
  }
  return start;
}

void RoomEditorHost::ShowDoorsPanel(ConstructorRoomObject* object, const Furniture* item) {
  DescriptionMenu* menu = DescriptionMenu::inst();
  // A module's constructor object has no door constructor; dynamic_cast on a null pointer gives
  // null, so such an object ends at the check below and no panel opens.
  auto* cdc = object ? dynamic_cast<Cupboard::Doors::CupboardDoorsConstuctor*>(object->CDConstructor()) : nullptr;
  // ShowDoorsPanel takes a non-const Furniture, hence the cast. The panel receives the caller's
  // own item and not a copy, so whatever it writes there is seen by everyone who shares the item.
  if (menu && cdc && item) menu->ShowDoorsPanel(cdc, const_cast<Furniture*>(item));
}

void RoomEditorHost::HideStaticToggles() {
  if (DescriptionMenu* menu = DescriptionMenu::inst()) menu->HideStaticToggles();
}

/* THE TRANSFORM PANEL */

TransformPanel* RoomEditorHost::FindTransformPanel() const {
  // The found panel is kept in a handle and searched for again only once that handle no longer
  // refers to a living one. With no world the handle stays as it is and the next call tries again.
  if (!transformPanel_.Exists())
    if (engine::World* world = engine::World::CurrentOrNull()) transformPanel_ = world->FindObjectOfType<TransformPanel>(true);
  return transformPanel_.Get();
}

bool RoomEditorHost::HasTransformPanel() const { return FindTransformPanel() != nullptr; }

// Fills all three tabs first and decides which one is open last. The callbacks are set before the
// values, and each axis arrives in two parts: the number in `value` and that axis's own entry
// beside it.
void RoomEditorHost::ShowTransformPanel(const TransformPanelValues& values) {
  TransformPanel* panel = FindTransformPanel();
  if (!panel) return;
  panel->BindTabs();
  panel->SetSelectionCallbacks(values.onMove, values.onScale, values.onRotation);
  const engine::Vector3& s = values.scale.value;
  // Stays empty when the caller gave no size handler. Wrapping an empty std::function would make a
  // callable that looks set and throws std::bad_function_call when a size is picked.
  std::function<void(const BaseSize&)> variant;
  if (values.size)
    variant = [size = values.size](const BaseSize& v) { size({v.width, v.height, v.length}); };
  // Only the scale follows the units the user has active; position is handed over in metres and
  // rotation in degrees whatever that setting is. The handler above copies `size`, because
  // `values` is a reference that may be gone when the panel calls back. It passes width, height,
  // length in that order: 2, 0.8, 0.6 arrives as {2, 0.8, 0.6}.
  panel->SetScale(values.sizeRules, s.x, s.y, s.z, values.scale.x, values.scale.y, values.scale.z, std::move(variant),
                  MetricsUnits::currentActiveUnits);
  const engine::Vector3& p = values.position.value;
  panel->SetPosition(p.x, p.y, p.z, values.position.x, values.position.y, values.position.z, Units::Meter);
  const engine::Vector3& r = values.rotation.value;
  panel->SetRotation(r.x, r.y, r.z, values.rotation.x, values.rotation.y, values.rotation.z, Units::Degrees);
  // Takes precedence over `reactivate`: with both set, the position tab opens and the switch below
  // is not reached.
  if (values.showAndSelectPosition) {
    panel->ShowAndSelectPosition();
    return;
  }
  // Only the tab that was in use comes back.
  panel->DeactivateAllPanels();
  // The values are those ActiveTransformPanelTab() returns, so a caller can read the tab before a
  // refresh and pass it back here. None leaves all tabs closed.
  switch (values.reactivate) {
    case TransformPanelTab::Position: panel->ShowAndSelectPosition(); break;
    case TransformPanelTab::Scale: panel->ShowAndSelectScale(); break;
    case TransformPanelTab::Rotation: panel->ShowAndSelectRotation(); break;
    case TransformPanelTab::None: break;
  }
}

void RoomEditorHost::UpdateTransformPanel(const engine::Vector3& scale, const engine::Vector3& position,
                                          const engine::Vector3& rotation) {
  // Nine plain floats in the order scale, position, rotation. Swapping two groups still compiles,
  // so keep this order in step with UpdateTransform().
  if (TransformPanel* panel = FindTransformPanel())
    panel->UpdateTransform(scale.x, scale.y, scale.z, position.x, position.y, position.z, rotation.x, rotation.y,
                           rotation.z);
}

void RoomEditorHost::HideTransformPanel() {
  // Only a shown panel leaves the slot: another panel there (a wall's) keeps its title.
  TransformPanel* panel = FindTransformPanel();
  if (panel && panel->GetSceneObject().ActiveSelf()) panel->HidePanel();
}

// Found by comparing the active panel's address with the position and scale panels. Any other
// active panel is reported as Rotation, so a fourth tab would need its own test before the last
// line.
TransformPanelTab RoomEditorHost::ActiveTransformPanelTab() const {
  const TransformPanel* panel = FindTransformPanel();
  const TransformParamsValues* active = panel ? panel->GetCurrentActivePanel() : nullptr;
  if (!active) return TransformPanelTab::None;
  if (active == panel->position.Get()) return TransformPanelTab::Position;
  if (active == panel->scale.Get()) return TransformPanelTab::Scale;
  return TransformPanelTab::Rotation;
}

// Clears the host's own record completely, including the piece. HideContextMenu() and
// ForceHideContextMenu() lower only the flag, which is enough because IsContextMenuShownFor()
// tests the flag first.
void RoomEditorHost::HideStaticContextMenu() {
  if (ContextMenuManager* menu = ContextMenuManager::inst()) menu->HideStaticContextMenu();
  contextMenuShown_ = false;
  shownFor_.Reset();
}

// The manager's answer wins when there is one, since the menu can close without this host being
// told. The flag serves only when no manager exists.
bool RoomEditorHost::IsContextMenuShown() const {
  if (const ContextMenuManager* menu = ContextMenuManager::inst()) return menu->IsShown();
  return contextMenuShown_;
}

// The request is recorded before the manager is looked for, so the two queries beside this method
// give consistent answers even when nothing can be drawn.
void RoomEditorHost::ShowContextMenu(CircleButtons buttons, FurnitureController* fc) {
  contextMenuShown_ = true;
  shownButtons_ = buttons;
  shownFor_ = fc;
  if (ContextMenuManager* menu = ContextMenuManager::inst()) menu->ShowContextMenu(buttons, fc);
}

// A null piece gives false on both paths, even while a menu is open; without that test an empty
// `shownFor_` would match null.
bool RoomEditorHost::IsContextMenuShownFor(FurnitureController* fc) const {
  if (const ContextMenuManager* menu = ContextMenuManager::inst()) return fc && menu->IsShownForFurniture(fc);
  return contextMenuShown_ && fc && shownFor_.Get() == fc;
}

// Buttons missing from the map are treated in two ways. A ring slot without an entry keeps the
// callback it had, while sinks, ovens and hobs are always written and get an empty function when
// absent. A caller that wants a ring slot cleared has to pass an empty action for it.
void RoomEditorHost::SetContextMenuActions(const std::map<CircleButtons, std::function<void()>>& buttons,
                                           const std::map<std::string, std::function<void()>>& named) {
  if (CirclePointer* ring = CirclePointer::inst())
    for (int slot = 0; slot < static_cast<int>(CirclePointer::kSlots); ++slot) {
      // The map is keyed by flag and the ring by index, so SlotFlag() translates each slot; flags
      // that belong to no slot are passed over here.
      const auto action = buttons.find(CirclePointer::SlotFlag(slot));
      if (action != buttons.end()) ring->SetButtonCallback(slot, action->second);
    }
  if (CirclePointer* ring = CirclePointer::inst()) {
    // The kitchen appliances' buttons beside the ring.
    const auto extra = [&buttons](CircleButtons flag) {
      // find() is used because the map is const and operator[] would insert missing keys.
      const auto it = buttons.find(flag);
      return it != buttons.end() ? it->second : std::function<void()>();
    };
    ring->SetSinksButtonCallback(extra(CircleButtons::Sinks));
    ring->SetOvensButtonCallback(extra(CircleButtons::Ovens));
    ring->SetHobsButtonCallback(extra(CircleButtons::Hobs));
  }
  if (ContextMenuManager* menu = ContextMenuManager::inst())
    for (const auto& [name, action] : named) {
      // Each name is given to both button sets, so the caller need not know which of them holds
      // the button. Names not in the map are left alone.
      menu->SetCommonStaticButtonCallback(name, action);
      menu->SetStaticContextButtonCallback(name, action);
    }
}

void RoomEditorHost::HideContextMenu() {
  contextMenuShown_ = false;
  if (ContextMenuManager* menu = ContextMenuManager::inst()) menu->HideContextMenu();
}

// Differs from HideContextMenu() only in calling the manager's ForceHide(); the host's record
// changes in the same way.
void RoomEditorHost::ForceHideContextMenu() {
  contextMenuShown_ = false;
  if (ContextMenuManager* menu = ContextMenuManager::inst()) menu->ForceHide();
}

void RoomEditorHost::SetContextMenuPosition(const engine::Vector3& world) {
  if (ContextMenuManager* menu = ContextMenuManager::inst()) menu->SetPosition(world);
}

void RoomEditorHost::StopContextMenuTween() {
  if (ContextMenuManager* menu = ContextMenuManager::inst()) menu->StopContextMenuTween();
}

void RoomEditorHost::SetCurrentComplexObjectMenu(FurnitureController* kit) {
  if (ComplexObjectMenu* menu = ComplexObjectMenu::inst()) menu->SetCurrentComplexObject(kit);
}

FurnitureController* RoomEditorHost::CurrentComplexObjectMenuKit() {
  ComplexObjectMenu* menu = ComplexObjectMenu::inst();
  return menu ? menu->GetCurrentActiveObject() : nullptr;
}

bool RoomEditorHost::HasContextRing() const { return CirclePointer::inst() != nullptr; }

namespace {

// Old listeners go first, so binding again for every selected object does not stack actions and
// one click runs one action. An empty action leaves the button without a listener, so it does
// nothing instead of acting on the previous object.
void BindClick(const engine::Handle<engine::SceneObject>& button, std::function<void()> action) {
  engine::SceneObject* o = button.Get();
  engine::ui::Button* b = o ? o->GetComponentInChildren<engine::ui::Button>(true) : nullptr;
  if (!b) return;
  b->onClick.RemoveAllListeners();
  if (action) b->onClick.AddListener(std::move(action));
}

}  // namespace

// Rebinds the whole bar to one object. Without the ring or its bar the callbacks are discarded,
// which HasContextRing() lets a caller check in part beforehand.
void RoomEditorHost::ShowObjectHandleButtons(const engine::Vector3& world, bool below, std::function<void()> move,
                                             std::function<void()> rotate, std::function<void()> scale,
                                             std::function<void()> axisScale) {
  CirclePointer* ring = CirclePointer::inst();
  CustomHandleButtons* bar = ring ? ring->customHandleButtons.Get() : nullptr;
  if (!bar) return;
  // The argument order differs from the button order: `scale` goes to the scale button and
  // `axisScale` to the scale points button. All four callbacks have the same type, so a mix-up
  // would compile.
  BindClick(bar->scaleButton, std::move(scale));
  BindClick(bar->rotationButton, std::move(rotate));
  BindClick(bar->scalePointsButton, std::move(axisScale));
  // Shown first: its free-movement toggle comes on without starting the move again.
  bar->Show();
  if (engine::SceneObject* free = bar->freeMovementButton.Get())
    if (auto* toggle = free->GetComponentInChildren<engine::ui::Toggle>(true)) {
      // Cleared even when `move` is empty, otherwise the toggle would still move the object the
      // bar was shown for before.
      toggle->onValueChanged.RemoveAllListeners();
      if (move)
        toggle->onValueChanged.AddListener([move](bool on) {
          // The toggle reports both directions; only switching on starts a move, and switching off
          // passes without effect here.
          if (on) move();
        });
    }
  bar->SetPosition(world, below ? CustomHandleOffsetType::Bottom : CustomHandleOffsetType::Top);
}

bool RoomEditorHost::IsObjectHandleButtonsShown() const {
  const CirclePointer* ring = CirclePointer::inst();
  const CustomHandleButtons* bar = ring ? ring->customHandleButtons.Get() : nullptr;
  return bar && bar->IsShown();
}

// Maps `below` to the offset the same way as ShowObjectHandleButtons(); if the two differed, the
// bar would jump to the other side of the object on its first update.
void RoomEditorHost::SetObjectHandleButtonsPosition(const engine::Vector3& world, bool below) {
  CirclePointer* ring = CirclePointer::inst();
  if (CustomHandleButtons* bar = ring ? ring->customHandleButtons.Get() : nullptr)
    bar->SetPosition(world, below ? CustomHandleOffsetType::Bottom : CustomHandleOffsetType::Top);
}

void RoomEditorHost::HideObjectHandleButtons() {
  if (CirclePointer* ring = CirclePointer::inst()) ring->ShowCutomHandleButtons(false);
}

// False covers a missing manager, a null object and a removal the manager declined, so it does not
// tell which of them happened.
bool RoomEditorHost::RemoveObjectFromGroup(RoomObject* object) {
  GroupObjectsManager* groups = GroupObjectsManager::Instance();
  return groups && object && groups->RemoveObjectFromGroup(object);
}

void RoomEditorHost::SaveGroupObjectToPlayerPrefs(RoomObject* group) {
  GroupObjectsManager* groups = GroupObjectsManager::Instance();
  // The manager works on the group's furniture controller and not on the RoomObject, so the
  // controller is passed on as it is.
  if (groups && group) groups->SaveGroupObjectToPlayerPrefs(group->furnitureController.Get());
}

void RoomEditorHost::SaveGroupObjectPresetToFile(RoomObject* group) {
  // The group is only tested for null and not handed over: which group is written is decided
  // inside the manager, not by this argument.
  if (GroupObjectsManager* groups = GroupObjectsManager::Instance(); groups && group) groups->SaveGroupObjectPresetToFile();
}

bool RoomEditorHost::IsRoomCameraDragging() const { return RoomCamera::dragging; }

bool RoomEditorHost::IsCharacterActive() const { return CharacterPathfindingInput::IsCharacterActive; }

void RoomEditorHost::MoveCameraTargetTo(const engine::Vector3& point, float seconds) {
  if (RoomCamera* camera = RoomCamera::inst()) camera->MoveTargetToObject(point, seconds);
}

void RoomEditorHost::FurnitureSetupLogEvent(const std::string& label) { UsageAnalyticsManager::FurnitureSetupLogEvent(label); }

void RoomEditorHost::ResetCatalogDragging() { DragItemController::ResetDragging(); }

void RoomEditorHost::ResetDraggedItem() { DragItemController::ResetItem(); }

/* HAND-OVER */

void RoomEditorHost::SetActiveRoomCamera(bool active) {
  if (RoomCamera* camera = RoomCamera::inst()) camera->SetEnable(active);
}

void RoomEditorHost::ShowKitchenManager(const Furniture* item) {
  if (ProjectManager* projects = ProjectManager::inst()) projects->ShowKitchenManager(item);
}

void RoomEditorHost::ShowInPlanCupboard(const Furniture* item, engine::SceneObject* go, const engine::Vector3& corner,
                                        PlanManager* plan) {
  if (CupboardProjectManager* wardrobes = CupboardProjectManager::Instance())
    wardrobes->ShowInPlanCupboard(item, go, corner, plan);
}

// `position` is written only when a wardrobe is being edited; in other cases it keeps the caller's
// value, so set it beforehand.
const Furniture* RoomEditorHost::HideCupboardInPlan(bool save, engine::Vector3& position) {
  CupboardProjectManager* wardrobes = CupboardProjectManager::Instance();
  if (!wardrobes) return nullptr;
  // Read before the hide call, which may end the edit that CurrentEditCupboard() reports.
  if (const engine::SceneObject* edited = wardrobes->CurrentEditCupboard())
    position = edited->GetTransform().GetPosition();
  return wardrobes->HideCupboardInPlan(save);
}

std::string RoomEditorHost::CupboardRecord(const std::string& name) {
  return CupboardManager::JsonSaver().GetDataJSON(name);
}

void RoomEditorHost::ShowInPlanModuleFurniture(const Furniture* item, ConstructorRoomObject* object,
                                               FurnitureController* fc) {
  ModuleDirazuvudOzezavoManager* modules = ModuleDirazuvudOzezavoManager::Instance();
  if (!modules || !object) return;
  // Only the manager and the object are required. The area is null when the object's FMArea() is
  // not a FurnitureModuleArea, and it is passed on like that.
  modules->ShowInPlanModuleFurniture(item, dynamic_cast<Module::FurnitureModuleArea*>(object->FMArea()),
                                     &object->GetTransform(), fc);
}

void RoomEditorHost::ShowArMode() {
  if (ProjectManager* projects = ProjectManager::inst()) projects->ShowARMode();
}

void RoomEditorHost::ShowFurniture(engine::SceneObject* go, const Furniture* item) {
  if (ProjectManager* projects = ProjectManager::inst()) projects->ShowFurniture(go, item);
}

// Titles keep the order of the module lines. An empty list can mean no price manager, no
// nomenclature or no lines for this item.
std::vector<std::string> RoomEditorHost::GetNomenclatureTitles(const std::string& itemName, const std::string& guid) {
  std::vector<std::string> titles;
  ExelManager* prices = ExelManager::Instance();
  IExportNomenclature* nomenclature = prices ? prices->GetExportNomenclature() : nullptr;
  if (!nomenclature) return titles;
  for (ExportModuleData& line : nomenclature->GetModuleData(itemName, guid)) titles.push_back(line.GetTitle());
  return titles;
}

// An empty string stands for a missing price manager as well as for a guid without a report.
std::string RoomEditorHost::GetNotFoundedItem(const std::string& guid) {
  const ExelManager* prices = ExelManager::Instance();
  const NotFoundItmesPrice* report = prices ? prices->GetNotFoundedItem(guid) : nullptr;
  return report ? report->ToString() : std::string();
}

// Builds the click action of an estimate row and runs nothing yet. The result is empty when the
// piece is null or no case applies, so test it before calling.
std::function<void()> RoomEditorHost::EstimateRowAction(FurnitureController* fc) {
  if (!fc) return {};
  const Furniture* item = fc->GetFurniture();
  // The click may come long after the row was built, when the piece is already deleted. The
  // actions capture handles and ask Exists() first; a raw pointer could dangle.
  const engine::Handle<FurnitureController> piece(fc);
  engine::Component* roomObject = fc->GetRoomObjectComponent();
  // When several apply, the last one wins: wardrobe, complex piece, kitchen set, door set.
  std::function<void()> action;
  // A null room object is fine here: both casts in this method then give null and only the item
  // type decides.
  if (auto* wardrobe = dynamic_cast<CupboardRoomObject*>(roomObject)) {
    const engine::Handle<CupboardRoomObject> object(wardrobe);
    action = [object] {
      FurnitureEstimateManager* estimates = FurnitureEstimateManager::Instance();
      if (!estimates || !object.Exists()) return;
      // Fetched at the click, so the estimate shows the wardrobe's data of that moment and not of
      // when the row was made. Without a record the estimate still opens, with an empty string.
      const std::optional<Serialization::CupboardAreaData> record = object->GetCupboardAreaData();
      estimates->ShowCupboardEstimate(record ? record->estimateData : std::string());
    };
  }
  if (item && item->type == FurnitureType::Complex)
    action = [piece] {
      FurnitureEstimateManager* estimates = FurnitureEstimateManager::Instance();
      if (estimates && piece.Exists()) estimates->ShowComplexEstimate(piece.Get());
    };
  // Excludes the complex case above, as an item has one type. Real overlaps come from the room
  // object: a Complex item on a constructor object with doors gets the complex action first, and
  // the door estimate then replaces it.
  if (item && item->type == FurnitureType::ModularKitchen)
    action = [piece] {
      FurnitureEstimateManager* estimates = FurnitureEstimateManager::Instance();
      if (!estimates || !piece.Exists()) return;
      // The kit's children are also read at the click, so pieces added or removed since the row
      // was built are taken into account.
      estimates->ShowKitcheEstimate(piece->GetSceneObject().GetComponent<KitchenOptions>(), piece->Childs());
    };
  // A door set; a module's constructor has no doors to list.
  if (auto* constructor = dynamic_cast<ConstructorRoomObject*>(roomObject); constructor && constructor->CDConstructor()) {
    // A handle to the room object, not to the piece, because ShowDoorsEstimate() works on the
    // constructor object.
    const engine::Handle<ConstructorRoomObject> object(constructor);
    action = [object] {
      FurnitureEstimateManager* estimates = FurnitureEstimateManager::Instance();
      if (estimates && object.Exists()) estimates->ShowDoorsEstimate(object.Get());
    };
  }
  return action;
}

/* THE FURNITURE LIST */

void RoomEditorHost::AddOrUpdateRoomFurniture(const std::string& name, FurnitureController* fc) {
  if (RoomFurnituresListView* list = roomFurnituresListView.Get()) list->AddOrUpdateRoomFurniture(name, fc);
}

void RoomEditorHost::RemoveRoomFurniture(const std::string& name) {
  if (RoomFurnituresListView* list = roomFurnituresListView.Get()) list->RemoveRoomFurniture(name);
}

void RoomEditorHost::ClearRoomFurnitureList() {
  if (RoomFurnituresListView* list = roomFurnituresListView.Get()) list->ClearItems();
}

void RoomEditorHost::UpdateRoomFurnituresPrices() {
  if (RoomFurnituresListView* list = roomFurnituresListView.Get()) list->UpdateRoomFurnituresPrices();
}

void RoomEditorHost::UpdateRoomFurniturePrice(const std::string& name) {
  if (RoomFurnituresListView* list = roomFurnituresListView.Get()) list->UpdateRoomFurniturePrice(name);
}

// Calls the list's UpdatePrice() alone and does not ask for the rows to be repriced; the two
// methods above do that for all rows or for one name.
void RoomEditorHost::UpdateRoomFurnituresTotal() {
  if (RoomFurnituresListView* list = roomFurnituresListView.Get()) list->UpdatePrice();
}

// False means there is no parts manager, and then neither argument is touched. True with empty
// `rows` means the manager answered and had nothing to list.
bool RoomEditorHost::GetEstimatedAdditionalParts(float& lastNumber, std::vector<FurnitureExportData>& rows) {
  AdditionalPartsCatalogManager* parts = AdditionalPartsCatalogManager::Instance();
  if (!parts) return false;
  // Assignment replaces what `rows` held, so a caller collecting several lists needs a separate
  // vector for this one.
  rows = parts->GetEstimatedAdditionalParts(lastNumber);
  return true;
}

void RoomEditorHost::UpdatePricecForAdditionalParts() {
  if (AdditionalPartsCatalogManager* parts = AdditionalPartsCatalogManager::Instance()) parts->UpdatePricecForAdditionalParts();
}

void RoomEditorHost::OnErrorLoadObject(const std::string& name) {
  if (ProjectLoaderStatus* status = ProjectLoaderStatus::inst()) status->OnErrorLoadObject(name);
}

void RoomEditorHost::SetLoadedObjectsProgress(int count) {
  if (ProjectLoaderStatus* status = ProjectLoaderStatus::inst()) status->SetLoadedObjectsProgress(count);
}

void RoomEditorHost::CreateSensor(const std::string& name, engine::Transform* attachedTo, FurnitureController* fc) {
  // The method returns nothing, so the log is the only sign that no device was made.
  if (SensorsManager* sensors = SensorsManager::inst()) sensors->CreateSensor(name, attachedTo, fc);
  else engine::Log::Error("No sensors registry: no device made for " + name);
}

void RoomEditorHost::LinkSensorToRoomObject(FurnitureController* fc, RoomObject* ro, FurnitureController* sensor) {
  SensorsManager* sensors = SensorsManager::inst();
  // The controller is stored under a more general type and must be a SensorController to be
  // attached; a null sensor or another kind of controller gives null and ends in the warning
  // below.
  auto* device = sensor ? dynamic_cast<SensorController*>(sensor->ownSensorController.Get()) : nullptr;
  // All four are checked before anything is attached, since `fc` and `ro` are dereferenced in the
  // call below; a failed check changes nothing in the scene.
  if (!sensors || !fc || !ro || !device) {
    engine::Log::Warning("No device attached: the piece or the new device is gone");
    return;
  }
  sensors->AttachSensorToRoomObject(*fc, &ro->GetSceneObject(), device);
}

}  // namespace DuduverudIzeriv

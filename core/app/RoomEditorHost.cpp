#include "core/app/RoomEditorHost.h"
#include "constructors/cupboard/CupboardManager.h"
#include "constructors/modules/FurnitureModuleArea.h"
#include "core/app/CupboardProjectManager.h"
#include "core/app/ModuleDirazuvudOzezavoManager.h"
#include "scene/objects/ConstructorRoomObject.h"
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
#include "ui/panels/ComplexObjectMenu.h"
#include "ui/panels/ContextMenuManager.h"
#include "ui/panels/DescriptionMenu.h"
#include "ui/toolkit/DragItemController.h"
#include "views/RoomCamera.h"
#include "views/presence/CharacterPathfindingInput.h"

namespace DuduverudIzeriv {

void RoomEditorHost::OnCreate() {
  const engine::Handle<RoomEditorHost> self(this);
  Provider<IRoomEditorHost>::Set([self]() -> IRoomEditorHost* { return self.Get(); });
}

void RoomEditorHost::OnDestroy() {
  // A host made later has handed its own finder; only ours is taken back.
  if (Provider<IRoomEditorHost>::Get() == this) Provider<IRoomEditorHost>::Set({});
}

namespace {

LightOptions* LightPanel() {
  engine::World* world = engine::World::CurrentOrNull();
  return world ? world->FindObjectOfType<LightOptions>(true) : nullptr;
}

}  // namespace

void RoomEditorHost::HideDescriptionMenu() {
  if (DescriptionMenu* menu = DescriptionMenu::inst()) menu->Hide();
  if (LightOptions* lights = LightPanel()) lights->Hide();
}

bool RoomEditorHost::IsDescriptionMenuShown() const {
  const DescriptionMenu* menu = DescriptionMenu::inst();
  const LightOptions* lights = LightPanel();
  return (menu && menu->IsShown()) || (lights && lights->IsShown());
}

void RoomEditorHost::ShowObjectSettings(const Furniture* item, FurnitureController* fc, std::function<void()> destroy) {
  if (DescriptionMenu* menu = DescriptionMenu::inst(); menu && item && fc) {
    menu->SetDescription(item, fc);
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

void RoomEditorHost::HideStaticToggles() {
  if (DescriptionMenu* menu = DescriptionMenu::inst()) menu->HideStaticToggles();
}

void RoomEditorHost::HideStaticContextMenu() {
  if (ContextMenuManager* menu = ContextMenuManager::inst()) menu->HideStaticContextMenu();
  contextMenuShown_ = false;
  shownFor_.Reset();
}

bool RoomEditorHost::IsContextMenuShown() const {
  if (const ContextMenuManager* menu = ContextMenuManager::inst()) return menu->IsShown();
  return contextMenuShown_;
}

void RoomEditorHost::ShowContextMenu(CircleButtons buttons, FurnitureController* fc) {
  contextMenuShown_ = true;
  shownButtons_ = buttons;
  shownFor_ = fc;
  if (ContextMenuManager* menu = ContextMenuManager::inst()) menu->ShowContextMenu(buttons, fc);
}

bool RoomEditorHost::IsContextMenuShownFor(FurnitureController* fc) const {
  if (const ContextMenuManager* menu = ContextMenuManager::inst()) return fc && menu->IsShownForFurniture(fc);
  return contextMenuShown_ && fc && shownFor_.Get() == fc;
}

void RoomEditorHost::SetContextMenuActions(const std::map<CircleButtons, std::function<void()>>& buttons,
                                           const std::map<std::string, std::function<void()>>& named) {
  if (CirclePointer* ring = CirclePointer::inst())
    for (int slot = 0; slot < static_cast<int>(CirclePointer::kSlots); ++slot) {
      const auto action = buttons.find(CirclePointer::SlotFlag(slot));
      if (action != buttons.end()) ring->SetButtonCallback(slot, action->second);
    }
  if (ContextMenuManager* menu = ContextMenuManager::inst())
    for (const auto& [name, action] : named) {
      menu->SetCommonStaticButtonCallback(name, action);
      menu->SetStaticContextButtonCallback(name, action);
    }
}

void RoomEditorHost::HideContextMenu() {
  contextMenuShown_ = false;
  if (ContextMenuManager* menu = ContextMenuManager::inst()) menu->HideContextMenu();
}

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

bool RoomEditorHost::HasContextRing() const { return CirclePointer::inst() != nullptr; }

bool RoomEditorHost::RemoveObjectFromGroup(RoomObject* object) {
  GroupObjectsManager* groups = GroupObjectsManager::Instance();
  return groups && object && groups->RemoveObjectFromGroup(object);
}

void RoomEditorHost::SaveGroupObjectToPlayerPrefs(RoomObject* group) {
  GroupObjectsManager* groups = GroupObjectsManager::Instance();
  if (groups && group) groups->SaveGroupObjectToPlayerPrefs(group->furnitureController.Get());
}

void RoomEditorHost::SaveGroupObjectPresetToFile(RoomObject* group) {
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

const Furniture* RoomEditorHost::HideCupboardInPlan(bool save, engine::Vector3& position) {
  CupboardProjectManager* wardrobes = CupboardProjectManager::Instance();
  if (!wardrobes) return nullptr;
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
  modules->ShowInPlanModuleFurniture(item, dynamic_cast<Module::FurnitureModuleArea*>(object->FMArea()),
                                     &object->GetTransform(), fc);
}

void RoomEditorHost::ShowFurniture(engine::SceneObject* go, const Furniture* item) {
  if (ProjectManager* projects = ProjectManager::inst()) projects->ShowFurniture(go, item);
}

std::vector<std::string> RoomEditorHost::GetNomenclatureTitles(const std::string& itemName, const std::string& guid) {
  std::vector<std::string> titles;
  ExelManager* prices = ExelManager::Instance();
  IExportNomenclature* nomenclature = prices ? prices->GetExportNomenclature() : nullptr;
  if (!nomenclature) return titles;
  for (ExportModuleData& line : nomenclature->GetModuleData(itemName, guid)) titles.push_back(line.GetTitle());
  return titles;
}

std::string RoomEditorHost::GetNotFoundedItem(const std::string& guid) {
  const ExelManager* prices = ExelManager::Instance();
  const NotFoundItmesPrice* report = prices ? prices->GetNotFoundedItem(guid) : nullptr;
  return report ? report->ToString() : std::string();
}

std::function<void()> RoomEditorHost::EstimateRowAction(FurnitureController* fc) {
  const Furniture* item = fc ? fc->GetFurniture() : nullptr;
  if (!item || item->type != FurnitureType::Complex) return {};
  const engine::Handle<FurnitureController> piece(fc);
  return [piece] {
    FurnitureEstimateManager* estimates = FurnitureEstimateManager::Instance();
    if (estimates && piece.Exists()) estimates->ShowComplexEstimate(piece.Get());
  };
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

void RoomEditorHost::UpdateRoomFurnituresTotal() {
  if (RoomFurnituresListView* list = roomFurnituresListView.Get()) list->UpdatePrice();
}

bool RoomEditorHost::GetEstimatedAdditionalParts(float& lastNumber, std::vector<FurnitureExportData>& rows) {
  AdditionalPartsCatalogManager* parts = AdditionalPartsCatalogManager::Instance();
  if (!parts) return false;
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

}  // namespace DuduverudIzeriv

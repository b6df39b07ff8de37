#include "constructors/kitchen/KitchenController.h"

#include <algorithm>
#include <cmath>

#include "catalog/model/FurnitureElement.h"
#include "catalog/model/registry/FurnitureData.h"
#include "constructors/kitchen/CompositeGarnitureObject.h"
#include "constructors/kitchen/IKitchenEditorHost.h"
#include "constructors/kitchen/KitchenManager.h"
#include "constructors/kitchen/KitchenPanel.h"
#include "content/BundlesLoader.h"
#include "core/base/Provider.h"
#include "editor/IProjectTitle.h"
#include "editor/IRoomEditorHost.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/math/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Task.h"
#include "furniture/FurnitureController.h"
#include "scene/room/KitchenArea.h"
#include "scene/store/PlayersPrefsJSONSaver.h"
#include "ui/toolkit/CustomInput.h"

namespace DuduverudIzeriv {

namespace {

constexpr int kIconSize = 256;
// What is left between two carcasses of a run (the snap's own tenth of a millimetre), and how far
// a tabletop may keep two carcasses apart.
constexpr float kCarcassGap = 0.0001f;
constexpr float kTabletopReach = 0.005f;

// The set's model: its bundle's main asset prepares its children first.
void PrepareKitchenModel(const BundleContainer& c) {
  if (engine::SceneObject* asset = c.mainAsset.Get())
    if (auto* fc = asset->GetComponentInChildren<FurnitureController>(true)) fc->SetChilds();
}

// Takes the world boxes of the drawn renderers under `object` into `box`; `any` tells whether
// `box` holds one yet.
void EncapsulateDrawn(const engine::SceneObject& object, engine::Bounds& box, bool& any) {
  for (const engine::Renderer* r : object.GetComponentsInChildren<engine::Renderer>(false)) {
    if (!r->IsEnabled()) continue;
    const engine::Bounds b = r->GetBounds();
    if (!any) box = b, any = true;
    box.Encapsulate(b);
  }
}

// What the user sees of the set: its drawn models' world box; the set's own box while none is in.
engine::Bounds SeenBounds(const ComplexObject& set) {
  engine::Bounds seen(set.WorldBoundsCenter(), set.WorldBoundMax() - set.WorldBoundsMin());
  bool any = false;
  for (const RoomObject* member : set.AllObjects())
    if (const engine::Transform* skin = member ? member->SkinTrs() : nullptr)
      EncapsulateDrawn(skin->GetSceneObject(), seen, any);
  return seen;
}

// The drawn bounds of the set's own model (its parts, not its modules); false while none is in.
bool SetModelBounds(const ComplexObject& set, engine::Bounds& bounds) {
  bool any = false;
  for (const auto& h : set.skinObjects)
    if (const RoomObject* part = h.Get()) EncapsulateDrawn(part->GetSceneObject(), bounds, any);
  return any;
}

// Every member's model is in, or its load failed: nothing more of the set is coming.
bool ModelsIn(const ComplexObject& set) {
  const BundlesLoader* loader = BundlesLoader::Instance();
  for (const RoomObject* member : set.AllObjects()) {
    if (!member || member->SkinTrs() || member->url.empty()) continue;
    const auto container = loader ? loader->FindContainer(member->url) : nullptr;
    if (!container || !container->error) return false;
  }
  return true;
}

}  // namespace

void KitchenController::OnCreate() {
  // The scene's room editor stays the plan's: this editor is reached through its own instance.
  instance = this;
}

void KitchenController::OnStart() {
  if (!cam.Exists()) cam = engine::Camera::GetMain();
  showContextMenuByLeftClick = true;
}

void KitchenController::OnDestroy() {
  if (instance.Get() == this) instance.Reset();
}

void KitchenController::OnUpdate() {
  RoomTestGUI::OnUpdate();
  CarryChosenModule();
  KeepSetMetricsHidden();
}

void KitchenController::KeepSetMetricsHidden() {
  ComplexObject* set = co.Get();
  if (!set) {
    metricsHiddenFor_ = 0;
    return;
  }
  const std::size_t modules = set->AllObjects().size();
  if (modules == metricsHiddenFor_) return;
  metricsHiddenFor_ = modules;
  set->ShowMetrics(false);
}

RoomManager* KitchenController::PlacementManager() const { return kitchen.Get(); }

void KitchenController::CarryChosenModule() {
  RoomObject* ro = carried_.Get();
  if (!ro) return;
  // Another selection (or none) ends the carrying where the module stands.
  if (CurrentRoomObject.Get() != ro) {
    carried_.Reset();
    return;
  }
  // Over the menu or a panel it waits where it stands.
  if (CustomInput::IsPointerOverUI()) return;
  if (MoveCurrentRoomObject(false) == MoveResult::Moved) carriedMoved_ = true;
  if (CustomInput::GetMouseButtonDown(0)) {
    carried_.Reset();
    if (ComplexObject* set = ro->parentComplexObj.Get()) set->UpdateBoundsInNextFrame();
  }
}

std::string KitchenController::CurrentName() {
  const IProjectTitle* title = Provider<IProjectTitle>::Get();
  return title ? title->GetName() : std::string();
}

void KitchenController::ClearKitchen() {
  KitchenArea* area = ka.Get();
  if (!area) return;
  area->DestroyBoxObjects();
  // The set goes with its scene object (and its model): nothing of it stays in the room.
  if (ComplexObject* set = area->MainCO()) engine::Object::DestroyImmediate(&set->GetSceneObject());
  area->mainComplexObject.Reset();
  co.Reset();
  carried_.Reset();
}

void KitchenController::AimCamera() {
  ComplexObject* set = co.Get();
  if (!set) return;
  const engine::Bounds seen = SeenBounds(*set);
  aimedSize_ = seen.size();
  if (IKitchenEditorHost* host = Provider<IKitchenEditorHost>::Get()) host->FrameCamera(seen);
}

void KitchenController::FollowSetWithCamera() {
  ComplexObject* set = co.Get();
  // Not while a module is moved or carried off its place under the pointer: the view would run
  // away from it (it follows again once the module is let go).
  if (!set || IsCurrentSelectedGameObjectMoving() || (carried_.Exists() && carriedMoved_) || !ModelsIn(*set)) return;
  const engine::Vector3 size = SeenBounds(*set).size();
  if ((size - aimedSize_).Magnitude() < 0.02f) return;
  AimCamera();
}

void KitchenController::CreateKitchen(const Furniture* fur, float height, float length, float width) {
  KitchenManager* manager = kitchen.Get();
  if (!manager || !fur) {
    engine::Log::Error("KitchenController: no kitchen manager or no kitchen to build");
    return;
  }
  ClearKitchen();
  KitchenArea* area = manager->CreateKitchenRoom(height, length, width);
  ka = area;
  // A saved kitchen comes back from the kitchens store; a catalog kitchen from its model.
  const std::string record = fur->loadFromJson ? KitchenManager::KitchenSaver().GetDataJSON(fur->name) : std::string();
  if (!record.empty()) {
    try {
      const auto data = engine::JsonUtility::FromJson<Serialization::KitchenAreaData>(record);
      area->DeserializeGarniture(data);
      co = area->MainCO();
    } catch (const std::exception& e) {
      engine::Log::Exception(std::string("KitchenController: the saved kitchen ") + fur->name + " does not open: " + e.what());
    }
  }
  if (!co.Exists()) {
    co = area->CreateMainComplexObject(nullptr, static_cast<RoomArea::Corner>(fur->roomCorner), manager->ComplexObjectLayer(),
                                       manager->ObjectsLayer());
    co->GetSceneObject().SetName(fur->name);
    // The set is of the catalog's kitchen: its stored record names the item.
    if (FurnitureController* fc = co->furnitureController.Get(); fc && !fc->furnitureModel)
      fc->furnitureModel = const_cast<Furniture*>(fur);  // catalog items are owned by the registry
    if (!fur->GetUrl().empty())
      if (BundlesLoader* loader = BundlesLoader::Instance()) {
        const engine::Handle<KitchenController> self(this);
        loader->TryGetBundleContainer(fur->GetUrl(), co.Get(), [self](const BundleContainer& c) {
          if (KitchenController* controller = self.Get()) controller->OnObjectLoaded(c);
        });
      }
  }
  AimCamera();
  area->SetActiveRoofObjects(false);
  if (co.Exists()) co->ShowMetrics(false);
  furniture = fur;
  if (KitchenMenu* m = menu.Get()) {
    std::vector<FurnitureElement*> elements;
    if (FurnitureData* data = FurnitureData::inst())
      if (auto found = data->GetElements(const_cast<Furniture*>(fur))) elements = *found;
    const engine::Handle<KitchenController> self(this);
    m->SetItems(elements, [self](FurnitureElement* fe) {
      if (KitchenController* controller = self.Get()) controller->CreateObject(fe);
    });
  }
  if (KitchenPanel* panel = kitchenMenu.Get()) panel->ShowKitchenMenu(fur);
}

void KitchenController::CreateKitchen() {
  KitchenManager* manager = kitchen.Get();
  if (!manager) return;
  ClearKitchen();
  manager->CreateRoom();
  ka = manager->Kitchen();
  if (!ka.Exists()) return;
  co = ka->CreateMainComplexObject(nullptr, RoomArea::Corner::Center, manager->ComplexObjectLayer(), manager->ObjectsLayer());
  if (!kitchenObject.empty())
    if (BundlesLoader* loader = BundlesLoader::Instance()) loader->TryGetBundleContainer(kitchenObject, co.Get());
  AimCamera();
  ka->SetActiveRoofObjects(false);
}

void KitchenController::OnObjectLoaded(const BundleContainer& bundleContainer) {
  ComplexObject* set = co.Get();
  if (!set) return;
  if (bundleContainer.error) {
    engine::Log::Error("KitchenController: the kitchen model " + bundleContainer.url + " did not load");
    return;
  }
  PrepareKitchenModel(bundleContainer);
  FurnitureController* fc = set->furnitureController.Get();
  engine::Log::Info(set->GetSceneObject().GetName() + "  " + std::to_string(set->GetTransform().GetChildCount()) + " " +
                    (fc ? fc->GetSceneObject().GetName() : std::string("null")));
  if (engine::SceneObject* asset = bundleContainer.mainAsset.Get())
    if (auto* model = asset->GetComponentInChildren<FurnitureController>(true)) {
      model->SetChilds();
      if (FurnitureData* data = FurnitureData::inst())
        if (furniture)
          if (auto elements = data->GetElements(const_cast<Furniture*>(furniture))) model->InitChildsFurniture(&*elements);
      model->InitUpholstery();
    }
  StartTask(InitMenu());
  set->ShowMetrics(false);
}

engine::Task KitchenController::InitMenu() {
  const engine::Handle<KitchenController> self(this);
  co_await engine::NextFrame();
  if (!self.Exists() || !self->co.Exists()) co_return;
  FurnitureController* fc = self->co->GetSceneObject().GetComponentInChildren<FurnitureController>(true);
  KitchenPanel* panel = self->kitchenMenu.Get();
  if (!fc || !panel) co_return;
  const std::vector<Presets::UpholsteryPreset> presets = fc->UpholsteryPresetsArray();
  const engine::Handle<FurnitureController> target(fc);
  panel->SetMaterialsPanel(&presets, [target](const Presets::UpholsteryPreset& preset) {
    if (FurnitureController* f = target.Get()) f->ChangeTexture(preset);
  });
}

RoomObject* KitchenController::CreateObject(const FurnitureElement* fe) {
  KitchenArea* area = ka.Get();
  KitchenManager* manager = kitchen.Get();
  if (!fe || !area || !manager || !area->MainCO()) return nullptr;
  // The module stands at its catalog size; its model is fitted into that box when it arrives. An
  // element without a size takes its model's own size; with no model either there is nothing to
  // size a module by.
  const BaseSize size = fe->size.GetCurrentSize();
  const bool modelSized = size.IsZero();
  if (modelSized && fe->GetUrl().empty()) {
    engine::Log::Error("KitchenController.CreateObject: " + fe->name + " has neither a size nor a model");
    return nullptr;
  }
  // The last module of the run, which the new one joins: a member chosen from the menu (the parts
  // of the set's own model carry no item).
  RoomObject* last = nullptr;
  for (RoomObject* member : area->MainCO()->AllObjects()) {
    const FurnitureController* fc = member ? member->furnitureController.Get() : nullptr;
    if (fc && fc->furnitureModel && member->Size().x > 0) last = member;
  }
  RoomObject* ro = nullptr;
  try {
    if (fe->type == FurnitureType::CompositeGarniture)
      ro = area->CreateNewCompositeGarnitureObject(size.height, size.length, size.width, nullptr, RoomObjectPlacement::Floor,
                                                   manager->ObjectsLayer());
    else
      ro = area->CreateNewRoomObject(size.height, size.length, size.width, nullptr, RoomObjectPlacement::Floor,
                                     manager->ObjectsLayer());
  } catch (const std::exception& e) {
    engine::Log::Exception(std::string("KitchenController.CreateObject: ") + e.what());
    return nullptr;
  }
  if (!ro) return nullptr;
  ro->GetSceneObject().SetName(fe->name);
  if (FurnitureController* fc = ro->furnitureController.Get()) fc->furnitureModel = const_cast<FurnitureElement*>(fe);
  if (auto* module = dynamic_cast<CompositeGarnitureObject*>(ro)) module->JoinSetFurniture();
  StandBeside(*ro, last);
  if (!fe->GetUrl().empty())
    if (BundlesLoader* loader = BundlesLoader::Instance()) {
      const engine::Handle<RoomObject> object(ro);
      const engine::Handle<RoomObject> before(last);
      const engine::Handle<KitchenController> self(this);
      auto adopt = [object, fe](const BundleContainer& c) {
        RoomObject* placed = object.Get();
        if (!placed || c.error) return;
        if (engine::Transform* skin = placed->SkinTrs())
          if (auto* fc = skin->GetSceneObject().GetComponentInChildren<FurnitureController>(true)) {
            placed->SetFurnitureController(fc);
            fc->furnitureModel = const_cast<FurnitureElement*>(fe);
            if (!fe->size.IsZero()) fc->currentSize = fe->size;
            if (auto* module = dynamic_cast<CompositeGarnitureObject*>(placed)) module->JoinSetFurniture();
          }
      };
      if (!modelSized) {
        loader->TryGetBundleContainer(fe->GetUrl(), ro, adopt);
      } else {
        // The model comes at its own size and the module's box is fitted to it.
        ro->SetURL(fe->GetUrl());
        loader->TryGetBundleContainer(fe->GetUrl(), nullptr, [object, before, self, adopt](const BundleContainer& c) {
          RoomObject* placed = object.Get();
          if (!placed) return;
          placed->BundleError = c.error;
          if (!placed->SkinTrs() && !c.error)
            if (engine::SceneObject* model = c.InstantiateMainAsset()) placed->AttachSkinGOWithMeshScale(model);
          adopt(c);
          if (!placed->SkinTrs()) {
            // Nothing to size it by: the module made for it goes again.
            engine::Log::Error("KitchenController.CreateObject: the model " + c.url + " did not come; the module without a size is removed");
            KitchenController* controller = self.Get();
            if (controller) {
              if (controller->carried_.Get() == placed) controller->carried_.Reset();
              if (controller->CurrentRoomObject.Get() == placed) {
                controller->CurrentRoomObject.Reset();
                controller->currentFurnitureController.Reset();
              }
            }
            ComplexObject* set = placed->parentComplexObj.Get();
            if (set) set->RemoveRoomObject(placed);
            engine::Object::DestroyImmediate(&placed->GetSceneObject());
            if (set) set->UpdateBoundsInNextFrame();
            return;
          }
          placed->SetSizesLikeSkin();
          if (FurnitureController* fc = placed->furnitureController.Get()) {
            fc->currentSize.width = placed->WidthFD();
            fc->currentSize.height = placed->HeightFD();
            fc->currentSize.length = placed->DepthFD();
          }
          // Sized now: it takes its place in the run unless the user has it in hand.
          KitchenController* controller = self.Get();
          if (controller && !(controller->carried_.Get() == placed && controller->carriedMoved_))
            controller->StandBeside(*placed, before.Get());
          if (ComplexObject* set = placed->parentComplexObj.Get()) set->UpdateBoundsInNextFrame();
        });
      }
    }
  CurrentRoomObject = ro;
  currentFurnitureController = ro->furnitureController.Get();
  if (FurnitureController* fc = currentFurnitureController.Get(); fc && !fe->size.IsZero()) fc->currentSize = fe->size;
  // Chosen to follow the pointer: under it at once when it is over the kitchen room, else from the
  // first frame it is.
  moveCreatedObjectToMousePosition = true;
  carried_ = ro;
  carriedMoved_ = MoveCurrentRoomObject(false) == MoveResult::Moved;
  return ro;
}

void KitchenController::StandBeside(RoomObject& module, RoomObject* last) {
  KitchenArea* area = ka.Get();
  if (!area || !area->MainCO()) return;
  RoomObject* ro = &module;
  // The first module stands on the floor at the left end of the set's own model (its plinth,
  // along which the run grows to the right), or in the middle of the kitchen room while the set
  // has no model in.
  const engine::Vector3 centre = area->GetTransform().TransformPoint(area->GetCornerPosition(RoomArea::Corner::Center));
  const float floor = area->GetTransform().TransformPoint(area->GetCornerPosition(RoomArea::Corner::BackLeft)).y;
  ro->GetTransform().SetPosition(centre);
  engine::Vector3 shift(0, floor - ro->WorldBoundsMin().y, 0);
  engine::Bounds model;
  if (SetModelBounds(*area->MainCO(), model)) {
    shift.x = model.min().x - ro->WorldBoundsMin().x;
    shift.z = model.center.z - ro->WorldBoundsCenter().z;
  }
  ro->GetTransform().SetPosition(centre + shift);
  if (!last || last == ro || ro->Size().x <= 0) return;
  // Side by side with the last module, backs and bottoms in one plane, on its right where there
  // is room, else on its left; with no room on either side it stays where it was made.
  // The set's own model (its plinth along the run) lies under the modules: it keeps none of them
  // off its place beside the last one.
  std::vector<engine::Collider*> setModel;
  for (const auto& h : area->MainCO()->skinObjects)
    if (RoomObject* part = h.Get())
      for (engine::Collider* c : part->GetSceneObject().GetComponentsInChildren<engine::Collider>())
        if (c->IsEnabled()) setModel.push_back(c);
  for (engine::Collider* c : setModel) c->SetEnabled(false);
  const bool placed = ro->TryPlaceNearOtherObjectAlignBottomPlane(last, engine::Vector3::Right()) ||
                      ro->TryPlaceNearOtherObjectAlignBottomPlane(last, engine::Vector3::Left());
  for (engine::Collider* c : setModel) c->SetEnabled(true);
  if (!placed) return;
  // The snap measures each module with its tabletop, which overhangs the carcass by half a
  // millimetre on each side: the carcasses are closed up to stand flush, the tabletops meeting.
  const engine::Vector3 side = engine::Vector3::Normalize(last->GetTransform().GetRight());
  auto carcass = [&side](const RoomObject& o, engine::Vector3& centreOut) {
    const engine::BoxCollider* box = o.GetBoxCollider();
    const engine::Transform& t = o.GetTransform();
    centreOut = t.TransformPoint(box->GetCenter());
    const engine::Vector3 s = box->GetSize();
    const engine::Vector3 half = t.TransformVector(engine::Vector3::Right()) * (s.x / 2);
    const engine::Vector3 up = t.TransformVector(engine::Vector3::Up()) * (s.y / 2);
    const engine::Vector3 fwd = t.TransformVector(engine::Vector3::Forward()) * (s.z / 2);
    return std::fabs(engine::Vector3::Dot(half, side)) + std::fabs(engine::Vector3::Dot(up, side)) +
           std::fabs(engine::Vector3::Dot(fwd, side));
  };
  engine::Vector3 a, b;
  const float reach = carcass(*last, a) + carcass(*ro, b) + kCarcassGap;
  const float along = engine::Vector3::Dot(b - a, side);
  const float closeBy = std::fabs(along) - reach;
  if (closeBy > 0 && closeBy < kTabletopReach)
    ro->GetTransform().SetPosition(ro->GetTransform().GetPosition() - side * (along > 0 ? closeBy : -closeBy));
}

bool KitchenController::SaveKitchen() {
  KitchenManager* manager = kitchen.Get();
  if (!manager || !ka.Exists()) return false;
  // The set's own place is the middle of its members as they stand now: the room the kitchen is
  // placed in puts it there (a refit still waiting for the frame's end would leave it behind).
  if (ComplexObject* set = ka->MainCO()) set->UpdateBounds();
  try {
    return manager->SaveCurrentRoomToPlayersPrefs(CurrentName(), true, false, kIconSize, kIconSize);
  } catch (const std::exception& e) {
    engine::Log::Exception(std::string("KitchenController.SaveKitchen: ") + e.what());
    return false;
  }
}

void KitchenController::CloseAndSave() {
  const engine::Handle<KitchenController> self(this);
  auto save = [self] {
    if (KitchenController* c = self.Get()) c->CloseKitchenAndCreateInRoom();
  };
  auto cancel = [self] {
    if (KitchenController* c = self.Get()) c->CloseKitchen();
  };
  if (IKitchenEditorHost* host = Provider<IKitchenEditorHost>::Get())
    host->SaveBeforeClose(CurrentName(), save, cancel);
  else
    cancel();
}

void KitchenController::CloseKitchenAndCreateInRoom() {
  const std::string name = CurrentName();
  const std::vector<std::string> names = KitchenManager::KitchenSaver().Names();
  const auto at = std::find(names.begin(), names.end(), name);
  // The placed kitchen finds its record by its name; the index is kept for older records.
  if (FurnitureData* data = FurnitureData::inst()) {
    // A set of a catalog kitchen keeps the kitchen's identity, so a project that stores it finds
    // the item again and the set can be edited in the kitchen mode again.
    if (furniture && !furniture->SavedCatalogName().empty()) {
      kitchenToCreate = data->CreateStoredCopy(*furniture, name, FurnitureType::ModularKitchen);
    } else {
      kitchenToCreate = data->CreateFurnitureForKitchen(name, at == names.end() ? -1 : static_cast<int>(at - names.begin()));
    }
  }
  CloseKitchen();
}

void KitchenController::CloseKitchen() {
  const Furniture* placed = kitchenToCreate;
  kitchenToCreate = nullptr;
  if (KitchenMenu* m = menu.Get()) m->CloseKitchendMenu();
  if (KitchenPanel* panel = kitchenMenu.Get()) panel->Hide();
  ClearKitchen();
  if (IKitchenEditorHost* host = Provider<IKitchenEditorHost>::Get()) host->ShowCurrentMode(placed);
}

CircleButtons KitchenController::KitchenContextButtons() const {
  using B = CircleButtons;
  FurnitureController* fc = currentFurnitureController.Get();
  if (!fc) return B::Delete;
  B buttons = B::Delete | B::Settings;
  if (fc->FurnAnim()) buttons |= B::Animation;
  const Furniture* item = fc->furnitureModel;
  if (!item || !item->disableFreeMovement) buttons |= B::FreeMovement;
  if (!item || !item->disableFreeRotation) buttons |= B::Rotation;
  return buttons;
}

void KitchenController::SetContextMenu() {
  IRoomEditorHost* host = Provider<IRoomEditorHost>::Get();
  if (!host) return;
  const engine::Handle<KitchenController> self(this);
  contextMenuActions[CircleButtons::Settings] = [self] {
    if (KitchenController* c = self.Get()) c->ShowSettings();
  };
  host->SetContextMenuActions(contextMenuActions, staticMenuActions);
  host->ShowContextMenu(KitchenContextButtons(), currentFurnitureController.Get());
}

void KitchenController::ShowSettings() {
  FurnitureController* fc = currentFurnitureController.Get();
  RoomObject* ro = CurrentRoomObject.Get();
  if (!fc || !ro) return;
  RoomTestGUI::ShowSettings(ro, fc->furnitureModel, fc);
}

void KitchenController::ShowMetrics(bool show) {
  if (ComplexObject* set = co.Get()) set->ShowMetrics(show);
}

void KitchenController::ResetDescriptionMenu() {
  if (KitchenPanel* panel = kitchenMenu.Get()) panel->ShowKitchenMenu();
}

}  // namespace DuduverudIzeriv

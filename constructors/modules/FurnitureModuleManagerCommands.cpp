// The module constructor's selection, context buttons, settings and module-menu commands.
#include <string>
#include <vector>

#include "constructors/cupboard/legs/CupboardLegsConstructor.h"
#include "constructors/modules/FMFacadeObject.h"
#include "constructors/modules/FMPlanks.h"
#include "constructors/modules/FurnitureModuleArea.h"
#include "constructors/modules/FurnitureModuleInput.h"
#include "constructors/modules/FurnitureModuleManager.h"
#include "constructors/modules/FurnitureModuleMenu.h"
#include "constructors/modules/ModuleCirclePointer.h"
#include "core/base/Provider.h"
#include "editor/IRoomEditorHost.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/InputField.h"
#include "engine/scene/Transform.h"
#include "furniture/FurnitureController.h"
#include "scene/handles/HandlesManager.h"
#include "scene/materials/FurnitureMaterialContainers.h"
#include "scene/objects/ConstructorRoomObject.h"

namespace DuduverudIzeriv::Module {

namespace {

using Legs = Cupboard::Legs::CupboardLegsConstructor;

IRoomEditorHost* Host() { return Provider<IRoomEditorHost>::Get(); }

void HideAllHandles() {
  if (HandlesManager* handles = HandlesManager::Instance()) handles->HideAllHandles();
}

// The facade whose block the settings show: the object itself, or a box's front.
FMFacadeObject* FacadeOf(FMInnerObject* object) {
  if (auto* facade = dynamic_cast<FMFacadeObject*>(object)) return facade;
  if (auto* box = dynamic_cast<FMMultiPlanksObject*>(object)) return box->LinkedFacade();
  return nullptr;
}

}  // namespace

/* SELECTION AND CONTEXT */

void FurnitureModuleManager::OnSelectCurrentObject(FMInnerObject* object) {
  if (object != currentObject.Get()) OnDeselectCurrentObject();
  currentObject = object;
  if (!object) {
    HideContextButtons();
    return;
  }
  ShowContextButtons();
  object->ShowHandle(HandlesManager::HandleType::Scale);
  IRoomEditorHost* host = Host();
  const bool settingsShown =
      (host && host->IsDescriptionMenuShown()) || (fmFacadeObjectMenu.Exists() && fmFacadeObjectMenu->IsShown());
  if (settingsShown) ShowSettings();
}

void FurnitureModuleManager::OnDeselectCurrentObject() {
  if (currentObject.Exists()) HideAllHandles();
}

void FurnitureModuleManager::OnMoveCurrentObject(FMInnerObject*) {
  if (ModuleCirclePointer* ring = circlePointer.Get()) ring->Hide();
}

void FurnitureModuleManager::ShowContextButtons() {
  SetContextButtons();
  ModuleCirclePointer* ring = circlePointer.Get();
  FMInnerObject* object = currentObject.Get();
  if (!ring || !object) return;
  ring->ShowCircle(CircleButtons::Delete | CircleButtons::Settings);
  ring->SetPosition(object->WorldBoundsTop());
}

void FurnitureModuleManager::SetContextButtons() {
  ModuleCirclePointer* ring = circlePointer.Get();
  if (!ring) return;
  const engine::Handle<FurnitureModuleManager> self(this);
  ring->SetSettingsButtonCallback([self] {
    if (FurnitureModuleManager* m = self.Get()) m->ShowSettings();
  });
  ring->SetDeleteButtonCallback([self] {
    if (FurnitureModuleManager* m = self.Get()) m->DestroyCutrrentPlankObject();
  });
  ring->SetMaterialButtonCallback([self] {
    if (FurnitureModuleManager* m = self.Get()) m->ShowMaterialSettings();
  });
}

void FurnitureModuleManager::ShowMaterialSettings() {
  if (IRoomEditorHost* host = Host()) host->SetSettingsGroupName("Настройки материалов");
  ShowSettings();
}

void FurnitureModuleManager::HideContextButtons() {
  if (ModuleCirclePointer* ring = circlePointer.Get()) ring->Hide();
  HideSettings();
}

void FurnitureModuleManager::HideSettings() {
  if (IRoomEditorHost* host = Host(); host && host->IsDescriptionMenuShown()) host->HideDescriptionMenu();
  if (FMFacadeObjectMenu* block = fmFacadeObjectMenu.Get()) block->SetActive(false);
}

void FurnitureModuleManager::ShowSettings() {
  FMInnerObject* object = currentObject.Get();
  if (!object) return;
  currentFurnitureController = object->GetSceneObject().GetComponentInChildren<FurnitureController>(true);
  FurnitureController* fc = currentFurnitureController.Get();
  if (!fc) return;
  const engine::Handle<FurnitureModuleManager> self(this);
  if (IRoomEditorHost* host = Host())
    host->ShowObjectSettings(fc->furnitureModel, fc, [self] {
      if (FurnitureModuleManager* m = self.Get()) m->DestroyCutrrentPlankObject();
    });
  if (fc->IsSetAnimation(true))
    if (ModuleCirclePointer* ring = circlePointer.Get()) {
      ring->SetAnimationButtonCallback([f = engine::Handle<FurnitureController>(fc)] {
        if (FurnitureController* c = f.Get()) c->ResetAnimation();
      });
      ring->ShowCircle(ring->ShownButtons() | CircleButtons::Animation);
      ring->SetPosition(fc->GetTransform().GetPosition());
    }
  // The facade block of the settings: the handle switch and the shares of the opening.
  FMFacadeObjectMenu* block = fmFacadeObjectMenu.Get();
  if (!block) return;
  FMFacadeObject* facade = FacadeOf(object);
  if (!facade) {
    block->SetActive(false);
    return;
  }
  const engine::Handle<FMFacadeObject> f(facade);
  block->SetHandleToggleCallback(facade->IsHandleActive(), [f](bool on) {
    if (FMFacadeObject* o = f.Get()) o->SetActiveHandle(on);
  });
  block->SetPecentValues(
      facade->WidthPercentInPercent(),
      [f](float v) {
        if (FMFacadeObject* o = f.Get()) o->SetWidthPercentInPercent(v);
      },
      facade->HeightPercentInPercent(),
      [f](float v) {
        if (FMFacadeObject* o = f.Get()) o->SetHeightPercentInPercent(v);
      });
  block->SetActive(true);
}

void FurnitureModuleManager::DestroyCutrrentPlankObject() {
  if (!currentObject.Exists()) return;
  DestroyCutrrentPlankObject(currentObject.Get());
  HideAllHandles();
}

void FurnitureModuleManager::DestroyCutrrentPlankObject(FMInnerObject* object) {
  if (!object) return;
  FurnitureModuleArea* area = object->ParentModuleArea();
  if (FurnitureModuleInput* input = furnitureModuleInput.Get(); input && input->SelectedObject() == object)
    input->ChangeSelectedObject(nullptr);
  // A drawer goes with its front, and a front with its handle: neither stays behind on its own.
  std::vector<engine::Handle<FMInnerObject>> gone{engine::Handle<FMInnerObject>(object)};
  if (FMFacadeObject* front = FacadeOf(object)) {
    if (front != object) gone.emplace_back(front);
    if (FMHandleObject* handle = front->Handle()) gone.emplace_back(handle);
  }
  for (const engine::Handle<FMInnerObject>& o : gone)
    if (o.Exists()) engine::Object::DestroyImmediate(&o->GetSceneObject());
  HideContextButtons();
  if (area) area->UpdateInnerObjects();
}

void FurnitureModuleManager::SetCurrentObjectPosition(const engine::Vector3& worldPoint) {
  FMInnerObject* object = currentObject.Get();
  FurnitureModuleArea* area = ModuleArea();
  if (!object || !area) return;
  object->SetWPos(worldPoint);
  area->UpdateInnerObjects();
}

void FurnitureModuleManager::ShowTransformPanel() {
  IRoomEditorHost* host = Host();
  FurnitureController* fc = currentFurnitureController.Get();
  FMInnerObject* object = currentObject.Get();
  if (!host || !fc || !object) return;
  const engine::Handle<FurnitureController> h(fc);
  auto call = [h](void (FurnitureController::*set)(float)) {
    return [h, set](float v) {
      if (FurnitureController* c = h.Get()) (c->*set)(v);
    };
  };
  TransformPanelValues values;
  values.scale = {fc->CurrentScale(), call(&FurnitureController::SetSizeX), call(&FurnitureController::SetSizeY),
                  call(&FurnitureController::SetSizeZ), TransformUnits::Meters};
  values.currentScale = object->Size();
  values.size = [h](const engine::Vector3& s) {
    if (FurnitureController* c = h.Get()) c->SetSize(BaseSize(s.y, s.x, s.z));
  };
  values.position = {fc->GetTransform().GetPosition(), call(&FurnitureController::SetPositionX),
                     call(&FurnitureController::SetPositionY), call(&FurnitureController::SetPositionZ),
                     TransformUnits::Meters};
  values.rotation = {fc->GetTransform().GetEulerAngles(), call(&FurnitureController::SetRotationX),
                     call(&FurnitureController::SetRotationY), call(&FurnitureController::SetRotationZ),
                     TransformUnits::Degrees};
  values.showAndSelectPosition = true;
  host->ShowTransformPanel(values);
}

void FurnitureModuleManager::OnUpdate() {
  // The context buttons follow the selection on the screen (the camera may turn).
  if (ModuleCirclePointer* ring = circlePointer.Get(); ring && ring->IsShown())
    if (FMInnerObject* object = currentObject.Get()) ring->SetPosition(object->WorldBoundsTop());
}

/* MODULE MENU */

void FurnitureModuleManager::InitFurnitureModuleMenu() {
  FurnitureModuleMenu* menu = furnitureModuleMenu.Get();
  if (!menu || menuBound_) return;
  menuBound_ = true;
  const engine::Handle<FurnitureModuleManager> self(this);
  auto onBool = [self](void (FurnitureModuleManager::*command)(bool)) {
    return [self, command](bool v) {
      if (FurnitureModuleManager* m = self.Get()) (m->*command)(v);
    };
  };
  auto onFloat = [self](void (FurnitureModuleManager::*command)(float)) {
    return [self, command](float v) {
      if (FurnitureModuleManager* m = self.Get()) (m->*command)(v);
    };
  };
  menu->SetTableTopToggleCallback(onBool(&FurnitureModuleManager::SetActiveTabletop));
  menu->SetLegsToggleCallback(onBool(&FurnitureModuleManager::SetActiveLegs));
  menu->SetAppronToggleCallback(onBool(&FurnitureModuleManager::SetActiveApron));
  menu->SetFacadesToggleCallback(onBool(&FurnitureModuleManager::SetActiveFacades));
  menu->SetTabletopSizeCallbacks(onFloat(&FurnitureModuleManager::SetTabletopHeight),
                                 onFloat(&FurnitureModuleManager::SetTabletopDepth));
  menu->SetApronHeightCallback(onFloat(&FurnitureModuleManager::SetApronHeight));
  menu->SetWallsWidthCallbacks(onFloat(&FurnitureModuleManager::SetPlanksThikness),
                               onFloat(&FurnitureModuleManager::SetWallsThikness),
                               onFloat(&FurnitureModuleManager::SetBackWallThikness));
  // A title edited in the menu renames the module (its entry in the modules store follows).
  if (engine::ui::InputField* title = menu->title.Get())
    title->onEndEdit.AddListener([self](const std::string& text) {
      if (FurnitureModuleManager* m = self.Get(); m && !text.empty()) m->SetName(text);
    });
  menu->SetWallsToggleCallbacks(
      onBool(&FurnitureModuleManager::SetActiveTopWall), onBool(&FurnitureModuleManager::SetActiveBottomWall),
      onBool(&FurnitureModuleManager::SetActiveLeftWall), onBool(&FurnitureModuleManager::SetActiveRightWall),
      onBool(&FurnitureModuleManager::SetActiveBackWall));
}

void FurnitureModuleManager::InitCurrentModuleMenu() {
  FurnitureModuleMenu* menu = furnitureModuleMenu.Get();
  FurnitureModuleArea* area = ModuleArea();
  if (!menu || !area) return;
  const FurnitureModuleArea::FMTabletop* tabletop = area->Tabletop();
  const Legs* legs = area->LegsConstructor();
  const FurnitureModuleArea::FMShell* shell = area->Shell();
  // The opened module's own values; the defaults only go to new objects.
  const FMBackPlankObject* back = shell ? shell->BackPlank() : nullptr;
  menu->SetParams(tabletop ? tabletop->Height() : 0, tabletop ? tabletop->ForwardOverhang() : 0,
                  legs ? legs->Heignt() : 0, shell ? shell->Thickness() : defaultHorizontalThikness,
                  back ? back->Height() : defaultBackWallThikness, defaultHorizontalThikness);
  const engine::Handle<FurnitureModuleManager> self(this);
  FurnitureController* fc = moduleFurnitureController.Get();
  const Size size = fc ? fc->GetSize() : (moduleFurniture ? moduleFurniture->size : Size());
  menu->SetSizeCallback(size, [self](const engine::Vector3& v) {
    if (FurnitureModuleManager* m = self.Get()) m->SetSize(v);
  });
  if (ConstructorRoomObject* parent = area->ParentConstructor()) {
    const engine::Vector3 s = parent->Size();
    menu->UpdateSize(s.x, s.y, s.z);
  }
  if (moduleFurniture) menu->SetTitleText(moduleFurniture->name, {});
  ShowModuleToggles();
  UpdateMenuMaterialsPanel();
}

void FurnitureModuleManager::ShowModuleToggles() {
  FurnitureModuleMenu* menu = furnitureModuleMenu.Get();
  FurnitureModuleArea* area = ModuleArea();
  if (!menu || !area) return;
  const Legs* legs = area->LegsConstructor();
  const FurnitureModuleArea::FMShell* shell = area->Shell();
  auto on = [](const FMInnerObject* o) { return o && o->Active(); };
  bool facades = false;
  for (const auto& f : area->facadeObjects) facades = facades || (f.Exists() && f->m_visible);
  if (area->facadeObjects.empty()) facades = true;
  menu->SetToggles(area->Tabletop() && area->Tabletop()->IsActive(),
                   legs && legs->Arpron() && legs->Arpron()->IsActive(),
                   legs && legs->legs() && legs->legs()->IsActive(), facades, shell && on(shell->TopPlank()),
                   shell && on(shell->BottomPlank()), shell && on(shell->LeftPlank()), shell && on(shell->RightPlank()),
                   shell && on(shell->BackPlank()));
}

void FurnitureModuleManager::UpdateMenuMaterialsPanel() {
  FurnitureModuleMenu* menu = furnitureModuleMenu.Get();
  FurnitureController* fc = moduleFurnitureController.Get();
  if (menu && fc) menu->InitMaterials(FurnitureMaterialContainers::Of(*fc).GetMaterials(true));
}

void FurnitureModuleManager::SetActiveTabletop(bool active) {
  if (FurnitureModuleArea* area = ModuleArea(); area && area->Tabletop()) area->Tabletop()->IsActive(active);
}

void FurnitureModuleManager::SetActiveLegs(bool active) {
  if (FurnitureModuleArea* area = ModuleArea())
    if (Legs* legs = area->LegsConstructor(); legs && legs->legs()) legs->legs()->SetActive(active);
}

void FurnitureModuleManager::SetActiveApron(bool active) {
  if (FurnitureModuleArea* area = ModuleArea())
    if (Legs* legs = area->LegsConstructor(); legs && legs->Arpron()) legs->Arpron()->SetActive(active);
}

void FurnitureModuleManager::SetTabletopHeight(float value) {
  if (FurnitureModuleArea* area = ModuleArea(); area && area->Tabletop()) area->Tabletop()->SetHeight(value);
}

void FurnitureModuleManager::SetTabletopDepth(float value) {
  if (FurnitureModuleArea* area = ModuleArea(); area && area->Tabletop()) area->Tabletop()->SetForwardOverhang(value);
}

void FurnitureModuleManager::SetApronHeight(float value) {
  // The base keeps at least 0.01 m.
  if (FurnitureModuleArea* area = ModuleArea())
    if (Legs* legs = area->LegsConstructor()) legs->Heignt(value);
}

void FurnitureModuleManager::SetPlanksThikness(float value) {
  defaultHorizontalThikness = value;
  defaultVerticalThikness = value;
  if (FurnitureModuleArea* area = ModuleArea()) area->SetPlanksThickness(value);
}

void FurnitureModuleManager::SetWallsThikness(float value) {
  FurnitureModuleArea* area = ModuleArea();
  if (!area || !area->Shell()) return;
  area->Shell()->SetThickness(value, false);
  area->UpdateInnerObjects();
}

void FurnitureModuleManager::SetBackWallThikness(float value) {
  FurnitureModuleArea* area = ModuleArea();
  if (!area || !area->Shell()) return;
  area->Shell()->SetBackThickness(value);
  area->UpdateInnerObjects();
}

void FurnitureModuleManager::SetShellPlankActive(FMInnerObject* plank, bool active) {
  FurnitureModuleArea* area = ModuleArea();
  if (!area || !area->Shell() || !plank) return;
  plank->SetActive(active);
  area->Shell()->Update();
  // The shelves stretch to the planks that are there now.
  area->UpdateInnerObjects();
}

void FurnitureModuleManager::SetActiveTopWall(bool active) {
  if (FurnitureModuleArea* area = ModuleArea(); area && area->Shell())
    SetShellPlankActive(area->Shell()->TopPlank(), active);
}

void FurnitureModuleManager::SetActiveBottomWall(bool active) {
  if (FurnitureModuleArea* area = ModuleArea(); area && area->Shell())
    SetShellPlankActive(area->Shell()->BottomPlank(), active);
}

void FurnitureModuleManager::SetActiveLeftWall(bool active) {
  if (FurnitureModuleArea* area = ModuleArea(); area && area->Shell())
    SetShellPlankActive(area->Shell()->LeftPlank(), active);
}

void FurnitureModuleManager::SetActiveRightWall(bool active) {
  if (FurnitureModuleArea* area = ModuleArea(); area && area->Shell())
    SetShellPlankActive(area->Shell()->RightPlank(), active);
}

void FurnitureModuleManager::SetActiveBackWall(bool active) {
  if (FurnitureModuleArea* area = ModuleArea(); area && area->Shell())
    SetShellPlankActive(area->Shell()->BackPlank(), active);
}

void FurnitureModuleManager::SetSize(const engine::Vector3& size) {
  FurnitureModuleArea* area = ModuleArea();
  if (!area) return;
  ConstructorRoomObject* parent = area->ParentConstructor();
  if (parent) parent->SaveAnchoredPosition();
  area->SetSize(size.y, size.z, size.x);
  if (parent) parent->RestoreAnchoredPosition();
}

void FurnitureModuleManager::SetTestSize() {
  if (FurnitureModuleArea* area = ModuleArea()) area->SetSize(1, 1, 1);
}

void FurnitureModuleManager::SetName(const std::string& name) {
  // The room editor's own copy of the item.
  if (moduleFurniture) const_cast<Furniture*>(moduleFurniture)->name = name;
}

}  // namespace DuduverudIzeriv::Module

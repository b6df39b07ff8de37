// CupboardTestGUI's fillings: created from the filling catalog, selected, moved and removed by
// the pointer, dragged in from the catalog, and highlighted.
#include "constructors/cupboard/CupboardTestGUI.h"
#include "constructors/cupboard/ICupboardEstimate.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <charconv>

#include "catalog/model/registry/FurnitureData.h"
#include "constructors/cupboard/CupboardArea.h"
#include "constructors/cupboard/CupboardInnerObject.h"
#include "constructors/cupboard/CupboardManager.h"
#include "constructors/cupboard/CupboardMenu.h"
#include "constructors/cupboard/CupboardPanel.h"
#include "constructors/cupboard/ICupboardEditorHost.h"
#include "constructors/cupboard/doors/CDCDoorObject.h"
#include "constructors/cupboard/doors/CupboardDoorsConstuctor.h"
#include "constructors/cupboard/doors/CupboardDoorsPanel.h"
#include "constructors/cupboard/legs/CupboardLegsConstructor.h"
#include "content/BundlesLoader.h"
#include "content/IBundleCallback.h"
#include "core/base/Provider.h"
#include "core/utils/UtilsHierarchy.h"
#include "editor/IProjectTitle.h"
#include "engine/core/Log.h"
#include "engine/gfx/RenderSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "furniture/FurnitureController.h"
#include "plan/PlanManager.h"
#include "ui/toolkit/CustomInput.h"
#include "ui/toolkit/DragItemController.h"
#include "ui/toolkit/SmallLoader.h"
#include "ui/toolkit/SizeValueInput.h"
#include "constructors/cupboard/CupboardEditedArea.h"

namespace DuduverudIzeriv {

using Cupboard::CupboardArea;
using Cupboard::CupboardInnerObject;
using Cupboard::ObjectAligment;
using Cupboard::Doors::CDCDoorObject;
using Cupboard::Doors::CupboardDoorsConstuctor;
using Cupboard::Doors::DoorInfo;
using cupboard_gui::EditedArea;

/* FILLINGS: CREATION */

void CupboardTestGUI::CreateObject(const FurnitureElement* element, bool move) {
  // A null element is ignored. The creation runs as a task and can span several frames while a
  // model loads, so a caller must not count on currentPlankObject being set when this returns.
  if (element) StartTask(CreateObjectCoroutine(element, move));
}

// Looks up the creation method for the element's type, waits for it, then sets up whatever it left
// in currentPlankObject. The creation methods return nothing; AfterCreation storing the new
// filling in that field is how the result gets here.
engine::Task CupboardTestGUI::CreateObjectCoroutine(const FurnitureElement* element, bool move) {
  // The GUI can be destroyed while the coroutine is suspended, so this handle is checked before
  // members are touched again after the wait.
  const engine::Handle<CupboardTestGUI> self(this);
  // This test comes before creating_ and the loader are switched on, so the early exit has nothing
  // to undo.
  const auto* cupboardElement = dynamic_cast<const CupboardElement*>(element);
  if (!cupboardElement) co_return;
  // PointerInput does nothing while this is set, so a click cannot change the selection halfway
  // through a creation.
  creating_ = true;
  SmallLoader::Show();
  furnitureElement = element;
  // Read before the wait: the pointer may be elsewhere when the model arrives, and the filling
  // belongs where the user asked for it.
  const engine::Vector3 screen = engine::Input::MousePosition();
  if (createMethods_.empty()) InitCreateMethods();
  const auto method = createMethods_.find(cupboardElement->elementType);
  if (method != createMethods_.end())
    co_await (this->*(method->second))(static_cast<ObjectAligment>(cupboardElement->aligment), element);
  // Only the static loader may be used here, because the members went away with the GUI.
  if (!self.Exists()) {
    SmallLoader::Hide();
    co_return;
  }
  // An exception is logged and swallowed so that the two lines after the block still run;
  // otherwise creating_ would stay set and PointerInput would stay blocked.
  try {
    if (CupboardInnerObject* created = currentPlankObject.Get()) {
      InitCurrentPlankObject(created, furnitureElement);
      if (move) MoveCurrentObject(screen);
    }
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("A new filling could not be set up: ") + e.what());
  }
  creating_ = false;
  SmallLoader::Hide();
}

engine::SceneObject* CupboardTestGUI::CreateResourcesGO(const std::string& name) {
  // Built-in makers take precedence over stored resources of the same name. Null is returned when
  // neither knows the name, and CreatePlankObject takes that as the signal to load a bundle
  // instead.
  if (innerObjectsCreateMethods_.empty()) InitCreateMethods();
  const auto maker = innerObjectsCreateMethods_.find(name);
  if (maker != innerObjectsCreateMethods_.end()) return maker->second();
  const engine::SceneObject* stored = engine::Resources::Load<engine::SceneObject>(name);
  engine::Log::Info("Resssgoooo " + (stored ? stored->GetName() : std::string()));
  if (!stored) return nullptr;
  engine::SceneObject* copy = engine::SceneObject::Instantiate(*stored);
  // The skin must bring no colliders of its own: during placement casts CupboardInnerObject
  // switches off just its own box, so a collider left in the skin could stop the filling's own
  // cast.
  for (engine::Collider* c : copy->GetComponentsInChildren<engine::Collider>(true)) engine::Object::DestroyImmediate(c);
  return copy;
}

engine::SceneObject* CupboardTestGUI::CreateResourcesGO(const engine::SceneObject& loaded) {
  engine::SceneObject* copy = engine::SceneObject::Instantiate(loaded);
  // The copy is activated explicitly because the loaded asset may itself be inactive.
  copy->SetActive(true);
  for (engine::Collider* c : copy->GetComponentsInChildren<engine::Collider>(true)) engine::Object::DestroyImmediate(c);
  // InitCurrentPlankObject reuses the first FurnitureController it finds below the filling, so one
  // left in the skin would be taken instead of a fresh one on the filling's own object.
  for (FurnitureController* fc : copy->GetComponentsInChildren<FurnitureController>(true))
    engine::Object::DestroyImmediate(fc);
  return copy;
}

bool CupboardTestGUI::HandleObjectCreationError(const BundleContainer& container) {
  // True means "carry on". An error that still delivered a main asset counts as success; the alert
  // appears just for an error with no asset.
  if (!container.error || container.mainAsset.Exists()) return true;
  SmallLoader::Hide();
  engine::ui::DialogManager::ShowAlert("Объект не найден", "OK", {}, "Ошибка", engine::ui::DialogManager::RandomIcon());
  return false;
}

// Loads the item's bundle and hands back a copy of its main asset through skin, which stays null
// on failure. The reference must outlive the wait, which holds for callers that keep the variable
// in their own coroutine and await this one.
engine::Task CupboardTestGUI::LoadSkin(const FurnitureElement* item, engine::SceneObject*& skin) {
  const engine::Handle<CupboardTestGUI> self(this);
  skin = nullptr;
  failedBundle_.reset();
  std::shared_ptr<BundleContainer> container =
      BundlesLoader::Instance()->TryGetBundleContainer(item->GetUrl(), BundlesLoader::LoadOnlyCallback{});
  // Polls once per frame, which keeps the interface running and the progress display current.
  while (!container->IsDone()) {
    SmallLoader::SetProgress(item->name, container->loadProgress);
    co_await engine::NextFrame();
    // Leaves without writing to skin or to any member, so the caller sees a null skin.
    if (!self.Exists()) co_return;
  }
  if (!HandleObjectCreationError(*container)) {
    failedBundle_ = container;
    co_return;
  }
  if (engine::SceneObject* asset = container->mainAsset.Get()) skin = CreateResourcesGO(*asset);
}

// Gives back either both a skin and an area or neither, so callers need to test area alone. That
// one test also covers a GUI destroyed during the load, which is why they can use cpbManager right
// after it.
engine::Task CupboardTestGUI::LoadSkinForArea(const FurnitureElement* item, engine::SceneObject*& skin,
                                              CupboardArea*& area) {
  const engine::Handle<CupboardTestGUI> self(this);
  area = nullptr;
  co_await LoadSkin(item, skin);
  if (!self.Exists() || !skin) {
    skin = nullptr;
    co_return;
  }
  // The edited area is looked up after the load, since it may have changed or gone while the
  // bundle was on its way.
  area = EditedArea(cpbManager.Get());
  if (!area) {
    // With no area to take it, the copy would remain in the scene without an owner.
    engine::Object::Destroy(skin);
    skin = nullptr;
  }
}

// The common last step of the creation methods: it records the item's URL, makes the filling the
// current selection and lets the area update. A null filling is accepted and leaves the previous
// selection alone.
void CupboardTestGUI::AfterCreation(CupboardInnerObject* filling, const FurnitureElement* item, bool joinsBoxObjects) {
  if (!filling) return;
  filling->SetURL(item->GetUrl());
  currentPlankObject = filling;
  if (joinsBoxObjects) OnCreateNewPlankObject(filling);
  if (CupboardArea* area = EditedArea(cpbManager.Get())) area->UpdateInnerObjects();
}

// Tries a skin available by name first, which needs no wait and is built with the GUI's height,
// and falls back to loading the item's bundle. Planks pass false to AfterCreation, so they are not
// entered in boxObjects as the other kinds are.
engine::Task CupboardTestGUI::CreatePlankObject(ObjectAligment aligment, const FurnitureElement* item) {
  CupboardArea* area = EditedArea(cpbManager.Get());
  if (!area) co_return;
  const int layer = cpbManager->ObjectsLayer();
  CupboardInnerObject* plank = nullptr;
  if (engine::SceneObject* made = CreateResourcesGO(item->name)) {
    plank = area->CreateNewPlankObject(height, 1, made, aligment, layer);
  } else {
    engine::SceneObject* skin = nullptr;
    // This replaces area with the one being edited after the load, so the pointer fetched at the
    // top is not used across the wait.
    co_await LoadSkinForArea(item, skin, area);
    if (!area) co_return;
    plank = area->CreateNewPlankObject(skin, aligment, layer);
  }
  AfterCreation(plank, item, false);
  if (!plank) co_return;
  // The cupboard's material, when there is one, replaces that of each renderer in the skin,
  // inactive ones included. They share one material object, so a later change to it shows on all
  // of them.
  if (cpbManager->cupboardMaterial.Exists())
    if (engine::Transform* skin = plank->SkinTrs())
      for (engine::Renderer* r : skin->GetSceneObject().GetComponentsInChildren<engine::Renderer>(true))
        r->SetSharedMaterial(cpbManager->cupboardMaterial.Get());
  plank->GetSceneObject().SetName(item->name);
  area->UpdateInnerObjects();
}

engine::Task CupboardTestGUI::CreateBoxObject(ObjectAligment aligment, const FurnitureElement* item) {
  // The box keeps its own size: a custom size held by its constraints.
  Furniture* element = const_cast<FurnitureElement*>(item);  // the registry's record
  // InitCurrentPlankObject copies typeId from this same record into the controller, so it has to
  // be set before creation finishes. The change stays in the record for later uses of the item.
  element->size.typeId = SizeType::CustomSize;
  element->size.constraints = static_cast<VectorConstraints>(5);
  engine::SceneObject* skin = nullptr;
  CupboardArea* area = nullptr;
  co_await LoadSkinForArea(item, skin, area);
  if (!area) co_return;
  AfterCreation(area->CreateNewPlankObject(skin, aligment, cpbManager->ObjectsLayer()), item, true);
}

engine::Task CupboardTestGUI::CreatePipeObject(ObjectAligment aligment, const FurnitureElement* item) {
  engine::SceneObject* skin = nullptr;
  CupboardArea* area = nullptr;
  co_await LoadSkinForArea(item, skin, area);
  if (!area) co_return;
  // The pipe is made 0.01 longer than the GUI's height: a height of 2.0 gives 2.01.
  AfterCreation(area->CreateNewPipeObject(height + 0.01f, skin, aligment, cpbManager->ObjectsLayer()), item, true);
}

engine::Task CupboardTestGUI::CreateAttachedObject(ObjectAligment aligment, const FurnitureElement* item) {
  engine::SceneObject* skin = nullptr;
  CupboardArea* area = nullptr;
  co_await LoadSkinForArea(item, skin, area);
  if (!area) co_return;
  // The dimensions come from the catalog item and not from the GUI's height, and are passed as
  // height, width, length.
  AfterCreation(area->CreateNewAttachedObject(item->size.height, item->size.width, item->size.length, skin, aligment,
                                              cpbManager->ObjectsLayer()),
                item, true);
}

engine::Task CupboardTestGUI::CreateHangerObject(ObjectAligment, const FurnitureElement* item) {
  engine::SceneObject* skin = nullptr;
  CupboardArea* area = nullptr;
  co_await LoadSkinForArea(item, skin, area);
  if (!area) co_return;
  // The alignment argument is left unnamed because a hanger is created without one.
  AfterCreation(area->CreateHangerObject(skin, cpbManager->ObjectsLayer()), item, true);
}

void CupboardTestGUI::OnCreateNewPlankObject(CupboardInnerObject* filling) {
  if (!filling) return;
  // Adding the same filling twice has no effect, so each is held at most once.
  for (const auto& o : boxObjects)
    if (o.Get() == filling) return;
  boxObjects.emplace_back(filling);
}

void CupboardTestGUI::OnCreateNewPlankObjects(const std::vector<CupboardInnerObject*>& fillings) {
  for (CupboardInnerObject* f : fillings) OnCreateNewPlankObject(f);
}

// Gives the filling a FurnitureController that holds its measured size and its catalog record.
// With a null item it gets an empty record instead, which is how ShowSettings repairs a filling
// that has no controller.
void CupboardTestGUI::InitCurrentPlankObject(CupboardInnerObject* filling, const Furniture* item) {
  if (!filling) return;
  engine::SceneObject& object = filling->GetSceneObject();
  FurnitureController* fc = object.GetComponentInChildren<FurnitureController>(true);
  if (!fc) fc = object.AddComponent<FurnitureController>();
  // A hidden filling is activated while it is measured and given its materials, then hidden again
  // at the end.
  const bool shown = object.ActiveSelf();
  if (!shown) object.SetActive(true);
  const engine::Vector3 size = filling->LocalBounds().size();
  // Here width is the x extent and length the z extent, the reverse of CupboardInnerObject, where
  // Length runs along x. Bounds of 0.8 by 0.02 by 0.5 give width 0.8, height 0.02 and length 0.5.
  fc->currentSize.width = size.x;
  fc->currentSize.height = size.y;
  fc->currentSize.length = size.z;
  if (item) {
    fc->furnitureModel = const_cast<Furniture*>(item);  // the registry's record
    fc->currentSize.variants = item->size.variants;
    fc->currentSize.typeId = item->size.typeId;
    const auto* element = dynamic_cast<const FurnitureElement*>(item);
    CupboardArea* area = EditedArea(cpbManager.Get());
    if (element && element->useFurnitureMaterial && area && area->WallsMaterial())
      for (engine::Renderer* r : fc->GetSceneObject().GetComponentsInChildren<engine::Renderer>(true))
        r->SetSharedMaterial(area->WallsMaterial()->material.Get());
  } else {
    // Static because the controller keeps a pointer to it. Every filling without a record shares
    // this one object, so writing through it would affect them all.
    static Furniture empty;
    fc->furnitureModel = &empty;
  }
  // ShowSettings can call this method back, but the controller exists by now, so the two do not
  // loop.
  if (shown)
    ShowSettings();
  else
    object.SetActive(false);
}

/* FILLINGS: SELECTION AND INPUT */

void CupboardTestGUI::ShowSettings() {
  CupboardInnerObject* selection = currentPlankObject.Get();
  if (!selection) return;
  currentFurnitureController = selection->GetSceneObject().GetComponentInChildren<FurnitureController>(true);
  if (!currentFurnitureController.Exists()) InitCurrentPlankObject(selection, nullptr);
}

void CupboardTestGUI::HideSettings() { HideAnimationButton(); }

void CupboardTestGUI::HideAnimationButton() {
  if (FurnitureController* fc = currentFurnitureController.Get()) fc->ResetAnimation();
}

CupboardInnerObject* CupboardTestGUI::GetObjectByRaycast() const {
  const engine::Camera* camera = cam.Exists() ? cam.Get() : engine::Camera::GetMain();
  if (!camera || !cpbManager.Exists()) return nullptr;
  const engine::Ray ray = camera->ScreenPointToRay(engine::Input::MousePosition());
  // The mask holds one bit per layer. With an objects layer of 8 it becomes 1 | 256 = 257; a
  // negative layer is skipped because shifting by it is undefined.
  int mask = 1;  // the default layer
  if (cpbManager->ObjectsLayer() >= 0) mask |= 1 << cpbManager->ObjectsLayer();
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(ray, hit, 10000, mask)) return nullptr;
  engine::Transform* t = hit.collider.Exists() ? &hit.collider->GetTransform() : nullptr;
  // The collider that was hit may sit on a child, so the search climbs the parents until it meets
  // an inner object.
  for (; t; t = t->GetParent())
    if (auto* o = t->GetSceneObject().GetComponent<CupboardInnerObject>()) return o;
  return nullptr;
}

bool CupboardTestGUI::RaycastInsideCupboard() const {
  const engine::Camera* camera = cam.Exists() ? cam.Get() : engine::Camera::GetMain();
  CupboardArea* area = EditedArea(cpbManager.Get());
  if (!camera || !area) return false;
  engine::Vector3 local;
  // The pointer's ray is cut with the area's middle plane, and the point, in the area's local
  // coordinates, is tested against its bounds. A ray that misses the plane counts as outside.
  if (!area->MiddlePlaneRaycast(camera->ScreenPointToRay(engine::Input::MousePosition()), local)) return false;
  return area->GetAllBounds().Contains(local);
}

bool CupboardTestGUI::MoveCurrentObject() {
  CupboardInnerObject* selection = currentPlankObject.Get();
  const engine::Camera* camera = cam.Exists() ? cam.Get() : engine::Camera::GetMain();
  CupboardArea* area = EditedArea(cpbManager.Get());
  // Unlike the overload that takes a screen position, this one refuses a hidden filling.
  if (!selection || !selection->GetSceneObject().ActiveSelf() || !camera || !area) return false;
  engine::Vector3 local;
  if (!area->MiddlePlaneRaycast(camera->ScreenPointToRay(engine::Input::MousePosition()), local)) return false;
  selection->Place(local);
  area->UpdateInnerObjects();
  // The result says whether the pointer was inside the area. The filling has been given the new
  // position either way.
  return area->GetAllBounds().Contains(local);
}

void CupboardTestGUI::MoveCurrentObject(const engine::Vector3& screenPosition) {
  CupboardInnerObject* selection = currentPlankObject.Get();
  const engine::Camera* camera = cam.Exists() ? cam.Get() : engine::Camera::GetMain();
  CupboardArea* area = EditedArea(cpbManager.Get());
  if (!selection || !camera || !area) return;
  engine::Vector3 local;
  if (!area->MiddlePlaneRaycast(camera->ScreenPointToRay(screenPosition), local)) return;
  selection->Place(local);
  area->UpdateInnerObjects();
}

void CupboardTestGUI::DestroyCutrrentPlankObject() {
  if (currentPlankObject.Exists()) DestroyCutrrentPlankObject(currentPlankObject.Get());
}

void CupboardTestGUI::DestroyCutrrentPlankObject(CupboardInnerObject* filling) {
  if (!filling) return;
  // The list entry and the selection are cleared while the filling still exists, because
  // HideSettings needs its controller to reset the animation.
  std::erase_if(boxObjects, [filling](const engine::Handle<CupboardInnerObject>& o) { return o.Get() == filling; });
  if (currentPlankObject.Get() == filling) {
    HideSettings();
    currentPlankObject.Reset();
    currentFurnitureController.Reset();
  }
  // Destroyed at once so that the area update below no longer counts it. The filling pointer must
  // not be used after this line.
  engine::Object::DestroyImmediate(&filling->GetSceneObject());
  if (CupboardArea* area = EditedArea(cpbManager.Get())) area->UpdateInnerObjects();
  // The panel switches back when nothing is selected any more; removing some other filling leaves
  // the current selection and its panel as they are.
  if (!currentPlankObject.Exists())
    if (CupboardPanel* panel = cupboardPanel.Get()) panel->ShowCupboardPanel();
}

void CupboardTestGUI::ResetCurrentPlankObject() {
  if (currentPlankObject.Exists()) {
    HideSettings();
    currentPlankObject.Reset();
    currentFurnitureController.Reset();
    if (CupboardPanel* panel = cupboardPanel.Get()) panel->SetCupboardPanel();
  }
  // Runs even when no filling was selected.
  HideDoors();
}

void CupboardTestGUI::SelectFilling(CupboardInnerObject* filling) {
  currentPlankObject = filling;
  if (filling) ShowSettings();
}

void CupboardTestGUI::PointerInput() {
  if (!cpbManager.Exists() || !cpbManager->GetCupboardArea() || creating_) return;
  const engine::Vector3 mouse = engine::Input::MousePosition();
  // Both tests must agree, so a button held on a still pointer does not count as a drag and does
  // not place the filling again.
  const bool movedThisFrame = (mouse - lastMouse_).SqrMagnitude() > 0.0f && CustomInput::IsMouseMove();
  lastMouse_ = mouse;
  if (CustomInput::GetMouseButtonDown(0)) {
    CupboardInnerObject* found = GetObjectByRaycast();
    // A click beside the fillings drops the selection and restores the cupboard panel; a click on
    // one selects it.
    if (currentPlankObject.Exists() && !found) {
      HideSettings();
      currentPlankObject.Reset();
      currentFurnitureController.Reset();
      if (CupboardPanel* panel = cupboardPanel.Get()) panel->SetCupboardPanel();
    } else {
      SelectFilling(found);
    }
  }
  // Deleting empties the selection, which is why each of the following steps checks it again.
  if (currentPlankObject.Exists() && CustomInput::GetKeyDown(engine::KeyCode::Delete)) DestroyCutrrentPlankObject();
  // This must stay ahead of the block that clears moving: in the frame of the release the flag
  // still tells a plain click, which shows the settings, from the end of a drag, which does not.
  if (currentPlankObject.Exists() && CustomInput::GetMouseButtonUp(0) && !moving) ShowSettings();
  if (currentPlankObject.Exists() && CustomInput::GetMouseButton(0)) {
    if (movedThisFrame) {
      HideAnimationButton();
      moving = true;
      MoveCurrentObject();
    }
  } else {
    moving = false;
  }
  if (!currentPlankObject.Exists()) HideSettings();
}

/* FILLINGS: DRAG AND DROP */

void CupboardTestGUI::OnDraggingObjectToCreate(const DraggedItem& item) {
  if (CustomInput::IsPointerOverUI()) return;
  // Creation starts on the first call over the scene. Later calls find the filling in
  // currentPlankObject and go on to show or hide it.
  if (!currentPlankObject.Exists()) {
    const FurnitureElement* element = item.As<FurnitureElement>();
    if (element && !SmallLoader::IsMainLoading()) CreateObject(element, false);
    if (!currentPlankObject.Exists()) {
      SmallLoader::SetActiveCircle(true);
      return;
    }
    // A new filling stays hidden until the pointer is over the cupboard.
    currentPlankObject->GetSceneObject().SetActive(false);
    return;
  }
  if (failedBundle_) {
    failedBundle_.reset();
    DragItemController::ResetDragging();
    return;
  }
  engine::SceneObject& object = currentPlankObject->GetSceneObject();
  if (currentPlankObject->SkinTrs()) {
    // Once the filling is shown the dragged item is released, and PointerInput can carry the
    // filling on while the button is held.
    if (RaycastInsideCupboard()) {
      object.SetActive(true);
      DragItemController::ResetItem();
    } else {
      object.SetActive(false);
    }
  } else {
    object.SetActive(false);
  }
}

void CupboardTestGUI::OnCancelDraggingObject(const DraggedItem&) {
  if (CustomInput::IsPointerOverUI() || !currentPlankObject.Exists()) return;
  engine::SceneObject& object = currentPlankObject->GetSceneObject();
  // A visible filling has already entered the cupboard and is kept. A hidden one is shown if the
  // pointer is inside now, and destroyed otherwise.
  if (object.ActiveSelf()) return;
  if (RaycastInsideCupboard())
    object.SetActive(true);
  else
    DestroyCutrrentPlankObject();
  SmallLoader::SetActiveCircle(true);
}

void CupboardTestGUI::OnSetObjectToScene(const DraggedItem&) {
  CupboardInnerObject* selection = currentPlankObject.Get();
  engine::Log::Info("OnSetObjectToScene " + (selection ? selection->GetSceneObject().GetName() : std::string()));
  if (!selection || selection->GetSceneObject().ActiveSelf()) return;
  // Read before the branch below, which may destroy the selection and leave the pointer dangling.
  const bool skin = selection->SkinTrs() != nullptr;
  if (RaycastInsideCupboard())
    selection->GetSceneObject().SetActive(true);
  else
    DestroyCutrrentPlankObject();
  if (!skin) SmallLoader::SetActiveCircle(true);
}

/* HIGHLIGHT */

bool CupboardTestGUI::CurrentObjectCollides() const {
  CupboardInnerObject* selection = currentPlankObject.Get();
  CupboardArea* area = EditedArea(cpbManager.Get());
  if (!selection || !area) return false;
  if (area->IsOutOfBound(*selection)) return true;
  engine::BoxCollider* box = selection->GetBoxCollider();
  if (!box) return false;
  // The search covers the filling's own layer, where its neighbours are, and the area's boundary
  // layer if one is set.
  int mask = 1 << selection->GetSceneObject().GetLayer();
  if (cpbManager->AreaBoundLayer() >= 0) mask |= 1 << cpbManager->AreaBoundLayer();
  const engine::Transform& t = selection->GetTransform();
  // Each half extent is reduced by 0.001 so that parts which merely touch do not count as
  // colliding. A box of 0.8 by 0.02 by 0.5 at scale 1 is tested with halves 0.399, 0.009 and
  // 0.249.
  const engine::Vector3 half = engine::Vector3::Scale(box->GetSize(), t.GetLossyScale()) * 0.5f - engine::Vector3::One() * 0.001f;
  for (engine::Collider* c :
       engine::Physics::OverlapBox(t.TransformPoint(box->GetCenter()), half, t.GetRotation(), mask))
    if (c != box && !c->GetTransform().IsChildOf(t)) return true;
  return false;
}

void CupboardTestGUI::DrawHighlight(engine::Camera*) {
  CupboardInnerObject* selection = currentPlankObject.Get();
  if (!selection || !cpbManager.Exists()) return;
  // Red marks a filling that collides or leaves the area, blue one that fits.
  const engine::Color color = CurrentObjectCollides() ? engine::Color(1, 0, 0, 1) : engine::Color(0, 0, 1, 1);
  cpbManager->GLBounds(selection->LocalBounds(), &selection->GetTransform(), color);
}

}  // namespace DuduverudIzeriv

/*
 * Turns mouse input into selecting and dragging the inner objects of the manager's current module
 * area, and draws box outlines for the area and the selection. Each update handles a press first,
 * by casting a ray and changing the selection, and then a held button, by projecting the pointer
 * onto a plane of the area and having the whole area placed again. Selection, dragging and drawing
 * share one selection handle, which may outlive its object and is therefore resolved on each use.
 * The creation operations at the end build sample objects and leave them placed.
 */
#include "constructors/modules/FurnitureModuleInput.h"

#include "scene/room/FacadeObject.h"
#include "constructors/modules/FMFacadeObject.h"
#include "constructors/modules/FMPlanks.h"
#include "constructors/modules/FurnitureModuleArea.h"
#include "constructors/modules/FurnitureModuleManager.h"
#include "core/utils/UtilsHierarchy.h"
#include "engine/gfx/RenderSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "scene/GizmoDragState.h"
#include "scene/handles/HandlesManager.h"
#include "ui/toolkit/CustomInput.h"

namespace DuduverudIzeriv::Module {

namespace {

using ObjectAligment = FMInnerObject::ObjectAligment;

// The skin brings no collider of its own, so it adds nothing for the selection ray to hit.
engine::SceneObject* Cube() { return UtilsHierarchy::CreatePrimitiveWithoutCollider(engine::PrimitiveType::Cube); }

// A pointer over the interface or the scene gizmo belongs to them, so it neither selects nor drags
// objects here.
bool PointerFree() { return !CustomInput::IsPointerOverUI() && !GizmoDragState::sceneGizmoHovered; }

}  // namespace

void FurnitureModuleInput::OnStart() {
  // References that are already set are kept; the search is only for those that are missing.
  if (!manager.Exists()) manager = engine::World::Current().FindObjectOfType<FurnitureModuleManager>(true);
  if (!cam.Exists()) cam = engine::Camera::GetMain();
}

void FurnitureModuleInput::OnEnable() {
  if (engine::RenderSystem* render = engine::RenderSystem::Current()) {
    // The callback holds a handle instead of a raw pointer, so a render event that arrives after
    // this component is gone does nothing.
    const engine::Handle<FurnitureModuleInput> self(this);
    render_ = render->OnRenderObject().Subscribe([self](engine::Camera* camera) {
      if (FurnitureModuleInput* input = self.Get()) input->Draw(camera);
    });
  }
}

void FurnitureModuleInput::OnDisable() {
  // The outlines stop with the component, and a drag in progress ends. The selection itself is
  // kept.
  render_.Reset();
  Dragging = false;
}

void FurnitureModuleInput::OnDestroy() {
  render_.Reset();
  Dragging = false;
}

// Null without a manager, so a non-null area also means that the manager exists;
// CreateVertPlankTest relies on this.
FurnitureModuleArea* FurnitureModuleInput::Area() const { return manager.Exists() ? manager->ModuleArea() : nullptr; }

engine::Camera* FurnitureModuleInput::Camera() const { return cam.Exists() ? cam.Get() : engine::Camera::GetMain(); }

void FurnitureModuleInput::OnUpdate() {
  // Either button selects, but only button 0 drags further down. Pressing on empty space yields
  // null and so clears the selection.
  const bool pressed = engine::Input::GetMouseButtonDown(0) || engine::Input::GetMouseButtonDown(1);
  if (pressed && PointerFree() && !GizmoDragState::IsDragging()) {
    ChangeSelectedObject(GetObjectByRaycast());
    // Listeners are told about each accepted press, even when the same object was hit again or the
    // selection is now null.
    OnSelectObject();
  }
  // The press was handled above, so a newly picked object can be dragged in the same frame. Moving
  // onto the interface pauses the drag, and it resumes if the pointer comes back with the button
  // still down.
  if (engine::Input::GetMouseButton(0) && selectedObject.Exists() && PointerFree()) {
    if (CustomInput::IsMouseMove()) {
      MoveCurrentObject(engine::Input::MousePosition());
      OnMoveCurrentObject();
    }
    // This is set while the button is held on a selection, even if the mouse hasn't moved yet.
    Dragging = true;
  } else {
    Dragging = false;
  }
}

void FurnitureModuleInput::ChangeSelectedObject(FMInnerObject* object) {
  FMInnerObject* old = selectedObject.Get();
  if (old == object) {
    if (!object) selectedObject.Reset();  // a destroyed selection is forgotten
    return;
  }
  // The old object is released before the new one is told, and the handle changes last, so code
  // run by either call still finds the old selection. No event is raised here; OnUpdate does that
  // separately.
  if (old) old->OnChangeSelection(false);
  if (object) object->OnChangeSelection(true);
  selectedObject = object;
}

FMInnerObject* FurnitureModuleInput::GetObjectByRaycast() const {
  FurnitureModuleArea* area = Area();
  engine::Camera* camera = Camera();
  if (!area || !camera) return nullptr;
  const engine::Ray ray = camera->ScreenPointToRay(engine::Input::MousePosition());
  engine::RaycastHit hit;
  // Only the planks layer: the shell planks lie on the bounds layer and never stop the ray.
  if (!engine::Physics::Raycast(ray, hit, 10000, 1 << area->iPlanksLayer)) return nullptr;
  FMInnerObject* found = nullptr;
  // The collider may sit on a child of the object, so the search climbs the parents and stops at
  // the nearest inner object. A hit with none above it counts as empty space.
  for (engine::Transform* t = hit.collider.Exists() ? &hit.collider->GetTransform() : nullptr; t && !found;
       t = t->GetParent())
    found = t->GetSceneObject().GetComponent<FMInnerObject>();
  // A front that belongs to a box stands for that box, so clicking it selects the box and not the
  // facade alone.
  if (auto* facade = dynamic_cast<FMFacadeObject*>(found))
    if (FMMultiPlanksObject* box = facade->LinkedBox()) return box;
  return found;
}

void FurnitureModuleInput::OnSelectObject() { onSelectInnerObject.Invoke(selectedObject.Get()); }

void FurnitureModuleInput::MoveCurrentObject(const engine::Vector3& screenPosition) {
  FMInnerObject* selection = selectedObject.Get();
  FurnitureModuleArea* area = Area();
  engine::Camera* camera = Camera();
  // A hidden selection is still being brought in from the catalog: the drag of its card decides.
  if (!selection || !selection->GetSceneObject().ActiveSelf() || !area || !camera || GizmoDragState::IsDragging())
    return;
  HandlesManager* handles = HandlesManager::Instance();
  TransformGizmo* handle = handles ? handles->LastSelectedHandle() : nullptr;
  const engine::Ray ray = camera->ScreenPointToRay(screenPosition);
  engine::Vector3 local;
  // Handles slide across the front face of the carcass, other objects across its middle plane. If
  // the ray misses the plane, the object stays where it is.
  const bool hit = dynamic_cast<FMHandleObject*>(selection) ? area->FwdPlaneRaycast(ray, local)
                                                            : area->MiddlePlaneRaycast(ray, local);
  if (!hit) return;
  selection->UserPlace(local);
  // The whole area is placed again because one moved object can change the room left for others.
  // It has to follow UserPlace, since the pass starts from the positions it finds.
  area->UpdateInnerObjects();
  // The gizmo is aligned last, because the pass above may have shifted the selection from the
  // point under the pointer.
  if (handle && selectedObject.Exists())
    handle->GetTransform().SetPositionAndRotation(selection->GetTransform().GetPosition(),
                                                  selection->GetTransform().GetRotation());
}

// OnUpdate calls this on each mouse move of a drag, whether or not MoveCurrentObject could move
// anything.
void FurnitureModuleInput::OnMoveCurrentObject() { onMoveInnerObject.Invoke(selectedObject.Get()); }

void FurnitureModuleInput::MoveObject(FMInnerObject* object, const engine::Vector3& screenPosition) {
  // This selects without notifying listeners. A null object clears the selection, and the move
  // then does nothing.
  ChangeSelectedObject(object);
  MoveCurrentObject(screenPosition);
}

bool FurnitureModuleInput::SelectionCollides() const {
  FMInnerObject* selection = selectedObject.Get();
  FurnitureModuleArea* area = Area();
  if (!selection || !area) return false;
  // The object is tested against its own layer and the bounds layer; with layers 8 and 9 the mask
  // is 256 | 512 = 768. The result only picks the outline colour in Draw and does not block a
  // move.
  const int mask = (1 << selection->GetSceneObject().GetLayer()) | (1 << area->iBoundsLayer);
  return selection->CheckCollisions(mask) || area->IsOutOfBound(*selection);
}

void FurnitureModuleInput::Draw(engine::Camera*) {
  FurnitureModuleManager* m = manager.Get();
  FurnitureModuleArea* area = Area();
  if (!m || !area) return;
  // The area is outlined in green. The selection is blue, or red while it collides or leaves the
  // carcass, each box being drawn in the frame of its own transform.
  m->GLBounds(area->Bounds(), area->Trs(), engine::Color(0, 1, 0, 1));
  if (FMInnerObject* selection = selectedObject.Get())
    m->GLBounds(selection->LocalBounds(), &selection->GetTransform(),
                SelectionCollides() ? engine::Color(1, 0, 0, 1) : engine::Color(0, 0, 1, 1));
}

/* TEST OPERATIONS */

void FurnitureModuleInput::CreateHorPlankTest() {
  if (FurnitureModuleArea* area = Area()) {
    area->CreatePlank(0.1f, Cube(), ObjectAligment::Horizontal, area->iPlanksLayer);
    // Creating a plank doesn't place it, so the update has to follow; the other single-object
    // operations below do the same.
    area->UpdateInnerObjects();
  }
}

void FurnitureModuleInput::CreateVertPlankTest() {
  FurnitureModuleArea* area = Area();
  if (!area) return;
  // A negative manager layer counts as not set, and the area's planks layer is used instead.
  const int layer = manager->ObjectsLayer() >= 0 ? manager->ObjectsLayer() : area->iPlanksLayer;
  area->CreatePlank(0.1f, Cube(), ObjectAligment::Vertical, layer);
  area->UpdateInnerObjects();
}

FMMultiPlanksObject* FurnitureModuleInput::CreateHorMultiPlankTest() {
  FurnitureModuleArea* area = Area();
  if (!area) return nullptr;
  FMMultiPlanksObject* box = area->CreateMultiPlanks(Cube(), ObjectAligment::Horizontal);
  area->UpdateInnerObjects();
  return box;
}

void FurnitureModuleInput::CreateNewDoorPlankObject() {
  if (FurnitureModuleArea* area = Area()) {
    area->CreateNewDoorPlankObject(0.1f, 1, 1);
    area->UpdateInnerObjects();
  }
}

FMFacadeObject* FurnitureModuleInput::CreateNewFacadeObject() {
  FurnitureModuleArea* area = Area();
  if (!area) return nullptr;
  Facade::FacadeObject* prefab = facadePefab.Get();
  // Without a prefab, CreateFacade falls back to a plain cube.
  FMFacadeObject* facade =
      area->CreateFacade(0.1f, 1, 1, prefab ? &prefab->GetSceneObject() : nullptr, FacadeType::Top);
  area->UpdateInnerObjects();
  if (facade && prefab) facade->SetFacade(prefab);
  return facade;
}

void FurnitureModuleInput::CreateNewBoxWithFacade() {
  if (FurnitureModuleArea* area = Area()) {
    Facade::FacadeObject* prefab = facadePefab.Get();
    area->CreateNewBoxWithFacade(Cube(), prefab ? &prefab->GetSceneObject() : nullptr, ObjectAligment::Horizontal,
                                 0.012f);
    area->UpdateInnerObjects();
  }
}

void FurnitureModuleInput::CreateNewVertAttachedTest() {
  if (FurnitureModuleArea* area = Area()) {
    // The alignment travels as an int because this factory belongs to the interface used by the
    // records.
    area->CreateNewAttachedObject(0.2f, 0.5f, 0.5f, Cube(), static_cast<int>(ObjectAligment::Vertical));
    area->UpdateInnerObjects();
  }
}

void FurnitureModuleInput::CreateNewHorAttachedTest() {
  if (FurnitureModuleArea* area = Area()) {
    area->CreateNewAttachedObject(0.2f, 0.5f, 0.5f, Cube(), static_cast<int>(ObjectAligment::Horizontal));
    area->UpdateInnerObjects();
  }
}

void FurnitureModuleInput::CreateBoxesCount() {
  if (FurnitureModuleArea* area = Area()) {
    Facade::FacadeObject* prefab = facadePefab.Get();
    // No update is needed here, since AddBoxesWithFacade ends with one. Horizontal stacks the
    // boxes from the top down, and a count below 1 adds nothing.
    area->AddBoxesWithFacade(iBoxesCount, Cube(), prefab ? &prefab->GetSceneObject() : nullptr,
                             ObjectAligment::Horizontal);
  }
}

}  // namespace DuduverudIzeriv::Module

/*
 * Turns a "Fire1" press into a room object pick: the frame update filters the press, a raycast
 * from the camera through the pointer finds the object, and onObjectSelected reports it.
 */
#include "smarthome/ui/ObjectsSelectionManager.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "scene/RoomManager.h"
#include "scene/room/RoomObject.h"
#include "ui/toolkit/CustomInput.h"
#include "views/RoomCamera.h"

namespace DuduverudIzeriv {

void ObjectsSelectionManager::ActivateObjectSelection() {
  // The flag is static, so all instances share it, while enabling affects this component alone.
  SelectObjectMode = true;
  SetEnabled(true);
}

void ObjectsSelectionManager::DeactivateObjectSelection() {
  SelectObjectMode = false;
  SetEnabled(false);
}

void ObjectsSelectionManager::OnUpdate() {
  if (!SelectObjectMode || RoomCamera::dragging || !CustomInput::GetButtonDown("Fire1")) return;
  // With no listener the raycast is skipped; with one, a miss is still raised, as null.
  if (onObjectSelected.Empty()) return;
  onObjectSelected(GetRoomObjectByRaycast());
}

int ObjectsSelectionManager::LayerMask() const {
  const DuduverudIzeriv::RoomManager* room = RoomManager.Get();
  if (!room) return 0;
  int mask = 0;
  // A negative layer is left out, since shifting by it is undefined; layers 8 and 9 would give 256
  // | 512 = 768.
  if (room->ObjectsLayer() >= 0) mask |= 1 << room->ObjectsLayer();
  if (room->ConstructingLayer() >= 0) mask |= 1 << room->ConstructingLayer();
  return mask;
}

RoomObject* ObjectsSelectionManager::GetRoomObjectByRaycast() const { return GetRoomObjectByRaycast(LayerMask(), false); }

RoomObject* ObjectsSelectionManager::GetRoomObjectByRaycast(int layerMask, bool showMetrics) const {
  (void)showMetrics;
  const engine::Camera* camera = Camera.Get();
  if (!camera || layerMask == 0) return nullptr;
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(camera->ScreenPointToRay(engine::Input::MousePosition()), hit, kRayLength, layerMask))
    return nullptr;
  const engine::Collider* collider = hit.collider.Get();
  // The collider may sit on a child, so the room object is looked up through its parents.
  return collider ? collider->GetSceneObject().GetComponentInParent<RoomObject>(true) : nullptr;
}

}  // namespace DuduverudIzeriv

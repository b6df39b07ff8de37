/*
 * Answers one static query and keeps no state: the layer mask is rebuilt on each call, and a
 * missing editor, manager, camera, hit or owning room object gives the same null.
 */
#include "editor/split/RoomObjectsRaycaster.h"

#include "editor/RoomTestGUI.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv::RoomConstructor::UIWork {

RoomObject* RoomObjectsRaycaster::GetRoomObject() {
  const RoomTestGUI* editor = RoomTestGUI::inst();
  const PlanManager* manager = editor ? editor->roomManager.Get() : nullptr;
  const engine::Camera* camera = engine::Camera::GetMain();
  if (!manager || !camera) return nullptr;
  int mask = 0;
  // A negative layer is left out, because shifting by it would be undefined; layers 8 and 9 would
  // give 256 + 512 = 768.
  if (manager->ObjectsLayer() >= 0) mask |= 1 << manager->ObjectsLayer();
  if (manager->ConstructingLayer() >= 0) mask |= 1 << manager->ConstructingLayer();
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(camera->ScreenPointToRay(engine::Input::MousePosition()), hit, 10000, mask)) return nullptr;
  engine::Collider* col = hit.collider.Get();
  return col ? col->GetSceneObject().GetComponentInParent<RoomObject>(true) : nullptr;
}

}  // namespace DuduverudIzeriv::RoomConstructor::UIWork

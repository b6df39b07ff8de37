// The room editor's free floor for a piece a catalog card's click brings (the room the view's
// centre looks at) or a card's drop could not set down (the room under the drop point), and the
// nearest place on its floor where the piece stands clear of the walls and of every other piece.

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "editor/RoomTestGUI.h"
#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "plan/PlanArea.h"
#include "plan/PlanFloor.h"
#include "plan/PlanManager.h"
#include "plan/PlanRoom.h"
#include "scene/RoomManager.h"

namespace DuduverudIzeriv {

namespace {

using engine::Vector3;

// The search's step and the clearance a piece keeps from what it stands beside.
constexpr float kFreeFloorStep = 0.1f;
constexpr float kFreeFloorClearance = 0.005f;

// The world box round the object's own box (all eight corners taken through its transform).
engine::Bounds FreeFloorWorldBox(const BoxObject& object) {
  const engine::Bounds local = object.LocalBounds();
  const engine::Transform& t = object.GetTransform();
  const Vector3 mn = local.min(), mx = local.max();
  engine::Bounds world(t.TransformPoint(mn), Vector3::Zero());
  for (int i = 1; i < 8; ++i)
    world.Encapsulate(t.TransformPoint(Vector3(i & 1 ? mx.x : mn.x, i & 2 ? mx.y : mn.y, i & 4 ? mx.z : mn.z)));
  return world;
}

// Whether the box `box` (world) meets a wall or another piece: colliders of the piece itself and
// the floors it stands on do not count.
bool FreeFloorBlocked(const RoomObject& piece, const RoomManager& manager, const engine::Bounds& box) {
  int mask = 0;
  for (int layer : {manager.ObjectsLayer(), manager.ComplexObjectLayer(), manager.AreaBoundLayer(),
                    manager.ConstructingLayer()})
    if (layer >= 0 && layer < 32) mask |= 1 << layer;
  const Vector3 half = Vector3::Max(box.extents - Vector3(1, 1, 1) * kFreeFloorClearance, Vector3(0.001f, 0.001f, 0.001f));
  const engine::Transform& own = piece.GetTransform();
  for (engine::Collider* c : engine::Physics::OverlapBox(box.center, half, engine::Quaternion::Identity(), mask,
                                                         engine::QueryTriggerInteraction::Ignore)) {
    if (!c || !c->IsEnabled()) continue;
    const engine::SceneObject& so = c->GetSceneObject();
    if (so.CompareTag(RoomManager::FloorTag)) continue;
    const engine::Transform& t = so.GetTransform();
    if (&t == &own || t.IsChildOf(own)) continue;
    return true;
  }
  return false;
}

// Only what stands on the floor alone is set down on free floor: a piece that may stand on others
// keeps the surface it was given.
bool FreeFloorStandsAlone(const RoomObject& piece) {
  using P = RoomObject::ObjectPlacement;
  const int flags = static_cast<int>(piece.Placement());
  return (flags & static_cast<int>(P::Floor)) && !(flags & static_cast<int>(P::OtherObjects));
}

// The room of `floor` holding the world point `point`, or null.
std::shared_ptr<PlanRoom> FreeFloorRoomAt(PlanArea::PlanFloor& floor, const Vector3& point) {
  for (const PlanArea::PlanFloor::RoomPtr& room : floor.Rooms())
    if (room && room->IsPointInsideRoom(point)) return room;
  return nullptr;
}

}  // namespace

std::shared_ptr<PlanRoom> RoomTestGUI::RoomInViewCentre() const {
  PlanManager* manager = roomManager.Get();
  PlanArea* area = manager ? manager->Area() : nullptr;
  PlanArea::PlanFloor* floor = area ? area->SelectedFloor() : nullptr;
  const engine::Camera* camera = cam.Get();
  if (!camera) camera = engine::Camera::GetMain();
  if (!floor || !camera || floor->RoomsCount() == 0) return nullptr;
  const engine::Transform& ct = camera->GetTransform();
  const float level = floor->trs.Exists() ? floor->trs->GetPosition().y : 0.0f;
  // Where the view's centre line meets the floor's level; a view that does not look down takes the
  // camera's own place.
  Vector3 aim = ct.GetPosition();
  const Vector3 forward = ct.GetForward();
  if (forward.y < -0.01f) aim = ct.GetPosition() + forward * ((level - ct.GetPosition().y) / forward.y);
  aim.y = level;
  std::shared_ptr<PlanRoom> nearest;
  float best = 0;
  for (const PlanArea::PlanFloor::RoomPtr& room : floor->Rooms()) {
    if (!room) continue;
    if (room->IsPointInsideRoom(aim)) return room;
    Vector3 centre = room->WorldInboundCenter();
    centre.y = level;
    const float d = Vector3::Distance(centre, aim);
    if (!nearest || d < best) {
      nearest = room;
      best = d;
    }
  }
  return nearest;
}

bool RoomTestGUI::SetDownOnFreeFloor(RoomObject& piece) { return SetDownOnFreeFloorOf(piece, RoomInViewCentre()); }

bool RoomTestGUI::SetHangingDropOnFreeFloor(RoomObject& piece, const engine::Vector3& screenPoint) {
  PlanManager* plan = roomManager.Get();
  PlanArea* area = plan ? plan->Area() : nullptr;
  PlanArea::PlanFloor* floor = area ? area->SelectedFloor() : nullptr;
  const engine::Camera* camera = cam.Get();
  if (!camera) camera = engine::Camera::GetMain();
  // The plan's rooms only (a constructor's own room has its own rules).
  if (!floor || !camera || PlacementManager() != plan || !FreeFloorStandsAlone(piece)) return false;
  const float level = floor->trs.Exists() ? floor->trs->GetPosition().y : 0.0f;
  // A piece standing on a room's floor was set down (there, or where the drag had it before the
  // place under the pointer refused it): it stays.
  const engine::Bounds box = FreeFloorWorldBox(piece);
  if (FreeFloorRoomAt(*floor, box.center) && std::fabs(box.min().y - level) < 0.05f) return false;
  const engine::Ray ray = camera->ScreenPointToRay(screenPoint);
  if (std::fabs(ray.direction.y) < 1e-6f) return false;
  const float along = (level - ray.origin.y) / ray.direction.y;
  if (along <= 0) return false;
  Vector3 point = ray.origin + ray.direction * along;
  point.y = level;
  const std::shared_ptr<PlanRoom> room = FreeFloorRoomAt(*floor, point);
  if (!room) return false;
  // Stood on the floor at the point it was refused, its middle there, then moved clear to the
  // nearest free place round it.
  piece.FindClosestFloor(plan->GetTransform().InverseTransformPoint(point));
  const Vector3 at = piece.WPos();
  piece.SetWPos(Vector3(point.x + at.x - box.center.x, at.y + level - box.min().y, point.z + at.z - box.center.z));
  return SetDownOnFreeFloorOf(piece, room);
}

bool RoomTestGUI::SetDownOnFreeFloorOf(RoomObject& piece, const std::shared_ptr<PlanRoom>& room) {
  if (!FreeFloorStandsAlone(piece)) return false;
  const RoomManager* manager = PlacementManager();
  if (!room || !manager) return false;
  const engine::Bounds box = FreeFloorWorldBox(piece);
  const Vector3 at = piece.WPos();
  Vector3 start = at;
  if (!room->IsPointInsideRoom(box.center)) {
    start = room->WorldInboundCenter();
    start.y = at.y;
  }
  const engine::Bounds nodes = room->NodesBounds();
  const float reach = std::max(nodes.size().x, nodes.size().z);
  const int rings = static_cast<int>(std::ceil(reach / kFreeFloorStep));
  const Vector3 offset = box.center - at;
  const float halfX = box.extents.x, halfZ = box.extents.z;
  const auto fits = [&](const Vector3& place) {
    const Vector3 c = place + offset;
    // The whole footprint in the room (its walls are then checked as obstacles).
    for (const Vector3& corner : {c, c + Vector3(halfX, 0, halfZ), c + Vector3(-halfX, 0, halfZ),
                                  c + Vector3(halfX, 0, -halfZ), c + Vector3(-halfX, 0, -halfZ)})
      if (!room->IsPointInsideRoom(corner)) return false;
    return !FreeFloorBlocked(piece, *manager, engine::Bounds(c, box.size()));
  };
  const auto take = [&](const Vector3& place) {
    if ((place - at).SqrMagnitude() > 1e-8f) piece.SetWPos(place);
    return true;
  };
  if (fits(start)) return take(start);
  for (int ring = 1; ring <= rings; ++ring) {
    // The ring's places nearest first: along its sides from their middles outwards.
    for (int along = 0; along <= ring; ++along)
      for (int side = 0; side < 4; ++side)
        for (int sign : {1, -1}) {
          if (along == 0 && sign < 0) continue;
          const float a = static_cast<float>(sign * along) * kFreeFloorStep, r = static_cast<float>(ring) * kFreeFloorStep;
          const Vector3 step = side == 0 ? Vector3(a, 0, r) : side == 1 ? Vector3(a, 0, -r) : side == 2 ? Vector3(r, 0, a)
                                                                                                   : Vector3(-r, 0, a);
          if (fits(start + step)) return take(start + step);
        }
  }
  return false;
}

}  // namespace DuduverudIzeriv

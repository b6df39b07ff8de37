// The room camera's view of the plan: the clamp frame, the selected floor's rooms and the floor
// events. Kept apart so that the camera depends on the plan's public API in one place.

#include "plan/PlanArea.h"
#include "plan/PlanFloor.h"
#include "plan/PlanManager.h"
#include "plan/PlanRoom.h"
#include "engine/scene/Transform.h"
#include "views/RoomCamera.h"

namespace DuduverudIzeriv {

namespace {

PlanArea* AreaOf(const PlanManager* manager) { return manager ? manager->Area() : nullptr; }

}  // namespace

std::optional<RoomCamera::PlanFrame> RoomCamera::GetPlanFrame() const {
  const PlanManager* manager = roomManager.Get();
  const PlanArea* area = AreaOf(manager);
  if (!area) return std::nullopt;
  // The area's bounds are in its own space; the clamp works in the plan manager's frame.
  const engine::Transform& managerTrs = manager->GetTransform();
  const engine::Matrix4x4 areaToManager =
      managerTrs.GetWorldToLocalMatrix() * area->GetTransform().GetLocalToWorldMatrix();
  const engine::Bounds& b = area->Bounds();
  engine::Bounds inManager(areaToManager.MultiplyPoint3x4(b.center), engine::Vector3());
  const engine::Vector3 mn = b.min(), mx = b.max();
  for (int i = 0; i < 8; ++i) {
    const engine::Vector3 corner((i & 1) ? mx.x : mn.x, (i & 2) ? mx.y : mn.y, (i & 4) ? mx.z : mn.z);
    inManager.Encapsulate(areaToManager.MultiplyPoint3x4(corner));
  }
  return PlanFrame{inManager, managerTrs.GetLocalToWorldMatrix(), managerTrs.GetWorldToLocalMatrix()};
}

std::optional<engine::Vector3> RoomCamera::SelectedFloorRoomsSize() const {
  const PlanArea* area = AreaOf(roomManager.Get());
  const PlanArea::PlanFloor* floor = area ? area->SelectedFloor() : nullptr;
  if (!floor) return std::nullopt;
  // The union of the rooms' node bounds, grown from an empty box at the origin.
  engine::Bounds rooms;
  for (const auto& room : floor->Rooms())
    if (room) rooms.Encapsulate(room->NodesBounds());
  return rooms.size();
}

void RoomCamera::SubscribePlan() {
  UnsubscribePlan();
  PlanManager* manager = roomManager.Get();
  if (!manager) return;
  subscribedPlan_ = roomManager;
  const engine::Handle<RoomCamera> self(this);
  // A selected floor, the selected floor of a new plan area or of a restored plan moves the target.
  auto selectedOf = [](const PlanArea* area) { return area ? area->SelectedFloor() : nullptr; };
  floorSubscription_ = manager->onFloorSelected.Subscribe([self](PlanArea::PlanFloor* floor) {
    if (self.Exists()) self->OnPlanFloorSelected(floor);
  });
  areaSubscription_ = manager->onAreaChanged.Subscribe([self, selectedOf](PlanArea* area) {
    if (self.Exists()) self->OnPlanFloorSelected(selectedOf(area));
  });
  const engine::Handle<PlanManager> plan(manager);
  restoreSubscription_ = manager->onDeserializeComplete.Subscribe([self, plan, selectedOf] {
    if (self.Exists() && plan.Exists()) self->OnPlanFloorSelected(selectedOf(plan->Area()));
  });
}

void RoomCamera::UnsubscribePlan() {
  floorSubscription_.Reset();
  areaSubscription_.Reset();
  restoreSubscription_.Reset();
  subscribedPlan_.Reset();
}

}  // namespace DuduverudIzeriv

#include "plan/PlanRoom.h"

#include "plan/PlanFloor.h"
#include "plan/PlanWall.h"

namespace DuduverudIzeriv {

std::shared_ptr<PlanRoom> PlanRoom::InstantiateRoom(const std::shared_ptr<PlanArea::PlanFloor>& floor,
                                                    const std::vector<WallPtr>& walls) {
  auto room = std::make_shared<PlanRoom>();
  Register(room, floor, walls);
  return room;
}

void PlanRoom::Register(const std::shared_ptr<PlanRoom>& room, const std::shared_ptr<PlanArea::PlanFloor>& floor,
                        const std::vector<WallPtr>& walls) {
  room->parentFloor_ = floor;
  for (const auto& wall : walls) {
    if (!wall) continue;
    room->walls_.push_back(wall);
    wall->AddRoom(room);
  }
  room->UpdateFloor();
  if (floor) floor->AddRoom(room);
}

std::vector<PlanRoom::WallPtr> PlanRoom::Walls() const {
  std::vector<WallPtr> out;
  for (const auto& w : walls_)
    if (auto wall = w.lock()) out.push_back(wall);
  return out;
}

void PlanRoom::SetRoomName(const std::string& name) {
  if (name_ == name) return;
  name_ = name;
  if (auto floor = ParentFloor(); floor && !disposed_) floor->AddModifiedRoom(shared_from_this());
}

void PlanRoom::Destroy() {
  if (disposed_) return;
  disposed_ = true;
  auto self = shared_from_this();  // the floor may hold the last reference
  for (const auto& wall : Walls()) wall->RemoveRoom(self);
  if (auto floor = ParentFloor()) floor->RemoveRoom(this);
}

}  // namespace DuduverudIzeriv

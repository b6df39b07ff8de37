// PlanArea::PlanFloor: copying another floor's graph; the wall widths of its rooms.

#include <exception>
#include <string>
#include <unordered_map>

#include "engine/core/Log.h"
#include "plan/PlanFloor.h"
#include "plan/PlanNode.h"
#include "plan/PlanRoom.h"
#include "plan/PlanWall.h"
#include "plan/PlanWallData.h"

namespace DuduverudIzeriv {

void PlanArea::PlanFloor::SetWallsWidth(float width) {
  for (const RoomPtr& room : rooms.ToVector()) room->SetWallsWidth(width);
}

bool PlanArea::PlanFloor::IsWallsWidthDifferent() const {
  for (const RoomPtr& room : rooms)
    if (room->IsWallsWidthDifferent()) return true;
  return false;
}

void PlanArea::PlanFloor::CopyWalls(const PlanFloor& other) {
  if (&other == this) return;
  DestroyWalls();
  auto self = shared_from_this();
  // Nodes first, so every copy keeps its source's id.
  for (const auto& [id, source] : other.m_nodesMap) {
    auto node = std::make_shared<Node>(source->Position(), self);
    node->SetID(id);
    AddNode(node);
  }
  std::unordered_map<const Wall*, WallPtr> copies;
  for (const auto& source : other.walls) {
    if (source->Disposed() || !source->N1() || !source->N2()) continue;
    try {
      auto wall = Wall::Create(GetNodeByID(source->N1()->ID()), GetNodeByID(source->N2()->ID()), self, "");
      Serialization::PlanWallData record = source->Serialize();
      record.sId.clear();  // the copy is a wall of its own
      wall->Deserialize(&record);
      copies[source.get()] = wall;
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("CopyWalls: a wall could not be copied: ") + e.what());
    }
  }
  for (const auto& source : other.rooms) {
    std::vector<WallPtr> roomWalls;
    for (const auto& w : source->Walls())
      if (auto it = copies.find(w.get()); it != copies.end()) roomWalls.push_back(it->second);
    try {
      RoomPtr room = CreateNewRoom(roomWalls);
      room->SetRoomName(source->RoomName());
      room->SetUiOffset(source->UiOffset());
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("CopyWalls: a room could not be copied: ") + e.what());
    }
  }
}

}  // namespace DuduverudIzeriv

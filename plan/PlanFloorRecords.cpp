// PlanArea::PlanFloor: the floor's scheme record, written and loaded, and the copy of another
// floor through it.

#include <stdexcept>
#include <string>
#include <unordered_map>

#include "engine/core/Log.h"
#include "plan/PlanFloor.h"
#include "plan/PlanNode.h"
#include "plan/PlanRoom.h"
#include "plan/PlanSchemeData.h"
#include "plan/PlanWall.h"
#include "plan/PlanWallData.h"

namespace DuduverudIzeriv {

using Serialization::FloorSchemeData;

/* WRITING */

void PlanArea::PlanFloor::SerializeNodes(FloorSchemeData& scheme, const std::vector<NodePtr>& nodesArr) {
  // Null nodes are skipped, so the list can be shorter than nodesArr. Walls name their nodes by
  // id, not by place, so a gap shifts nothing.
  scheme.nodesD.clear();
  scheme.nodesD.reserve(nodesArr.size());
  for (const NodePtr& n : nodesArr)
    if (n) scheme.nodesD.emplace_back(n->ID(), n->Position());
}

// Returns each written wall's index in scheme.walls, which the room records then store. The index
// is the size of the output so far, not the place in wallsArr: {A, null, B} gives A 0 and B 1.
std::unordered_map<const PlanArea::Wall*, int> PlanArea::PlanFloor::SerializeWalls(FloorSchemeData& scheme,
                                                                                  const std::vector<WallPtr>& wallsArr) {
  std::unordered_map<const Wall*, int> positions;
  scheme.walls.clear();
  scheme.walls.reserve(wallsArr.size());
  for (const WallPtr& w : wallsArr) {
    if (!w) continue;
    positions[w.get()] = static_cast<int>(scheme.walls.size());
    scheme.walls.push_back(w->Serialize());
  }
  return positions;
}

// wallIds must come from SerializeWalls on the same scheme. A room wall missing from it is left
// out of the room's record without notice.
void PlanArea::PlanFloor::SerializeRooms(FloorSchemeData& scheme, const std::vector<RoomPtr>& roomsArr,
                                         const std::unordered_map<const Wall*, int>& wallIds) {
  scheme.rooms.clear();
  scheme.rooms.reserve(roomsArr.size());
  for (const RoomPtr& room : roomsArr) {
    if (!room) continue;
    Serialization::PlanRoomData data = room->Serialize();
    for (const WallPtr& w : room->Walls())
      if (auto it = wallIds.find(w.get()); it != wallIds.end()) data.wallIds.push_back(it->second);
    scheme.rooms.push_back(std::move(data));
  }
}

FloorSchemeData PlanArea::PlanFloor::SerializeScheme() const {
  FloorSchemeData scheme;
  scheme.height = Height();
  SerializeNodes(scheme, Nodes());
  const auto positions = SerializeWalls(scheme, walls.ToVector());
  SerializeRooms(scheme, rooms.ToVector(), positions);
  return scheme;
}

// Writes just the given rooms with the walls and nodes they use. An empty list gives null.
std::shared_ptr<FloorSchemeData> PlanArea::PlanFloor::SerializeRooms(const std::vector<RoomPtr>& roomsArr) {
  if (roomsArr.empty()) return nullptr;
  InsertionOrderedSet<WallPtr> roomWalls;
  std::map<std::uint32_t, NodePtr> roomNodes;  // ascending id, as a floor writes them
  for (const RoomPtr& room : roomsArr) {
    if (!room) continue;
    for (const WallPtr& w : room->Walls()) {
      // A wall between two of the rooms is written once, and both rooms then refer to the same
      // index.
      if (!roomWalls.Add(w)) continue;
      for (const NodePtr& n : {w->N1(), w->N2()})
        if (n) roomNodes.emplace(n->ID(), n);
    }
  }
  auto scheme = std::make_shared<FloorSchemeData>();
  std::vector<NodePtr> nodesArr;
  for (const auto& [id, n] : roomNodes) nodesArr.push_back(n);
  SerializeNodes(*scheme, nodesArr);
  const auto positions = SerializeWalls(*scheme, roomWalls.ToVector());
  SerializeRooms(*scheme, roomsArr, positions);
  return scheme;
}

/* READING */

void PlanArea::PlanFloor::DeserializeScheme(const FloorSchemeData& source) {
  // Checked before anything is built, so a bad record throws and leaves the floor as it was.
  if (std::string error = source.FindError(); !error.empty()) throw std::invalid_argument(error);
  // Without old nodes the caller's record is read in place; otherwise a private copy is upgraded,
  // which BuildScheme may then empty.
  if (source.nodes.empty()) {
    BuildScheme(source, nullptr);
    return;
  }
  FloorSchemeData upgraded = source;
  upgraded.UpgradeOldNodes();
  BuildScheme(upgraded, &upgraded);
}

// Upgrades and empties the caller's record itself, which spares the copy; its walls, nodes and
// rooms are gone afterwards.
void PlanArea::PlanFloor::DeserializeScheme(FloorSchemeData&& source) {
  if (std::string error = source.FindError(); !error.empty()) throw std::invalid_argument(error);
  if (!source.nodes.empty()) source.UpgradeOldNodes();
  BuildScheme(source, &source);
}

// Builds nodes, walls and rooms in that order, since walls look nodes up by id and rooms look
// walls up by index. release is null or the same record as scheme, whose lists are freed once
// used. scheme.height is not applied here.
void PlanArea::PlanFloor::BuildScheme(const FloorSchemeData& scheme, FloorSchemeData* release) {
  const FloorSchemeData* psd = &scheme;
  auto self = shared_from_this();
  std::unordered_map<std::uint32_t, NodePtr> table;
  for (const Serialization::PlanNodeData& record : psd->nodesD) {
    auto node = std::make_shared<Node>(record.pos, self);
    node->SetID(record.iId);
    table[record.iId] = node;  // a later record of the same id wins
  }
  std::vector<WallPtr> schemeWalls;
  schemeWalls.reserve(psd->walls.size());
  for (const Serialization::PlanWallData& record : psd->walls) {
    // at() throws if no node record has the id. One wall is pushed for each record, so index 2 in
    // a room's wallIds means the third record.
    WallPtr wall = Wall::Create(table.at(record.n1), table.at(record.n2), self, record.sId);
    schemeWalls.push_back(wall);
    wall->Deserialize(&record);
  }
  table.clear();
  if (release) {
    // Built: the records of a large plan go before its rooms and their objects come.
    std::vector<Serialization::PlanWallData>().swap(release->walls);
    // Swapping with an empty temporary frees the memory, where clear() would keep the capacity.
    // psd points to the same record, so its walls and nodes must not be read from here on.
    std::vector<Serialization::PlanNodeData>().swap(release->nodesD);
    decltype(release->nodes)().swap(release->nodes);
  }
  for (const Serialization::PlanRoomData& record : psd->rooms) {
    std::vector<WallPtr> roomWalls;
    roomWalls.reserve(record.wallIds.size());
    // A negative index turns into a huge one in the cast, so at() throws for it too.
    for (const std::int64_t idx : record.wallIds) roomWalls.push_back(schemeWalls.at(static_cast<std::size_t>(idx)));
    RoomPtr room = CreateNewRoom(roomWalls);
    room->Deserialize(&record);
  }
  if (release) std::vector<Serialization::PlanRoomData>().swap(release->rooms);
  // Nothing waits for the next frame: the walls, rooms and their events are ready on return.
  Update();
}

/* COPY */

void PlanArea::PlanFloor::CopyWalls(const PlanFloor& other) {
  // DestroyWalls would otherwise empty the source before it is serialised.
  if (&other == this) return;
  DestroyWalls();
  FloorSchemeData scheme = other.SerializeScheme();
  for (Serialization::PlanWallData& record : scheme.walls) record.sId.clear();  // the copies are walls of their own
  try {
    DeserializeScheme(scheme);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("CopyWalls: the floor could not be copied: ") + e.what());
  }
}

}  // namespace DuduverudIzeriv

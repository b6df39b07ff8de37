/*
 * Validates saved plan records before they are used and converts the older node list to the
 * current one. The plan's check adds up the counts over all floors first, then lets each floor
 * check itself, and the first failure comes back as a Russian message with the floor's number in
 * front. An empty string means the record is accepted. The floor check understands both node
 * forms, so it gives a meaningful answer before or after the upgrade.
 */
#include "plan/PlanSchemeData.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace DuduverudIzeriv::Serialization {

namespace {

bool Finite(const engine::Vector2& v) { return std::isfinite(v.x) && std::isfinite(v.y); }
// The limit itself still passes. NaN fails this comparison, so callers test for finiteness first
// to give that case its own message.
bool Near(float v) { return std::fabs(v) <= FloorSchemeData::kMaxCoordinate; }
bool Near(const engine::Vector2& v) { return Near(v.x) && Near(v.y); }

}  // namespace

void FloorSchemeData::UpgradeOldNodes() {
  // Walls in the current form already hold real ids; without this return they would be raised by
  // one on every call.
  if (nodes.empty()) return;
  std::vector<PlanNodeData> upgraded;
  upgraded.reserve(nodes.size() + nodesD.size());
  for (std::size_t i = 0; i < nodes.size(); ++i)
    upgraded.emplace_back(static_cast<std::uint32_t>(i + 1), engine::Vector2(nodes[i].x, nodes[i].y));
  upgraded.insert(upgraded.end(), nodesD.begin(), nodesD.end());
  nodesD = std::move(upgraded);
  // With three old nodes the ids become 1, 2 and 3, and a wall stored as 0-2 becomes 1-3. Ends
  // that name a nodesD entry are raised too, while the entry's own id stays as it was.
  for (PlanWallData& w : walls) {
    ++w.n1;
    ++w.n2;
  }
  // An empty list marks the record as upgraded: a second call does nothing and FindError stops
  // shifting the walls' ends.
  nodes.clear();
}

std::string FloorSchemeData::FindError() const {
  // One floor loaded on its own (walls from text, a copied floor) keeps to the plan's limits too.
  if (walls.size() > PlanAreaData::kMaxWalls)
    return "слишком много стен: " + std::to_string(walls.size()) + ", можно не больше " +
           std::to_string(PlanAreaData::kMaxWalls);
  if (nodes.size() + nodesD.size() > PlanAreaData::kMaxNodes)
    return "слишком много узлов: " + std::to_string(nodes.size() + nodesD.size()) + ", можно не больше " +
           std::to_string(PlanAreaData::kMaxNodes);
  // NaN would slip through the comparison below, so it is caught here. A negative height passes,
  // because GetHeightOrDefault replaces it.
  if (!std::isfinite(height)) return "высота этажа не является числом";
  if (height > kMaxLength) return "высота этажа больше " + std::to_string(static_cast<int>(kMaxLength)) + " м";
  std::unordered_set<std::uint32_t> ids;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    // Only x and y count, the same two values that UpgradeOldNodes carries over.
    if (!std::isfinite(nodes[i].x) || !std::isfinite(nodes[i].y))
      return "положение узла " + std::to_string(i + 1) + " не является числом";
    if (!Near(nodes[i].x) || !Near(nodes[i].y)) return "узел " + std::to_string(i + 1) + " лежит дальше 100 км от начала плана";
    ids.insert(static_cast<std::uint32_t>(i + 1));
  }
  for (const PlanNodeData& n : nodesD) {
    if (n.iId == 0) return "узел без номера";
    if (!Finite(n.pos)) return "положение узла " + std::to_string(n.iId) + " не является числом";
    if (!Near(n.pos)) return "узел " + std::to_string(n.iId) + " лежит дальше 100 км от начала плана";
    ids.insert(n.iId);
  }
  // The older form counts the walls' ends from 0.
  const std::uint64_t shift = nodes.empty() ? 0 : 1;
  // Widened to 64 bits so that the largest id plus one becomes 4294967296 and is refused below; in
  // 32 bits it would wrap to 0.
  const auto endId = [shift](std::uint32_t id) { return std::uint64_t{id} + shift; };
  for (std::size_t i = 0; i < walls.size(); ++i) {
    const PlanWallData& w = walls[i];
    const std::string name = "стена " + std::to_string(i + 1);
    for (const std::uint64_t id : {endId(w.n1), endId(w.n2)})
      if (id > UINT32_MAX || !ids.contains(static_cast<std::uint32_t>(id)))
        return name + " ссылается на отсутствующий узел " + std::to_string(id);
    // Both ends get the same shift, so the raw values can be compared.
    if (w.n1 == w.n2) return name + " начинается и кончается в одном узле";
    if (!std::isfinite(w.width)) return name + ": толщина не является числом";
    if (std::fabs(w.width) > kMaxLength) return name + ": толщина больше " + std::to_string(static_cast<int>(kMaxLength)) + " м";
  }
  for (std::size_t r = 0; r < rooms.size(); ++r) {
    const std::string name = "комната " + std::to_string(r + 1);
    std::unordered_set<std::int64_t> members;
    std::unordered_map<std::uint64_t, int> touches;  // node id -> member walls ending there
    for (const std::int64_t idx : rooms[r].wallIds) {
      if (idx < 0 || static_cast<std::size_t>(idx) >= walls.size())
        return name + " ссылается на отсутствующую стену " + std::to_string(idx);
      // A wall listed twice counts once; otherwise it would touch both its nodes twice and look
      // like a closed loop.
      if (!members.insert(idx).second) continue;
      // Walls 1-2, 2-3, 3-1 give every node two touches. An open chain 1-2, 2-3, 3-4 leaves nodes
      // 1 and 4 with one, which is refused below.
      ++touches[endId(walls[static_cast<std::size_t>(idx)].n1)];
      ++touches[endId(walls[static_cast<std::size_t>(idx)].n2)];
    }
    // Counts distinct walls, so the list 0, 1, 1 has two and is refused.
    if (members.size() < 3) return name + " имеет меньше трёх стен";
    // A walk around the room leaves every node through another of the room's walls.
    for (const auto& [id, count] : touches)
      if (count < 2) return name + ": контур стен не замкнут у узла " + std::to_string(id);
  }
  return {};
}

std::string PlanAreaData::FindError() const {
  // Counted first, so an oversized plan costs no check of its contents.
  const std::size_t floors = 1 + otherFloorsData.size();
  std::size_t walls = schemeData.walls.size();
  std::size_t nodes = schemeData.nodes.size() + schemeData.nodesD.size();
  for (const FloorSchemeData& floor : otherFloorsData) {
    walls += floor.walls.size();
    nodes += floor.nodes.size() + floor.nodesD.size();
  }
  const auto tooLarge = [](std::size_t count, const char* what, std::size_t limit) {
    return "План слишком велик: " + std::to_string(count) + " " + what + ", можно не больше " + std::to_string(limit);
  };
  if (floors > kMaxFloors) return tooLarge(floors, "этажей", kMaxFloors);
  // Two floors of 60000 walls each would pass their own checks, but together they make 120000 and
  // are refused here.
  if (walls > kMaxWalls) return tooLarge(walls, "стен", kMaxWalls);
  if (nodes > kMaxNodes) return tooLarge(nodes, "узлов", kMaxNodes);
  if (std::string error = schemeData.FindError(); !error.empty()) return "Этаж 1: " + error;
  // The bottom floor is number 1 in the messages, so entry 0 of otherFloorsData is reported as
  // floor 2.
  for (std::size_t i = 0; i < otherFloorsData.size(); ++i)
    if (std::string error = otherFloorsData[i].FindError(); !error.empty())
      return "Этаж " + std::to_string(i + 2) + ": " + error;
  return {};
}

}  // namespace DuduverudIzeriv::Serialization

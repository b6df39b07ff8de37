// The room search on plans that are easy to get wrong: nested rooms, dangling walls, walls shared
// by several rooms, walls split in line, loops hanging on one node. Each plan is loaded without
// rooms, the search runs from one node of each network, and the rooms found are compared in
// order: their nodes in loop order and their walls in set order, by position in the plan. A
// second search over the same plan keeps every room as it was.

#include <string>
#include <unordered_map>
#include <vector>

#include "plan/PlanSchemeData.h"
#include "tests/plan/RoomFixture.h"

namespace plan_testing {
namespace {

struct PlanCase {
  const char* name;
  std::vector<Vector2> nodes;
  std::vector<std::pair<int, int>> walls;  // node positions
  std::vector<int> searchFrom;             // one node of each network
  // Per room in the floor's order: "nodes n0 n1 … | walls w0 w1 …".
  std::vector<std::string> rooms;
};

class RoomSearchTable : public RoomFixture {
 protected:
  void Load(const PlanCase& c) {
    Serialization::FloorSchemeData scheme;
    scheme.height = 2.7f;
    for (std::size_t i = 0; i < c.nodes.size(); ++i)
      scheme.nodesD.emplace_back(static_cast<std::uint32_t>(i + 1), c.nodes[i]);
    for (const auto& [a, b] : c.walls) {
      Serialization::PlanWallData w;
      w.n1 = static_cast<std::uint32_t>(a + 1);
      w.n2 = static_cast<std::uint32_t>(b + 1);
      w.width = 0.1f;
      scheme.walls.push_back(w);
    }
    floor->DestroyWalls();
    floor->DeserializeScheme(scheme);
    walls = floor->Walls();
    for (const auto& w : walls)
      for (const auto& n : {w->N1(), w->N2()}) nodeIds[n.get()] = static_cast<int>(n->ID()) - 1;
    for (std::size_t i = 0; i < walls.size(); ++i) wallIds[walls[i].get()] = static_cast<int>(i);
  }
  std::string Describe(const RoomPtr& room) {
    std::string out = "nodes";
    for (const auto& n : room->PolyNodes()) out += " " + std::to_string(nodeIds.at(n.get()));
    out += " | walls";
    for (const auto& w : room->Walls()) out += " " + std::to_string(wallIds.at(w.get()));
    return out;
  }
  std::vector<std::string> Found() {
    std::vector<std::string> out;
    for (const auto& room : floor->Rooms()) out.push_back(Describe(room));
    return out;
  }
  void Search(const PlanCase& c) {
    for (const int n : c.searchFrom) floor->RcalculateRooms(*floor->GetNodeByID(static_cast<std::uint32_t>(n + 1)));
  }

  std::vector<WallPtr> walls;
  std::unordered_map<const Node*, int> nodeIds;
  std::unordered_map<const Wall*, int> wallIds;
};

const PlanCase kCases[] = {
    {"one square",
     {{0, 0}, {4, 0}, {4, 4}, {0, 4}},
     {{0, 1}, {1, 2}, {2, 3}, {3, 0}},
     {0},
     {"nodes 0 3 2 1 | walls 0 3 2 1"}},
    {"a square inside a square, not joined",
     {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {3, 3}, {7, 3}, {7, 7}, {3, 7}},
     {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6}, {6, 7}, {7, 4}},
     {0, 4},
     {"nodes 0 3 2 1 | walls 0 3 2 1",
      "nodes 4 7 6 5 | walls 4 7 6 5"}},
    {"a square inside a square, joined by one wall",
     {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {3, 3}, {7, 3}, {7, 7}, {3, 7}},
     {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6}, {6, 7}, {7, 4}, {0, 4}},
     {0},
     {"nodes 0 3 2 1 | walls 0 1 2 3",
      "nodes 4 7 6 5 | walls 4 5 6 7"}},
    {"dangling walls inside, outside and a branched spur",
     {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {2, 0}, {2, 1.5f}, {4, 2}, {6, 2}, {7, 2}, {6, 3}},
     {{0, 4}, {4, 1}, {1, 6}, {6, 2}, {2, 3}, {3, 0}, {4, 5}, {6, 7}, {7, 8}, {7, 9}},
     {0},
     {"nodes 0 3 2 6 1 4 | walls 0 5 4 3 2 1"}},
    {"four rooms round one node",
     {{0, 0}, {2, 0}, {4, 0}, {0, 2}, {2, 2}, {4, 2}, {0, 4}, {2, 4}, {4, 4}},
     {{0, 1}, {1, 2}, {3, 4}, {4, 5}, {6, 7}, {7, 8}, {0, 3}, {3, 6}, {1, 4}, {4, 7}, {2, 5}, {5, 8}},
     {4},
     {"nodes 0 1 4 3 | walls 6 0 8 2",
      "nodes 3 6 7 4 | walls 2 9 4 7",
      "nodes 4 7 8 5 | walls 3 11 5 9",
      "nodes 1 2 5 4 | walls 8 1 10 3"}},
    {"walls split in line, a wall across between two split points",
     {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 3}, {2, 3}, {1, 3}, {0, 3}},
     {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 0}, {1, 6}},
     {0},
     {"nodes 1 0 7 6 | walls 8 6 7 0",
      "nodes 1 6 5 4 3 2 | walls 1 2 3 4 5 8"}},
    {"two triangles hanging on one node",
     {{0, 0}, {2, 1}, {2, -1}, {-2, 1}, {-2, -1}},
     {{0, 1}, {1, 2}, {2, 0}, {0, 3}, {3, 4}, {4, 0}},
     {0},
     {"nodes 0 2 1 | walls 0 1 2",
      "nodes 0 4 3 | walls 3 4 5"}},
    {"a room with closets hanging at two corners",
     {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {-1, -1}, {0, -1}, {5, 4}, {5, 5}},
     {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 4}, {4, 5}, {5, 0}, {2, 6}, {6, 7}, {7, 2}},
     {0},
     {"nodes 0 5 4 | walls 4 5 6",
      "nodes 2 7 6 | walls 7 8 9",
      "nodes 0 3 2 1 | walls 0 3 2 1"}},
    {"two rooms joined by a corridor wall",
     {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {5, 0}, {7, 0}, {7, 2}, {5, 2}},
     {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6}, {6, 7}, {7, 4}, {1, 4}},
     {0},
     {"nodes 0 3 2 1 | walls 0 3 2 1",
      "nodes 4 7 6 5 | walls 4 5 6 7"}},
};

TEST_F(RoomSearchTable, TheRoomsFoundAndTheirOrderMatchTheTable) {
  for (const PlanCase& c : kCases) {
    SCOPED_TRACE(c.name);
    Load(c);
    ASSERT_EQ(floor->RoomsCount(), 0);
    Search(c);
    const std::vector<std::string> found = Found();
    EXPECT_EQ(found, c.rooms);
    // Searching again matches every room to its own loop: same objects, same order, same loops.
    const auto before = floor->Rooms();
    Search(c);
    EXPECT_EQ(floor->Rooms(), before);
    EXPECT_EQ(Found(), found);
  }
}

}  // namespace
}  // namespace plan_testing

/*
 * Pins the JSON form of the plan records and the upgrade of older floors to nodes that carry ids.
 * Default records are serialized to compare their key order, and FloorSchemeData is upgraded first
 * on its own and then as part of a plan that PlanManager deserializes. The last test goes the
 * other way and turns the record of a live wall back into nodes on a floor.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/JsonUtility.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "plan/PlanManager.h"
#include "plan/PlanSchemeData.h"
#include "tests/plan/PlanFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace DuduverudIzeriv;
using namespace DuduverudIzeriv::Serialization;

// Parses into ordered_json because plain nlohmann::json sorts its keys, which would hide the order
// in which the record was written.
std::vector<std::string> Keys(const engine::JsonRecord& record) {
  const auto j = nlohmann::ordered_json::parse(engine::JsonUtility::ToJson(record));
  std::vector<std::string> keys;
  for (const auto& [k, v] : j.items()) keys.push_back(k);
  return keys;
}

TEST(PlanSchemeRecords, APlanRecordStartsWithTheAreaAndEndsWithTheFloorsAndPlanParts) {
  const std::vector<std::string> keys = Keys(PlanAreaData{});
  // Stops the test before the iterator arithmetic below could leave the vector; with ten keys or
  // more the first five and the last five cannot overlap.
  ASSERT_GE(keys.size(), 10u);
  EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + 5),
            (std::vector<std::string>{"objects", "height", "length", "width", "wallMaterials"}));
  EXPECT_EQ(std::vector<std::string>(keys.end() - 5, keys.end()),
            (std::vector<std::string>{"schemeData", "otherFloorsData", "estimateData", "dimensionsData",
                                      "markNotesData"}));
  // An empty list must be written as an empty array. Were the key left out, operator[] would
  // insert null here and is_array would fail.
  const auto j = nlohmann::json::parse(engine::JsonUtility::ToJson(PlanAreaData{}));
  EXPECT_TRUE(j["wallMaterials"].is_array() && j["wallMaterials"].empty());
  EXPECT_EQ(Keys(FloorSchemeData{}), (std::vector<std::string>{"height", "nodes", "nodesD", "walls", "rooms"}));
  EXPECT_EQ(Keys(PlanRoomData{}), (std::vector<std::string>{"wallIds", "name", "uiOffs", "floorMC", "roofMC"}));
  EXPECT_EQ(Keys(PlanNodeData{}), (std::vector<std::string>{"iId", "pos"}));
  EXPECT_EQ(Keys(PlanRoomTemplateData{}), (std::vector<std::string>{"objects", "schemeData"}));
}

TEST(PlanSchemeRecords, HeightOrDefault) {
  // Zero and negative heights count as unset, and so does the tiny positive 1e-7, so the check is
  // not a plain comparison with zero.
  const struct {
    float height, expected;
  } cases[] = {{0, 2.7f}, {-1, 2.7f}, {1e-7f, 2.7f}, {3.0f, 3.0f}};
  for (const auto& c : cases) {
    FloorSchemeData floor;
    floor.height = c.height;
    EXPECT_FLOAT_EQ(floor.GetHeightOrDefault(2.7f), c.expected) << c.height;
  }
}

TEST(PlanSchemeRecords, TheOlderNodeFormGetsIdsFromOneAndTheWallsFollow) {
  auto floor = engine::JsonUtility::FromJson<FloorSchemeData>(
      R"({"height":2.5,"nodes":[{"x":0,"y":0,"z":0},{"x":4,"y":0,"z":0}],"walls":[{"n1":0,"n2":1,"width":0.2}]})");
  // In the older form the walls name their nodes by position in the list, counted from zero. The
  // upgrade numbers the nodes from one and shifts the walls with them, so n1 = 0 becomes id 1 and
  // n2 = 1 becomes id 2.
  floor.UpgradeOldNodes();
  ASSERT_EQ(floor.nodesD.size(), 2u);
  EXPECT_EQ(floor.nodesD[0].iId, 1u);
  EXPECT_EQ(floor.nodesD[1].iId, 2u);
  EXPECT_FLOAT_EQ(floor.nodesD[1].pos.x, 4);
  ASSERT_EQ(floor.walls.size(), 1u);
  EXPECT_EQ(floor.walls[0].n1, 1u);
  EXPECT_EQ(floor.walls[0].n2, 2u);
  EXPECT_TRUE(floor.nodes.empty());
  floor.UpgradeOldNodes();  // already upgraded: nothing moves
  EXPECT_EQ(floor.walls[0].n2, 2u);

  FloorSchemeData current;
  // A record that already has nodesD keeps its own ids: 7 is neither renumbered to 1 nor shifted
  // to 8 in the wall.
  current.nodesD = {{7, {1, 1}}};
  current.walls.resize(1);
  current.walls[0].n1 = 7;
  current.UpgradeOldNodes();
  EXPECT_EQ(current.nodesD[0].iId, 7u);
  EXPECT_EQ(current.walls[0].n1, 7u);
}

TEST(PlanSchemeRecords, ThePlanManagerReadsAPlanRecordWithOldFloorsUpgraded) {
  engine::World world;
  testing_support::LogCapture log;
  auto* plan = engine::SceneObject::Create("Plan")->AddComponent<PlanManager>();
  PlanAreaData* seen = nullptr;
  // The event passes the base record type, so the cast gives null unless the manager built a
  // PlanAreaData. The pointer is read after DeserializeFromJson returns, so the record has to
  // outlive that call.
  plan->onDeserializeStart.Add([&](RoomArea*, RoomAreaData* data) { seen = dynamic_cast<PlanAreaData*>(data); });
  plan->DeserializeFromJson(
      R"({"width":6,"schemeData":{"nodes":[{"x":0,"y":0,"z":0},{"x":3,"y":0,"z":0}],"walls":[{"n1":0,"n2":1}]},)"
      R"("otherFloorsData":[{"height":3,"nodes":[{"x":1,"y":1,"z":0}]}]})");
  ASSERT_NE(seen, nullptr);
  // The wall was written with n2 = 1, so reading 2 shows that the main floor went through the
  // upgrade as well as the one in otherFloorsData.
  EXPECT_EQ(seen->schemeData.walls[0].n2, 2u);
  ASSERT_EQ(seen->otherFloorsData.size(), 1u);
  EXPECT_EQ(seen->otherFloorsData[0].nodesD.size(), 1u);
}

}  // namespace


namespace plan_testing {
namespace {

using PlanWallNodeRecord = PlanFixture;

TEST_F(PlanWallNodeRecord, TryGetNodeMakesAMissingEndFromTheSnapshotPositionsOnly) {
  auto wall = floor->CreateNewWall(Vector2(0, 0), Vector2(4, 0));
  Serialization::PlanWallData data = wall->Serialize();
  auto first = data.TryGetNode(0, floor);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->ID(), data.n1);  // held by the floor

  // An id the floor does not hold forces the fallback: end 1 takes the second entry of nsArr, (5,
  // 1), and the new node keeps the requested id 77.
  data.n2 = 77;  // not on the floor
  data.nsArr = {Vector2(0, 0), Vector2(5, 1)};
  auto made = data.TryGetNode(1, floor);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->ID(), 77u);
  EXPECT_FLOAT_EQ(made->Position().x, 5);
  EXPECT_FLOAT_EQ(made->Position().y, 1);

  // With a single position left, end 1 has nothing to be built from. A null floor and an end index
  // below zero also give null.
  data.nsArr = {Vector2(0, 0)};
  EXPECT_EQ(data.TryGetNode(1, floor), nullptr);
  EXPECT_EQ(data.TryGetNode(1, nullptr), nullptr);
  EXPECT_EQ(data.TryGetNode(-1, floor), nullptr);
}

}  // namespace
}  // namespace plan_testing

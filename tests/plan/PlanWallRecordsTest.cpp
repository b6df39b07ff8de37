/*
 * Checks how a wall is written to a PlanWallData record and how such a record is applied to a live
 * wall or used to make a deleted one again. Serialize leaves the node positions out, while
 * ESerialize and SerializeToJSON fill nsArr with both. Deserialize and EDeserialize change an
 * existing wall; CreateAndDeserialize picks the floor from the record, and CreateWallFromData
 * works on a given floor. The cases share a fixture that puts a recorder in place of the static
 * room solver, so solvedAt lists the nodes a re-solve was asked for.
 */
#include <string>

#include "core/undo/EntitiesManager.h"
#include "engine/core/JsonUtility.h"
#include "plan/PlanWallData.h"
#include "tests/plan/PlanFixture.h"

namespace plan_testing {
namespace {

using engine::LogType;
using Serialization::PlanWallData;

class PlanWallRecordsTest : public PlanFixture {
 protected:
  PlanWallRecordsTest() {
    PlanArea::PlanFloor::s_solveRooms = [this](PlanArea::PlanFloor&, Node& n) { solvedAt.push_back(n.ID()); };
  }
  // The hook is static and its lambda holds this, so it has to be cleared here, before solvedAt
  // and the base fixture go; a later solve would otherwise write into a dead vector.
  ~PlanWallRecordsTest() override { PlanArea::PlanFloor::s_solveRooms = nullptr; }
  std::vector<std::uint32_t> solvedAt;
};

TEST_F(PlanWallRecordsTest, TheRecordHoldsIdNodesFloorWidthAnchorAndActivityInOrder) {
  auto* upper = area->AddNewFloor(3.0f);
  auto wall = upper->CreateNewWall(Vector2(0, 0), Vector2(4, 0));
  wall->SetWidth(0.25f);
  wall->SetNodeAnchor(WallNodeAnchor::Top);
  wall->SetActive(false);
  const PlanWallData data = wall->Serialize();
  EXPECT_EQ(data.sId, EntitiesExtensions::ToStringN(wall->ObjectID()));
  EXPECT_EQ(data.sId.size(), 32u);
  EXPECT_EQ(data.n1, 1u);
  EXPECT_EQ(data.n2, 2u);
  EXPECT_TRUE(data.nsArr.empty());  // project records carry no positions
  EXPECT_EQ(data.floorId, 1);
  EXPECT_FLOAT_EQ(data.width, 0.25f);
  EXPECT_EQ(data.nodeAnchor, 2);
  EXPECT_FALSE(data.isActive);

  const std::string json = wall->SerializeToJSON();
  // The first offset of each key is kept in list order, so sorted offsets prove the field order. A
  // missing key gives npos, the largest value, which is why it is checked apart: as the last key
  // it would still pass as sorted.
  std::vector<std::size_t> at;
  for (const char* key : {"\"sId\"", "\"n1\"", "\"n2\"", "\"nsArr\"", "\"floorId\"", "\"width\"", "\"nodeAnchor\"",
                          "\"isActive\"", "\"positivePart\"", "\"negativePart\""}) {
    at.push_back(json.find(key));
    EXPECT_NE(at.back(), std::string::npos) << key;
  }
  EXPECT_TRUE(std::is_sorted(at.begin(), at.end())) << json;
  EXPECT_NE(json.find("\"nsArr\":[{\"x\":0,\"y\":0},{\"x\":4,\"y\":0}]"), std::string::npos) << json;
  EXPECT_NE(json.find("\"topPlinthData\":{\"active\":false,\"mc\":{"), std::string::npos) << json;
  EXPECT_EQ(json.find('\n'), std::string::npos);

  const PlanWallData back = PlanWallData::FromJson(json);
  EXPECT_EQ(back.sId, data.sId);
  EXPECT_EQ(back.nsArr.size(), 2u);
  EXPECT_EQ(back.nodeAnchor, 2);
}

TEST_F(PlanWallRecordsTest, TheSnapshotAddsBothNodePositions) {
  auto wall = floor->CreateNewWall(Vector2(1, 2), Vector2(3, 4));
  auto snapshot = std::dynamic_pointer_cast<PlanWallData>(wall->ESerialize());
  ASSERT_TRUE(snapshot);
  EXPECT_EQ(snapshot->nsArr, (std::vector<Vector2>{Vector2(1, 2), Vector2(3, 4)}));
  EXPECT_EQ(snapshot->ObjectID(), snapshot->sId);
}

TEST_F(PlanWallRecordsTest, ApplyingARecordRepointsEndsAndSetsWidthAndAnchorWithoutAModification) {
  auto wall = floor->CreateNewWall(Vector2(0, 0), Vector2(4, 0));
  auto other = floor->CreateNewWall(Vector2(0, 5), Vector2(4, 5));
  Step();
  int started = 0;
  auto sub = EntitiesManager::onEntityStartModifyInFrame.Subscribe([&](const engine::Guid&, engine::Object*) { ++started; });
  PlanWallData data = wall->Serialize();
  data.n2 = other->N2()->ID();
  data.width = 0.5f;
  data.nodeAnchor = 1;
  const NodePtr oldEnd = wall->N2();
  wall->EDeserialize(std::make_shared<PlanWallData>(data));
  EXPECT_EQ(wall->N2(), other->N2());
  // The old end had this wall alone, so repointing takes its last wall and disposes it, while the
  // other wall's end goes from one wall to two.
  EXPECT_TRUE(oldEnd->Disposed());
  EXPECT_EQ(other->N2()->WallsCount(), 2);
  EXPECT_FLOAT_EQ(wall->Width(), 0.5f);
  EXPECT_EQ(wall->NodeAnchor(), WallNodeAnchor::Bottom);
  EXPECT_EQ(started, 0);
  EXPECT_FALSE(wall->m_bLockModify);
  // One id in the whole list: neither creating the walls nor losing the old end asked for a solve,
  // just the node gained.
  EXPECT_EQ(solvedAt, std::vector<std::uint32_t>{other->N2()->ID()});

  // Unknown node ids, an id of the other end and an unknown anchor change nothing of that part.
  data.n1 = 99;
  // Taking this id would give the wall one node for both ends, so N2 stays as it is.
  data.n2 = wall->N1()->ID();
  data.nodeAnchor = 7;
  wall->Deserialize(&data);
  EXPECT_EQ(wall->N1()->position, Vector2(0, 0));
  EXPECT_EQ(wall->N2(), other->N2());
  EXPECT_EQ(wall->NodeAnchor(), WallNodeAnchor::Bottom);
  EXPECT_TRUE(log.Has(LogType::Warning, "Unknown wall node anchor 7"));
  wall->Deserialize(nullptr);
  wall->EDeserialize(nullptr);
  EXPECT_FALSE(wall->TryDeserializeNode(0, wall->N1()->ID()));
}

TEST_F(PlanWallRecordsTest, ADeletedWallComesBackFromItsSnapshotUnderItsIdAndPositions) {
  auto walls = Chain({Vector2(0, 0), Vector2(4, 0), Vector2(4, 4)});
  walls[1]->SetWidth(0.3f);
  auto snapshot = std::dynamic_pointer_cast<PlanWallData>(walls[1]->ESerialize());
  const engine::Guid id = walls[1]->ObjectID();
  walls[1]->Destroy();
  // Drops what the deletion recorded, so the list below holds the re-creation alone, N1 before N2.
  solvedAt.clear();

  ISerializableEntity* back = snapshot->CreateAndDeserialize(area);
  ASSERT_NE(back, nullptr);
  auto* wall = EntitiesManager::GetObject<Wall>(id);
  ASSERT_EQ(static_cast<ISerializableEntity*>(wall), back);
  EXPECT_EQ(wall->N1(), walls[0]->N2());  // the surviving node is reused
  EXPECT_EQ(wall->N2()->ID(), snapshot->n2);  // the lost one is made again under its id
  EXPECT_EQ(wall->N2()->position, Vector2(4, 4));
  EXPECT_FLOAT_EQ(wall->Width(), 0.3f);
  EXPECT_EQ(solvedAt, (std::vector<std::uint32_t>{snapshot->n1, snapshot->n2}));
  // Its two ends are joined now: a second recreation makes nothing.
  EXPECT_EQ(floor->CreateWallFromData(snapshot.get()), nullptr);
  EXPECT_EQ(floor->WallsCount(), 2);
}

TEST_F(PlanWallRecordsTest, ARecordThatCannotNameItsEndsOrItsFloorMakesNothing) {
  auto wall = floor->CreateNewWall(Vector2(0, 0), Vector2(4, 0));
  PlanWallData data = wall->Serialize();  // no positions
  // Takes both nodes along, so ids 1 and 2 are unknown to the floor from here on.
  wall->Destroy();
  struct Case {
    const char* name;
    std::uint32_t n1, n2;
    int floorId;
  } cases[] = {{"unknown ends without positions", 1, 2, 0},
               {"id 0", 0, 2, 0},
               {"one node for both ends", 2, 2, 0},
               {"no such floor", 1, 2, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PlanWallData record = data;
    record.n1 = c.n1;
    record.n2 = c.n2;
    record.floorId = c.floorId;
    // The cases with bad ids get positions, so that the ids alone are the cause of the refusal.
    if (c.n1 == 0 || c.n1 == c.n2) record.nsArr = {Vector2(0, 0), Vector2(4, 0)};
    EXPECT_EQ(record.CreateAndDeserialize(area), nullptr);
  }
  EXPECT_EQ(floor->CreateWallFromData(nullptr), nullptr);
  EXPECT_EQ(data.CreateAndDeserialize(nullptr), nullptr);
  EXPECT_EQ(floor->WallsCount(), 0);
  // A refused record must not leave a node behind that was made before the refusal.
  EXPECT_EQ(floor->NodesCount(), 0);
}

}  // namespace
}  // namespace plan_testing

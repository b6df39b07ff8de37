#include <stdexcept>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Transform.h"
#include "plan/PlanRoomMono.h"
#include "tests/plan/RoomFixture.h"

namespace plan_testing {
namespace {

using engine::Vector3;

// Rooms made by hand from walls drawn between given nodes; merges solve nothing here.
class PlanRoomTest : public RoomFixture {
 protected:
  PlanRoomTest() { PlanArea::PlanFloor::s_solveRooms = [](PlanArea::PlanFloor&, Node&) {}; }
  ~PlanRoomTest() override { PlanArea::PlanFloor::s_solveRooms = nullptr; }

  // A closed square of walls with the given ids, corners counter-clockwise from the origin.
  std::vector<WallPtr> IdSquare(const std::vector<std::string>& ids, float side = 4.0f) {
    std::vector<NodePtr> n;
    for (const Vector2& p : {Vector2(0, 0), Vector2(side, 0), Vector2(side, side), Vector2(0, side)})
      n.push_back(std::make_shared<Node>(p, floor));
    std::vector<WallPtr> walls;
    for (std::size_t i = 0; i < 4; ++i) {
      walls.push_back(Wall::Create(n[i], n[(i + 1) % 4], floor, ids[i]));
      n[i] = walls.back()->N1();
      n[(i + 1) % 4] = walls.back()->N2();
    }
    return walls;
  }
};

const std::vector<std::string> kIds = {"01000000-0000-0000-0000-000000000000", "00000002-0000-0000-0000-000000000000",
                                       "00000002-0001-0000-0000-000000000000", "00000002-0000-0000-0000-0000000000ff"};

TEST_F(PlanRoomTest, TheHashIsTheMd5OfTheSortedIdsAndIgnoresWallOrder) {
  auto walls = IdSquare(kIds);
  const RoomPtr room = PlanRoom::InstantiateRoom(floor, walls);
  // Ids sorted by their fields, each written first field little-endian.
  EXPECT_EQ(room->RoomHash(), "cc835a1790cd3a9e8ac8461b8c84ac64");
  EXPECT_EQ(PlanRoom::GetRoom("cc835a1790cd3a9e8ac8461b8c84ac64"), room);
  const RoomPtr again = PlanRoom::InstantiateRoom(floor, {walls[2], walls[0], walls[3], walls[1]});
  EXPECT_EQ(again->RoomHash(), room->RoomHash());
  EXPECT_EQ(room->CalculateRoomMD5()[0], 0xcc);
}

TEST_F(PlanRoomTest, DestroyingOneOfTwoRoomsOfTheSameWallsLeavesTheOtherFindable) {
  auto walls = IdSquare(kIds);
  const RoomPtr first = PlanRoom::InstantiateRoom(floor, walls);
  const RoomPtr second = PlanRoom::InstantiateRoom(floor, walls);
  EXPECT_EQ(PlanRoom::GetRoom(first->RoomHash()), second);  // the later one replaces the entry
  first->Destroy();
  EXPECT_EQ(PlanRoom::GetRoom(second->RoomHash()), second);
  second->Destroy();
  EXPECT_FALSE(PlanRoom::GetRoom(second->RoomHash()));
  EXPECT_EQ(floor->RoomsCount(), 0);
  for (const auto& w : walls) EXPECT_FALSE(w->InRoom());
}

TEST_F(PlanRoomTest, BadLoopsAreRefusedWithTheFixedMessages) {
  auto walls = Chain({Vector2(0, 0), Vector2(4, 0), Vector2(4, 4), Vector2(0, 4)});
  struct Case {
    const char* message;
    std::shared_ptr<PlanArea::PlanFloor> floor;
    std::vector<WallPtr> walls;
  };
  const Case cases[] = {
      {"PlanArea is null", nullptr, walls},
      {"Not enough Walls for room", floor, {walls[0], walls[1]}},
      {"Not enough Walls for room", floor, {walls[0], walls[0], walls[1], nullptr}},
      {"Contour not closed!", floor, walls},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    try {
      PlanRoom::InstantiateRoom(c.floor, c.walls);
      ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
  EXPECT_EQ(floor->RoomsCount(), 0);
  for (const auto& w : walls) EXPECT_FALSE(w->InRoom());
}

TEST_F(PlanRoomTest, AFailedReplacementLeavesTheRoomAsItWas) {
  auto walls = Ring({Vector2(0, 0), Vector2(4, 0), Vector2(4, 4)});
  auto open = Chain({Vector2(6, 0), Vector2(8, 0), Vector2(8, 2), Vector2(6, 2)});
  const RoomPtr room = PlanRoom::InstantiateRoom(floor, walls);
  const std::string hash = room->RoomHash();
  EXPECT_THROW(room->ReplaceWalls(open), std::runtime_error);
  EXPECT_THROW(room->ReplaceWalls({walls[0], walls[1]}), std::invalid_argument);
  EXPECT_EQ(WallsOf(room), SetOf(walls));
  EXPECT_EQ(room->RoomHash(), hash);
  EXPECT_EQ(PlanRoom::GetRoom(hash), room);
  for (const auto& w : open) EXPECT_FALSE(w->InRoom());
}

TEST_F(PlanRoomTest, TheLoopIsWalkedFromTheFirstNodeOfTheFirstWall) {
  auto walls = Ring({Vector2(0, 0), Vector2(4, 0), Vector2(4, 4), Vector2(0, 4)});
  const auto nodes = PlanRoom::GetPolyNodes({walls[1], walls[3], walls[0], walls[2]});
  std::vector<Vector2> points;
  for (const auto& n : nodes) points.push_back(n->position);
  EXPECT_EQ(points, (std::vector<Vector2>{Vector2(4, 0), Vector2(0, 0), Vector2(0, 4), Vector2(4, 4)}));
  EXPECT_EQ(PlanRoom::GetWallFromNodes(*walls[0]->N1(), *walls[0]->N2()), walls[0]);
  EXPECT_EQ(PlanRoom::GetWallFromNodes(*walls[0]->N1(), *walls[1]->N2()), nullptr);
}

TEST_F(PlanRoomTest, TheRoomObjectHangsUnderTheFloorWithItsTwoPlanes) {
  area->floorsList.front()->roofActive = false;
  auto walls = Ring({Vector2(0, 0), Vector2(4, 0), Vector2(4, 4), Vector2(0, 4)});
  const RoomPtr room = PlanRoom::InstantiateRoom(floor, walls);
  PlanRoomMono* mono = room->RoomMono();
  ASSERT_TRUE(mono);
  EXPECT_EQ(mono->Room(), room);
  const engine::Transform& t = mono->GetSceneObject().GetTransform();
  EXPECT_EQ(mono->GetSceneObject().GetName(), "Room_go");
  EXPECT_EQ(mono->GetSceneObject().GetLayer(), 9);
  EXPECT_EQ(t.GetParent(), floor->trs.Get());
  // Plane (x, y) on the floor (x, z): local y becomes the floor z.
  EXPECT_TRUE((t.GetLocalRotation() * Vector3(0, 1, 0) - Vector3(0, 0, 1)).SqrMagnitude() < 1e-10f);
  engine::SceneObject* floorPlane = mono->Floor().GO();
  engine::SceneObject* ceilPlane = mono->Ceil().GO();
  ASSERT_TRUE(floorPlane && ceilPlane);
  EXPECT_EQ(floorPlane->GetName(), "Пол");
  EXPECT_EQ(floorPlane->GetTag(), "floor");
  EXPECT_EQ(ceilPlane->GetName(), "Потолок");
  EXPECT_EQ(ceilPlane->GetTag(), "roof");
  EXPECT_FALSE(ceilPlane->ActiveSelf());  // the floor hides its ceilings
  EXPECT_EQ(ceilPlane->GetTransform().GetLocalPosition(), Vector3(0, 0, -2.7f));
  EXPECT_EQ(floorPlane->GetTransform().GetLocalPosition(), Vector3(0, 0, -0.0001f));
  ASSERT_TRUE(mono->Floor().CurrentMesh());
  EXPECT_EQ(mono->Floor().CurrentMesh()->GetVertexCount(), 8u);  // two sides of four corners
  // The ceiling's own mesh, asked for, is its copy of the floor's.
  ASSERT_TRUE(mono->Ceil().OwnMesh());
  EXPECT_NE(mono->Floor().OwnMesh(), mono->Ceil().OwnMesh());
  EXPECT_EQ(mono->Ceil().CurrentMesh(), mono->Ceil().OwnMesh());
  EXPECT_EQ(mono->Ceil().OwnMesh()->GetTriangles(), mono->Floor().OwnMesh()->GetTriangles());
  engine::Handle<engine::Mesh> oldCeil = mono->Ceil().CurrentMesh();
  engine::Handle<engine::Mesh> old = mono->Floor().CurrentMesh();
  room->UpdateFloor();
  EXPECT_FALSE(old.Exists());  // each rebuild replaces the meshes
  EXPECT_FALSE(oldCeil.Exists());
  engine::Handle<engine::Mesh> floorMesh = mono->Floor().CurrentMesh();
  engine::Handle<engine::Mesh> ceilMesh = mono->Ceil().CurrentMesh();
  EXPECT_TRUE(floorMesh.Exists() && ceilMesh.Exists());
  engine::Handle<PlanRoomMono> handle = mono;
  room->Destroy();
  EXPECT_FALSE(handle.Exists());
  EXPECT_FALSE(floorMesh.Exists());  // meshes go with the room object
  EXPECT_FALSE(ceilMesh.Exists());
}

TEST_F(PlanRoomTest, RenamingAndMovingTheLabelQueueTheModifiedEventOnlyOnChange) {
  auto walls = Ring({Vector2(0, 0), Vector2(4, 0), Vector2(4, 4)});
  const RoomPtr room = PlanRoom::InstantiateRoom(floor, walls);
  floor->modifiedRooms.Clear();
  struct Step {
    const char* what;
    bool name;
    std::string text;
    Vector3 offset;
    bool changed;
  };
  const Step steps[] = {
      {"new name", true, "Кухня", {}, true},
      {"same name", true, "Кухня", {}, false},
      {"empty name", true, "", {}, true},
      {"offset with height", false, "", Vector3(1, 5, 2), true},
      {"same offset again: the stored one has no height", false, "", Vector3(1, 5, 2), true},
      {"the stored offset", false, "", Vector3(1, 0, 2), false},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    const bool changed = s.name ? room->SetRoomName(s.text) : room->SetUiOffset(s.offset);
    EXPECT_EQ(changed, s.changed);
    EXPECT_EQ(floor->modifiedRooms.Contains(room), s.changed);
    floor->modifiedRooms.Clear();
  }
  EXPECT_EQ(room->UiOffset(), Vector3(1, 0, 2));
  EXPECT_FALSE(room->TryModify());
  EXPECT_TRUE(floor->modifiedRooms.Contains(room));
}

}  // namespace
}  // namespace plan_testing

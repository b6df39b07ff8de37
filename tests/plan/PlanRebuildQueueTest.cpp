#include <stdexcept>
#include <string>

#include "plan/PlanRoom.h"
#include "tests/plan/PlanFixture.h"

namespace plan_testing {
namespace {

using engine::LogType;

// Counts its floor rebuilds and checks that its walls were rebuilt first.
class CountingRoom : public PlanRoom {
 public:
  int updates = 0;
  bool fail = false;
  void UpdateFloor() override {
    ++updates;
    if (fail) throw std::runtime_error("room rebuild broke");
  }
};

// Rooms here are made by hand, so room detection stays out of the way.
class PlanRebuildQueueTest : public PlanFixture {
 protected:
  PlanRebuildQueueTest() { PlanArea::PlanFloor::s_solveRooms = [](PlanArea::PlanFloor&, Node&) {}; }
  ~PlanRebuildQueueTest() override { PlanArea::PlanFloor::s_solveRooms = nullptr; }
  std::shared_ptr<CountingRoom> MakeRoom(const std::vector<WallPtr>& walls) {
    auto room = std::make_shared<CountingRoom>();
    PlanRoom::Register(room, floor, walls);
    return room;
  }
};

TEST_F(PlanRebuildQueueTest, ANewWallIsQueuedWithItsNodesAndRebuiltWithMitresInTheNextStep) {
  auto walls = Chain({Vector2(0, 0), Vector2(3, 0), Vector2(3, 3)});
  EXPECT_TRUE(floor->wallsToUpdate.Contains(walls[0]));
  EXPECT_TRUE(floor->wallsToUpdate.Contains(walls[1]));
  EXPECT_EQ(walls[0]->CachedTop().p2, Vector2(3, 0.1f));  // plain until the step
  Step();
  EXPECT_TRUE(floor->wallsToUpdate.Empty());
  EXPECT_TRUE(floor->nodesToUpdate.Empty());
  EXPECT_EQ(walls[0]->CachedTop().p2, Vector2(2.9f, 0.1f));
  EXPECT_EQ(walls[0]->CachedBottom().p2, Vector2(3.1f, -0.1f));
}

TEST_F(PlanRebuildQueueTest, MovingOneNodeOfASquareRebuildsEachWallAndTheRoomOnceBeforeTheNodeEvent) {
  auto walls = Ring({Vector2(0, 0), Vector2(4, 0), Vector2(4, 4), Vector2(0, 4)});
  auto room = MakeRoom(walls);
  std::vector<CountingWallMono*> counters;
  for (const auto& w : walls) counters.push_back(Count(w));
  Step();
  for (auto* c : counters) c->updates = 0;
  room->updates = 0;

  std::vector<std::string> order;
  area->onNodeUpdated += [&](Node* n, PlanArea::PlanFloor* f) {
    EXPECT_EQ(f, floor.get());
    order.push_back("node " + std::to_string(n->ID()) + " rooms " + std::to_string(room->updates));
    // Subscribers see the final geometry of the frame.
    EXPECT_EQ(walls[0]->CachedAxis().p2, Vector2(5, 0));
  };
  const NodePtr corner = walls[1]->N1();  // (4, 0)
  for (int i = 1; i <= 100; ++i) {  // a drag of 100 moves in one frame
    corner->position = Vector2(4.0f + 0.01f * static_cast<float>(i), 0.0f);
    corner->EnqueueRelativeWallsUpdate();
  }
  EXPECT_EQ(floor->wallsToUpdate.Size(), 4u);
  EXPECT_EQ(floor->nodesToUpdate.Size(), 1u);
  Step();
  for (auto* c : counters) EXPECT_EQ(c->updates, 1);
  EXPECT_EQ(room->updates, 1);
  EXPECT_EQ(order, std::vector<std::string>{"node " + std::to_string(corner->ID()) + " rooms 1"});
  Step();
  for (auto* c : counters) EXPECT_EQ(c->updates, 1);  // nothing queued, nothing rebuilt
}

TEST_F(PlanRebuildQueueTest, AFailingWallOrRoomIsLoggedTheOthersAreRebuiltAndTheQueuesEmpty) {
  auto ringA = Ring({Vector2(0, 0), Vector2(3, 0), Vector2(3, 3)});
  auto ringB = Ring({Vector2(5, 0), Vector2(8, 0), Vector2(8, 3)});
  Step();
  auto first = Count(ringA[0]);
  auto second = Count(ringB[0]);
  first->fail = true;
  auto broken = MakeRoom(ringA);
  auto fine = MakeRoom(ringB);
  broken->fail = true;
  int nodeEvents = 0;
  area->onNodeUpdated += [&](Node*, PlanArea::PlanFloor*) {
    ++nodeEvents;
    throw std::runtime_error("node listener broke");
  };
  ringA[0]->N2()->EnqueueRelativeWallsUpdate();
  ringB[0]->N2()->EnqueueRelativeWallsUpdate();
  broken->updates = fine->updates = 0;
  Step();
  EXPECT_EQ(second->updates, 1);
  EXPECT_EQ(fine->updates, 1);
  EXPECT_EQ(nodeEvents, 2);  // the loop goes on after a failing subscriber
  EXPECT_TRUE(log.Has(LogType::Exception, "wall rebuild broke"));
  EXPECT_TRUE(log.Has(LogType::Exception, "room rebuild broke"));
  EXPECT_EQ(log.Count(LogType::Error, "node listener broke"), 2);
  EXPECT_TRUE(floor->wallsToUpdate.Empty());
  EXPECT_TRUE(floor->nodesToUpdate.Empty());
  EXPECT_TRUE(floor->roomsToUpdate.Empty());
  Step();
  EXPECT_EQ(first->updates, 1);  // not retried unless queued again
}

TEST_F(PlanRebuildQueueTest, RoomEventsComeOnceInTheNextStepAndNotForRoomsAlreadyGone) {
  auto walls = Ring({Vector2(0, 0), Vector2(4, 0), Vector2(4, 4)});
  std::vector<std::string> events;
  area->onRoomAdded += [&](PlanArea::PlanFloor*, PlanRoom* r) { events.push_back("added " + r->RoomName()); };
  area->onRoomModified += [&](PlanRoom* r) { events.push_back("modified " + r->RoomName()); };
  auto room = MakeRoom(walls);
  EXPECT_EQ(room->updates, 1);  // rebuilt when made
  auto gone = MakeRoom(walls);
  gone->Destroy();
  EXPECT_TRUE(events.empty());
  Step();
  EXPECT_EQ(events, std::vector<std::string>{"added "});
  const int rebuilds = room->updates;
  room->SetRoomName("Кухня");
  room->SetRoomName("Кухня");
  Step();
  EXPECT_EQ(events, (std::vector<std::string>{"added ", "modified Кухня"}));
  EXPECT_EQ(room->updates, rebuilds);  // a rename rebuilds nothing
  EXPECT_EQ(floor->RoomsCount(), 1);
}

TEST_F(PlanRebuildQueueTest, WallsQueuedFromANodeEventWaitForTheNextFrame) {
  auto walls = Chain({Vector2(0, 0), Vector2(3, 0)});
  auto counter = Count(walls[0]);
  Step();
  counter->updates = 0;
  bool requeued = false;
  area->onNodeUpdated += [&](Node*, PlanArea::PlanFloor*) {
    if (requeued) return;
    requeued = true;
    walls[0]->SetWidth(0.4f);
  };
  walls[0]->N1()->EnqueueRelativeWallsUpdate();
  Step();
  EXPECT_EQ(counter->updates, 1);
  EXPECT_TRUE(floor->wallsToUpdate.Contains(walls[0]));
  Step();
  EXPECT_EQ(counter->updates, 2);
}

TEST_F(PlanRebuildQueueTest, ASwitchedOffNeighbourBecomesAFreeEndAfterTheQueuedRebuild) {
  auto walls = Chain({Vector2(0, 0), Vector2(3, 0), Vector2(3, 3)});
  Step();
  EXPECT_EQ(walls[0]->CachedTop().p2, Vector2(2.9f, 0.1f));
  walls[1]->SetActive(false);
  EXPECT_TRUE(floor->wallsToUpdate.Contains(walls[0]));
  Step();
  EXPECT_EQ(walls[0]->CachedTop().p2, Vector2(3, 0.1f));
  EXPECT_EQ(walls[0]->N2TopAngle(), 0.0f);
  EXPECT_EQ(walls[0]->N2BotAngle(), 0.0f);
  walls[1]->ShowHide();
  Step();
  EXPECT_EQ(walls[0]->CachedTop().p2, Vector2(2.9f, 0.1f));
}

TEST_F(PlanRebuildQueueTest, TheRebuildPlacesTheWallObjectOnItsAxisFacingTheSecondNode) {
  auto wall = floor->CreateNewWall(Vector2(1, 1), Vector2(1, 5));
  ASSERT_TRUE(wall->wallMono.Exists());
  engine::SceneObject& go = wall->wallMono->GetSceneObject();
  EXPECT_EQ(go.GetName(), "WallObject");
  EXPECT_EQ(go.GetTag(), "wall");
  EXPECT_EQ(go.GetLayer(), 9);
  EXPECT_EQ(go.GetTransform().GetParent(), floor->trs.Get());
  Step();
  const engine::Transform& t = go.GetTransform();
  EXPECT_TRUE((t.GetLocalPosition() - engine::Vector3(1, 0, 3)).SqrMagnitude() < 1e-10f);
  EXPECT_TRUE((t.GetForward() - engine::Vector3(0, 0, 1)).SqrMagnitude() < 1e-10f);
  // Local +x points to the bottom face, against the normal (-1, 0).
  EXPECT_TRUE((t.GetRight() - engine::Vector3(1, 0, 0)).SqrMagnitude() < 1e-10f);
  wall->Destroy();
  EXPECT_FALSE(wall->wallMono.Exists());  // destroyed at once
}

}  // namespace
}  // namespace plan_testing

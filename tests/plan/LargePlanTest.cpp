// Large plans: walks over walls, nodes and wall sides take no call depth (a loop of thousands of
// walls is searched and built on a thread with a small stack), and a plan over the stated limits
// is refused whole with the open plan kept.

#include <pthread.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "plan/PlanContour.h"
#include "plan/PlanRoom.h"
#include "plan/PlanSchemeData.h"
#include "tests/plan/RoomFixture.h"

namespace plan_testing {
namespace {

using Serialization::FloorSchemeData;
using Serialization::PlanAreaData;

// Runs `body` on a thread whose stack is `stackBytes`; the calling thread waits. An exception
// is handed back as its text.
std::string RunWithStack(std::size_t stackBytes, const std::function<void()>& body) {
  struct Job {
    const std::function<void()>* body;
    std::string error;
  } job{&body, {}};
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setstacksize(&attr, stackBytes);
  pthread_t thread;
  const int made = pthread_create(
      &thread, &attr,
      [](void* p) -> void* {
        auto* j = static_cast<Job*>(p);
        try {
          (*j->body)();
        } catch (const std::exception& e) {
          j->error = e.what();
        }
        return nullptr;
      },
      &job);
  pthread_attr_destroy(&attr);
  if (made != 0) return "the thread did not start";
  pthread_join(thread, nullptr);
  return job.error;
}

// A ring of `n` walls round a circle (0.5 m walls), node ids from 1; `room` adds its room record.
FloorSchemeData Ring(int n, bool room) {
  FloorSchemeData s;
  s.height = 2.7f;
  const float radius = 0.5f * float(n) / 6.2831853f;
  for (int i = 0; i < n; ++i) {
    const double a = 6.283185307179586 * double(i) / double(n);
    s.nodesD.emplace_back(static_cast<std::uint32_t>(i + 1),
                          Vector2(radius + radius * float(std::cos(a)), radius + radius * float(std::sin(a))));
  }
  Serialization::PlanRoomData record;
  for (int i = 0; i < n; ++i) {
    Serialization::PlanWallData w;
    w.n1 = static_cast<std::uint32_t>(i + 1);
    w.n2 = static_cast<std::uint32_t>((i + 1) % n + 1);
    w.width = 0.1f;
    s.walls.push_back(w);
    record.wallIds.push_back(i);
  }
  if (room) s.rooms.push_back(std::move(record));
  return s;
}

// Adds a dangling chain of `n` walls leaving node 1 outwards.
void AddTail(FloorSchemeData& s, int n) {
  const Vector2 start = s.nodesD.front().pos;
  std::uint32_t previous = 1;
  for (int i = 1; i <= n; ++i) {
    const auto id = static_cast<std::uint32_t>(s.nodesD.size() + 1);
    s.nodesD.emplace_back(id, start + Vector2(0.5f * float(i), 0.0f));
    Serialization::PlanWallData w;
    w.n1 = previous;
    w.n2 = id;
    w.width = 0.1f;
    s.walls.push_back(w);
    previous = id;
  }
}

// Deep enough that walking it by recursion overruns the small stack.
constexpr int kWalls = 3000;
constexpr std::size_t kSmallStack = 128 * 1024;

TEST(LargePlan, ALongLoopWithALongTailIsSearchedAndBuiltOnASmallStack) {
  std::size_t contourWalls = 0, roomWalls = 0, sides = 0, rooms = 0;
  const std::string error = RunWithStack(kSmallStack, [&] {
    engine::Log::SetStderr(false);
    engine::World world;
    auto* area = engine::SceneObject::Create("Plan")->AddComponent<PlanArea>();
    area->Init(2.7f, 10.0f, 10.0f, 9);
    PlanArea::PlanFloor* floor = area->FirstFloor();
    FloorSchemeData scheme = Ring(kWalls, false);
    AddTail(scheme, kWalls);
    floor->DeserializeScheme(scheme);
    const auto start = floor->GetNodeByID(1);
    contourWalls = PlanArea::PlanFloor::GetContourWalls(start.get()).Size();
    floor->RcalculateRooms(*start);  // links, cuts the tail away, walks the loop, builds the room
    rooms = static_cast<std::size_t>(floor->RoomsCount());
    if (rooms == 1) {
      roomWalls = floor->Rooms().front()->Walls().size();
      sides = floor->Rooms().front()->WallParts().size();
    }
  });
  EXPECT_EQ(error, "");
  EXPECT_EQ(contourWalls, 2u * kWalls);
  EXPECT_EQ(rooms, 1u);
  EXPECT_EQ(roomWalls, static_cast<std::size_t>(kWalls));
  EXPECT_EQ(sides, static_cast<std::size_t>(kWalls));  // the ring of inner sides, one per wall
}

TEST(LargePlan, ALongLoopOpensFromItsRecordOnASmallStack) {
  std::size_t sides = 0;
  const std::string error = RunWithStack(kSmallStack, [&] {
    engine::Log::SetStderr(false);
    engine::World world;
    auto* area = engine::SceneObject::Create("Plan")->AddComponent<PlanArea>();
    area->Init(2.7f, 10.0f, 10.0f, 9);
    PlanAreaData data;
    data.schemeData = Ring(kWalls, true);
    area->Deserialize(data);
    PlanArea::PlanFloor* floor = area->FirstFloor();
    if (floor->RoomsCount() == 1) sides = floor->Rooms().front()->WallParts().size();
  });
  EXPECT_EQ(error, "");
  EXPECT_EQ(sides, static_cast<std::size_t>(kWalls));
}

class LargePlanLimits : public RoomFixture {};

TEST_F(LargePlanLimits, APlanOverALimitIsRefusedWholeAndTheOpenPlanStays) {
  Ring({Vector2(0, 0), Vector2(3, 0), Vector2(3, 3)});
  Step();
  ASSERT_EQ(floor->RoomsCount(), 1);
  const auto walls = [](std::size_t n) {
    FloorSchemeData s;
    s.walls.resize(n);
    return s;
  };
  const auto nodes = [](std::size_t n) {
    FloorSchemeData s;
    s.nodesD.resize(n);
    return s;
  };
  struct Case {
    const char* name;
    PlanAreaData data;
    std::string reason;
  };
  std::vector<Case> cases;
  {
    PlanAreaData d;
    d.otherFloorsData.resize(PlanAreaData::kMaxFloors);  // one storey more than allowed
    cases.push_back({"storeys", std::move(d), "10001 этажей, можно не больше 10000"});
  }
  {
    PlanAreaData d;
    d.schemeData = walls(PlanAreaData::kMaxWalls / 2);
    d.otherFloorsData.push_back(walls(PlanAreaData::kMaxWalls / 2 + 1));  // counted over all storeys
    cases.push_back({"walls", std::move(d), "100001 стен, можно не больше 100000"});
  }
  {
    PlanAreaData d;
    d.otherFloorsData.push_back(nodes(PlanAreaData::kMaxNodes + 1));
    cases.push_back({"nodes", std::move(d), "200001 узлов, можно не больше 200000"});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      area->Deserialize(c.data);
      ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find("План слишком велик: " + c.reason), std::string::npos) << e.what();
    }
    EXPECT_EQ(area->FloorsCount(), 1);
    EXPECT_EQ(area->FirstFloor(), floor.get());
    EXPECT_EQ(floor->WallsCount(), 3);
    EXPECT_EQ(floor->RoomsCount(), 1);
  }
  // One floor loaded on its own keeps to the limits too.
  EXPECT_THROW(floor->DeserializeScheme(walls(PlanAreaData::kMaxWalls + 1)), std::invalid_argument);
  EXPECT_EQ(floor->WallsCount(), 3);
}

TEST(LargePlanLimitsAtTheEdge, APlanAtEveryLimitPassesTheCheck) {
  PlanAreaData data;
  data.otherFloorsData.resize(PlanAreaData::kMaxFloors - 1);
  // A chain of walls as long as allowed, on the top storey.
  FloorSchemeData& top = data.otherFloorsData.back();
  for (std::size_t i = 0; i <= PlanAreaData::kMaxWalls; ++i)
    top.nodesD.emplace_back(static_cast<std::uint32_t>(i + 1), Vector2(float(i % 1000), float(i / 1000)));
  for (std::size_t i = 0; i < PlanAreaData::kMaxWalls; ++i) {
    Serialization::PlanWallData w;
    w.n1 = static_cast<std::uint32_t>(i + 1);
    w.n2 = static_cast<std::uint32_t>(i + 2);
    top.walls.push_back(w);
  }
  FloorSchemeData& bottom = data.schemeData;
  for (std::size_t i = top.nodesD.size(); i < PlanAreaData::kMaxNodes; ++i)
    bottom.nodesD.emplace_back(static_cast<std::uint32_t>(i + 1), Vector2(0.0f, 0.0f));
  EXPECT_EQ(data.FindError(), "");
}

}  // namespace
}  // namespace plan_testing

// The space around a wall: free distances around a window, the colliders and room objects near
// the wall on the camera's side, and the wall-only view that hides everything else.

#include <algorithm>
#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"
#include "plan/WallPartMono.h"
#include "scene/room/ComplexObject.h"
#include "scene/room/RoomObject.h"
#include "tests/plan/PlanFixture.h"
#include "tests/plan/WallTestWindow.h"

namespace plan_testing::plan_wall_near_objects_test_file {
namespace {

using engine::Vector3;

constexpr float kEps = 1e-3f;

class WallNearObjectsTest : public PlanFixture {
 protected:
  void SetUp() override {
    wall = floor->CreateNewWall(Vector2(-2, 0), Vector2(2, 0));
    Step();
    mono = wall->wallMono.Get();
  }
  // A point in the wall's frame (x across, y up, z along) in world space.
  Vector3 AtWall(float x, float y, float z) const { return mono->GetTransform().TransformPoint(Vector3(x, y, z)); }
  engine::BoxCollider* Probe(const Vector3& world) {
    engine::SceneObject* o = engine::SceneObject::Create("Probe");
    o->GetTransform().SetPosition(world);
    auto* box = o->AddComponent<engine::BoxCollider>();
    box->SetSize(Vector3(0.05f, 0.05f, 0.05f));
    return box;
  }
  RoomObject* Object(const Vector3& world) {
    RoomObject* ro = area->CreateNewRoomObject();
    ro->GetTransform().SetPosition(world);
    floor->AddRoomObject(ro);
    return ro;
  }
  WallPtr wall;
  PlanWallMono* mono = nullptr;
};

TEST_F(WallNearObjectsTest, TheBoxCoversTheWallAndASlabOnTheCameraSide) {
  struct Case {
    const char* name;
    float x;
    bool near;
  };
  // Camera on the -x side, box size 1: from the far face (x = 0.1) to 1 m before the near face.
  const Case cases[] = {
      {"inside the wall", 0.05f, true},
      {"just before the near face", -0.5f, true},
      {"almost 1 m out", -1.05f, true},
      {"beyond the slab", -1.3f, false},
      {"behind the far face", 0.3f, false},
  };
  std::vector<std::pair<const Case*, engine::Collider*>> probes;
  for (const Case& c : cases) probes.emplace_back(&c, Probe(AtWall(c.x, 1.0f, 0.5f)));
  const auto found = mono->GetCollidersNearWall(AtWall(-3.0f, 1.0f, 0.0f), 1.0f);
  for (const auto& [c, probe] : probes) {
    SCOPED_TRACE(c->name);
    EXPECT_EQ(std::find(found.begin(), found.end(), probe) != found.end(), c->near);
  }
}

TEST_F(WallNearObjectsTest, FreeDistancesAroundAWindowEndAtTheWallAndIgnoreShortOnes) {
  engine::SceneObject* o = engine::SceneObject::Create("Window");
  auto* window = o->AddComponent<TestWindow>();
  window->SetSize(1.0f, 1.2f);
  // Its top 5 mm below the wall top: too short for a segment.
  o->GetTransform().SetPosition(AtWall(0.0f, 2.7f - 0.005f - 0.6f, 0.5f));
  // Its width runs along the wall.
  o->GetTransform().SetRotation(mono->GetTransform().GetRotation() * engine::Quaternion::AngleAxis(-90.0f, Vector3::Up()));
  const auto segments = mono->GetWallDistances(window, 0);  // no layers: nothing is hit
  EXPECT_FALSE(segments.top.isActive);
  ASSERT_TRUE(segments.bottom.isActive);
  EXPECT_NEAR(segments.bottom.Distance(), 2.7f - 0.005f - 1.2f, kEps);
  EXPECT_NEAR(segments.bottom.p2.y, 0.0f, kEps);
  EXPECT_FALSE(segments.right.isActive);
  EXPECT_FALSE(segments.left.isActive);
  // Along the wall from the window's edges to the wall ends at ±2 m.
  ASSERT_TRUE(segments.forward.isActive && segments.back.isActive);
  EXPECT_NEAR(segments.forward.Distance(), 2.0f - 1.0f, kEps);
  EXPECT_NEAR(segments.back.Distance(), 2.0f + 0.0f, kEps);
  // A ray on a searched layer stops at what it hits.
  engine::BoxCollider* shelf = Probe(AtWall(0.0f, 0.3f, 0.5f));
  shelf->SetSize(Vector3(1, 0.1f, 1));
  shelf->GetSceneObject().SetLayer(3);
  const auto blocked = mono->GetWallDistances(window, 1 << 3);
  EXPECT_NEAR(blocked.bottom.p2.y, 0.35f, kEps);
}

TEST_F(WallNearObjectsTest, TheWallOnlyViewHidesOtherObjectsAndWallsAndRestoresThem) {
  WallPtr other = floor->CreateNewWall(Vector2(-2, 5), Vector2(2, 5));
  Step();
  RoomObject* near = Object(AtWall(-0.6f, 0.5f, 0.0f));
  RoomObject* far = Object(AtWall(-3.0f, 0.5f, 0.0f));
  RoomObject* hidden = Object(AtWall(-4.0f, 0.5f, 0.0f));
  hidden->GetSceneObject().SetActive(false);  // hidden before: stays hidden afterwards
  auto* group = area->CreateNewRoomObject<ComplexObject>();
  group->GetTransform().SetPosition(AtWall(-8.0f, 0.5f, 0.0f));
  floor->AddRoomObject(group);
  RoomObject* member = Object(AtWall(-8.0f, 0.5f, 1.0f));
  group->AttachRoomObject(member, false);

  EXPECT_EQ(mono->GetObjectsNearWall(AtWall(-3.0f, 1.0f, 0.0f), 1.0f), std::unordered_set<RoomObject*>{near});
  EXPECT_EQ(mono->ShowOnlyThisWallAndNearObjects(AtWall(-3.0f, 1.0f, 0.0f), 1.0f), 1);
  EXPECT_TRUE(near->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(far->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(group->GetSceneObject().ActiveSelf());  // groups are not hidden, their members are
  EXPECT_FALSE(member->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(other->wallMono->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(mono->GetSceneObject().ActiveSelf());

  // The other wall's view first restores the previous one.
  PlanWallMono* second = other->wallMono.Get();
  second->GetSceneObject().SetActive(true);
  PlanWallMono::ObjectsDisabler::EnableDisabledObjects();
  EXPECT_EQ(second->ShowOnlyThisWallAndNearObjects(second->GetTransform().TransformPoint(Vector3(-3, 1, 0)), 1.0f), 0);
  EXPECT_FALSE(mono->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(near->GetSceneObject().ActiveSelf());
  PlanWallMono::ObjectsDisabler::EnableDisabledObjects();
  for (RoomObject* ro : {near, far, member}) EXPECT_TRUE(ro->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(hidden->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(mono->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(PlanWallMono::ObjectsDisabler::DisabledObjects().empty());
}

}  // namespace
}  // namespace plan_testing::plan_wall_near_objects_test_file

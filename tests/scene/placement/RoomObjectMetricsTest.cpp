/*
 * Checks what a room object reports about its size, its surroundings and its distance displays.
 * Fake metric objects stand in for the real displays: the factory below keeps a pointer to each
 * one it hands out, so a test can make an object, call its methods and then read the recorded
 * flags and counters. The remaining tests compare numbers read straight from the object with
 * values worked out from the 10 x 3 x 10 m area.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/base/Provider.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Primitive.h"
#include "scene/placement/IObjectMetrics.h"
#include "tests/scene/placement/PlacementFixture.h"

namespace placement_test {
namespace {

class FakeBounds : public IBoundsMetrics {
 public:
  bool visible = false;
  int texts = 0;
  void SetVisible(bool v) override { visible = v; }
  void SetVisibleHMetricks(bool) override {}
  void SetVisibleLMetricks(bool) override {}
  void RecalculateMetrics(const engine::Bounds&, const engine::Matrix4x4&) override {}
  void RecalculateTextOnCamera() override { ++texts; }
  void DestroyMetrics() override {}
};

class FakeWalls : public IWallDistancesMetrics {
 public:
  bool active = false;
  int drawn = 0, destroyed = 0;
  void SetActive(bool a) override { active = a; }
  void RecalculateMetrics(const BoxArea::WallSegments&, engine::Transform*) override { ++drawn; }
  void RecalculateTextOnCamera() override {}
  void DestroyMetrics() override { ++destroyed; }
};

// Shares ownership of the fakes it returns, in creation order. Index 0 therefore belongs to the
// first room object a test makes, and a fake can still be read after its object has been
// destroyed.
class FakeFactory : public IObjectMetricsFactory {
 public:
  std::vector<std::shared_ptr<FakeBounds>> bounds;
  std::vector<std::shared_ptr<FakeWalls>> walls;
  std::shared_ptr<IBoundsMetrics> CreateBoundsMetrics(engine::Transform*, const engine::Bounds&, RoomObject*,
                                                      bool) override {
    bounds.push_back(std::make_shared<FakeBounds>());
    return bounds.back();
  }
  std::shared_ptr<IWallDistancesMetrics> CreateWallDistancesMetrics(engine::Transform*, const engine::Color&) override {
    walls.push_back(std::make_shared<FakeWalls>());
    return walls.back();
  }
  engine::Color DefaultWallDistancesColor() const override { return engine::Color(1, 0, 0, 1); }
};

class RoomObjectMetrics : public PlacementTest {
 protected:
  // The provider hands out a pointer into this fixture, so it must be set before a test body makes
  // its first room object. The destructor clears it before `factory` dies, and thus also before
  // the base fixture tears down the world.
  RoomObjectMetrics() { Provider<IObjectMetricsFactory>::Set([this]() -> IObjectMetricsFactory* { return &factory; }); }
  ~RoomObjectMetrics() override { Provider<IObjectMetricsFactory>::Set({}); }

  FakeFactory factory;
};

TEST_F(RoomObjectMetrics, SelectionShowsTheWallMetricsAndAZeroBoxHidesThem) {
  RoomObject* ro = Object({1, 1, 1}, {5, 0.5f, 5});
  ASSERT_EQ(factory.walls.size(), 1u);
  // This reference stays good if the vector grows, since the fakes live on the heap. The factory's
  // own pointer keeps this one alive for the check of `destroyed` after DestroyImmediate.
  FakeWalls& walls = *factory.walls[0];
  int raised = 0;
  auto sub = ro->onSelectionChanged.Subscribe([&raised](bool) { ++raised; });
  ro->OnSelectionChange(true);
  EXPECT_TRUE(walls.active);
  EXPECT_TRUE(factory.bounds[0]->visible);
  // Selecting moves the object to layer 0, and deselecting must bring back the main layer that
  // Object() gave it.
  EXPECT_EQ(ro->GetSceneObject().GetLayer(), 0);
  EXPECT_EQ(raised, 1);
  ro->GetBoxCollider()->SetSize(Vector3::Zero());
  ro->UpdateWallMetrics();
  EXPECT_FALSE(walls.active);
  ro->OnSelectionChange(false);
  EXPECT_FALSE(factory.bounds[0]->visible);
  EXPECT_EQ(ro->GetSceneObject().GetLayer(), kObjectLayer);
  EXPECT_FALSE(ro->m_isSelected);
  // Persistent display brings back the bounds metrics without a selection. It must not revive the
  // wall metrics, which the zero-size box has hidden.
  ro->SetShowMetricsPersistent(true);
  EXPECT_TRUE(factory.bounds[0]->visible);
  EXPECT_FALSE(walls.active);
  engine::Object::DestroyImmediate(&ro->GetSceneObject());
  EXPECT_EQ(walls.destroyed, 1);
}

// The object faces +z, so its back looks at the wall face z = 0. At z = 0.505 the gap behind is
// 0.505 - 0.5 = 0.005 m, which counts as touching: the back segment goes, and so does the one in
// front although 8.995 m are free there. At z = 2 the gaps are 1.5 m and 7.5 m and both show.
TEST_F(RoomObjectMetrics, ABackAgainstTheWallHidesTheDistanceInFront) {
  Wall({5, 1.5f, -0.1f}, {10, 3, 0.2f});
  Wall({5, 1.5f, 10.1f}, {10, 3, 0.2f});
  struct Case {
    float z;
    bool back, forward;
  } cases[] = {{0.505f, false, false}, {2, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.z);
    RoomObject* ro = Object({1, 1, 1}, {5, 0.5f, c.z});
    // Declared before the subscription so that it outlives `sub`: the lambda writes to it by
    // reference.
    BoxArea::WallSegments shown;
    auto sub = RoomObject::onUpdateWallsMetrics.Subscribe([&shown](BoxArea::WallSegments s) { shown = s; });
    ro->UpdateWallMetrics();
    EXPECT_EQ(shown.back.isActive, c.back);
    EXPECT_EQ(shown.forward.isActive, c.forward);
    // The object must store the filtered segments too, not just send them to the subscribers.
    EXPECT_EQ(ro->segms->forward.isActive, c.forward);
    EXPECT_TRUE(shown.top.isActive);
    EXPECT_FALSE(shown.right.isActive);  // no wall at the sides
    engine::Object::DestroyImmediate(&ro->GetSceneObject());
  }
}

// The sign of the direction does not matter: a segment along +z is dropped for the direction -z.
// One at a right angle stays active, and a default segment is inactive from the start.
TEST(SegmentValidation, ASegmentAlongTheDirectionBecomesInactive) {
  const BoxArea::Segment along({0, 0, 0}, {0, 0, 2}), across({0, 0, 0}, {2, 0, 0});
  EXPECT_FALSE(RoomObject::ValidateSegmentByDirection(along, {0, 0, -1}).isActive);
  EXPECT_TRUE(RoomObject::ValidateSegmentByDirection(across, {0, 0, 1}).isActive);
  EXPECT_FALSE(RoomObject::ValidateSegmentByDirection(BoxArea::Segment(), {0, 0, 1}).isActive);
}

// Width, height and depth map to x, y and z here because no model turns the facial frame. The
// lay-down direction follows the longer horizontal side: with 2 x 4 it is z, and after the width
// becomes 5 it is x.
TEST_F(RoomObjectMetrics, FacialSizesReadAndSetTheBoxAxes) {
  RoomObject* ro = Object({2, 1, 3}, {5, 0.5f, 5});
  EXPECT_FLOAT_EQ(ro->WidthFD(), 2);
  EXPECT_FLOAT_EQ(ro->HeightFD(), 1);
  EXPECT_FLOAT_EQ(ro->DepthFD(), 3);
  ro->SetDepthFD(4);
  ExpectNear(ro->Size(), {2, 1, 4});
  ExpectNear(ro->GetOprimalLayDownDirection(), {0, 0, 1});
  ro->SetWidthFD(5);
  ExpectNear(ro->GetOprimalLayDownDirection(), {1, 0, 0});
}

// The points are relative to the object's centre, on the face whose side depends on where the
// camera stands. From z = -10 that is the far face at +1.5, from z = 20 the one at -1.5. The world
// variant adds the centre: LeftCenter is 5 - 1 = 4 in x and 5 + 1.5 = 6.5 in z. A value outside
// the enum falls back to the UpCenter point.
TEST_F(RoomObjectMetrics, AnchorPointsLieOnTheFaceAwayFromTheCameraSide) {
  RoomObject* ro = Object({2, 1, 3}, {5, 0.5f, 5});
  const std::array<Vector3, 8> pts = ro->GetProjectionAnchoredPoints({5, 0.5f, -10});
  ExpectNear(pts[0], {-1, 0.5f, 1.5f});
  ExpectNear(pts[7], {-1, 0, 1.5f});
  EXPECT_FLOAT_EQ(ro->GetProjectionAnchoredPoints({5, 0.5f, 20})[0].z, -1.5f);
  struct Case {
    RoomObject::ROAnchor anchor;
    Vector3 world;
  } cases[] = {{RoomObject::ROAnchor::LeftCenter, {4, 0.5f, 6.5f}},
               {RoomObject::ROAnchor::UpLeft, {4, 1, 6.5f}},
               {RoomObject::ROAnchor::UpCenter, {5, 1, 6.5f}},
               {RoomObject::ROAnchor::DownRight, {6, 0, 6.5f}},
               {static_cast<RoomObject::ROAnchor>(42), {5, 1, 6.5f}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.anchor));
    ExpectNear(ro->GetCameraRelativeAnchoredPoint(c.anchor, {5, 0.5f, -10}), c.world);
  }
}

// A point at larger x counts as Left for an unscaled object. Mirroring x alone leaves the answer
// as it is, while mirroring x and z together swaps it. Height and depth play no part: {5, 2, 7} is
// still Center.
TEST_F(RoomObjectMetrics, RelativeSideFollowsTheFacialRightAndTheMirroring) {
  RoomObject* ro = Object({1, 1, 1}, {5, 0.5f, 5});
  using S = RoomObject::RelativeSide;
  struct Case {
    Vector3 point, scale;
    S side;
  } cases[] = {{{6, 0.5f, 5}, {1, 1, 1}, S::Left},   {{4, 0.5f, 5}, {1, 1, 1}, S::Right},
               {{5, 2, 7}, {1, 1, 1}, S::Center},    {{6, 0.5f, 5}, {-1, 1, 1}, S::Left},
               {{6, 0.5f, 5}, {-1, 1, -1}, S::Right}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scale.x * 10 + c.scale.z);
    ro->GetTransform().SetLocalScale(c.scale);
    EXPECT_EQ(ro->GetRelativeSide(c.point), c.side);
  }
  ro->GetTransform().SetLocalScale({1, 1, 1});
  // Relative to another transform, x is taken to two decimals first.
  EXPECT_EQ(ro->GetRelativeSide({5.004f, 0, 0}, area->GetTransform()), S::Left);
  // 0.004 becomes 0.00 and so is Center, while 5.004 is still well above zero and gives Left.
  EXPECT_EQ(ro->GetRelativeSide({0.004f, 0, 0}, area->GetTransform()), S::Center);
  EXPECT_EQ(ro->GetRelativeSide({-0.5f, 0, 0}, area->GetTransform()), S::Right);
}

// The small object spans x = 4.95 to 5.45, within the 4.5 to 5.5 of the one asked. The one at x =
// 8 begins at 7.5 and is left out, as is the asking object itself.
TEST_F(RoomObjectMetrics, ObjectsInBoundsAreTheOverlappingOthersOfThePlan) {
  RoomObject* ro = Object({1, 1, 1}, {5, 0.5f, 5});
  RoomObject* inside = Object({0.5f, 0.5f, 0.5f}, {5.2f, 0.5f, 5});
  Object({1, 1, 1}, {8, 0.5f, 8});
  EXPECT_EQ(ro->GetInBoundOnjects(), std::vector<RoomObject*>{inside});
}

TEST_F(RoomObjectMetrics, TheSitDownPointIsTheTopOfTheModelUnderTheCentre) {
  RoomObject* ro = Object({1, 1, 1}, {5, 0.5f, 5});
  Vector3 pos(9, 9, 9);
  // Without a model the call fails and still overwrites the output with zero, so a caller must not
  // count on its old value surviving.
  EXPECT_FALSE(ro->TryGetOptimalSitDownPosition(0.5f, pos));
  ExpectNear(pos, Vector3::Zero());
  ro->AttachSkinGO(engine::Primitive::Create(engine::PrimitiveType::Cube));
  ASSERT_TRUE(ro->TryGetOptimalSitDownPosition(0.5f, pos));
  ExpectNear(pos, {5, 1, 5}, 1e-3f);
}

}  // namespace
}  // namespace placement_test

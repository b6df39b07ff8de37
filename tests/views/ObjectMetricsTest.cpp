// Size lines of a box (the visibility table, fixed and camera-chosen edges) and the wall-distance
// lines; the factory room objects make them through.
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/base/Provider.h"
#include "engine/core/Log.h"
#include "tests/support/LogCapture.h"
#include "tests/support/VectorExpect.h"
#include "tests/views/MetricsFixture.h"
#include "views/metrics/BoundsMetrics.h"
#include "views/metrics/ObjectMetricsFactory.h"

namespace {

using namespace DuduverudIzeriv;
using engine::Vector3;
using testing_support::ExpectNear;

// The box spans x from -1 to 1, y from 0 to 1 and z from -2 to 2; the expected points below are
// its corners. The size flags are static, so the destructor switches them back on for later tests.
class BoundsMetricsTest : public DuduverudIzeriv::testing::MetricsFixture {
 protected:
  ~BoundsMetricsTest() override { BoundsMetrics::EnableAll(); }
  // A 2 x 1 x 4 box standing on the origin.
  const engine::Bounds box{{0, 0.5f, 0}, {2, 1, 4}};
};

TEST_F(BoundsMetricsTest, TheTypeIndexChoosesTheLinesShownAtTheNextSetVisible) {
  BoundsMetrics metrics(&root->GetTransform(), box);
  struct Case {
    int index;
    bool h, w, l;
  } cases[] = {{0, true, true, true},   {1, false, true, false}, {7, false, true, false}, {2, false, false, true},
               {3, true, false, false}, {4, false, true, true},  {-1, false, true, true}};
  // One BoundsMetrics serves the whole table, and the static flags carry over from row to row. The
  // row for -1 expects the same lines as the row for 4 just before it, so reordering the rows can
  // change what it checks.
  for (const Case& c : cases) {
    BoundsMetrics::SetBoundsMetricsType(c.index);
    // Choosing a type changes the flags alone; the lines follow at this call, so it has to be
    // repeated after each change.
    metrics.SetVisible(true);
    EXPECT_EQ(metrics.heightMeter->GetSceneObject().ActiveSelf(), c.h) << c.index;
    EXPECT_EQ(metrics.widthMeter->GetSceneObject().ActiveSelf(), c.w) << c.index;
    EXPECT_EQ(metrics.lengthMeter->GetSceneObject().ActiveSelf(), c.l) << c.index;
  }
  metrics.SetVisible(false);
  EXPECT_FALSE(metrics.widthMeter->GetSceneObject().ActiveSelf());
  metrics.SetVisibleHMetricks(true);  // the direct switch ignores the table
  EXPECT_TRUE(metrics.heightMeter->GetSceneObject().ActiveSelf());
}

TEST_F(BoundsMetricsTest, FixedEdgesAreTheVerticalEdgeAtTheMinimumAndTheTopEdgesThroughIt) {
  BoundsMetrics metrics(&root->GetTransform(), box);
  EXPECT_EQ(metrics.heightMeter->MText()->GetColor(), engine::Color(0, 0, 0, 1));
  EXPECT_FLOAT_EQ(metrics.heightMeter->LineWidth(), 1.125f);
  metrics.RecalculateMetrics(box);
  ArrowMeter& h = *metrics.heightMeter;
  ExpectNear(h.FirstPoint(), Vector3(-1, 0, -2));
  ExpectNear(h.LastPoint(), Vector3(-1, 1, -2));
  ExpectNear(h.GetTransform().GetPosition(), Vector3(-1.1f, 0.5f, -2));  // pushed out along -x
  ExpectNear(metrics.widthMeter->FirstPoint(), Vector3(-1, 1, -2));
  ExpectNear(metrics.widthMeter->LastPoint(), Vector3(1, 1, -2));
  // The middle of this edge is (0, 1, -2), and the line is lifted 0.1 above it so that it does not
  // lie on the box. FirstPoint and LastPoint still give the true corners, without the push.
  ExpectNear(metrics.widthMeter->GetTransform().GetPosition(), Vector3(0, 1.1f, -2));
  // The length runs from z 2 to z -2, the reverse of the width's direction along its axis.
  ExpectNear(metrics.lengthMeter->FirstPoint(), Vector3(-1, 1, 2));
  ExpectNear(metrics.lengthMeter->LastPoint(), Vector3(-1, 1, -2));
  EXPECT_EQ(metrics.lengthMeter->MText()->GetText(), "4");
  // A destroyed line is skipped by placement and by DestroyMetrics.
  engine::Object::DestroyImmediate(&metrics.widthMeter->GetSceneObject());
  metrics.RecalculateMetrics(box);
  metrics.DestroyMetrics();
  EXPECT_FALSE(metrics.heightMeter.Exists());
  // The lines were children of the root, so an empty root proves that none was left behind, even
  // though one had been destroyed beforehand.
  EXPECT_EQ(root->GetTransform().GetChildCount(), 0u);
}

TEST_F(BoundsMetricsTest, CameraChosenEdgesAreTheSecondNearestAndMoveWithTheCamera) {
  BoundsMetrics metrics(&root->GetTransform(), box);
  metrics.alignToCamera = true;
  // From the front-left the nearest vertical edge is corner 0's, the second nearest corner 1's
  // (2 m across in x against 4 m along z); the far top edges are 7–6 and 6–5.
  camera->GetTransform().SetPosition({-6, 3, -5});
  // The squared distances on the ground from the camera at (-6, -5) are 34 to corner 0, 58 to
  // corner 1 and 74 to the corner at (-1, 2), so corner 1 is second.
  metrics.RecalculateMetrics(box);
  ExpectNear(metrics.heightMeter->FirstPoint(), Vector3(1, 0, -2));
  ExpectNear(metrics.widthMeter->FirstPoint(), Vector3(-1, 1, 2));
  ExpectNear(metrics.widthMeter->LastPoint(), Vector3(1, 1, 2));
  ExpectNear(metrics.lengthMeter->FirstPoint(), Vector3(1, 1, 2));
  ExpectNear(metrics.widthMeter->GetTransform().GetPosition(), Vector3(0, 1.1f, 2));  // no inner offset
  // The opposite viewpoint mirrors the choice: the corner at (1, 2) is now nearest with 34 and the
  // one at (-1, 2) second with 58. The far width edge moves from z 2 to z -2.
  camera->GetTransform().SetPosition({6, 3, 5});
  metrics.RecalculateMetrics(box);
  ExpectNear(metrics.heightMeter->FirstPoint(), Vector3(-1, 0, 2));
  ExpectNear(metrics.widthMeter->FirstPoint(), Vector3(-1, 1, -2));
}

TEST_F(BoundsMetricsTest, TheInnerOffsetShiftsWidthAndLengthTowardTheCamera) {
  manager->m_fBoundInnerOffset = 0.25f;
  BoundsMetrics metrics(&root->GetTransform(), box);
  metrics.alignToCamera = true;
  // At x 0 the two front vertical edges are equally near, so the check on the height line looks at
  // z and not at x.
  camera->GetTransform().SetPosition({0, 8, -10});
  metrics.RecalculateMetrics(box);
  // The far width edge is at z 2; toward the camera means toward smaller z.
  EXPECT_NEAR(metrics.widthMeter->GetTransform().GetPosition().z, 1.75f, 1e-4f);
  // The inner offset leaves the height line on its edge at z -2.
  EXPECT_NEAR(metrics.heightMeter->FirstPoint().z, -2, 1e-4f);
}

TEST_F(BoundsMetricsTest, LabelsTurnOnEveryCameraMoveUntilReleased) {
  auto metrics = std::make_unique<BoundsMetrics>(&root->GetTransform(), box);
  metrics->RecalculateMetrics(box);
  engine::Transform& label = metrics->widthMeter->MText()->GetTransform();
  camera->GetTransform().SetPosition(label.GetPosition() + label.GetForward() * 4);
  world.StepFrames(1);
  EXPECT_LT(label.GetLocalScale().x, 0);
  // Releasing ends the camera subscription but keeps the lines, so the label can still be read. It
  // stays mirrored although the camera returns to the other side.
  metrics->OnDestroy();
  camera->GetTransform().SetPosition(label.GetPosition() - label.GetForward() * 4);
  world.StepFrames(1);
  EXPECT_LT(label.GetLocalScale().x, 0);
}

TEST_F(BoundsMetricsTest, WithoutAManagerBothKindsFail) {
  engine::Object::DestroyImmediate(&manager->GetSceneObject());
  // Both constructors have to throw the same error. FAIL is reached when one returns normally, and
  // it is not an exception, so the catch below does not swallow it.
  for (int kind = 0; kind < 2; ++kind) {
    try {
      if (kind == 0)
        BoundsMetrics metrics(&root->GetTransform(), box);
      else
        WallDistancesMetrics metrics(&root->GetTransform(), WallDistancesMetrics::DefaultColor);
      FAIL() << kind;
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "Metrics Manager Not Found In Scene");
    }
  }
}

class WallDistancesTest : public DuduverudIzeriv::testing::MetricsFixture {
 protected:
  // Each segment starts at the box and ends at the wall, with lengths 2 for top and left, 0.5 for
  // bottom and back, and 3 for forward. An empty segment, both ends equal, stands for a side
  // without a wall.
  BoxArea::WallSegments Segments() {
    BoxArea::WallSegments s;
    s.top = {{0, 1, 0}, {0, 3, 0}};
    s.bottom = {{0, 0, 0}, {0, 0.5f, 0}};
    s.left = {{-1, 0.5f, 0}, {-3, 0.5f, 0}};
    s.forward = {{0, 0.5f, 2}, {0, 0.5f, 5}};
    s.back = {{0, 0.5f, -2}, {0, 0.5f, -2.5f}};
    s.right = {};  // no wall to the right
    return s;
  }
  engine::SceneObject* room = engine::SceneObject::Create("room");
};

TEST_F(WallDistancesTest, OnlyActiveMetricsDrawAndOnlyLinesWithAWallShow) {
  WallDistancesMetrics metrics(&root->GetTransform(), WallDistancesMetrics::DefaultColor);
  EXPECT_FALSE(metrics.IsActive());
  EXPECT_FALSE(metrics.fvdMeter->IsCapLine());
  EXPECT_EQ(metrics.fvdMeter->MText()->GetColor(), engine::Color(0, 0, 1, 1));
  metrics.RecalculateMetrics(Segments(), &room->GetTransform());
  // The object starts inactive, so the first recalculation must leave the line without any length.
  EXPECT_FLOAT_EQ(metrics.fvdMeter->Direction().Magnitude(), 0);  // inactive: not drawn
  metrics.SetActive(true);
  // A quarter turn about y takes the room's forward axis from +z to +x. The last check expects
  // that direction as the top line's up axis.
  room->GetTransform().SetRotation(engine::Quaternion::Euler(0, 90, 0));
  metrics.RecalculateMetrics(Segments(), &room->GetTransform());
  int shown = 0;
  for (ArrowMeter* meter : metrics.Meters()) shown += meter->GetSceneObject().ActiveSelf();
  EXPECT_EQ(shown, 5);
  EXPECT_FALSE(metrics.rightMeter->GetSceneObject().ActiveSelf());
  // The forward segment is drawn reversed, from z 5 to z 2, while the back one keeps its order,
  // from -2 to -2.5. Both lines thus run toward smaller z.
  ExpectNear(metrics.fvdMeter->FirstPoint(), Vector3(0, 0.5f, 5));  // forward runs from the wall back
  ExpectNear(metrics.backMeter->FirstPoint(), Vector3(0, 0.5f, -2));
  EXPECT_EQ(metrics.fvdMeter->MText()->GetText(), "3");
  EXPECT_EQ(metrics.backMeter->MText()->GetText(), "0,5");
  // The vertical lines take the room's forward axis as their side.
  ExpectNear(metrics.topMeter->GetTransform().GetUp(), Vector3(1, 0, 0));
}

TEST_F(WallDistancesTest, SwitchingThePlanViewResizesTheLabels) {
  WallDistancesMetrics metrics(&root->GetTransform(), WallDistancesMetrics::DefaultColor);
  metrics.SetActive(true);
  metrics.RecalculateMetrics(Segments(), &room->GetTransform());
  engine::Transform& label = metrics.fvdMeter->MText()->GetTransform();
  EXPECT_NEAR(label.GetLocalScale().y, 0.1f, 1e-6f);
  // The camera changes before the mode is raised, because the label size is taken from the camera
  // kind when the event arrives. No frame is stepped, so the resize comes from the event alone.
  camera->SetOrthographic(true);
  manager->UpdateMode(MetricsManger::ViewMode::_2D);
  EXPECT_NEAR(label.GetLocalScale().y, 0.3f, 1e-6f);
  camera->SetOrthographic(false);
  manager->UpdateMode(MetricsManger::ViewMode::_3D);
  EXPECT_NEAR(label.GetLocalScale().y, 0.1f, 1e-6f);
  metrics.DestroyMetrics();
  EXPECT_FALSE(metrics.topMeter.Exists());
  manager->UpdateMode(MetricsManger::ViewMode::_2D);  // no lines left: nothing to do
}

// The factory is one shared object that remembers having logged its warning. Clearing that mark on
// both sides of a test keeps the warning count independent of the test order.
class FactoryTest : public DuduverudIzeriv::testing::MetricsFixture {
 protected:
  FactoryTest() { ObjectMetricsFactory::Shared().loggedMissingManager = false; }
  ~FactoryTest() override { ObjectMetricsFactory::Shared().loggedMissingManager = false; }
};

TEST_F(FactoryTest, MakesRealMetricsAndWithoutAManagerNoneWithOneWarning) {
  ObjectMetricsFactory& factory = ObjectMetricsFactory::Shared();
  EXPECT_EQ(factory.DefaultWallDistancesColor(), engine::Color(0, 0, 1, 1));
  auto bounds = factory.CreateBoundsMetrics(&root->GetTransform(), {}, nullptr, true);
  ASSERT_NE(bounds, nullptr);
  // The cast relies on this factory making BoundsMetrics behind the interface; the last argument
  // of the create call ends up in alignToCamera.
  EXPECT_TRUE(static_cast<BoundsMetrics&>(*bounds).alignToCamera);
  EXPECT_NE(factory.CreateWallDistancesMetrics(&root->GetTransform(), engine::Color::White()), nullptr);
  engine::Object::DestroyImmediate(&manager->GetSceneObject());
  testing_support::LogCapture log;
  // Where the constructors throw without a manager, the factory returns null, so callers have to
  // check the result. Two failed calls leave one warning in the log.
  EXPECT_EQ(factory.CreateBoundsMetrics(&root->GetTransform(), {}, nullptr, false), nullptr);
  EXPECT_EQ(factory.CreateWallDistancesMetrics(&root->GetTransform(), engine::Color::White()), nullptr);
  EXPECT_EQ(log.Count(engine::LogType::Warning, "Metrics Manager Not Found In Scene"), 1);
  ObjectMetricsFactory::Register();
  EXPECT_EQ(Provider<IObjectMetricsFactory>::Get(), &factory);
  // The provider is global, so it is emptied again; otherwise later tests would find this factory
  // registered.
  Provider<IObjectMetricsFactory>::Set({});
}

}  // namespace

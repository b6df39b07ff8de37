// The metrics manager: the camera-move event, the view-mode event, line creation, label sizes and
// the line pool.
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/views/MetricsFixture.h"
#include "tests/support/VectorExpect.h"
#include "views/metrics/MetricsPool.h"

namespace {

using namespace DuduverudIzeriv;
using engine::Vector3;
using testing_support::ExpectNear;
using MetricsManagerTest = DuduverudIzeriv::testing::MetricsFixture;

// The count is traced through the test: 1 for the first frame, still 1 after three idle frames, 2
// after a real move, 3 after a zoom and 4 after a direct raise.
TEST_F(MetricsManagerTest, TheCameraMoveEventFiresOnTheFirstFrameAndThenOnlyOnChange) {
  int moves = 0;
  engine::Transform* seen = nullptr;
  auto sub = manager->CamMoveEvent.Subscribe([&](engine::Transform* t) { ++moves, seen = t; });
  world.StepFrames(1);
  EXPECT_EQ(moves, 1);
  EXPECT_EQ(seen, &camera->GetTransform());
  world.StepFrames(3);
  EXPECT_EQ(moves, 1);
  camera->GetTransform().SetPosition({0, 2, -4});
  // Two frames follow one move, yet one event is expected: the first frame must also record the
  // new position as the last one seen.
  world.StepFrames(2);
  EXPECT_EQ(moves, 2);
  // A move below the threshold (squared 1e-10) counts as standing still.
  camera->GetTransform().SetPosition({0, 2, -4.000001f});
  // The step is about 1e-6 m, so its square is about 1e-12, a hundred times below the threshold.
  world.StepFrames(1);
  EXPECT_EQ(moves, 2);
  // The position stays put here, so the event has to come from comparing the orthographic size as
  // well.
  camera->SetOrthographicSize(camera->GetOrthographicSize() + 1);
  world.StepFrames(1);
  EXPECT_EQ(moves, 3);
  // The direct raise needs neither a change nor a frame; listeners run inside the call.
  manager->RiseMoveEvent();
  EXPECT_EQ(moves, 4);
}

TEST_F(MetricsManagerTest, WithoutAMainCameraNothingIsRaised) {
  // The camera goes before the first frame, so even the event that frame would otherwise raise
  // must not come. The direct raise stays silent too, and callers of LinesCameraTrs have to expect
  // null.
  engine::Object::DestroyImmediate(&camera->GetSceneObject());
  int moves = 0;
  auto sub = manager->CamMoveEvent.Subscribe([&](engine::Transform*) { ++moves; });
  world.StepFrames(2);
  manager->RiseMoveEvent();
  EXPECT_EQ(moves, 0);
  EXPECT_EQ(manager->LinesCameraTrs(), nullptr);
}

TEST_F(MetricsManagerTest, UpdateModePassesTheManagerAndTheMode) {
  MetricsManger* from = nullptr;
  // Starts as the other mode, so the final check cannot pass unless the listener ran.
  MetricsManger::ViewMode got = MetricsManger::ViewMode::_2D;
  auto sub = manager->UpdateModeEvent.Subscribe([&](MetricsManger* m, MetricsManger::ViewMode mode) { from = m, got = mode; });
  manager->UpdateMode(MetricsManger::ViewMode::_3D);
  EXPECT_EQ(from, manager);
  EXPECT_EQ(got, MetricsManger::ViewMode::_3D);
}

TEST_F(MetricsManagerTest, CreatedMetersCarryColourWidthParentAndLabelAsAsked) {
  ArrowMeter* full = Meter();
  EXPECT_EQ(full->GetSceneObject().GetName(), "ArrowMeter");
  EXPECT_EQ(full->GetTransform().GetParent(), &root->GetTransform());
  EXPECT_TRUE(full->IsCapLine());
  ASSERT_NE(full->MText(), nullptr);
  EXPECT_EQ(full->MText()->GetColor(), engine::Color(1, 0, 0, 1));
  EXPECT_EQ(full->MText()->fontSize, 1);
  EXPECT_FALSE(full->MText()->GetRaycastTarget());
  ExpectNear(full->TextBaseScale(), Vector3(0.1f, 0.1f, 0.1f));
  // The requested width 1 becomes 1.5 for the arrow line, which is drawn 6 mm wide, while the cap
  // line keeps factor 1 and is drawn 4 mm wide. SetLinesWidth applies the same factor below,
  // turning 2 into 3.
  EXPECT_FLOAT_EQ(full->LineWidth(), 1.5f);
  EXPECT_FLOAT_EQ(full->ArrowLine()->GetStartWidth(), 1.5f * 0.004f);  // 4 mm per width unit
  EXPECT_FLOAT_EQ(full->CapLine()->GetStartWidth(), 1.0f * 0.004f);
  EXPECT_EQ(full->ArrowLine()->GetStartColor(), engine::Color(1, 0, 0, 1));

  ArrowMeter* bare = Meter(false, false);
  EXPECT_FALSE(bare->IsCapLine());
  EXPECT_EQ(bare->MText(), nullptr);
  bare->SetTextColor(engine::Color::White());  // no label: nothing happens
  bare->SetLinesWidth(2);
  EXPECT_FLOAT_EQ(bare->LineWidth(), 3.0f);
}

TEST_F(MetricsManagerTest, LabelSizesFollowTheCameraKind) {
  ArrowMeter* meter = Meter();
  meter->RecalculateSegment({0, 0, 0}, {1, 0, 0}, Vector3::Up(), 0, nullptr);
  // The list may hold null entries, which are passed over.
  manager->UpdateTextSizes({meter, nullptr});
  EXPECT_NEAR(meter->MText()->GetTransform().GetLocalScale().y, 0.1f, 1e-6f);
  camera->SetOrthographic(true);
  // An orthographic camera triples the base scale, 0.1 to 0.3. The label's offset from the line
  // becomes 0.3 too, so the larger text does not sink into the line.
  manager->UpdateTextSizes({meter});
  EXPECT_NEAR(meter->MText()->GetTransform().GetLocalScale().y, 0.3f, 1e-6f);
  ExpectNear(meter->MText()->GetTransform().GetLocalPosition(), Vector3(0, 0.3f, 0));
}

TEST_F(MetricsManagerTest, TheLineTextureIsMadeFromTheCapSizeAndFreedWithTheManager) {
  ASSERT_TRUE(manager->lineTexture.Exists());
  engine::Texture2D* texture = manager->lineTexture.Get();
  EXPECT_EQ(texture->GetFormat(), engine::TextureFormat::RGB24);
  // The manager owns the texture. From here on the raw pointer taken above dangles, and the handle
  // is the one thing that can still be asked.
  engine::Object::DestroyImmediate(&manager->GetSceneObject());
  EXPECT_FALSE(manager->lineTexture.Exists());
}

// The pool looks up the manager when it is constructed, which works because the base fixture has
// already made the manager and the root. The destructor releases the pool while the world is still
// alive.
class MetricsPoolTest : public DuduverudIzeriv::testing::MetricsFixture {
 protected:
  ~MetricsPoolTest() override { pool.OnDestroy(); }
  bool Shown(int id) { return pool.GetContainer(id).arrowMeter->GetSceneObject().ActiveSelf(); }
  // Setting the points is what marks a container as updated. The line runs along z from the
  // origin, so its label reads the length passed in.
  void Assign(int id, float length) {
    pool.GetContainer(id).SetP1({0, 0, 0});
    pool.GetContainer(id).SetP2({0, 0, length});
  }
  MetricsPool pool{&root->GetTransform(), engine::Color(0, 0, 1, 1)};
};

TEST_F(MetricsPoolTest, TheSameIdGivesTheSameContainer) {
  ArrowContainer& a = pool.GetContainer(7);
  EXPECT_EQ(&pool.GetContainer(7), &a);
  // An unknown id makes a new container, so merely asking for one is enough to create it.
  EXPECT_NE(&pool.GetContainer(8), &a);
  EXPECT_EQ(a.arrowMeter->GetTransform().GetParent(), &root->GetTransform());
  EXPECT_EQ(a.arrowMeter->MText()->GetColor(), engine::Color(0, 0, 1, 1));
}

TEST_F(MetricsPoolTest, AnUpdateShowsExactlyTheContainersAssignedSinceTheLastOne) {
  Assign(1, 1);
  Assign(2, 2);
  pool.UpdateMetrics();
  EXPECT_TRUE(Shown(1));
  EXPECT_TRUE(Shown(2));
  EXPECT_EQ(pool.GetContainer(2).arrowMeter->MText()->GetText(), "2");
  // The update consumes the mark. That is why container 1, not assigned again, is hidden by the
  // next update, and container 2 by the one after that.
  EXPECT_FALSE(pool.GetContainer(1).Updated());
  Assign(2, 0.5f);
  pool.UpdateMetrics();
  EXPECT_FALSE(Shown(1));
  EXPECT_TRUE(Shown(2));
  // Labels use a decimal comma and drop trailing zeros: 2 reads "2" and 0.5 reads "0,5".
  EXPECT_EQ(pool.GetContainer(2).arrowMeter->MText()->GetText(), "0,5");
  pool.UpdateMetrics();
  EXPECT_FALSE(Shown(2));
}

TEST_F(MetricsPoolTest, SwitchingOffHidesAndSwitchingOnShowsNothingUntilTheNextUpdate) {
  Assign(1, 1);
  pool.UpdateMetrics();
  pool.SetActive(false);
  EXPECT_FALSE(pool.IsActive());
  EXPECT_FALSE(Shown(1));
  Assign(1, 1);
  pool.UpdateMetrics();  // inactive: nothing changes, the point stays pending
  EXPECT_FALSE(Shown(1));
  EXPECT_TRUE(pool.GetContainer(1).Updated());
  pool.SetActive(true);
  EXPECT_FALSE(Shown(1));
  // The assignment made while the pool was off is still pending, so this update shows the line
  // without new points.
  pool.UpdateMetrics();
  EXPECT_TRUE(Shown(1));
}

TEST_F(MetricsPoolTest, TheCameraMoveMirrorsTheShownLabelsUntilThePoolIsReleased) {
  Assign(1, 1);
  pool.UpdateMetrics();
  engine::ui::Text* label = pool.GetContainer(1).arrowMeter->MText();
  const Vector3 forward = label->GetTransform().GetForward();
  const Vector3 at = label->GetTransform().GetPosition();
  // Standing on the side the label's forward axis points to, the camera sees the text from behind,
  // so x is scaled negative to keep it readable. The opposite side needs a positive x.
  camera->GetTransform().SetPosition(at + forward * 3);
  world.StepFrames(1);
  EXPECT_LT(label->GetTransform().GetLocalScale().x, 0);
  camera->GetTransform().SetPosition(at - forward * 3);
  world.StepFrames(1);
  EXPECT_GT(label->GetTransform().GetLocalScale().x, 0);
  // The fixture's destructor calls OnDestroy again, so a second call must do no harm. The label
  // outlives the release and simply stops following the camera.
  pool.OnDestroy();
  camera->GetTransform().SetPosition(at + forward * 3);
  world.StepFrames(1);
  EXPECT_GT(label->GetTransform().GetLocalScale().x, 0);
}

// A plain TEST with its own world, because the fixture would create the manager that has to be
// absent here.
TEST(MetricsPoolNoManager, APoolNeedsAManager) {
  engine::World world;
  engine::SceneObject* root = engine::SceneObject::Create("root");
  try {
    MetricsPool pool(&root->GetTransform(), engine::Color::White());
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Metrics Manager Not Found In Scene");
  }
}

}  // namespace

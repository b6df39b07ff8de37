// Room objects with the real metrics: made on creation, mirrored labels read correctly, and a
// scene without a metrics manager still makes objects.
#include <gtest/gtest.h>

#include "core/base/Provider.h"
#include "engine/render/Camera.h"
#include "scene/room/FacialDirection.h"
#include "tests/scene/placement/PlacementFixture.h"
#include "tests/support/LogCapture.h"
#include "views/metrics/BoundsMetrics.h"
#include "views/metrics/MetricsManger.h"
#include "views/metrics/ObjectMetricsFactory.h"

namespace placement_test {
namespace {

// Each test builds a scene with a main camera and the real metrics factory, and AddManager decides
// whether that factory finds a manager.
class RoomObjectLines : public PlacementTest {
 protected:
  RoomObjectLines() {
    // The factory is one shared instance, so this flag outlives a test. Clearing it here and in
    // the destructor keeps the count of exactly one warning independent of the order in which the
    // tests run.
    ObjectMetricsFactory::Shared().loggedMissingManager = false;
    ObjectMetricsFactory::Register();
    SceneObject* cam = SceneObject::Create("Main Camera");
    cam->SetTag(engine::kMainCameraTag);
    camera = cam->AddComponent<engine::Camera>();
  }
  ~RoomObjectLines() override {
    // Empties the provider so that the factory registered for this test does not serve the next
    // one.
    Provider<IObjectMetricsFactory>::Set({});
    ObjectMetricsFactory::Shared().loggedMissingManager = false;
  }
  // Has to be called before Object, because the metrics are made together with the room object. It
  // is not part of the constructor since one test needs the scene without a manager.
  void AddManager() { SceneObject::Create("MetricsManger")->AddComponent<MetricsManger>(); }

  engine::Camera* camera = nullptr;
};

TEST_F(RoomObjectLines, AnObjectGetsSizeAndDistanceLinesThatShowWhenSelected) {
  AddManager();
  // The box is 1 high with its centre at y 0.5, so its bottom lies at 0.5 - 0.5 = 0, on the floor.
  // That is why the bottom distance line is expected to be off below.
  RoomObject* ro = Object({1, 1, 2}, {5, 0.5f, 5});
  auto* bounds = dynamic_cast<BoundsMetrics*>(ro->mainMetrics.get());
  auto* walls = dynamic_cast<WallDistancesMetrics*>(ro->wallsMetrics.get());
  ASSERT_NE(bounds, nullptr);
  ASSERT_NE(walls, nullptr);
  EXPECT_TRUE(bounds->alignToCamera);
  ro->OnSelectionChange(true);
  EXPECT_TRUE(walls->IsActive());
  EXPECT_TRUE(bounds->heightMeter->GetSceneObject().ActiveInHierarchy());
  EXPECT_TRUE(walls->topMeter->GetSceneObject().ActiveSelf());  // the ceiling is above
  EXPECT_FALSE(walls->botMeter->GetSceneObject().ActiveSelf());  // standing on the floor
  ro->UpdateMetrics();
  // Length is the size along z, here 2, as long as no model turns the frame.
  EXPECT_EQ(bounds->lengthMeter->MText()->GetText(), "2");
  ro->OnSelectionChange(false);
  EXPECT_FALSE(walls->IsActive());
  engine::Object::DestroyImmediate(&ro->GetSceneObject());
}

// The size lines measure the box in the frame its model faces: a model whose front is turned a
// quarter about y shows the object's x size as its length, on both kinds of placement.
TEST_F(RoomObjectLines, SizeLinesMeasureTheBoxInTheFrameItsModelFaces) {
  AddManager();
  for (bool alignToCamera : {false, true}) {
    SCOPED_TRACE(alignToCamera);
    RoomObject* ro = Object({1, 1, 2}, {5, 0.5f, 5});
    auto* bounds = dynamic_cast<BoundsMetrics*>(ro->mainMetrics.get());
    ASSERT_NE(bounds, nullptr);
    bounds->alignToCamera = alignToCamera;
    bounds->RecalculateMetrics();
    EXPECT_EQ(bounds->lengthMeter->MText()->GetText(), "2");

    SceneObject* model = SceneObject::Create("Model");
    SceneObject* front = SceneObject::Create("Front");
    front->GetTransform().SetParent(&model->GetTransform(), false);
    // A quarter turn about y swaps the x and z sizes: the box {1, 1, 2} that read length 2 now
    // reads length 1 and width 2, while the height stays 1.
    front->AddComponent<FacialDirection>()->rotationOffset = Vector3(0, 90, 0);
    ro->AttachSkinGO(model);
    ASSERT_TRUE(ro->facialDir.Exists());
    bounds->RecalculateMetrics();
    EXPECT_EQ(bounds->lengthMeter->MText()->GetText(), "1");
    EXPECT_EQ(bounds->widthMeter->MText()->GetText(), "2");
    EXPECT_EQ(bounds->heightMeter->MText()->GetText(), "1");
    // Removed at once so that the second pass does not place its object where the first one still
    // stands.
    engine::Object::DestroyImmediate(&ro->GetSceneObject());
  }
}

TEST_F(RoomObjectLines, AMirroredObjectsLabelsAreMirroredBack) {
  AddManager();
  RoomObject* plain = Object({1, 1, 1}, {3, 0.5f, 3});
  RoomObject* mirrored = Object({1, 1, 1}, {7, 0.5f, 3});
  mirrored->GetTransform().SetLocalScale({-1, 1, 1});
  // Halfway in x between the objects at 3 and 7, so both are seen from the same distance and only
  // the mirroring tells them apart.
  camera->GetTransform().SetPosition({5, 3, -4});
  plain->UpdateMetrics();
  mirrored->UpdateMetrics();
  auto x = [](RoomObject* ro) {
    return dynamic_cast<BoundsMetrics*>(ro->mainMetrics.get())->heightMeter->MText()->GetTransform().GetLocalScale().x;
  };
  EXPECT_EQ(dynamic_cast<BoundsMetrics*>(mirrored->mainMetrics.get())->heightMeter->BoundSign().x, -1);
  EXPECT_EQ(dynamic_cast<BoundsMetrics*>(plain->mainMetrics.get())->heightMeter->BoundSign().x, 1);
  // A label with an x scale of zero would be flattened to nothing, whatever its sign.
  EXPECT_NE(x(plain), 0);
  EXPECT_NE(x(mirrored), 0);
}

TEST_F(RoomObjectLines, WithoutAManagerObjectsAreMadeWithoutMetricsAndOneWarning) {
  testing_support::LogCapture log;
  // Two objects are made so that a warning for each of them would show up as a count of 2.
  RoomObject* a = Object({1, 1, 1}, {3, 0.5f, 3});
  RoomObject* b = Object({1, 1, 1}, {6, 0.5f, 3});
  EXPECT_EQ(a->mainMetrics, nullptr);
  EXPECT_EQ(b->wallsMetrics, nullptr);
  // Selecting and updating have to cope with metrics that are null.
  a->OnSelectionChange(true);
  a->UpdateWallMetrics();
  EXPECT_EQ(log.Count(engine::LogType::Warning, "Metrics Manager Not Found In Scene"), 1);
}

}  // namespace
}  // namespace placement_test

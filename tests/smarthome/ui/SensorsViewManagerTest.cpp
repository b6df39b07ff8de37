// The device badges and their manager: badges made from templates by look id with their own
// model copy, the error paths, the placement pass (line of sight, behind the camera, overlap push
// and shrink), visibility with the anchor and the mode, and the drag that moves a badge.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/input/InputDriver.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/physics/BoxCollider.h"
#include "furniture/FurnitureController.h"
#include "scene/room/RoomObject.h"
#include "smarthome/model/sensors/ControlSensor.h"
#include "smarthome/model/sensors/SensorsModelManager.h"
#include "smarthome/ui/ControlSensorView.h"
#include "smarthome/devices/SensorController.h"
#include "smarthome/ui/SensorValueParamView.h"
#include "smarthome/ui/SensorViewTemplates.h"
#include "smarthome/ui/SensorsViewManager.h"
#include "tests/support/LogCapture.h"

namespace DuduverudIzeriv {
namespace {

using engine::Vector3;
// Frame time of every step in these tests. The scale speed and the gesture delays below are
// measured in it, so a wait can overshoot by up to one frame.
constexpr float kBadgeDt = 1.0f / 60.0f;

// Takes the part of d along the line away and measures what is left, the perpendicular. For p (0,
// 3, 5) and a line from the origin to (0, 0, 10), the part along it is 5, the rest is (0, 3, 0)
// and the distance is 3. The line has no ends, so a point beyond either of them can still give 0.
// The two line points must differ, or there is no direction.
float DistanceToLine(const Vector3& p, const Vector3& from, const Vector3& to) {
  const Vector3 dir = Vector3::Normalize(to - from);
  const Vector3 d = p - from;
  return (d - dir * Vector3::Dot(d, dir)).Magnitude();
}

// Builds a small scene for each test: a main camera at the origin, a catalog of two sensors, and a
// manager with its container and templates. Badges are placed by the pass that runs in world.Step,
// so a test steps the world before it reads a position.
class SensorsViewManagerTest : public ::testing::Test {
 protected:
  SensorsViewManagerTest() {
    // Screen points of the drag tests are worked out for this size.
    drive.SetScreen(800, 600);
    world.Step(kBadgeDt);
    engine::SceneObject* eye = engine::SceneObject::Create("Eye");
    // The fixture never hands this camera to the manager. The tag marks it as the main one, and
    // the placement in world.Step is expected to follow it.
    eye->SetTag(engine::kMainCameraTag);
    camera = eye->AddComponent<engine::Camera>();
    registry = engine::SceneObject::Create("SensorsModelManager")->AddComponent<SensorsModelManager>();
    auto dimmer = std::make_unique<SensorModel::ControlSensor>();
    dimmer->name = "Диммер";
    dimmer->lookId = kLookControl;
    SensorModel::SensorFloatParam level;
    level.name = "Яркость";
    level.units = "%";
    level.floatValue = 60;
    level.maxValue = 100;
    level.step = 10;
    // One parameter here means one label on the badge, which the first test counts.
    dimmer->values = {level};
    // The raw pointer is taken before the move, because the unique_ptr is null afterwards. It
    // stays good when the list grows, since growth moves the owners and not the model.
    catalogDimmer = dimmer.get();
    registry->controlSensors.push_back(std::move(dimmer));
    auto odd = std::make_unique<SensorModel::ControlSensor>();
    odd->name = "Без вида";
    // A catalog entry whose look id matches no template: its name is found, yet no badge can be
    // made from it.
    odd->lookId = "NoSuchLook";
    registry->controlSensors.push_back(std::move(odd));

    engine::SceneObject* managerObject = engine::SceneObject::Create("SensorsViewManager");
    manager = managerObject->AddComponent<SensorsViewManager>();
    engine::SceneObject* container = engine::SceneObject::Create("Container");
    manager->Container = &container->GetTransform();
    BuildSensorViewTemplates(*manager, *engine::SceneObject::Create("Templates"));
    // The mode is set on the class, not on one manager, and one test below ends with it off.
    // Setting it here lets each test start with its badges shown.
    SensorsViewManager::SetActiveSensorsUI(true);
  }

  engine::Transform& Anchor(const std::string& name, Vector3 at) {
    engine::SceneObject* o = engine::SceneObject::Create(name);
    o->GetTransform().SetPosition(at);
    return o->GetTransform();
  }
  // Makes a dimmer badge for the anchor and returns its view. The badge is not yet placed: that
  // takes a step of the world.
  SensorView& Badge(engine::Transform& anchor) {
    SensorController* c = manager->CreateSensorView("Диммер", &anchor, nullptr);
    EXPECT_NE(c, nullptr);
    return *c->View();
  }
  // The point where a lone badge with no drag offset and no carrier should rest: from the camera
  // towards the anchor, at the near plane distance plus 4. With the camera at the origin, near
  // distance n and the anchor at (0, 0, 10), that is (0, 0, n + 4). It holds for a perspective
  // camera with the anchor in front of it.
  Vector3 RestPoint(const Vector3& anchor) const {
    const Vector3 c = camera->GetTransform().GetPosition();
    return c + Vector3::Normalize(anchor - c) * (camera->GetNearClipPlane() + 4);
  }

  // Declared first, so it is built before and destroyed after the other members. The raw pointers
  // below own nothing; their objects belong to the scene or the registry.
  engine::World world;
  engine::InputDriver drive;
  engine::Camera* camera = nullptr;
  SensorsModelManager* registry = nullptr;
  SensorModel::ControlSensor* catalogDimmer = nullptr;
  SensorsViewManager* manager = nullptr;
};

TEST_F(SensorsViewManagerTest, ABadgeComesFromItsLookTemplateWithItsOwnModelAndValueLabels) {
  engine::Transform& anchor = Anchor("Lamp", {1, 0, 10});
  SensorController* controller = manager->CreateSensorView("Диммер", &anchor, nullptr);
  ASSERT_NE(controller, nullptr);
  SensorModel::BaseSensor* model = controller->sensorModel();
  ASSERT_NE(model, nullptr);
  // The badge must work on a copy. If it shared the catalog's model, its guid and values would
  // show up in every later badge of the same name, which is why the catalog's guid must still be
  // empty here.
  EXPECT_NE(model, catalogDimmer);
  EXPECT_EQ(model->guid, controller->GetId());
  EXPECT_TRUE(catalogDimmer->guid.empty());
  SensorView* view = controller->View();
  ASSERT_NE(view, nullptr);
  EXPECT_NE(dynamic_cast<ControlSensorView*>(view), nullptr);
  EXPECT_EQ(view->GetManager(), manager);
  EXPECT_EQ(view->GetTransform().GetParent(), manager->Container.Get());
  ASSERT_EQ(manager->Sensors().size(), 1u);
  EXPECT_EQ(manager->Sensors()[0], view);
  ASSERT_EQ(view->sensorValueParamViews.size(), 1u);
  SensorValueParamView* label = view->sensorValueParamViews[0].Get();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->GetSceneObject().GetName(), "Яркость");
  // Compared with the model's own text and not with a literal, so the number format can change
  // without touching this test.
  EXPECT_EQ(label->Text->GetText(), model->GetSensorParams()[0]->GetValueText());
  EXPECT_EQ(view->m_collisionRadius, 3);  // a badge with labels keeps its neighbours further
  // A changed value refreshes the same label.
  static_cast<SensorModel::SensorFloatParam*>(model->GetSensorParams()[0])->floatValue = 30;
  // The value was written straight into the field, so the view is told by hand. The count of one
  // then shows that the label was reused and not added again.
  view->UpdateParam(model->GetSensorParams()[0]);
  EXPECT_EQ(view->sensorValueParamViews.size(), 1u);
  EXPECT_EQ(label->Text->GetText(), model->GetSensorParams()[0]->GetValueText());
}

TEST_F(SensorsViewManagerTest, FailedCreationsSayWhyAndMakeNothing) {
  engine::Transform& anchor = Anchor("Lamp", {0, 0, 10});
  struct Case {
    const char* what;
    std::function<bool()> make;
    const char* error;  // null: no message at all
  };
  // An unknown name is silent on the plain path but an error on the saved one. A missing template
  // is reported by the look id, not by the sensor's name.
  const Case cases[] = {
      {"unknown name", [&] { return manager->CreateSensorView("Нет такого", &anchor, nullptr) != nullptr; }, nullptr},
      {"no template", [&] { return manager->CreateSensorView("Без вида", &anchor, nullptr) != nullptr; },
       "Sensor not found   NoSuchLook"},
      {"saved, unknown name",
       [&] { return manager->CreateSensorViewFromJson("{}", "Нет такого", &anchor, nullptr) != nullptr; },
       "No model for sensor: Нет такого"},
      {"saved, broken text",
       [&] { return manager->CreateSensorViewFromJson("{oops", "Диммер", &anchor, nullptr) != nullptr; }, "Диммер"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new capture for each case, so a message from one case cannot satisfy or spoil the next.
    testing_support::LogCapture log;
    EXPECT_FALSE(c.make());
    if (c.error) EXPECT_TRUE(log.Has(engine::LogType::Error, c.error));
    else EXPECT_TRUE(log.Entries().empty());
    // A failed creation must not leave a half-made badge in the list.
    EXPECT_TRUE(manager->Sensors().empty());
  }
  // Saved JSON of a device reads back through the catalog model.
  SensorController* saved = manager->CreateSensorViewFromJson(catalogDimmer->Serialize(), "Диммер", &anchor, nullptr);
  // The same call succeeds with sound text, so the failures above come from their input and not
  // from the setup.
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->sensorModel()->name, "Диммер");
}

TEST_F(SensorsViewManagerTest, ABadgeRestsOnTheLineOfSightAndFollowsTheCamera) {
  engine::Transform& anchor = Anchor("Lamp", {2, 1, 10});
  SensorView& view = Badge(anchor);
  world.Step(kBadgeDt);
  EXPECT_LT((view.GetTransform().GetPosition() - RestPoint(anchor.GetPosition())).Magnitude(), 1e-4f);
  // The badge takes over the camera's rotation, so its face stays parallel to the screen.
  EXPECT_EQ(view.GetTransform().GetRotation(), camera->GetTransform().GetRotation());
  camera->GetTransform().SetPosition({-3, 2, 1});
  camera->GetTransform().SetRotation(engine::Quaternion::Euler(10, 25, 0));
  world.Step(kBadgeDt);
  // With the camera moved and turned, the line and the distance are checked apart: first that the
  // badge is on the new line of sight, then that it kept its distance from the camera.
  EXPECT_LT(DistanceToLine(view.GetTransform().GetPosition(), camera->GetTransform().GetPosition(), anchor.GetPosition()),
            1e-4f);
  EXPECT_NEAR((view.GetTransform().GetPosition() - camera->GetTransform().GetPosition()).Magnitude(),
              camera->GetNearClipPlane() + 4, 1e-4f);
}

// The camera is at the origin and looks along positive z, so z = -5 is behind it. That badge stays
// on its anchor at full scale, and both anchors have x = y = 0, so a push from it would show as
// the front badge leaving its rest point.
TEST_F(SensorsViewManagerTest, AnAnchorBehindTheCameraKeepsItsBadgeOnItAndPushesNobody) {
  engine::Transform& behind = Anchor("Behind", {0, 0, -5});
  engine::Transform& ahead = Anchor("Ahead", {0, 0, 10});
  SensorView& back = Badge(behind);
  SensorView& front = Badge(ahead);
  world.Step(kBadgeDt);
  EXPECT_EQ(back.GetTransform().GetPosition(), behind.GetPosition());
  EXPECT_EQ(back.GetTransform().GetLocalScale(), back._scale);
  EXPECT_LT((front.GetTransform().GetPosition() - RestPoint(ahead.GetPosition())).Magnitude(), 1e-4f);
}

TEST_F(SensorsViewManagerTest, OverlappingBadgesArePushedApartOnTheNearPlane) {
  engine::Transform& a = Anchor("A", {0, 0, 10});
  // The anchors are 0.05 apart at depth 10, so at the nearer resting distance the lines of sight
  // are closer still and the badges overlap.
  engine::Transform& b = Anchor("B", {0.05f, 0, 10});
  SensorView& first = Badge(a);
  SensorView& second = Badge(b);
  const float restGap = (RestPoint(a.GetPosition()) - RestPoint(b.GetPosition())).Magnitude();
  world.Step(kBadgeDt);
  const Vector3 p1 = first.GetTransform().GetPosition(), p2 = second.GetTransform().GetPosition();
  EXPECT_GT((p1 - p2).Magnitude(), restGap * 2);
  EXPECT_LT(p1.x, p2.x);  // each pushed away from the other
  // The push does not pile up from frame to frame.
  for (int i = 0; i < 5; ++i) world.Step(kBadgeDt);
  // Each pass has to start from the rest point. Starting from the already pushed position would
  // add a new push every frame and the badges would drift.
  EXPECT_LT((first.GetTransform().GetPosition() - p1).Magnitude(), 1e-4f);
  // Apart again, each rests on its own line of sight.
  b.SetPosition({3, 0, 10});
  world.Step(kBadgeDt);
  // One step is enough to return: no part of the old push is carried over once the overlap ends.
  EXPECT_LT((second.GetTransform().GetPosition() - RestPoint(b.GetPosition())).Magnitude(), 1e-4f);
}

// With equal centres there is no direction to push along, so the pass needs a fixed one. The order
// of creation decides who goes up; without such a rule both badges would stay on one spot.
TEST_F(SensorsViewManagerTest, BadgesOnOnePointGoApartUpAndDown) {
  engine::Transform& anchor = Anchor("A", {0, 0, 10});
  SensorView& first = Badge(anchor);
  SensorView& second = Badge(anchor);
  world.Step(kBadgeDt);
  const Vector3 p1 = first.GetTransform().GetPosition(), p2 = second.GetTransform().GetPosition();
  EXPECT_GT(p1.y, p2.y);  // the earlier up, the later down: the labels beside them stay clear
  EXPECT_NEAR(p1.x, p2.x, 1e-5f);
  // The anchor is on the camera's axis, at y = 0, so equal pushes up and down must cancel out.
  EXPECT_NEAR(p1.y + p2.y, 0, 1e-5f);
  EXPECT_GT(p1.y - p2.y, 0.1f);
}

TEST_F(SensorsViewManagerTest, OverlapCountsShrinkTheTargetScaleByQuarters) {
  engine::Transform& anchor = Anchor("A", {0, 0, 10});
  SensorView& view = Badge(anchor);
  world.Step(kBadgeDt);
  struct Case {
    int overlaps;
    float factor;
  };
  // The factor is 1 / (1 + overlaps / 4) with whole division. For 7 overlaps, 7 / 4 gives 1 and
  // the factor is 1/2; for 8 it gives 2 and the factor is 1/3. The cases sit on both sides of the
  // steps at 4 and 8.
  const Case cases[] = {{1, 1}, {3, 1}, {4, 0.5f}, {7, 0.5f}, {8, 1.0f / 3}, {12, 0.25f}};
  // Sized once for the largest case, because the record keeps pointers to these elements and a
  // growing vector would move them.
  std::vector<CollisionData> others(12);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.overlaps);
    // The record is filled by hand, so the number of overlaps does not depend on where badges
    // would really land.
    CollisionData record;
    record.m_sv = &view;
    record.m_center = view.GetTransform().GetPosition();
    for (int i = 0; i < c.overlaps; ++i) {
      others[i].m_center = record.m_center;
      record.AddCollision(&others[i]);
      record.AddCollision(&others[i]);  // once however often
    }
    EXPECT_EQ(record.CollisionsCount(), c.overlaps);
    // The scale moves by a limited amount per frame, so half a second is given to reach the
    // target. The hand-made record is applied after the step and so has the last word in each
    // frame.
    for (int frame = 0; frame < 30; ++frame) {
      world.Step(kBadgeDt);  // the frame time the scale moves with
      view.MgrOverlapUpdate(record, *camera);
    }
    EXPECT_NEAR(view.GetTransform().GetLocalScale().x, view._scale.x * c.factor, 1e-6f);
  }
}

TEST_F(SensorsViewManagerTest, CirclesThatJustTouchOverlap) {
  CollisionData a, b;
  a.m_center = {0, 0, 0};
  // A 3-4-5 triangle: the centres are exactly 5 apart. Radii 2 + 3 reach that and count as an
  // overlap; 2 + 2.99 fall short.
  b.m_center = {3, 4, 0};
  a.m_radius = 2;
  b.m_radius = 3;
  EXPECT_TRUE(a.IntersectCircle(b));
  b.m_radius = 2.99f;
  EXPECT_FALSE(a.IntersectCircle(b));
}

// The pairs the pass finds are those of testing every pair, each record's list in record order:
// clusters of all sizes, circles that just touch along x, one on another, a record with no size,
// the order kept from a pass before while the records move, a list that grows and shrinks, and a
// record placed at an unusable point.
TEST(SensorsOverlapPairs, TheSweepFindsThePairsOfTheTestOfEveryPairInTheirOrder) {
  // A fixed seed, so a failing pass can be run again with the same records.
  std::mt19937 random(7);
  std::uniform_real_distribution<float> coordinate(-40, 40), radius(0, 3);
  // The order the sweep keeps between calls. All the checks share it on purpose, so each one
  // starts with what the last left behind, even when the number of records has changed.
  std::vector<std::size_t> byLeft;
  // Takes the records by value: the overlaps found are written into copies, and the caller's
  // records go into the next pass with empty lists.
  auto check = [&](std::vector<CollisionData> records, const std::string& what) {
    std::vector<CollisionData> expected = records;
    for (std::size_t i = 0; i < expected.size(); ++i)
      for (std::size_t j = i + 1; j < expected.size(); ++j)
        if (expected[i].IntersectCircle(expected[j])) {
          // Each pair is met once, with i below j. Record 2 thus gets 0 and 1 while it is the
          // later one, then 3, 4 and so on, which gives every list in record order.
          expected[i].AddNewCollision(&expected[j]);
          expected[j].AddNewCollision(&expected[i]);
        }
    FindOverlappingPairs(records, records.size(), byLeft);
    for (std::size_t i = 0; i < records.size(); ++i) {
      std::vector<std::size_t> got, want;
      // The two vectors lie at different addresses, so their pointers cannot be compared directly.
      // Each is turned into an index within its own vector first.
      for (const CollisionData* o : records[i].m_collisionsSet) got.push_back(static_cast<std::size_t>(o - records.data()));
      for (const CollisionData* o : expected[i].m_collisionsSet) want.push_back(static_cast<std::size_t>(o - expected.data()));
      // A failure here leaves the lambda, not the test, so later passes still run and report.
      ASSERT_EQ(got, want) << what << ", record " << i;
    }
  };
  std::vector<CollisionData> records(120);
  for (int pass = 0; pass < 30; ++pass) {
    for (std::size_t i = 0; i < records.size(); ++i) {
      if (pass == 0) {
        // Every third record has its x squeezed into -4 to 4, which crowds the middle and gives
        // large clusters beside sparse ones.
        records[i].m_center = {coordinate(random) * (i % 3 == 0 ? 0.1f : 1.0f), coordinate(random), 0};
        records[i].m_radius = radius(random);
      } else {
        // At most 0.8 either way, since 40 * 0.02 = 0.8. Only x changes after the first pass; y
        // and the radius stay.
        records[i].m_center.x += coordinate(random) * 0.02f;  // a slow turn: the kept order nearly holds
      }
    }
    check(records, "pass " + std::to_string(pass));
  }
  std::vector<CollisionData> edges(6);
  edges[0].m_center = {0, 0, 0};
  edges[0].m_radius = 1;
  // The distance 3 equals the radii 1 + 2, so this pair must be found.
  edges[1].m_center = {3, 0, 0};  // touches the first along x
  edges[1].m_radius = 2;
  edges[2].m_center = {3, 0, 0};  // on the second
  edges[2].m_radius = 2;
  edges[3].m_center = {-1, 0, 0};  // no size, on the first one's edge
  edges[4].m_center = {100, 100, 0};
  edges[4].m_radius = 0.5f;
  // The distance to the second is 2.0001 against a reach of 2 + 0, so this pair must not be found.
  edges[5].m_center = {5.0001f, 0, 0};  // just beyond the second
  edges[5].m_radius = 0;
  check(edges, "edges");
  // The kept order still speaks of six records. Indexes 3 to 5 have to be dropped, or the sweep
  // would read past the end.
  edges.resize(3);
  check(edges, "fewer records");
  // NaN compares false with every number, itself included, so it has no place in a sorted order.
  // The sweep must still agree with the plain test of every pair.
  edges[1].m_center.x = std::numeric_limits<float>::quiet_NaN();
  check(edges, "an unusable point");
  // No records at all, while the kept order comes from a run with three.
  check({}, "none");
}

TEST_F(SensorsViewManagerTest, AnInactiveAnchorMakesItsBadgeTransparentUnlessTheBadgeHidIt) {
  engine::Transform& anchor = Anchor("Lamp", {0, 0, 10});
  SensorView& view = Badge(anchor);
  world.Step(kBadgeDt);
  EXPECT_EQ(view.canvasGroup->alpha, 1);
  anchor.GetSceneObject().SetActive(false);
  world.Step(kBadgeDt);
  EXPECT_EQ(view.canvasGroup->alpha, 0);
  anchor.GetSceneObject().SetActive(true);
  // The anchor is switched on again first, so this time it is the badge that hides it. The anchor
  // is just as inactive as before, but the badge must stay visible.
  view.SetActiveAttachedGO(false);
  world.Step(kBadgeDt);
  EXPECT_FALSE(anchor.GetSceneObject().ActiveSelf());
  EXPECT_EQ(view.canvasGroup->alpha, 1);
}

TEST_F(SensorsViewManagerTest, TheModeShowsAndHidesEveryBadgeAndDestroyedOnesLeaveTheList) {
  SensorView& one = Badge(Anchor("A", {0, 0, 10}));
  SensorView& two = Badge(Anchor("B", {3, 0, 10}));
  SensorsViewManager::SetActiveSensorsUI(false);
  EXPECT_FALSE(one.GetSceneObject().ActiveInHierarchy());
  EXPECT_FALSE(two.GetSceneObject().ActiveInHierarchy());
  SensorsViewManager::SetActiveSensorsUI(true);
  EXPECT_TRUE(one.GetSceneObject().ActiveInHierarchy());
  // Destroyed behind the manager's back, so the list is checked after a step. DestroySensorView
  // below has to take its badge out at once, with no step between.
  engine::Object::DestroyImmediate(&two.GetSceneObject());
  world.Step(kBadgeDt);
  ASSERT_EQ(manager->Sensors().size(), 1u);
  EXPECT_EQ(manager->Sensors()[0], &one);
  manager->DestroySensorView(&one);
  EXPECT_TRUE(manager->Sensors().empty());
}

TEST_F(SensorsViewManagerTest, BadgesMadeBeforeTheContainerJoinItAtTheNextModeSwitch) {
  const engine::Handle<engine::Transform> container = manager->Container;
  manager->Container = nullptr;
  SensorView& early = Badge(Anchor("A", {0, 0, 10}));
  // Without a container the badge hangs under the manager itself.
  EXPECT_EQ(early.GetTransform().GetParent(), &manager->GetTransform());
  manager->Container = container;
  SensorsViewManager::SetActiveSensorsUI(false);
  // The switch to hidden both moves the badge into the container and hides it, in the same call.
  EXPECT_EQ(early.GetTransform().GetParent(), container.Get());
  EXPECT_FALSE(early.GetSceneObject().ActiveInHierarchy());
}

TEST_F(SensorsViewManagerTest, ABadgeListedTwiceIsPlacedOncePerPass) {
  SensorView& view = Badge(Anchor("A", {0, 0, 10}));
  // Whether the second entry is refused or skipped does not matter here; what counts is that the
  // pass moves the badge once.
  manager->AddSensorView(&view);
  world.Step(kBadgeDt);
  // The target is set far from the zero scale below (a length of about 1.73), so one frame's move
  // is not cut short by arriving. A badge placed twice would have moved twice as far.
  view._scale = {1, 1, 1};
  view.GetTransform().SetLocalScale({0, 0, 0});
  world.Step(kBadgeDt);  // one move of TRANSITION_SPEED × the frame time (the scale vector's length)
  EXPECT_NEAR(view.GetTransform().GetLocalScale().Magnitude(), SensorView::TRANSITION_SPEED * kBadgeDt, 1e-4f);
}

TEST_F(SensorsViewManagerTest, ADragMovesTheBadgeOffsetOnlyWhileEditing) {
  engine::Transform& anchor = Anchor("Lamp", {0, 0, 10});
  SensorView& view = Badge(anchor);
  world.Step(kBadgeDt);
  const Vector3 rest = view.GetTransform().GetPosition();
  const Vector3 target = rest + Vector3(0.3f, 0.2f, 0);  // on the badge's plane (camera looks along z)
  // The drag takes a screen position, so the wanted world point is projected first. The badge must
  // then find the way back from the pixel to the same point on its plane.
  const Vector3 screen = camera->WorldToScreenPoint(target);
  engine::ui::PointerEventData drag;
  drag.position = {screen.x, screen.y};
  view.OnDrag(drag);
  EXPECT_EQ(view.m_v2dOffset, Vector3());  // editing is off
  view.SetViewMode(1);
  view.OnDrag(drag);
  EXPECT_NEAR(view.m_v2dOffset.x, 0.3f, 1e-3f);
  EXPECT_NEAR(view.m_v2dOffset.y, 0.2f, 1e-3f);
  // The drag slides the badge within its plane and never towards the camera.
  EXPECT_EQ(view.m_v2dOffset.z, 0);
  world.Step(kBadgeDt);
  EXPECT_LT((view.GetTransform().GetPosition() - target).Magnitude(), 1e-3f);
  // The offset stays in camera axes when the camera turns.
  camera->GetTransform().SetRotation(engine::Quaternion::Euler(0, 30, 0));
  world.Step(kBadgeDt);
  // The stored offset is turned with the camera before it is added. After the 30 degree turn the
  // sideways 0.3 becomes about 0.26 along world x and 0.15 along z in size, while the 0.2 upwards
  // stays.
  const Vector3 expected = RestPoint(anchor.GetPosition()) + camera->GetTransform().GetRotation() * view.m_v2dOffset;
  EXPECT_LT((view.GetTransform().GetPosition() - expected).Magnitude(), 1e-4f);
  // An orthographic camera changes nothing.
  camera->SetOrthographic(true);
  const Vector3 kept = view.m_v2dOffset;
  // Editing is still on, so it is the orthographic camera that makes this drag do nothing.
  view.OnDrag(drag);
  EXPECT_EQ(view.m_v2dOffset, kept);
  world.Step(kBadgeDt);
  // Under an orthographic camera the badge sits right on its anchor, even though the stored offset
  // is not zero.
  EXPECT_EQ(view.GetTransform().GetPosition(), anchor.GetPosition());
}

// A device given to a piece (a switch attached to a lamp) rests over the middle of the piece's
// top, lifted by half its own height and a little more: the piece stays in sight and its clicks
// stay its own. The badge follows the piece, and a drag still puts its middle under the pointer.
TEST_F(SensorsViewManagerTest, AnAttachedDevicesBadgeStandsAboveTheTopOfItsCarrier) {
  engine::SceneObject* lampObject = engine::SceneObject::Create("Lamp");
  auto* lamp = lampObject->AddComponent<RoomObject>();
  lampObject->GetTransform().SetPosition({1, -1, 8});
  // Centre 0.25 and height 0.5 put the box between 0 and 0.5 above the lamp's origin. With the
  // lamp at y = -1 its top is at -0.5, the value used for top below.
  lamp->GetBoxCollider()->SetCenter({0, 0.25f, 0});
  lamp->GetBoxCollider()->SetSize({0.3f, 0.5f, 0.3f});
  engine::SceneObject* model = engine::SceneObject::Create("Model");
  model->GetTransform().SetParent(&lampObject->GetTransform(), false);
  // The controller sits on a child of the lamp, while the carrier expected below is the room
  // object on the parent.
  auto* fc = model->AddComponent<FurnitureController>();
  engine::Transform& anchor = Anchor("Switch", {4, 0, 9});
  SensorView& view = Badge(anchor);
  world.Step(kBadgeDt);
  EXPECT_EQ(view.Carrier(), nullptr);
  EXPECT_EQ(view.AnchoredPosition3D(), Vector3(4, 0, 9));

  view.AttachAttachedGO(fc);
  EXPECT_EQ(view.Carrier(), lamp);
  EXPECT_EQ(anchor.GetParent(), &lampObject->GetTransform());
  // The anchor gives up its own place at (4, 0, 9) and moves to the lamp's origin. The badge goes
  // by the top of the box instead, so the two points now differ.
  EXPECT_EQ(anchor.GetLocalPosition(), Vector3());
  const Vector3 top(1, -0.5f, 8);
  EXPECT_LT((view.AnchoredPosition3D() - top).Magnitude(), 1e-4f);
  world.Step(kBadgeDt);
  // On the screen its lower edge stands just above the lamp's top, its middle over the lamp's.
  const engine::Rect rect = view.Trs->GetRect();
  const Vector3 lampTop = camera->WorldToScreenPoint(top);
  const Vector3 lower = camera->WorldToScreenPoint(view.GetTransform().TransformPoint({rect.center().x, rect.yMin(), 0}));
  const Vector3 upper = camera->WorldToScreenPoint(view.GetTransform().TransformPoint({rect.center().x, rect.yMax(), 0}));
  EXPECT_GT(lower.y, lampTop.y) << lower.y << " " << lampTop.y;
  // The gap is measured against the badge's own height on the screen, at most a fifth of it, so
  // the check does not depend on the badge's size in pixels.
  EXPECT_LT(lower.y - lampTop.y, 0.2f * (upper.y - lower.y)) << "just above it";
  EXPECT_NEAR(lower.x, lampTop.x, 1);

  // The lamp moved: the badge goes with it.
  lampObject->GetTransform().SetPosition({-1, -1, 8});
  world.Step(kBadgeDt);
  EXPECT_NEAR(camera->WorldToScreenPoint(view.GetTransform().GetPosition()).x,
              camera->WorldToScreenPoint({-1, -0.5f, 8}).x, 1);

  // Dragged, its middle follows the pointer and stays there.
  const Vector3 rest = view.GetTransform().GetPosition();
  // The rest point already contains the lift above the lamp. A drag that ignored the lift would
  // put the badge off the pointer by that amount.
  const Vector3 target = rest + Vector3(0.3f, 0.2f, 0);
  const Vector3 screen = camera->WorldToScreenPoint(target);
  engine::ui::PointerEventData drag;
  drag.position = {screen.x, screen.y};
  view.SetViewMode(1);
  view.OnDrag(drag);
  world.Step(kBadgeDt);
  // The second step shows that the offset is kept and not added again.
  world.Step(kBadgeDt);
  EXPECT_LT((view.GetTransform().GetPosition() - target).Magnitude(), 1e-3f);
}

TEST_F(SensorsViewManagerTest, AnotherCameraPlacesTheBadgesForItself) {
  engine::Transform& anchor = Anchor("Lamp", {0, 0, 10});
  SensorView& view = Badge(anchor);
  world.Step(kBadgeDt);
  engine::SceneObject* other = engine::SceneObject::Create("UICamera");
  engine::Camera* shot = other->AddComponent<engine::Camera>();
  other->GetTransform().SetPosition({5, 0, 0});
  // Called directly and checked without a step after it, since a step would place the badges for
  // the main camera again.
  manager->UpdateSensorsPositions(shot);
  EXPECT_LT(DistanceToLine(view.GetTransform().GetPosition(), {5, 0, 0}, anchor.GetPosition()), 1e-4f);
}

/* GESTURES */

class ControlGesturesTest : public SensorsViewManagerTest {
 protected:
  // Each handler adds a word and a space to one string, so a single comparison checks which events
  // came, how often and in what order.
  ControlGesturesTest() {
    view = dynamic_cast<ControlSensorView*>(&Badge(Anchor("Lamp", {0, 0, 10})));
    view->onClick.Add([this] { log += "click "; });
    view->onDoubleClick.Add([this] { log += "double "; });
    view->onLongCLick.Add([this] { log += "long "; });
    view->onDrag.Add([this](float x, float y) { log += "drag " + std::to_string(int(x)) + "," + std::to_string(int(y)) + " "; });
  }
  void Wait(float seconds) {
    // Steps whole frames until the time is reached, so it never waits less than about the time
    // asked for; zero seconds makes no step.
    for (float t = 0; t < seconds; t += kBadgeDt) world.Step(kBadgeDt);
  }
  // Sends press, release and click in that order. The count tells the view which click of a series
  // this is: 2 stands for the second of a double click.
  void Click(int count, int pointer = engine::ui::kLeftPointerId) {
    engine::ui::PointerEventData data;
    data.clickCount = count;
    data.pointerId = pointer;
    view->OnPointerDown(data);
    view->OnPointerUp(data);
    view->OnPointerClick(data);
  }
  ControlSensorView* view = nullptr;
  std::string log;
};

TEST_F(ControlGesturesTest, AClickRaisesOnClickAQuarterSecondAfterTheRelease) {
  Click(1);
  Wait(0.2f);
  EXPECT_EQ(log, "");
  // 0.3 seconds in all, which brackets the delay: silent at 0.2, raised by now.
  Wait(0.1f);
  EXPECT_EQ(log, "click ");
}

TEST_F(ControlGesturesTest, ADoubleClickRaisesNoClick) {
  Click(1);
  Wait(0.1f);
  // Arrives 0.1 seconds after the first, while that click is still waiting, and must cancel it.
  // The long wait after it would reveal a click raised late.
  Click(2);
  Wait(0.5f);
  EXPECT_EQ(log, "double ");
}

TEST_F(ControlGesturesTest, HoldingOneSecondIsALongPressAndItsReleaseIsNoClick) {
  engine::ui::PointerEventData data;
  data.clickCount = 1;
  view->OnPointerDown(data);
  // About three frames more than the second needed, so rounding in the summed frame times cannot
  // hide the event.
  Wait(1.05f);
  EXPECT_EQ(log, "long ");
  view->OnPointerUp(data);
  // The release of a long press also brings a click, which must be swallowed once and must not
  // block the next one.
  view->OnPointerClick(data);
  Wait(0.5f);
  EXPECT_EQ(log, "long ");
  Click(1);  // the next click counts again
  Wait(0.3f);
  EXPECT_EQ(log, "long click ");
}

TEST_F(ControlGesturesTest, TheRightButtonRaisesNoControlEvent) {
  Click(1, -2);
  Wait(1.5f);
  EXPECT_EQ(log, "");
}

TEST_F(ControlGesturesTest, AValueDragNeedsTheArrowsAndCancelsTheLongPress) {
  engine::ui::PointerEventData data;
  data.delta = {12, -3};
  view->SetActivePlusMinusButtons(false);  // the dimmer's controller shows them
  view->OnPointerDown(data);
  view->OnDrag(data);  // arrows hidden: no drag, the long press goes on
  Wait(1.05f);
  EXPECT_EQ(log, "long ");
  view->OnPointerUp(data);
  view->OnPointerClick(data);  // the release that ends the long press
  // The first part has left its event in the log, so it is emptied for the drag part.
  log.clear();
  view->SetActivePlusMinusButtons(true);
  view->OnPointerDown(data);
  view->OnDrag(data);
  // Longer than a long press needs with the button still down, so the missing "long" shows that
  // the drag cancelled it.
  Wait(1.05f);
  EXPECT_EQ(log, "drag 12,-3 ");
  // A click during the drag is ignored; once it ends clicks count.
  Click(1);
  Wait(0.3f);
  EXPECT_EQ(log, "drag 12,-3 ");
  // Ends the drag state. Until this call clicks are ignored, even when the pointer has been
  // released.
  view->OnEndDrag(data);
  Click(1);
  Wait(0.3f);
  EXPECT_EQ(log, "drag 12,-3 click ");
  // Position editing moves the badge instead.
  log.clear();
  view->SetViewMode(1);
  view->OnDrag(data);
  EXPECT_EQ(log, "");
  // A press that moves the badge is no long press, however long the move is held.
  view->OnPointerDown(data);
  view->OnDrag(data);
  Wait(1.05f);
  // The release comes before the end of the drag, and neither of them may raise an event.
  view->OnPointerUp(data);
  view->OnEndDrag(data);
  EXPECT_EQ(log, "");
}

}  // namespace
}  // namespace DuduverudIzeriv

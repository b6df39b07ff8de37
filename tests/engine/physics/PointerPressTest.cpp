// A press of the primary pointer button reaches the components of the collider's object (or of
// its body's object) through the input phase of the frame; triggers, misses and a missing main
// camera press nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputDriver.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PointerPress.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

// Labels in the order the handlers ran. Comparing the whole vector checks who was pressed, how
// often and in what order.
std::vector<std::string> gPressed;

// Component that notes its label when pressed, so a test can tell which object the press was
// delivered to.
class Recorder : public Component, public IPointerPressHandler {
 public:
  std::string label;
  void OnPointerPress() override { gPressed.push_back(label); }
};

class PointerPressTest : public ::testing::Test {
 protected:
  // The camera sits at z -10 and looks along +z, so the middle of the 1920 by 1080 screen, (960,
  // 540), points through the origin, where the tests put their boxes.
  void SetUp() override {
    gPressed.clear();
    Camera::SetScreenSize(1920, 1080);
    SceneObject* eye = SceneObject::Create("Main Camera");
    // The press is cast from the camera with this tag; a later test removes the tag to get no
    // press.
    eye->SetTag(kMainCameraTag);
    eye->GetTransform().SetPosition({0, 0, -10});
    camera = eye->AddComponent<Camera>();
    // The result is not needed: the call makes sure the router exists before the first step of the
    // world.
    PointerPressRouter::Instance();
  }

  // A box of size 1 at `position` with a recorder labelled `label` on its own object.
  SceneObject* Box(const std::string& label, const Vector3& position) {
    SceneObject* o = SceneObject::Create(label);
    o->GetTransform().SetPosition(position);
    o->AddComponent<BoxCollider>();
    o->AddComponent<Recorder>()->label = label;
    return o;
  }

  // Needs both steps. The first lets a frame see the button go down, the second lets one see it
  // released, so that a following click counts as a new press.
  void ClickCentre() {
    drive.MoveMouse({960, 540});
    drive.MouseDown(0);
    world.Step(1.0f / 60);
    drive.MouseUp(0);
    world.Step(1.0f / 60);
  }

  World world;
  // Writes into the input state that the world's frame reads, so the tests go through the real
  // input phase rather than calling handlers directly.
  InputDriver drive{InputSystem::Instance().State()};
  Camera* camera = nullptr;
};

TEST_F(PointerPressTest, ThePressReachesTheNearestColliderOnceAndOnlyOnTheFrameTheButtonWentDown) {
  Box("near", {0, 0, 0});
  Box("far", {0, 0, 5});
  drive.MoveMouse({960, 540});
  drive.MouseDown(0);
  world.Step(1.0f / 60);
  world.Step(1.0f / 60);  // held: no second press
  drive.MouseUp(0);
  world.Step(1.0f / 60);
  // One entry shows three things: the far box behind was not pressed, the held frame added
  // nothing, and neither did the release.
  EXPECT_EQ(gPressed, std::vector<std::string>{"near"});
}

// The collider is on the child and the body on the parent, and both carry a recorder, so the label
// tells which of them was chosen.
TEST_F(PointerPressTest, AChildColliderPressesItsBodysObjectAndAKinematicBodyIsStillABody) {
  SceneObject* door = SceneObject::Create("door");
  door->AddComponent<Recorder>()->label = "door";
  auto* body = door->AddComponent<Rigidbody>();
  body->SetKinematic(true);
  EXPECT_TRUE(body->IsKinematic());
  SceneObject* box = SceneObject::Create("box");
  box->GetTransform().SetParent(&door->GetTransform(), false);
  auto* collider = box->AddComponent<BoxCollider>();
  box->AddComponent<Recorder>()->label = "box";
  EXPECT_EQ(collider->AttachedRigidbody(), body);
  EXPECT_EQ(PointerPressRouter::PressTarget(*collider), door);
  ClickCentre();
  // The child's own recorder stays silent: the press goes to one object, not to both.
  EXPECT_EQ(gPressed, std::vector<std::string>{"door"});

  // Without a body the collider's own object hears it.
  Object::DestroyImmediate(body);
  EXPECT_EQ(collider->AttachedRigidbody(), nullptr);
  // Drops the first click's entry so the next comparison sees the second click alone.
  gPressed.clear();
  ClickCentre();
  EXPECT_EQ(gPressed, std::vector<std::string>{"box"});
}

TEST_F(PointerPressTest, TriggersMissesDisabledHandlersAndNoMainCameraPressNothing) {
  SceneObject* trigger = Box("trigger", {0, 0, 0});
  trigger->GetComponent<BoxCollider>()->SetTrigger(true);
  SceneObject* solid = Box("solid", {0, 0, 3});
  ClickCentre();
  EXPECT_EQ(gPressed, std::vector<std::string>{"solid"}) << "the trigger in front is passed through";

  gPressed.clear();
  // The box is still hit, but a disabled component is not told.
  solid->GetComponent<Recorder>()->SetEnabled(false);
  ClickCentre();
  EXPECT_TRUE(gPressed.empty());

  drive.MoveMouse({10, 10});  // beside every box
  drive.MouseDown(0);
  world.Step(1.0f / 60);
  drive.MouseUp(0);
  world.Step(1.0f / 60);
  EXPECT_TRUE(gPressed.empty());

  // Enabled again, so that the missing camera is the sole reason for the null result below.
  solid->GetComponent<Recorder>()->SetEnabled(true);
  camera->GetSceneObject().SetTag("Untagged");
  EXPECT_EQ(PointerPressRouter::Instance().PressAt({960, 540}), nullptr);
  EXPECT_TRUE(gPressed.empty());
}

// Deletes the pressed object while its handlers are being called. The recorder added after the
// destroyer must not run, so the first click records nothing.
TEST_F(PointerPressTest, AHandlerThatDestroysItsObjectEndsThePressSafely) {
  class Destroyer : public Component, public IPointerPressHandler {
   public:
    void OnPointerPress() override { Object::DestroyImmediate(&GetSceneObject()); }
  };
  SceneObject* box = Box("second", {0, 0, 0});
  // The destroyer comes before the recorder: the recorder is gone by its turn.
  SceneObject* other = SceneObject::Create("first");
  // Halfway between the camera and the second box, so it takes the first click.
  other->GetTransform().SetPosition({0, 0, -5});
  other->AddComponent<BoxCollider>();
  other->AddComponent<Destroyer>();
  other->AddComponent<Recorder>()->label = "first";
  ClickCentre();
  EXPECT_TRUE(gPressed.empty());
  ClickCentre();
  // With the front object gone, the same click now reaches the box behind it.
  EXPECT_EQ(gPressed, std::vector<std::string>{"second"});
  (void)box;
}

}  // namespace

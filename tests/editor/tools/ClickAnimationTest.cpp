/*
 * Mouse clicks are sent through the input driver to an AnimationRaycastController, and the result
 * is read from whether the cabinet's furniture animation is open. The fixture builds the camera,
 * room, area and cabinet, and its helpers step the world after each input, so a press and its
 * release fall on different frames. A click counts when it is released where it was pressed and
 * the object may animate: it is selected and ready, or Alt, a baked plan or an AR camera allows
 * it. An accepted click toggles the animation, so the state left by one click decides what the
 * next one shows.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/base/Provider.h"
#include "editor/RoomTestGUI.h"
#include "editor/tools/AnimationRaycastController.h"
#include "editor/tools/FurnitureAnimationCalls.h"
#include "engine/input/InputDriver.h"
#include "engine/physics/Primitive.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "furniture/animation/FurnitureAnimation.h"
#include "furniture/animation/TweenAnimation.h"
#include "scene/RoomManager.h"
#include "scene/box/BoxArea.h"
#include "scene/room/RoomObject.h"
#include "ui/toolkit/CustomInput.h"

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// A cabinet 3 m in front of the camera: its body, a drawer and the drawer's front under it, which
// the screen centre sees. The animation moves the drawer, then the front.
class ClickAnimation : public ::testing::Test {
 protected:
  ClickAnimation() {
    // The state of CustomInput is static and outlives a test, so it is reset both here and in the
    // destructor.
    CustomInput::ResetState();
    // The camera and the driver must agree on the screen size; only then is the pixel (500, 400)
    // the centre for both, and the ray goes straight ahead to the cabinet.
    engine::Camera::SetScreenSize(1000, 800);
    drive.SetScreen(1000, 800);
    drive.MoveMouse({500, 400});
    SceneObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    SceneObject* eye = SceneObject::Create("Main Camera");
    eye->SetTag(engine::kMainCameraTag);
    eye->GetTransform().SetPosition({0, 0.5f, -3});
    cam = eye->AddComponent<engine::Camera>();
    SceneObject::Create("Room")->AddComponent<RoomManager>();
    area = SceneObject::Create("Area")->AddComponent<BoxArea>();
    area->Init(3, 10, 10, nullptr, false, false);
    editor = SceneObject::Create("Editor")->AddComponent<RoomTestGUI>();
    cabinet = Cabinet({0, 0.5f, 0});
    controller = SceneObject::Create("Clicks")->AddComponent<AnimationRaycastController>();
    controller->cam = cam;
    // One frame lets the new components start before a test sends any input.
    Step();
  }
  ~ClickAnimation() override { CustomInput::ResetState(); }

  RoomObject* Cabinet(const Vector3& at) {
    SceneObject* body = engine::Primitive::Create(engine::PrimitiveType::Cube);
    body->GetTransform().SetLocalScale({1, 1, 0.6f});
    RoomObject* ro = area->InstantiateNewBoxObject<RoomObject>(1, 0.6f, 1, body);
    area->AddBoxObject(ro);
    ro->GetTransform().SetPosition(at);
    drawer = engine::Primitive::Create(engine::PrimitiveType::Cube);
    drawer->SetName("Drawer");
    drawer->GetTransform().SetParent(&body->GetTransform(), false);
    drawer->GetTransform().SetLocalPosition({0, 0, -0.45f});
    drawer->GetTransform().SetLocalScale({0.8f, 0.3f, 0.1f});
    front = engine::Primitive::Create(engine::PrimitiveType::Cube);
    front->SetName("Front");
    front->GetTransform().SetParent(&drawer->GetTransform(), false);
    // In the body's units its near face is at -0.5, and so is the drawer's (-0.45 - 0.05). The
    // front is moved one drawer depth further, to -0.55, so its near face at -0.6 is the first
    // thing the ray meets.
    front->GetTransform().SetLocalPosition({0, 0, -1});
    animation = FurnitureAnimation::CreateTweenAnimation(*body);
    // The order of this list matters: the drawer has to come before the front, because a hit on
    // the front matches both and the first one is taken.
    for (SceneObject* part : {drawer, front}) {
      auto target = std::make_shared<AnimationTarget>(&part->GetTransform(), AnimationType::Move);
      target->deltaValue = {0, 0, -0.3f};
      animation->AddAnimation(target);
    }
    tween = body->GetComponent<TweenAnimation>();
    tween->duration = 0;  // every move ends on the next frame
    return ro;
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Step(0.02f);
  }
  // Open once the moves of the last click have ended.
  bool IsOpen() {
    // Asking also moves the world on by two frames, so this is not a plain getter and must not be
    // called between a press and its release.
    Step(2);
    return animation->Opened();
  }
  void Press(Vector2 at) {
    drive.MoveMouse(at);
    drive.MouseDown(0);
    Step();
  }
  void Release(Vector2 at) {
    drive.MoveMouse(at);
    drive.MouseUp(0);
    Step();
  }
  void Click(Vector2 at = {500, 400}) {
    Press(at);
    Release(at);
  }
  void Alt(bool held) {
    if (held)
      drive.KeyDown(engine::KeyCode::LeftAlt);
    else
      drive.KeyUp(engine::KeyCode::LeftAlt);
    Step();
  }

  // Members are built in the order they are declared, so the world is there before the driver and
  // before the constructor creates scene objects. The fixture never deletes the objects behind the
  // pointers below.
  engine::World world;
  engine::InputDriver drive;
  engine::Camera* cam = nullptr;
  BoxArea* area = nullptr;
  RoomTestGUI* editor = nullptr;
  RoomObject* cabinet = nullptr;
  SceneObject* drawer = nullptr;
  SceneObject* front = nullptr;
  FurnitureAnimation* animation = nullptr;
  TweenAnimation* tween = nullptr;
  AnimationRaycastController* controller = nullptr;
};

TEST_F(ClickAnimation, AnUnselectedObjectAnimatesOnlyWithAltABakedPlanOrAnArCamera) {
  Click();
  EXPECT_FALSE(IsOpen());
  struct Case {
    const char* name;
    std::function<void()> on, off;
  } cases[] = {
      {"Left Alt", [this] { Alt(true); }, [this] { Alt(false); }},
      {"baked plan", [this] { controller->SetEnableBakedObjectsAnimation(true); },
       [this] { controller->SetEnableBakedObjectsAnimation(false); }},
      {"AR camera", [this] { controller->SetArCamera(cam); }, [this] { controller->SetArCamera(nullptr); }},
  };
  // Each case opens the cabinet and closes it again, so the next one starts from closed. The third
  // click, with the permission withdrawn, must leave it closed.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.on();
    Click();
    EXPECT_TRUE(IsOpen());
    Click();
    EXPECT_FALSE(IsOpen());
    c.off();
    Click();
    EXPECT_FALSE(IsOpen());
  }
  EXPECT_TRUE(controller->currentRoomObjectOnly);
  // Taking the AR camera away in the last case does not unregister the controller as the provider.
  EXPECT_EQ(Provider<IAnimationArCamera>::Get(), controller);
}

TEST_F(ClickAnimation, TheSelectedObjectAnimatesOnceItIsReadyForIt) {
  // Being selected is not enough: the first click is refused until the object is marked ready. No
  // Alt, baked plan or AR camera is in play here.
  editor->CurrentRoomObject = cabinet;
  Click();
  EXPECT_FALSE(IsOpen());
  cabinet->ReadyForRaycastAnimation = true;
  Click();
  EXPECT_TRUE(IsOpen());
  // The front lies under both targets: the first one in the list is chosen.
  EXPECT_EQ(FurnitureAnimationCalls::CurrentTarget(*animation), drawer);
  EXPECT_EQ(AnimationRaycastController::MatchingTarget(*animation, *front), drawer);
  // The body is the parent of the drawer and lies under no target, so a hit on it matches nothing.
  EXPECT_EQ(AnimationRaycastController::MatchingTarget(*animation, cabinet->GetSceneObject()), nullptr);
}

TEST_F(ClickAnimation, ADragIsNoClickAndTheSamePlaceIs) {
  controller->SetEnableBakedObjectsAnimation(true);
  Press({500, 400});
  // Two pixels between press and release already make it a drag.
  Release({502, 400});
  EXPECT_FALSE(IsOpen());
  Press({501, 401});
  Release({501, 401});
  EXPECT_TRUE(IsOpen());
}

TEST_F(ClickAnimation, WithAltRequiredOnlyAltClicksCountAndPressesWithoutAltAreNotRemembered) {
  // With baked objects enabled a plain click would be accepted, so the refusal below can come only
  // from the demand for Alt.
  controller->SetEnableBakedObjectsAnimation(true);
  controller->RaycastWithAlt(true);
  EXPECT_FALSE(controller->IsAlt());
  Click();
  EXPECT_FALSE(IsOpen());
  Alt(true);
  EXPECT_TRUE(controller->IsAlt());
  Click({500, 400});
  EXPECT_TRUE(IsOpen());
  Alt(false);
  // A press without Alt elsewhere, then the release there with Alt: the press was not taken.
  Press({520, 410});
  Alt(true);
  // The cabinet is open at this point, and an accepted click would close it. The last press taken
  // was the one at (500, 400), so this release has no press to match and the cabinet stays open.
  Release({520, 410});
  EXPECT_TRUE(IsOpen());
}

TEST_F(ClickAnimation, NothingHappensWithoutAnAnimationOrAMatchingPart) {
  controller->SetEnableBakedObjectsAnimation(true);
  tween->additionalAnimationTargets->clear();
  Click();
  EXPECT_FALSE(IsOpen());
  // From here the animation pointer dangles, so IsOpen can no longer be used; the refusal is read
  // from the result of Animate instead.
  engine::Object::DestroyImmediate(animation);
  Click();
  EXPECT_FALSE(AnimationRaycastController::Animate(*front));
}

}  // namespace

/*
 * Moves figures in and out of a door's trigger and checks how the door, the entering figure's
 * receiver and the door's wall respond. The fixture builds a room, a box area, a window object
 * with a door model under it, and two figures parked 10 m away. A test sets a figure's position,
 * steps the world and then reads the animation state or the receiver's list, so a check must
 * follow a step, not just the move. The last test builds its own world around a plan room and
 * counts enabled mesh colliders instead of looking at the animation.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "editor/tools/DoorAnimationController.h"
#include "editor/tools/IDoorTriggerReceiver.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/physics/MeshCollider.h"
#include "furniture/animation/FurnitureAnimation.h"
#include "plan/PlanManager.h"
#include "plan/PlanWallMono.h"
#include "scene/RoomManager.h"
#include "scene/box/BoxArea.h"
#include "scene/room/WindowObject.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;
using engine::Vector3;

class Receiver : public engine::Component, public IDoorTriggerReceiver {
 public:
  std::vector<WindowObject*> doors;
  bool fail = false;
  void OnDoorTriggerEnter(WindowObject* wo) override {
    // Throws before the door is stored, so a failing receiver leaves its list as it was.
    if (fail) throw std::runtime_error("receiver failed");
    doors.push_back(wo);
  }
};

// A door model under a window object at the origin, its trigger 1 × 2 × 1 m; a player figure
// and an avatar far away.
class DoorTrigger : public ::testing::Test {
 protected:
  DoorTrigger() {
    SceneObject::Create("Room")->AddComponent<RoomManager>();
    area = SceneObject::Create("Area")->AddComponent<BoxArea>();
    area->Init(3, 10, 10, nullptr, false, false);
    window = area->InstantiateNewBoxObject<WindowObject>(2, 0.2f, 1, nullptr);
    // The trigger is 2 m high, so at y = 1 it spans 0 to 2; in x and z it reaches from -0.5 to
    // 0.5.
    window->GetTransform().SetPosition({0, 1, 0});
    SceneObject* model = SceneObject::Create("DoorModel");
    model->GetTransform().SetParent(&window->GetTransform(), false);
    model->AddComponent<engine::BoxCollider>()->SetSize({1, 2, 1});
    SceneObject* leaf = SceneObject::Create("Leaf");
    leaf->GetTransform().SetParent(&model->GetTransform(), false);
    animation = leaf->AddComponent<FurnitureAnimation>();
    // Added last, when the window object above it, the collider beside it and the animation below
    // it are in place: the fixture hands it none of them. The trigger flag is not set here either,
    // yet the first test expects it on.
    door = model->AddComponent<DoorAnimationController>();

    player = SceneObject::Create("Player");
    player->SetTag("Player");
    // The centre lies 0.9 m above the object's position, so the player is placed by the feet (y =
    // 0), while the avatar's box is placed by its middle (y = 1).
    player->AddComponent<engine::CharacterController>()->center = {0, 0.9f, 0};
    player->GetTransform().SetPosition({10, 0, 0});
    avatar = SceneObject::Create("Avatar");
    avatar->SetTag("Character");
    auto* box = avatar->AddComponent<engine::BoxCollider>();
    box->SetSize({0.5f, 1.8f, 0.5f});
    box->SetTrigger(true);
    avatar->GetTransform().SetPosition({-10, 1, 0});
    SceneObject* model2 = SceneObject::Create("Model");
    model2->GetTransform().SetParent(&avatar->GetTransform(), false);
    // The receiver sits on a child of the tagged object, not beside its collider, so the door has
    // to search below the figure that entered.
    receiver = model2->AddComponent<Receiver>();
    Step();
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Step(0.02f);
  }
  // Opening or open (a closing while it opens resets it to closed).
  bool IsOpen() const {
    const FurnitureAnimationState state = animation->GetCurrentState();
    return state == FurnitureAnimationState::Opening || state == FurnitureAnimationState::Opend;
  }

  // Objects are created without naming a world, so this member must exist before the constructor's
  // body runs.
  engine::World world;
  testing_support::LogCapture log;
  BoxArea* area = nullptr;
  WindowObject* window = nullptr;
  FurnitureAnimation* animation = nullptr;
  DoorAnimationController* door = nullptr;
  SceneObject* player = nullptr;
  SceneObject* avatar = nullptr;
  Receiver* receiver = nullptr;
};

TEST_F(DoorTrigger, ThePlayerOpensAndClosesTheDoorAndSendsNothing) {
  EXPECT_TRUE(door->GetComponent<engine::BoxCollider>()->IsTrigger());
  EXPECT_EQ(door->GetWindowObject(), window);
  // z = 0.3 is inside the trigger's reach of 0.5.
  player->GetTransform().SetPosition({0, 0, 0.3f});
  Step();
  EXPECT_TRUE(IsOpen());
  EXPECT_TRUE(receiver->doors.empty());
  player->GetTransform().SetPosition({0, 0, 5});
  Step();
  EXPECT_FALSE(IsOpen());
}

TEST_F(DoorTrigger, AnAvatarOpensTheDoorAndIsToldOfIt) {
  // The avatar's box is 0.5 deep, so at z = -0.4 it spans -0.65 to -0.15 and crosses the trigger's
  // face at -0.5. Partial overlap is enough.
  avatar->GetTransform().SetPosition({0, 1, -0.4f});
  Step();
  EXPECT_TRUE(IsOpen());
  EXPECT_EQ(receiver->doors, std::vector<WindowObject*>{window});
  Step(3);
  EXPECT_EQ(receiver->doors.size(), 1u);  // once per entering
  avatar->GetTransform().SetPosition({-10, 1, 0});
  Step();
  EXPECT_FALSE(IsOpen());
}

TEST_F(DoorTrigger, AFailingReceiverIsLoggedAndTheDoorStillOpens) {
  receiver->fail = true;
  avatar->GetTransform().SetPosition({0, 1, 0});
  // The receiver's exception must not come out of this step, or the test would end before its
  // checks.
  Step();
  EXPECT_TRUE(IsOpen());
  EXPECT_TRUE(log.Has(engine::LogType::Exception));
}

TEST_F(DoorTrigger, TheModelIsBackOnIgnoreRaycastOneFrameAfterBeingMoved) {
  Step();
  EXPECT_EQ(door->GetSceneObject().GetLayer(), 2);
  // Any layer but 2 would do: the next step has to put the model back.
  door->GetSceneObject().SetLayer(0);
  Step();
  EXPECT_EQ(door->GetSceneObject().GetLayer(), 2);
}

TEST_F(DoorTrigger, UntaggedObjectsAndADoorWithoutAnimationChangeNothing) {
  SceneObject* box = SceneObject::Create("Crate");
  box->AddComponent<engine::BoxCollider>();
  // The crate sits in the middle of the trigger, so only its missing tag keeps the door shut.
  box->GetTransform().SetPosition({0, 1, 0});
  Step();
  EXPECT_FALSE(IsOpen());
  // The fixture's animation pointer dangles from here on, so IsOpen must not be called again.
  // Getting through the next step is the whole check.
  engine::Object::DestroyImmediate(animation);
  player->GetTransform().SetPosition({0, 0, 0});
  Step();
  SUCCEED();
}

}  // namespace

namespace {

// A door in a wall of a plan room: a passing avatar makes that wall solid, leaving makes it open.
TEST(DoorInAWall, AnAvatarSwitchesTheWallsMeshCollidersOnWhilePassing) {
  engine::World world;
  testing_support::LogCapture log;
  auto* plan = SceneObject::Create("PlanManager")->AddComponent<PlanManager>();
  plan->height = 2.7f;
  plan->CreateRoom();
  world.Step(0.02f);  // the room's floor and ceiling, with their colliders, are built by the first step
  std::vector<PlanWallMono*> walls = world.FindObjectsOfType<PlanWallMono>();
  ASSERT_FALSE(walls.empty());
  PlanWallMono* wall = walls.front();
  // Counts over the whole world, not just this wall, so nothing else may switch mesh colliders
  // between two counts.
  auto solid = [&] {
    int n = 0;
    for (engine::MeshCollider* mc : world.FindObjectsOfType<engine::MeshCollider>(true)) n += mc->IsEnabled();
    return n;
  };
  // Taken after the first step: the floor and ceiling colliders built there would otherwise raise
  // the later count and hide a wall that never changed.
  const int before = solid();
  auto* area = SceneObject::Create("Area")->AddComponent<BoxArea>();
  area->Init(3, 10, 10, nullptr, false, false);
  WindowObject* window = area->InstantiateNewBoxObject<WindowObject>(2, 0.2f, 1, nullptr);
  // Ties the window to the wall under test; the door reaches the wall through it.
  window->ReplaceParentWall(wall);
  window->GetTransform().SetPosition({50, 1, 50});
  SceneObject* model = SceneObject::Create("DoorModel");
  model->GetTransform().SetParent(&window->GetTransform(), false);
  model->AddComponent<engine::BoxCollider>()->SetSize({1, 2, 1});
  model->AddComponent<DoorAnimationController>();
  SceneObject* avatar = SceneObject::Create("Avatar");
  avatar->SetTag("Character");
  avatar->AddComponent<engine::BoxCollider>()->SetTrigger(true);
  avatar->GetTransform().SetPosition({60, 1, 50});
  world.Step(0.02f);

  // The wall seats its window: the avatar goes to where the door is.
  avatar->GetTransform().SetPosition(model->GetTransform().GetPosition());
  world.Step(0.02f);
  EXPECT_GT(solid(), before);
  avatar->GetTransform().SetPosition({60, 1, 50});
  world.Step(0.02f);
  EXPECT_LE(solid(), before);
}

}  // namespace

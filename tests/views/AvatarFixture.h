/*
 * Prepares a world with a floor and hands out avatars and furniture on request. The constructor
 * puts the static state that outlives a test, such as the input and the source of random numbers,
 * into a known position, and the destructor clears it again for the next test. A test then makes
 * its avatar, adds furniture or the walking mesh if it needs them, and moves time with the step
 * helpers. Scene objects are held as plain pointers that the fixture never deletes; only the
 * catalog items are owned here.
 */
#pragma once
// A 40 × 40 m ground (top at y = 0) with its walking mesh, a box area for furniture and one
// avatar at the origin: a 1.8 m controller with the movement, animator (sit, stand, lie and walk
// states with their clips), animation driver, IK with a small skeleton and click-to-walk.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "catalog/model/Furniture.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Primitive.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
#include "furniture/animation/FurnitureAnimation.h"
#include "scene/RoomManager.h"
#include "scene/box/BoxArea.h"
#include "scene/room/RoomObject.h"
#include "tests/support/LogCapture.h"
#include "core/base/Provider.h"
#include "ui/toolkit/CustomInput.h"
#include "views/presence/CharacterAnimation.h"
#include "views/presence/CharacterControllerMovement.h"
#include "views/presence/CharacterPathfindingInput.h"
#include "views/presence/CharactersManager.h"
#include "views/presence/HumanoidIKAnimationController.h"

namespace avatar_test {

using namespace DuduverudIzeriv;
using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;

// 50 frames make a second, so Seconds(0.5f) runs 25 of them.
constexpr float kFrame = 0.02f;
// The ground and the layer the avatar's movement checks for its floor must agree on this number.
constexpr int kGroundLayer = 9;

// The figure's animator: the states the driver's triggers lead to, with their clips.
inline void SetUpAnimator(Animator& a) {
  // Each of these triggers leads to a state of the same name, so tests can compare the current
  // state directly with the trigger.
  for (const char* s : {"SitDown", "UpFromChair", "LieDown", "GetUp", "Stop", "Dance", "Idle", "Wait"})
    a.AddTriggerTransition(s, s);
  a.AddBoolState("Walk", "Walk", "Idle");
  a.AddBoolState("Run", "Run", "Idle");
  // The order is part of the contract: a test reads UpFromChair as clip 1. The event lists start
  // empty, so events found on a clip later were added by the animation driver.
  a.AddClip({"SitDown", 0.5f, {}});
  a.AddClip({"UpFromChair", 0.6f, {}});
  a.AddClip({"LieDownTransition", 0.5f, {}});
  a.AddClip({"GetUpTransition", 0.5f, {}});
  a.AddClip({"SitDownTransition", 0.5f, {}});
}

// Plain handles to the parts of one avatar, valid as long as its root object lives. The hips and
// the right hand are kept because tests measure where they end up.
struct Avatar {
  SceneObject* root = nullptr;
  CharacterController* cc = nullptr;
  Animator* animator = nullptr;
  CharacterAnimation* animation = nullptr;
  HumanoidIKAnimationController* ik = nullptr;
  CharacterControllerMovement* mover = nullptr;
  CharacterPathfindingInput* input = nullptr;
  engine::Transform* hips = nullptr;
  engine::Transform* rightHand = nullptr;
};

class AvatarFixture : public ::testing::Test {
 protected:
  AvatarFixture() {
    CustomInput::ResetState();
    CharacterPathfindingInput::IsCharacterActive = false;
    // Taking the lower bound makes random pauses repeatable: a range of 60 to 300 gives 60.
    CharacterAnimation::randomRange = [](float lo, float) { return lo; };
    ground = engine::Primitive::Create(engine::PrimitiveType::Cube);
    ground->SetLayer(kGroundLayer);
    // The cube is 1 high after scaling, so a centre at -0.5 brings its top to 0.
    ground->GetTransform().SetPosition({0, -0.5f, 0});
    ground->GetTransform().SetLocalScale({40, 1, 40});
    manager = SceneObject::Create("Room")->AddComponent<RoomManager>();
    area = SceneObject::Create("Area")->AddComponent<BoxArea>();
    area->Init(3, 40, 40, nullptr, false, false);
  }
  ~AvatarFixture() override {
    CustomInput::ResetState();
    CharacterPathfindingInput::IsCharacterActive = false;
    // The function is static, so it is cleared here; otherwise the replacement would stay in place
    // for later tests.
    CharacterAnimation::randomRange = nullptr;
  }

  // Returns void because ASSERT_TRUE can only be used in such a function. The surface is created
  // on the first call and reused afterwards, so a repeated call rebuilds the mesh on the same
  // component.
  void BuildNavMesh() {
    if (!surface) {
      surface = SceneObject::Create("Surface")->AddComponent<engine::NavMeshSurface>();
      // The same radius as the avatar's controller.
      surface->agentRadius = 0.3f;
      surface->cellSize = 0.1f;  // 10 cm cells: a quarter of the build time of the default
    }
    ASSERT_TRUE(surface->BuildNavMesh());
  }

  // States, clips and bones are in place before the components that drive the figure are added.
  // One frame is run at the end, so a returned avatar has already lived 0.02 s, which matters for
  // a test that starts it in the air.
  Avatar MakeAvatar(const Vector3& at) {
    Avatar a;
    a.root = SceneObject::Create("Avatar");
    a.root->GetTransform().SetPosition(at);
    a.cc = a.root->AddComponent<CharacterController>();
    a.cc->height = 1.8f;
    a.cc->radius = 0.3f;
    // Half of the height of 1.8, so the controller's lower end is at the root's position.
    a.cc->center = {0, 0.9f, 0};
    a.animator = a.root->AddComponent<Animator>();
    SetUpAnimator(*a.animator);
    // Positions are relative to the parent bone, so moving a parent carries the chain below it.
    auto bone = [&](const char* name, engine::Transform* parent, const Vector3& local) {
      SceneObject* go = SceneObject::Create(name);
      go->GetTransform().SetParent(parent, false);
      go->GetTransform().SetLocalPosition(local);
      return &go->GetTransform();
    };
    a.hips = bone("Hips", &a.root->GetTransform(), {0, 0.9f, 0});
    engine::Transform* lu = bone("LeftUpperLeg", a.hips, {-0.1f, 0, 0});
    // Each leg part is 0.42 long in height, which puts the foot at 0.9 - 0.84 = 0.06 above the
    // root. The knee stands 0.02 forward, so the leg is not quite straight.
    engine::Transform* lk = bone("LeftLowerLeg", lu, {0, -0.42f, 0.02f});
    engine::Transform* lf = bone("LeftFoot", lk, {0, -0.42f, -0.02f});
    engine::Transform* ru = bone("RightUpperLeg", a.hips, {0.1f, 0, 0});
    engine::Transform* rk = bone("RightLowerLeg", ru, {0, -0.42f, 0.02f});
    engine::Transform* rf = bone("RightFoot", rk, {0, -0.42f, -0.02f});
    // The shoulder is at (0.2, 1.4, 0) from the root, and two parts of 0.25 give the hand a reach
    // of 0.5.
    engine::Transform* ra = bone("RightUpperArm", a.hips, {0.2f, 0.5f, 0});
    engine::Transform* rl = bone("RightLowerArm", ra, {0.25f, 0, 0});
    a.rightHand = bone("RightHand", rl, {0.25f, 0, 0});
    using B = HumanBodyBones;
    a.animator->SetBoneTransform(B::Hips, a.hips);
    a.animator->SetBoneTransform(B::LeftUpperLeg, lu);
    a.animator->SetBoneTransform(B::LeftLowerLeg, lk);
    a.animator->SetBoneTransform(B::LeftFoot, lf);
    a.animator->SetBoneTransform(B::RightUpperLeg, ru);
    a.animator->SetBoneTransform(B::RightLowerLeg, rk);
    a.animator->SetBoneTransform(B::RightFoot, rf);
    a.animator->SetBoneTransform(B::RightUpperArm, ra);
    a.animator->SetBoneTransform(B::RightLowerArm, rl);
    a.animator->SetBoneTransform(B::RightHand, a.rightHand);
    a.animation = a.root->AddComponent<CharacterAnimation>();
    a.ik = a.root->AddComponent<HumanoidIKAnimationController>();
    a.mover = a.root->AddComponent<CharacterControllerMovement>();
    a.mover->m_areaBoundLayer = kGroundLayer;
    a.input = a.root->AddComponent<CharacterPathfindingInput>();
    Step();
    return a;
  }

  // A room object of the size (x width, y height, z depth) standing on the ground at `at`,
  // facing `yaw`, with a cube model, a furniture component and a catalog item of the tag.
  RoomObject* Furniture(const std::string& tag, const Vector3& size, const Vector3& at, float yaw,
                        bool animated = false) {
    SceneObject* model = engine::Primitive::Create(engine::PrimitiveType::Cube);
    model->GetTransform().SetLocalScale(size);
    // The size goes in as height, depth, width, which is not the order of the vector.
    RoomObject* ro = area->InstantiateNewBoxObject<RoomObject>(size.y, size.z, size.x, model);
    area->AddBoxObject(ro);
    // The object's origin is in its middle, so it is raised by half its height: one 0.8 high is
    // placed 0.4 above the given point.
    ro->GetTransform().SetPosition(at + Vector3(0, size.y * 0.5f, 0));
    ro->GetTransform().SetRotation(Quaternion::Euler(0, yaw, 0));
    // The controller receives a raw pointer to the item. Holding the items by unique_ptr keeps
    // their addresses fixed while the vector grows.
    items.push_back(std::make_unique<DuduverudIzeriv::Furniture>());
    items.back()->tag = tag;
    auto* fc = model->AddComponent<FurnitureController>();
    fc->SetFurniture(items.back().get());
    ro->furnitureController = fc;
    if (animated) {
      SceneObject* door = SceneObject::Create("Door");
      door->GetTransform().SetParent(&model->GetTransform(), false);
      FurnitureAnimation* anim = FurnitureAnimation::CreateTweenAnimation(*model);
      auto hinge = std::make_shared<DuduverudIzeriv::AnimationTarget>(&door->GetTransform(),
                                                                      DuduverudIzeriv::AnimationType::Rotate);
      hinge->changeValue = {0, 90, 0};
      anim->AddAnimation(hinge);
    }
    return ro;
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Step(kFrame);
  }
  // Rounds to the nearest whole frame, so a division that lands just under a whole number does not
  // lose one.
  void Seconds(float s) { Step(static_cast<int>(s / kFrame + 0.5f)); }
  // Drops the height, so positions can be compared on the ground plane alone.
  static Vector3 Flat(const Vector3& v) { return {v.x, 0, v.z}; }

  // Declared first, so it is destroyed after the other members, and the destructor's body still
  // runs with the world alive.
  engine::World world;
  testing_support::LogCapture log;
  SceneObject* ground = nullptr;
  RoomManager* manager = nullptr;
  BoxArea* area = nullptr;
  engine::NavMeshSurface* surface = nullptr;
  std::vector<std::unique_ptr<DuduverudIzeriv::Furniture>> items;
};

}  // namespace avatar_test

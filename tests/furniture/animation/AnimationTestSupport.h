#pragma once
// Fixtures for the animation tests: a room object with an entity id holding a wardrobe whose
// doors turn on hinges (each door a moving target), stepped in frames of 0.1 s.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/undo/EntitiesManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
#include "furniture/animation/AnimationTarget.h"
#include "furniture/animation/FurnitureAnimation.h"
#include "furniture/animation/IAnimationServices.h"
#include "core/base/Provider.h"
#include "furniture/animation/TweenAnimation.h"
#include "tests/furniture/FurnitureTestSupport.h"

namespace DuduverudIzeriv::testing {

inline constexpr float kFrame = 0.1f;

// A room object registered under an entity id, counting the refits of its box.
class IdRoomObject : public FakeRoomObject {
 public:
  engine::Guid id;
  int refits = 0;
};

// The room-object services the scene hands, for the fake.
class FakeAnimatedRoomObjects : public IAnimatedRoomObjects {
 public:
  engine::Guid RoomEntityId(IFurnitureRoomObject& roomObject) override {
    auto* ro = dynamic_cast<IdRoomObject*>(&roomObject);
    return ro ? ro->id : engine::Guid{};
  }
  void RoomSetSizesLikeSkin(IFurnitureRoomObject& roomObject) override {
    if (auto* ro = dynamic_cast<IdRoomObject*>(&roomObject)) ++ro->refits;
  }
};

class AnimationFixture : public ::testing::Test {
 protected:
  engine::World world;
  engine::SceneObject* room = nullptr;   // the room object
  engine::SceneObject* model = nullptr;  // the model root with the furniture component
  IdRoomObject* ro = nullptr;
  FurnitureController* fc = nullptr;

  FakeAnimatedRoomObjects rooms;

  void SetUp() override {
    Provider<IAnimatedRoomObjects>::Set([this] { return &rooms; });
    room = engine::SceneObject::Create("Шкаф");
    ro = room->AddComponent<IdRoomObject>();
    ASSERT_TRUE(EntitiesManager::TryRegisterObject(ro, ro->id));
    model = Child(room, "model");
    fc = model->AddComponent<FurnitureController>();
    ro->own = fc;
  }
  void TearDown() override {
    EntitiesManager::RemoveObject(ro->id);
    Provider<IAnimatedRoomObjects>::Set({});
  }

  static engine::SceneObject* Child(engine::SceneObject* parent, const std::string& name,
                                    engine::Vector3 localPosition = {}) {
    engine::SceneObject* o = engine::SceneObject::Create(name);
    o->GetTransform().SetParent(&parent->GetTransform(), false);
    o->GetTransform().SetLocalPosition(localPosition);
    return o;
  }

  // A door of width 0.5 at `x` with its hinge on its left edge: the hinge turns (Rotate about y).
  std::shared_ptr<AnimationTarget> Door(engine::SceneObject* parent, const std::string& name, float x,
                                        AnimationType type = AnimationType::Rotate) {
    engine::SceneObject* hinge = Child(parent, name, {x - 0.25f, 0, 0});
    Child(hinge, name + " полотно", {0.25f, 0, 0});
    auto t = std::make_shared<AnimationTarget>(&hinge->GetTransform(), type);
    t->changeValue = {0, 90, 0};
    return t;
  }

  // An authored tween system on `holder`: its fields are set before its creation step runs.
  TweenAnimation* Authored(engine::SceneObject* holder, std::vector<std::shared_ptr<AnimationTarget>> targets,
                           bool withFurnitureAnimation = true) {
    holder->SetActive(false);
    TweenAnimation* tween = holder->AddComponent<TweenAnimation>();
    tween->additionalAnimationTargets = std::move(targets);
    tween->setCallbackAutomaticly = true;
    tween->target = nullptr;
    if (withFurnitureAnimation) holder->AddComponent<FurnitureAnimation>()->animationSystem = AnimationSystem::Tween;
    holder->SetActive(true);
    return tween;
  }

  void Frames(int n = 12) { world.StepFrames(n, kFrame); }
};

}  // namespace DuduverudIzeriv::testing

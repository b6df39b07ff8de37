// Benchmark of a full toggle of a 12-door wardrobe: BM_ToggleWardrobe12Doors toggles all doors of
// a tween animation open (each door carrying its handle) and steps frames until they are open,
// then toggles them closed the same way. Its bare baseline turns the same 12 hinges by hand
// over the same frames, stepping the same world.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/BenchTiming.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "furniture/animation/FurnitureAnimation.h"
#include "furniture/animation/TweenAnimation.h"

namespace {

using namespace DuduverudIzeriv;

constexpr int kDoors = 12;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFramesPerMove = 62;  // one second of tweens and a frame to spare

struct Wardrobe {
  engine::World world;
  engine::SceneObject* model = nullptr;
  FurnitureAnimation* animation = nullptr;
  std::vector<engine::Transform*> hinges;

  Wardrobe() {
    engine::SceneObject* room = engine::SceneObject::Create("Шкаф");
    model = engine::SceneObject::Create("model");
    model->GetTransform().SetParent(&room->GetTransform(), false);
    model->SetActive(false);
    auto* tween = model->AddComponent<TweenAnimation>();
    tween->setCallbackAutomaticly = true;
    std::vector<std::shared_ptr<AnimationTarget>> targets;
    for (int i = 0; i < kDoors; ++i) {
      engine::SceneObject* hinge = engine::SceneObject::Create("Петля " + std::to_string(i));
      hinge->GetTransform().SetParent(&model->GetTransform(), false);
      hinge->GetTransform().SetLocalPosition({0.5f * static_cast<float>(i), 0, 0});
      engine::SceneObject* door = engine::SceneObject::Create("Дверь " + std::to_string(i));
      door->GetTransform().SetParent(&hinge->GetTransform(), false);
      door->GetTransform().SetLocalPosition({0.25f, 0, 0});
      engine::SceneObject* handle = engine::SceneObject::Create("Ручка " + std::to_string(i));
      handle->GetTransform().SetParent(&model->GetTransform(), false);
      handle->GetTransform().SetLocalPosition({0.5f * static_cast<float>(i) + 0.45f, 0, 0.02f});
      auto t = std::make_shared<AnimationTarget>(&hinge->GetTransform(), AnimationType::Rotate);
      t->changeValue = {0, i % 2 ? -95.0f : 95.0f, 0};
      t->tempChild = &handle->GetTransform();
      t->notChangeRootWhileAnimation = true;
      t->animationGroup = i < kDoors / 2 ? "Левые" : "Правые";
      targets.push_back(t);
      hinges.push_back(&hinge->GetTransform());
    }
    tween->additionalAnimationTargets = targets;
    animation = model->AddComponent<FurnitureAnimation>();
    animation->animationSystem = AnimationSystem::Tween;
    model->SetActive(true);
    world.StepFrames(1, kFrame);
  }

  // Toggles every door open, waits, toggles them closed and waits; the final state.
  FurnitureAnimationState FullToggle() {
    for (int pass = 0; pass < 2; ++pass) {
      animation->Toggle();
      world.StepFrames(kFramesPerMove, kFrame);
    }
    return animation->GetCurrentState();
  }

  // The same doors turned open and closed by hand over the same frames.
  void ByHand() {
    for (int pass = 0; pass < 2; ++pass)
      for (int f = 1; f <= kFramesPerMove; ++f) {
        const float t = f >= 60 ? 1.0f : static_cast<float>(f) / 60.0f;
        for (int i = 0; i < kDoors; ++i) {
          const float open = i % 2 ? -95.0f : 95.0f;
          hinges[static_cast<std::size_t>(i)]->SetLocalEulerAngles({0, pass == 0 ? open * t : open * (1 - t), 0});
        }
        world.Step(kFrame);
      }
  }
};

void BM_ToggleWardrobe12Doors(benchmark::State& state) {
  Wardrobe wardrobe;
  FurnitureAnimationState last = FurnitureAnimationState::Closed;
  for (auto _ : state) last = wardrobe.FullToggle();
  const double bareMs = bench::BestMs([&] { wardrobe.ByHand(); });
  const double ms = bench::BestMs([&] { last = wardrobe.FullToggle(); });
  state.counters["closed_after"] = last == FurnitureAnimationState::Closed ? 1 : 0;
  state.counters["bare_ms"] = bareMs;
  state.counters["x_bare"] = ms / bareMs;
}
BENCHMARK(BM_ToggleWardrobe12Doors)->Unit(benchmark::kMillisecond);

}  // namespace

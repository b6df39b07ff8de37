// The lights manager's intensity correction over 200 lamps, and choosing a post-processing
// profile, each against the bare work it stands on.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/BenchTiming.h"
#include "engine/render/Light.h"
#include "engine/render/PostProcessing.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
#include "materials/lighting/LightsManager.h"
#include "materials/postprocessing/PostProcessProfilesManager.h"

namespace {

using namespace DuduverudIzeriv;

void BM_CorrectLightsOf200Lamps(benchmark::State& state) {
  engine::World world;
  auto* manager = engine::SceneObject::Create("LightsManager")->AddComponent<LightsManager>();
  std::vector<engine::Light*> lights;
  for (int i = 0; i < 200; ++i) {
    engine::SceneObject* lamp = engine::SceneObject::Create("Lamp");
    auto* fc = lamp->AddComponent<FurnitureController>();
    engine::SceneObject* bulb = engine::SceneObject::Create("Bulb");
    bulb->GetTransform().SetParent(&lamp->GetTransform());
    lights.push_back(bulb->AddComponent<engine::Light>());
    lights.back()->SetRange(i % 3 == 0 ? 1.0f : 5.0f);
    manager->AddLight(fc);
  }
  engine::SceneObject* sun = engine::SceneObject::Create("Directional light");
  sun->AddComponent<engine::Light>()->SetType(engine::LightType::Directional);
  bench::Samples correct, bare;
  for (auto _ : state) {
    // Built outside the timed work: every lamp too bright again.
    for (engine::Light* l : lights) l->SetIntensity(3);
    correct.Time([&] {
      for (int k = 0; k < 100; ++k) manager->CorrectLights(1.0f + static_cast<float>(k % 2));
    });
    for (engine::Light* l : lights) l->SetIntensity(3);
    bare.Time([&] {
      for (int k = 0; k < 100; ++k) {
        const float cap = 1.0f + static_cast<float>(k % 2);
        for (engine::Light* l : lights)
          if (l->GetIntensity() > cap) l->SetIntensity(cap);
      }
    });
    benchmark::DoNotOptimize(lights.front()->GetIntensity());
  }
  state.counters["correct_us"] = correct.Median() * 10;
  state.counters["bare_us"] = bare.Median() * 10;
  state.counters["x_bare"] = correct.Median() / bare.Median();
}
BENCHMARK(BM_CorrectLightsOf200Lamps)->Iterations(50);

void BM_SelectProfile(benchmark::State& state) {
  engine::World world;
  auto* volume = engine::SceneObject::Create("Global Volume")->AddComponent<engine::PostProcessVolume>();
  std::vector<CustomPostProcessingProfile> profiles;
  for (int i = 0; i < 4; ++i) {
    engine::PostProcessProfile* p = engine::PostProcessProfile::Create();
    p->AddSettings<engine::AmbientOcclusion>();
    p->AddSettings<engine::Bloom>();
    p->AddSettings<engine::ColorGrading>();
    p->AddSettings<engine::Vignette>();
    p->AddSettings<engine::ChromaticAberration>();
    p->AddSettings<engine::ScreenSpaceReflections>();
    p->AddSettings<engine::MotionBlur>();
    p->AddSettings<engine::DepthOfField>();
    profiles.push_back({"P" + std::to_string(i), "Профиль " + std::to_string(i), p});
  }
  engine::SceneObject& object = *engine::SceneObject::Create("Profiles");
  engine::SceneObject& v2Object = *engine::SceneObject::Create("V2");
  v2Object.GetTransform().SetParent(&object.GetTransform());
  v2Object.SetActive(false);
  auto* v2 = v2Object.AddComponent<PostProcessProfilesManagerV2>();
  v2->postProcessVolume = volume;
  v2->_workingProfile = engine::PostProcessProfile::Create();
  v2->profiles = profiles;
  v2Object.SetActive(true);
  auto* manager = object.AddComponent<PostProcessProfilesManager>();
  engine::PostProcessProfile* target = engine::PostProcessProfile::Create();
  bench::Samples select, bare;
  for (auto _ : state) {
    select.Time([&] {
      for (int k = 0; k < 1000; ++k) manager->SelectProfile(k % 4);
    });
    bare.Time([&] {
      // The same effect list copied into a profile, as the working profile takes it.
      for (int k = 0; k < 1000; ++k) {
        target->settings.clear();
        for (const auto& effect : profiles[static_cast<std::size_t>(k % 4)].profileV2->settings)
          target->settings.push_back(effect);
        volume->SetProfile(target);
      }
    });
    benchmark::DoNotOptimize(volume->GetProfile());
  }
  state.counters["select_us"] = select.Median();
  state.counters["bare_us"] = bare.Median();
  state.counters["x_bare"] = select.Median() / bare.Median();
}
BENCHMARK(BM_SelectProfile)->Iterations(50);

}  // namespace

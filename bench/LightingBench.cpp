// The lights manager's intensity correction over 200 lamps, choosing a post-processing profile,
// and the sun's day-phase step, each against the bare work it stands on; the day-phase step also
// counts the allocations it makes.
#include <benchmark/benchmark.h>

#include <memory>
#include <utility>
#include <vector>

#include "bench/BenchCountedNew.h"
#include "bench/BenchTiming.h"
#include "engine/gfx/RenderSettings.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/PostProcessing.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
#include "materials/lighting/AutoIntensity.h"
#include "materials/lighting/LightsManager.h"
#include "materials/postprocessing/PostProcessProfilesManager.h"

namespace {

using namespace DuduverudIzeriv;

// Each sample times 100 correction passes through the manager and 100 passes of a plain cap loop
// over the same 200 lights, so the ratio shows what the manager adds to the bare reads and writes.
// The world is declared before everything built in it and so is destroyed last.
void BM_CorrectLightsOf200Lamps(benchmark::State& state) {
  engine::World world;
  auto* manager = engine::SceneObject::Create("LightsManager")->AddComponent<LightsManager>();
  std::vector<engine::Light*> lights;
  for (int i = 0; i < 200; ++i) {
    engine::SceneObject* lamp = engine::SceneObject::Create("Lamp");
    auto* fc = lamp->AddComponent<FurnitureController>();
    engine::SceneObject* bulb = engine::SceneObject::Create("Bulb");
    // The light sits on a child of the lamp, not on the object that carries the controller, so the
    // manager is handed a controller whose light is one level down.
    bulb->GetTransform().SetParent(&lamp->GetTransform());
    lights.push_back(bulb->AddComponent<engine::Light>());
    // Every third lamp gets the short range: 67 of the 200 have range 1 and 133 have range 5.
    lights.back()->SetRange(i % 3 == 0 ? 1.0f : 5.0f);
    manager->AddLight(fc);
  }
  // The sun is neither passed to AddLight nor kept in `lights`, so the resets below leave its
  // intensity alone.
  engine::SceneObject* sun = engine::SceneObject::Create("Directional light");
  sun->AddComponent<engine::Light>()->SetType(engine::LightType::Directional);
  bench::Samples correct, bare;
  for (auto _ : state) {
    // Built outside the timed work: every lamp too bright again.
    for (engine::Light* l : lights) l->SetIntensity(3);
    correct.Time([&] {
      // The cap alternates between 1 and 2, so no two calls in a row ask for the same value.
      for (int k = 0; k < 100; ++k) manager->CorrectLights(1.0f + static_cast<float>(k % 2));
    });
    // The manager has just changed these lights, so they go back to 3 and the bare loop starts
    // from the same state.
    for (engine::Light* l : lights) l->SetIntensity(3);
    bare.Time([&] {
      // The first pass, with cap 1, lowers all 200 lights from 3 to 1. The other 99 passes find
      // nothing above their cap and cost a read and a compare per light.
      for (int k = 0; k < 100; ++k) {
        const float cap = 1.0f + static_cast<float>(k % 2);
        for (engine::Light* l : lights)
          if (l->GetIntensity() > cap) l->SetIntensity(cap);
      }
    });
    benchmark::DoNotOptimize(lights.front()->GetIntensity());
  }
  // A sample is in milliseconds for 100 calls, so times 1000 and divided by 100 gives microseconds
  // per call: 0.5 ms becomes 5 us.
  state.counters["correct_us"] = correct.Median() * 10;
  state.counters["bare_us"] = bare.Median() * 10;
  state.counters["x_bare"] = correct.Median() / bare.Median();
}
BENCHMARK(BM_CorrectLightsOf200Lamps)->Iterations(50);

// Times 1000 profile choices through the manager against refilling one profile's effect list and
// handing it to the same volume. The four profiles carry the same eight kinds of effect, so the
// cost does not depend on which one is chosen.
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
  // The object is inactive while the component is added and its fields are filled, so that
  // switching it on finds the volume, the working profile and the profile list already in place.
  v2Object.SetActive(false);
  auto* v2 = v2Object.AddComponent<PostProcessProfilesManagerV2>();
  v2->postProcessVolume = volume;
  v2->_workingProfile = engine::PostProcessProfile::Create();
  v2->profiles = profiles;
  v2Object.SetActive(true);
  // Added last, when the V2 component is already a filled and active child of the same object; no
  // field set here links the two.
  auto* manager = object.AddComponent<PostProcessProfilesManager>();
  engine::PostProcessProfile* target = engine::PostProcessProfile::Create();
  bench::Samples select, bare;
  for (auto _ : state) {
    // The index goes 0, 1, 2, 3, 0 and so on, so each call picks another profile than the call
    // before. 1000 is a multiple of 4, so this also holds from one sample to the next.
    select.Time([&] {
      for (int k = 0; k < 1000; ++k) manager->SelectProfile(k % 4);
    });
    bare.Time([&] {
      // The same effect list copied into a profile, as the working profile takes it.
      for (int k = 0; k < 1000; ++k) {
        // Without the clear the list would grow by a whole profile's effects on every pass, and
        // later passes would cost more than earlier ones.
        target->settings.clear();
        for (const auto& effect : profiles[static_cast<std::size_t>(k % 4)].profileV2->settings)
          target->settings.push_back(effect);
        volume->SetProfile(target);
      }
    });
    benchmark::DoNotOptimize(volume->GetProfile());
  }
  // Milliseconds for 1000 calls read directly as microseconds per call, so no factor is needed.
  state.counters["select_us"] = select.Median();
  state.counters["bare_us"] = bare.Median();
  state.counters["x_bare"] = select.Median() / bare.Median();
}
BENCHMARK(BM_SelectProfile)->Iterations(50);

// 1,000 frames of the day phase: the sun's height, the two ramps, three gradients of four keys,
// the fog and the sky's atmosphere, the phase advanced and the sun turned. The bare floor evaluates
// the same ramps and gradients inline and sets the same light and render values.
void BM_UpdatePhase1000Frames(benchmark::State& state) {
  engine::World world;
  engine::SceneObject* object = engine::SceneObject::Create("Directional Light");
  engine::Light* sunLight = object->AddComponent<engine::Light>();
  sunLight->SetType(engine::LightType::Directional);
  auto* sun = object->AddComponent<AutoIntensity>();
  // The light is on the same object as the component, so turning this object's transform also
  // turns the light.
  sun->mainLight = sunLight;
  const std::vector<std::pair<float, engine::Color>> keys = {{0.0f, engine::Color(0.1f, 0.1f, 0.3f, 1)},
                                                             {0.3f, engine::Color(0.9f, 0.5f, 0.3f, 1)},
                                                             {0.6f, engine::Color(1, 0.9f, 0.8f, 1)},
                                                             {1.0f, engine::Color(1, 1, 1, 1)}};
  sun->nightDayColor.keys = keys;
  sun->ambientNightDatColor.keys = keys;
  sun->nightDayFogColor.keys = keys;
  sun->fogDensityCurve.keys = {{0, 0.02f}, {0.5f, 0.01f}, {1, 0.005f}};
  sun->enableFog = true;
  sun->rotationSpeed = 0.1f;
  engine::Material* sky = engine::Material::Create(engine::Shader::Find("Skybox/Procedural"));
  sky->SetFloat("_AtmosphereThickness", 1);
  engine::RenderSettings::SetSkybox(sky);
  // Linear search for the first key at or after t, then a blend from the key before it. For t =
  // 0.45 that is the pair 0.3 and 0.6 with weight 0.5, giving (0.95, 0.7, 0.55). Values outside
  // the keys take the end colors.
  auto lerp = [&](float t) {
    if (t <= keys.front().first) return keys.front().second;
    for (std::size_t i = 1; i < keys.size(); ++i)
      if (t <= keys[i].first)
        return engine::Color::Lerp(keys[i - 1].second, keys[i].second,
                                   (t - keys[i - 1].first) / (keys[i].first - keys[i - 1].first));
    return keys.back().second;
  };
  // Kept outside the loop, so the bare phase runs on from sample to sample instead of starting at
  // 0 each time.
  float barePhase = 0;
  long long allocations = 0;
  bench::Samples step, bare;
  for (auto _ : state) {
    // The counter is read before and after the timed call, not inside it, so reading it adds
    // nothing to the step's time.
    const long long before = bench::Allocations();
    step.Time([&] {
      for (int k = 0; k < 1000; ++k) sun->UpdatePhase(1.0f / 60);
    });
    // Overwritten each time, so the reported count is that of the last 1000 frames, not a sum over
    // all iterations.
    allocations = bench::Allocations() - before;
    bare.Time([&] {
      for (int k = 0; k < 1000; ++k) {
        const float h = engine::Vector3::Dot(object->GetTransform().GetForward(), engine::Vector3::Down());
        // Maps the height from -0.2..1 onto 0..1: -0.2 or lower gives 0, 0.4 gives 0.5, and a
        // light pointing straight down (h = 1) gives 1.
        const float t1 = engine::Mathf::Clamp01((h + 0.2f) / 1.2f);
        sunLight->SetIntensity(t1 * 3);
        engine::RenderSettings::SetAmbientIntensity(t1);
        sunLight->SetColor(lerp(t1));
        engine::RenderSettings::SetAmbientLight(lerp(t1));
        engine::RenderSettings::SetFogColor(lerp(t1));
        engine::RenderSettings::SetFogDensity(0.01f * t1);
        // Falls from 0.87 at t1 = 0 to 0.4 at t1 = 1.
        sky->SetFloat("_AtmosphereThickness", 0.87f - 0.47f * t1);
        // The same speed of 0.1 and frame of 1/60 s as the measured step. A frame turns the sun by
        // 0.6 degrees, and the phase wraps after about 600 frames.
        barePhase += 0.1f / 60;
        while (barePhase > 1) barePhase -= 1;
        object->GetTransform().SetRotation(engine::Quaternion::Euler(barePhase * 360, 0, 0));
      }
    });
  }
  state.counters["us_per_frame"] = step.Median();
  state.counters["bare_us_per_frame"] = bare.Median();
  state.counters["x_bare"] = step.Median() / bare.Median();
  state.counters["allocations_per_1000_frames"] = static_cast<double>(allocations);
}
BENCHMARK(BM_UpdatePhase1000Frames)->Iterations(50);

}  // namespace

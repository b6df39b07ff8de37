// The order forms of a 10 MB plan: the panorama order's form (the project text, its name, the
// panorama parameters with the camera position) against the render order's form of the same plan
// text, both measured in the same iterations. Most of either is the project text's gzip and hex.

#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchPlanText.h"
#include "bench/BenchTiming.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "renders/orders/OctaneRenderController.h"
#include "renders/panoramas/OctanePanoramaRenderController.h"

namespace {

using namespace DuduverudIzeriv::OctaneNetwork;

void BM_PanoramaFormOf10MBPlan(benchmark::State& state) {
  engine::World world;
  auto* renders = engine::SceneObject::Create("Renders")->AddComponent<OctaneRenderController>();
  auto* panoramas = engine::SceneObject::Create("Panoramas")->AddComponent<OctanePanoramaRenderController>();
  const std::string plan = bench::PlanText(10u << 20);
  bench::Samples panorama, render;
  std::size_t fields = 0;
  for (auto _ : state) {
    panorama.Time([&] {
      const DuduverudIzeriv::HttpFormFields form = panoramas->MakeOrderForm(plan, "Проект", {1, 0, 2});
      fields = form.size();
      benchmark::DoNotOptimize(form.data());
    });
    state.PauseTiming();
    render.Time([&] {
      const DuduverudIzeriv::HttpFormFields form = renders->MakeOrderForm(plan);
      benchmark::DoNotOptimize(form.data());
    });
    state.ResumeTiming();
  }
  state.counters["fields"] = static_cast<double>(fields);
  state.counters["ms"] = panorama.Median();
  state.counters["render_form_ms"] = render.Median();
  state.counters["ratio_to_render_form"] = panorama.Median() / render.Median();
}
BENCHMARK(BM_PanoramaFormOf10MBPlan)->Unit(benchmark::kMillisecond)->Iterations(7);

}  // namespace

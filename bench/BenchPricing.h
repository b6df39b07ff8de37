#pragma once
// The steps the price routers' benchmarks share: a router pricing a list of parts dictionaries,
// the bare floor of hash look-ups of keys built beforehand, a kitchen priced beside its look-ups,
// and an estimate exporter's run timed beside the repricing of its scene.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchTiming.h"

namespace bench {

// Prices each parts dictionary with `router`, as the price queue reprices them (the lines of
// earlier pricings stay and add up), and returns the prices' sum.
template <class Router, class Dictionaries>
float PriceEach(Router& router, const Dictionaries& dictionaries) {
  float sum = 0;
  for (const auto& parts : dictionaries) sum += router.GetModulePrice(parts);
  benchmark::DoNotOptimize(sum);
  return sum;
}

// The sum of the prices `table` holds under `keys`, a missing key counting 0.
template <class Table, class Keys>
float SumOfLookUps(const Table& table, const Keys& keys) {
  float sum = 0;
  for (const auto& key : keys) {
    const auto it = table.find(key);
    sum += it == table.end() ? 0.0f : it->second;
  }
  benchmark::DoNotOptimize(sum);
  return sum;
}

// Times a corpus-and-facade router pricing a kitchen's modules (its export lines cleared first)
// interleaved with the bare floor: the same modules' prices looked up in `corpusTable` under
// "<Корпус>|<Корпус цвет>" and in `facadeTable` under "<Модульная система>|<Корпус>|<Цвет>", the
// keys built in one reused string. Returns the router's total.
template <class Router, class Kitchen, class Table>
float MeasureKitchenBesideLookUps(benchmark::State& state, Router& router, const Kitchen& kitchen, const Table& corpusTable,
                                  const Table& facadeTable) {
  float total = 0;
  std::string key;
  MeasureInterleaved(
      state,
      [&] {
        router.ClearExportModulesData();
        total = PriceEach(router, kitchen);
      },
      [&] {
        float sum = 0;
        for (const auto& parts : kitchen) {
          const std::string& corpus = parts.at("Корпус");
          const std::string& system = parts.at("Модульная система");
          const std::string& corpusColor = parts.at("Корпус цвет");
          const std::string& color = parts.at("Цвет");
          key.assign(corpus).append("|").append(corpusColor);
          if (auto it = corpusTable.find(key); it != corpusTable.end()) sum += it->second;
          key.assign(system).append("|").append(corpus).append("|").append(color);
          if (auto it = facadeTable.find(key); it != facadeTable.end()) sum += it->second;
        }
        benchmark::DoNotOptimize(sum);
      });
  return total;
}

// Times `exporter`'s ExportPrice (clear, reprice, the lines converted and handed to the sending
// task) of a furnished `scene` in each iteration, and beside it, outside the timing, the sending
// task's first steps and the scene's UpdateModulesPrice alone, the bare floor; reports both
// medians and their ratio.
template <class Exporter, class Scene>
void MeasureExportBesideRepricing(benchmark::State& state, Exporter& exporter, Scene& scene) {
  Samples timed, bare;
  for (auto _ : state) {
    timed.Time([&] { exporter.ExportPrice(); });
    state.PauseTiming();
    scene.world.Step(0.02f);
    bare.Time([&] { scene.editor->UpdateModulesPrice(); });
    state.ResumeTiming();
  }
  state.counters["ms"] = timed.Median();
  state.counters["bare_ms"] = bare.Median();
  state.counters["ratio_to_bare"] = timed.Median() / bare.Median();
}

}  // namespace bench

#pragma once
// The steps the price routers' benchmarks share: a router pricing a list of parts dictionaries,
// and the bare floor of hash look-ups of keys built beforehand.
#include <benchmark/benchmark.h>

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

}  // namespace bench

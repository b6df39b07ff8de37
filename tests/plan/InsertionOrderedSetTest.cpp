// InsertionOrderedSet against a plain list kept beside it: adds, removes and re-adds on both sides
// of the size at which the set starts its hash index, with the order, size and membership checked
// after every step.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plan/InsertionOrderedSet.h"

namespace plan_testing {
namespace {

using DuduverudIzeriv::InsertionOrderedSet;

struct Step {
  bool add;
  int value;
};

void Check(const InsertionOrderedSet<int>& set, const std::vector<int>& model) {
  ASSERT_EQ(set.Size(), model.size());
  EXPECT_EQ(set.Empty(), model.empty());
  EXPECT_EQ(set.ToVector(), model);
  std::vector<int> walked(set.begin(), set.end());
  EXPECT_EQ(walked, model);
  for (int v = -1; v < 60; ++v)
    EXPECT_EQ(set.Contains(v), std::find(model.begin(), model.end(), v) != model.end()) << v;
}

void RunSteps(const std::vector<Step>& steps) {
  InsertionOrderedSet<int> set;
  std::vector<int> model;
  for (const Step& s : steps) {
    const auto at = std::find(model.begin(), model.end(), s.value);
    if (s.add) {
      EXPECT_EQ(set.Add(s.value), at == model.end()) << "add " << s.value;
      if (at == model.end()) model.push_back(s.value);
    } else {
      EXPECT_EQ(set.Remove(s.value), at != model.end()) << "remove " << s.value;
      if (at != model.end()) model.erase(at);
    }
    Check(set, model);
  }
}

std::vector<Step> Adds(int from, int to) {
  std::vector<Step> out;
  for (int v = from; v < to; ++v) out.push_back({true, v});
  return out;
}

std::vector<Step> Removes(int from, int to, int stride) {
  std::vector<Step> out;
  for (int v = from; v < to; v += stride) out.push_back({false, v});
  return out;
}

std::vector<Step> Join(std::vector<std::vector<Step>> parts) {
  std::vector<Step> out;
  for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

TEST(InsertionOrderedSet, KeepsTheOrderOfFirstAddsAcrossItsIndexThreshold) {
  const std::vector<std::vector<Step>> cases = {
      // A few elements, one added twice, removed and added again at the end.
      {{true, 3}, {true, 1}, {true, 3}, {false, 3}, {false, 3}, {true, 2}, {true, 3}, {false, 7}},
      // Exactly sixteen, then the seventeenth starts the index.
      Join({Adds(0, 16), {{true, 5}}, Adds(16, 20), Removes(0, 20, 3), Adds(0, 6)}),
      // Gaps at sixteen slots are closed before the set grows, so it stays unindexed.
      Join({Adds(0, 16), Removes(0, 16, 2), Adds(30, 40), Removes(30, 40, 1), Adds(0, 4)}),
      // Grown large, torn down to nothing and built again.
      Join({Adds(0, 50), Removes(0, 50, 1), Adds(10, 30), Removes(15, 25, 1), Adds(0, 12)}),
  };
  for (const auto& steps : cases) RunSteps(steps);
}

// Thousands of elements of a few hundred values added and removed in a fixed pseudo-random
// order, so the index doubles, runs of colliding entries are cut in the middle and the slots are
// compacted many times; pointers as elements, whose hashes share their low bits.
TEST(InsertionOrderedSet, StaysTheListBesideItThroughManyMixedAddsAndRemoves) {
  std::vector<std::shared_ptr<int>> values;
  for (int i = 0; i < 700; ++i) values.push_back(std::make_shared<int>(i));
  InsertionOrderedSet<std::shared_ptr<int>> set;
  std::vector<std::shared_ptr<int>> model;
  std::uint32_t state = 12345;
  const auto next = [&state] {
    state = state * 1664525u + 1013904223u;
    return state >> 8;
  };
  for (int step = 0; step < 20000; ++step) {
    // Adds outweigh removes in the first half, the other way round in the second.
    const bool add = next() % 100 < (step < 10000 ? 70u : 30u);
    const auto& v = values[next() % values.size()];
    const auto at = std::find(model.begin(), model.end(), v);
    if (add) {
      ASSERT_EQ(set.Add(v), at == model.end()) << step;
      if (at == model.end()) model.push_back(v);
    } else {
      ASSERT_EQ(set.Remove(v), at != model.end()) << step;
      if (at != model.end()) model.erase(at);
    }
    ASSERT_EQ(set.Size(), model.size()) << step;
    if (step % 500 == 0) {
      ASSERT_EQ(set.ToVector(), model) << step;
      for (const auto& p : values)
        ASSERT_EQ(set.Contains(p), std::find(model.begin(), model.end(), p) != model.end()) << step;
    }
  }
  EXPECT_EQ(set.ToVector(), model);
}

TEST(InsertionOrderedSet, ClearForgetsEverythingAndDropsItsReferences) {
  InsertionOrderedSet<std::shared_ptr<int>> set;
  auto held = std::make_shared<int>(1);
  std::vector<std::shared_ptr<int>> many;
  for (int i = 0; i < 20; ++i) many.push_back(std::make_shared<int>(i));
  EXPECT_TRUE(set.Add(held));
  EXPECT_TRUE(set.Remove(held));
  EXPECT_EQ(held.use_count(), 1);  // a removed element is not kept
  for (const auto& p : many) set.Add(p);
  EXPECT_EQ(set.Size(), 20u);
  set.Clear();
  EXPECT_TRUE(set.Empty());
  EXPECT_FALSE(set.Contains(many[0]));
  EXPECT_EQ(many[0].use_count(), 1);
  EXPECT_TRUE(set.Add(many[3]));
  EXPECT_EQ(set.ToVector(), std::vector<std::shared_ptr<int>>{many[3]});
}

}  // namespace
}  // namespace plan_testing

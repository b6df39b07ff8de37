// Ids of objects made and dropped on several threads at once: records read on worker threads
// hold objects of their own while the main thread builds and destroys the scene.

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <unordered_set>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

// This file's own names, apart from the other files compiled in its unit.
namespace engine_scene_object_table_test_file {

namespace {

class Plain : public engine::Object {
 public:
  Plain() = default;
};

TEST(ObjectTable, ObjectsMadeAndDroppedOnManyThreadsKeepDistinctIdsThatResolveToThemselves) {
  constexpr int kWorkers = 4, kPerWorker = 20000;
  std::vector<std::vector<std::unique_ptr<Plain>>> kept(kWorkers);
  std::atomic<bool> go{false};
  std::vector<std::thread> workers;
  for (int w = 0; w < kWorkers; ++w) {
    workers.emplace_back([&, w] {
      while (!go.load()) std::this_thread::yield();
      for (int i = 0; i < kPerWorker; ++i) {
        kept[w].push_back(std::make_unique<Plain>());
        if (i % 3 == 0) kept[w].pop_back();  // frees a slot another thread may take
      }
    });
  }
  // The main thread makes, drops and resolves objects meanwhile, which grows the table under the
  // workers.
  std::vector<std::unique_ptr<Plain>> mine;
  go.store(true);
  for (int i = 0; i < kPerWorker; ++i) {
    mine.push_back(std::make_unique<Plain>());
    const engine::Handle<Plain> h(mine.back().get());
    ASSERT_EQ(h.Get(), mine.back().get());
    if (i % 2 == 0) {
      const engine::ObjectId gone = mine.back()->GetId();
      mine.pop_back();
      ASSERT_EQ(engine::Object::Find(gone), nullptr);
    }
  }
  for (std::thread& t : workers) t.join();

  std::unordered_set<engine::ObjectId> ids;
  std::size_t count = 0;
  kept.push_back(std::move(mine));
  for (const auto& list : kept) {
    for (const auto& o : list) {
      ++count;
      ids.insert(o->GetId());
      EXPECT_EQ(engine::Object::Find(o->GetId()), o.get());
    }
  }
  EXPECT_EQ(ids.size(), count);
  EXPECT_EQ(count, static_cast<std::size_t>(kPerWorker / 2 + kWorkers * (kPerWorker - (kPerWorker + 2) / 3)));
}

TEST(ObjectTable, AnIdOfAGoneObjectNeverResolvesToItsSuccessorInTheSameSlot) {
  auto first = std::make_unique<Plain>();
  const engine::ObjectId old = first->GetId();
  first.reset();
  std::vector<std::unique_ptr<Plain>> next;
  for (int i = 0; i < 100; ++i) next.push_back(std::make_unique<Plain>());
  bool slotReused = false;
  for (const auto& o : next) slotReused = slotReused || o->GetId().index == old.index;
  EXPECT_TRUE(slotReused);
  EXPECT_EQ(engine::Object::Find(old), nullptr);
  EXPECT_EQ(engine::Object::Find(engine::ObjectId{0xFFFFFFF0u, 1}), nullptr);
}

TEST(ObjectTable, AThreadThatEndsGivesItsFreeSlotsBackForTheNextThreads) {
  // Threads in turn (as each open's record readers are), each making and dropping a few objects:
  // the slots a thread held go back when it ends, so the next ones reuse them and the table does
  // not grow by a batch per thread.
  constexpr int kThreads = 200, kPerThread = 3;
  std::unordered_set<std::uint32_t> indices;
  for (int t = 0; t < kThreads; ++t) {
    std::thread([&] {
      for (int i = 0; i < kPerThread; ++i) {
        auto o = std::make_unique<Plain>();
        indices.insert(o->GetId().index);
        EXPECT_EQ(engine::Object::Find(o->GetId()), o.get());
      }
    }).join();
  }
  EXPECT_LE(indices.size(), 2u * 64u);
}

}  // namespace

}  // namespace engine_scene_object_table_test_file

// The memory engine objects are made in: blocks of one size reused, sizes kept apart, large and
// over-aligned objects left to the global allocator, and several threads at once.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <set>
#include <thread>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/ObjectMemory.h"

#if defined(__SANITIZE_ADDRESS__)
#define OBJECT_MEMORY_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define OBJECT_MEMORY_TEST_ASAN 1
#endif
#endif
#if defined(OBJECT_MEMORY_TEST_ASAN)
#include <sanitizer/asan_interface.h>
#endif

namespace {

namespace memory = engine::ObjectMemory;

bool Aligned16(const void* p) { return reinterpret_cast<std::uintptr_t>(p) % 16 == 0; }

class Small : public engine::Object {
 public:
  Small() = default;
  int value = 7;
};

class alignas(64) Wide : public engine::Object {
 public:
  Wide() = default;
  char bytes[64] = {};
};

TEST(ObjectMemory, AFreedBlockIsTheNextOfItsSizeAndSizesRoundedAlikeShareIt) {
  struct Case {
    std::size_t made, reused;
  };
  // 16-byte steps: a block freed at one size serves any size rounded to the same step.
  for (const Case c : {Case{24, 24}, Case{17, 32}, Case{200, 193}, Case{2048, 2033}, Case{1, 16}}) {
    void* a = memory::Allocate(c.made);
    ASSERT_TRUE(Aligned16(a)) << c.made;
    std::memset(a, 0xAB, c.made);
    memory::Free(a, c.made);
    void* b = memory::Allocate(c.reused);
    EXPECT_EQ(a, b) << c.made << " then " << c.reused;
    memory::Free(b, c.reused);
  }
}

TEST(ObjectMemory, BlocksOfOneSizeAreDistinctAndAlignedAcrossChunks) {
  constexpr std::size_t kSize = 1000;  // 65 a chunk: several chunks
  const std::size_t chunksBefore = memory::ChunksFor(kSize);
  std::vector<void*> blocks;
  std::set<std::uintptr_t> starts;
  for (int i = 0; i < 300; ++i) {
    void* p = memory::Allocate(kSize);
    ASSERT_TRUE(Aligned16(p));
    std::memset(p, i & 0xFF, kSize);
    blocks.push_back(p);
    starts.insert(reinterpret_cast<std::uintptr_t>(p));
  }
  EXPECT_EQ(starts.size(), blocks.size());
  // No two blocks overlap.
  std::uintptr_t last = 0;
  for (std::uintptr_t s : starts) {
    if (last != 0) {
      EXPECT_GE(s - last, 1008u);
    }
    last = s;
  }
  for (std::size_t i = 0; i < blocks.size(); ++i)
    EXPECT_EQ(static_cast<unsigned char*>(blocks[i])[kSize - 1], i & 0xFF);
  EXPECT_GT(memory::ChunksFor(kSize), chunksBefore);
  for (void* p : blocks) memory::Free(p, kSize);
  // Made again, they come from the freed blocks: no new chunk.
  const std::size_t chunksAfter = memory::ChunksFor(kSize);
  for (auto& p : blocks) p = memory::Allocate(kSize);
  EXPECT_EQ(memory::ChunksFor(kSize), chunksAfter);
  for (void* p : blocks) memory::Free(p, kSize);
}

TEST(ObjectMemory, SizesPastTheListsAreGlobalAllocations) {
  void* p = memory::Allocate(memory::kMaxPooled + 1);
  ASSERT_NE(p, nullptr);
  std::memset(p, 1, memory::kMaxPooled + 1);
  EXPECT_EQ(memory::ChunksFor(memory::kMaxPooled + 1), 0u);
  memory::Free(p, memory::kMaxPooled + 1);
  memory::Free(nullptr, 64);  // ignored
}

TEST(ObjectMemory, ObjectsTakeTheirBlocksFromTheListsOutsideTheSanitizer) {
  auto first = std::make_unique<Small>();
  // The first object's address as a number: the freed pointer itself is not used again.
  const auto at = reinterpret_cast<std::uintptr_t>(first.get());
  first.reset();
  auto second = std::make_unique<Small>();
  if (memory::UsedByObjects()) {
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(second.get()), at);
  }
  EXPECT_EQ(second->value, 7);
  EXPECT_FALSE(second->GetId().IsNull());

  // Over-aligned objects keep their alignment; objects built in place stay where they are put.
  auto wide = std::make_unique<Wide>();
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(wide.get()) % 64, 0u);
  alignas(Small) unsigned char storage[sizeof(Small)];
  Small* placed = new (storage) Small();
  EXPECT_EQ(static_cast<void*>(placed), static_cast<void*>(storage));
  placed->~Small();
}

TEST(ObjectMemory, UnderTheSanitizerFreedBlocksAndTheirTailsArePoisoned) {
#if defined(OBJECT_MEMORY_TEST_ASAN)
  EXPECT_FALSE(memory::UsedByObjects());
  struct Case {
    std::size_t size, slot;
  };
  for (const Case c : {Case{24, 32}, Case{48, 48}, Case{1, 16}, Case{200, 208}}) {
    auto* p = static_cast<unsigned char*>(memory::Allocate(c.size));
    // What was asked for is usable; the rest of the block is not.
    EXPECT_EQ(__asan_region_is_poisoned(p, c.size), nullptr) << c.size;
    if (c.slot > c.size) {
      EXPECT_TRUE(__asan_address_is_poisoned(p + c.size)) << c.size;
    }
    memory::Free(p, c.size);
    // A freed block is poisoned whole, its link to the next free one too.
    for (std::size_t at : {std::size_t{0}, c.size - 1}) EXPECT_TRUE(__asan_address_is_poisoned(p + at)) << c.size;
    // Taken again, it is usable again.
    auto* q = static_cast<unsigned char*>(memory::Allocate(c.size));
    EXPECT_EQ(q, p);
    EXPECT_EQ(__asan_region_is_poisoned(q, c.size), nullptr) << c.size;
    memory::Free(q, c.size);
  }
#else
  GTEST_SKIP() << "built without the address sanitizer";
#endif
}

TEST(ObjectMemory, ManyThreadsMakingAndFreeingBlocksNeverShareOne) {
  constexpr int kThreads = 4, kRounds = 20000;
  std::atomic<bool> go{false};
  std::atomic<int> clashes{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      while (!go.load()) std::this_thread::yield();
      std::vector<std::pair<unsigned char*, std::size_t>> held;
      for (int i = 0; i < kRounds; ++i) {
        const std::size_t size = 16 + static_cast<std::size_t>((i * 7 + t) % 40) * 16;
        auto* p = static_cast<unsigned char*>(memory::Allocate(size));
        std::memset(p, t + 1, size);
        held.emplace_back(p, size);
        if (i % 2 == 1) {
          // The oldest held block must still carry this thread's mark.
          auto [q, n] = held.front();
          for (std::size_t k = 0; k < n; ++k)
            if (q[k] != t + 1) {
              clashes.fetch_add(1);
              break;
            }
          memory::Free(q, n);
          held.erase(held.begin());
        }
        if (held.size() > 64) {
          memory::Free(held.back().first, held.back().second);
          held.pop_back();
        }
      }
      for (auto [q, n] : held) memory::Free(q, n);
    });
  }
  go.store(true);
  for (auto& th : threads) th.join();
  EXPECT_EQ(clashes.load(), 0);
}

}  // namespace

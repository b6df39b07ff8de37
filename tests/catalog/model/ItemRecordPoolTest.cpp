// ItemRecordPool: item records carved from shared blocks, freed slots and emptied blocks reused,
// and the records made with `new` taken from it.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <thread>
#include <vector>

#include "catalog/model/CupboardElement.h"
#include "catalog/model/Furniture.h"
#include "catalog/model/ItemRecordPool.h"

namespace DuduverudIzeriv {
namespace {

constexpr std::uintptr_t kBlock = std::uintptr_t{2} << 20;

std::uintptr_t BlockOf(const void* p) { return reinterpret_cast<std::uintptr_t>(p) & ~(kBlock - 1); }

TEST(ItemRecordPool, RecordsShareBlocksAndFreedSlotsAreReused) {
  if (!ItemRecordPool::Pooled()) GTEST_SKIP() << "records are allocations of their own in this build";
  constexpr std::size_t kSize = 4000;  // about 500 to a block
  std::vector<void*> records;
  for (int i = 0; i < 1200; ++i) records.push_back(ItemRecordPool::Allocate(kSize));
  std::set<std::uintptr_t> blocks;
  for (void* r : records) {
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(r) % 16, 0u);
    blocks.insert(BlockOf(r));
  }
  EXPECT_EQ(blocks.size(), 3u);
  EXPECT_EQ(std::set<void*>(records.begin(), records.end()).size(), records.size());

  void* freed = records[700];
  ItemRecordPool::Free(freed, kSize);
  records[700] = ItemRecordPool::Allocate(kSize);
  EXPECT_EQ(records[700], freed);

  // Emptied blocks are kept for the next records of the size: making them again maps nothing.
  const std::size_t held = ItemRecordPool::BlocksHeld();
  for (void* r : records) ItemRecordPool::Free(r, kSize);
  EXPECT_EQ(ItemRecordPool::BlocksHeld(), held);
  std::set<std::uintptr_t> again;
  for (void*& r : records) {
    r = ItemRecordPool::Allocate(kSize);
    again.insert(BlockOf(r));
  }
  EXPECT_EQ(again, blocks);
  EXPECT_EQ(ItemRecordPool::BlocksHeld(), held);
  for (void* r : records) ItemRecordPool::Free(r, kSize);

  // Past a few kilobytes the global allocator serves.
  void* big = ItemRecordPool::Allocate(100000);
  ASSERT_NE(big, nullptr);
  static_cast<char*>(big)[99999] = 1;
  ItemRecordPool::Free(big, 100000);
}

TEST(ItemRecordPool, ItemsMadeWithNewComeFromIt) {
  auto item = std::make_unique<Furniture>();
  auto element = std::make_unique<CupboardElement>();
  item->name = "Шкаф";
  element->name = "Полка";
  const std::uintptr_t itemBlock = BlockOf(item.get());
  auto other = std::make_unique<Furniture>();
  if (ItemRecordPool::Pooled()) {
    EXPECT_EQ(BlockOf(other.get()), itemBlock);  // records of one size share a block
    EXPECT_NE(BlockOf(element.get()), itemBlock);  // another size, another block
  }
  // Deleted through a base, a record goes back by the size it was made with.
  std::unique_ptr<BaseFurniture> base(std::move(element));
  base.reset();
  std::unique_ptr<Furniture> asItem = std::make_unique<CupboardElement>();
  asItem.reset();
  // Records kept in a std::vector use its allocator, as before.
  std::vector<Furniture> kept(3);
  kept[0].name = "a";
  EXPECT_EQ(item->name, "Шкаф");
}

TEST(ItemRecordPool, ThreadsMakeAndFreeRecordsTogether) {
  constexpr std::size_t kSize = 656;
  std::vector<std::thread> threads;
  std::vector<std::vector<void*>> made(4);
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([t, &made] {
      for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 5000; ++i) {
          void* r = ItemRecordPool::Allocate(kSize);
          *static_cast<int*>(r) = t;
          made[t].push_back(r);
        }
        for (std::size_t i = 0; i < made[t].size(); i += 2) ItemRecordPool::Free(made[t][i], kSize);
        std::vector<void*> left;
        for (std::size_t i = 1; i < made[t].size(); i += 2) left.push_back(made[t][i]);
        made[t] = std::move(left);
      }
    });
  }
  for (std::thread& t : threads) t.join();
  std::set<void*> all;
  for (int t = 0; t < 4; ++t) {
    for (void* r : made[t]) {
      EXPECT_EQ(*static_cast<int*>(r), t);
      all.insert(r);
    }
  }
  std::size_t count = 0;
  for (const auto& m : made) count += m.size();
  EXPECT_EQ(all.size(), count);
  for (const auto& m : made)
    for (void* r : m) ItemRecordPool::Free(r, kSize);
}

}  // namespace
}  // namespace DuduverudIzeriv

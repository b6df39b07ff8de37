#include "catalog/model/ItemRecordPool.h"

#include <sys/mman.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <new>
#include <thread>

namespace DuduverudIzeriv::ItemRecordPool {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;  // the sanitizer sees each record as an allocation of its own
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kBlockBytes = std::size_t{2} << 20;  // one huge page, aligned to it
constexpr std::size_t kSlotAlign = 16;
constexpr std::size_t kMaxSlot = 4096;
constexpr std::size_t kSizes = 8;
// Emptied blocks a size keeps for its next records (their pages stay faulted in, so a catalog
// made again after one was dropped costs no new pages); past this, they go back to the system.
constexpr std::size_t kKeptEmptyBlocks = 64;  // 128 MB

struct SizeClass;

// The head of a block; its slots follow.
struct Block {
  Block* prev = nullptr;  // in the size's list of blocks with a free slot
  Block* next = nullptr;
  void* freed = nullptr;  // slots given back, each holding the next one's address
  char* unused = nullptr;  // slots never handed out start here
  char* end = nullptr;
  std::size_t live = 0;
  bool listed = false;
};

constexpr std::size_t kFirstSlot = (sizeof(Block) + 63) / 64 * 64;

struct SizeClass {
  std::size_t slot = 0;  // 0: not claimed yet
  Block* withRoom = nullptr;
  Block* empty = nullptr;  // emptied blocks kept for the next records, linked by `next`
  std::size_t emptyCount = 0;
};

class SpinLock {
 public:
  void lock() {
    while (busy_.exchange(true, std::memory_order_acquire)) {
      while (busy_.load(std::memory_order_relaxed)) std::this_thread::yield();
    }
  }
  void unlock() { busy_.store(false, std::memory_order_release); }

 private:
  std::atomic<bool> busy_{false};
};

class Guard {
 public:
  explicit Guard(SpinLock& lock) : lock_(lock) { lock_.lock(); }
  ~Guard() { lock_.unlock(); }
  Guard(const Guard&) = delete;
  Guard& operator=(const Guard&) = delete;

 private:
  SpinLock& lock_;
};

// Never destroyed: records may outlive every static object.
struct Pools {
  SpinLock lock;
  std::array<SizeClass, kSizes> sizes{};
  std::size_t blocks = 0;
};

Pools& ThePools() {
  static Pools* pools = new Pools();
  return *pools;
}

std::size_t SlotOf(std::size_t size) { return (size + kSlotAlign - 1) / kSlotAlign * kSlotAlign; }

// The size's class, claimed on first use; null when the size is not pooled. A size either has a
// class from its first record on or never has one (classes are never given up), so Free finds
// the same answer as Allocate did.
SizeClass* ClassOf(Pools& pools, std::size_t slot, bool claim) {
  for (SizeClass& c : pools.sizes) {
    if (c.slot == slot) return &c;
    if (c.slot == 0) {
      if (!claim) return nullptr;
      c.slot = slot;
      return &c;
    }
  }
  return nullptr;
}

void Unlist(SizeClass& c, Block* b) {
  if (b->prev) b->prev->next = b->next;
  else c.withRoom = b->next;
  if (b->next) b->next->prev = b->prev;
  b->prev = b->next = nullptr;
  b->listed = false;
}

void List(SizeClass& c, Block* b) {
  b->prev = nullptr;
  b->next = c.withRoom;
  if (c.withRoom) c.withRoom->prev = b;
  c.withRoom = b;
  b->listed = true;
}

Block* MapBlock() {
  // Twice the size, then the unaligned ends handed back: the block starts on a huge-page line.
  void* mapped = mmap(nullptr, 2 * kBlockBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) throw std::bad_alloc();
  const auto start = reinterpret_cast<std::uintptr_t>(mapped);
  const std::uintptr_t aligned = (start + kBlockBytes - 1) & ~(kBlockBytes - 1);
  if (aligned > start) munmap(mapped, aligned - start);
  const std::uintptr_t tail = aligned + kBlockBytes;
  if (start + 2 * kBlockBytes > tail) munmap(reinterpret_cast<void*>(tail), start + 2 * kBlockBytes - tail);
  void* block = reinterpret_cast<void*>(aligned);
  madvise(block, kBlockBytes, MADV_HUGEPAGE);  // a hint: without huge pages the block still works
  return new (block) Block();
}

void Reset(Block* b, std::size_t slot) {
  b->freed = nullptr;
  b->unused = reinterpret_cast<char*>(b) + kFirstSlot;
  b->end = reinterpret_cast<char*>(b) + kFirstSlot + (kBlockBytes - kFirstSlot) / slot * slot;
  b->live = 0;
}

Block* BlockOf(void* record) {
  return reinterpret_cast<Block*>(reinterpret_cast<std::uintptr_t>(record) & ~(kBlockBytes - 1));
}

}  // namespace

void* Allocate(std::size_t size) {
  const std::size_t slot = SlotOf(size);
  if (!kPooled || slot > kMaxSlot) return ::operator new(size);
  Pools& pools = ThePools();
  Guard guard(pools.lock);
  SizeClass* c = ClassOf(pools, slot, true);
  if (!c) return ::operator new(size);
  Block* b = c->withRoom;
  if (!b) {
    if (c->empty) {
      b = c->empty;
      c->empty = b->next;
      b->next = nullptr;
      --c->emptyCount;
    } else {
      b = MapBlock();
      ++pools.blocks;
    }
    Reset(b, slot);
    List(*c, b);
  }
  void* record;
  if (b->freed) {
    record = b->freed;
    b->freed = *static_cast<void**>(record);
  } else {
    record = b->unused;
    b->unused += slot;
  }
  ++b->live;
  if (!b->freed && b->unused == b->end) Unlist(*c, b);
  return record;
}

void Free(void* record, std::size_t size) noexcept {
  if (!record) return;
  const std::size_t slot = SlotOf(size);
  if (!kPooled || slot > kMaxSlot) return ::operator delete(record);
  Pools& pools = ThePools();
  Guard guard(pools.lock);
  SizeClass* c = ClassOf(pools, slot, false);
  if (!c) return ::operator delete(record);
  Block* b = BlockOf(record);
  *static_cast<void**>(record) = b->freed;
  b->freed = record;
  --b->live;
  if (!b->listed) List(*c, b);
  if (b->live > 0) return;
  Unlist(*c, b);
  if (c->emptyCount < kKeptEmptyBlocks) {
    b->next = c->empty;
    c->empty = b;
    ++c->emptyCount;
    return;
  }
  munmap(b, kBlockBytes);
  --pools.blocks;
}

bool Pooled() { return kPooled; }

std::size_t BlocksHeld() {
  Pools& pools = ThePools();
  Guard guard(pools.lock);
  return pools.blocks;
}

}  // namespace DuduverudIzeriv::ItemRecordPool

#include "engine/scene/ObjectMemory.h"

#include <atomic>
#include <new>
#include <thread>

namespace engine::ObjectMemory {

namespace {

constexpr std::size_t kStep = 16;
constexpr std::size_t kSizeLists = kMaxPooled / kStep;  // list i holds blocks of (i + 1) * 16 bytes
constexpr std::size_t kChunkBytes = std::size_t{64} << 10;

// One size's blocks: the freed ones, each holding the next one's address, and the rest of the
// chunk carved last.
struct alignas(64) SizeList {
  std::atomic<bool> busy{false};
  void* freed = nullptr;
  char* unused = nullptr;
  char* end = nullptr;
  std::size_t chunks = 0;

  void Lock() {
    while (busy.exchange(true, std::memory_order_acquire)) {
      while (busy.load(std::memory_order_relaxed)) std::this_thread::yield();
    }
  }
  void Unlock() { busy.store(false, std::memory_order_release); }
};

// Trivially destroyed and set up before any dynamic initialisation: objects made or dropped by
// other static objects, before or after main, find the lists as they are.
constinit SizeList g_lists[kSizeLists];

std::size_t ListIndex(std::size_t size) { return size == 0 ? 0 : (size - 1) / kStep; }

class Locked {
 public:
  explicit Locked(SizeList& list) : list_(list) { list_.Lock(); }
  ~Locked() { list_.Unlock(); }
  Locked(const Locked&) = delete;
  Locked& operator=(const Locked&) = delete;

 private:
  SizeList& list_;
};

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kUsedByObjects = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kUsedByObjects = false;
#else
constexpr bool kUsedByObjects = true;
#endif
#else
constexpr bool kUsedByObjects = true;
#endif

}  // namespace

void* Allocate(std::size_t size) {
  if (size > kMaxPooled) return ::operator new(size);
  const std::size_t index = ListIndex(size);
  const std::size_t slot = (index + 1) * kStep;
  SizeList& list = g_lists[index];
  Locked locked(list);
  if (void* block = list.freed) {
    list.freed = *static_cast<void**>(block);
    // The next block of this size was freed long ago and is likely out of the cache: fetched now,
    // its link is at hand when the next object of the size is made.
    if (list.freed) __builtin_prefetch(list.freed, 1);
    return block;
  }
  if (static_cast<std::size_t>(list.end - list.unused) < slot) {
    // What is left of the previous chunk is less than one block and stays unused.
    char* chunk = static_cast<char*>(::operator new(kChunkBytes));
    list.unused = chunk;
    list.end = chunk + kChunkBytes / slot * slot;
    ++list.chunks;
  }
  void* block = list.unused;
  list.unused += slot;
  return block;
}

void Free(void* block, std::size_t size) noexcept {
  if (!block) return;
  if (size > kMaxPooled) return ::operator delete(block);
  SizeList& list = g_lists[ListIndex(size)];
  Locked locked(list);
  *static_cast<void**>(block) = list.freed;
  list.freed = block;
}

bool UsedByObjects() { return kUsedByObjects; }

std::size_t ChunksFor(std::size_t size) {
  if (size > kMaxPooled) return 0;
  SizeList& list = g_lists[ListIndex(size)];
  Locked locked(list);
  return list.chunks;
}

}  // namespace engine::ObjectMemory

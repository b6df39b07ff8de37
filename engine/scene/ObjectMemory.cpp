#include "engine/scene/ObjectMemory.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
#define ID_OBJECT_MEMORY_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ID_OBJECT_MEMORY_ASAN 1
#endif
#endif

#if defined(ID_OBJECT_MEMORY_ASAN)
#include <sanitizer/asan_interface.h>
#endif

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
  // Every chunk's address, so that a leak check finds the chunks held (the links of the free
  // blocks are no pointers it follows where the blocks are poisoned).
  void** chunkList = nullptr;
  std::size_t chunkRoom = 0;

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

#if defined(ID_OBJECT_MEMORY_ASAN)
// With the address sanitizer objects keep allocations of their own (its leak and use checks see
// each one), and blocks handed out here directly are poisoned while they are free or unused, so a
// read or write of a freed block, or past the size asked for, is still reported.
constexpr bool kUsedByObjects = false;
void Poison(void* at, std::size_t bytes) { ASAN_POISON_MEMORY_REGION(at, bytes); }
void Unpoison(void* at, std::size_t bytes) { ASAN_UNPOISON_MEMORY_REGION(at, bytes); }
#else
constexpr bool kUsedByObjects = true;
void Poison(void*, std::size_t) {}
void Unpoison(void*, std::size_t) {}
#endif

}  // namespace

void* Allocate(std::size_t size) {
  if (size > kMaxPooled) return ::operator new(size);
  const std::size_t index = ListIndex(size);
  const std::size_t slot = (index + 1) * kStep;
  SizeList& list = g_lists[index];
  Locked locked(list);
  if (void* block = list.freed) {
    Unpoison(block, sizeof(void*));
    list.freed = *static_cast<void**>(block);
    Poison(block, slot);
    Unpoison(block, size);
    // The next block of this size was freed long ago and is likely out of the cache: fetched now,
    // its link is at hand when the next object of the size is made.
    if (list.freed) __builtin_prefetch(list.freed, 1);
    return block;
  }
  if (static_cast<std::size_t>(list.end - list.unused) < slot) {
    // What is left of the previous chunk is less than one block and stays unused.
    if (list.chunks == list.chunkRoom) {
      const std::size_t room = list.chunkRoom == 0 ? 16 : 2 * list.chunkRoom;
      auto* grown = static_cast<void**>(std::malloc(room * sizeof(void*)));
      if (!grown) throw std::bad_alloc();
      if (list.chunks > 0) std::memcpy(grown, list.chunkList, list.chunks * sizeof(void*));
      std::free(list.chunkList);
      list.chunkList = grown;
      list.chunkRoom = room;
    }
    char* chunk = static_cast<char*>(::operator new(kChunkBytes));
    list.chunkList[list.chunks] = chunk;
    list.unused = chunk;
    list.end = chunk + kChunkBytes / slot * slot;
    ++list.chunks;
    Poison(chunk, kChunkBytes);
  }
  void* block = list.unused;
  list.unused += slot;
  Unpoison(block, size);
  return block;
}

void Free(void* block, std::size_t size) noexcept {
  if (!block) return;
  if (size > kMaxPooled) return ::operator delete(block);
  const std::size_t index = ListIndex(size);
  SizeList& list = g_lists[index];
  Locked locked(list);
  Unpoison(block, sizeof(void*));
  *static_cast<void**>(block) = list.freed;
  list.freed = block;
  Poison(block, (index + 1) * kStep);
}

bool UsedByObjects() { return kUsedByObjects; }

std::size_t ChunksFor(std::size_t size) {
  if (size > kMaxPooled) return 0;
  SizeList& list = g_lists[ListIndex(size)];
  Locked locked(list);
  return list.chunks;
}

}  // namespace engine::ObjectMemory

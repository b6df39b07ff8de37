#include "engine/scene/Object.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>
#include <limits>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/DestroyCount.h"
#include "engine/scene/Handle.h"
#include "engine/scene/ObjectMemory.h"
#include "engine/scene/ObjectPrefetch.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

// Slot table behind every ObjectId. A slot's generation grows when its object goes away, so old
// ids stop resolving. Objects are made and dropped on the main thread, but records read on worker
// threads hold objects of their own. Each thread takes its free slots from a small cache of its
// own and gives freed ones back to it, so making and dropping an object takes no lock; only a
// cache that runs dry or overflows trades a batch of slots with the shared free list under the
// lock. The slots live in chunks that never move, and a lookup reads them without the lock.
struct Slot {
  std::atomic<Object*> object{nullptr};
  std::atomic<std::uint32_t> generation{1};
  // Handles of the current generation that refer to the object (the unused-asset sweep asks).
  std::atomic<std::uint32_t> handles{0};
};

class ObjectTable {
 public:
  // Slots a thread's cache trades with the shared list at a time; it holds up to twice as many.
  static constexpr std::uint32_t kBatch = 64;

  // The free slots one thread holds. Trivially destroyed, so objects dropped late in a thread's
  // end (after its keeper gave the slots back) still find it; their few slots are then lost.
  struct Cache {
    std::uint32_t free[2 * kBatch];
    std::uint32_t count;
    bool kept;
  };

  ObjectTable() { ChunkFor(0); }  // index 0 is never used

  ObjectId Add(Object* o) {
    Cache& cache = LocalCache();
    if (cache.count == 0) Refill(cache);
    const std::uint32_t index = cache.free[--cache.count];
    Slot& s = At(index);
    // The slot the next object takes, freed long ago, is fetched while this one is built.
    if (cache.count > 0) __builtin_prefetch(&At(cache.free[cache.count - 1]), 1);
    s.object.store(o, std::memory_order_release);
    return ObjectId{index, s.generation.load(std::memory_order_relaxed)};
  }

  void Remove(ObjectId id) {
    if (id.index == 0 || id.index >= count_.load(std::memory_order_acquire)) return;
    Slot& s = At(id.index);
    if (s.generation.load(std::memory_order_relaxed) != id.generation) return;
    s.object.store(nullptr, std::memory_order_release);
    s.handles.store(0, std::memory_order_relaxed);
    std::uint32_t next = id.generation + 1;
    if (next == 0) next = 1;
    s.generation.store(next, std::memory_order_release);
    Cache& cache = LocalCache();
    if (cache.count == 2 * kBatch) {
      // The older half goes back; the latest freed, likelier in the cache, stay for the next objects.
      Drain(cache, kBatch);
    }
    cache.free[cache.count++] = id.index;
  }

  // Counts only handles of the slot's current generation: a handle outliving its object neither
  // adds to nor takes from the object that reuses the slot.
  void CountHandle(ObjectId id, bool add) {
    if (id.index == 0 || id.index >= count_.load(std::memory_order_acquire)) return;
    Slot& s = At(id.index);
    if (s.generation.load(std::memory_order_acquire) != id.generation) return;
    if (add) {
      s.handles.fetch_add(1, std::memory_order_relaxed);
      return;
    }
    std::uint32_t n = s.handles.load(std::memory_order_relaxed);
    while (n > 0 && !s.handles.compare_exchange_weak(n, n - 1, std::memory_order_relaxed)) {
    }
  }

  std::uint32_t Handles(ObjectId id) const {
    if (id.index == 0 || id.index >= count_.load(std::memory_order_acquire)) return 0;
    const Slot& s = At(id.index);
    if (s.generation.load(std::memory_order_acquire) != id.generation) return 0;
    return s.handles.load(std::memory_order_relaxed);
  }

  void Prefetch(ObjectId id) const {
    if (id.index == 0 || id.index >= count_.load(std::memory_order_acquire)) return;
    __builtin_prefetch(&At(id.index));
  }

  Object* Lookup(ObjectId id) const {
    if (id.index == 0 || id.index >= count_.load(std::memory_order_acquire)) return nullptr;
    const Slot& s = At(id.index);
    if (s.generation.load(std::memory_order_acquire) != id.generation) return nullptr;
    Object* o = s.object.load(std::memory_order_acquire);
    // Removed (or given to another object) between the two reads.
    return s.generation.load(std::memory_order_acquire) == id.generation ? o : nullptr;
  }

  // Gives the cache's `n` oldest slots back to the shared list.
  void Drain(Cache& cache, std::uint32_t n) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      free_.insert(free_.end(), cache.free, cache.free + n);
    }
    std::copy(cache.free + n, cache.free + cache.count, cache.free);
    cache.count -= n;
  }

 private:
  // Chunk k holds kFirst << k slots, so 23 chunks cover every 32-bit index.
  static constexpr unsigned kFirstBits = 10;
  static constexpr std::uint64_t kFirst = std::uint64_t{1} << kFirstBits;
  static constexpr unsigned kChunks = 64 - kFirstBits;

  static Cache& LocalCache();

  // A batch of free slots for an empty cache: freed ones first (the most recently freed taken
  // first, as they are the likeliest in the cache), then new ones at the end of the table. New
  // slots hold no object and their first generation, which no id names yet.
  void Refill(Cache& cache) {
    std::lock_guard<std::mutex> lock(mutex_);
    const std::size_t reused = std::min<std::size_t>(free_.size(), kBatch);
    for (std::size_t i = 0; i < reused; ++i) cache.free[cache.count++] = free_[free_.size() - reused + i];
    free_.resize(free_.size() - reused);
    if (cache.count > 0) return;
    const std::uint32_t first = count_.load(std::memory_order_relaxed);
    if (first > std::numeric_limits<std::uint32_t>::max() - kBatch) throw std::length_error("engine::Object: no ids left");
    for (std::uint32_t index = first; index < first + kBatch; ++index) ChunkFor(index);
    // Taken from the top of the cache, so the lowest index goes first.
    for (std::uint32_t i = 0; i < kBatch; ++i) cache.free[cache.count++] = first + kBatch - 1 - i;
    count_.store(first + kBatch, std::memory_order_release);
  }

  static unsigned ChunkOf(std::uint32_t index) {
    return static_cast<unsigned>(std::bit_width(index + kFirst)) - 1 - kFirstBits;
  }
  Slot& At(std::uint32_t index) const {
    const unsigned k = ChunkOf(index);
    const std::uint64_t offset = index + kFirst - (kFirst << k);
    return chunks_[k].load(std::memory_order_acquire)[offset];
  }
  // Under the lock: makes sure the chunk holding `index` exists.
  void ChunkFor(std::uint32_t index) {
    std::atomic<Slot*>& chunk = chunks_[ChunkOf(index)];
    if (chunk.load(std::memory_order_relaxed)) return;
    chunk.store(new Slot[kFirst << ChunkOf(index)], std::memory_order_release);
  }

  std::mutex mutex_;
  std::vector<std::uint32_t> free_;
  std::atomic<std::uint32_t> count_{1};
  std::atomic<Slot*> chunks_[kChunks] = {};
};

ObjectTable& Table() {
  static ObjectTable* table = new ObjectTable();
  return *table;
}

thread_local ObjectTable::Cache t_cache{};

// Gives the thread's cached slots back to the shared list when the thread ends.
struct CacheKeeper {
  ~CacheKeeper() {
    if (t_cache.count > 0) Table().Drain(t_cache, t_cache.count);
  }
};
thread_local CacheKeeper t_keeper;

ObjectTable::Cache& ObjectTable::LocalCache() {
  if (!t_cache.kept) {
    t_cache.kept = true;
    static_cast<void>(&t_keeper);  // its first use in the thread sets up its end-of-thread step
  }
  return t_cache;
}

}  // namespace

namespace detail {
std::atomic<std::uint64_t> destroyCount{0};
Object* LookupObject(ObjectId id) { return Table().Lookup(id); }
void PrefetchObjectSlot(ObjectId id) noexcept { Table().Prefetch(id); }
void RetainHandle(ObjectId id) noexcept { Table().CountHandle(id, true); }
void ReleaseHandle(ObjectId id) noexcept { Table().CountHandle(id, false); }
std::uint32_t HandleCount(ObjectId id) { return Table().Handles(id); }
}  // namespace detail

void* Object::operator new(std::size_t size) {
  return ObjectMemory::UsedByObjects() ? ObjectMemory::Allocate(size) : ::operator new(size);
}

void Object::operator delete(void* block, std::size_t size) noexcept {
  if (ObjectMemory::UsedByObjects()) ObjectMemory::Free(block, size);
  else ::operator delete(block);
}

Object::Object() : id_(Table().Add(this)) {}
Object::Object(std::string name) : id_(Table().Add(this)), name_(std::move(name)) {}
Object::Object(const Object& other) : id_(Table().Add(this)), name_(other.name_), hideFlags_(other.hideFlags_) {}
Object::~Object() {
  // Counted before the id stops resolving: a holder never trusts a count its handles outlived.
  detail::destroyCount.fetch_add(1, std::memory_order_acq_rel);
  Table().Remove(id_);
}

void Object::MarkDestroyed() {
  detail::destroyCount.fetch_add(1, std::memory_order_acq_rel);
  destroyed_ = true;
}

void Object::DestroyNow() {
  // Assets override this to release their data; a plain object just stops resolving.
  MarkDestroyed();
}

Object* Object::Find(ObjectId id) {
  Object* o = detail::LookupObject(id);
  return (o && !o->IsDestroyed()) ? o : nullptr;
}

void Object::Destroy(Object* object, float delay) {
  if (!object || object->IsDestroyed()) return;
  World::Current().QueueDestroy(*object, delay);
}

void Object::DestroyImmediate(Object* object) {
  if (!object || object->IsDestroyed()) return;
  if (auto* so = dynamic_cast<SceneObject*>(object)) {
    World::Current().DestroyObjectNow(*so);
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    World::Current().DestroyComponentNow(*c);
  } else {
    object->DestroyNow();
  }
}

}  // namespace engine

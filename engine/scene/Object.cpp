#include "engine/scene/Object.h"

#include <atomic>
#include <bit>
#include <cstdint>
#include <limits>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

// Slot table behind every ObjectId. A slot's generation grows when its object goes away, so old
// ids stop resolving. Objects are made and dropped on the main thread, but records read on worker
// threads hold objects of their own, so adding and removing take a lock; the slots live in chunks
// that never move, and a lookup reads them without the lock.
struct Slot {
  std::atomic<Object*> object{nullptr};
  std::atomic<std::uint32_t> generation{1};
  // Handles of the current generation that refer to the object (the unused-asset sweep asks).
  std::atomic<std::uint32_t> handles{0};
};

class ObjectTable {
 public:
  ObjectTable() { ChunkFor(0); }  // index 0 is never used

  ObjectId Add(Object* o) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::uint32_t index;
    if (!free_.empty()) {
      index = free_.back();
      free_.pop_back();
    } else {
      index = count_.load(std::memory_order_relaxed);
      if (index == std::numeric_limits<std::uint32_t>::max()) throw std::length_error("engine::Object: no ids left");
      ChunkFor(index);
    }
    Slot& s = At(index);
    s.object.store(o, std::memory_order_release);
    const ObjectId id{index, s.generation.load(std::memory_order_relaxed)};
    if (index == count_.load(std::memory_order_relaxed)) count_.store(index + 1, std::memory_order_release);
    return id;
  }

  void Remove(ObjectId id) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (id.index == 0 || id.index >= count_.load(std::memory_order_relaxed)) return;
    Slot& s = At(id.index);
    if (s.generation.load(std::memory_order_relaxed) != id.generation) return;
    s.object.store(nullptr, std::memory_order_release);
    s.handles.store(0, std::memory_order_relaxed);
    std::uint32_t next = id.generation + 1;
    if (next == 0) next = 1;
    s.generation.store(next, std::memory_order_release);
    free_.push_back(id.index);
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

  Object* Lookup(ObjectId id) const {
    if (id.index == 0 || id.index >= count_.load(std::memory_order_acquire)) return nullptr;
    const Slot& s = At(id.index);
    if (s.generation.load(std::memory_order_acquire) != id.generation) return nullptr;
    Object* o = s.object.load(std::memory_order_acquire);
    // Removed (or given to another object) between the two reads.
    return s.generation.load(std::memory_order_acquire) == id.generation ? o : nullptr;
  }

 private:
  // Chunk k holds kFirst << k slots, so 23 chunks cover every 32-bit index.
  static constexpr unsigned kFirstBits = 10;
  static constexpr std::uint64_t kFirst = std::uint64_t{1} << kFirstBits;
  static constexpr unsigned kChunks = 64 - kFirstBits;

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

}  // namespace

namespace detail {
Object* LookupObject(ObjectId id) { return Table().Lookup(id); }
void RetainHandle(ObjectId id) noexcept { Table().CountHandle(id, true); }
void ReleaseHandle(ObjectId id) noexcept { Table().CountHandle(id, false); }
std::uint32_t HandleCount(ObjectId id) { return Table().Handles(id); }
}  // namespace detail

Object::Object() : id_(Table().Add(this)) {}
Object::Object(std::string name) : id_(Table().Add(this)), name_(std::move(name)) {}
Object::Object(const Object& other) : id_(Table().Add(this)), name_(other.name_), hideFlags_(other.hideFlags_) {}
Object::~Object() { Table().Remove(id_); }

void Object::MarkDestroyed() { destroyed_ = true; }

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

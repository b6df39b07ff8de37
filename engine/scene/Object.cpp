#include "engine/scene/Object.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

// Slot table behind every ObjectId. A slot's generation grows when its object goes away,
// so old ids stop resolving. Main thread only.
struct Slot {
  Object* object = nullptr;
  std::uint32_t generation = 1;
};

struct ObjectTable {
  std::vector<Slot> slots{Slot{}};  // index 0 is never used
  std::vector<std::uint32_t> free;

  ObjectId Add(Object* o) {
    std::uint32_t index;
    if (!free.empty()) {
      index = free.back();
      free.pop_back();
    } else {
      index = static_cast<std::uint32_t>(slots.size());
      slots.push_back(Slot{});
    }
    slots[index].object = o;
    return ObjectId{index, slots[index].generation};
  }

  void Remove(ObjectId id) {
    if (id.index == 0 || id.index >= slots.size()) return;
    Slot& s = slots[id.index];
    if (s.generation != id.generation) return;
    s.object = nullptr;
    ++s.generation;
    if (s.generation == 0) s.generation = 1;
    free.push_back(id.index);
  }
};

ObjectTable& Table() {
  static ObjectTable* table = new ObjectTable();
  return *table;
}

}  // namespace

namespace detail {
Object* LookupObject(ObjectId id) {
  ObjectTable& t = Table();
  if (id.index == 0 || id.index >= t.slots.size()) return nullptr;
  const Slot& s = t.slots[id.index];
  return s.generation == id.generation ? s.object : nullptr;
}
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

#pragma once
// Pointing a kept handle at an object with a single count. Assigning `handle = object` makes a
// handle for the object (a count), copies it into `handle` (another) and drops the made one (an
// uncount); each count is an atomic step, which on a thread busy writing new objects waits for
// its stores. Code that points many kept handles in a row (a room's objects built on open) uses
// this instead; the result is the same as the assignment.

#include <memory>
#include <type_traits>

#include "engine/scene/Handle.h"

namespace engine {

template <class T>
void PointHandle(Handle<T>& handle, std::type_identity_t<T>* object) {
  if (handle.Raw() == object && handle.Id() == (object ? object->GetId() : ObjectId{})) return;
  std::destroy_at(&handle);
  std::construct_at(&handle, object);
}

}  // namespace engine

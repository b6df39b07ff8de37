#pragma once
// A cast down from a component that asks dynamic_cast once per dynamic type of the object and
// remembers the answer (per thread), so that a walk over many devices of a few kinds pays a
// pointer compare each instead of a search of the class hierarchy. T derives from
// engine::Component without virtual inheritance.

#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/scene/Component.h"

namespace DuduverudIzeriv {

template <class T>
T* ComponentCast(engine::Component* component) {
  static_assert(std::is_base_of_v<engine::Component, T>);
  if (!component) return nullptr;
  struct Known {
    const std::type_info* type;
    bool is;
  };
  thread_local std::vector<Known> known;
  const std::type_info* type = &typeid(*component);
  for (const Known& k : known)
    if (k.type == type) return k.is ? static_cast<T*>(component) : nullptr;
  T* cast = dynamic_cast<T*>(component);
  known.push_back({type, cast != nullptr});
  return cast;
}

}  // namespace DuduverudIzeriv

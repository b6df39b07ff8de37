#pragma once
// A cast down from a component that asks dynamic_cast once per dynamic type of the object and
// remembers the answer (per thread), so that a walk over many devices of a few kinds pays a
// pointer compare each instead of a search of the class hierarchy. T derives from
// engine::Component without virtual inheritance.

#include <cstddef>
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

// A cast from a component to an interface its class derives from, asked of dynamic_cast once per
// dynamic type and thread: the interface's place in an object of that type is remembered. None
// of the bases from engine::Component to the interface may be virtual, so that the place is the
// same in every object of the type, whole or being made.
template <class T>
T* ComponentInterfaceCast(engine::Component* component) {
  if (!component) return nullptr;
  struct Known {
    const std::type_info* type;
    std::ptrdiff_t offset;
    bool is;
  };
  thread_local std::vector<Known> known;
  const std::type_info* type = &typeid(*component);
  for (const Known& k : known)
    if (k.type == type) return k.is ? reinterpret_cast<T*>(reinterpret_cast<char*>(component) + k.offset) : nullptr;
  T* cast = dynamic_cast<T*>(component);
  const std::ptrdiff_t offset = cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(component) : 0;
  known.push_back({type, offset, cast != nullptr});
  return cast;
}

// The component an interface pointer belongs to, or null when its object is no component; asked
// of dynamic_cast once per dynamic type and thread, as above (the interface reached from
// engine::Component through no virtual base).
template <class T>
engine::Component* InterfaceComponent(T* object) {
  if (!object) return nullptr;
  struct Known {
    const std::type_info* type;
    std::ptrdiff_t offset;
    bool is;
  };
  thread_local std::vector<Known> known;
  const std::type_info* type = &typeid(*object);
  for (const Known& k : known)
    if (k.type == type)
      return k.is ? reinterpret_cast<engine::Component*>(reinterpret_cast<char*>(object) + k.offset) : nullptr;
  auto* component = dynamic_cast<engine::Component*>(object);
  const std::ptrdiff_t offset = component ? reinterpret_cast<char*>(component) - reinterpret_cast<char*>(object) : 0;
  known.push_back({type, offset, component != nullptr});
  return component;
}

}  // namespace DuduverudIzeriv

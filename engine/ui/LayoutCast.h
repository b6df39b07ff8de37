#pragma once
// The layout code's casts of components to its interfaces, answered from what was found for the
// component's dynamic type before: a dynamic_cast that fails walks the type's bases comparing
// their names, and a layout pass asks it of every component of every rectangle it visits. Main
// thread (each thread keeps its own answers).

#include <cstddef>
#include <typeinfo>
#include <unordered_map>

#include "engine/scene/Component.h"

namespace engine::ui::detail {

template <class T>
T* LayoutCast(Component* component) {
  struct Known {
    bool is = false;
    std::ptrdiff_t offset = 0;  // of the T within the whole object, the same for every object of the type
  };
  static thread_local std::unordered_map<const std::type_info*, Known> known;
  const std::type_info* type = &typeid(*component);
  auto it = known.find(type);
  if (it == known.end()) {
    T* cast = dynamic_cast<T*>(component);
    Known k;
    if (cast) {
      k.is = true;
      k.offset = reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(component);
    }
    it = known.emplace(type, k).first;
  }
  if (!it->second.is) return nullptr;
  return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + it->second.offset);
}

}  // namespace engine::ui::detail

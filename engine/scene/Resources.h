#pragma once
// Resources: the application's built-in resources by path. Subsystems register a template scene
// object (kept in a scene without a name) or an asset under a path at start-up; code loads it
// again by path. The store keeps handles only: whoever registers keeps the object alive, and a
// destroyed object is no longer found. Paths compare exactly. Main thread only.

#include <string>
#include <string_view>

#include "engine/scene/Object.h"

namespace engine {

class Resources {
 public:
  // Stores the object under the path, replacing what was there; null removes the entry.
  static void Register(const std::string& path, Object* object);
  static void Unregister(std::string_view path);
  static void Clear();
  // The object stored under the path, or null when nothing (alive) is stored there.
  static Object* Load(std::string_view path);
  // Null also when the stored object is not a T.
  template <class T>
  static T* Load(std::string_view path) {
    return dynamic_cast<T*>(Load(path));
  }
};

}  // namespace engine

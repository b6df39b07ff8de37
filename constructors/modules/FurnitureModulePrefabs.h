#pragma once
// FurnitureModulePrefabs: the part templates of the furniture module by key ("Tabletop", "Box",
// "Leg", "BottomFacade", "TopFacade", "BoxFacade", "Handle", "Plank"). A key without a template
// logs "Prefab not found <key>" and answers none; callers put a cube primitive in its place.
// Main thread only.

#include <cstddef>
#include <string>

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv::Module {

class FurnitureModulePrefabs {
 public:
  // Stores the template under the key (none removes it). The template is held by handle.
  static void Register(const std::string& key, engine::SceneObject* prefab);
  static void Clear();
  // The number of keys whose template still exists.
  static std::size_t Size();
  // The stored template, or none (logged).
  static engine::SceneObject* GetPrefab(const std::string& key);
  // A new instance of the stored template, or none (logged).
  static engine::SceneObject* GetAndInstantiatePrefab(const std::string& key);
  // GetAndInstantiatePrefab, or a new cube primitive without a collider.
  static engine::SceneObject* InstantiateOrCube(const std::string& key);
};

}  // namespace DuduverudIzeriv::Module

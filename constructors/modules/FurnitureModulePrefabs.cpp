/*
 * Keeps a process-wide map from part key to template handle and makes instances from it. Every
 * lookup goes through GetPrefab, so an unknown key and a template destroyed since its registration
 * end in the same log line and the same null.
 */
#include "constructors/modules/FurnitureModulePrefabs.h"

#include <unordered_map>

#include "core/utils/UtilsHierarchy.h"
#include "engine/core/Log.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv::Module {

namespace {
// The function-local static is built on first use, so a Register call during static initialisation
// finds a ready table.
std::unordered_map<std::string, engine::Handle<engine::SceneObject>>& Table() {
  static std::unordered_map<std::string, engine::Handle<engine::SceneObject>> table;
  return table;
}
}  // namespace

void FurnitureModulePrefabs::Register(const std::string& key, engine::SceneObject* prefab) {
  if (!prefab) {
    Table().erase(key);
    return;
  }
  Table()[key] = prefab;
}

void FurnitureModulePrefabs::Clear() { Table().clear(); }

std::size_t FurnitureModulePrefabs::Size() {
  std::size_t n = 0;
  // A destroyed template keeps its entry but does not count: three keys with one template gone
  // give 2.
  for (const auto& [key, prefab] : Table()) n += prefab.Exists() ? 1 : 0;
  return n;
}

engine::SceneObject* FurnitureModulePrefabs::GetPrefab(const std::string& key) {
  const auto it = Table().find(key);
  engine::SceneObject* prefab = it == Table().end() ? nullptr : it->second.Get();
  if (!prefab) engine::Log::Error("Prefab not found " + key);
  return prefab;
}

engine::SceneObject* FurnitureModulePrefabs::GetAndInstantiatePrefab(const std::string& key) {
  engine::SceneObject* prefab = GetPrefab(key);
  return prefab ? engine::SceneObject::Instantiate(*prefab) : nullptr;
}

engine::SceneObject* FurnitureModulePrefabs::InstantiateOrCube(const std::string& key) {
  if (engine::SceneObject* go = GetAndInstantiatePrefab(key)) return go;
  return UtilsHierarchy::CreatePrimitiveWithoutCollider(engine::PrimitiveType::Cube);
}

}  // namespace DuduverudIzeriv::Module

/*
 * Keeps one map from path to handle, built on first use and shared by the functions here; an entry
 * whose object is gone is dropped when Load next meets it.
 */
#include "engine/scene/Resources.h"

#include <functional>
#include <map>

#include "engine/scene/Handle.h"

namespace engine {
namespace {

// The transparent std::less<> lets find take a string_view without building a string.
std::map<std::string, Handle<Object>, std::less<>>& Store() {
  static std::map<std::string, Handle<Object>, std::less<>> store;
  return store;
}

}  // namespace

void Resources::Register(const std::string& path, Object* object) {
  if (!object) {
    Unregister(path);
    return;
  }
  Store()[path] = Handle<Object>(object);
}

void Resources::Unregister(std::string_view path) {
  auto& store = Store();
  if (auto it = store.find(path); it != store.end()) store.erase(it);
}

void Resources::Clear() { Store().clear(); }

Object* Resources::Load(std::string_view path) {
  auto& store = Store();
  auto it = store.find(path);
  if (it == store.end()) return nullptr;
  Object* object = it->second.Get();
  if (!object) store.erase(it);  // destroyed: forget it
  return object;
}

}  // namespace engine

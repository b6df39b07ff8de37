#pragma once
// A project as the program stored it in a data folder's settings store, and a walk over the
// furniture records inside it, for tests that change a stored project before the program opens it.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/SettingsStore.h"

namespace testing_support {

// The stored project `name` (the room projects' or the plans' store), or an empty text; `key` gets
// the store key it was found under.
inline std::string StoredProject(const std::filesystem::path& dataDir, const std::string& name, std::string* key = nullptr) {
  auto store = engine::SettingsStore::Open(dataDir / "settings.sqlite");
  if (!store) return {};
  for (const char* main : {"Rooms", "Plans"}) {
    const std::string k = std::string(main) + "_json_" + name;
    if (store->HasKey(k)) {
      if (key) *key = k;
      return store->GetString(k);
    }
  }
  return {};
}

// Calls `visit` on every furniture record of a project (an object with "sensorData" and "guid"),
// records written as texts inside the project included; a text whose records `visit` changed is
// written back in its place. True when anything changed.
inline bool EachFurniture(nlohmann::ordered_json& node, const std::function<bool(nlohmann::ordered_json&)>& visit) {
  using Json = nlohmann::ordered_json;
  if (node.is_string()) {
    const std::string& text = node.get_ref<const std::string&>();
    if (text.empty() || (text.front() != '{' && text.front() != '[')) return false;
    Json inner = Json::parse(text, nullptr, false);
    if (inner.is_discarded() || !EachFurniture(inner, visit)) return false;
    node = inner.dump();
    return true;
  }
  bool changed = false;
  if (node.is_object()) {
    if (node.contains("sensorData") && node.contains("guid") && node["sensorData"].is_object()) changed = visit(node);
    for (auto& [key, value] : node.items()) changed = EachFurniture(value, visit) || changed;
  } else if (node.is_array()) {
    for (Json& item : node) changed = EachFurniture(item, visit) || changed;
  }
  return changed;
}

}  // namespace testing_support

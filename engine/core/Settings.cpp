/*
 * Keeps one process-wide SettingsStore behind static calls, each of which fetches the store
 * through Store() and forwards to it. The store is made on first use, and SetStore can swap it.
 * The mutex guards only the pointer, so a reference handed out by Store() dies with the next
 * SetStore.
 */
#include "engine/core/Settings.h"

#include <mutex>

namespace engine {

namespace {

struct SettingsState {
  std::mutex mutex;
  std::unique_ptr<SettingsStore> store;
};

// A function-local static is built on the first call, so the state is ready even for callers
// running during static initialisation.
SettingsState& State() {
  static SettingsState state;
  return state;
}

}  // namespace

SettingsStore& Settings::Store() {
  SettingsState& s = State();
  std::lock_guard lock(s.mutex);
  if (!s.store) s.store = SettingsStore::OpenInMemory();
  return *s.store;
}

void Settings::SetStore(std::unique_ptr<SettingsStore> store) {
  SettingsState& s = State();
  std::lock_guard lock(s.mutex);
  // Assigning destroys the previous store, which closes its database.
  s.store = store ? std::move(store) : SettingsStore::OpenInMemory();
}

int Settings::GetInt(std::string_view key, int defaultValue) { return Store().GetInt(key, defaultValue); }
float Settings::GetFloat(std::string_view key, float defaultValue) { return Store().GetFloat(key, defaultValue); }
std::string Settings::GetString(std::string_view key, std::string_view defaultValue) {
  return Store().GetString(key, defaultValue);
}
bool Settings::SetInt(std::string_view key, int value) { return Store().SetInt(key, value); }
bool Settings::SetFloat(std::string_view key, float value) { return Store().SetFloat(key, value); }
bool Settings::SetString(std::string_view key, std::string_view value) { return Store().SetString(key, value); }
bool Settings::HasKey(std::string_view key) { return Store().HasKey(key); }
bool Settings::DeleteKey(std::string_view key) { return Store().DeleteKey(key); }
bool Settings::DeleteAll() { return Store().DeleteAll(); }
void Settings::Save() { Store().Save(); }

}  // namespace engine

#pragma once
// Settings: the program-wide preferences, forwarding to one SettingsStore.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/SettingsStore.h"

namespace engine {

class Settings {
 public:
  // An in-memory store until SetStore gives another one.
  static SettingsStore& Store();
  // Replaces the store (at start-up, before other threads use it); null restores an in-memory one.
  static void SetStore(std::unique_ptr<SettingsStore> store);

  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static bool SetInt(std::string_view key, int value);
  static bool SetFloat(std::string_view key, float value);
  static bool SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static bool DeleteKey(std::string_view key);
  static bool DeleteAll();
  static void Save();
};

}  // namespace engine

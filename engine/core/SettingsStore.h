#pragma once
// SettingsStore: the user's preferences, a key-value store of int, float and string values on SQLite.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class SettingsStore {
 public:
  // Opens or creates the database file; never throws. A damaged file is moved aside and a fresh
  // store is created in its place; a locked or unusable file gives an in-memory store. Both log an error.
  static std::unique_ptr<SettingsStore> Open(const std::filesystem::path& file);
  static std::unique_ptr<SettingsStore> OpenInMemory();

  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // A missing key, or a value of another type, gives the default.
  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;

  // Replaces the value and its type; committed before the call returns.
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // Writes are already committed; this only checkpoints the write-ahead log.
  void Save();

  bool IsPersistent() const;
  // The database file; empty for an in-memory store.
  std::filesystem::path Path() const;

 private:
  struct Impl;
  explicit SettingsStore(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine

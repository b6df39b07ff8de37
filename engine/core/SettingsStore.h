#pragma once
// SettingsStore: the user's preferences, a key-value store of int, float and string values on SQLite.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class SettingsStore {
 public:
  // How long a write (and each try of an open) waits for another connection's lock.
  static constexpr int kBusyTimeoutMs = 5000;

  // Opens or creates the database file; never throws. A busy open is tried again for a while.
  // A damaged file is moved aside unchanged and a fresh store is created in its place; a locked or
  // unusable file gives an in-memory store. Each logs an error and sets Problem().
  static std::unique_ptr<SettingsStore> Open(const std::filesystem::path& file, int busyTimeoutMs = kBusyTimeoutMs);
  static std::unique_ptr<SettingsStore> OpenInMemory();

  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // A missing key, or a value of another type, gives the default.
  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;

  // Replaces the value and its type; committed before the call returns. A write that fails
  // (after waiting kBusyTimeoutMs for a lock) logs an error and returns false.
  bool SetInt(std::string_view key, int value);
  bool SetFloat(std::string_view key, float value);
  bool SetString(std::string_view key, std::string_view value);

  bool HasKey(std::string_view key) const;
  bool DeleteKey(std::string_view key);
  bool DeleteAll();
  // Writes are already committed; this only checkpoints the write-ahead log.
  void Save();

  // What went wrong with the file at Open, as one message for the user; empty when nothing did.
  const std::string& Problem() const;

  bool IsPersistent() const;
  // The database file; empty for an in-memory store.
  std::filesystem::path Path() const;

 private:
  struct Impl;
  explicit SettingsStore(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine

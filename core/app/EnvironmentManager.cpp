/*
 * Chooses the working folder by the launch flag, and answers an empty path instead of throwing
 * when the system cannot name the current one.
 */
#include "core/app/EnvironmentManager.h"

#include <system_error>

#include "engine/core/Paths.h"

namespace DuduverudIzeriv {

std::filesystem::path EnvironmentManager::GetCurrentDirectory() {
  if (launchFromCustomProject_) return engine::Paths::PersistentDataPath();
  std::error_code error;
  std::filesystem::path current = std::filesystem::current_path(error);
  return error ? std::filesystem::path() : current;
}

}  // namespace DuduverudIzeriv

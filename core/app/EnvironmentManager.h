#pragma once
// EnvironmentManager: whether the program was started with a project file, and its working folder.

#include <filesystem>

namespace DuduverudIzeriv {

class EnvironmentManager {
 public:
  static bool LaunchFromCustomProject() { return launchFromCustomProject_; }
  static void SetLaunchFromCustomProject(bool value) { launchFromCustomProject_ = value; }

  // The application's data folder when started with a project file, else the process's working folder.
  static std::filesystem::path CurrentDirectory() { return GetCurrentDirectory(); }
  static std::filesystem::path GetCurrentDirectory();

 private:
  static inline bool launchFromCustomProject_ = false;
};

}  // namespace DuduverudIzeriv

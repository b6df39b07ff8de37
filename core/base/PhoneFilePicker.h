#pragma once
// PhoneFilePicker: the seam to the phone's native file picker and export dialog. This build has
// no phone picker: without a platform handler a pick answers at once with no path and an export
// answers "not exported". A platform layer (or a test) sets the handlers.

#include <functional>
#include <string>
#include <vector>

namespace DuduverudIzeriv {

class PhoneFilePicker {
 public:
  enum class Permission { Denied = 0, Granted = 1, ShouldAsk = 2 };
  using PickHandler = std::function<Permission(const std::vector<std::string>& types,
                                               std::function<void(const std::string& path)> onPicked)>;
  using ExportHandler = std::function<void(const std::string& path, std::function<void(bool exported)> onDone)>;

  // Asks for one file of the given types; `onPicked` gets the path, empty when cancelled.
  static Permission PickFile(const std::vector<std::string>& types, std::function<void(const std::string&)> onPicked) {
    if (pickHandler) return pickHandler(types, std::move(onPicked));
    if (onPicked) onPicked(std::string());
    return Permission::Granted;
  }
  // Offers a written file to the phone's export dialog; `onDone` tells whether it was exported.
  static void ExportFile(const std::string& path, std::function<void(bool)> onDone) {
    if (exportHandler) {
      exportHandler(path, std::move(onDone));
      return;
    }
    if (onDone) onDone(false);
  }
  static bool CanExport() { return static_cast<bool>(exportHandler); }
  static bool CanPick() { return static_cast<bool>(pickHandler); }
  static const char* PermissionName(Permission p) {
    switch (p) {
      case Permission::Denied: return "Denied";
      case Permission::Granted: return "Granted";
      case Permission::ShouldAsk: return "ShouldAsk";
    }
    return "Denied";
  }

  static inline PickHandler pickHandler;
  static inline ExportHandler exportHandler;
};

}  // namespace DuduverudIzeriv

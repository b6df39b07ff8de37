#pragma once
// PhoneGallery: the seam to the phone's photo gallery, image picker and storage permissions. This
// build has no gallery: without platform handlers no permission is granted, nothing is saved and a
// pick answers at once with no path. A platform layer (or a test) sets the handlers.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace DuduverudIzeriv {

class PhoneGallery {
 public:
  enum class Permission { Denied = 0, Granted = 1, ShouldAsk = 2 };
  // Saves into the album under the file name ("{0}" replaced by a unique value); `onDone` gets the
  // gallery's error text, "" on success.
  using SaveHandler = std::function<void(const std::vector<std::uint8_t>& bytes, const std::string& album,
                                         const std::string& fileName, std::function<void(const std::string&)> onDone)>;
  using PickHandler = std::function<Permission(const std::string& title, const std::string& type,
                                               std::function<void(const std::string& path)> onPicked)>;

  static inline std::function<bool(const std::string& permission)> checkPermission;
  static inline std::function<void(const std::string& permission)> requestPermission;
  static inline SaveHandler saveHandler;
  static inline PickHandler pickHandler;
  // The text the gallery gives when access is denied.
  static constexpr const char* kAccessDenied = "Access denied";

  static bool HasPermission(const std::string& permission) { return checkPermission && checkPermission(permission); }
  static void RequestPermission(const std::string& permission) {
    if (requestPermission) requestPermission(permission);
  }
  static void Save(const std::vector<std::uint8_t>& bytes, const std::string& album, const std::string& fileName,
                   std::function<void(const std::string&)> onDone) {
    if (saveHandler) {
      saveHandler(bytes, album, fileName, std::move(onDone));
      return;
    }
    if (onDone) onDone(kAccessDenied);
  }
  static Permission PickImage(const std::string& title, const std::string& type,
                              std::function<void(const std::string&)> onPicked) {
    if (pickHandler) return pickHandler(title, type, std::move(onPicked));
    if (onPicked) onPicked(std::string());
    return Permission::Denied;
  }
};

}  // namespace DuduverudIzeriv

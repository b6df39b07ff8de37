#pragma once
// SaverLoaderImagesAndroid: screenshots into the phone's gallery album "Quenvale" and PNG images
// picked from it, asking for the storage permissions first (through PhoneGallery). A screenshot
// refused for want of the write permission waits until the application regains the focus.
// Uses the MonoSingleton creation step. Lifecycle: OnCreate (follows the application's focus),
// OnDestroy.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/base/MonoSingleton.h"
#include "engine/core/Event.h"
#include "engine/render/Texture2D.h"

namespace DuduverudIzeriv {

class SaverLoaderImagesAndroid : public MonoSingleton<SaverLoaderImagesAndroid> {
 public:
  using Picked = std::function<void(engine::Texture2D* texture, const std::string& path)>;
  static constexpr const char* kAlbum = "Quenvale";
  static constexpr const char* kScreenshotName = "Screenshot {0}.png";
  static constexpr const char* kWritePermission = "android.permission.WRITE_EXTERNAL_STORAGE";
  static constexpr const char* kReadPermission = "android.permission.READ_EXTERNAL_STORAGE";

  // The bytes waiting for the write permission.
  std::optional<std::vector<std::uint8_t>> imageToSave;

  void Save(const std::vector<std::uint8_t>& bytes) { Save(kScreenshotName, bytes); }
  void Save(const std::string& name, const std::vector<std::uint8_t>& bytes);
  void Load(int size, Picked action, bool markTextureNonReadable) { PickImage(size, std::move(action), markTextureNonReadable); }
  void PickImage(int maxSize, Picked action, bool markTextureNonReadable);
  static void MediaSaveCallback(const std::string& error);
  // "name" + ".png" unless the name contains "png".
  static std::string FileName(const std::string& name);

 protected:
  void OnCreate() override;
  void OnDestroy() override { focus_.Reset(); }
  // The focus regained: a waiting screenshot is saved, without a toast.
  void OnApplicationFocus(bool hasFocus);

 private:
  engine::Subscription focus_;
};

}  // namespace DuduverudIzeriv

/*
 * Passes image bytes to the phone's gallery and turns a picked file into a texture. Without the
 * write permission Save parks the bytes in imageToSave and asks for it; OnApplicationFocus takes
 * them from there when the focus comes back. PickImage does its real work in the gallery's
 * callback: path to bytes, bytes to texture, then the caller's action.
 */
#include "projects/SaverLoaderImagesAndroid.h"

#include <algorithm>
#include <filesystem>

#include "core/base/PhoneGallery.h"
#include "core/utils/UtilsTextures.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Log.h"
#include "engine/scene/ApplicationFocus.h"
#include "engine/ui/dialogs/DialogManager.h"

namespace DuduverudIzeriv {

std::string SaverLoaderImagesAndroid::FileName(const std::string& name) {
  return name.find("png") == std::string::npos ? name + ".png" : name;
}

void SaverLoaderImagesAndroid::MediaSaveCallback(const std::string& error) {
  engine::Log::Error("[MediaSaveCallback] " + error);
}

void SaverLoaderImagesAndroid::Save(const std::string& name, const std::vector<std::uint8_t>& bytes) {
  try {
    if (!PhoneGallery::HasPermission(kWritePermission)) {
      // The bytes are copied because the caller's buffer need not last until the focus returns.
      // There is one slot, so a newer waiting image replaces an older one.
      imageToSave = bytes;
      PhoneGallery::RequestPermission(kWritePermission);
      return;
    }
    PhoneGallery::Save(bytes, kAlbum, FileName(name), [](const std::string& error) {
      if (!error.empty()) MediaSaveCallback(error);
      if (error == PhoneGallery::kAccessDenied)
        engine::ui::DialogManager::ShowToast("Доступ к галереи закрыт");
      else
        engine::ui::DialogManager::ShowToast("Снимок экрана сохранен в галерею");
    });
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("SaverLoaderImagesAndroid: ") + e.what());
  }
}

void SaverLoaderImagesAndroid::OnCreate() {
  MonoSingleton::OnCreate();
  engine::Handle<SaverLoaderImagesAndroid> self(this);
  // The listener goes through a handle, so a focus change after the object is destroyed is
  // ignored.
  focus_ = engine::ApplicationFocus::onFocusChanged.Subscribe([self](bool hasFocus) {
    if (self.Exists()) self->OnApplicationFocus(hasFocus);
  });
}

void SaverLoaderImagesAndroid::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus || !imageToSave) return;
  // The slot is emptied before the gallery is called, so the next focus change cannot save the
  // same image twice.
  const std::vector<std::uint8_t> bytes = std::move(*imageToSave);
  imageToSave.reset();
  try {
    PhoneGallery::Save(bytes, kAlbum, kScreenshotName, [](const std::string& error) {
      if (!error.empty()) MediaSaveCallback(error);
    });
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("SaverLoaderImagesAndroid: ") + e.what());
  }
}

void SaverLoaderImagesAndroid::PickImage(int maxSize, Picked action, bool markTextureNonReadable) {
  if (!PhoneGallery::HasPermission(kReadPermission)) PhoneGallery::RequestPermission(kReadPermission);
  const PhoneGallery::Permission permission = PhoneGallery::PickImage(
      "Select a PNG image", "image/png", [maxSize, action, markTextureNonReadable](const std::string& path) {
        if (path.empty()) return;
        std::string error;
        // The file is read whole into memory, with 64 << 20 = 67108864 bytes as the limit passed
        // to the reader.
        const std::optional<std::string> bytes = engine::ReadRegularFile(path, std::size_t{64} << 20, &error);
        if (!bytes) {
          engine::Log::Error("SaverLoaderImagesAndroid: the picked image cannot be read: " + error);
          return;
        }
        // The 2 by 2 size is a placeholder that LoadImage replaces. If decoding fails the texture
        // has no owner yet, so it is destroyed here.
        engine::Texture2D* texture = engine::Texture2D::Create(2, 2);
        const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size());
        if (!texture->LoadImage(data, false)) {
          engine::Object::DestroyImmediate(texture);
          engine::Log::Error("SaverLoaderImagesAndroid: the picked file is not an image: " + path);
          return;
        }
        const int w = texture->GetWidth(), h = texture->GetHeight();
        // The longer side is brought to maxSize and the proportions stay: 2048 x 1024 with maxSize
        // 1024 gives scale 0.5 and 1024 x 512. A very thin picture keeps at least 2 pixels a side.
        // A maxSize of 0 or less turns the resizing off.
        if (maxSize > 0 && (w > maxSize || h > maxSize)) {
          const float scale = static_cast<float>(maxSize) / static_cast<float>(std::max(w, h));
          UtilsTextures::ResizeTextureBilinear(texture, std::max(2, static_cast<int>(w * scale)),
                                               std::max(2, static_cast<int>(h * scale)));
        }
        (void)markTextureNonReadable;
        texture->SetName(std::filesystem::path(path).stem().string());
        if (action) action(texture, path);
      });
  engine::Log::Info(std::string("Permission result: ") +
                    (permission == PhoneGallery::Permission::Granted    ? "Granted"
                     : permission == PhoneGallery::Permission::ShouldAsk ? "ShouldAsk"
                                                                        : "Denied"));
}

}  // namespace DuduverudIzeriv

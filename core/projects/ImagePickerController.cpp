/*
 * Turns a picked file into a texture in two steps: the picker returns a path, then `ApplyImage`
 * reads, decodes and assigns it.
 */
#include "core/projects/ImagePickerController.h"

#include <filesystem>

#include "core/base/PhoneFilePicker.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Log.h"

namespace DuduverudIzeriv {

void ImagePickerController::PickImage() {
  engine::Handle<ImagePickerController> self(this);
  PhoneFilePicker::PickFile({"image/png", "image/jpeg"}, [self](const std::string& path) {
    // The picker may answer after this component is destroyed, hence the handle; an empty path
    // means there is nothing to apply.
    if (path.empty() || !self.Exists()) return;
    self->ApplyImage(path);
  });
}

bool ImagePickerController::ApplyImage(const std::string& path) {
  engine::Renderer* renderer = targetRenderer.Get();
  if (!renderer) return false;
  const std::optional<std::string> bytes = engine::ReadFile(path);
  if (!bytes) {
    engine::Log::Error("Cannot read the picked image " + path);
    return false;
  }
  engine::Texture2D* texture = engine::Texture2D::Create(1, 1);
  if (!texture->LoadImage(std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()))) {
    // The texture was created before decoding, so a failed decode must destroy it here.
    engine::Object::DestroyImmediate(texture);
    return false;
  }
  // "photos/oak.png" gives the name "oak".
  texture->SetName(std::filesystem::path(path).stem().string());
  if (engine::Material* material = renderer->GetMaterial()) material->SetMainTexture(texture);
  return true;
}

}  // namespace DuduverudIzeriv

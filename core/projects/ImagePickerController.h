#pragma once
// ImagePickerController: lets the user pick an image with the phone picker and puts it on the
// renderer set on its scene object (as the main texture of that renderer's own material).

#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace DuduverudIzeriv {

class ImagePickerController : public engine::Component {
 public:
  engine::Handle<engine::Renderer> targetRenderer;

  // Opens the picker for a PNG or JPEG image; nothing happens when the user cancels.
  void PickImage();
  // Loads the image file and shows it on the renderer; false (logged) when it cannot be read.
  bool ApplyImage(const std::string& path);
};

}  // namespace DuduverudIzeriv

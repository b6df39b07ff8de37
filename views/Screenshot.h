#pragma once
// Screenshot: PNG pictures of a camera's view.

#include <cstdint>
#include <vector>

#include "engine/render/Camera.h"

namespace DuduverudIzeriv {

class Screenshot {
 public:
  // PNG bytes of the camera's view with the UI at width × height; empty when nothing renders.
  static std::vector<std::uint8_t> GetScreenshot(engine::Camera& camera, int width, int height);
};

}  // namespace DuduverudIzeriv

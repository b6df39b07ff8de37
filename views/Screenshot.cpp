#include "views/Screenshot.h"

#include "engine/gfx/RenderSystem.h"

namespace DuduverudIzeriv {

std::vector<std::uint8_t> Screenshot::GetScreenshot(engine::Camera& camera, int width, int height) {
  engine::RenderSystem* render = engine::RenderSystem::Current();
  if (!render || width <= 0 || height <= 0) return {};
  return render->Screenshot(camera, width, height, true);
}

}  // namespace DuduverudIzeriv

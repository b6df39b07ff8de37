#pragma once
// UiPass: draws the root canvases of a world over a target — images, raw images and text
// labels in hierarchy order, canvas-group alpha, and masks as scissor rectangles.
#include <epoxy/gl.h>

#include <memory>

#include "engine/gfx/detail/GpuResources.h"

namespace engine {
class Camera;
class World;
}

namespace engine::detail {

class UiPass {
 public:
  UiPass();
  ~UiPass();
  UiPass(const UiPass&) = delete;
  UiPass& operator=(const UiPass&) = delete;

  // Draws into the bound framebuffer of targetWidth × targetHeight; the canvases are laid out
  // in screen pixels (screenWidth × screenHeight), scaled to the target.
  // With `worldOnly` set only the world-space canvases are drawn, all seen by that camera.
  void Draw(World& world, GpuResources& gpu, int targetWidth, int targetHeight, int screenWidth, int screenHeight,
            const Camera* worldOnly = nullptr);
  // A textured rectangle over the whole bound framebuffer (blits of images).
  void DrawFullScreen(GLuint texture);
  // A new frame: its batches may reuse the vertex buffers of the frames before (see StreamBuffers).
  void NextFrame();
  // See StreamBuffers::SetSeparate.
  void SetSeparateBuffers(bool on);
  // What the last Draw sent: its draw calls and vertices.
  int LastDraws() const;
  long long LastVertices() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine::detail

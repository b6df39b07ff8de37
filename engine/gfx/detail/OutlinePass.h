#pragma once
// OutlinePass: silhouette outlines asked for by a camera's callbacks (RenderSystem::DrawOutline).
//   Reads:  the outlined renderers' meshes (a skinned one in its pose of this frame), the camera's
//           view and culling mask while its callbacks run.
//   Writes: a mask image of the renderers, then the outline filtered from it over the camera's
//           colour, also where the renderers are hidden.
//   Costs:  the renderers' triangles once into the mask, and one full-screen filter per outline.
#include <epoxy/gl.h>

#include <vector>

#include "engine/gfx/detail/FrameItems.h"
#include "engine/gfx/detail/GpuResources.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Handle.h"

namespace engine::detail {

// The camera being drawn, while its render-object and post-render callbacks run.
struct CallbackPass {
  bool active = false;
  GLuint framebuffer = 0;
  int x = 0, y = 0, width = 0, height = 0;
  Matrix4x4 viewProjection;
  int mask = -1;
  // While a screen camera's callbacks run before it draws: outlines asked for are kept in
  // `outlines` and drawn where the callbacks would have drawn them.
  bool recording = false;
  struct Outline {
    std::vector<Handle<Renderer>> renderers;
    Color color;
    float width = 0;
  };
  std::vector<Outline> outlines;
  void Begin(GLuint drawInto, int atX, int atY, int w, int h, const Matrix4x4& vp, int cullingMask) {
    active = true;
    framebuffer = drawInto;
    x = atX, y = atY, width = w, height = h;
    viewProjection = vp;
    mask = cullingMask;
    recording = false;
    outlines.clear();
  }
};

class OutlinePass {
 public:
  OutlinePass();
  ~OutlinePass();
  OutlinePass(const OutlinePass&) = delete;
  OutlinePass& operator=(const OutlinePass&) = delete;

  // An outline `width` pixels wide (at most 16) around the renderers' silhouette, drawn into the
  // pass's framebuffer and viewport. Leaves the outline program in use.
  void Draw(const std::vector<Renderer*>& renderers, const Color& color, float width, const CallbackPass& pass,
            GpuResources& gpu, const SkinnedPoses& skinned, GLuint emptyVao);

 private:
  GLuint maskProgram = 0, outlineProgram = 0;
  GLuint maskTexture = 0, maskFbo = 0;
  int maskWidth = 0, maskHeight = 0;
};

}  // namespace engine::detail

// The post stack's pass of a camera that drew offscreen.
//   Reads:  the camera's offscreen image (colour, depth), its post-processing layer's values as
//           the gathering resolved them, a separate FXAA pass, the grading's look-up table.
//   Writes: the camera's viewport of its target.
//   Costs:  a resolve of a multisampled image and one full-screen pass per effect switched on.
#include <string>

#include "engine/core/Log.h"
#include "engine/gfx/detail/RenderSystemImpl.h"

namespace engine {

void RenderSystem::Impl::FinishPost(const CameraWork& work, const detail::Surface& surface) {
  Impl& im = *this;
  const int vx = work.vx, vy = work.vy, vw = work.vw, vh = work.vh;
  const Matrix4x4& projection = work.projection;
  const PostProcessLayer* postLayer = work.postLayer;
  const FullScreenFxaa* fxaaPass = work.fxaaPass;
  const ResolvedPostProcessing& post = work.post;
  AntialiasingMode aa = postLayer ? postLayer->antialiasingMode : AntialiasingMode::None;
  bool fastFxaa = postLayer && postLayer->fastApproximateAntialiasing.fastMode;
  // The separate pass runs only where the layer draws no anti-aliasing of its own.
  if (fxaaPass && aa == AntialiasingMode::None) {
    aa = AntialiasingMode::FastApproximateAntialiasing;
    fastFxaa = fxaaPass->fastMode;
  }
  GLuint lut = 0;
  int lutSize = 0;
  if (post.lut) {
    // A strip of size² × size, or nothing (said once per table).
    const int w = post.lut->GetWidth(), h = post.lut->GetHeight();
    if (h >= 2 && w == h * h) {
      lut = im.gpu.GetTexture(post.lut);
      lutSize = h;
    } else if (im.badLuts.insert(post.lut->GetId()).second) {
      Log::Error("Colour grading: the look-up table \"" + post.lut->GetName() + "\" is " + std::to_string(w) + " x " +
                 std::to_string(h) + ", not a strip of size² x size; grading without it");
    }
  }
  im.post->End(surface.framebuffer, vx, vy, vw, vh, post, aa, fastFxaa, projection, lut, lutSize);
}

}  // namespace engine

/*
 * Builds the renderer's shared GL objects and brackets one camera's drawing. BeginOutput picks the
 * framebuffer, sets viewport and scissor, clears, and returns where the passes draw and whether
 * the sky is still to come; EndCamera resets the state that later work relies on. The post stack
 * is made by the first camera that needs an offscreen image and is then kept.
 */
#include "engine/gfx/detail/RenderSystemImpl.h"

#include "engine/gfx/RenderSettings.h"
#include "engine/gfx/detail/ShaderSources.h"

namespace engine {

RenderSystem::Impl::Impl() {
  edgeLines = detail::BuildProgram("Hidden/EdgeLines", "", detail::kFullScreenVertex, detail::kEdgeLinesFragment);
  glGenVertexArrays(1, &emptyVao);
}

RenderSystem::Impl::~Impl() {
  glDeleteProgram(edgeLines);
  post.reset();
  glDeleteVertexArrays(1, &emptyVao);
}

detail::CameraOutput RenderSystem::Impl::BeginOutput(const CameraWork& work, const Camera& camera,
                                                     const detail::Surface& surface) {
  Impl& im = *this;
  const int vx = work.vx, vy = work.vy, vw = work.vw, vh = work.vh;
  const Matrix4x4& viewProjection = work.viewProjection;
  const CameraClearFlags flags = work.flags;
  const PostProcessLayer* postLayer = work.postLayer;
  const bool keeps = work.keeps;
  const int samples = work.samples;
  const bool offscreen = work.offscreen;
  const bool depthOk = work.depthOk;
  GLuint drawFbo = surface.framebuffer;
  int ox = vx, oy = vy;
  if (offscreen) {
    if (!im.post) im.post = std::make_unique<detail::PostStack>();
    drawFbo = im.post->Begin(vw, vh, postLayer && camera.GetAllowHDR(), samples);
    // The offscreen image holds just the camera's viewport, so drawing starts at its corner and
    // not at vx, vy.
    ox = oy = 0;
    if (keeps) {
      glBindFramebuffer(GL_READ_FRAMEBUFFER, surface.framebuffer);
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, drawFbo);
      glDisable(GL_SCISSOR_TEST);
      glBlitFramebuffer(vx, vy, vx + vw, vy + vh, 0, 0, vw, vh, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
  }
  im.lastCameraPost = offscreen;
  glBindFramebuffer(GL_FRAMEBUFFER, drawFbo);
  glViewport(ox, oy, vw, vh);
  glScissor(ox, oy, vw, vh);
  // glClear ignores the viewport but obeys the scissor, which keeps the clears below inside this
  // camera's rectangle.
  glEnable(GL_SCISSOR_TEST);

  // Clear.
  Material* skybox = RenderSettings::GetSkybox();
  // With depth writes off, glClear would leave the old depth in place.
  glDepthMask(GL_TRUE);
  if (flags == CameraClearFlags::SolidColor || (flags == CameraClearFlags::Skybox && !skybox)) {
    const Color bg = camera.GetBackgroundColor();
    glClearColor(bg.r, bg.g, bg.b, bg.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else if (flags == CameraClearFlags::Skybox) {
    glClear(GL_DEPTH_BUFFER_BIT);
    // With a depth buffer the sky comes after the opaque draws, only where they left the far depth.
    if (!depthOk) im.DrawSky(viewProjection, *skybox, false);
  } else if (flags == CameraClearFlags::Depth || offscreen) {
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  return {surface, drawFbo, ox, oy, skybox, flags == CameraClearFlags::Skybox && skybox && depthOk};
}

void RenderSystem::Impl::DrawSky(const Matrix4x4& viewProjection, const Material& skybox, bool behind) {
  sky.Draw(viewProjection, skybox, behind, lights, skyLighting, gpu, stream);
}

void RenderSystem::Impl::EndCamera() {
  glBindVertexArray(0);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
}

}  // namespace engine

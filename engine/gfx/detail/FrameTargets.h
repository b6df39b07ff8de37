#pragma once
// FrameTargets: the surfaces a frame draws into: the screen's offscreen image (what a window
// shows after each frame), the kept 3D picture of the last drawn frame (see
// RenderSystem::SetPictureReuse), and a render texture's framebuffer. Main thread, context current.
#include <epoxy/gl.h>

#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/detail/FrameItems.h"
#include "engine/gfx/detail/GpuResources.h"
#include "engine/render/Camera.h"

namespace engine::detail {

class FrameTargets {
 public:
  explicit FrameTargets(GpuResources& resources) : gpu(resources) {}
  ~FrameTargets() { DeleteScreen(); }
  FrameTargets(const FrameTargets&) = delete;
  FrameTargets& operator=(const FrameTargets&) = delete;

  // The screen at Camera::GetScreenWidth() × GetScreenHeight() (made anew, cleared, when the size
  // changed).
  Surface Screen() {
    const int w = std::max(1, Camera::GetScreenWidth());
    const int h = std::max(1, Camera::GetScreenHeight());
    if (w != screenWidth || h != screenHeight || !screenFbo) {
      DeleteScreen();
      screenWidth = w;
      screenHeight = h;
      screenColor = ColorTexture(w, h, GL_LINEAR);
      glGenRenderbuffers(1, &screenDepth);
      glBindRenderbuffer(GL_RENDERBUFFER, screenDepth);
      glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
      glGenFramebuffers(1, &screenFbo);
      glBindFramebuffer(GL_FRAMEBUFFER, screenFbo);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, screenColor, 0);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, screenDepth);
      glDisable(GL_SCISSOR_TEST);
      glClearColor(0, 0, 0, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    return {screenFbo, w, h, true};
  }

  // A target's surface (null: the screen).
  Surface Of(RenderTexture* target) {
    if (!target) return Screen();
    detail::GpuTarget& t = gpu.GetTarget(*target);
    return {t.framebuffer, t.width, t.height, t.depthBits > 0};
  }

  // The kept picture's target at the screen's size (made anew, empty, when the size changed).
  GLuint Kept(int w, int h) {
    if (keptFbo && keptWidth == w && keptHeight == h) return keptFbo;
    DeleteKept();
    keptWidth = w;
    keptHeight = h;
    keptColor = ColorTexture(w, h, GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &keptFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, keptFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, keptColor, 0);
    return keptFbo;
  }

  // The colour of one framebuffer copied whole into another of the same size (0: the window's).
  static void CopyColor(GLuint from, GLuint to, int width, int height) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  glDisable(GL_SCISSOR_TEST);
  glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }

  GLuint screenFbo = 0, screenColor = 0, screenDepth = 0;
  int screenWidth = 0, screenHeight = 0;
  // The screen's 3D picture of the last drawn frame (its cameras' pixels, before the interface).
  GLuint keptFbo = 0, keptColor = 0;
  int keptWidth = 0, keptHeight = 0;

 private:
  void DeleteScreen() {
    if (screenFbo) glDeleteFramebuffers(1, &screenFbo);
    if (screenColor) glDeleteTextures(1, &screenColor);
    if (screenDepth) glDeleteRenderbuffers(1, &screenDepth);
    screenFbo = screenColor = screenDepth = 0;
    DeleteKept();
  }

  void DeleteKept() {
    if (keptFbo) glDeleteFramebuffers(1, &keptFbo);
    if (keptColor) glDeleteTextures(1, &keptColor);
    keptFbo = keptColor = 0;
    keptWidth = keptHeight = 0;
  }

  // An empty RGBA8 image of w × h sampled with `filter`, left bound.
  static GLuint ColorTexture(int w, int h, GLint filter) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    return texture;
  }

  GpuResources& gpu;
};

}  // namespace engine::detail

// The read-backs and copies of RenderSystem: the screen's or a target's pixels, a cube face, the
// last camera's offscreen image, blits (plain or through the edge-lines material), screenshots.
//   Reads:  the screen's image, a target, a texture.
//   Writes: the caller's pixels, a texture, a target (blits).
//   Costs:  each read waits for the frame's draws into what it reads to finish.
#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/gfx/detail/RenderSystemImpl.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"

namespace engine {

// A null target stands for the screen. The size is at least 1 x 1, and the bounds check in
// ReadPixels still applies, so a caller must be ready for an empty result.
std::vector<Color32> RenderSystem::ReadScreen() {
  return ReadPixels(nullptr, 0, 0, std::max(1, Camera::GetScreenWidth()), std::max(1, Camera::GetScreenHeight()));
}

// The rectangle must lie wholly inside the surface: it is refused, not clipped. On an 800 x 600
// surface, x = 700 with width = 200 reaches 900 and gives an empty vector. Rows run from the
// bottom up, as GL stores them, and x, y is the bottom left corner.
std::vector<Color32> RenderSystem::ReadPixels(RenderTexture* target, int x, int y, int width, int height) {
  context_.MakeCurrent();
  const detail::Surface surface = impl_->Of(target);
  if (width <= 0 || height <= 0 || x < 0 || y < 0 || x + width > surface.width || y + height > surface.height)
    return {};
  std::vector<Color32> pixels(static_cast<std::size_t>(width) * height);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, surface.framebuffer);
  // The vector has no room for row padding. An alignment of 8 left by other code would pad rows of
  // odd width and write past its end.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

// The face is read through a framebuffer made for this one call, since glReadPixels reads from
// framebuffers and not from textures. A target that is not a cube gives an empty vector.
std::vector<Color32> RenderSystem::ReadCubeFace(RenderTexture& cube, CubemapFace face) {
  if (!cube.IsCube()) return {};
  context_.MakeCurrent();
  const detail::GpuTarget& t = impl_->gpu.GetTarget(cube);
  const int size = t.width;
  std::vector<Color32> pixels(static_cast<std::size_t>(size) * size);
  GLuint fbo = 0;
  glGenFramebuffers(1, &fbo);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
  // The face's number is added to GL's +X constant, so CubemapFace has to keep GL's order: +X, -X,
  // +Y, -Y, +Z, -Z.
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_CUBE_MAP_POSITIVE_X + static_cast<int>(face),
                         t.color, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size, size, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glDeleteFramebuffers(1, &fbo);
  // GL counts cube-map rows from the top of each face; Cubemap rows start at the bottom.
  std::vector<Color32> flipped(pixels.size());
  // Row y lands on row size - 1 - y: in a face of 4 rows, row 0 becomes row 3 and row 1 becomes
  // row 2.
  for (int y = 0; y < size; ++y)
    std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(y) * size, size,
                flipped.begin() + static_cast<std::ptrdiff_t>(size - 1 - y) * size);
  return flipped;
}

// Goes through the CPU: the block is read first, then checked against the destination, so a block
// that does not fit still costs the read. An empty block covers a bad source rectangle as well. On
// failure the destination is left untouched.
bool RenderSystem::ReadPixels(RenderTexture* source, int x, int y, int width, int height, Texture2D& destination,
                              int destX, int destY) {
  const std::vector<Color32> block = ReadPixels(source, x, y, width, height);
  if (block.empty() || destX < 0 || destY < 0 || destX + width > destination.GetWidth() ||
      destY + height > destination.GetHeight()) {
    Log::Error("ReadPixels: the block " + std::to_string(width) + " x " + std::to_string(height) + " at " +
               std::to_string(x) + ", " + std::to_string(y) + " does not fit the source or the texture");
    return false;
  }
  std::vector<Color> colors;
  colors.reserve(block.size());
  for (const Color32& c : block) colors.push_back(c.ToColor());
  return destination.SetPixels(destX, destY, width, height, colors);
}

// Takes one of two routes. The screen (a null source) or a render target is copied from
// framebuffer to framebuffer; any other texture is drawn over the whole destination. Both stretch
// the picture to the destination's size.
void RenderSystem::Blit(Texture* source, RenderTexture* destination) {
  context_.MakeCurrent();
  Impl& im = *impl_;
  const detail::Surface to = im.Of(destination);
  auto* sourceTarget = dynamic_cast<RenderTexture*>(source);
  if (!source || sourceTarget) {
    const detail::Surface from = im.Of(sourceTarget);
    // GL leaves a copy between overlapping areas of one framebuffer undefined, and here source and
    // destination are the same picture anyway.
    if (from.framebuffer == to.framebuffer) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to.framebuffer);
    // The scissor also clips glBlitFramebuffer, so a rectangle left enabled would cut the copy
    // short.
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, from.width, from.height, 0, 0, to.width, to.height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    return;
  }
  const GLuint texture = im.gpu.GetTexture(source);
  glBindFramebuffer(GL_FRAMEBUFFER, to.framebuffer);
  glViewport(0, 0, to.width, to.height);
  im.ui.DrawFullScreen(texture);
}

// Empty unless the last camera went through an offscreen image: BeginOutput sets lastCameraPost
// for each camera, so a later camera that draws directly hides an earlier one's image.
std::vector<float> RenderSystem::ReadLastCameraImage() {
  context_.MakeCurrent();
  if (!impl_->lastCameraPost || !impl_->post) return {};
  return impl_->post->ReadImage();
}

bool RenderSystem::LastCameraImageIsHdr() const { return impl_->lastCameraPost && impl_->post && impl_->post->IsHdr(); }

// The material matters only when its shader is named "Hidden/EdgeLines". With any other shader, or
// no material, this is the plain blit and the material's properties are ignored.
void RenderSystem::Blit(Texture* source, RenderTexture* destination, Material* material) {
  const Shader* shader = material ? material->GetShader() : nullptr;
  if (!shader || shader->GetName() != "Hidden/EdgeLines") {
    Blit(source, destination);
    return;
  }
  context_.MakeCurrent();
  Impl& im = *impl_;
  const detail::Surface to = im.Of(destination);
  Texture* depthNormals = material->GetTexture("_DepthNormalTexture");
  const GLuint program = im.edgeLines;
  // A name that the linked program does not use gives location -1, which the glUniform calls
  // silently ignore.
  auto u = [&](const char* n) { return glGetUniformLocation(program, n); };
  glBindFramebuffer(GL_FRAMEBUFFER, to.framebuffer);
  glViewport(0, 0, to.width, to.height);
  // The triangle has to reach every pixel whatever the previous draws left enabled. These switches
  // are not put back afterwards, so later passes must set what they need.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glUseProgram(program);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, im.gpu.GetTexture(depthNormals));
  glUniform1i(u("uDepthNormals"), 0);
  glActiveTexture(GL_TEXTURE1);
  // The shader samples its source, so a null source means the screenColor texture here, where the
  // plain blit reads the screen's framebuffer.
  glBindTexture(GL_TEXTURE_2D, source ? im.gpu.GetTexture(source) : im.targets.screenColor);
  glUniform1i(u("uScene"), 1);
  glActiveTexture(GL_TEXTURE0);
  // The step between neighbouring samples follows the depth-normals texture, not the destination:
  // a texture 800 wide gives 1 / 800 = 0.00125. Without one the destination's size serves.
  const int w = depthNormals ? std::max(1, depthNormals->GetWidth()) : to.width;
  const int h = depthNormals ? std::max(1, depthNormals->GetHeight()) : to.height;
  glUniform2f(u("uTexel"), 1.0f / w, 1.0f / h);
  detail::SetColor(u("uBackground"), material->GetColor("_BGColor"));
  glUniform1i(u("uAugment"), material->GetFloat("_AugmentSceneColor") != 0 ? 1 : 0);
  glUniform4f(u("uSilhouette"), material->GetFloat("_SILineEnable"), material->GetFloat("_SILineThickness"),
              material->GetFloat("_SILineThreshold"), 0);
  detail::SetColor(u("uSilhouetteColor"), material->GetColor("_SILineColor"));
  glUniform4f(u("uCrease"), material->GetFloat("_CRLineEnable"), material->GetFloat("_CRLineThickness"),
              material->GetFloat("_CRLineThreshold"), 0);
  detail::SetColor(u("uCreaseColor"), material->GetColor("_CRLineColor"));
  // The core profile refuses to draw without a vertex array bound, even when it holds no
  // attributes.
  glBindVertexArray(im.emptyVao);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glUseProgram(0);
}

// The size is worked out just as ReadScreen does it, so that the texture has one texel for each
// pixel read.
Texture2D* RenderSystem::CaptureScreenshotAsTexture(TextureFormat format) {
  const int w = std::max(1, Camera::GetScreenWidth()), h = std::max(1, Camera::GetScreenHeight());
  const std::vector<Color32> pixels = ReadScreen();
  Texture2D* texture = Texture2D::Create(w, h, format, false);
  texture->SetPixels32(pixels);
  texture->Apply(false);
  return texture;
}

// Draws the camera anew into a temporary target, at a size independent of the screen's, and
// returns the bytes of a PNG. A bad size or a failed pixel copy gives an empty vector.
std::vector<std::uint8_t> RenderSystem::Screenshot(Camera& camera, int width, int height, bool withUi) {
  if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
    Log::Error("Screenshot: bad size " + std::to_string(width) + " x " + std::to_string(height));
    return {};
  }
  RenderTexture* target = RenderTexture::GetTemporary(width, height, 24);
  {
    // A temporary target may hold an earlier picture, and the camera may cover part of it or clear
    // no colour, so it starts as opaque black.
    context_.MakeCurrent();
    const detail::Surface surface = impl_->Of(target);
    glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  // The order matters: the interface goes over the camera's picture, and the target is released
  // once its pixels are in CPU memory.
  RenderCamera(camera, target);
  if (withUi) RenderCanvases(target);
  const std::vector<Color32> pixels = ReadPixels(target, 0, 0, width, height);
  RenderTexture::ReleaseTemporary(target);
  // RGB24 drops the alpha the camera wrote, so the PNG has no transparent areas.
  Texture2D image(width, height, TextureFormat::RGB24, false);
  if (!image.SetPixels32(pixels)) return {};
  return image.EncodeToPNG();
}

}  // namespace engine

/*
 * Draws an outline in two steps: the renderers' triangles fill a one-channel mask, then a
 * full-screen triangle filters that mask into the pass's framebuffer. RenderSystem::DrawOutline is
 * the way in, and while the pass is recording it stores the request instead of drawing. The mask
 * texture and its framebuffer are kept between calls and rebuilt when the pass changes size.
 */
#include "engine/gfx/detail/OutlinePass.h"

#include <algorithm>

#include "engine/gfx/RenderSystem.h"
#include "engine/gfx/detail/RenderSystemImpl.h"
#include "engine/gfx/detail/ShaderSources.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace detail {

OutlinePass::OutlinePass() {
  maskProgram = detail::BuildProgram("Internal/OutlineMask", "", detail::kDepthVertex, detail::kMaskFragment);
  outlineProgram = detail::BuildProgram("Internal/Outline", "", detail::kFullScreenVertex, detail::kOutlineFragment);
}

// Needs a current GL context. The mask objects exist only once Draw has run.
OutlinePass::~OutlinePass() {
  glDeleteProgram(maskProgram);
  glDeleteProgram(outlineProgram);
  if (maskFbo) glDeleteFramebuffers(1, &maskFbo);
  if (maskTexture) glDeleteTextures(1, &maskTexture);
}

void OutlinePass::Draw(const std::vector<Renderer*>& renderers, const Color& color, float width,
                       const CallbackPass& pass, GpuResources& gpu, const SkinnedPoses& skinned, GLuint emptyVao) {
  const int w = pass.width, h = pass.height;
  // The mask has the viewport's size, so one texel is one pixel and the width counts in pixels.
  // The framebuffer test catches the first call.
  if (w != maskWidth || h != maskHeight || !maskFbo) {
    if (maskFbo) glDeleteFramebuffers(1, &maskFbo);
    if (maskTexture) glDeleteTextures(1, &maskTexture);
    maskWidth = w;
    maskHeight = h;
    glGenTextures(1, &maskTexture);
    glBindTexture(GL_TEXTURE_2D, maskTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, w, h, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // Clamping keeps taps beyond the border from wrapping round, which would outline a shape at
    // the left edge on the right edge too.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &maskFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, maskFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, maskTexture, 0);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, maskFbo);
  glViewport(0, 0, w, h);
  // The scissor also limits glClear, so leaving it on could keep texels of an earlier mask.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  glUseProgram(maskProgram);
  glUniformMatrix4fv(glGetUniformLocation(maskProgram, "uViewProjection"), 1, GL_FALSE, pass.viewProjection.m);
  const GLint model = glGetUniformLocation(maskProgram, "uModel");
  for (Renderer* renderer : renderers) {
    if (!renderer || !renderer->IsEnabled()) continue;
    // Layer 5 needs bit 32 in the mask; a mask of -1 lets each layer through.
    if (!(pass.mask & (1 << renderer->GetSceneObject().GetLayer()))) continue;
    Mesh* mesh = nullptr;
    if (dynamic_cast<MeshRenderer*>(renderer)) {
      if (auto* filter = renderer->GetComponent<MeshFilter>()) mesh = filter->GetSharedMesh();
    } else if (auto* skin = dynamic_cast<SkinnedMeshRenderer*>(renderer)) {
      // A skinned renderer with no pose in this map adds nothing to the mask.
      auto it = skinned.find(skin->GetId());
      if (it != skinned.end()) mesh = it->second.mesh.get();
    }
    const detail::GpuMesh* gpuMesh = mesh ? gpu.GetMesh(*mesh) : nullptr;
    if (!gpuMesh) continue;
    glUniformMatrix4fv(model, 1, GL_FALSE, renderer->GetLocalToWorldMatrix().m);
    glBindVertexArray(gpuMesh->vao);
    for (const detail::GpuSubMesh& sub : gpuMesh->subMeshes)
      if (sub.mode == GL_TRIANGLES) glDrawElements(sub.mode, sub.count, GL_UNSIGNED_INT, reinterpret_cast<void*>(sub.offset));
  }
  glBindFramebuffer(GL_FRAMEBUFFER, pass.framebuffer);
  glViewport(pass.x, pass.y, w, h);
  glScissor(pass.x, pass.y, w, h);
  glEnable(GL_SCISSOR_TEST);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that an opaque target stays opaque: 0.5 over 1 gives 0.5 + 0.5 =
  // 1, where the colour factors would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(outlineProgram);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, maskTexture);
  glUniform1i(glGetUniformLocation(outlineProgram, "uMask"), 0);
  glUniform2f(glGetUniformLocation(outlineProgram, "uTexel"), 1.0f / w, 1.0f / h);
  // The filter visits a square of taps per pixel, so cost grows with the square of the width: 16
  // already means 33 x 33 = 1089 steps.
  glUniform1f(glGetUniformLocation(outlineProgram, "uWidth"), std::min(width, 16.0f));
  glUniform4f(glGetUniformLocation(outlineProgram, "uColor"), color.r, color.g, color.b, color.a);
  // The vertex stage builds its corners from gl_VertexID, but a core profile still wants a vertex
  // array bound to draw.
  glBindVertexArray(emptyVao);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glDisable(GL_BLEND);
}

}  // namespace detail

void RenderSystem::DrawOutline(const std::vector<Renderer*>& renderers, const Color& color, float width) {
  Impl& im = *impl_;
  if (!im.pass.active || renderers.empty() || width <= 0) return;
  // A recorded request copies the list into handles, so the caller's vector need not outlive this
  // call. No GL call is made on this path.
  if (im.pass.recording) {
    detail::CallbackPass::Outline& outline = im.pass.outlines.emplace_back();
    outline.renderers.assign(renderers.begin(), renderers.end());
    outline.color = color;
    outline.width = width;
    return;
  }
  context_.MakeCurrent();
  im.outlines.Draw(renderers, color, width, im.pass, im.gpu, im.skinned, im.emptyVao);
  // Uniform calls act on the program in use, so the mesh program replaces the outline's before
  // other drawing goes on.
  glUseProgram(im.draws.mesh->id);
}

}  // namespace engine

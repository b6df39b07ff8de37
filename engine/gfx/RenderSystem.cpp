#include "engine/gfx/RenderSystem.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/gfx/CameraTarget.h"
#include "engine/gfx/GL.h"
#include "engine/gfx/detail/ImmediateLists.h"
#include "engine/gfx/detail/LinesPass.h"
#include "engine/gfx/detail/RenderSystemImpl.h"
#include "engine/gfx/detail/TransparentPass.h"
#include "engine/input/InputSystem.h"

// The frame: the reflection probes' pass, then each camera in depth order, gathered once
// (CameraGather.cpp) and drawn as its passes (DrawCamera), the screen's cameras together or as
// the kept picture (ScreenPicture.cpp), then the interface (UiPass) and the window. The passes
// live in detail/, each with what it reads, writes and costs: ShadowPass, SkyPass, OpaquePass,
// TransparentPass, LinesPass, OutlinePass, PostPass, ProbePass, ReadBacks; MeshDraws is the mesh
// program's state they draw through.

namespace engine {

namespace {

RenderSystem* gCurrent = nullptr;

}  // namespace

RenderSystem::RenderSystem(World& world, GraphicsContext& context) : world_(world), context_(context) {
  if (!context_.MakeCurrent()) throw std::runtime_error("the OpenGL context could not be made current");
  impl_ = std::make_unique<Impl>();
  previous_ = gCurrent;
  gCurrent = this;
  hook_ = world_.AddPhaseHook(FramePhase::Rendering, [this] { RenderFrame(); });
}

RenderSystem::~RenderSystem() {
  hook_ = Subscription();
  context_.MakeCurrent();
  impl_.reset();
  if (gCurrent == this) gCurrent = previous_;
}

RenderSystem* RenderSystem::Current() { return gCurrent; }

void RenderSystem::SetScreenSize(int width, int height) {
  Camera::SetScreenSize(width, height);
  InputSystem::Instance().State().QueueScreenSize(width, height, InputSystem::Instance().State().Dpi());
}

void RenderSystem::RenderFrame() {
  context_.MakeCurrent();
  ++frames_;
  stats_ = {};
  impl_->stream.buffers.NextFrame();
  impl_->draws.indexStreams.NextFrame();
  impl_->ui.NextFrame();
  const bool drawScreen = !context_.IsHeadless() || headlessScreenEvery_ <= 1 || frames_ % headlessScreenEvery_ == 0;
  const detail::Surface screen = impl_->Screen();

  RenderProbes();
  std::vector<Camera*> cameras = Camera::GetAllCameras();
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->GetDepth() < b->GetDepth(); });
  std::vector<Handle<Camera>> handles(cameras.begin(), cameras.end());
  // Cameras with a target draw at their turn; the screen's are gathered (their callbacks run at
  // their turn too) and drawn together, or not at all when the kept picture still holds.
  std::vector<CameraWork> screenWorks;
  for (const Handle<Camera>& h : handles) {
    Camera* camera = h.Get();
    if (!camera) continue;
    auto* target = camera->GetComponent<CameraTarget>();
    RenderTexture* texture = target && target->IsEnabled() ? target->GetTargetTexture() : nullptr;
    if (texture) {
      RenderCamera(*camera, texture);
    } else if (drawScreen) {
      CameraWork work;
      if (GatherCamera(*camera, nullptr, work, true)) screenWorks.push_back(std::move(work));
    }
  }
  if (drawScreen) {
    DrawScreenPicture(screenWorks);
    RenderCanvases(nullptr);
  }
  GL::ClearFrame();

  if (!context_.IsHeadless()) {
    detail::FrameTargets::CopyColor(screen.framebuffer, 0, screen.width, screen.height);
    context_.Present();
  }
  if (frames_ % 120 == 0) impl_->gpu.Sweep();
}

void RenderSystem::RenderCamera(Camera& camera, RenderTexture* target) {
  CameraWork work;
  if (GatherCamera(camera, target, work, false)) DrawCamera(work);
}

// A camera's passes in order. No depth prepass: the opaque pass goes front to back (OpaquePass).
void RenderSystem::DrawCamera(CameraWork& work) {
  Camera* drawn = work.camera.Get();
  if (!drawn) return;
  Camera& camera = *drawn;
  context_.MakeCurrent();
  Impl& im = *impl_;
  detail::MeshDraws& draws = im.draws;
  const detail::Surface surface = im.Of(work.target);
  draws.BeginCamera(work.lights, work.probes);
  // Shadow maps only for a camera that shows something they can fall on.
  const bool receivers = std::any_of(work.opaque.begin(), work.opaque.end(), [](const detail::DrawItem& i) {
    return i.receiveShadows && i.state.lighting != detail::Lighting::Unlit && i.state.lighting != detail::Lighting::Error;
  });
  draws.RenderShadows(receivers ? work.casters : std::vector<detail::Caster>{}, work.viewProjection, camera);
  const detail::CameraOutput out = im.BeginOutput(work, camera, surface);
  draws.SetCamera(work.viewProjection, work.view, work.eye, camera, work.planes, work.depthOk, facingOn_, stats_);
  // The sky fills what the opaque draws that write depth left empty, so its pixels behind them
  // are never shaded; it goes in before any draw that leaves no depth (which it would cover).
  bool skyDue = out.skyBehind;
  const auto sky = [&] {
    if (!skyDue) return;
    skyDue = false;
    im.DrawSky(work.viewProjection, *out.skybox, true);
    glUseProgram(draws.mesh->id);
  };
  const bool merging = mergingOn_ && draws.variantsAllowed && draws.variantsOn && !work.replacement;
  im.opaque.Draw(draws, work.opaque, merging, sky);
  sky();
  detail::DrawTransparent(draws, work.transparent);
  detail::DrawLines(draws, work.lines, merging);
  // A probe sees the scene only: no immediate lists, callbacks or post-processing.
  if (probePass_) return Impl::EndCamera();
  // The scene's draws go to the rasterisers now, so they fill the picture while this thread
  // builds the immediate lists, runs the callbacks and lays out the interface; otherwise they
  // would start only when the frame is read back or shown.
  glFlush();
  detail::DrawLists(draws, work.frameLists, work.viewProjection);
  DrawCallbacks(work, camera, out.drawFbo, out.ox, out.oy);
  if (work.offscreen) im.FinishPost(work, surface);
  Impl::EndCamera();
}

// The camera's render-object and post-render callbacks (or, when they ran while it was gathered,
// the outlines they asked for), then the lists they drew.
void RenderSystem::DrawCallbacks(CameraWork& work, Camera& camera, GLuint drawFbo, int ox, int oy) {
  Impl& im = *impl_;
  const int vw = work.vw, vh = work.vh;
  const Matrix4x4& viewProjection = work.viewProjection;
  const bool depthOk = work.depthOk;
  im.pass.Begin(drawFbo, ox, oy, vw, vh, viewProjection, work.mask);
  if (work.recorded) {
    // The callbacks ran while the camera was gathered: their outlines are drawn here, in order.
    std::vector<Renderer*> renderers;
    for (const detail::CallbackPass::Outline& o : work.outlines) {
      renderers.clear();
      for (const Handle<Renderer>& h : o.renderers)
        if (Renderer* renderer = h.Get()) renderers.push_back(renderer);
      DrawOutline(renderers, o.color, o.width);
    }
    im.pass.active = false;
  } else {
    GL::SetCameraScope(true);
    renderObject_.Invoke(&camera);
    postRender_.Invoke(&camera);
    im.pass.active = false;
    GL::SetCameraScope(false);
    work.cameraLists = detail::ListsOf(GL::TakeBatches(true), viewProjection, vw, vh, depthOk);
  }
  context_.MakeCurrent();
  glBindFramebuffer(GL_FRAMEBUFFER, drawFbo);
  glViewport(ox, oy, vw, vh);
  glScissor(ox, oy, vw, vh);
  glUseProgram(im.draws.mesh->id);
  detail::DrawLists(im.draws, work.cameraLists, viewProjection);
}

void RenderSystem::RenderCanvases(RenderTexture* target) {
  context_.MakeCurrent();
  const detail::Surface surface = impl_->Of(target);
  glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
  glViewport(0, 0, surface.width, surface.height);
  impl_->ui.Draw(world_, impl_->gpu, surface.width, surface.height, std::max(1, Camera::GetScreenWidth()),
                 std::max(1, Camera::GetScreenHeight()));
}

void RenderSystem::RenderWorldCanvases(Camera& camera, RenderTexture* target) {
  context_.MakeCurrent();
  const detail::Surface surface = impl_->Of(target);
  glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
  glViewport(0, 0, surface.width, surface.height);
  impl_->ui.Draw(world_, impl_->gpu, surface.width, surface.height, std::max(1, Camera::GetScreenWidth()),
                 std::max(1, Camera::GetScreenHeight()), &camera);
}

void RenderSystem::SetMeshVariants(bool on) { impl_->draws.variantsOn = on; }
void RenderSystem::SetMeshLevels(bool on) { levelsOn_ = on; }
void RenderSystem::SetFacingRuns(bool on) { facingOn_ = on; }
void RenderSystem::SetDrawMerging(bool on) { mergingOn_ = on; }
RenderSystem::CanvasStats RenderSystem::LastCanvasStats() const {
  return CanvasStats{impl_->ui.LastDraws(), impl_->ui.LastVertices()};
}

void RenderSystem::SetSeparateStreams(bool on) {
  impl_->stream.buffers.SetSeparate(on);
  impl_->draws.indexStreams.SetSeparate(on);
  impl_->ui.SetSeparateBuffers(on);
}

void RenderSystem::SetReplacementShader(Camera& camera, Shader* shader, std::string_view replacementTag) {
  if (!shader) {
    replacements_.erase(camera.GetId());
    return;
  }
  replacements_[camera.GetId()] = {Handle<Shader>(shader), std::string(replacementTag)};
}

void RenderSystem::RenderWithShader(Camera& camera, RenderTexture* target, Shader* shader,
                                    std::string_view replacementTag) {
  replacementShader_ = shader;
  replacementTag_ = std::string(replacementTag);
  RenderCamera(camera, target);
  replacementShader_ = nullptr;
  replacementTag_.clear();
}

}  // namespace engine

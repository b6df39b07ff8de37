#pragma once
// What RenderSystem's own files share: the frame's resources and passes (RenderSystem::Impl),
// and what one camera's gathering hands its passes (RenderSystem::CameraWork).
#include <epoxy/gl.h>

#include <array>
#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/gfx/RenderSystem.h"
#include "engine/gfx/detail/CameraLights.h"
#include "engine/gfx/detail/FrameItems.h"
#include "engine/gfx/detail/FrameTargets.h"
#include "engine/gfx/detail/GpuResources.h"
#include "engine/gfx/detail/MeshDraws.h"
#include "engine/gfx/detail/OpaquePass.h"
#include "engine/gfx/detail/OutlinePass.h"
#include "engine/gfx/detail/PictureSigner.h"
#include "engine/gfx/detail/PostStack.h"
#include "engine/gfx/detail/ProbePass.h"
#include "engine/gfx/detail/ShadowPass.h"
#include "engine/gfx/detail/SkyLighting.h"
#include "engine/gfx/detail/SkyPass.h"
#include "engine/gfx/detail/UiPass.h"
#include "engine/gfx/detail/VertexStream.h"
#include "engine/math/Plane.h"
#include "engine/render/PostProcessing.h"

namespace engine {

struct RenderSystem::CameraWork {
  Handle<Camera> camera;
  RenderTexture* target = nullptr;
  int vx = 0, vy = 0, vw = 0, vh = 0;
  Matrix4x4 projection, view, viewProjection;
  std::array<Plane, 6> planes;  // of the view, inward
  Vector3 eye;
  CameraClearFlags flags = CameraClearFlags::Skybox;
  int mask = -1;
  Shader* replacement = nullptr;
  std::vector<detail::LightData> lights;
  std::vector<detail::ProbeSet::ProbeUse> probes;
  PostProcessLayer* postLayer = nullptr;
  const FullScreenFxaa* fxaaPass = nullptr;
  ResolvedPostProcessing post;
  bool keeps = false, offscreen = false, depthOk = true;
  int samples = 0;
  std::vector<detail::DrawItem> opaque, transparent;
  std::vector<detail::ColorList> lines;
  std::vector<detail::Caster> casters;
  // The frame's immediate lists, and (once the callbacks ran before drawing) the camera's own
  // lists and outlines.
  std::vector<detail::ListDraw> frameLists, cameraLists;
  bool recorded = false;
  std::vector<detail::CallbackPass::Outline> outlines;
  detail::Signer sign;
};

namespace detail {

// Where a camera draws once its output is begun: its framebuffer (its target's, or the offscreen
// image of its post-processing) and the viewport's corner there.
struct CameraOutput {
  Surface surface;  // the camera's target (the screen when none)
  GLuint drawFbo = 0;
  int ox = 0, oy = 0;
  Material* skybox = nullptr;
  bool skyBehind = false;  // the sky still to come, behind the opaque draws
};

}  // namespace detail

struct RenderSystem::Impl {
  Impl();
  ~Impl();

  // The camera's output begun: the offscreen image of a post-processed or multisampled camera
  // (with what is there already when it keeps it), viewport and scissor set, and the clear (with
  // the sky at once on a target without depth).
  detail::CameraOutput BeginOutput(const CameraWork& work, const Camera& camera, const detail::Surface& surface);
  // The sky of this camera's lights (see SkyPass).
  void DrawSky(const Matrix4x4& viewProjection, const Material& skybox, bool behind);
  // The post stack from the camera's offscreen image into its target (see PostStack).
  void FinishPost(const CameraWork& work, const detail::Surface& surface);
  // The state every camera leaves behind.
  static void EndCamera();

  detail::Surface Screen() { return targets.Screen(); }
  detail::Surface Of(RenderTexture* target) { return targets.Of(target); }

  detail::GpuResources gpu;
  detail::FrameTargets targets{gpu};
  detail::SkyLighting skyLighting;
  detail::VertexStream stream;
  detail::CameraLights sceneLights;
  std::vector<detail::LightData>& lights = sceneLights.lights;
  detail::ProbeSet probeSet;
  std::vector<detail::ProbeSet::ProbeUse>& probes = probeSet.probes;
  // The passes.
  detail::ShadowPass shadows;
  detail::MeshDraws draws{gpu, sceneLights, probeSet, shadows, skyLighting, stream};
  detail::OpaquePass opaque;
  detail::SkyPass sky;
  detail::OutlinePass outlines;
  detail::UiPass ui;
  std::unique_ptr<detail::PostStack> post;
  bool lastCameraPost = false;
  std::unordered_set<ObjectId> badLuts;  // look-up tables already refused
  detail::SkinnedPoses skinned;
  detail::CallbackPass pass;
  GLuint emptyVao = 0;
  GLuint edgeLines = 0;  // the "Hidden/EdgeLines" blit
};

}  // namespace engine

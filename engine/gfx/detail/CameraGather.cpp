// The gathering of what a camera sees, once per camera and frame, before any pass draws.
//   Reads:  the camera, the world's renderers, lights and probes, the replacement shader, the
//           post-processing layer, the frame's immediate lists and (for a screen camera) what its
//           render-object and post-render callbacks draw and outline.
//   Writes: the camera's CameraWork: its opaque and transparent draws (each with its mesh level,
//           lights, probe and lightmap), its line lists, its shadow casters, and the signature of
//           its picture.
//   Costs:  a walk of the renderers with a box test each; the levels (LevelPick), the merging of
//           lines drawn alike (DrawMerging) and the probes' and lights' look-ups per draw.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/gfx/GL.h"
#include "engine/gfx/QualitySettings.h"
#include "engine/gfx/detail/CameraProjection.h"
#include "engine/gfx/detail/DrawMerging.h"
#include "engine/gfx/detail/ImmediateLists.h"
#include "engine/gfx/detail/LevelPick.h"
#include "engine/gfx/detail/RenderSystemImpl.h"
#include "engine/render/GeometryUtility.h"
#include "engine/render/Light.h"
#include "engine/render/LightmapSettings.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

using detail::Caster;
using detail::ColorList;
using detail::DrawItem;
using detail::LevelPick;
using detail::LightData;
using detail::ListsOf;
using detail::SameMaterial;
using detail::SignLists;
using detail::Signer;

// Fills `work` with what the camera will draw and signs each input that shapes the picture.
// Returns false, before `work` is written, when the viewport rounds to nothing or a pre-render
// callback destroyed the camera.
bool RenderSystem::GatherCamera(Camera& camera, RenderTexture* target, CameraWork& work, bool recordCallbacks) {
  // Meshes and probes are looked up on the GPU side during the gathering, so the context has to be
  // current first.
  context_.MakeCurrent();
  Impl& im = *impl_;
  const detail::Surface surface = im.Of(target);
  const Rect r = camera.GetRect();
  const float x0 = std::clamp(r.x, 0.0f, 1.0f), y0 = std::clamp(r.y, 0.0f, 1.0f);
  const float x1 = std::clamp(r.x + r.width, 0.0f, 1.0f), y1 = std::clamp(r.y + r.height, 0.0f, 1.0f);
  // Both edges are rounded and the size is their difference, so neighbouring viewports meet
  // without a gap. On a surface 101 wide, halves split at 0.5 become 0 to 51 and 51 to 101.
  const int vx = static_cast<int>(std::lround(x0 * surface.width));
  const int vy = static_cast<int>(std::lround(y0 * surface.height));
  const int vw = static_cast<int>(std::lround(x1 * surface.width)) - vx;
  const int vh = static_cast<int>(std::lround(y1 * surface.height)) - vy;
  if (vw <= 0 || vh <= 0) return false;

  // The callback may destroy the camera, so a handle is taken first and checked before the
  // reference is used again.
  Handle<Camera> self(&camera);
  if (!probePass_) preRender_.Invoke(&camera);
  if (!self.Exists()) return false;

  const Matrix4x4 projection = detail::CameraProjection(camera, static_cast<float>(vw) / static_cast<float>(vh));
  const Matrix4x4 view = camera.GetWorldToCameraMatrix();
  const Matrix4x4 viewProjection = projection * view;
  const Vector3 eye = camera.GetTransform().GetPosition();
  const CameraClearFlags flags = camera.GetClearFlags();
  const int mask = camera.GetCullingMask();
  im.sceneLights.Gather(world_, eye, mask);
  im.draws.uploadedLights = ~0u;
  Shader* replacement = replacementShader_;
  std::string replacementTag = replacementTag_;
  // The system-wide replacement shader wins. The camera's own entry is looked up just when there
  // is none, and counts only while its shader still exists.
  if (!replacement)
    if (auto it = replacements_.find(camera.GetId()); it != replacements_.end() && it->second.shader.Exists()) {
      replacement = it->second.shader.Get();
      replacementTag = it->second.tag;
    }
  if (replacement) im.lights.clear();
  if (replacement || probePass_)
    im.probes.clear();
  else
    im.probeSet.Gather(world_, im.gpu);
  im.draws.uploadedProbe = -2;

  // A camera with a post-processing layer, or multisampled, draws into an offscreen image first.
  PostProcessLayer* postLayer = probePass_ ? nullptr : camera.GetComponent<PostProcessLayer>();
  if (postLayer && !postLayer->IsEnabled()) postLayer = nullptr;
  const FullScreenFxaa* fxaaPass = probePass_ ? nullptr : camera.GetComponent<FullScreenFxaa>();
  if (fxaaPass && !fxaaPass->IsEnabled()) fxaaPass = nullptr;
  const bool keeps = flags == CameraClearFlags::Depth || flags == CameraClearFlags::Nothing;
  // A camera that draws over what is there cannot start from a multisampled copy of it.
  const int samples = camera.GetAllowMSAA() && !keeps && !probePass_ ? QualitySettings::GetAntiAliasing() : 0;
  const bool offscreen = postLayer || samples > 1 || fxaaPass;
  // A target without a depth buffer still allows depth testing when the camera draws into the
  // offscreen image first.
  const bool depthOk = surface.depth || offscreen;

  work.camera = self;
  work.target = target;
  work.vx = vx, work.vy = vy, work.vw = vw, work.vh = vh;
  work.projection = projection;
  work.view = view;
  work.viewProjection = viewProjection;
  work.eye = eye;
  work.flags = flags;
  work.mask = mask;
  work.replacement = replacement;
  work.postLayer = postLayer;
  work.fxaaPass = fxaaPass;
  work.keeps = keeps;
  work.samples = samples;
  work.offscreen = offscreen;
  work.depthOk = depthOk;

  // The camera, its lights and probes, as the signature of its picture starts.
  Signer& g = work.sign;
  g.Id(camera.GetId()), g.Int(surface.width), g.Int(surface.height);
  g.Int(vx), g.Int(vy), g.Int(vw), g.Int(vh), g.Matrix(projection), g.Matrix(view), g.Vec(eye);
  g.Int(static_cast<int>(flags)), g.Col(camera.GetBackgroundColor()), g.Int(mask);
  g.Float(camera.GetNearClipPlane()), g.Float(camera.GetFarClipPlane()), g.Int(camera.GetOrthographic());
  g.Float(camera.GetFieldOfView()), g.Float(camera.GetOrthographicSize()), g.Int(camera.GetAllowHDR());
  g.Int(samples), g.Int(offscreen), g.Int(depthOk), g.Int(probePass_);
  g.Id(replacement ? replacement->GetId() : ObjectId{});
  g.Add(std::hash<std::string>{}(replacementTag));
  // The count goes in before the entries, so that lists of different lengths are told apart. The
  // same is done for probes and outlines.
  g.Int(static_cast<long long>(im.lights.size()));
  for (const LightData& l : im.lights) {
    g.Floats(l.position, 4), g.Floats(l.direction, 4), g.Floats(l.color, 4), g.Floats(l.params, 4);
    g.Int(l.cullingMask), g.Int(l.vertex);
    const Light& light = *l.light;
    const Quaternion turn = light.GetTransform().GetRotation();
    g.Id(light.GetId()), g.Int(static_cast<int>(light.GetType()));
    g.Int(static_cast<int>(light.GetShadows())), g.Float(light.GetShadowStrength()), g.Float(light.GetShadowBias());
    g.Float(light.GetShadowNormalBias()), g.Tex(light.GetCookie()), g.Float(light.GetCookieSize());
    g.Int(static_cast<int>(light.GetRenderMode())), g.Float(turn.x), g.Float(turn.y), g.Float(turn.z), g.Float(turn.w);
  }
  g.Int(static_cast<long long>(im.probes.size()));
  for (const detail::ProbeSet::ProbeUse& p : im.probes) {
    g.Int(p.texture), g.Vec(p.position), g.Vec(p.box.center), g.Vec(p.box.extents), g.Int(p.boxProjection);
    g.Float(p.intensity), g.Float(p.mips), g.Tex(p.custom);
  }

  // Collect what this camera sees, and what casts shadows.
  work.planes = GeometryUtility::CalculateFrustumPlanes(viewProjection);
  const std::array<Plane, 6>& planes = work.planes;
  std::vector<DrawItem>& opaque = work.opaque;
  std::vector<DrawItem>& transparent = work.transparent;
  std::vector<ColorList>& lines = work.lines;
  const bool linesJoined = mergingOn_;
  std::vector<Caster>& casters = work.casters;
  std::size_t order = 0;
  const LevelPick levels(camera, eye, vh, levelsOn_);
  for (Renderer* renderer : world_.FindObjectsOfType<Renderer>()) {
    if (!renderer->IsEnabled()) continue;
    const int layer = renderer->GetSceneObject().GetLayer();
    ShadowCastingMode casting = renderer->GetShadowCastingMode();
    if (replacement) casting = ShadowCastingMode::Off;
    // Seen means that the layer is in the mask, the renderer is not shadow-only and its box
    // touches the frustum. A renderer that fails this is still gathered if it casts, because its
    // shadow may fall into view.
    const bool seen = (mask & (1 << layer)) && casting != ShadowCastingMode::ShadowsOnly &&
                      GeometryUtility::TestPlanesAABB(planes, renderer->GetBounds());
    if (!seen && casting == ShadowCastingMode::Off) continue;
    const std::vector<Material*> materials = renderer->GetSharedMaterials();

    if (auto* line = dynamic_cast<LineRenderer*>(renderer)) {
      if (!seen) continue;
      const auto& points = line->GetPositions();
      if (points.size() < 2) continue;
      ColorList list;
      // The material gives the starting state, but lighting, vertex colour and culling are
      // overridden: a line is a flat ribbon coloured by its vertices.
      list.state = detail::ReadMaterial(materials.empty() ? nullptr : materials[0]);
      list.state.lighting = detail::Lighting::Unlit;
      list.state.vertexColor = true;
      list.state.cull = 0;
      const Matrix4x4 toWorld = line->GetUseWorldSpace() ? Matrix4x4::Identity() : renderer->GetLocalToWorldMatrix();
      std::vector<Vector3> p;
      for (const Vector3& v : points) p.push_back(toWorld.MultiplyPoint3x4(v));
      // Closing the loop repeats the first point, so the strip below needs no special case.
      // Separate segments have no loop to close.
      if (line->GetLoop() && !line->GetSegments()) p.push_back(p.front());
      // At least two points are left here, so the divisor is 1 or more.
      const float segments = static_cast<float>(p.size() - 1);
      const std::size_t step = line->GetSegments() ? 2 : 1;
      // A strip joins each point to the next; segment mode takes pairs, points 0 and 1, then 2 and
      // 3. The fractions t0 and t1 run over point numbers, not length: three points give 0 to 0.5
      // and 0.5 to 1, however far apart they lie.
      for (std::size_t i = 0; i + 1 < p.size(); i += step) {
        const float t0 = static_cast<float>(i) / segments, t1 = static_cast<float>(i + 1) / segments;
        const Vector3 dir = (p[i + 1] - p[i]).Normalized();
        const Vector3 toEye = (eye - (p[i] + p[i + 1]) * 0.5f).Normalized();
        // Perpendicular to both the line and the direction to the eye, so the ribbon turns its
        // flat side to the camera. Seen end-on the cross product vanishes, and the up axis stands
        // in for the eye direction.
        Vector3 side = Vector3::Cross(dir, toEye).Normalized();
        if (side.SqrMagnitude() == 0) side = Vector3::Cross(dir, Vector3::Up()).Normalized();
        auto width = [&](float t) { return line->GetStartWidth() + (line->GetEndWidth() - line->GetStartWidth()) * t; };
        auto color = [&](float t) { return Color::Lerp(line->GetStartColor(), line->GetEndColor(), t); };
        // Half the width goes to each side: a line from width 0.2 to 0.4 is offset by 0.1 at its
        // start and 0.2 at its end.
        const Vector3 a0 = p[i] - side * (width(t0) * 0.5f), a1 = p[i] + side * (width(t0) * 0.5f);
        const Vector3 b0 = p[i + 1] - side * (width(t1) * 0.5f), b1 = p[i + 1] + side * (width(t1) * 0.5f);
        const Color c0 = color(t0), c1 = color(t1);
        auto put = [&](const Vector3& v, const Color& c) {
          list.vertices.insert(list.vertices.end(), {v.x, v.y, v.z, c.r, c.g, c.b, c.a});
        };
        // Two triangles per segment, sharing the diagonal from a0 to b1. With seven floats per
        // vertex, a segment adds 42 floats.
        put(a0, c0), put(b0, c1), put(b1, c1), put(a0, c0), put(b1, c1), put(a1, c0);
      }
      list.state.blend = true;
      list.state.srcBlend = GL_SRC_ALPHA;
      list.state.dstBlend = GL_ONE_MINUS_SRC_ALPHA;
      // Signed before any joining, so the signature follows the renderers and not how their lists
      // are merged.
      g.Id(renderer->GetId());
      g.Mat(materials.empty() ? nullptr : materials[0]);
      g.List(list);
      // A line drawn alike to the one before joins its list: one draw of both, in the same order.
      if (linesJoined && !lines.empty() && SameMaterial(lines.back().state, list.state)) {
        lines.back().vertices.insert(lines.back().vertices.end(), list.vertices.begin(), list.vertices.end());
        continue;
      }
      lines.push_back(std::move(list));
      continue;
    }

    Mesh* mesh = nullptr;
    Matrix4x4 model = renderer->GetLocalToWorldMatrix();
    if (dynamic_cast<MeshRenderer*>(renderer)) {
      if (auto* filter = renderer->GetComponent<MeshFilter>()) mesh = filter->GetSharedMesh();
    } else if (auto* skin = dynamic_cast<SkinnedMeshRenderer*>(renderer)) {
      auto& baked = im.skinned[skin->GetId()];
      if (!baked.mesh) baked.mesh = std::make_unique<Mesh>("Skinned pose");
      // The pose is baked once per frame and shared by the cameras that see it. A failed bake
      // clears the mesh, so an old pose is not drawn in its place.
      if (baked.frame != frames_) {
        baked.frame = frames_;
        if (!skin->GetSharedMesh() || !skin->BakeMesh(baked.mesh.get())) baked.mesh->Clear(false);
      }
      mesh = baked.mesh.get();
    }
    if (!mesh) continue;
    const detail::GpuMesh* gpuMesh = im.gpu.GetMesh(*mesh, !dynamic_cast<SkinnedMeshRenderer*>(renderer));
    if (!gpuMesh) continue;
    if (dynamic_cast<SkinnedMeshRenderer*>(renderer)) g.sure = false;  // posed anew every frame
    const Bounds bounds = renderer->GetBounds();
    // A squared distance: it orders draws correctly but is not a length in world units.
    const float distance = (bounds.center - eye).SqrMagnitude();
    const int level = levels.For(*gpuMesh, model, bounds);
    // Sub-meshes and materials are paired by index and the surplus of either is left out: three
    // sub-meshes with two materials draw two.
    const int count = std::min<int>(static_cast<int>(gpuMesh->subMeshes.size()), static_cast<int>(materials.size()));
    g.Id(renderer->GetId()), g.Id(mesh->GetId());
    // The version makes an edited mesh sign differently although its id stays the same.
    g.Add(mesh->GetVersion()), g.Add(reinterpret_cast<std::uintptr_t>(gpuMesh)), g.Matrix(model);
    g.Vec(bounds.center), g.Vec(bounds.extents), g.Int(layer), g.Int(level), g.Int(seen);
    g.Int(static_cast<int>(casting)), g.Int(renderer->GetReceiveShadows()), g.Int(count);
    // One caster per renderer, which collects the indices of the sub-meshes that cast. The layer
    // goes along because casters outside the camera's mask are gathered too.
    Caster caster{gpuMesh, {}, model, bounds, layer, casting == ShadowCastingMode::TwoSided, level};
    for (int s = 0; s < count; ++s) {
      if (!materials[s] || gpuMesh->subMeshes[s].count == 0) {
        // A skipped slot leaves a mark, so the signature still shows which slot was empty.
        g.Add(0);
        continue;
      }
      // `order` follows the walk and also advances for draws that end up unseen, so the numbers
      // may have gaps but keep rising.
      DrawItem item{gpuMesh, s, model, detail::ReadMaterial(materials[s]), distance, layer, order++,
                    renderer->GetReceiveShadows()};
      item.level = level;
      item.lights = im.sceneLights.LightsFor(layer, bounds);
      // The renderer's entry of the scene's lightmap set, unless its material brings its own.
      if (!item.state.lightmap)
        if (const Texture2D* baked = LightmapSettings::ColorAt(renderer->GetLightmapIndex())) {
          item.state.lightmap = baked;
          item.state.lightmapST = renderer->GetLightmapScaleOffset();
        }
      if (item.state.lighting == detail::Lighting::Standard || item.state.lighting == detail::Lighting::StandardSpecular)
        item.probe = im.probeSet.ProbeFor(bounds);
      if (replacement && seen) {
        // Only materials whose tag matches the replacement's are drawn, by its program.
        if (!replacementTag.empty() &&
            materials[s]->GetTag(replacementTag, true) != replacement->GetTag(replacementTag)) {
          // A different mark from the one for an empty slot, so the two cases do not sign alike.
          g.Add(1);
          continue;
        }
        item.state = detail::ReadReplaced(materials[s], replacement->GetName());
        casting = ShadowCastingMode::Off;
      }
      // Blended surfaces that write no depth (glass) let the light through.
      const bool see = item.state.lighting != detail::Lighting::Unlit && !(item.state.blend && !item.state.zWrite);
      const bool casts = casting != ShadowCastingMode::Off && see;
      // Must come before the push below, which moves the item's contents away.
      g.Int(s), g.Mat(materials[s]), g.State(item.state), g.Int(item.lights), g.Int(item.probe), g.Int(casts);
      if (casts) caster.subMeshes.push_back(s);
      // Queue 2500 still counts as opaque and 2501 is the first transparent one. An unseen
      // renderer has reached this point for its shadow alone, so its item is dropped.
      if (seen) (item.state.queue > 2500 ? transparent : opaque).push_back(std::move(item));
    }
    if (!caster.subMeshes.empty()) casters.push_back(std::move(caster));
  }
  // The post effects as they are now (drawn with these values).
  if (postLayer) {
    // `p` refers to the copy stored in `work`, so the values signed are the very ones the draw
    // will use.
    const ResolvedPostProcessing& p = work.post = PostProcessing::Resolve(*postLayer);
    g.Int(p.ambientOcclusion), g.Float(p.aoIntensity), g.Float(p.aoRadius), g.Col(p.aoColor), g.Int(p.aoSamples);
    g.Int(p.bloom), g.Float(p.bloomIntensity), g.Float(p.bloomThreshold), g.Float(p.bloomKnee), g.Col(p.bloomColor);
    g.Int(static_cast<int>(p.tonemapper)), g.Float(p.exposure), g.Float(p.saturation), g.Float(p.contrast);
    g.Col(p.colorFilter), g.Int(p.vignette), g.Col(p.vignetteColor), g.Float(p.vignetteCenter.x);
    g.Float(p.vignetteCenter.y), g.Float(p.vignetteIntensity), g.Float(p.vignetteSmoothness);
    g.Int(p.vignetteRounded), g.Float(p.chromaticAberration), g.Tex(p.lut), g.Float(p.lutContribution);
    g.Int(p.lutReplacesGrading), g.Int(p.depthOfField), g.Float(p.focusDistance), g.Float(p.aperture);
    g.Float(p.focalLength), g.Int(static_cast<int>(p.kernelSize));
    g.Int(static_cast<int>(postLayer->antialiasingMode)), g.Int(postLayer->fastApproximateAntialiasing.fastMode);
    // A temporal effect blends each frame with the ones before: never the same picture twice.
    if (postLayer->antialiasingMode == AntialiasingMode::TemporalAntialiasing) g.sure = false;
  } else {
    g.Add(0);
  }
  g.Int(fxaaPass != nullptr), g.Int(fxaaPass && fxaaPass->fastMode);

  // The lists in `im` are shared between cameras and worked on anew by the next gathering, so this
  // camera's result is kept in `work`.
  work.lights = im.lights;
  work.probes = im.probes;
  // A probe pass ends here: it takes no immediate lists and runs no callbacks, just as it skipped
  // the pre-render one.
  if (probePass_) return true;
  // The frame's immediate lists; with recordCallbacks the camera's callbacks now, their lists and
  // outlines kept for the draw (where they would have drawn them).
  work.frameLists = ListsOf(GL::TakeBatches(false), viewProjection, vw, vh, depthOk);
  SignLists(g, work.frameLists);
  if (!recordCallbacks) return true;
  GL::SetCameraScope(true);
  // The callbacks run against a pass of this viewport that records instead of drawing. Outlines
  // left from before are cleared first, so that the list holds this camera's alone.
  im.pass.Begin(0, 0, 0, vw, vh, viewProjection, mask);
  im.pass.recording = true;
  im.pass.outlines.clear();
  renderObject_.Invoke(&camera);
  postRender_.Invoke(&camera);
  // Recording is switched off and the scope closed before the results are taken, so later drawing
  // does not land in this camera's lists.
  im.pass.active = im.pass.recording = false;
  GL::SetCameraScope(false);
  work.recorded = true;
  work.outlines = std::move(im.pass.outlines);
  // A moved-from container has unspecified contents, so it is emptied explicitly for the next
  // pass.
  im.pass.outlines.clear();
  work.cameraLists = ListsOf(GL::TakeBatches(true), viewProjection, vw, vh, depthOk);
  SignLists(g, work.cameraLists);
  g.Int(static_cast<long long>(work.outlines.size()));
  for (const detail::CallbackPass::Outline& o : work.outlines) {
    g.Col(o.color), g.Float(o.width), g.Int(static_cast<long long>(o.renderers.size()));
    for (const Handle<Renderer>& h : o.renderers) {
      Renderer* renderer = h.Get();
      // A renderer destroyed after it was outlined leaves an empty handle, which is signed as a
      // mark of its own.
      if (!renderer) {
        g.Add(0);
        continue;
      }
      // An outline can name renderers that the walk above passed over, so their state is signed
      // here in its own right.
      g.Id(renderer->GetId()), g.Int(renderer->IsEnabled());
      g.Int(renderer->GetSceneObject().GetLayer()), g.Matrix(renderer->GetLocalToWorldMatrix());
      const Mesh* mesh = nullptr;
      if (dynamic_cast<MeshRenderer*>(renderer)) {
        if (auto* filter = renderer->GetComponent<MeshFilter>()) mesh = filter->GetSharedMesh();
      } else {
        g.sure = false;  // a skinned outline follows its pose
      }
      g.Id(mesh ? mesh->GetId() : ObjectId{}), g.Add(mesh ? mesh->GetVersion() : 0);
    }
  }
  // A render-object or post-render callback may have destroyed the camera. The gathered work is
  // still returned, but its signature no longer vouches for a repeat of the picture.
  if (!self.Exists()) g.sure = false;
  return true;
}

}  // namespace engine

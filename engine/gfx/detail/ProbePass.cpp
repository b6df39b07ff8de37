/*
 * Draws reflection probes into cube maps, at most one probe per call of RenderProbes, and picks
 * the probe that lights a given draw. RenderProbes discards cubes of vanished probes, chooses one
 * probe and passes it to CaptureProbe, which renders six views with a temporary camera and copies
 * them into the probe's cube. Gather turns captured cubes and custom cubemaps into a list, which
 * ProbeFor searches by position. They share probeCubes, keyed by object id: an entry there is what
 * marks a probe as drawn, both for the choice and for Gather.
 */
#include "engine/gfx/detail/ProbePass.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/gfx/QualitySettings.h"
#include "engine/gfx/RenderSettings.h"
#include "engine/gfx/RenderSystem.h"
#include "engine/gfx/detail/RenderSystemImpl.h"
#include "engine/render/Cubemap.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace engine {

namespace detail {

ProbeSet::~ProbeSet() {
  // Deletes GL objects, so the context must still be current when the set is destroyed.
  for (auto& [id, cube] : probeCubes) FreeProbeCube(cube);
}

// Resets the entry after deleting, so it can be called on a fresh entry, as CubeFor does, or on
// one already freed.
void ProbeSet::FreeProbeCube(ProbeCube& cube) {
  if (cube.framebuffer) glDeleteFramebuffers(1, &cube.framebuffer);
  if (cube.texture) glDeleteTextures(1, &cube.texture);
  cube = {};
}

// Keeps the cube while the size stays the same. A new size replaces texture and framebuffer, so a
// texture name taken earlier may no longer be valid afterwards. The framebuffer comes without
// attachments; CaptureProbe attaches each face before copying.
ProbeSet::ProbeCube& ProbeSet::CubeFor(const ReflectionProbe& probe, int size) {
  ProbeCube& cube = probeCubes[probe.GetId()];
  if (cube.texture && cube.size == size) return cube;
  FreeProbeCube(cube);
  cube.size = size;
  glGenTextures(1, &cube.texture);
  glBindTexture(GL_TEXTURE_CUBE_MAP, cube.texture);
  // The six face targets are consecutive values, in the order +X, -X, +Y, -Y, +Z, -Z, which the
  // views table in CaptureProbe follows.
  for (int f = 0; f < 6; ++f)
    glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + f, 0, GL_RGBA8, size, size, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  for (GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_WRAP_R})
    glTexParameteri(GL_TEXTURE_CUBE_MAP, wrap, GL_CLAMP_TO_EDGE);
  // The mipmapped filter needs the full chain of levels for the texture to be complete; the
  // contents are undefined until a capture fills them.
  glGenerateMipmap(GL_TEXTURE_CUBE_MAP);
  glBindTexture(GL_TEXTURE_CUBE_MAP, 0);
  glGenFramebuffers(1, &cube.framebuffer);
  return cube;
}

// Rebuilds the list from nothing, so an index from ProbeFor holds only until the next Gather.
void ProbeSet::Gather(World& world, GpuResources& gpu) {
  probes.clear();
  const bool realtime = QualitySettings::GetRealtimeReflectionProbes();
  for (ReflectionProbe* probe : world.FindObjectsOfType<ReflectionProbe>()) {
    if (!probe->IsEnabled()) continue;
    ProbeUse use;
    if (probe->GetMode() == ReflectionProbeMode::Custom) {
      Cubemap* custom = probe->GetCustomBakedTexture();
      if (!custom) continue;
      use.texture = gpu.GetCubemap(*custom);
      use.custom = custom;
    } else {
      // Switching realtime probes off hides them even if they have a cube; baked ones stay in use.
      if (probe->GetMode() == ReflectionProbeMode::Realtime && !realtime) continue;
      auto it = probeCubes.find(probe->GetId());
      // Not captured yet, so there is nothing to reflect and the draw falls to another probe.
      if (it == probeCubes.end()) continue;
      use.texture = it->second.texture;
      // The number of levels below the full-size one: 128 gives 7, and 100 gives 6. The lower
      // bound of 1 keeps the logarithm from going to minus infinity.
      use.mips = std::floor(std::log2(static_cast<float>(std::max(it->second.size, 1))));
    }
    use.position = probe->GetTransform().GetPosition();
    use.box = probe->GetBounds();
    use.boxProjection = probe->GetBoxProjection();
    use.intensity = std::max(0.0f, probe->GetIntensity());
    probes.push_back(use);
  }
  // The custom default reflection covers what no probe's box holds: a box of everything, larger
  // than any probe's, so that a probe holding a draw always wins.
  if (RenderSettings::GetDefaultReflectionMode() == DefaultReflectionMode::Custom)
    if (Cubemap* custom = RenderSettings::GetCustomReflection()) {
      ProbeUse use;
      use.texture = gpu.GetCubemap(*custom);
      use.custom = custom;
      // The volume is of the order of 1e36, which still fits in a float, so the comparison in
      // ProbeFor works for this entry too.
      use.box = Bounds(Vector3(0, 0, 0), Vector3(1e12f, 1e12f, 1e12f));
      use.boxProjection = false;
      use.intensity = 1;
      probes.push_back(use);
    }
}

// Returns the index of the smallest box holding the centre of the bounds, or -1 if none does. Only
// the centre counts, not overlap. With a 10x10x10 box and a 4x4x4 box around it, 64 beats 1000 and
// the inner probe wins; equal volumes keep the earlier entry.
int ProbeSet::ProbeFor(const Bounds& bounds) const {
  int best = -1;
  float volume = 0;
  for (std::size_t i = 0; i < probes.size(); ++i) {
    if (!probes[i].box.Contains(bounds.center)) continue;
    const Vector3 s = probes[i].box.size();
    const float v = s.x * s.y * s.z;
    // The test for best < 0 takes the first match whatever its size; against the initial volume of
    // 0 no box would ever be smaller.
    if (best < 0 || v < volume) best = static_cast<int>(i), volume = v;
  }
  return best;
}

}  // namespace detail

void RenderSystem::RenderProbes() {
  // One probe per frame: requests first, then probes never drawn, then those drawn every frame
  // in turn.
  std::vector<ReflectionProbe*> found = world_.FindObjectsOfType<ReflectionProbe>(true);
  Impl& im = *impl_;
  // Cube maps of probes that are gone.
  if (!im.probeSet.probeCubes.empty()) {
    std::unordered_set<ObjectId> live;
    // Collected before the filters below, so a probe that is only disabled keeps its cube and need
    // not be drawn anew.
    for (ReflectionProbe* p : found) live.insert(p->GetId());
    for (auto it = im.probeSet.probeCubes.begin(); it != im.probeSet.probeCubes.end();)
      if (live.count(it->first)) {
        ++it;
      } else {
        // The GL names are released while the entry still holds them. erase then returns the next
        // entry, which is why only the other branch advances the iterator.
        detail::ProbeSet::FreeProbeCube(it->second);
        it = im.probeSet.probeCubes.erase(it);
      }
  }
  const bool realtime = QualitySettings::GetRealtimeReflectionProbes();
  std::vector<ReflectionProbe*> drawable, everyFrame;
  for (ReflectionProbe* p : found) {
    // Custom probes bring their own cubemap and are never captured.
    if (!p->IsEnabled() || !p->GetSceneObject().ActiveInHierarchy() || p->GetMode() == ReflectionProbeMode::Custom)
      continue;
    if (p->GetMode() == ReflectionProbeMode::Realtime && !realtime) continue;
    drawable.push_back(p);
  }
  if (drawable.empty()) return;
  ReflectionProbe* chosen = nullptr;
  for (ReflectionProbe* p : drawable)
    if (p->HasPendingRequest()) {
      // Only the first request found is served; others wait for later calls.
      chosen = p;
      break;
    }
  if (!chosen)
    for (ReflectionProbe* p : drawable) {
      const bool drawn = im.probeSet.probeCubes.count(p->GetId()) > 0;
      // Baked probes are drawn once without being asked, and realtime ones too unless they refresh
      // by script, which wait for a request.
      const bool onFirstSight = p->GetMode() == ReflectionProbeMode::Baked ||
                                p->GetRefreshMode() != ReflectionProbeRefreshMode::ViaScripting;
      if (!drawn && onFirstSight) {
        chosen = p;
        break;
      }
      if (p->GetMode() == ReflectionProbeMode::Realtime && p->GetRefreshMode() == ReflectionProbeRefreshMode::EveryFrame)
        everyFrame.push_back(p);
    }
  // Reached only when no request or undrawn probe is waiting. With three probes the turn gives 0,
  // 1, 2, 0; a change in their number merely shifts the order.
  if (!chosen && !everyFrame.empty()) chosen = everyFrame[im.probeSet.probeTurn++ % everyFrame.size()];
  if (chosen) {
    CaptureProbe(*chosen);
    ++stats_.probeCaptures;
  }
}

void RenderSystem::CaptureProbe(ReflectionProbe& probe) {
  Impl& im = *impl_;
  const int size = std::clamp(probe.GetResolution(), 16, 2048);
  detail::ProbeSet::ProbeCube& cube = im.probeSet.CubeFor(probe, size);
  const GLuint texture = cube.texture, framebuffer = cube.framebuffer;
  // A cube render texture named by the request gets each face too, at its own size.
  auto* requested = dynamic_cast<RenderTexture*>(probe.GetRequestedTarget());
  // A flat render texture has no faces to receive the views, so it is ignored and only the probe's
  // own cube is filled.
  if (requested && !requested->IsCube()) requested = nullptr;
  GLuint requestedTexture = 0;
  int requestedSize = 0;
  if (requested) {
    const detail::GpuTarget& t = im.gpu.GetTarget(*requested);
    requestedTexture = t.color;
    requestedSize = t.width;
  }
  RenderTexture* target = RenderTexture::GetTemporary(size, size, 24);
  // A camera of its own for the six views, gone again before any other camera draws.
  SceneObject* eye = SceneObject::Create("Reflection Probe Camera");
  eye->SetHideFlags(HideFlags::HideAndDontSave);
  eye->GetTransform().SetPosition(probe.GetTransform().GetPosition());
  Camera* camera = eye->AddComponent<Camera>();
  // Six square views of 90 degrees meet exactly at their edges and cover all directions without
  // gap or overlap.
  camera->SetFieldOfView(90);
  camera->SetAspect(1);
  camera->SetNearClipPlane(std::max(probe.GetNearClipPlane(), 0.01f));
  // Keeps a valid depth range: near and far both 0 become 0.01 and 0.02.
  camera->SetFarClipPlane(std::max(probe.GetFarClipPlane(), camera->GetNearClipPlane() + 0.01f));
  camera->SetCullingMask(probe.GetCullingMask());
  camera->SetClearFlags(probe.GetClearFlags() == ReflectionProbeClearFlags::Skybox ? CameraClearFlags::Skybox
                                                                                     : CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(probe.GetBackgroundColor());
  camera->SetAllowMSAA(false);
  camera->SetAllowHDR(false);
  // Each face looks along its axis with the up that makes the picture, flipped top to bottom,
  // match GL's cube-map lookup (the orientation Cubemap faces use too).
  const Vector3 views[6][2] = {{{1, 0, 0}, {0, 1, 0}},  {{-1, 0, 0}, {0, 1, 0}}, {{0, 1, 0}, {0, 0, -1}},
                               {{0, -1, 0}, {0, 0, 1}}, {{0, 0, 1}, {0, 1, 0}},  {{0, 0, -1}, {0, 1, 0}}};
  // Stays set for exactly the six RenderCamera calls; left on, it would mark later cameras as
  // probe views.
  probePass_ = true;
  for (int face = 0; face < 6; ++face) {
    eye->GetTransform().SetRotation(Quaternion::LookRotation(views[face][0], views[face][1]));
    RenderCamera(*camera, target);
    // The copies below use raw GL, so this context must be current whatever the camera's rendering
    // left behind.
    context_.MakeCurrent();
    const detail::Surface from = im.Of(target);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, texture, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.framebuffer);
    // The camera's rendering may leave scissoring on, which would clip the blits.
    glDisable(GL_SCISSOR_TEST);
    // Swapped y coordinates in the destination flip the picture: at size 128, row 0 lands on row
    // 127.
    glBlitFramebuffer(0, 0, size, size, 0, size, size, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    if (requestedTexture) {
      glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_CUBE_MAP_POSITIVE_X + face,
                             requestedTexture, 0);
      // The same flip, but scaled to the size of the requested texture, hence the linear filter.
      // It reuses the framebuffer, so the next face attaches the probe's own texture again.
      glBlitFramebuffer(0, 0, size, size, 0, requestedSize, requestedSize, 0, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    }
  }
  probePass_ = false;
  Object::DestroyImmediate(eye);
  RenderTexture::ReleaseTemporary(target);
  glBindTexture(GL_TEXTURE_CUBE_MAP, texture);
  // Has to follow the last face: the smaller levels are computed from level 0 and would otherwise
  // still show the previous capture.
  glGenerateMipmap(GL_TEXTURE_CUBE_MAP);
  glBindTexture(GL_TEXTURE_CUBE_MAP, 0);
  // Comes last, when faces and mipmaps are complete.
  probe.MarkRendered();
}

}  // namespace engine

#pragma once
// ReflectionProbe: a point whose surroundings the renderer draws into a cube map, which the
// "Standard" shaders reflect for renderers inside the probe's box (size and centre offset,
// metres), through that box when box projection is on. Baked probes render once when first seen
// and again on RenderProbe; realtime probes render when first seen (OnAwake), every frame
// (EveryFrame) or on RenderProbe (ViaScripting), and only while QualitySettings allows realtime
// probes; custom probes show the cube map given to them. The renderer draws at most one probe
// per frame, requests first. A request may name a cube render texture that the faces are drawn
// into as well (at that target's size); the probe's own cube map is drawn all the same. No
// lifecycle steps.

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Cubemap.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {

// Numbering kept as saved by the callers.
enum class ReflectionProbeMode { Baked = 0, Realtime = 1, Custom = 2 };
enum class ReflectionProbeRefreshMode { OnAwake = 0, EveryFrame = 1, ViaScripting = 2 };
enum class ReflectionProbeClearFlags { Skybox = 1, SolidColor = 2 };

class ReflectionProbe final : public Component {
 public:
  ReflectionProbeMode GetMode() const { return mode_; }
  void SetMode(ReflectionProbeMode mode) { mode_ = mode; }
  ReflectionProbeRefreshMode GetRefreshMode() const { return refreshMode_; }
  void SetRefreshMode(ReflectionProbeRefreshMode mode) { refreshMode_ = mode; }
  bool GetBoxProjection() const { return boxProjection_; }
  void SetBoxProjection(bool on) { boxProjection_ = on; }
  // Face size of the cube map in pixels (16 to 2048 when drawn).
  int GetResolution() const { return resolution_; }
  void SetResolution(int resolution) { resolution_ = resolution; }
  float GetIntensity() const { return intensity_; }
  void SetIntensity(float intensity) { intensity_ = intensity; }
  const Vector3& GetSize() const { return size_; }
  void SetSize(const Vector3& size) { size_ = size; }
  // Offset of the box centre from the probe's position.
  const Vector3& GetCenter() const { return center_; }
  void SetCenter(const Vector3& center) { center_ = center; }
  // The box in world space (position + centre, size; rotation and scale do not count).
  Bounds GetBounds() const;
  int GetCullingMask() const { return cullingMask_; }
  void SetCullingMask(int mask) { cullingMask_ = mask; }
  float GetNearClipPlane() const { return near_; }
  void SetNearClipPlane(float d) { near_ = d; }
  float GetFarClipPlane() const { return far_; }
  void SetFarClipPlane(float d) { far_ = d; }
  ReflectionProbeClearFlags GetClearFlags() const { return clearFlags_; }
  void SetClearFlags(ReflectionProbeClearFlags flags) { clearFlags_ = flags; }
  const Color& GetBackgroundColor() const { return background_; }
  void SetBackgroundColor(const Color& c) { background_ = c; }
  // The cube map a custom probe shows.
  Cubemap* GetCustomBakedTexture() const { return custom_.Get(); }
  void SetCustomBakedTexture(Cubemap* cube) { custom_ = cube; }

  // Asks for one render; returns the request's number.
  int RenderProbe() { return ++renders_; }
  // The same, drawing the faces into `targetTexture` too (a cube RenderTexture; another texture,
  // or none, is not drawn into). A later request before the draw replaces the target.
  int RenderProbe(Texture* targetTexture) {
    target_ = targetTexture;
    return ++renders_;
  }
  // For the renderer: the target of the pending request, or null.
  Texture* GetRequestedTarget() const { return target_.Get(); }
  int RenderCount() const { return renders_; }
  // True once the renderer has drawn the probe after request `renderId`.
  bool IsFinishedRendering(int renderId) const { return renderId <= rendered_; }
  // For the renderer: a request not drawn yet; and that the probe was drawn up to now.
  bool HasPendingRequest() const { return renders_ > rendered_; }
  void MarkRendered() {
    rendered_ = renders_;
    target_ = Handle<Texture>();
  }

 private:
  ReflectionProbeMode mode_ = ReflectionProbeMode::Baked;
  ReflectionProbeRefreshMode refreshMode_ = ReflectionProbeRefreshMode::OnAwake;
  bool boxProjection_ = false;
  int resolution_ = 128;
  float intensity_ = 1.0f;
  Vector3 size_{10.0f, 10.0f, 10.0f};
  Vector3 center_;
  int cullingMask_ = -1;
  float near_ = 0.3f, far_ = 1000.0f;
  ReflectionProbeClearFlags clearFlags_ = ReflectionProbeClearFlags::Skybox;
  Color background_{0.192f, 0.301f, 0.475f, 0.0f};
  Handle<Cubemap> custom_;
  Handle<Texture> target_;
  int renders_ = 0;
  int rendered_ = 0;
};

}  // namespace engine

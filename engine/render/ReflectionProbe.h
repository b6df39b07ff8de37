#pragma once
// ReflectionProbe: the data of a reflection probe: a box (size and centre offset, metres), box
// projection, resolution, mode and refresh mode. The renderer draws no probes; RenderProbe records
// each render request so callers and tests see when one was asked for. No lifecycle steps.

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

// Numbering kept as saved by the callers.
enum class ReflectionProbeMode { Baked = 0, Realtime = 1, Custom = 2 };
enum class ReflectionProbeRefreshMode { OnAwake = 0, EveryFrame = 1, ViaScripting = 2 };

class ReflectionProbe final : public Component {
 public:
  ReflectionProbeMode GetMode() const { return mode_; }
  void SetMode(ReflectionProbeMode mode) { mode_ = mode; }
  ReflectionProbeRefreshMode GetRefreshMode() const { return refreshMode_; }
  void SetRefreshMode(ReflectionProbeRefreshMode mode) { refreshMode_ = mode; }
  bool GetBoxProjection() const { return boxProjection_; }
  void SetBoxProjection(bool on) { boxProjection_ = on; }
  int GetResolution() const { return resolution_; }
  void SetResolution(int resolution) { resolution_ = resolution; }
  float GetIntensity() const { return intensity_; }
  void SetIntensity(float intensity) { intensity_ = intensity; }
  const Vector3& GetSize() const { return size_; }
  void SetSize(const Vector3& size) { size_ = size; }
  // Offset of the box centre from the probe's position.
  const Vector3& GetCenter() const { return center_; }
  void SetCenter(const Vector3& center) { center_ = center; }

  // Asks for one render; returns the request's number.
  int RenderProbe() { return ++renders_; }
  int RenderCount() const { return renders_; }

 private:
  ReflectionProbeMode mode_ = ReflectionProbeMode::Baked;
  ReflectionProbeRefreshMode refreshMode_ = ReflectionProbeRefreshMode::OnAwake;
  bool boxProjection_ = false;
  int resolution_ = 128;
  float intensity_ = 1.0f;
  Vector3 size_{10.0f, 10.0f, 10.0f};
  Vector3 center_;
  int renders_ = 0;
};

}  // namespace engine

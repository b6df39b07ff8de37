#pragma once
// PanoramaCameraController: the camera of the panorama viewer. The user looks around inside the
// shown panorama's sphere by dragging one finger (or the mouse) — or, on a device whose gyroscope
// is on and with rotateBySwipe off, by turning the device — and zooms by pinching. The panorama
// manager makes it, moves it to the shown panorama and switches it on and off.
// Lifecycle: OnCreate takes (or adds) the camera; OnEnable resets the field of view; OnUpdate
// rotates, then zooms.

#include "core/base/Singleton.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/scene/Handle.h"

namespace DuduverudIzeriv::PanoramaSystem {

class PanoramaCameraController : public Singleton<PanoramaCameraController> {
 public:
  static constexpr float kDegreesPerPixel = 0.07f;
  // Before the device's attitude: Euler (90°, 90°, 0°); after it: a half turn about the view axis.
  static engine::Quaternion GyroWR() { return engine::Quaternion::Euler(90, 90, 0); }
  static constexpr engine::Quaternion GyroAdd{0, 0, 1, 0};

  float defaultFov = 60;
  float minFov = 40;
  float maxFov = 90;
  bool rotateBySwipe = true;
  float maxVerticalRotation = 80;

  engine::Camera* Cam() const { return m_cam.Get(); }

  // The pitch as applied: wrapped into 0..360, above 180 made negative, clamped to the limit.
  static float ApplyPitchLimit(float pitch, float maxVerticalRotation);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;

 private:
  void Rotate();
  void Zoom();

  engine::Handle<engine::Camera> m_cam;
};

}  // namespace DuduverudIzeriv::PanoramaSystem

#pragma once
// FrustumTool: the detection zone of a motion sensor on the room object that carries it: a
// perspective frustum with its apex at the object, opening along the object's forward (+Z) axis.
// It tests points and boxes against the zone and, while DrawFrustrum is on, draws the zone's
// wire frame after each camera that shows the object's layer has rendered.
// Lifecycle: OnCreate makes the line material, OnEnable/OnDisable subscribe to the renderer.

#include <array>

#include "engine/core/Event.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Plane.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Camera;
}

namespace DuduverudIzeriv {

class FrustumTool : public engine::Component {
 public:
  float nearClipPlane = 1;
  float farClipPlane = 1000;
  float aspect = 1;
  float fov = 45;
  engine::Color glColor = engine::Color(1, 1, 1, 1);
  engine::Handle<engine::Material> glMaterial;

  bool DrawFrustrum() const { return drawFrustrum_; }
  void DrawFrustrum(bool draw) { drawFrustrum_ = draw; }

  bool ContainsPoint(const engine::Vector3& point) const;
  // The point test on planes already taken from WorldPlanes: a caller testing many points in one
  // frame takes the planes once.
  static bool ContainsPoint(const std::array<engine::Plane, 6>& planes, const engine::Vector3& point);
  bool CheckBounds(const engine::Bounds& box) const;
  // The six planes (left, right, bottom, top, near, far; normals inwards) in world space, from the
  // values and the object's placement as they are now. They are kept between tests and built
  // again only when a value or the placement has changed.
  const std::array<engine::Plane, 6>& WorldPlanes() const;
  // The eight corners of the zone in the object's own space: the near face, then the far face,
  // each (1, 1), (1, -1), (-1, -1), (-1, 1) in device coordinates.
  std::array<engine::Vector3, 8> LocalCorners() const;
  // Keeps the values within their limits (as the editor of a template would).
  void ClampValues();
  // Draws the zone for this camera (after it has rendered the scene's objects).
  void Draw(engine::Camera* camera) const;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { render_.Reset(); }

 private:
  engine::Matrix4x4 Projection() const;
  bool drawFrustrum_ = false;
  struct Built {
    bool valid = false;
    float nearClip = 0, farClip = 0, aspect = 0, fov = 0;
    engine::Matrix4x4 localToWorld;
    std::array<engine::Plane, 6> planes;
  };
  mutable Built built_;
  engine::Subscription render_;
};

}  // namespace DuduverudIzeriv

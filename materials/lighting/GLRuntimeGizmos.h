#pragma once
// GLRuntimeGizmos: wire spheres, cones, circles and arcs drawn at run time with immediate-mode
// lines, for the light gizmos. Call the drawing routines from a camera's render-object or
// post-render callback (main thread only). SpotLightRuntimeGizmo draws a spot light's beam each
// time the main camera renders its objects (subscribed while enabled).

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace DuduverudIzeriv {

class GLRuntimeGizmos {
 public:
  // Made once from "Custom/GLShader" (else the engine's coloured-lines shader).
  static inline engine::Handle<engine::Material> LinesMaterial;
  static void InitMaterials();

  // Nothing without a target. A sphere of radius × the largest absolute component of the
  // target's world scale, at the target's point `center`, turned as the target.
  static void DrawPointLightGizmo(const engine::Camera* camera, const engine::Transform* target, float radius,
                                  const engine::Vector3& center, const engine::Color& color);
  // Three great circles of 64 segments and, seen from the camera, the outline.
  static void DrawWireSphereGL(const engine::Camera* camera, const engine::Vector3& position,
                               const engine::Quaternion& rotation, const engine::Vector3& scale,
                               const engine::Color& color);
  // The base circle at `height` along the forward axis and four lines from the apex.
  static void DrawWireConeGL(float height, float radius, const engine::Vector3& position,
                             const engine::Quaternion& rotation, const engine::Vector3& scale,
                             const engine::Color& color);
  static void DrawCircleGL(const engine::Matrix4x4& matrix, float radius, int pointsCount);
  // Angles in radians; nothing for fewer than one point.
  static void DrawArcGL(const engine::Matrix4x4& matrix, const engine::Vector3& offset, float radius, int pointsCount,
                        float fromAngle, float toAngle);
};

class SpotLightRuntimeGizmo : public engine::Component {
 public:
  engine::Handle<engine::Light> _light;
  void Init(engine::Light* light) { _light = light; }
  // A yellow cone of height = range and base radius = range × tan(spot angle / 2).
  void Draw() const;

 protected:
  void OnEnable() override;
  void OnDisable() override { render_.Reset(); }

 private:
  engine::Subscription render_;
};

}  // namespace DuduverudIzeriv

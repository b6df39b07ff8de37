/*
 * Draws wire shapes as immediate-mode line lists. The sphere and cone routines open a list with
 * BeginLines, which sets the material, matrix and colour, let the arc and circle routines add
 * vertex pairs, and close it with EndLines. The arc and circle routines open no list themselves,
 * so they must be called between those two steps. Their points pass through two matrices: the one
 * given as argument, then the pushed one. The spot light component feeds its light's current range
 * and angle to the cone routine.
 */
#include "materials/lighting/GLRuntimeGizmos.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/GL.h"
#include "engine/gfx/RenderSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace DuduverudIzeriv {

namespace {

constexpr float kTwoPi = 6.28318530718f;
constexpr int kCircleSegments = 64;

// Turns an uneven or mirrored scale into one positive size: (1, -3, 2) gives 3.
float LargestAbs(const engine::Vector3& v) { return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}); }

// Begins a line list with the lines material and the colour under `matrix`.
void BeginLines(const engine::Matrix4x4& matrix, const engine::Color& color) {
  GLRuntimeGizmos::InitMaterials();
  engine::GL::SetPass(GLRuntimeGizmos::LinesMaterial.Get());
  // Saves the caller's matrix, which EndLines pops again, so the two must be called in pairs.
  engine::GL::PushMatrix();
  engine::GL::MultMatrix(matrix);
  engine::GL::Begin(engine::GL::LINES);
  engine::GL::Color(color);
}

void EndLines() {
  engine::GL::End();
  engine::GL::PopMatrix();
}

}  // namespace

void GLRuntimeGizmos::InitMaterials() {
  if (LinesMaterial.Exists()) return;
  engine::Shader* shader = engine::Shader::Find("Custom/GLShader");
  if (!shader) shader = engine::Shader::Find("Hidden/Internal-Colored");
  // With neither shader found the handle stays empty, and the next call searches again.
  if (!shader) return;
  LinesMaterial = engine::Material::Create(shader);
  LinesMaterial->SetHideFlags(engine::HideFlags::HideAndDontSave);
}

void GLRuntimeGizmos::DrawArcGL(const engine::Matrix4x4& matrix, const engine::Vector3& offset, float radius,
                                int pointsCount, float fromAngle, float toAngle) {
  // Also keeps the division for the step below from dividing by zero.
  if (pointsCount < 1) return;
  auto point = [&](float angle) {
    // The arc lies in the local XY plane around Z; the matrix turns it into its final plane.
    return matrix.MultiplyPoint3x4(offset + engine::Vector3(std::cos(angle) * radius, std::sin(angle) * radius, 0));
  };
  const float step = (toAngle - fromAngle) / static_cast<float>(pointsCount);
  float angle = fromAngle;
  engine::Vector3 current = point(angle);
  for (int i = 0; i < pointsCount; ++i) {
    // A line list reads vertices in pairs, so each inner point is sent twice, as the end of one
    // segment and the start of the next.
    engine::GL::Vertex(current);
    angle += step;
    const engine::Vector3 next = point(angle);
    engine::GL::Vertex(next);
    current = next;
  }
}

void GLRuntimeGizmos::DrawCircleGL(const engine::Matrix4x4& matrix, float radius, int pointsCount) {
  DrawArcGL(matrix, engine::Vector3::Zero(), radius, pointsCount, 0, kTwoPi);
}

void GLRuntimeGizmos::DrawWireSphereGL(const engine::Camera* camera, const engine::Vector3& position,
                                       const engine::Quaternion& rotation, const engine::Vector3& scale,
                                       const engine::Color& color) {
  const float s = LargestAbs(scale);
  // The rotation is left out here and goes into the three circles instead, so the outline below
  // can face the camera however the object is turned.
  BeginLines(engine::Matrix4x4::TRS(position, engine::Quaternion::Identity(), engine::Vector3(s, s, s)), color);
  const engine::Quaternion planes[3] = {rotation * engine::Quaternion::AngleAxis(-90, engine::Vector3::Up()),
                                        rotation * engine::Quaternion::AngleAxis(-90, engine::Vector3::Right()),
                                        rotation};
  for (const engine::Quaternion& q : planes) DrawCircleGL(engine::Matrix4x4::Rotate(q), 1, kCircleSegments);
  if (camera) {
    const engine::Transform& eye = camera->GetTransform();
    // Orthographic view rays are parallel, so the outline is a circle parallel to the screen
    // through the centre, with no shift.
    if (camera->GetOrthographic()) {
      DrawCircleGL(engine::Matrix4x4::Rotate(eye.GetRotation()), 1, kCircleSegments);
    } else {
      // Points from the sphere to the camera, so a negative dot product with the camera's forward
      // means the sphere lies ahead.
      const engine::Vector3 toCamera = eye.GetPosition() - position;
      const float distance = toCamera.Magnitude();
      // Only a sphere the camera looks toward gets its outline.
      if (distance > 0 && engine::Vector3::Dot(toCamera, eye.GetForward()) < 0) {
        const engine::Vector3 d = toCamera / distance;
        // Moves the outline toward the camera, further as the camera gets closer. The pushed
        // matrix scales this shift too: with a scale of 2 on all axes and a distance of 4 it is
        // 0.28 here and 0.56 in the world.
        const engine::Vector3 shift = d * (0.56f * scale.x / distance);
        DrawCircleGL(engine::Matrix4x4::TRS(shift, engine::Quaternion::LookRotation(d, eye.GetUp()), engine::Vector3::One()),
                     1, kCircleSegments);
      }
    }
  }
  EndLines();
}

void GLRuntimeGizmos::DrawWireConeGL(float height, float radius, const engine::Vector3& position,
                                     const engine::Quaternion& rotation, const engine::Vector3& scale,
                                     const engine::Color& color) {
  // Unlike the sphere, the cone takes the full scale, so uneven values stretch it.
  BeginLines(engine::Matrix4x4::TRS(position, rotation, scale), color);
  const engine::Vector3 forward = engine::Vector3::Forward();
  DrawArcGL(engine::Matrix4x4::Translate(forward * height), engine::Vector3::Zero(), radius, kCircleSegments, 0, kTwoPi);
  const engine::Vector3 diagonals[4] = {{1, 1, 0}, {-1, 1, 0}, {-1, -1, 0}, {1, -1, 0}};
  for (const engine::Vector3& u : diagonals) {
    engine::GL::Vertex(engine::Vector3::Zero());
    // Normalizing puts the line's end on the base circle: radius 2 ends at about (1.41, 1.41).
    engine::GL::Vertex(forward * height + u.Normalized() * radius);
  }
  EndLines();
}

void GLRuntimeGizmos::DrawPointLightGizmo(const engine::Camera* camera, const engine::Transform* target, float radius,
                                          const engine::Vector3& center, const engine::Color& color) {
  if (!target) return;
  // All three components passed on are this r, so the sphere routine's own maximum leaves it
  // unchanged.
  const float r = LargestAbs(target->GetLossyScale() * radius);
  DrawWireSphereGL(camera, target->TransformPoint(center), target->GetRotation(), engine::Vector3(r, r, r), color);
}

/* SpotLightRuntimeGizmo */

void SpotLightRuntimeGizmo::OnEnable() {
  engine::RenderSystem* render = engine::RenderSystem::Current();
  if (!render) return;
  // The callback holds a handle and tests it, so a call that comes after the component is gone
  // draws nothing.
  const engine::Handle<SpotLightRuntimeGizmo> self(this);
  render_ = render->OnRenderObject().Subscribe([self](engine::Camera* camera) {
    if (self.Exists() && camera == engine::Camera::GetMain()) self->Draw();
  });
}

void SpotLightRuntimeGizmo::Draw() const {
  const engine::Light* light = _light.Get();
  if (!light) return;
  const float range = light->GetRange();
  // Half the cone angle, turned from degrees to radians: range 10 and angle 60 give 10 × tan 30° ≈
  // 5.77.
  const float radius = range * std::tan(light->GetSpotAngle() * 0.5f * 0.017453292f);
  const engine::Transform& t = light->GetTransform();
  GLRuntimeGizmos::DrawWireConeGL(range, radius, t.GetPosition(), t.GetRotation(), engine::Vector3::One(),
                                  engine::Color(1, 0.92f, 0.016f, 1));
}

}  // namespace DuduverudIzeriv

/*
 * Recomputes the position and rotation of UI objects from the camera. The mark copies its target's
 * position directly, while the panel eases towards a point on a camera ray and turns every frame,
 * even when it stays in place.
 */
#include "core/shell/UIObjectMark3D.h"

#include <algorithm>

#include "engine/scene/Time.h"

namespace DuduverudIzeriv {

void UIObjectMark3D::OnUpdate() {
  const engine::Transform* target = m_attachedObj.Get();
  const engine::Camera* cam = m_cam.Get();
  if (!target || !cam) return;
  const engine::Quaternion rotation = cam->GetTransform().GetRotation();
  // The offset is rotated with the camera, so x and y stay screen right and up.
  GetTransform().SetPosition(target->GetPosition() + rotation * engine::Vector3(m_offset.x, m_offset.y, 0));
  GetTransform().SetRotation(rotation);
}

void UICameraFollow3D::OnCreate() {
  // A camera assigned beforehand is kept.
  if (!m_cam.Exists()) m_cam = engine::Camera::GetMain();
  m_rt = GetComponent<engine::ui::RectTransform>();
}

void UICameraFollow3D::OnLateUpdate() {
  const engine::Camera* cam = m_cam.Get();
  if (!cam) return;
  const engine::Vector3 screen(m_anchor.x * static_cast<float>(engine::Camera::GetScreenWidth()) + m_screenPos.x,
                               m_anchor.y * static_cast<float>(engine::Camera::GetScreenHeight()) + m_screenPos.y, 0);
  const engine::Ray ray = cam->ScreenPointToRay(screen);
  const engine::Vector3 camPos = cam->GetTransform().GetPosition();
  engine::Transform& self = GetTransform();
  const engine::Vector3 d = self.GetPosition() - camPos;
  // Distance along the ray; by default the panel rests between 9.9 and 10.1, within 15 degrees.
  const float along = engine::Vector3::Dot(d, ray.direction.Normalized());
  const bool stays = engine::Vector3::Angle(ray.direction, d) <= m_fStayAngle && along >= m_cameraOffset - 0.1f &&
                     along <= m_cameraOffset + 0.1f;
  if (!stays) {
    const engine::Vector3 target = ray.origin + ray.direction.Normalized() * m_cameraOffset;
    // A 0.1 s frame covers 0.2 of the way; the cap prevents overshooting on frames longer than 0.5
    // s.
    const float t = std::min(1.0f, 2.0f * engine::Time::DeltaTime());
    self.SetPosition(engine::Vector3::LerpUnclamped(self.GetPosition(), target, t));
  }
  self.SetRotation(engine::Quaternion::LookRotation(cam->GetTransform().GetForward(), engine::Vector3::Up()));
}

}  // namespace DuduverudIzeriv

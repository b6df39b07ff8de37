#pragma once
// UIObjectMark3D: a UI mark that follows an object in 3D, facing the viewer at a fixed
// screen-aligned offset. UICameraFollow3D: a UI panel that floats in front of the camera.
// Lifecycle: OnCreate takes the main camera; UIObjectMark3D OnUpdate, UICameraFollow3D OnLateUpdate.

#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace DuduverudIzeriv {

class UIObjectMark3D : public engine::Component {
 public:
  engine::Handle<engine::Transform> m_attachedObj;
  engine::Vector2 m_offset;
  engine::Handle<engine::Camera> m_cam;

 protected:
  void OnCreate() override { m_cam = engine::Camera::GetMain(); }
  void OnUpdate() override;
};

class UICameraFollow3D : public engine::Component {
 public:
  engine::Handle<engine::Camera> m_cam;
  engine::Vector2 m_screenPos;                 // pixel offset
  engine::Vector2 m_anchor{0.5f, 0.5f};        // screen fraction
  float m_cameraOffset = 10;                   // distance in front of the camera
  float m_fStayAngle = 15;                     // degrees
  engine::Handle<engine::ui::RectTransform> m_rt;

 protected:
  void OnCreate() override;
  void OnLateUpdate() override;
};

}  // namespace DuduverudIzeriv

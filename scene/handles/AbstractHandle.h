#pragma once
// AbstractHandle: the base of the simple on-screen handles (MoveHandle, RotateHandle,
// ScaleHandle): its own transform, cached at creation, and the drag mathematics they share.
// Lifecycle: OnCreate caches the transform. Main thread only.

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Camera;
class Transform;
namespace ui {
struct PointerEventData;
}
}  // namespace engine

namespace DuduverudIzeriv {

class AbstractHandle : public engine::Component {
 public:
  engine::Handle<engine::Transform> trs;

  engine::Transform* Trs() const;

  // Casts the camera rays through the two screen points onto the plane; `hit1` is the first hit
  // and `delta` the second minus the first. False (both zero) when either ray misses, as a ray
  // parallel to the plane does.
  static bool PlaneRaycastDelta(const engine::Camera& cam, engine::Vector3& delta, engine::Vector3& hit1,
                                const engine::Vector3& planeNormal, const engine::Vector3& planePos,
                                const engine::Vector2& camPos1, const engine::Vector2& camPos2);
  // The normal of the plane that holds `axis` and faces the camera as much as it can.
  static engine::Vector3 AxisDragPlaneNormal(const engine::Vector3& axis, const engine::Camera& cam);
  // The press camera and the previous and current pointer positions of a drag event; false for
  // a missing event or one without a camera.
  static bool ReadDrag(const engine::ui::PointerEventData* ped, const engine::Camera*& cam, engine::Vector2& from,
                       engine::Vector2& to);

 protected:
  void OnCreate() override;
};

}  // namespace DuduverudIzeriv

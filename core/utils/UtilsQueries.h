#pragma once
// UtilsQueries: pointer drags, physics overlaps and the object under the mouse.
// Main thread only; lengths are metres, angles degrees.

#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class Collider;
enum class QueryTriggerInteraction;
class SceneObject;
struct Plane;
namespace ui {
struct PointerEventData;
}  // namespace ui
}  // namespace engine

namespace DuduverudIzeriv {

class UtilsQueries {
 public:
  UtilsQueries() = delete;

  /* POINTER QUERIES */
  // How far the pointer moved on the plane in this event (current hit minus previous hit), seen
  // from the event's press camera or else the main camera; zero without an event or a camera,
  // or when a ray misses the plane.
  static engine::Vector3 PlaneDragDelta(const engine::Plane& plane, const engine::ui::PointerEventData* eventData);

  /* PHYSICS QUERIES (the trigger mode is passed through) */
  // Colliders on the mask that overlap the rotated box; empty, without a query, when the half
  // extents are the zero vector (squared length below 1e-10).
  static std::vector<engine::Collider*> PlatformOverlapBox(const engine::Vector3& center,
                                                           const engine::Vector3& halfExtents,
                                                           const engine::Quaternion& rotation, int layerMask,
                                                           engine::QueryTriggerInteraction triggers);
  // The colliders within the sphere of radius |halfExtents| around the centre when anything on
  // the mask lies inside the rotated box, otherwise none.
  static std::vector<engine::Collider*> OverlapBoxOnCheckBox(const engine::Vector3& center,
                                                             const engine::Vector3& halfExtents,
                                                             const engine::Quaternion& rotation, int layerMask,
                                                             engine::QueryTriggerInteraction triggers);
  // The object hit first by a ray (at most 10000 long) from the main camera through the engine's
  // mouse position, on the mask's layers; null when nothing is hit or there is no main camera.
  static engine::SceneObject* GetRaycastObject(int layerMask = -1);
};

}  // namespace DuduverudIzeriv

#pragma once
// The meeting point of plan walls and the objects placed in them. IWallObject is what a plan wall
// asks of a window or door in it (the window object implements it, as a component);
// IWallObjectHost is what such an object asks of its wall (the plan's wall object implements it).
// The plan lies above the scene objects, so both sides declare their needs here.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "scene/box/BoxArea.h"

namespace engine {
class Transform;
}

namespace DuduverudIzeriv {

class IWallObject;

class IWallObjectHost {
 public:
  virtual ~IWallObjectHost() = default;
  // Where an object with half box size `bExtents` sits for a point in the wall object's local
  // frame, and how it turns with the wall's tangent there.
  virtual engine::Vector3 GetLocalClosestPointTo(const engine::Vector3& localPoint, engine::Quaternion& tangentRotation,
                                                 const engine::Vector3& bExtents) const = 0;
  virtual float WallWidth() const = 0;
  // The deepest plinth on either side, metres.
  virtual float GetMaxPlinthsDepth() const = 0;
  // The wall object's transform: the wall's local frame.
  virtual engine::Transform* WallTransform() const = 0;
  // The wall's set of objects: false when `wo` is already in it (add) or not in it (remove).
  virtual bool AddWallObject(IWallObject* wo) = 0;
  virtual bool RemoveWallObject(IWallObject* wo) = 0;
  // Free distances around `wo` in the wall (top, bottom, right, left, forward, back).
  virtual BoxArea::WallSegments GetWallDistances(IWallObject* wo, int layerMask) const = 0;
};

class IWallObject {
 public:
  virtual ~IWallObject() = default;
  // Re-seats the object on its wall after the wall was rebuilt and refreshes its cut-out.
  virtual void UpdatePlanWallPosition(IWallObjectHost& wall) = 0;
  // Width × height of the opening, m².
  virtual float GetSquare() const = 0;
  // Width of the opening, metres.
  virtual float GetWidth() const = 0;
  // Re-cuts every surface its cutter overlaps.
  virtual void BooleanUpdate() = 0;
};

}  // namespace DuduverudIzeriv

#pragma once
// ICupboardBoundContainer: a container of wardrobe inner objects: the wardrobe body itself or one
// of its two side boxes. It answers its box (body space), its mirror sign (−1 for the left box),
// the free distances from a point to its faces, and keeps the set of objects that lie in it.
// Held by the body, which outlives every container; main thread only.

#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "scene/box/BoxArea.h"

namespace DuduverudIzeriv::Cupboard {

class CupboardInnerObject;

class ICupboardBoundContainer {
 public:
  virtual ~ICupboardBoundContainer() = default;
  // The live objects of the container, in the order they joined.
  virtual std::vector<CupboardInnerObject*> InBoundObjects() const = 0;
  virtual engine::Bounds ContainerBounds() const = 0;
  virtual float Sign() const = 0;
  virtual BoxArea::WallDistances GetWallDistances(const engine::Vector3& localPoint) const = 0;
  // False when the object is there already (nothing changes).
  virtual bool AddInBoundObject(CupboardInnerObject* obj) = 0;
  // False when the object is not there.
  virtual bool RemoveInBoundObject(CupboardInnerObject* obj) = 0;
  virtual bool HoldsInBoundObject(const CupboardInnerObject* obj) const = 0;
};

// Switches the scene object of every object in the container on or off.
void SetActiveInBoundObjects(const ICupboardBoundContainer& container, bool active);

}  // namespace DuduverudIzeriv::Cupboard

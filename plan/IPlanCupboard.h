#pragma once
// IPlanCupboard: a wardrobe being edited inside the plan, as the plan manager follows it: its
// whole bounds in its own space and the event raised when they change. The wardrobe's area
// component implements it; the plan manager keeps it by handle.

#include "engine/core/Event.h"
#include "engine/math/Bounds.h"

namespace DuduverudIzeriv {

class IPlanCupboard {
 public:
  virtual ~IPlanCupboard() = default;
  // Bounds of the wardrobe with all its parts, in the space of its component's transform.
  virtual engine::Bounds GetAllBounds() const = 0;
  virtual engine::Event<>& BoundsChanged() = 0;
};

}  // namespace DuduverudIzeriv

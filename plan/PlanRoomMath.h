#pragma once
// What PlanRoom's files share: the areas rounded to the centimetre and the transform of a floor.

#include <cmath>
#include <memory>

#include "plan/PlanFloor.h"

namespace DuduverudIzeriv::plan_room {

inline float RoundTo2(float value) {
  // The default rounding mode rounds halves to even.
  return static_cast<float>(std::nearbyint(static_cast<double>(value) * 100.0) / 100.0);
}

inline engine::Transform* FloorTransform(const std::shared_ptr<PlanArea::PlanFloor>& floor) {
  return floor ? floor->trs.Get() : nullptr;
}

}  // namespace DuduverudIzeriv::plan_room

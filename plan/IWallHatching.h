#pragma once
// IWallHatching: the plan editor's 2D wall elements, which show a hatching pattern. The editor
// hands it through Provider<IWallHatching>; without it a hatching choice does nothing.

#include "plan/PlanArea.h"

namespace DuduverudIzeriv {

class IWallHatching {
 public:
  virtual ~IWallHatching() = default;
  // False for an index outside the patterns or a wall without a 2D element.
  virtual bool SelectHatching(const PlanArea::Wall& wall, int index) = 0;
};

}  // namespace DuduverudIzeriv

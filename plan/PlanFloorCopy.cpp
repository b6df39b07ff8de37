// PlanArea::PlanFloor: the wall widths of its rooms.

#include "plan/PlanFloor.h"
#include "plan/PlanRoom.h"

namespace DuduverudIzeriv {

void PlanArea::PlanFloor::SetWallsWidth(float width) {
  for (const RoomPtr& room : rooms.ToVector()) room->SetWallsWidth(width);
}

bool PlanArea::PlanFloor::IsWallsWidthDifferent() const {
  for (const RoomPtr& room : rooms)
    if (room->IsWallsWidthDifferent()) return true;
  return false;
}

}  // namespace DuduverudIzeriv

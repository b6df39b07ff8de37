#pragma once
// The fold arrow of the right panel slot: a small chevron at the top of the screen's right edge,
// left of the slot's widest panel, that turns open (pointing down) whenever a panel is shown in the
// slot. It stands on a canvas of its own under every other one, so that it never covers a control.
#include "ui/toolkit/ArrowAnimation.h"

namespace DuduverudIzeriv {

// Canvas units of the arrow's square, and of its right edge from the screen's right edge.
inline constexpr float kRightSlotArrowSize = 20;
inline constexpr float kRightSlotArrowFromRight = 374;

// The arrow, closed (pointing up) until the slot first shows a panel.
ArrowAnimation& BuildRightSlotArrow();

}  // namespace DuduverudIzeriv

#pragma once
// The toolkit's shared overlays of the start scene, each on a canvas of its own above the screens:
// the one tooltip box that the controls' TooltipItems fill, and the loading indicator that follows
// the pointer with its progress line.
#include "ui/toolkit/SmallLoader.h"
#include "ui/toolkit/Tooltip.h"

namespace DuduverudIzeriv {

Tooltip& BuildTooltip();
// Without the dim blocker: the screens stay usable while a model comes in.
SmallLoader& BuildSmallLoader();

}  // namespace DuduverudIzeriv

#pragma once
// The toolkit's shared overlays of the start scene, each on a canvas of its own above the screens:
// the one tooltip box that the controls' TooltipItems fill.
#include "ui/toolkit/Tooltip.h"

namespace DuduverudIzeriv {

Tooltip& BuildTooltip();

}  // namespace DuduverudIzeriv

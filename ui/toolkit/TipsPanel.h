#pragma once
// The tips card of the start scene: a small card over the screens, low on the right above the
// camera panel, that shows one tip page at a time, with buttons to the previous and the next tip
// and one that closes it. The tips controller on the card's canvas brings a random page from time
// to time while the user's switch is on.
#include "ui/toolkit/TipsController.h"

namespace DuduverudIzeriv {

// The pages in the order of the controller's topic table: "cells" 0, "plan3" 1, "light" 2,
// "wall" 3, "catalog" 4, "complex" 5, "textures" 6.
inline constexpr int kTipPageCount = 7;
const char* TipPageText(int page);

TipsController& BuildTipsPanel();

}  // namespace DuduverudIzeriv

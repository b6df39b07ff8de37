#pragma once
// The help slides («Помощь» in the main menu's «Общее»): the panel showing one slide of the help
// set on show at a time, a toggle per slide, the left and right arrows, the video channel and the
// online manual; a click beside the panel closes it. The planner's set is downloaded from the
// resources server at start-up, the wardrobe constructor's when that mode first opens; a set that
// cannot be downloaded closes the panel and offers the manual.
#include "core/base/StartScene.h"

namespace DuduverudIzeriv {

class FAQToggleGenerator;

// The folder of the help packages on the resources server.
inline constexpr const char* kHelpSlidesFolder = "Help";

FAQToggleGenerator& InstallHelpSlides(StartScene& scene);

}  // namespace DuduverudIzeriv

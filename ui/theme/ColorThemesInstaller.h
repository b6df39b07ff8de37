#pragma once
// The interface's colour themes: the painter over the main screen's frame with its presets, the
// configuration-file loader and the chooser window behind «Общее» → «Цветовая тема».

#include "core/base/StartScene.h"

namespace DuduverudIzeriv {

class UiColorManager;

// Needs the main screen's frame ("ScreenFrameCanvas") and the main menu built.
UiColorManager& InstallColorThemes(StartScene& scene);

}  // namespace DuduverudIzeriv

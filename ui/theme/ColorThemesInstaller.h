#pragma once
// The interface's colour themes: the painter over the main screen's frame with its presets, the
// configuration-file loader and the chooser window behind «Общее» → «Цветовая тема».

#include "core/base/StartScene.h"

namespace DuduverudIzeriv {

class UiColorManager;

// The colour of a labelled button's face, of its lit face and of its label: the slots of the
// default preset, the colours the main screen's frame is designed in.
inline constexpr int kThemeSlotFace = 0, kThemeSlotLitFace = 1, kThemeSlotInk = 2;

// Needs the main screen's frame ("ScreenFrameCanvas") and the main menu built.
UiColorManager& InstallColorThemes(StartScene& scene);

}  // namespace DuduverudIzeriv

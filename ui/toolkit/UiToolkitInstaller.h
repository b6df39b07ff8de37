#pragma once
// The UI toolkit's part of the start scene: the UI event system, through which the pointer reaches
// the UI; the 3D views take input only where it finds no UI under the pointer; the shared
// tooltip; the loading indicator (SmallLoader); the tips card and its controller; the cursor
// canvas's pointer pictures (CursorManager); the system pointer's shape (MouseController). Fails
// the start when the interface's font cannot be read.

#include "core/base/StartScene.h"

namespace DuduverudIzeriv {

void InstallUiToolkit(StartScene& scene);

// Once every installer has built its screens: each button and input field of the scene, inactive
// ones and templates included, asks the pointer controller for its shape while the pointer is
// over it (copies made later from those templates carry their helper).
void InstallPointerHelpers(StartScene& scene);

}  // namespace DuduverudIzeriv

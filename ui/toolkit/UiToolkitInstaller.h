#pragma once
// The UI toolkit's part of the start scene: the UI event system, through which the pointer reaches
// the UI; the 3D views take input only where it finds no UI under the pointer; the shared
// tooltip; the loading indicator (SmallLoader); the tips card and its controller; the cursor
// canvas's pointer pictures (CursorManager). Fails the start
// when the interface's font cannot be read.

#include "core/base/StartScene.h"

namespace DuduverudIzeriv {

void InstallUiToolkit(StartScene& scene);

}  // namespace DuduverudIzeriv

#pragma once
// The room editor in the start scene: RoomTestGUI (selection, placing, moving, the registry of the
// scene's furniture) with its pointer input (RoomObjectsPositioningController), the shortcuts
// (HotKeysManager) and the bounds colours of the selection box.

#include "core/base/StartScene.h"

namespace DuduverudIzeriv {

class RoomTestGUI;

RoomTestGUI& InstallEditor(StartScene& scene);

}  // namespace DuduverudIzeriv

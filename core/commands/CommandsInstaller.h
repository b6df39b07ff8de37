#pragma once
// The command stack in the start scene: CommandsHandler on the managers' object, which hands the
// object, transform, texture and room-object change commands and takes Ctrl+Z / Ctrl+X.

#include "core/base/StartScene.h"

namespace DuduverudIzeriv {

void InstallCommands(StartScene& scene);

}  // namespace DuduverudIzeriv

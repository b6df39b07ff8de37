#pragma once
// The application shell's services in the start scene: the display unit of every size input
// (GlobalUnitsManager, which the settings window's «Единицы» drives).

#include "core/base/StartScene.h"

namespace DuduverudIzeriv {

void InstallShell(StartScene& scene);

}  // namespace DuduverudIzeriv

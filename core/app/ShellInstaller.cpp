#include "core/app/ShellInstaller.h"

#include "core/app/AboutWindow.h"
#include "core/app/ConsoleWindows.h"
#include "core/app/GlobalUnitsManager.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

void InstallShell(StartScene& scene) {
  engine::SceneObject& managers = scene.Managers();
  // No canvas of its own: it serves the size inputs of every canvas; the stored unit comes back
  // on its first frame.
  managers.AddComponent<GlobalUnitsManager>();
  // The log console and the bug report window, with their rows in the main menu's «Общее».
  InstallConsoleWindows(scene);
  // The about dialog, «О программе» in «Общее» (above the console's rows).
  InstallAboutWindow(scene);
}

}  // namespace DuduverudIzeriv

#pragma once
// The about dialog of the start scene («О программе»: the program's version) and its row in the
// main menu's «Общее».
#include "core/base/StartScene.h"

namespace DuduverudIzeriv {

class AboutProgramController;

AboutProgramController& InstallAboutWindow(StartScene& scene);

}  // namespace DuduverudIzeriv

#pragma once
// The editor panels in the start scene: the project title of the right panel (RightPanelTitle,
// handed as IProjectTitle), which the plan mode names and the room saver saves under.

#include "core/base/StartScene.h"

namespace DuduverudIzeriv {

class RightPanelTitle;

RightPanelTitle& InstallPanels(StartScene& scene);

}  // namespace DuduverudIzeriv

#pragma once
// The AR mode in the start scene: the mode (ARProjectManager) over the ARCore back end, handed to
// the mode switcher, which the selection ring's «Режим AR» opens. Where the device has no AR
// services (a desktop), the back end's check reports it unsupported: the alert says so and the
// previous mode comes back on the next frame.

#include "core/app/ProjectManager.h"
#include "core/base/StartScene.h"

namespace DuduverudIzeriv {

void InstallArMode(StartScene& scene, ProjectManager& modes);

}  // namespace DuduverudIzeriv

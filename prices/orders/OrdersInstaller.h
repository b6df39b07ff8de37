#pragma once
// The joints between the estimate window and the estimate exports (which are neighbours that do
// not know each other): the window's export options fill and follow the export settings.

#include "core/base/StartScene.h"

namespace DuduverudIzeriv {

void InstallOrders(StartScene& scene);

}  // namespace DuduverudIzeriv

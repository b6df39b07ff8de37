#pragma once
// The content updates, the company catalog choice and the application configuration in the start
// scene: the bundle, catalog and texture update managers fed by the bundle loader's version list
// and the catalog choice; the full-screen choice panel; the update notice with its marks and the
// notifier window, fed by the five checks; the application configuration component that the
// program configuration hands every main configuration to.

#include "core/base/StartScene.h"

namespace DuduverudIzeriv {

void InstallContentUpdates(StartScene& scene);

}  // namespace DuduverudIzeriv

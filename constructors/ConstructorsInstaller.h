#pragma once
// The furniture constructors in the start scene: the constructor configuration manager
// (CunstructorConfigsManager), handed as ICunstructorConfigsManager, IConstructorConfigs and
// IConstructorConfigsFile; the catalog loader feeds it the company file.

#include "core/base/StartScene.h"

namespace DuduverudIzeriv {

void InstallConstructors(StartScene& scene);

}  // namespace DuduverudIzeriv

#pragma once
// The furniture constructors in the start scene: the constructor configuration manager
// (CunstructorConfigsManager), handed as ICunstructorConfigsManager, IConstructorConfigs and
// IConstructorConfigsFile, which the catalog loader feeds the company file; and the factory of
// the constructors that constructor room objects hold (RoomObjectConstructors, handed as
// IRoomObjectConstructors).

#include "core/base/StartScene.h"

namespace DuduverudIzeriv {

void InstallConstructors(StartScene& scene);

}  // namespace DuduverudIzeriv

#pragma once
// The furniture constructors in the start scene: the constructor configuration manager
// (CunstructorConfigsManager), handed as ICunstructorConfigsManager, IConstructorConfigs and
// IConstructorConfigsFile, which the catalog loader feeds the company file; and the factory of
// the constructors that constructor room objects hold (RoomObjectConstructors, handed as
// IRoomObjectConstructors); and the wardrobe constructor's manager (CupboardManager, with its
// room cover, inactive until the wardrobe mode shows it), which publishes the "Cupboards" store to
// JsonSaverManager, with the wardrobe bake handed as ICupboardGeometryBaker; the wardrobe editor
// (CupboardTestGUI, disabled until the mode shows it) with its right-slot panel (CupboardPanel) and
// its filling catalog (CupboardMenu) on a canvas of their own; the module constructor
// (FurnitureModuleManager with its input on an inactive scene object of its own, its menu and
// context buttons on that canvas), which the module mode opens.

#include "core/base/StartScene.h"

namespace DuduverudIzeriv {

void InstallConstructors(StartScene& scene);

}  // namespace DuduverudIzeriv

#include "core/commands/CommandsInstaller.h"

#include "core/commands/CommandsHandler.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

void InstallCommands(StartScene& scene) { scene.Managers().AddComponent<CommandsHandler>(); }

}  // namespace DuduverudIzeriv

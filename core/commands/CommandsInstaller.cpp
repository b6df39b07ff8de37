#include "core/commands/CommandsInstaller.h"

#include "core/commands/CommandsHandler.h"
#include "core/undo/DestroyedObjectsContainer.h"
#include "core/undo/UndoManager.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

void InstallCommands(StartScene& scene) {
  engine::SceneObject& managers = scene.Managers();
  // Ctrl+Z / Ctrl+X run through the command stack.
  managers.AddComponent<CommandsHandler>();
  // The snapshot undo listens to the entity registry; it records only when its automatic
  // recording is switched on (off here), and nothing undoes through it: Ctrl+Z stays the stack's.
  // The plan made before it is its fabric.
  managers.AddComponent<UndoManager>();
  // Deleted objects held inactive under their own object; emptied on every project load.
  engine::SceneObject::Create("DestroyedObjectsContainer")->AddComponent<DestroyedObjectsContainer>();
}

}  // namespace DuduverudIzeriv

#pragma once
// IObjectCommands: how code below the command stack records the creation and deletion of room
// objects. The command stack implements it and hands itself (Provider) in its creation step.

#include <memory>

#include "core/undo/ICommnad.h"
#include "engine/math/Vector3.h"

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

class IObjectCommands {
 public:
  virtual ~IObjectCommands() = default;

  // Records a create command for the object (nothing while creation recording is locked).
  virtual void CreateCommand(engine::SceneObject* go) = 0;
  // Takes the snapshot and deletes the object.
  virtual void DestroyCommand(engine::SceneObject* go, const engine::Vector3& position) = 0;
  // Records a command that has already taken effect; false when the stack keeps no such commands.
  virtual bool AddCommand(std::shared_ptr<ICommnad> command) {
    (void)command;
    return false;
  }
};

}  // namespace DuduverudIzeriv

#pragma once
// CreateCommand and DestroyCommand: an object created or deleted in the room editor. Undo of a
// create and redo of a delete delete the object without recording; redo of a create re-creates
// the catalog item through the editor, undo of a delete re-creates the object from its record
// under its entity id. Both finish in frame-driven tasks on the room editor.

#include <memory>
#include <vector>

#include "core/undo/ICommnad.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

struct Furniture;
class BoxArea;
class CommandsHandler;
namespace Serialization {
struct BoxObjectData;
}

class CreateCommand : public ICommnad, public std::enable_shared_from_this<CreateCommand> {
 public:
  struct CreatedObject {
    const Furniture* furniture = nullptr;
    std::shared_ptr<Serialization::BoxObjectData> boxObjectData;
  };

  explicit CreateCommand(engine::SceneObject* go);
  // Redo: re-creates the last deleted state; nothing when none was saved.
  void Execute() override;
  // Undo: saves the object's state and deletes it.
  void UnExecute() override;
  void PushObject();
  void PopObject();

  engine::Handle<::DuduverudIzeriv::CommandsHandler> CommandsHandler;
  engine::Handle<engine::SceneObject> createdObject;
  std::vector<CreatedObject> boxObjectData;  // a stack, newest last
};

class DestroyCommand : public ICommnad, public std::enable_shared_from_this<DestroyCommand> {
 public:
  struct DeletedObject {
    engine::Handle<BoxArea> parentArea;
    const Furniture* furniture = nullptr;
    std::shared_ptr<Serialization::BoxObjectData> boxObjectData;
  };

  // Takes the snapshot and deletes the object (at the end of the frame).
  DestroyCommand(engine::SceneObject* objectToDestroy, const engine::Vector3& realPosition);
  // Redo: deletes the restored object again.
  void Execute() override { DeleteDeletedObject(); }
  // Undo: re-creates the object in its area from the snapshot.
  void UnExecute() override { RestoreDeletedObject(); }
  void RestoreDeletedObject();
  void DeleteDeletedObject();
  // True when the snapshot was taken, so an undo can bring the object back.
  bool HasSnapshot() const { return static_cast<bool>(boxObjectData.boxObjectData); }

  engine::Handle<::DuduverudIzeriv::CommandsHandler> CommandsHandler;
  engine::Handle<engine::SceneObject> destoryedObject;
  DeletedObject boxObjectData;

 private:
  void SerializeObject(engine::SceneObject* objectToDestroy);
};

}  // namespace DuduverudIzeriv

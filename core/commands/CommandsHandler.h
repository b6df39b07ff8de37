#pragma once
// CommandsHandler: the short in-memory undo stack of editing commands, with a cursor; Left Ctrl+Z
// undoes, Left Ctrl+X redoes. Callers record through the factory methods, never build commands.
// Lifecycle: OnCreate registers it and hands it as the IObjectCommands, ITransformCommands and
// IRoomObjectChangeCommands; OnUpdate reads the two key chords.

#include <memory>
#include <utility>
#include <vector>

#include "core/base/MonoSingleton.h"
#include "core/undo/ICommnad.h"
#include "core/undo/IObjectCommands.h"
#include "core/undo/IRoomObjectChangeCommands.h"
#include "core/undo/ITransformCommands.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"
#include "plan/PlanArea.h"
#include "scene/materials/IMaterialSurface.h"

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

class RoomObject;
class MaterialContainer;
class TextureContainer;
class ISerializer;
class MoveCommand;
class RotateCommand;
class ScaleCommand;
class ChangeTextureCommand;
class ChangeRoomObjectCommand;
class MoveNodeCommand;
class MoveWallCommand;
class CreateWallCommand;
class DestroyWallCommand;
class SplitWallCommand;

class CommandsHandler : public MonoSingleton<CommandsHandler>,
                        public IObjectCommands,
                        public ITransformCommands,
                        public IRoomObjectChangeCommands,
                        public ITextureChangeCommands {
 public:
  // Oldest command is dropped before an append when more than this many are held, so at most
  // stackSize + 1 commands are kept.
  int stackSize = 5;
  // Oldest first. Shared so that a caller may keep updating a command it was handed.
  std::vector<std::shared_ptr<ICommnad>> commands;
  // Commands below the cursor are in effect; at and above it they were undone.
  int currentCommandNumber = 0;

  bool LockCreateCommand() const { return lockCreateCommand_; }
  void SetLockCreateCommand(bool lock) { lockCreateCommand_ = lock; }

  /* CURSOR */
  void Undo();
  // Logs "Redo <cursor> <count>" first, also when there is nothing to redo.
  void Redo();
  // Records a command that has already taken effect; undone commands are discarded first.
  void AddCommandToStack(std::shared_ptr<ICommnad> command);
  void ClearCommands();
  // Whether a command was recorded, undone or redone since the stack was last cleared (a project
  // opened or begun), and the game time of the last such change.
  bool HasChanges() const { return changed_; }
  float LastChangeTime() const { return lastChangeTime_; }
  void RemoveCommandFromStack(const ICommnad* command);
  // Drops every floor-plan command (after a plan edit that cannot be undone, so that no entry
  // refers to merged or disposed nodes and walls).
  void RemovePlanCommands();
  void UpdateLastRotateCommand(const engine::Vector3& targetRotation);
  void UpdateLastMoveCommand(const engine::Vector3& targetPosition);

  /* FACTORIES (each records its command) */
  std::shared_ptr<::DuduverudIzeriv::MoveCommand> MoveCommand(const engine::Vector3& startPos, const engine::Vector3& goalPos,
                                                              RoomObject* targetObject);
  std::shared_ptr<::DuduverudIzeriv::RotateCommand> RotateCommand(const engine::Vector3& startRot,
                                                                  const engine::Vector3& goalRot, RoomObject* targetObject);
  std::shared_ptr<::DuduverudIzeriv::ScaleCommand> ScaleCommand(const engine::Vector3& startScale,
                                                                const engine::Vector3& goalScale, RoomObject* targetObject);
  std::shared_ptr<::DuduverudIzeriv::ChangeTextureCommand> ChangetTextureCommand(MaterialContainer* materialContainer,
                                                                                 TextureContainer* newTextureConatiner,
                                                                                 bool applyToAll);
  void RecordTextureChange(MaterialContainer* container, TextureContainer* texture, bool applyToAll) override {
    ChangetTextureCommand(container, texture, applyToAll);
  }
  void ChangePropertiesCommand(ISerializer* serializer);
  void ChangeMaterialCommand(MaterialContainer* matC);
  std::shared_ptr<::DuduverudIzeriv::ChangeRoomObjectCommand> ChangeRoomObjectCommand(RoomObject* ro);
  std::shared_ptr<IRoomObjectChange> OpenChangeRoomObjectCommand(engine::Component* roomObject) override;
  std::shared_ptr<ITransformCommand> RecordMoveCommand(const engine::Vector3& startPos, const engine::Vector3& goalPos,
                                                       RoomObject* target) override;
  std::shared_ptr<ITransformCommand> RecordRotateCommand(const engine::Vector3& startRot, const engine::Vector3& goalRot,
                                                         RoomObject* target) override;
  std::shared_ptr<ITransformCommand> RecordScaleCommand(const engine::Vector3& startScale,
                                                        const engine::Vector3& goalScale, RoomObject* target) override;
  // Takes the snapshot and deletes the object.
  void DestroyCommand(engine::SceneObject* go, const engine::Vector3& position) override;
  // Records nothing while LockCreateCommand is set, and clears it.
  void CreateCommand(engine::SceneObject* go) override;
  bool AddCommand(std::shared_ptr<ICommnad> command) override {
    if (!command) return false;
    AddCommandToStack(std::move(command));
    return true;
  }
  std::shared_ptr<::DuduverudIzeriv::MoveNodeCommand> MoveNodeCommand(const engine::Vector2& startPos,
                                                                      const engine::Vector2& endPos,
                                                                      const std::shared_ptr<PlanArea::Node>& node);
  std::shared_ptr<::DuduverudIzeriv::MoveWallCommand> MoveWallCommand(const engine::Vector2& n1PrevPosition,
                                                                      const engine::Vector2& n2PrevPosition,
                                                                      const std::shared_ptr<PlanArea::Wall>& wall);
  std::shared_ptr<::DuduverudIzeriv::CreateWallCommand> CreateWallCommand(const std::shared_ptr<PlanArea::Wall>& w);
  std::shared_ptr<::DuduverudIzeriv::DestroyWallCommand> DestroyWallCommand(const std::shared_ptr<PlanArea::Wall>& w);
  std::shared_ptr<::DuduverudIzeriv::SplitWallCommand> SplitWallCommand(const std::shared_ptr<PlanArea::Node>& node);

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void NoteChange();
  bool lockCreateCommand_ = false;
  bool changed_ = false;
  float lastChangeTime_ = 0;
};

}  // namespace DuduverudIzeriv

#pragma once
// ITransformCommand, ITransformCommands: how code below the command stack records an undoable
// move, turn or resize of a room object whose goal keeps changing (a handle drag). The command
// stack implements ITransformCommands and hands itself (Provider) in its creation step.

#include <memory>

#include "core/undo/ICommnad.h"
#include "engine/math/Vector3.h"

namespace DuduverudIzeriv {

class RoomObject;

class ITransformCommand : public ICommnad {
 public:
  // What redo applies: a world position, Euler angles (degrees) or a box size.
  virtual void SetGoal(const engine::Vector3& goal) = 0;
};

class ITransformCommands {
 public:
  virtual ~ITransformCommands() = default;

  // Each records its command (already in effect) and answers it, so that the goal can follow.
  virtual std::shared_ptr<ITransformCommand> RecordMoveCommand(const engine::Vector3& startPos,
                                                               const engine::Vector3& goalPos, RoomObject* target) = 0;
  virtual std::shared_ptr<ITransformCommand> RecordRotateCommand(const engine::Vector3& startRot,
                                                                 const engine::Vector3& goalRot, RoomObject* target) = 0;
  virtual std::shared_ptr<ITransformCommand> RecordScaleCommand(const engine::Vector3& startScale,
                                                                const engine::Vector3& goalScale, RoomObject* target) = 0;
};

}  // namespace DuduverudIzeriv

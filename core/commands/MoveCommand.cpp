/*
 * Applies a stored position, rotation or scale to a room object through that object's own setters.
 * The values are absolute, so running a command twice gives the same result as once, and a command
 * whose object is gone does nothing.
 */
#include "core/commands/MoveCommand.h"

#include "scene/room/RoomObject.h"

namespace DuduverudIzeriv {

// Building the command does not move the object. With prev (0, 0, 0) and next (2, 0, 0), Execute
// puts it at x = 2 and UnExecute back at x = 0.
MoveCommand::MoveCommand(const engine::Vector3& prev, const engine::Vector3& next, RoomObject* target)
    : prevPosition(prev), newPosition(next), objectToMove(target) {}
void MoveCommand::Execute() {
  if (RoomObject* o = objectToMove.Get()) o->SetWorldPosition(newPosition);
}
void MoveCommand::UnExecute() {
  if (RoomObject* o = objectToMove.Get()) o->SetWorldPosition(prevPosition);
}

RotateCommand::RotateCommand(const engine::Vector3& prev, const engine::Vector3& next, RoomObject* target)
    : prevRotation(prev), newRotation(next), objectToRotate(target) {}
void RotateCommand::Execute() {
  if (RoomObject* o = objectToRotate.Get()) o->UpdateRotation(newRotation);
}
void RotateCommand::UnExecute() {
  if (RoomObject* o = objectToRotate.Get()) o->UpdateRotation(prevRotation);
}

ScaleCommand::ScaleCommand(const engine::Vector3& prev, const engine::Vector3& next, RoomObject* target)
    : prevScale(prev), newScale(next), objectToScale(target) {}
void ScaleCommand::Execute() {
  if (RoomObject* o = objectToScale.Get()) o->SetScaleAndUpdateMetrics(newScale);
}
void ScaleCommand::UnExecute() {
  if (RoomObject* o = objectToScale.Get()) o->SetScaleAndUpdateMetrics(prevScale);
}

}  // namespace DuduverudIzeriv

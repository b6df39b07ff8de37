/*
 * Pairs an old and a new value with a handle to the object they belong to. Changing the goal
 * through the common base replaces only the new value, so undo still returns to the state given at
 * construction.
 */
#pragma once
// MoveCommand, RotateCommand, ScaleCommand: a room object's world position, rotation angles
// (degrees) or scale before and after a change.

#include "core/undo/ITransformCommands.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"

namespace DuduverudIzeriv {

class RoomObject;

class MoveCommand : public ITransformCommand {
 public:
  MoveCommand(const engine::Vector3& prevPosition, const engine::Vector3& newPosition, RoomObject* objectToMove);
  void SetTargetPosition(const engine::Vector3& position) { newPosition = position; }
  // Same effect as SetTargetPosition, but callable without knowing the concrete command. The
  // object itself moves only at the next Execute.
  void SetGoal(const engine::Vector3& goal) override { newPosition = goal; }
  void Execute() override;
  void UnExecute() override;

  engine::Vector3 prevPosition, newPosition;
  // A handle, not ownership: it is looked up on each use, so the command may outlive the object.
  engine::Handle<RoomObject> objectToMove;
};

class RotateCommand : public ITransformCommand {
 public:
  RotateCommand(const engine::Vector3& prevRotation, const engine::Vector3& newRotation, RoomObject* objectToRotate);
  void SetTargetRotation(const engine::Vector3& rotation) { newRotation = rotation; }
  void SetGoal(const engine::Vector3& goal) override { newRotation = goal; }
  void Execute() override;
  void UnExecute() override;

  engine::Vector3 prevRotation, newRotation;
  engine::Handle<RoomObject> objectToRotate;
};

class ScaleCommand : public ITransformCommand {
 public:
  ScaleCommand(const engine::Vector3& prevScale, const engine::Vector3& newScale, RoomObject* objectToScale);
  void SetTargetScale(const engine::Vector3& scale) { newScale = scale; }
  // Replaces the redo value alone; prevScale stays as constructed.
  void SetGoal(const engine::Vector3& goal) override { newScale = goal; }
  void Execute() override;
  void UnExecute() override;

  engine::Vector3 prevScale, newScale;
  engine::Handle<RoomObject> objectToScale;
};

}  // namespace DuduverudIzeriv

#pragma once
// MoveCommand, RotateCommand, ScaleCommand: a room object's world position, rotation angles
// (degrees) or scale before and after a change.

#include "core/undo/ICommnad.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"

namespace DuduverudIzeriv {

class RoomObject;

class MoveCommand : public ICommnad {
 public:
  MoveCommand(const engine::Vector3& prevPosition, const engine::Vector3& newPosition, RoomObject* objectToMove);
  void SetTargetPosition(const engine::Vector3& position) { newPosition = position; }
  void Execute() override;
  void UnExecute() override;

  engine::Vector3 prevPosition, newPosition;
  engine::Handle<RoomObject> objectToMove;
};

class RotateCommand : public ICommnad {
 public:
  RotateCommand(const engine::Vector3& prevRotation, const engine::Vector3& newRotation, RoomObject* objectToRotate);
  void SetTargetRotation(const engine::Vector3& rotation) { newRotation = rotation; }
  void Execute() override;
  void UnExecute() override;

  engine::Vector3 prevRotation, newRotation;
  engine::Handle<RoomObject> objectToRotate;
};

class ScaleCommand : public ICommnad {
 public:
  ScaleCommand(const engine::Vector3& prevScale, const engine::Vector3& newScale, RoomObject* objectToScale);
  void SetTargetScale(const engine::Vector3& scale) { newScale = scale; }
  void Execute() override;
  void UnExecute() override;

  engine::Vector3 prevScale, newScale;
  engine::Handle<RoomObject> objectToScale;
};

}  // namespace DuduverudIzeriv

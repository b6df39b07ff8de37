#pragma once
// CameraPosition: one pose of the room camera (camera, target, orbit angles, orthographic size
// and distance), taken by RoomCamera::GetCachedCameraPosition and applied by
// SetCameraPositionFromCachedPosition; the saved views keep lists of them.

#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace DuduverudIzeriv {

struct CameraPosition {
  std::string name = "Позиция ";
  int id = 0;
  engine::Vector3 cameraPosition;
  engine::Quaternion cameraRotation = engine::Quaternion::Identity();
  engine::Vector3 targetPosition;
  engine::Vector2 mouseRotation;  // (xRot, yRot)
  float orthoSize = 0;
  float desiredDistance = 0;
  bool showInEstimate = true;

  // name, a blank and the id (the default name already ends in a blank).
  std::string Name() const { return name + " " + std::to_string(id); }
  // Every field but name, id and showInEstimate.
  void UpdateCameraPosition(const CameraPosition& other) {
    cameraPosition = other.cameraPosition;
    cameraRotation = other.cameraRotation;
    targetPosition = other.targetPosition;
    mouseRotation = other.mouseRotation;
    orthoSize = other.orthoSize;
    desiredDistance = other.desiredDistance;
  }
};

}  // namespace DuduverudIzeriv

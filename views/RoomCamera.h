#pragma once
// RoomCamera: the plan's camera controller.

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace DuduverudIzeriv {

class RoomCamera : public engine::Component {
 public:
  // Puts the camera back to its start position.
  virtual void ResetCamera() {}
  // Places the room camera.
  virtual void SetPosition(const engine::Vector3& p) { (void)p; }
};

}  // namespace DuduverudIzeriv

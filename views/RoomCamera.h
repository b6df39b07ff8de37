#pragma once
// RoomCamera: the plan's camera controller.

#include "engine/scene/Component.h"

namespace DuduverudIzeriv {

class RoomCamera : public engine::Component {
 public:
  // Puts the camera back to its start position.
  virtual void ResetCamera() {}
};

}  // namespace DuduverudIzeriv

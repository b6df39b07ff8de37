#pragma once
// CameraController: the orbit camera of the viewer and the constructors.

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace DuduverudIzeriv {

class CameraController : public engine::Component {
 public:
  // The camera turns around this point.
  virtual void SetTargetPosition(const engine::Vector3& p) { (void)p; }
};

}  // namespace DuduverudIzeriv

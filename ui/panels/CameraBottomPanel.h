#pragma once
// CameraBottomPanel: the camera buttons at the bottom of the screen. Uses the Singleton creation
// step.

#include "core/base/Singleton.h"

namespace DuduverudIzeriv {

// Not built yet: the camera buttons; SetActive does nothing.
class CameraBottomPanel : public Singleton<CameraBottomPanel> {
 public:
  virtual void SetActive(bool active) { (void)active; }
};

}  // namespace DuduverudIzeriv

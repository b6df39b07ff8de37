#pragma once
// CameraBottomPanel: the camera buttons at the bottom of the screen. Uses the Singleton creation
// step.

#include "core/base/Singleton.h"

namespace DuduverudIzeriv {

class CameraBottomPanel : public Singleton<CameraBottomPanel> {
 public:
  virtual void SetActive(bool active) { (void)active; }
};

}  // namespace DuduverudIzeriv

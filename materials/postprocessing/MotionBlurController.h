#pragma once
// MotionBlurController: motion blur switched by exact parameters only (no menu control).

#include "materials/postprocessing/BasePostProcessController.h"

namespace DuduverudIzeriv {

class MotionBlurController : public BasePostProcessController {
 public:
  // The enabled flag with override.
  void SetParams(bool enabled) {
    if (engine::MotionBlur* blur = Effect<engine::MotionBlur>()) blur->enabled.Override(enabled);
  }
};

}  // namespace DuduverudIzeriv

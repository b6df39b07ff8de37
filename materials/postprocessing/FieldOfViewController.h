#pragma once
// FieldOfViewController: depth of field set by exact parameters only (no menu control).

#include "materials/postprocessing/BasePostProcessController.h"

namespace DuduverudIzeriv {

class FieldOfViewController : public BasePostProcessController {
 public:
  // The enabled flag with override; focus distance (metres) and aperture with their override
  // flag equal to `enabled`; the focal length (millimetres) with override.
  void SetParams(bool enabled, float distance, float apertute, float focusLenght);
};

}  // namespace DuduverudIzeriv

#pragma once
// MaterialsManager: the wireframe view and colour marks of the scene. Uses the Singleton creation step.

#include "core/app/Singleton.h"

namespace DuduverudIzeriv {

class MaterialsManager : public Singleton<MaterialsManager> {
 public:
  bool isActive = false;  // the wireframe view is on

  // Leaves the wireframe view.
  virtual void HideWireframeMode() { isActive = false; }
};

}  // namespace DuduverudIzeriv

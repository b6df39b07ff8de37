#pragma once
// ComplexObjectMenu: the menu of a composite object. Uses the Singleton creation step.

#include "core/base/Singleton.h"
#include "engine/scene/Handle.h"

namespace DuduverudIzeriv {

class FurnitureController;

class ComplexObjectMenu : public Singleton<ComplexObjectMenu> {
 public:
  engine::Handle<FurnitureController> currentController;

  // Not built yet: the composite object's menu; it is never open, so this answers false.
  virtual bool IsComplexObjectActive() const { return false; }
  // The composite object's furniture component; null when none.
  virtual FurnitureController* GetCurrentActiveObject() const { return currentController.Get(); }
};

}  // namespace DuduverudIzeriv

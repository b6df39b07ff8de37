#pragma once
// FurnitureModuleMenu: the module constructor's side menu. Uses the Singleton creation step.

#include "core/base/Singleton.h"

namespace DuduverudIzeriv {

// Not built yet: the module constructor's side menu; every call does nothing.
class FurnitureModuleMenu : public Singleton<FurnitureModuleMenu> {
 public:
  virtual void SetActivePanel(bool active) { (void)active; }
  virtual void Hide() {}
};

}  // namespace DuduverudIzeriv

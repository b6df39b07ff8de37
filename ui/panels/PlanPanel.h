#pragma once
// PlanPanel: the plan's side panel.

#include "engine/scene/Component.h"

namespace DuduverudIzeriv {

// Not built yet: the plan's side panel; every call does nothing.
class PlanPanel : public engine::Component {
 public:
  virtual void ShowMenu() {}
  virtual void ShowObjectsList() {}
};

}  // namespace DuduverudIzeriv

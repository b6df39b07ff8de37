#pragma once
// KitchenPanel: the kitchen constructor's side panel.

#include "engine/scene/Component.h"

namespace DuduverudIzeriv {

// Not built yet: the kitchen constructor's side panel; ShowMenu does nothing.
class KitchenPanel : public engine::Component {
 public:
  virtual void ShowMenu() {}
};

}  // namespace DuduverudIzeriv

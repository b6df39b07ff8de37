#pragma once
// KitchenPanel: the kitchen constructor's side panel.

#include "engine/scene/Component.h"

namespace DuduverudIzeriv {

class KitchenPanel : public engine::Component {
 public:
  virtual void ShowMenu() {}
};

}  // namespace DuduverudIzeriv

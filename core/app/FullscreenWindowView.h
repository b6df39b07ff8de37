#pragma once
// FullscreenWindowView: a panel that slides in with the slide animation on its own scene object.
// Lifecycle: OnStart shows it.

#include "engine/scene/Component.h"

namespace DuduverudIzeriv {

class FullscreenWindowView : public engine::Component {
 public:
  void Show();
  void Close();

 protected:
  void OnStart() override;
};

}  // namespace DuduverudIzeriv

#pragma once
// ArrowAnimation: turns a fold arrow between an open and a closed angle.

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"

namespace DuduverudIzeriv {

class ArrowAnimation : public engine::Component {
 public:
  engine::Handle<engine::ui::Image> arrow;
  engine::Vector3 openArrowRotation{0, 0, -90};
  engine::Vector3 closeArrowRotation{0, 0, 90};
  float durationArrowAnimation = 0.5f;
  bool show = false;

  void Show() { TurnTo(true); }
  void Hide() { TurnTo(false); }
  void ShowHide() {
    if (show)
      Hide();
    else
      Show();
  }

 private:
  void TurnTo(bool open);
  engine::tween::TweenPtr tween;
};

}  // namespace DuduverudIzeriv

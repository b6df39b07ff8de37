#pragma once
// UIAlphaTween: fades a graphic's alpha from a start to a target value, once.
// Lifecycle: OnEnable (starts when playOnEnable), OnDisable (completes the fade).

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"

namespace DuduverudIzeriv {

class UIAlphaTween : public engine::Component {
 public:
  engine::Handle<engine::ui::Graphic> target;
  float targetAlpha = 1;
  float startAlpha = 0.2f;
  float duration = 2;
  bool playOnEnable = false;

  void StartTween();
  // Ends the fade at once at targetAlpha.
  void StopTween();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::tween::TweenPtr tween;
};

}  // namespace DuduverudIzeriv

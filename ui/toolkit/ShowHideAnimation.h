#pragma once
// ShowHideAnimation: slides a panel out of the screen and back. onShow/onHide run once at the end
// of the next completed slide. Lifecycle: OnStart (screen size, Init), OnUpdate (screen resize).

#include <functional>

#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace DuduverudIzeriv {

enum class ShowHideDirection { Left = 0, Right = 1, Up = 2, Down = 3 };

class ShowHideAnimation : public engine::Component {
 public:
  engine::Handle<engine::ui::RectTransform> rectTransform;  // the own one when not set
  float showHideDuration = 0.25f;
  bool horizontalOffset = true;  // slide along x (own width), else along y (own height)
  bool showAtStart = false;
  ShowHideDirection direction = ShowHideDirection::Left;
  float offsetDistance = 0;  // beyond the own size
  engine::ActionList onShow, onHide;
  engine::Event<> onStartShowing, onStartHiding;
  bool activateSceneObject = false;
  bool deactivateSceneObject = false;  // with activateSceneObject: deactivate at the end of a hide

  void Show();
  void Hide();
  void Hide(std::function<void()> callback);
  void ShowHide();
  bool IsShown() const { return showen; }
  // Completes the running slide at once (its end actions run).
  void StopCurrentTween();
  void Init();
  void RecalculateOffset();
  // True when the screen size changed and the offset was recomputed.
  bool OnScreenResized();
  // Does nothing: a slide never switches the event system off, so there is nothing to switch on.
  void ActivateEventSystem() {}

  const engine::Vector2& StartPosition() const { return startPosition; }
  const engine::Vector2& OffsetPosition() const { return offsetPosition; }
  bool IsSliding() const { return currentTween && currentTween->IsActive(); }

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  engine::Vector2 SignedOffset() const;
  engine::SceneObject* Moved() const;

  engine::Vector2 resolution;
  engine::Vector2 startPosition, offsetPosition, offset;
  bool showen = false;
  bool inited = false;
  engine::tween::TweenPtr currentTween;
};

}  // namespace DuduverudIzeriv

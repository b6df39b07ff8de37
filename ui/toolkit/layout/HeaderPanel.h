#pragma once
// HeaderPanel: the collapsible section header of lists and panels: the content shown and hidden,
// the arrow turned and the layout's minimum size animated between the header's size and the open
// size. Lifecycle: OnCreate (arrow placement, start state), OnStart (the layout's size fitter),
// OnDisable (opens at once when showOnDisable).

#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"

namespace DuduverudIzeriv {

class LayoutElementSizeFitter;

class HeaderPanel : public engine::Component {
 public:
  engine::Handle<engine::ui::LayoutElement> layout;
  engine::Vector2 layoutMinSize{0, 0};
  engine::Vector2 headerSize{0, 0};
  engine::Handle<engine::SceneObject> panel;
  engine::Handle<engine::ui::Image> arrow;
  engine::Vector3 openArrowRotation{0, 0, -90};
  engine::Vector3 closeArrowRotation{0, 0, 90};
  float durationArrowAnimation = 0.5f;
  engine::Vector2 arrowOffsetPosition{0, 0};
  engine::Handle<engine::ui::Text> title;
  bool hideAtStart = false;
  bool showOnDisable = false;
  std::string showText, hideText;
  engine::tween::TweenPtr arrowTween, layoutTween;
  engine::Handle<LayoutElementSizeFitter> fitter;

  void Show();
  void Hide();
  void ShowHide();
  void ForceShow();
  void ForceHide();
  void SetTitle(const std::string& name);
  bool IsShowen() const { return panel.Exists() && panel->ActiveSelf(); }
  void SwitchArrow();
  void ForceOpenArrow();
  void ForceCloseArrow();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDisable() override;
  // A copy's references point into the copy; its tweens are its own.
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void TakeHeaderSize();
  void StopAnimations();
  void TweenArrow(engine::Vector3 to);
  void TweenLayout(engine::Vector2 to);
  void Completed();
  void CompleteTweens();
};

}  // namespace DuduverudIzeriv

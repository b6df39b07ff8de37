/*
 * Opens and closes a section by switching its panel object at once and tweening the arrow and the
 * layout's minimum size. Show and Hide stop running tweens, switch the panel and start new tweens;
 * Completed then hands the height back to the size fitter. ForceShow and ForceHide take the same
 * path but complete the tweens immediately. The panel's active state is what tells open from
 * closed, while headerSize and layoutMinSize hold the two sizes the layout moves between.
 */
#include "ui/toolkit/layout/HeaderPanel.h"

#include <cmath>

#include "engine/ui/RectTransform.h"
#include "ui/toolkit/layout/LayoutElementSizeFitter.h"

namespace DuduverudIzeriv {

namespace {

// An object without a RectTransform counts as the default Vector2.
engine::Vector2 SizeOf(const engine::SceneObject& o) {
  const auto* rect = engine::ui::RectTransform::Of(o);
  return rect ? rect->GetRect().size() : engine::Vector2();
}

}  // namespace

void HeaderPanel::OnCreate() {
  if (engine::ui::Image* a = arrow.Get()) {
    if (auto* rect = engine::ui::RectTransform::Of(a->GetSceneObject())) {
      // With a centred pivot the arrow turns in place.
      rect->SetPivot({0.5f, 0.5f});
      const engine::Vector2 at = rect->GetAnchoredPosition();
      // The x offset, less the arrow's width, replaces the old x, while the y offset is added to
      // the old y: offset (-10, 5), width 20 and old y 2 give (-30, 7).
      rect->SetAnchoredPosition({arrowOffsetPosition.x - rect->GetRect().width, at.y + arrowOffsetPosition.y});
    }
  }
  if (hideAtStart) {
    if (panel.Exists()) panel->SetActive(false);
    ForceCloseArrow();
  } else {
    // Only the arrow is set here; the panel keeps the active state it already has.
    ForceOpenArrow();
  }
}

void HeaderPanel::OnCloned(const engine::CloneMap& map) {
  layout = map.Remap(layout);
  panel = map.Remap(panel);
  arrow = map.Remap(arrow);
  title = map.Remap(title);
  fitter = map.Remap(fitter);
  // The copied pointers would refer to the original's tweens, which the copy must not stop.
  arrowTween = layoutTween = nullptr;
}

void HeaderPanel::OnStart() {
  if (!fitter.Exists() && layout.Exists()) fitter = layout->GetSceneObject().GetComponent<LayoutElementSizeFitter>();
}

void HeaderPanel::OnDisable() {
  if (showOnDisable) ForceShow();
}

void HeaderPanel::TakeHeaderSize() { headerSize = SizeOf(GetSceneObject()); }

void HeaderPanel::StopAnimations() {
  if (layoutTween) layoutTween->Kill(true);
  if (arrowTween) arrowTween->Kill(false);
  // Cleared so that CompleteTweens acts only on tweens started after this.
  layoutTween = arrowTween = nullptr;
}

void HeaderPanel::TweenArrow(engine::Vector3 to) {
  if (!arrow.Exists()) return;
  arrowTween = engine::tween::Rotate(arrow->GetSceneObject().GetTransform(), to, durationArrowAnimation);
}

void HeaderPanel::TweenLayout(engine::Vector2 to) {
  if (!layout.Exists()) return;
  engine::ui::LayoutElement* element = layout.Get();
  const engine::Vector2 from(element->minWidth, element->minHeight);
  engine::Handle<engine::ui::LayoutElement> target(element);
  auto tween = std::make_shared<engine::tween::Tween>(
      engine::Handle<engine::Component>(element), durationArrowAnimation, [] {},
      [target, from, to](float t) {
        if (!target.Exists()) return;
        // Linear from the size at the start of the tween: a height going from 40 to 240 is 140 at
        // t = 0.5.
        target->minWidth = from.x + (to.x - from.x) * t;
        target->minHeight = from.y + (to.y - from.y) * t;
      });
  // The tween may outlast this component, so the callback holds a handle and checks it.
  engine::Handle<HeaderPanel> self(this);
  tween->OnComplete([self] {
    if (self.Exists()) self->Completed();
  });
  layoutTween = engine::tween::Play(tween);
}

void HeaderPanel::Completed() {
  if (LayoutElementSizeFitter* f = fitter.Get()) {
    // ShowHide switches the fitter off for the animation. Recalculate then replaces the tweened
    // height with one taken from the active contents.
    f->SetEnabled(true);
    f->Recalculate();
  }
  // An open size not yet known is taken from the layout as it stands now.
  if (layoutMinSize.x == 0 && layoutMinSize.y == 0 && layout.Exists())
    layoutMinSize = SizeOf(layout->GetSceneObject());
}

void HeaderPanel::Show() {
  if (!panel.Exists() || panel->ActiveSelf()) return;
  TakeHeaderSize();
  StopAnimations();
  panel->SetActive(true);
  TweenArrow(openArrowRotation);
  TweenLayout(layoutMinSize);
  if (title.Exists() && !showText.empty()) title->SetText(showText);
}

void HeaderPanel::Hide() {
  if (!panel.Exists() || !panel->ActiveSelf()) return;
  TakeHeaderSize();
  StopAnimations();
  // Measured while the panel is still active, because the next Show tweens back to this size.
  if (layout.Exists()) layoutMinSize = SizeOf(layout->GetSceneObject());
  panel->SetActive(false);
  TweenArrow(closeArrowRotation);
  TweenLayout(headerSize);
  if (title.Exists() && !hideText.empty()) title->SetText(hideText);
}

void HeaderPanel::ShowHide() {
  if (!panel.Exists()) return;
  TakeHeaderSize();
  // An enabled fitter would write minHeight in its own OnUpdate and fight the tween; Completed
  // enables it again.
  if (LayoutElementSizeFitter* f = fitter.Get()) f->SetEnabled(false);
  if (panel->ActiveSelf())
    Hide();
  else
    Show();
}

void HeaderPanel::CompleteTweens() {
  if (arrowTween) arrowTween->Complete();
  if (layoutTween) layoutTween->Complete();
}

void HeaderPanel::ForceShow() {
  TakeHeaderSize();
  StopAnimations();
  // Show returns early on an active panel, so the panel is switched off first.
  if (panel.Exists()) panel->SetActive(false);
  Show();
  CompleteTweens();
  ForceOpenArrow();
}

void HeaderPanel::ForceHide() {
  TakeHeaderSize();
  StopAnimations();
  // Hide returns early on an inactive panel, so the panel is switched on first.
  if (panel.Exists()) panel->SetActive(true);
  Hide();
  CompleteTweens();
  ForceCloseArrow();
}

void HeaderPanel::SetTitle(const std::string& name) {
  if (name.empty()) {
    // An empty name hides the whole header object; a later name changes only the text.
    GetSceneObject().SetActive(false);
    return;
  }
  if (title.Exists()) title->SetText(name);
}

// Turns the arrow alone to its other position, judged by its present rotation; the panel is not
// touched.
void HeaderPanel::SwitchArrow() {
  if (arrowTween) arrowTween->Kill(true);
  arrowTween = nullptr;
  if (!arrow.Exists()) return;
  const engine::Vector3 now = arrow->GetSceneObject().GetTransform().GetLocalEulerAngles();
  const engine::Vector3 closed = closeArrowRotation;
  // Brings angles into the range from 0 up to 360 so that equal rotations compare equal: -90
  // becomes 270.
  const auto norm = [](float a) {
    while (a < 0) a += 360;
    while (a >= 360) a -= 360;
    return a;
  };
  const bool isClosed = std::abs(norm(now.x) - norm(closed.x)) < 0.01f && std::abs(norm(now.y) - norm(closed.y)) < 0.01f &&
                        std::abs(norm(now.z) - norm(closed.z)) < 0.01f;
  TweenArrow(isClosed ? openArrowRotation : closeArrowRotation);
}

void HeaderPanel::ForceOpenArrow() {
  // A tween left running would turn the arrow away from the rotation set below.
  if (arrowTween) arrowTween->Kill(false);
  arrowTween = nullptr;
  if (arrow.Exists()) arrow->GetSceneObject().GetTransform().SetLocalEulerAngles(openArrowRotation);
}

void HeaderPanel::ForceCloseArrow() {
  if (arrowTween) arrowTween->Kill(false);
  arrowTween = nullptr;
  if (arrow.Exists()) arrow->GetSceneObject().GetTransform().SetLocalEulerAngles(closeArrowRotation);
}

}  // namespace DuduverudIzeriv

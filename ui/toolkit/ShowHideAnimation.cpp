/*
 * Slides a rectangle between its shown place and a hidden one, displaced by its own size plus
 * offsetDistance. Init records both places once, from OnStart or from the first Show or Hide,
 * whichever comes first. Show and Hide then start a tween towards one of them, and its callbacks
 * run the event lists. Those callbacks hold a handle instead of the bare object, since it may be
 * destroyed while the tween runs.
 */
#include "ui/toolkit/ShowHideAnimation.h"

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

engine::SceneObject* ShowHideAnimation::Moved() const {
  return rectTransform.Exists() ? &rectTransform->GetSceneObject() : nullptr;
}

engine::Vector2 ShowHideAnimation::SignedOffset() const {
  // offset is kept positive and only signed here. A 300 wide panel with a distance of 20 and
  // horizontalOffset gives (320, 0), and Left turns it into (-320, 0). The axis comes from
  // horizontalOffset, so Down changes nothing on a horizontal offset.
  engine::Vector2 v = offset;
  if (direction == ShowHideDirection::Left) v.x = -v.x;
  if (direction == ShowHideDirection::Down) v.y = -v.y;
  return v;
}

void ShowHideAnimation::RecalculateOffset() {
  if (!rectTransform.Exists()) return;
  const engine::Rect rect = rectTransform->GetRect();
  offset = horizontalOffset ? engine::Vector2(rect.width + offsetDistance, 0)
                            : engine::Vector2(0, rect.height + offsetDistance);
}

void ShowHideAnimation::Init() {
  // A second run could record a displaced position as the shown place.
  if (inited) return;
  if (!GetSceneObject().ActiveSelf()) GetSceneObject().SetActive(true);
  if (!rectTransform.Exists()) rectTransform = GetComponent<engine::ui::RectTransform>();
  // inited stays false here, so a later Show or Hide tries again.
  if (!rectTransform.Exists()) return;
  RecalculateOffset();
  // Read before the panel is moved to its hidden place below.
  startPosition = rectTransform->GetAnchoredPosition();
  const engine::Vector2 hidden = startPosition + SignedOffset();
  if (!showAtStart) {
    rectTransform->SetAnchoredPosition(hidden);
    showen = false;
  } else {
    showen = true;
  }
  offsetPosition = hidden;
  inited = true;
}

void ShowHideAnimation::OnStart() {
  resolution = engine::Vector2(static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height()));
  Init();
}

void ShowHideAnimation::OnUpdate() { OnScreenResized(); }

bool ShowHideAnimation::OnScreenResized() {
  const engine::Vector2 now(static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height()));
  if (now.x == resolution.x && now.y == resolution.y) return false;
  resolution = now;
  if (!inited || !rectTransform.Exists()) return true;
  RecalculateOffset();
  offsetPosition = startPosition + SignedOffset();
  engine::SceneObject* moved = Moved();
  // A hidden or inactive panel jumps to the new hidden place, as the old one may no longer suit
  // its size. A shown one stays, and its next Hide uses the new place.
  if (!showen || !moved->ActiveInHierarchy()) rectTransform->SetAnchoredPosition(offsetPosition);
  return true;
}

void ShowHideAnimation::Show() {
  if (!rectTransform.Exists() || !inited) Init();
  if (!rectTransform.Exists()) return;
  // Set when the slide starts, so ShowHide called during it turns the panel back.
  showen = true;
  if (activateSceneObject) Moved()->SetActive(true);
  engine::Handle<ShowHideAnimation> self(this);
  currentTween = engine::tween::AnchorPos(*rectTransform, startPosition, showHideDuration);
  currentTween->OnStart([self] {
    if (self.Exists()) self->onStartShowing.InvokeGuarded("ShowHideAnimation.onStartShowing");
  });
  // The tween is held weakly because a shared pointer in its own callback would keep it alive in a
  // cycle. The comparison keeps a tween that ends late from dropping a newer one.
  currentTween->OnComplete([self, me = std::weak_ptr<engine::tween::Tween>(currentTween)] {
    if (!self.Exists()) return;
    if (self->currentTween == me.lock()) self->currentTween.reset();
    self->onShow.Invoke();
  });
}

void ShowHideAnimation::Hide() {
  if (!rectTransform.Exists() || !inited) Init();
  if (!rectTransform.Exists()) return;
  // When already hidden or inactive, no tween starts and onHide does not run.
  if (!showen || !Moved()->ActiveInHierarchy()) return;
  showen = false;
  engine::Handle<ShowHideAnimation> self(this);
  currentTween = engine::tween::AnchorPos(*rectTransform, offsetPosition, showHideDuration);
  currentTween->OnStart([self] {
    if (self.Exists()) self->onStartHiding.InvokeGuarded("ShowHideAnimation.onStartHiding");
  });
  currentTween->OnComplete([self, me = std::weak_ptr<engine::tween::Tween>(currentTween)] {
    if (!self.Exists()) return;
    if (self->currentTween == me.lock()) self->currentTween.reset();
    self->onHide.Invoke();
    // An onHide action may have destroyed this object.
    if (!self.Exists()) return;
    // An onHide action may also have called Show, which sets showen again; the panel must then
    // stay active. Both flags are needed, so only a panel that Show will activate again is
    // switched off.
    if (self->deactivateSceneObject && self->activateSceneObject && !self->showen)
      if (engine::SceneObject* moved = self->Moved()) moved->SetActive(false);
  });
}

void ShowHideAnimation::Hide(std::function<void()> callback) {
  onHide.Add(std::move(callback));
  Hide();
}

void ShowHideAnimation::ShowHide() {
  if (showen)
    Hide();
  else
    Show();
}

void ShowHideAnimation::StopCurrentTween() {
  // Taken out of currentTween first, so a tween started by a callback during Kill is not cleared
  // here.
  engine::tween::TweenPtr running = std::move(currentTween);
  currentTween.reset();
  if (running) running->Kill(true);
}

}  // namespace DuduverudIzeriv

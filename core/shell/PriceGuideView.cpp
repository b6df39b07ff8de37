/*
 * Shows and hides the guide views, with or without a slide animation. Showing activates the object
 * before the animation starts; an animated hide keeps it active until the animation reports its
 * end, as switching it off earlier would cut the slide short.
 */
#include "core/shell/PriceGuideView.h"

namespace DuduverudIzeriv {

namespace {

void ShowWith(engine::SceneObject& object, const engine::Handle<ShowHideAnimation>& animation) {
  object.SetActive(true);
  if (animation.Exists()) animation->Show();
}

}  // namespace

void PriceGuideView::Show() { ShowWith(GetSceneObject(), showHideAnimation); }

void PriceGuideView::Hide() {
  if (!showHideAnimation.Exists()) {
    GetSceneObject().SetActive(false);
    return;
  }
  engine::Handle<PriceGuideView> self(this);
  // The view may be destroyed while it slides out, hence the handle. Listeners of onHideComplete
  // run after the object is switched off, so they find it already inactive.
  showHideAnimation->Hide([self] {
    if (!self.Exists()) return;
    self->GetSceneObject().SetActive(false);
    self->onHideComplete.Invoke();
  });
}

void PriceGuideView::SetActiveOnlineGuide() {
  if (onlineGuide.Exists()) onlineGuide->SetActive(true);
  if (offlineGuide.Exists()) offlineGuide->SetActive(false);
}

void PriceGuideView::SetActiveOfflineGuide() {
  if (onlineGuide.Exists()) onlineGuide->SetActive(false);
  if (offlineGuide.Exists()) offlineGuide->SetActive(true);
}

void GraphicsGuideView::Show() { ShowWith(GetSceneObject(), showHideAnimation); }

void GraphicsGuideView::Hide() {
  if (!showHideAnimation.Exists()) {
    GetSceneObject().SetActive(false);
    return;
  }
  engine::Handle<GraphicsGuideView> self(this);
  showHideAnimation->Hide([self] {
    if (self.Exists()) self->GetSceneObject().SetActive(false);
  });
}

}  // namespace DuduverudIzeriv

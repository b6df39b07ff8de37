/*
 * Slides a panel in at its start or on Show, and out on Close, through the ShowHideAnimation on
 * the same scene object.
 */
#include "core/app/FullscreenWindowView.h"

#include "engine/core/Log.h"
#include "ui/toolkit/ShowHideAnimation.h"

namespace DuduverudIzeriv {

namespace {

// Looked up afresh at each call; when it is missing, the error names the object and the caller
// does nothing.
ShowHideAnimation* SlideOf(engine::Component& view) {
  auto* animation = view.GetComponent<ShowHideAnimation>();
  if (!animation) engine::Log::Error("FullscreenWindowView: no slide animation on " + view.GetSceneObject().GetName());
  return animation;
}

}  // namespace

void FullscreenWindowView::OnStart() { Show(); }

void FullscreenWindowView::Show() {
  if (ShowHideAnimation* animation = SlideOf(*this)) animation->Show();
}

void FullscreenWindowView::Close() {
  if (ShowHideAnimation* animation = SlideOf(*this)) animation->Hide();
}

}  // namespace DuduverudIzeriv

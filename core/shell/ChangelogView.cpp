/*
 * Opens and closes the changelog window, with a slide when an animation is set and at once
 * otherwise, and fills its two labels.
 */
#include "core/shell/ChangelogView.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

void ChangelogView::Show() {
  engine::Log::Info("Show change log");
  GetSceneObject().SetActive(true);
  if (ShowHideAnimation.Exists()) ShowHideAnimation->Show();
}

void ChangelogView::Hide() {
  if (!ShowHideAnimation.Exists()) {
    GetSceneObject().SetActive(false);
    return;
  }
  // The window must stay active while it slides out, so it is switched off in the callback, which
  // first checks that it still exists.
  engine::Handle<ChangelogView> self(this);
  ShowHideAnimation->Hide([self] {
    if (self.Exists()) self->GetSceneObject().SetActive(false);
  });
}

void ChangelogView::SetChangelog(const std::string& text) {
  if (changelogText.Exists()) changelogText->SetText(text);
}

void ChangelogView::SetCurrentVersion(const std::string& text) {
  if (currentVersion.Exists()) currentVersion->SetText(text);
}

}  // namespace DuduverudIzeriv

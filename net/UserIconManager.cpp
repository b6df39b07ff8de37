/*
 * Keeps each badge showing either a picture or initials. The manager passes the profile to its
 * views, and both update methods of a view finish in UpdateState, which derives visibility from
 * hasPicture_ and the label's current text.
 */
#include "net/UserIconManager.h"

#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

void UserIconView::UpdateUserIcon(const engine::Handle<engine::Texture2D>& icon) {
  // The default texture passed in as an icon does not count as a picture, so initials can still
  // replace it.
  hasPicture_ = icon.Exists() && icon != defaultUserIconTexture;
  const engine::Handle<engine::Texture2D>& shown = icon.Exists() ? icon : defaultUserIconTexture;
  if (engine::ui::RawImage* avatar = userAvatar.Get()) {
    // Null when there is neither an icon nor a default texture; the size passed is then zero.
    engine::Texture2D* t = shown.Get();
    avatar->SetTexture(engine::Handle<engine::Object>(t),
                       t ? engine::Vector2{static_cast<float>(t->GetWidth()), static_cast<float>(t->GetHeight())}
                         : engine::Vector2{});
  }
  UpdateState();
}

void UserIconView::UpdateUserShortNickname(const std::string& text) {
  if (engine::ui::Text* label = userShortName.Get()) label->SetText(text);
  UpdateState();
}

void UserIconView::UpdateState() {
  const engine::ui::Text* label = userShortName.Get();
  const bool noInitials = !label || label->GetText().empty();
  // A picture beats initials, and initials beat the default picture. With neither, or without a
  // label, the avatar stays visible and shows the default.
  const bool showAvatar = hasPicture_ || noInitials;
  if (engine::ui::RawImage* avatar = userAvatar.Get()) avatar->GetSceneObject().SetActive(showAvatar);
  if (label) userShortName->GetSceneObject().SetActive(!showAvatar);
  if (engine::ui::Mask* m = mask.Get()) m->showMaskGraphic = !hasPicture_;
  if (engine::ui::Outline* o = outline.Get()) o->SetEnabled(!hasPicture_);
}

void UserIconManager::SetUserIcon(const UserProfile* userProfile) {
  // Views that no longer exist are skipped, so the list may hold stale handles.
  for (auto& handle : userIcons) {
    UserIconView* view = handle.Get();
    if (!view) continue;
    if (userProfile) {
      view->UpdateUserIcon(userProfile->icon);
      view->UpdateUserShortNickname(userProfile->GetShortName());
    } else {
      view->UpdateUserIcon({});
      view->UpdateUserShortNickname("");
    }
  }
}

}  // namespace DuduverudIzeriv

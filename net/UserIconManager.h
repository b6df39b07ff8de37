#pragma once
// UserIconView: the user's badge: the picture, or the initials on a coloured circle.
// UserIconManager: fills every badge from the signed-in user's profile.
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "net/UserProfile.h"

namespace DuduverudIzeriv {

class UserIconView : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> userShortName;
  engine::Handle<engine::ui::RawImage> userAvatar;
  engine::Handle<engine::ui::Mask> mask;
  engine::Handle<engine::ui::Outline> outline;
  engine::Handle<engine::Texture2D> defaultUserIconTexture;

  // No icon shows the default picture.
  void UpdateUserIcon(const engine::Handle<engine::Texture2D>& icon);
  void UpdateUserShortNickname(const std::string& text);

 private:
  void UpdateState();
  bool hasPicture_ = false;
};

class UserIconManager : public engine::Component {
 public:
  std::vector<engine::Handle<UserIconView>> userIcons;

  // Null: no picture and no initials.
  void SetUserIcon(const UserProfile* userProfile);
};

}  // namespace DuduverudIzeriv

#pragma once
// UserProfile: the signed-in user's profile: picture and name.
#include <string>

#include "engine/render/Texture2D.h"
#include "engine/scene/Handle.h"

namespace DuduverudIzeriv {

class UserProfile {
 public:
  engine::Handle<engine::Texture2D> icon;  // may be empty
  std::string name;

  // The first two letters of the name in upper case (one for a one-letter name); empty without one.
  std::string GetShortName() const;
};

}  // namespace DuduverudIzeriv

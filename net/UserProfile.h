#pragma once
// UserProfile: the signed-in user's profile as the client keeps it (name, contacts, role,
// picture, company and the two balances), and UserProfileDto, the server's reply it is made from.
// A picture from the server is decoded only within fixed limits (its base64 text, its file and
// its pixel size); a picture beyond them, or one that cannot be decoded, leaves no texture.

#include <cstdint>
#include <string>

#include "engine/render/Texture2D.h"
#include "engine/scene/Handle.h"

namespace DuduverudIzeriv {

enum class UserRole : int { USER = 0, SELLER = 1, DEALER = 2, FACTORY = 3, ADMINISTRATOR = 4 };

class UserProfile {
 public:
  std::string name;
  std::string email;
  int role = 0;  // a UserRole value; other values are kept as they came
  engine::Handle<engine::Texture2D> icon;  // may be empty
  std::string phone, address, description, site, company, companySite;
  int points = 0;
  int bonusPoints = 0;

  int GetTotalBalance() const { return points + bonusPoints; }
  // The first two letters of the name in upper case (one for a one-letter name); empty without one.
  std::string GetShortName() const;
};

struct UserProfileDto {
  // The largest picture accepted: its base64 text, and each side of the image.
  static constexpr std::size_t kMaxIconText = 12u << 20;
  static constexpr int kMaxIconSide = 4096;

  std::string name, email;
  int role = 0;
  std::string icon;  // base64 of a PNG or JPEG file; may be empty
  std::string phone, address, description, site, company, company_site;
  int points = 0;
  int bonus_points = 0;

  // Throws std::runtime_error on a reply that cannot be read.
  static UserProfileDto FromJson(const std::string& json);
  // Every field; a picture within the limits becomes a new texture (an error is logged otherwise).
  UserProfile ToUserProfile() const;
  // The picture's texture, or an empty handle (logged) when it is beyond the limits or broken.
  static engine::Handle<engine::Texture2D> DecodeIcon(const std::string& base64);
};

}  // namespace DuduverudIzeriv

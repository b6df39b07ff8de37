/*
 * Converts the server's profile reply into the client's profile: FromJson reads the fields, then
 * ToUserProfile copies them and has DecodeIcon turn the base64 picture into a texture. DecodeIcon
 * checks text length, encoding and image size in that order, so oversized input is refused before
 * its pixels are decoded.
 */
#include "net/UserProfile.h"

#include <stb_image.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <stdexcept>
#include <vector>

#include "engine/core/Json.h"
#include "net/JsonReply.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "net/ApiProjectsController.h"

namespace DuduverudIzeriv {

std::string UserProfile::GetShortName() const {
  if (name.empty()) return "";
  const icu::UnicodeString text = icu::UnicodeString::fromUTF8(name);
  // Counts code points, not UTF-16 units, so a character stored as a surrogate pair is not cut in
  // half. A name of one character takes its whole length.
  const int32_t end = text.countChar32() >= 2 ? text.moveIndex32(0, 2) : text.length();
  icu::UnicodeString first(text, 0, end);
  // The fixed Russian locale keeps the result independent of the system's language: "анна" gives
  // "АН".
  first.toUpper(icu::Locale("ru"));
  std::string out;
  first.toUTF8String(out);
  return out;
}

namespace {

using JsonReply::Text;
int Number(const nlohmann::json& o, const char* key) { return static_cast<int>(JsonReply::WholeNumber(o, key)); }

}  // namespace

UserProfileDto UserProfileDto::FromJson(const std::string& json) {
  const nlohmann::json o = JsonReply::Object(json, "the profile");
  UserProfileDto dto;
  dto.name = Text(o, "name");
  dto.email = Text(o, "email");
  dto.role = Number(o, "role");
  dto.icon = Text(o, "icon");
  dto.phone = Text(o, "phone");
  dto.address = Text(o, "address");
  dto.description = Text(o, "description");
  dto.site = Text(o, "site");
  dto.company = Text(o, "company");
  dto.company_site = Text(o, "company_site");
  dto.points = Number(o, "points");
  dto.bonus_points = Number(o, "bonus_points");
  return dto;
}

engine::Handle<engine::Texture2D> UserProfileDto::DecodeIcon(const std::string& base64) {
  // The limit is 12 * 1048576 = 12582912 characters, roughly 9 MiB decoded, which also keeps the
  // byte count within the int that stb_image takes.
  if (base64.size() > kMaxIconText) {
    engine::Log::Error("[UserProfile] the picture is too large: " + std::to_string(base64.size()) + " bytes of text");
    return {};
  }
  std::vector<std::uint8_t> bytes;
  if (!ApiProjectsController::FromBase64(base64, bytes)) {
    engine::Log::Error("[UserProfile] the picture is not base64");
    return {};
  }
  int width = 0, height = 0, channels = 0;
  // Reads the dimensions from the image header without decoding pixels. At the largest accepted
  // size, 4096 x 4096 with four bytes per pixel, the pixels would take 64 MiB.
  if (!stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels)) {
    engine::Log::Error("[UserProfile] the picture is not a PNG or JPEG image");
    return {};
  }
  if (width <= 0 || height <= 0 || width > kMaxIconSide || height > kMaxIconSide) {
    engine::Log::Error("[UserProfile] the picture is too large: " + std::to_string(width) + " x " +
                       std::to_string(height));
    return {};
  }
  engine::Texture2D* texture = engine::Texture2D::Create(200, 200);
  if (!texture->LoadImage(bytes, false, "the profile picture")) {
    // The texture was created before loading, so a failed load must destroy it here; the empty
    // handle returned gives the caller no way to do so.
    engine::Object::Destroy(texture);
    return {};
  }
  return engine::Handle<engine::Texture2D>(texture);
}

UserProfile UserProfileDto::ToUserProfile() const {
  UserProfile p;
  p.name = name;
  p.email = email;
  p.role = role;
  p.phone = phone;
  p.address = address;
  p.description = description;
  p.site = site;
  p.company = company;
  p.companySite = company_site;
  p.points = points;
  p.bonusPoints = bonus_points;
  // An empty icon skips decoding and so logs no error. A picture that fails leaves the handle
  // empty while the other fields are kept. Each call with a valid picture creates another texture.
  if (!icon.empty()) p.icon = DecodeIcon(icon);
  return p;
}

}  // namespace DuduverudIzeriv

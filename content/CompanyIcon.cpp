#include "content/CompanyIcon.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/base/UtilsFiles.h"
#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"

namespace DuduverudIzeriv {

namespace {

// The width and height a PNG or JPEG header names; false for other bytes.
bool ImageSize(const std::vector<std::uint8_t>& b, long long& width, long long& height) {
  auto be32 = [&](std::size_t at) {
    return (static_cast<long long>(b[at]) << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3];
  };
  static const std::uint8_t png[8] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a};
  if (b.size() >= 24 && std::equal(png, png + 8, b.begin())) {
    width = be32(16);
    height = be32(20);
    return true;
  }
  if (b.size() < 4 || b[0] != 0xff || b[1] != 0xd8) return false;
  std::size_t at = 2;
  while (at + 9 < b.size()) {
    if (b[at] != 0xff) return false;
    const std::uint8_t marker = b[at + 1];
    if (marker == 0xff) {
      ++at;
      continue;
    }
    const std::size_t length = (b[at + 2] << 8) | b[at + 3];
    const bool sof = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
    if (sof) {
      height = (b[at + 5] << 8) | b[at + 6];
      width = (b[at + 7] << 8) | b[at + 8];
      return true;
    }
    if (length < 2) return false;
    at += 2 + length;
  }
  return false;
}

}  // namespace

std::shared_ptr<engine::ui::Sprite> DecodeCompanyIcon(const std::string& base64, const char* logTag) {
  const std::string tag = std::string(logTag) + " ";
  if (base64.empty()) return nullptr;
  if (base64.size() / 4 * 3 > kMaxCompanyIconBytes) {
    engine::Log::Error(tag + "The company icon is larger than 64 MB; no icon");
    return nullptr;
  }
  const std::optional<std::vector<std::uint8_t>> bytes = UtilsFiles::FromBase64(base64);
  if (!bytes || bytes->empty()) {
    if (!bytes) engine::Log::Error(tag + "The company icon is not base64; no icon");
    return nullptr;
  }
  long long width = 0, height = 0;
  if (!ImageSize(*bytes, width, height)) {
    engine::Log::Error(tag + "The company icon is neither PNG nor JPEG; no icon");
    return nullptr;
  }
  if (width <= 0 || height <= 0 || width > kMaxCompanyIconSide || height > kMaxCompanyIconSide ||
      static_cast<unsigned long long>(width * height) * 4u > kMaxCompanyIconBytes) {
    engine::Log::Error(tag + "The company icon of " + std::to_string(width) + " x " + std::to_string(height) +
                       " pixels is beyond 8192 a side or 64 MB; no icon");
    return nullptr;
  }
  engine::Texture2D* texture = engine::Texture2D::Create(1, 1, engine::TextureFormat::RGB24, false);
  if (!texture->LoadImage(*bytes, false, tag + "company icon")) {
    engine::Object::Destroy(texture);
    engine::Log::Error(tag + "The company icon does not decode; no icon");
    return nullptr;
  }
  const engine::Vector2 size(static_cast<float>(texture->GetWidth()), static_cast<float>(texture->GetHeight()));
  return engine::ui::Sprite::Create(engine::Handle<engine::Object>(texture), size, engine::Rect(0, 0, size.x, size.y),
                                    engine::Vector2(0, 0));
}

std::string EncodeCompanyIcon(const engine::ui::Sprite* icon) {
  if (!icon || !icon->GetTexture().Exists()) return {};
  const auto* texture = dynamic_cast<const engine::Texture2D*>(icon->GetTexture().Get());
  if (!texture) return {};
  const std::vector<std::uint8_t> png = texture->EncodeToPNG();
  return png.empty() ? std::string() : UtilsFiles::ToBase64(png);
}

}  // namespace DuduverudIzeriv

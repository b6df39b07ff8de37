#pragma once
// The company picture of a main configuration: base64 PNG or JPEG text to a sprite and back.

#include <cstddef>
#include <memory>
#include <string>

#include "engine/ui/Sprite.h"

namespace DuduverudIzeriv {

// Largest picture decoded: a side in pixels, and the size of the image bytes and of its pixels.
inline constexpr int kMaxCompanyIconSide = 8192;
inline constexpr std::size_t kMaxCompanyIconBytes = 64u << 20;

// The picture of `base64` (PNG or JPEG) as a sprite of the whole texture, pivot at the lower left
// corner; none when the text is empty, is not base64, is no image, does not decode or is beyond
// the limits above (each but the first logged under `logTag`).
std::shared_ptr<engine::ui::Sprite> DecodeCompanyIcon(const std::string& base64, const char* logTag);

// Base64 of the PNG encoding of the sprite's texture; empty when there is no sprite or the
// texture is gone or cannot be encoded.
std::string EncodeCompanyIcon(const engine::ui::Sprite* icon);

}  // namespace DuduverudIzeriv

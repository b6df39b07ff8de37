#pragma once
// A picture of the user's own for the textures' tests: 32 × 32 pixels in squares of 8 of two
// colours, written as a PNG file.

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/core/FileUtil.h"
#include "engine/render/Texture2D.h"

namespace testing_support {

// False when the file could not be written.
inline bool WriteCheckerPng(const std::filesystem::path& file, const engine::Color& a, const engine::Color& b) {
  engine::Texture2D image(32, 32, engine::TextureFormat::RGBA32, false);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) image.SetPixel(x, y, ((x / 8 + y / 8) % 2) ? a : b);
  image.Apply();
  const std::vector<std::uint8_t> png = image.EncodeToPNG();
  return engine::WriteFileAtomic(file, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
}

}  // namespace testing_support

#pragma once
// A picture of the user's own for the textures' tests: 32 × 32 pixels in squares of 8 of two
// colours, written as a PNG file.

#include <cstdint>
#include <filesystem>
#include <system_error>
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

// The user's two pictures the textures' roads choose from, in `dataFolder`/Textures (made when
// missing): "Кирпич.png" in two reds and "Плитка.png" in blue and white. False when either could
// not be written.
inline bool WriteBrickAndTilePictures(const std::filesystem::path& dataFolder) {
  std::error_code ec;
  std::filesystem::create_directories(dataFolder / "Textures", ec);
  const bool brick = WriteCheckerPng(dataFolder / "Textures" / "Кирпич.png", engine::Color(0.8f, 0.1f, 0.1f, 1),
                                     engine::Color(0.5f, 0.05f, 0.05f, 1));
  const bool tile = WriteCheckerPng(dataFolder / "Textures" / "Плитка.png", engine::Color(0.1f, 0.2f, 0.9f, 1),
                                    engine::Color(0.9f, 0.9f, 0.9f, 1));
  return brick && tile;
}

}  // namespace testing_support

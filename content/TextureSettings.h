#pragma once
// TextureSettings: settings passed with a texture request.

namespace DuduverudIzeriv {

struct TextureSettings {
  bool enableMipMaps = true;
  bool markNonReadable = true;
  bool overrideTextureFormat = false;
};

}  // namespace DuduverudIzeriv

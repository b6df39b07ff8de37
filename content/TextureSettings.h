#pragma once
// TextureSettings: settings passed with a texture request.

namespace DuduverudIzeriv {

struct TextureSettings {
  bool enableMipMaps = true;
  bool markNonReadable = true;
  bool overrideTextureFormat = false;
  // Without given settings, or with this on, a picture follows the graphics quality's choice to
  // drop readable copies.
  bool globalNonReadable = false;
};

}  // namespace DuduverudIzeriv

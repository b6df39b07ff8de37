#pragma once
// ILocalTextures: the user's own texture pictures on this computer, as a project file names them
// ("file:///" addresses). A project file is outside input, so an address is answered only when it
// is one of the pictures the local textures list holds (the textures folder, its direct
// subfolders and the files the user added); any other address gets none.

#include <string>

namespace DuduverudIzeriv {

class TextureContainer;

class ILocalTextures {
 public:
  virtual ~ILocalTextures() = default;
  // The texture entry of the listed local picture `url` names; null for any other address.
  virtual TextureContainer* SavedLocalTexture(const std::string& url) = 0;
};

}  // namespace DuduverudIzeriv

#pragma once
// TexturePreparer: the scene's table of default textures per material name; a material container
// that takes a material without a main texture loads the default one. The preparation settings
// are kept for the scene set-up; no operation reads them. One per scene.

#include <string>
#include <vector>

#include "core/base/Singleton.h"
#include "engine/scene/Handle.h"

namespace engine {
class Texture;
}

namespace DuduverudIzeriv {

class TexturePreparer : public Singleton<TexturePreparer> {
 public:
  struct MaterailDefaultTexture {
    std::string materialName;
    std::string textureUrl;
  };

  std::string sectionName;
  std::string subCatatlogName;
  std::vector<engine::Handle<engine::Texture>> textures;
  std::vector<MaterailDefaultTexture> defaultTextures;
  bool powerOfTwo = true;
  bool toHigher = false;
  int maxSize = 1024;
  bool saveToPng = true;
  bool deleteSourceTexture = false;
  bool generateUniqueNames = true;
  bool finalCompression = true;
  std::vector<engine::Handle<engine::Texture>> texturesToSave;

  // The address of the first entry whose material name equals `materialName` exactly; "" when
  // there is none or no preparer in the scene.
  static std::string GetDefaultTexture(const std::string& materialName) {
    const TexturePreparer* preparer = inst();
    if (!preparer) return {};
    for (const MaterailDefaultTexture& entry : preparer->defaultTextures)
      if (entry.materialName == materialName) return entry.textureUrl;
    return {};
  }
};

}  // namespace DuduverudIzeriv

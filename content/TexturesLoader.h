#pragma once
// TexturesLoader: loads and caches textures (only the web mip-map switch so far).

#include "core/app/MonoSingleton.h"

namespace DuduverudIzeriv {

class TexturesLoader : public MonoSingleton<TexturesLoader> {
 public:
  // Textures in the web build get mip-maps.
  static inline bool useMipmapWeb = true;
};

}  // namespace DuduverudIzeriv

#pragma once
// CustomCubemapLoader: holds the address of a cubemap bundle.

#include <string>

#include "engine/scene/Component.h"

namespace DuduverudIzeriv {

class CustomCubemapLoader : public engine::Component {
 public:
  std::string cubemapURL;

  // Not built yet: loading the cubemap bundle at `cubemapURL`; nothing is asked for.
  virtual void LoadCubemap() {}
};

}  // namespace DuduverudIzeriv

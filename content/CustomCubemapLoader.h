#pragma once
// CustomCubemapLoader: loads the cubemap bundle at its address.

#include <string>

#include "engine/scene/Component.h"

namespace DuduverudIzeriv {

class CustomCubemapLoader : public engine::Component {
 public:
  std::string cubemapURL;

  // Asks the bundle loader for the cubemap bundle at `cubemapURL`.
  virtual void LoadCubemap() {}
};

}  // namespace DuduverudIzeriv

#pragma once
// CustomCubemapLoader: takes a reflection cube map from an asset bundle (its main asset) and makes
// it the scene's custom default reflection; the bundle's container then stays in memory. A bundle
// whose main asset is not a cube map changes nothing.

#include <string>

#include "engine/scene/Component.h"

namespace DuduverudIzeriv {

class CustomCubemapLoader : public engine::Component {
 public:
  std::string cubemapURL;
  bool loadAtStart = false;

  // Asks the bundle loader for `cubemapURL` with a callback only.
  virtual void LoadCubemap();

 protected:
  void OnStart() override {
    if (loadAtStart) LoadCubemap();
  }
};

}  // namespace DuduverudIzeriv

#pragma once
// A bundle container as the loader hands it to a receiver: its address, whether it failed, and
// its main asset (may be null).

#include <string>

#include "content/IBundleCallback.h"

namespace testing_support {

inline DuduverudIzeriv::BundleContainer Container(std::string url, bool error, engine::SceneObject* mainAsset) {
  DuduverudIzeriv::BundleContainer c;
  c.url = std::move(url);
  c.error = error;
  c.mainAsset = mainAsset;
  return c;
}

}  // namespace testing_support

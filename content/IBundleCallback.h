#pragma once
// IBundleCallback: the receiver of a model requested from the bundle loader, and BundleContainer,
// what the loader delivers.

#include <string>

#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

struct BundleContainer {
  std::string url;
  bool error = false;
  // The bundle's main asset: a template scene object, or empty when the bundle has none.
  engine::Handle<engine::SceneObject> mainAsset;
};

class IBundleCallback {
 public:
  virtual ~IBundleCallback() = default;
  // Called once the requested model has been delivered (or has failed: `error`).
  virtual void OnBundleLoaded(const BundleContainer& container) = 0;
  // Stores the model's URL; true when the receiver took it.
  virtual bool SetURL(const std::string& url) = 0;
};

}  // namespace DuduverudIzeriv

#pragma once
// IBundleCallback: the receiver of a model requested from the bundle loader, and BundleContainer,
// what the loader delivers: one per model address, shared by every request of that address.

#include <string>

#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

struct BundleContainer {
  std::string url;
  bool error = false;
  // The bundle's main asset: a template scene object, or empty when the bundle has none.
  engine::Handle<engine::SceneObject> mainAsset;
  // The main asset of any kind: the template scene object above, or another asset (a sky box
  // bundle holds a material).
  engine::Handle<engine::Object> mainObject;
  // The bundle is in memory; the load progress from 0 to 1; why it failed.
  bool bundleLoaded = false;
  float loadProgress = 0;
  std::string errorText = {};
  // Kept in memory while the bundle is released after a while unused.
  bool persistent = false;

  // Loaded or failed: nothing more will happen to this container.
  bool IsDone() const { return bundleLoaded || error; }

  engine::SceneObject* GetMainAssetPersistent() {
    persistent = true;
    return mainAsset.Get();
  }
  // The main asset has a renderer in its hierarchy.
  bool IsContainsRenderer() const;
  // A new instance of the main asset (at the scene root); null without one.
  engine::SceneObject* InstantiateMainAsset() const;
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

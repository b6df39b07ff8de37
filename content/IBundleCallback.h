#pragma once
// IBundleCallback: the receiver of a model requested from the bundle loader, and BundleContainer,
// what the loader delivers: one per model address, shared by every request of that address.

#include <functional>
#include <string>
#include <vector>

#include "engine/render/AssetBundle.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

struct BundleContainer {
  // Told of each model (a scene-object main asset) once its bundle is in memory, before the
  // waiting callbacks run; the materials manager re-binds its shaders there. Unset, nothing.
  static inline std::function<void(engine::SceneObject&)> onModelLoaded;

  std::string url;
  // Loading failed for good.
  bool error = false;
  // The bundle's main asset when it is a scene object (a model's template), else empty.
  engine::Handle<engine::SceneObject> mainAsset;
  // The bundle is in memory; the load progress from 0 to 1; why it failed.
  bool bundleLoaded = false;
  float loadProgress = 0;
  std::string errorText = {};
  // Never freed by the loader's release task.
  bool persistent = false;
  // The loaded bundle (none for a delivered model) and all its assets, the main asset first.
  engine::Handle<engine::AssetBundle> bundle;
  std::vector<engine::Handle<engine::Object>> assets;
  // Copies made by InstantiateMainAsset; destroyed ones are dropped when counted.
  mutable std::vector<engine::Handle<engine::SceneObject>> instances;
  // Game time of the last use, seconds.
  mutable float lastUsingTime = 0;
  bool disposed = false;
  // The engine's name of the bundle: the address its cached versions are kept under.
  std::string bundleName;
  int loadRetryCount = 0;
  // Callbacks waiting for the bundle, called (and forgotten) once it is in memory.
  std::vector<std::function<void(BundleContainer&)>> delegateCallbacks;

  // Loaded or failed: nothing more will happen to this container.
  bool IsDone() const { return bundleLoaded || error; }
  bool Disposed() const { return disposed; }

  // The first asset (stamping the time of use), or null.
  engine::Object* MainAsset() const;
  engine::SceneObject* GetMainAssetPersistent() {
    persistent = true;
    MainAsset();
    return mainAsset.Get();
  }
  void UpdateUsingTime() const;
  // Living copies of the main asset.
  int GetInstancesCount() const;
  // The main asset has a renderer in its hierarchy.
  bool IsContainsRenderer() const;
  // A new active copy of the main asset (at the scene root), recorded among the instances; null
  // without one.
  engine::SceneObject* InstantiateMainAsset() const;
  // Keeps a loaded bundle: throws "Bundle is null" without one and "Bundle with URL: \"<url>\"
  // already loaded" for a second one; then calls the waiting callbacks.
  void OnBundleLoaded(engine::AssetBundle* loaded);
  // For a scene bundle with a scene: adds its first scene to the world; false otherwise.
  bool LoadSceneFromBundle();
  // Marks the container disposed and forgets its callbacks and instances; unloads the bundle
  // (with `unloadAll`, what was made from it too).
  void Dispose(bool unloadAll);
  // Calls the waiting callbacks and forgets them; ones throwing are logged.
  void ActivateCallbacks();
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

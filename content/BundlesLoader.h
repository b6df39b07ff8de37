#pragma once
// BundlesLoader: the asset bundle loader. Each model address gets one container, shared by every
// request of it; the containers load one at a time from the request queue, from the content
// server (ResourcesServerAddress() + serverBundlesUrl + address + "_android", binary glTF read by
// engine::AssetBundle), through the engine's download cache under the version the server's
// version list gives (the `time` of the file's first variant) and plainly when it gives none. The
// version list is the first load: it waits for the catalog loader's server configuration, whose
// addresses it uses. A failed load goes back to the tail of the queue four times; the fifth
// failure marks the container `error` and raises OnErrorLoadBundle once with the full bundle
// address; a local ("file://") copy is read in the frame step that dequeues it, and one that
// cannot be read or is no bundle fails at once; a load that ends at once lets the next queued one
// start in the same step, for up to kDequeueBudget of it. Loaded containers wait
// in the release queue, one examined a second; an idle one is released after
// max(timeToDisposeBundleMins, 1) minutes, or at once while more than maxCacheSize wait, unless it
// is persistent or has living instances.
//
// With `downloadBundles` off (the default outside the program's start scene) nothing is fetched:
// what fetches a model reports it through DeliverBundle or FailBundle. Either way, callbacks of a
// load-only request run as the bundle arrives; receivers are told SetURL at once and
// OnBundleLoaded in the loader's frame step that loaded their container (or the first one after
// it was loaded or has failed; a request for a loaded container: the next frame). Uses the
// auto-instantiated singleton base.

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "content/IBundleCallback.h"
#include "content/ServerFiles.h"
#include "core/base/MonoSingletonAutoInstantiated.h"
#include "engine/core/Event.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"

namespace DuduverudIzeriv {

struct Furniture;

class BundlesLoader : public MonoSingletonAutoInstantiated<BundlesLoader> {
 public:
  int maxCacheSize = 100;
  int timeToDisposeBundleMins = 10;
  // Relative to the resources server address.
  std::string serverBundlesUrl = "Bundles/";
  std::string versionsUrl = "Bundles/bundle_version_control.php";
  std::string editorBundlesVersion;
  float bundlesVersionLoadingTimeout = 10;
  // Take every bundle from the server (through the cache); off: local copies under "/Bundles/"
  // of the persistent, then the read-only data folder, first. Turned on at creation.
  bool forceUseBundlesCache = false;
  // Fetch from the server; the program's start scene turns it on. The version list is asked for
  // in the first frame step with it on.
  bool downloadBundles = false;

  // The version list by file name, and as read.
  std::map<std::string, Serialization::ServerFileData> serverFilesMeta;
  std::optional<Serialization::ServerFilesArray> FilesArr;
  // Whether a model (a file name without its platform suffix) is in the company's catalog; a
  // repeated name of the version list keeps its later entry only then. None: the first stays.
  std::function<bool(const std::string&)> isModelInCatalog;

  float currentLoadProgress = 0;
  std::string currentLoadUrl;
  float loadingBundlesVersionTimer = 0;
  std::string currentSceneName;
  engine::Event<const std::string&> OnErrorLoadBundle;
  engine::Event<bool> onLoadFileVersions;

  static constexpr int kMaxRetries = 4;
  // What one frame step spends at most on starting loads that end at once before it leaves the
  // rest of the queue to the next frames.
  static constexpr std::chrono::milliseconds kDequeueBudget{16};

  /* ADDRESSES AND VERSIONS */
  // The download address of a requested one (see the class comment; the local road when
  // forceUseBundlesCache is off gives a "file://" address of an existing copy). A full address
  // ("http://", "https://", "file://") is its own download address.
  std::string GetBundleUrl(const std::string& url) const;
  // The version key (the file name of an absolute address, else the text) looked up in the
  // version list: true with the time of its variant in the address's folder below the bundles
  // folder (the first variant when none lies there), else false with -1.
  bool TryGetFileVersion(const std::string& url, std::int64_t& version) const;
  // True without a version list (none or empty), else whether it holds GetBundleUrl(url)'s key.
  bool HasBundle(const std::string& url) const;
  std::vector<std::string> GetBundlesNamesByFilter(const std::string& filter) const;
  float TimeToDisposeBundleSec() const;
  bool IsLoadingActive() const { return loadRoutine_.IsRunning(); }
  int LeftBundlesToLoad() const { return static_cast<int>(queue_.size()); }

  /* REQUESTS */
  // A receiver's request waiting for its container to be loaded or to fail.
  struct BundleRequest {
    std::string url;
    engine::Handle<engine::Object> receiver;  // the receiver as an engine object; may be empty
    std::function<void(const BundleContainer&)> onLoaded;
    std::shared_ptr<BundleContainer> container;
    // Further receivers of the same model that asked in turn (TryGetBundleContainerFor): one
    // request per model, not per object; each is handed the container after `receiver`.
    // A deque: its handles stay where they are while it grows (a copied handle counts again).
    std::deque<engine::Handle<engine::Object>> moreReceivers;
  };
  std::vector<BundleRequest> pendingRequests;

  using LoadOnlyCallback = std::function<void(BundleContainer&)>;
  // The container of `url`, queued when new. `loadOnlyCallback` runs once the bundle is in memory
  // (in the next frame when it already is), never for a failed one. An empty key logs "Incorrect
  // URL", raises OnErrorLoadBundle and answers a new container marked as failed.
  std::shared_ptr<BundleContainer> TryGetBundleContainer(const std::string& url, LoadOnlyCallback loadOnlyCallback);
  // The same container; `receiver` (an engine object, may be null) is told SetURL at once, then
  // gets the container and `onLoaded` runs, in the first frame step after it is loaded or has
  // failed. A destroyed receiver is skipped.
  std::shared_ptr<BundleContainer> TryGetBundleContainer(const std::string& url, IBundleCallback* receiver,
                                                         std::function<void(const BundleContainer&)> onLoaded = {});
  // The same for a receiver that is the engine object `receiverObject` (no cast to find it), with
  // no callback: a room being opened asks once per object. Receivers of one model waiting
  // together share one request (its `moreReceivers`), served in the order they asked. Answers
  // the loader's own handle of the container, good until the loader next changes its containers
  // (copy it to keep it): a copy that the caller drops would count and uncount it per object.
  const std::shared_ptr<BundleContainer>& TryGetBundleContainerFor(const std::string& url, IBundleCallback& receiver,
                                                                   engine::Object& receiverObject);
  // The container of a key, or none when it was never asked for (or has been released since).
  std::shared_ptr<BundleContainer> FindContainer(const std::string& url) const;
  // Every container held, in no particular order.
  std::vector<std::shared_ptr<BundleContainer>> Containers() const;
  // The first container whose address's file name is the bundle name of `url`.
  std::shared_ptr<BundleContainer> TryGetBundleContainerByName(const std::string& url) const;
  // Asks, without receivers, for the bundle of each item and of each of its elements.
  void PreloadBundles(const std::vector<Furniture*>& furniture);
  // The keys asked for and neither loaded nor failed yet, the one loading included, in request order.
  std::vector<std::string> QueuedBundles() const;
  // Loads a scene bundle at once, outside the queue, into a persistent container of its own; its
  // first scene is added to the world and gets a "BakedScene" object. Throws when a load runs.
  std::shared_ptr<BundleContainer> StartLoadSceneBundle(const std::string& url);
  // Called for each scene bundle whose "BakedScene" object is ready (the baked plan manager).
  std::function<void(engine::SceneObject& bakedScene, bool isCustomScene, BundleContainer&)> onBakedSceneReady;

  /* RELEASING */
  bool IsGarbage(const BundleContainer& container) const;
  // Forgets the container and disposes it with what was made from it.
  void RemoveContainer(const std::shared_ptr<BundleContainer>& container);
  // Disposes every container, empties the queue and stops the running load.
  void DisposeAll();
  // Whether the program uses its mobile memory limit; unset, it does not.
  static inline std::function<bool()> IsMemoryLimit;
  // The room's objects were cleared. Only at the memory limit or in the light graphics version:
  // empties the queue and stops the running bundle load; persistent containers are queued again,
  // the others without living copies are released with their cached versions. A released
  // container that was still waiting is failed (OnErrorLoadBundle), so every request is
  // answered. When any was released, unused assets are swept.
  void DisposeNotPersistents();

  /* WHAT A FETCHING SIDE REPORTS (downloadBundles off) */
  void SetBundleProgress(const std::string& url, float progress);
  // The bundle is in memory; `mainAsset` may be null (a bundle without assets). A key nobody asked
  // for yet is kept, loaded, for later requests.
  void DeliverBundle(const std::string& url, engine::SceneObject* mainAsset);
  // The same for a bundle whose main asset is not a scene object (a material, a texture).
  void DeliverBundleAsset(const std::string& url, engine::Object* mainAsset);
  void FailBundle(const std::string& url, const std::string& error);

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;
  virtual void OnDequeueLoadRequest(const std::shared_ptr<BundleContainer>& request);
  virtual void OnLoadError(const std::string& error, const std::string& url,
                           const std::shared_ptr<BundleContainer>& request);

 private:
  std::shared_ptr<BundleContainer>& EntryOf(const std::string& url);
  void TryEnqueue(const std::shared_ptr<BundleContainer>& container);
  // A bundle that did not read is served from a loaded container of the same bundle name under
  // another address; false when there is none.
  bool TryTakeOverSameName(const std::shared_ptr<BundleContainer>& request, const std::string& url);
  // Whether another registered container holds the same loaded assets.
  bool SharesAssets(const BundleContainer& container) const;
  void OnBundleLoaded(engine::AssetBundle* bundle, const std::shared_ptr<BundleContainer>& request,
                      const std::vector<std::uint8_t>& bytes, const std::string& address);
  // Marks the container failed and raises OnErrorLoadBundle with `address`, the full address asked.
  void MarkFailed(const std::shared_ptr<BundleContainer>& container, const std::string& error, const std::string& address);
  void ForgetAndDispose(const std::shared_ptr<BundleContainer>& container, bool clearCache);
  void TryStartRoutine(engine::Task task);
  engine::Task LoadVersions();
  engine::Task LoadBundle(std::string url, std::shared_ptr<BundleContainer> request, std::int64_t version);
  engine::Task GarbageCollectionRoutine();
  engine::Task InvokeCallbackInNextFrame(std::shared_ptr<BundleContainer> container);
  engine::Task OnBundleSceneLoadedRoutine(std::shared_ptr<BundleContainer> container);
  bool versionsAsked_ = false;

  std::unordered_map<std::string, std::shared_ptr<BundleContainer>> bundleContainers_;
  std::vector<std::string> requestOrder_;  // keys in request order, for QueuedBundles
  std::vector<std::shared_ptr<BundleContainer>> queue_;
  std::vector<std::shared_ptr<BundleContainer>> garbageCollectionQueue_;
  std::shared_ptr<BundleContainer> loading_;
  engine::TaskHandle loadRoutine_;
  // Load-only callbacks of bundles already in memory, called in the next frame.
  std::vector<std::pair<std::shared_ptr<BundleContainer>, LoadOnlyCallback>> nextFrame_;
  // The place in pendingRequests of the shared request of each container (checked before use:
  // the list is public and changes).
  std::unordered_map<const BundleContainer*, std::size_t> sharedRequestOf_;
  // The failed container answered last for an empty key by TryGetBundleContainerFor.
  std::shared_ptr<BundleContainer> failedForEmptyUrl_;
};

}  // namespace DuduverudIzeriv

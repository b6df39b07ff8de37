#pragma once
// BundlesLoader: the asset bundle loader: the server's file list of versions, one container per
// model address, and the queue of model requests. Whatever fetches a model reports it through
// DeliverBundle or FailBundle; callbacks and receivers of a container already in memory are called
// in the loader's next frame step (never during the request). Uses the auto-instantiated
// singleton base.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "content/IBundleCallback.h"
#include "core/base/MonoSingletonAutoInstantiated.h"
#include "engine/scene/Handle.h"

namespace DuduverudIzeriv {

class BundlesLoader : public MonoSingletonAutoInstantiated<BundlesLoader> {
 public:
  // File name to the time values of its variants, as the server's file list gives them.
  std::map<std::string, std::vector<std::int64_t>> fileVersions;

  // The file name of the address looked up in the file list: true with the time of its first
  // variant, else false with -1.
  bool TryGetFileVersion(const std::string& url, std::int64_t& version) const;

  // A receiver's request waiting for its container to be loaded or to fail.
  struct BundleRequest {
    std::string url;
    engine::Handle<engine::Object> receiver;  // the receiver as an engine object; may be empty
    std::function<void(const BundleContainer&)> onLoaded;
    std::shared_ptr<BundleContainer> container;
  };
  std::vector<BundleRequest> pendingRequests;

  using LoadOnlyCallback = std::function<void(BundleContainer&)>;
  // The container of the bundle with key `url`, shared by everyone who asks for it; its load is
  // queued when new. `loadOnlyCallback` is called once the bundle is in memory (in the next frame
  // when it already is), never for a failed one. An empty key logs "Incorrect URL" and answers a
  // new container marked as failed.
  std::shared_ptr<BundleContainer> TryGetBundleContainer(const std::string& url, LoadOnlyCallback loadOnlyCallback);
  // The same container; `receiver` (an engine object, may be null) gets it and then `onLoaded`
  // runs, in the first frame step after it is loaded or has failed. A destroyed receiver is
  // skipped.
  std::shared_ptr<BundleContainer> TryGetBundleContainer(const std::string& url, IBundleCallback* receiver,
                                                         std::function<void(const BundleContainer&)> onLoaded = {});
  // The container of a key, or none when it was never asked for (or has failed since).
  std::shared_ptr<BundleContainer> FindContainer(const std::string& url) const;
  // Forgets the container (when it is the one held for its key) and unloads its bundle; the
  // assets taken from it stay while they are used. Its key is loaded anew when asked for again.
  void RemoveContainer(const std::shared_ptr<BundleContainer>& container);
  // The keys asked for and not yet delivered or failed, in request order.
  std::vector<std::string> QueuedBundles() const;

  /* WHAT THE FETCHING SIDE REPORTS */
  void SetBundleProgress(const std::string& url, float progress);
  // The bundle is in memory; `mainAsset` may be null (a bundle without assets). A key nobody asked
  // for yet is kept, loaded, for later requests.
  void DeliverBundle(const std::string& url, engine::SceneObject* mainAsset);
  // The same for a bundle whose main asset is not a scene object (a material, a texture).
  void DeliverBundleAsset(const std::string& url, engine::Object* mainAsset);
  void FailBundle(const std::string& url, const std::string& error);

 protected:
  void OnUpdate() override;

 private:
  struct Entry {
    std::shared_ptr<BundleContainer> container;
    std::vector<LoadOnlyCallback> waiting;
  };
  Entry& EntryOf(const std::string& url);
  std::unordered_map<std::string, Entry> bundles_;
  std::vector<std::string> queue_;
  // Callbacks of bundles already in memory, called in the next frame.
  std::vector<std::pair<std::shared_ptr<BundleContainer>, LoadOnlyCallback>> nextFrame_;
};

}  // namespace DuduverudIzeriv

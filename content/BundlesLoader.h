#pragma once
// BundlesLoader: the asset bundle loader; so far the server's file list of versions and the queue
// of model requests.
// Uses the auto-instantiated singleton base.

#include <cstdint>
#include <functional>
#include <memory>
#include <map>
#include <vector>
#include <string>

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
  bool TryGetFileVersion(const std::string& url, std::int64_t& version) const {
    std::string name = url.substr(url.find_last_of('/') == std::string::npos ? 0 : url.find_last_of('/') + 1);
    if (const auto query = name.find('?'); query != std::string::npos) name.resize(query);
    const auto it = fileVersions.find(name);
    if (it == fileVersions.end() || it->second.empty()) {
      version = -1;
      return false;
    }
    version = it->second.front();
    return true;
  }

  // A model request: URL and receiver. Downloads are not made yet, so requests wait here until
  // something delivers them.
  struct BundleRequest {
    std::string url;
    engine::Handle<engine::Object> receiver;  // the receiver as an engine object
  };
  std::vector<BundleRequest> pendingRequests;

  // Queues the request of the model at `url` for `receiver` (an engine object).
  void TryGetBundleContainer(const std::string& url, IBundleCallback* receiver) {
    pendingRequests.push_back({url, engine::Handle<engine::Object>(dynamic_cast<engine::Object*>(receiver))});
  }

  using LoadOnlyCallback = std::function<void(BundleContainer&)>;
  // The container of the bundle with key `url`, shared by everyone who asks for it; its load is
  // queued when new. `loadOnlyCallback` is called once the bundle is in memory (in the next frame
  // when it already is), never for a failed one. An empty key logs "Incorrect URL" and answers a
  // new container marked as failed.
  std::shared_ptr<BundleContainer> TryGetBundleContainer(const std::string& url, LoadOnlyCallback loadOnlyCallback);
  // The keys asked for and not yet delivered or failed, in request order.
  std::vector<std::string> QueuedBundles() const;
  // The delivering side: progress, the main asset (the bundle is in memory), or the failure.
  void SetBundleProgress(const std::string& url, float progress);
  void DeliverBundle(const std::string& url, engine::SceneObject* mainAsset);
  void FailBundle(const std::string& url, const std::string& error);

 protected:
  void OnUpdate() override;

 private:
  struct Entry {
    std::shared_ptr<BundleContainer> container;
    std::vector<LoadOnlyCallback> waiting;
  };
  std::map<std::string, Entry> bundles_;
  std::vector<std::string> queue_;
  // Callbacks of bundles already in memory, called in the next frame.
  std::vector<std::pair<std::shared_ptr<BundleContainer>, LoadOnlyCallback>> nextFrame_;
};

}  // namespace DuduverudIzeriv

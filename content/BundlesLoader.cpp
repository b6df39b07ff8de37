#include "content/BundlesLoader.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace DuduverudIzeriv {

std::shared_ptr<BundleContainer> BundlesLoader::TryGetBundleContainer(const std::string& url,
                                                                      LoadOnlyCallback loadOnlyCallback) {
  if (url.empty()) {
    engine::Log::Error("Incorrect URL");
    auto failed = std::make_shared<BundleContainer>();
    failed->error = true;
    failed->errorText = "Incorrect URL";
    return failed;
  }
  Entry& entry = bundles_[url];
  if (!entry.container) {
    entry.container = std::make_shared<BundleContainer>();
    entry.container->url = url;
    queue_.push_back(url);
  }
  if (loadOnlyCallback) {
    if (entry.container->bundleLoaded)
      nextFrame_.emplace_back(entry.container, std::move(loadOnlyCallback));
    else if (!entry.container->error)
      entry.waiting.push_back(std::move(loadOnlyCallback));
  }
  return entry.container;
}

std::vector<std::string> BundlesLoader::QueuedBundles() const { return queue_; }

void BundlesLoader::SetBundleProgress(const std::string& url, float progress) {
  if (auto it = bundles_.find(url); it != bundles_.end()) it->second.container->loadProgress = progress;
}

void BundlesLoader::DeliverBundle(const std::string& url, engine::SceneObject* mainAsset) {
  auto it = bundles_.find(url);
  if (it == bundles_.end()) return;
  std::erase(queue_, url);
  const std::shared_ptr<BundleContainer> container = it->second.container;
  container->mainAsset = mainAsset;
  container->bundleLoaded = true;
  container->loadProgress = 1;
  std::vector<LoadOnlyCallback> waiting = std::move(it->second.waiting);
  it->second.waiting.clear();
  for (LoadOnlyCallback& callback : waiting) callback(*container);
}

void BundlesLoader::FailBundle(const std::string& url, const std::string& error) {
  auto it = bundles_.find(url);
  if (it == bundles_.end()) return;
  std::erase(queue_, url);
  it->second.container->error = true;
  it->second.container->errorText = error;
  it->second.waiting.clear();
  // A failed key may be asked for again later.
  bundles_.erase(it);
}

void BundlesLoader::OnUpdate() {
  auto due = std::move(nextFrame_);
  nextFrame_.clear();
  for (auto& [container, callback] : due) callback(*container);
}

}  // namespace DuduverudIzeriv

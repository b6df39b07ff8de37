#include "content/BundlesLoader.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"

namespace DuduverudIzeriv {

bool BundleContainer::IsContainsRenderer() const {
  const engine::SceneObject* asset = mainAsset.Get();
  return asset && !asset->GetComponentsInChildren<engine::Renderer>(true).empty();
}

engine::SceneObject* BundleContainer::InstantiateMainAsset() const {
  const engine::SceneObject* asset = mainAsset.Get();
  return asset ? engine::SceneObject::Instantiate(*asset) : nullptr;
}

bool BundlesLoader::TryGetFileVersion(const std::string& url, std::int64_t& version) const {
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

BundlesLoader::Entry& BundlesLoader::EntryOf(const std::string& url) {
  Entry& entry = bundles_[url];
  if (!entry.container) {
    entry.container = std::make_shared<BundleContainer>();
    entry.container->url = url;
    queue_.push_back(url);
  }
  return entry;
}

namespace {

std::shared_ptr<BundleContainer> FailedForEmptyUrl() {
  engine::Log::Error("Incorrect URL");
  auto failed = std::make_shared<BundleContainer>();
  failed->error = true;
  failed->errorText = "Incorrect URL";
  return failed;
}

}  // namespace

std::shared_ptr<BundleContainer> BundlesLoader::TryGetBundleContainer(const std::string& url,
                                                                      LoadOnlyCallback loadOnlyCallback) {
  if (url.empty()) return FailedForEmptyUrl();
  Entry& entry = EntryOf(url);
  if (loadOnlyCallback) {
    if (entry.container->bundleLoaded)
      nextFrame_.emplace_back(entry.container, std::move(loadOnlyCallback));
    else if (!entry.container->error)
      entry.waiting.push_back(std::move(loadOnlyCallback));
  }
  return entry.container;
}

std::shared_ptr<BundleContainer> BundlesLoader::TryGetBundleContainer(const std::string& url, IBundleCallback* receiver,
                                                                      std::function<void(const BundleContainer&)> onLoaded) {
  std::shared_ptr<BundleContainer> container = url.empty() ? FailedForEmptyUrl() : EntryOf(url).container;
  pendingRequests.push_back(
      {url, engine::Handle<engine::Object>(dynamic_cast<engine::Object*>(receiver)), std::move(onLoaded), container});
  return container;
}

std::shared_ptr<BundleContainer> BundlesLoader::FindContainer(const std::string& url) const {
  const auto it = bundles_.find(url);
  return it == bundles_.end() ? nullptr : it->second.container;
}

std::vector<std::string> BundlesLoader::QueuedBundles() const { return queue_; }

void BundlesLoader::SetBundleProgress(const std::string& url, float progress) {
  if (auto it = bundles_.find(url); it != bundles_.end() && !it->second.container->bundleLoaded)
    it->second.container->loadProgress = std::clamp(progress, 0.0f, 1.0f);
}

void BundlesLoader::DeliverBundle(const std::string& url, engine::SceneObject* mainAsset) {
  DeliverBundleAsset(url, mainAsset);
}

void BundlesLoader::DeliverBundleAsset(const std::string& url, engine::Object* mainAsset) {
  if (url.empty()) return;
  Entry& entry = EntryOf(url);
  std::erase(queue_, url);
  const std::shared_ptr<BundleContainer> container = entry.container;
  container->mainAsset = dynamic_cast<engine::SceneObject*>(mainAsset);
  container->mainObject = mainAsset;
  container->error = false;
  container->bundleLoaded = true;
  container->loadProgress = 1;
  std::vector<LoadOnlyCallback> waiting = std::move(entry.waiting);
  entry.waiting.clear();
  for (LoadOnlyCallback& callback : waiting) callback(*container);
}

void BundlesLoader::FailBundle(const std::string& url, const std::string& error) {
  auto it = bundles_.find(url);
  if (it == bundles_.end()) return;
  std::erase(queue_, url);
  it->second.container->error = true;
  it->second.container->errorText = error;
  it->second.waiting.clear();
  // A failed key may be asked for again later; waiting receivers still hold the failed container.
  bundles_.erase(it);
}

void BundlesLoader::RemoveContainer(const std::shared_ptr<BundleContainer>& container) {
  if (!container) return;
  const auto it = bundles_.find(container->url);
  if (it == bundles_.end() || it->second.container != container) return;
  std::erase(queue_, container->url);
  container->persistent = false;
  bundles_.erase(it);
}

void BundlesLoader::OnUpdate() {
  auto due = std::move(nextFrame_);
  nextFrame_.clear();
  for (auto& [container, callback] : due) callback(*container);

  // Handed over from a copy: a receiver may ask for more models while it is called.
  std::vector<BundleRequest> ready;
  std::erase_if(pendingRequests, [&](BundleRequest& r) {
    // Nobody is left to hand the container to: a destroyed receiver without a callback.
    if (!r.onLoaded && !r.receiver.Exists()) return true;
    if (!r.container || !r.container->IsDone()) return false;
    ready.push_back(std::move(r));
    return true;
  });
  for (BundleRequest& r : ready) {
    try {
      if (engine::Object* o = r.receiver.Get())
        if (auto* receiver = dynamic_cast<IBundleCallback*>(o)) receiver->OnBundleLoaded(*r.container);
      if (r.onLoaded) r.onLoaded(*r.container);
    } catch (const std::exception&) {
      engine::Log::Exception(std::current_exception(), "bundle receiver " + r.url);
    }
  }
}

}  // namespace DuduverudIzeriv

/*
 * Fetches asset bundles one at a time, shares each between its requesters and frees it when
 * unused. A request finds or creates the container of its address and queues it; OnUpdate starts
 * the loads, LoadBundle gets the bytes and records the outcome in the container. Callbacks wait in
 * the container, receivers in pendingRequests, which OnUpdate answers. The version list and the
 * bundles share loadRoutine_, so queued bundles wait until the list has ended. Loaded containers
 * then circulate in garbageCollectionQueue_ until IsGarbage lets them go.
 */
#include "content/BundlesLoader.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include "catalog/model/FurnitureElement.h"
#include "catalog/model/registry/FurnitureData.h"
#include "content/CatalogLoader.h"
#include "content/LocalContent.h"
#include "core/base/MaterialSettings.h"
#include "core/utils/UtilsUrls.h"
#include "engine/core/FileUtil.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "net/HttpConfigController.h"
#include "ui/toolkit/SmallLoader.h"

namespace DuduverudIzeriv {

/* THE CONTAINER */

engine::Object* BundleContainer::MainAsset() const {
  // Asking for the asset counts as use and postpones disposal. The first asset that still exists
  // is returned whatever its type, so a texture is found here even though mainAsset, which holds
  // only scene objects, is empty.
  UpdateUsingTime();
  for (const engine::Handle<engine::Object>& a : assets)
    if (a.Exists()) return a.Get();
  return mainAsset.Get();
}

void BundleContainer::UpdateUsingTime() const {
  // The clock is read only while a world exists; without one the previous time stays.
  if (engine::World::CurrentOrNull()) lastUsingTime = engine::Time::GetTime();
}

int BundleContainer::GetInstancesCount() const {
  // Copies are destroyed elsewhere without notice, so dead handles are dropped before counting.
  // IsGarbage relies on this number to tell whether the bundle is still in use.
  std::erase_if(instances, [](const engine::Handle<engine::SceneObject>& i) { return !i.Exists(); });
  return static_cast<int>(instances.size());
}

bool BundleContainer::IsContainsRenderer() const {
  const engine::SceneObject* asset = mainAsset.Get();
  return asset && !asset->GetComponentsInChildren<engine::Renderer>(true).empty();
}

engine::SceneObject* BundleContainer::InstantiateMainAsset() const {
  UpdateUsingTime();
  const engine::SceneObject* asset = mainAsset.Get();
  if (!asset) return nullptr;
  engine::SceneObject* copy = engine::SceneObject::Instantiate(*asset);
  // The copy must be recorded: GetInstancesCount sees only these handles, and a copy made in
  // another way would not keep the bundle loaded.
  instances.emplace_back(copy);
  return copy;
}

void BundleContainer::OnBundleLoaded(engine::AssetBundle* loaded) {
  // Both checks throw before any field changes, so a null bundle or a second load leaves the
  // container as it was; LoadBundle catches the exception.
  if (!loaded) throw std::invalid_argument("Bundle is null");
  if (bundleLoaded) throw std::logic_error("Bundle with URL: \"" + url + "\" already loaded");
  UpdateUsingTime();
  bundle = loaded;
  bundleName = loaded->GetName();
  bundleLoaded = true;
  error = false;
  loadProgress = 1;
  // A scene bundle skips the asset step and has no mainAsset; its content comes in through
  // LoadSceneFromBundle.
  if (!loaded->IsStreamedSceneAssetBundle()) {
    assets.clear();
    for (engine::Object* a : loaded->LoadAllAssets()) assets.emplace_back(a);
    // Only the first asset can become mainAsset. When it is not a scene object the cast gives null
    // and onModelLoaded is not raised.
    mainAsset = assets.empty() ? nullptr : dynamic_cast<engine::SceneObject*>(assets.front().Get());
    if (mainAsset.Exists() && onModelLoaded) onModelLoaded(*mainAsset);
  }
  // Runs last, so the callbacks see a container that is already marked loaded and has its assets.
  ActivateCallbacks();
}

bool BundleContainer::LoadSceneFromBundle() {
  engine::AssetBundle* b = bundle.Get();
  // False covers a missing bundle, an ordinary asset bundle and one without scenes. Only the first
  // scene of the bundle is loaded.
  if (!b || !b->IsStreamedSceneAssetBundle() || b->GetAllScenePaths().empty()) return false;
  return b->LoadScene(0) != nullptr;
}

void BundleContainer::Dispose(bool unloadAll) {
  disposed = true;
  delegateCallbacks.clear();
  // Only the record of the copies is dropped; the copies themselves are not destroyed by this
  // line.
  instances.clear();
  if (engine::AssetBundle* b = bundle.Get()) {
    // The name is saved before the bundle is destroyed, because ForgetAndDispose uses it
    // afterwards to clear the download cache.
    bundleName = b->GetName();
    b->Unload(unloadAll);
    engine::Object::DestroyImmediate(b);
  } else if (unloadAll) {
    for (engine::Handle<engine::Object>& a : assets)
      if (engine::Object* o = a.Get()) engine::Object::DestroyImmediate(o);
  }
  assets.clear();
  mainAsset.Reset();
  bundle.Reset();
}

void BundleContainer::ActivateCallbacks() {
  // The list is moved out before the loop, so a callback may register another one without
  // disturbing the iteration. An exception from one callback is logged and the rest still run.
  std::vector<std::function<void(BundleContainer&)>> due = std::move(delegateCallbacks);
  delegateCallbacks.clear();
  for (auto& callback : due) {
    try {
      if (callback) callback(*this);
    } catch (const std::exception&) {
      engine::Log::Exception(std::current_exception(), "bundle callback " + url);
    }
  }
}

/* ADDRESSES AND VERSIONS */

namespace {

const std::string& PlatformSuffix() {
  static const std::string suffix = "_" + UtilsUrls::GetPlatformName();
  return suffix;
}

// The persistent or read-only copy of a bundle under "<folder>/Bundles/"; none for a name that
// would leave that folder.
std::optional<std::filesystem::path> LocalCopy(const std::filesystem::path& folder, const std::string& url) {
  // The address "Chairs/chair" becomes "Chairs/chair_" plus the platform name under the Bundles
  // folder.
  return engine::Paths::SafeRelativePath(folder / "Bundles", url + PlatformSuffix());
}

bool IsFileAddress(const std::string& url) { return url.rfind("file://", 0) == 0; }

// A full address (a scene bundle's, "http://", "https://" or "file://") is downloaded as given.
bool IsAbsoluteAddress(const std::string& url) {
  return IsFileAddress(url) || url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

std::shared_ptr<BundleContainer> FailedForEmptyUrl(BundlesLoader& loader, const std::string& url) {
  engine::Log::Error("Incorrect URL");
  // This container is not entered in bundleContainers_, so an empty address takes no place in the
  // queue or the request order. The caller still gets a container, already marked as failed.
  auto failed = std::make_shared<BundleContainer>();
  failed->url = url;
  failed->error = true;
  failed->errorText = "Incorrect URL";
  loader.OnErrorLoadBundle.Invoke(url);
  return failed;
}

}  // namespace

std::string BundlesLoader::GetBundleUrl(const std::string& url) const {
  // A failed scene bundle comes back through the queue: it is asked for at its own address again.
  if (IsAbsoluteAddress(url)) return url;
  const std::string server = HttpConfigController::ResourcesServerAddress() + serverBundlesUrl + url + PlatformSuffix();
  // In this mode the local copies are not looked for; OnCreate switches it on.
  if (forceUseBundlesCache) return server;
  std::error_code ec;
  // The persistent folder is searched before the read-only one, so a copy kept from an earlier
  // download wins over a shipped one. The error code overload makes an unreadable path count as no
  // file instead of throwing.
  for (const std::filesystem::path& folder : {engine::Paths::PersistentDataPath(), engine::Paths::StreamingAssetsPath()})
    if (const auto copy = LocalCopy(folder, url); copy && std::filesystem::is_regular_file(*copy, ec))
      return "file://" + copy->string();
  return server;
}

bool BundlesLoader::TryGetFileVersion(const std::string& url, std::int64_t& version) const {
  // The version is -1 whenever the method returns false; LoadBundle takes a negative version as a
  // request without the versioned cache.
  version = -1;
  const auto it = serverFilesMeta.find(UtilsUrls::GetFilenameFromURL(url));
  if (it == serverFilesMeta.end() || !it->second.FirstVariant()) return false;
  const Serialization::FileVariantData* variant = it->second.FirstVariant();
  // Copies of one file name in several folders: the one of the asked folder, else the first.
  const std::string server = HttpConfigController::ResourcesServerAddress() + serverBundlesUrl;
  if (url.rfind(server, 0) == 0) {
    const std::string relative = url.substr(server.size());
    const auto slash = relative.find_last_of('/');
    // For "Chairs/chair_x" after the server part, the slash is at 6 and the folder is "/Chairs". A
    // file directly in the bundles folder gives an empty string.
    const std::string dir = slash == std::string::npos ? std::string() : "/" + relative.substr(0, slash);
    for (const Serialization::FileVariantData& v : it->second.variants)
      if (v.dir == dir) {
        variant = &v;
        break;
      }
  }
  version = variant->time;
  return true;
}

bool BundlesLoader::HasBundle(const std::string& url) const {
  // Before the list has arrived, or after it failed to load, nothing can be ruled out, so every
  // bundle counts as present.
  if (serverFilesMeta.empty()) return true;
  return serverFilesMeta.count(UtilsUrls::GetFilenameFromURL(GetBundleUrl(url))) > 0;
}

std::vector<std::string> BundlesLoader::GetBundlesNamesByFilter(const std::string& filter) const {
  // Matches any part of the name, and an empty filter returns all names.
  std::vector<std::string> out;
  for (const auto& [name, file] : serverFilesMeta)
    if (name.find(filter) != std::string::npos) out.push_back(name);
  return out;
}

// At least one minute: a setting of 0 gives 60 seconds, a setting of 5 gives 300.
float BundlesLoader::TimeToDisposeBundleSec() const { return static_cast<float>(std::max(timeToDisposeBundleMins, 1) * 60); }

/* REQUESTS */

std::shared_ptr<BundleContainer>& BundlesLoader::EntryOf(const std::string& url) {
  // The index operator creates an empty entry for a new address, which is filled, put in the
  // request order and queued here. An existing container is returned as it is, so asking again for
  // a failed one does not queue it again.
  std::shared_ptr<BundleContainer>& entry = bundleContainers_[url];
  if (!entry) {
    entry = std::make_shared<BundleContainer>();
    entry->url = url;
    requestOrder_.push_back(url);
    TryEnqueue(entry);
  }
  return entry;
}

void BundlesLoader::TryEnqueue(const std::shared_ptr<BundleContainer>& container) {
  // Keeps a container from standing in the queue twice and from being loaded again.
  if (container->bundleLoaded || std::find(queue_.begin(), queue_.end(), container) != queue_.end()) return;
  queue_.push_back(container);
}

std::shared_ptr<BundleContainer> BundlesLoader::TryGetBundleContainer(const std::string& url,
                                                                      LoadOnlyCallback loadOnlyCallback) {
  if (url.empty()) return FailedForEmptyUrl(*this, url);
  std::shared_ptr<BundleContainer> container = EntryOf(url);
  if (container->bundleLoaded) {
    container->UpdateUsingTime();
    // The callback of a loaded bundle waits for OnUpdate, so it does not run inside this call and
    // the caller has the container first.
    if (loadOnlyCallback) nextFrame_.emplace_back(container, std::move(loadOnlyCallback));
  } else if (loadOnlyCallback && !container->error) {
    container->delegateCallbacks.push_back(std::move(loadOnlyCallback));
  }
  return container;
}

std::shared_ptr<BundleContainer> BundlesLoader::TryGetBundleContainer(const std::string& url, IBundleCallback* receiver,
                                                                      std::function<void(const BundleContainer&)> onLoaded) {
  std::shared_ptr<BundleContainer> container = url.empty() ? FailedForEmptyUrl(*this, url) : EntryOf(url);
  if (container->bundleLoaded) container->UpdateUsingTime();
  if (receiver && !url.empty()) receiver->SetURL(url);
  // The receiver is kept as an object handle so that its destruction is noticed. A receiver that
  // is not an engine object gives an empty handle, and then only onLoaded is served. Even a
  // finished container is handed over by OnUpdate, not here.
  pendingRequests.push_back(
      {url, engine::Handle<engine::Object>(dynamic_cast<engine::Object*>(receiver)), std::move(onLoaded), container, {}});
  return container;
}

const std::shared_ptr<BundleContainer>& BundlesLoader::TryGetBundleContainerFor(const std::string& url,
                                                                                IBundleCallback& receiver,
                                                                                engine::Object& receiverObject) {
  // The method returns a reference, so the container for an empty address needs a member to live
  // in.
  const std::shared_ptr<BundleContainer>& container =
      url.empty() ? (failedForEmptyUrl_ = FailedForEmptyUrl(*this, url)) : EntryOf(url);
  if (container->bundleLoaded) container->UpdateUsingTime();
  if (!url.empty()) receiver.SetURL(url);
  // The receiver's handle is made where it is kept (a copy would count and uncount it again).
  const auto known = sharedRequestOf_.find(container.get());
  // The stored index is only a hint: it must lie inside the list and still point to a request for
  // this container. Requests with their own onLoaded are not joined.
  if (known != sharedRequestOf_.end() && known->second < pendingRequests.size()) {
    BundleRequest& shared = pendingRequests[known->second];
    if (shared.container == container && !shared.onLoaded) {
      shared.moreReceivers.emplace_back(&receiverObject);
      return container;
    }
  }
  // The index is taken before the push and so equals the new element's place: with four requests
  // waiting it is 4.
  sharedRequestOf_[container.get()] = pendingRequests.size();
  pendingRequests.push_back({url, engine::Handle<engine::Object>(&receiverObject), {}, container, {}});
  return container;
}

std::shared_ptr<BundleContainer> BundlesLoader::FindContainer(const std::string& url) const {
  const auto it = bundleContainers_.find(url);
  return it == bundleContainers_.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<BundleContainer>> BundlesLoader::Containers() const {
  std::vector<std::shared_ptr<BundleContainer>> out;
  out.reserve(bundleContainers_.size());
  for (const auto& entry : bundleContainers_) out.push_back(entry.second);
  return out;
}

std::shared_ptr<BundleContainer> BundlesLoader::TryGetBundleContainerByName(const std::string& url) const {
  const std::string name = UtilsUrls::GetNameWhioutPlatform(UtilsUrls::GetFilenameFromURL(url));
  // The request order is walked instead of the map, so of several containers with one file name
  // the earliest requested is returned.
  for (const std::string& key : requestOrder_) {
    const auto it = bundleContainers_.find(key);
    if (it == bundleContainers_.end()) continue;
    // The last segment of the address, relative ones included ("Chairs/chair" is "chair").
    const std::string& address = it->second->url;
    const auto slash = address.find_last_of('/');
    if ((slash == std::string::npos ? address : address.substr(slash + 1)) == name) return it->second;
  }
  return nullptr;
}

void BundlesLoader::PreloadBundles(const std::vector<Furniture*>& furniture) {
  FurnitureData* registry = FurnitureData::inst();
  for (Furniture* item : furniture) {
    if (!item) continue;
    // An empty callback only brings the bundle into the queue; nobody is told when it has loaded.
    // Without the registry just the items themselves are queued, not their elements.
    TryGetBundleContainer(item->GetUrl(), LoadOnlyCallback{});
    if (!registry) continue;
    if (const auto elements = registry->GetElements(item))
      for (FurnitureElement* element : *elements)
        if (element) TryGetBundleContainer(element->GetUrl(), LoadOnlyCallback{});
  }
}

std::vector<std::string> BundlesLoader::QueuedBundles() const {
  std::vector<std::string> out;
  for (const std::string& key : requestOrder_) {
    const auto it = bundleContainers_.find(key);
    // The bundle being loaded right now is listed too, although it has already left the queue.
    if (it != bundleContainers_.end() && !it->second->IsDone()) out.push_back(key);
  }
  return out;
}

/* WHAT A FETCHING SIDE REPORTS */

void BundlesLoader::SetBundleProgress(const std::string& url, float progress) {
  // Reports for unknown or loaded addresses are ignored, so a late report cannot pull a finished
  // bundle back from 1.
  if (auto it = bundleContainers_.find(url); it != bundleContainers_.end() && !it->second->bundleLoaded)
    it->second->loadProgress = std::clamp(progress, 0.0f, 1.0f);
}

void BundlesLoader::DeliverBundle(const std::string& url, engine::SceneObject* mainAsset) {
  DeliverBundleAsset(url, mainAsset);
}

void BundlesLoader::DeliverBundleAsset(const std::string& url, engine::Object* mainAsset) {
  if (url.empty()) return;
  // EntryOf queues a new address for download, so the container is taken out of the queue right
  // after. A download already running for it ends without effect, because LoadBundle checks
  // bundleLoaded.
  const std::shared_ptr<BundleContainer> container = EntryOf(url);
  std::erase(queue_, container);
  // A second delivery is ignored and the first asset stays.
  if (container->bundleLoaded) return;
  container->UpdateUsingTime();
  container->mainAsset = dynamic_cast<engine::SceneObject*>(mainAsset);
  container->assets.clear();
  // A null asset still marks the container as loaded, with an empty asset list.
  if (mainAsset) container->assets.emplace_back(mainAsset);
  container->error = false;
  container->bundleLoaded = true;
  container->loadProgress = 1;
  garbageCollectionQueue_.push_back(container);
  if (container->mainAsset.Exists() && BundleContainer::onModelLoaded) BundleContainer::onModelLoaded(*container->mainAsset);
  container->ActivateCallbacks();
}

void BundlesLoader::FailBundle(const std::string& url, const std::string& error) {
  auto it = bundleContainers_.find(url);
  // A failure reported after the bundle has loaded does not undo it.
  if (it == bundleContainers_.end() || it->second->bundleLoaded) return;
  MarkFailed(it->second, error, GetBundleUrl(url));
}

void BundlesLoader::MarkFailed(const std::shared_ptr<BundleContainer>& container, const std::string& error,
                               const std::string& address) {
  std::erase(queue_, container);
  container->error = true;
  container->errorText = error;
  // The waiting callbacks are dropped without being called; failure is announced through
  // OnErrorLoadBundle. The container stays in the map with its error.
  container->delegateCallbacks.clear();
  OnErrorLoadBundle.Invoke(address);
}

/* LOADING */

void BundlesLoader::OnCreate() {
  MonoSingletonAutoInstantiated<BundlesLoader>::OnCreate();
  forceUseBundlesCache = true;
  // Remembered so that OnBundleSceneLoadedRoutine can tell an added scene from the one the loader
  // started in.
  currentSceneName = engine::World::Current().GetActiveScene().GetName();
  StartTask(GarbageCollectionRoutine());
}

// The world frees the bundles' assets with itself; only the bookkeeping goes.
void BundlesLoader::OnDestroy() {
  bundleContainers_.clear();
  requestOrder_.clear();
  queue_.clear();
  garbageCollectionQueue_.clear();
  loading_.reset();
}

void BundlesLoader::TryStartRoutine(engine::Task task) {
  // One slot serves the version list, queued bundles and scene bundles. Starting over a running
  // task throws instead of losing track of it.
  if (loadRoutine_.IsRunning()) throw std::logic_error("Can't start new LodaRoutine while old Routine not finished");
  loadRoutine_ = StartTask(std::move(task));
}

engine::Task BundlesLoader::LoadVersions() {
  // The server configuration may still change the addresses: the catalog loader ends it before
  // it reads the main configuration.
  co_await engine::WaitUntil([] {
    // The wait also ends when there is no catalog loader or it is not set to load, since the
    // configuration would then never be marked as loaded.
    const CatalogLoader* catalogs = CatalogLoader::Instance();
    return !catalogs || !catalogs->loadCatalog || catalogs->MainConfigLoaded;
  });
  const std::string url = HttpConfigController::ResourcesServerAddress() + versionsUrl;
  const float start = engine::Time::GetTime();
  std::string text, error;
  if (LocalContent::IsLocal(url)) {
    // A content root in a local folder: the list is read from there.
    co_await engine::NextFrame();
    if (std::optional<std::string> read = LocalContent::Read(url, CatalogLoader::kMaxConfigFileBytes, error))
      text = std::move(*read);
  } else {
    auto request = engine::WebRequest::Get(url);
    request->Send();
    // The request is polled frame by frame, so loadingBundlesVersionTimer shows the elapsed time
    // while it runs.
    while (!request->Poll()) {
      loadingBundlesVersionTimer = engine::Time::GetTime() - start;
      co_await engine::NextFrame();
    }
    // An error without a text gets one here, because the check below recognises failure by a
    // non-empty string.
    if (request->HasError()) error = request->Error().empty() ? "the request failed" : request->Error();
    else text = request->Text();
  }
  if (!error.empty()) {
    engine::Log::Error("Fail to load Versions from URL " + url + " " + error);
    onLoadFileVersions.Invoke(false);
    co_return;
  }
  try {
    Serialization::ServerFilesArray files = engine::JsonUtility::FromJson<Serialization::ServerFilesArray>(text);
    // The dictionary is built before the list is moved into FilesArr. If parsing or building
    // throws, both members keep their previous content.
    serverFilesMeta = files.ToDictionary(isModelInCatalog);
    FilesArr = std::move(files);
  } catch (const std::exception& e) {
    engine::Log::Error("Fail to load Versions from URL " + url + " " + e.what());
    onLoadFileVersions.Invoke(false);
    co_return;
  }
  engine::Log::Info("Versions Loaded. Bundles amount " + std::to_string(serverFilesMeta.size()));
  onLoadFileVersions.Invoke(true);
}

void BundlesLoader::OnDequeueLoadRequest(const std::shared_ptr<BundleContainer>& request) {
  if (!request) throw std::invalid_argument("Can't start load bundle with null request container");
  // The address is worked out when the load starts, not when the bundle was requested, so a local
  // copy or version list that appeared in between is taken into account.
  const std::string address = GetBundleUrl(request->url);
  std::int64_t version = -1;
  TryGetFileVersion(address, version);
  // Set before the start: a local copy can be read to the end inside the start, and LoadBundle
  // then resets loading_ itself.
  loading_ = request;
  TryStartRoutine(LoadBundle(address, request, version));
}

engine::Task BundlesLoader::LoadBundle(std::string url, std::shared_ptr<BundleContainer> request, std::int64_t version) {
  // The arguments are taken by value because the coroutine outlives its caller. The bytes come
  // from a file or the network, then the slot is freed, and only after that is the result turned
  // into a bundle or an error.
  std::vector<std::uint8_t> bytes;
  std::string error;
  bool fromCache = false;
  if (IsFileAddress(url)) {
    // A local copy is read at once, in the frame step that dequeued it.
    std::string readError;
    const std::optional<std::string> text = engine::ReadRegularFile(url.substr(7), 1u << 30, &readError);
    if (text) bytes.assign(text->begin(), text->end());
    else error = readError.empty() ? "the local copy cannot be read" : readError;
  } else {
    // A known version allows the cached download; without one the file is requested plainly.
    auto www = version >= 0 ? engine::WebRequest::GetCached(url, version) : engine::WebRequest::Get(url);
    www->Send();
    while (!www->Poll()) {
      currentLoadProgress = www->DownloadProgress();
      currentLoadUrl = url;
      request->loadProgress = currentLoadProgress;
      co_await engine::NextFrame();
    }
    fromCache = www->FromCache();
    if (www->HasError()) error = www->Error();
    else bytes = www->Bytes();
  }
  // The slot is freed before any outcome is handled, so a callback run below may start another
  // load without TryStartRoutine throwing.
  loading_.reset();
  loadRoutine_ = {};
  if (request->bundleLoaded || request->disposed) co_return;  // delivered or released meanwhile
  if (!error.empty()) {
    OnLoadError(error, url, request);
    co_return;
  }
  const std::string name = UtilsUrls::GetFilenameFromURL(url);
  std::string readError;
  engine::AssetBundle* bundle = engine::AssetBundle::LoadFromMemory(bytes, name, &readError);
  if (!bundle) {
    // A broken copy in the cache would be served again: drop it, and count the try as failed.
    if (fromCache) engine::WebRequest::ClearCachedVersions(url);
    // A loaded bundle of the same name is tried before the failure is counted, so a successful
    // takeover uses up no retry.
    if (!TryTakeOverSameName(request, url)) OnLoadError(readError, url, request);
    co_return;
  }
  // The bundle is named by its full address, which later becomes bundleName and the key for
  // clearing the cached download.
  bundle->SetName(url);
  try {
    OnBundleLoaded(bundle, request, bytes, url);
  } catch (const std::exception& e) {
    engine::Log::Exception(std::current_exception(), url);
    if (!TryTakeOverSameName(request, url)) OnLoadError(e.what(), url, request);
  }
}

bool BundlesLoader::TryTakeOverSameName(const std::shared_ptr<BundleContainer>& request, const std::string& url) {
  const std::shared_ptr<BundleContainer> same = TryGetBundleContainerByName(url);
  // Refuses when nothing of that name is loaded, when the match is the request itself or when
  // either side has moved on; the caller then reports the load error.
  if (!same || same == request || !same->bundleLoaded || same->disposed || request->bundleLoaded) return false;
  // The handles are copied, not the assets, so both containers point to one bundle. SharesAssets
  // detects this, so that releasing one does not take the assets from the other.
  request->bundle = same->bundle;
  request->bundleName = same->bundleName;
  request->assets = same->assets;
  request->mainAsset = same->mainAsset;
  request->bundleLoaded = true;
  request->error = false;
  request->loadProgress = 1;
  request->UpdateUsingTime();
  if (!request->persistent || bundleContainers_.count(request->url)) garbageCollectionQueue_.push_back(request);
  currentLoadProgress = 0;
  currentLoadUrl.clear();
  engine::Log::Warning("[BundlesLoader] " + url + " does not read; served from " + same->url);
  request->ActivateCallbacks();
  return true;
}

bool BundlesLoader::SharesAssets(const BundleContainer& container) const {
  // A container that holds neither a bundle nor assets has nothing to share.
  if (container.assets.empty() && container.bundle.IsNull()) return false;
  for (const auto& [key, other] : bundleContainers_) {
    if (other.get() == &container || other->disposed || !other->bundleLoaded) continue;
    if (!container.bundle.IsNull() && other->bundle == container.bundle) return true;
    // Delivered containers have no bundle, so their first asset is compared instead.
    if (!container.assets.empty() && !other->assets.empty() && other->assets.front() == container.assets.front())
      return true;
  }
  return false;
}

void BundlesLoader::OnBundleLoaded(engine::AssetBundle* bundle, const std::shared_ptr<BundleContainer>& request,
                                   const std::vector<std::uint8_t>& bytes, const std::string& address) {
  // A scene container from StartLoadSceneBundle is persistent and not in the map, so it stays out
  // of the collection queue.
  if (!request->persistent || bundleContainers_.count(request->url)) garbageCollectionQueue_.push_back(request);
  currentLoadProgress = 0;
  currentLoadUrl.clear();
  if (!forceUseBundlesCache && !IsFileAddress(address)) {
    // A copy for the next start; a name that would leave the folder is not written.
    if (const auto copy = LocalCopy(engine::Paths::PersistentDataPath(), request->url)) {
      std::error_code ec;
      // An existing copy is not overwritten.
      if (!std::filesystem::exists(*copy, ec)) engine::WriteFileAtomic(*copy, std::string(bytes.begin(), bytes.end()));
    } else {
      engine::Log::Error("[BundlesLoader] The bundle name " + request->url + " leaves the Bundles folder; no copy kept");
    }
  }
  // Called last because it runs the callbacks, which then find the progress fields already reset.
  request->OnBundleLoaded(bundle);
}

void BundlesLoader::OnLoadError(const std::string& error, const std::string& url,
                                const std::shared_ptr<BundleContainer>& request) {
  engine::Log::Error("Bundle Load Error : " + error + "; At URL : " + url);
  currentLoadProgress = 0;
  currentLoadUrl.clear();
  if (!request) return;
  // A local copy reads the same bytes every time: it fails at once, logged once.
  if (IsFileAddress(url)) {
    MarkFailed(request, error, url);
    return;
  }
  // A download gets one first try and up to kMaxRetries repeats. Each repeat goes to the back of
  // the queue, so a failing bundle does not hold up the others.
  if (request->loadRetryCount < kMaxRetries) {
    ++request->loadRetryCount;
    TryEnqueue(request);
    return;
  }
  MarkFailed(request, error, url);
}

void BundlesLoader::OnUpdate() {
  if (downloadBundles && !versionsAsked_) {
    // Marked before the start, so the list is asked for once even if it fails. It takes the slot
    // before the queue below is looked at.
    versionsAsked_ = true;
    TryStartRoutine(LoadVersions());
  }
  // The list is moved out first; a callback that asks for another loaded bundle is therefore
  // answered in the next frame, not in this loop.
  auto due = std::move(nextFrame_);
  nextFrame_.clear();
  for (auto& [container, callback] : due) {
    try {
      callback(*container);
    } catch (const std::exception&) {
      engine::Log::Exception(std::current_exception(), "bundle callback " + container->url);
    }
  }

  // Containers leave the queue in order, one load at a time, only while no load runs: a load that
  // ends at once (a local copy read) lets the next one start in the same frame step, until this
  // step has spent a frame's time on them; the rest go on in the next frames.
  if (downloadBundles) {
    const auto start = std::chrono::steady_clock::now();
    while (!loadRoutine_.IsRunning() && !queue_.empty()) {
      std::shared_ptr<BundleContainer> next = queue_.front();
      // Taken out before its load starts, since TryEnqueue would refuse to queue a retry for a
      // container still standing here.
      queue_.erase(queue_.begin());
      if (next->disposed) {
      } else if (next->bundleLoaded) {
        engine::Log::Warning("Bundle already loaded in Loader " + GetTypeName());
      } else {
        OnDequeueLoadRequest(next);
      }
      // The time is checked after each container, so at least one leaves the queue in a step even
      // if it alone exceeds the budget.
      if (std::chrono::steady_clock::now() - start >= kDequeueBudget) break;
    }
  }

  // Handed over from a copy: a receiver may ask for more models while it is called.
  std::vector<BundleRequest> ready;
  // The predicate sorts the requests in one pass: abandoned ones are erased, finished ones are
  // moved to ready and erased, the rest stay in order.
  std::erase_if(pendingRequests, [&](BundleRequest& r) {
    // Nobody is left to hand the container to: destroyed receivers without a callback.
    if (!r.onLoaded && !r.receiver.Exists() &&
        std::none_of(r.moreReceivers.begin(), r.moreReceivers.end(),
                     [](const engine::Handle<engine::Object>& h) { return h.Exists(); }))
      return true;
    if (!r.container || !r.container->IsDone()) return false;
    ready.push_back(std::move(r));
    return true;
  });
  // The places moved; requests still waiting are found again for receivers that join them.
  sharedRequestOf_.clear();
  // Only requests without onLoaded can be joined. try_emplace keeps the first index, so if
  // requests 1 and 3 wait for one container, later receivers join request 1.
  for (std::size_t i = 0; i < pendingRequests.size(); ++i)
    if (!pendingRequests[i].onLoaded) sharedRequestOf_.try_emplace(pendingRequests[i].container.get(), i);
  auto hand = [](const engine::Handle<engine::Object>& h, const BundleRequest& r) {
    if (engine::Object* o = h.Get())
      if (auto* receiver = dynamic_cast<IBundleCallback*>(o)) receiver->OnBundleLoaded(*r.container);
  };
  for (BundleRequest& r : ready) {
    try {
      hand(r.receiver, r);
      if (r.onLoaded) r.onLoaded(*r.container);
    } catch (const std::exception&) {
      engine::Log::Exception(std::current_exception(), "bundle receiver " + r.url);
    }
    // Each further receiver has its own try block, so an exception from one does not keep the
    // container from the next.
    for (const engine::Handle<engine::Object>& h : r.moreReceivers) {
      try {
        hand(h, r);
      } catch (const std::exception&) {
        engine::Log::Exception(std::current_exception(), "bundle receiver " + r.url);
      }
    }
  }
}

/* RELEASING */

bool BundlesLoader::IsGarbage(const BundleContainer& container) const {
  // Persistent bundles and those with living copies stay, whatever the cache size or age.
  if (container.persistent || container.GetInstancesCount() > 0) return false;
  // The tested container has already been taken from the queue. With maxCacheSize 10, twelve
  // queued containers leave 11 and the unused one goes at once, while eleven leave 10 and its age
  // decides.
  if (static_cast<int>(garbageCollectionQueue_.size()) > maxCacheSize) return true;
  // With a limit of 300 seconds, a bundle last used at 100 becomes garbage after 400.
  return engine::Time::GetTime() > container.lastUsingTime + TimeToDisposeBundleSec();
}

void BundlesLoader::ForgetAndDispose(const std::shared_ptr<BundleContainer>& container, bool clearCache) {
  // The map entry is removed only if it is this very container, since the address may have been
  // requested anew. The callers below pass their own shared pointers, which keep the container
  // alive through these erasures.
  if (auto it = bundleContainers_.find(container->url); it != bundleContainers_.end() && it->second == container) {
    bundleContainers_.erase(it);
    std::erase(requestOrder_, container->url);
  }
  std::erase(queue_, container);
  std::erase(garbageCollectionQueue_, container);
  // A bundle served to two addresses of one name goes with the last of them.
  if (SharesAssets(*container)) {
    container->disposed = true;
    container->delegateCallbacks.clear();
    container->instances.clear();
    container->assets.clear();
    container->mainAsset.Reset();
    container->bundle.Reset();
    return;
  }
  container->Dispose(true);
  // Dispose leaves bundleName filled, so the cached download can be found here. Delivered
  // containers without a bundle have no name and nothing to clear.
  if (clearCache && !container->bundleName.empty()) engine::WebRequest::ClearCachedVersions(container->bundleName);
}

engine::Task BundlesLoader::GarbageCollectionRoutine() {
  for (;;) {
    co_await engine::WaitForSeconds(1);
    if (garbageCollectionQueue_.empty()) continue;
    std::shared_ptr<BundleContainer> container = garbageCollectionQueue_.front();
    // One container is checked per second and goes to the back if it is still needed, so with 30
    // containers each gets its turn about every 30 seconds.
    garbageCollectionQueue_.erase(garbageCollectionQueue_.begin());
    if (!IsGarbage(*container)) {
      garbageCollectionQueue_.push_back(container);
      continue;
    }
    const std::string address = container->bundleName.empty() ? GetBundleUrl(container->url) : container->bundleName;
    ForgetAndDispose(container, true);
    engine::Log::Info("Bundle is disposed from URL : " + address);
  }
}

void BundlesLoader::RemoveContainer(const std::shared_ptr<BundleContainer>& container) {
  // The cached download is kept, so a later request for the address may be served from it.
  if (container) ForgetAndDispose(container, false);
}

void BundlesLoader::DisposeAll() {
  // The running task is stopped before the containers go, so it cannot write a result into one
  // that has been disposed.
  if (loadRoutine_.IsRunning()) loadRoutine_.Stop();
  loadRoutine_ = {};
  loading_.reset();
  // Passing false asks for an unload that does not take the loaded assets along; those of
  // delivered containers are left alone as well.
  for (auto& [url, container] : bundleContainers_) container->Dispose(false);
  bundleContainers_.clear();
  requestOrder_.clear();
  queue_.clear();
  garbageCollectionQueue_.clear();
}

void BundlesLoader::DisposeNotPersistents() {
  const bool limit = IsMemoryLimit && IsMemoryLimit();
  const bool lite = MaterialSettings::IsLiteVersion && MaterialSettings::IsLiteVersion();
  if (!limit && !lite) return;
  // The containers are copied out first, because ForgetAndDispose changes both the map and the
  // request order during the loop.
  std::vector<std::shared_ptr<BundleContainer>> all;
  for (const std::string& key : requestOrder_)
    if (auto it = bundleContainers_.find(key); it != bundleContainers_.end()) all.push_back(it->second);
  queue_.clear();
  // The running bundle load stops; the version list, when it is still coming, goes on.
  if (loading_ && loadRoutine_.IsRunning()) {
    loadRoutine_.Stop();
    loadRoutine_ = {};
    currentLoadProgress = 0;
    currentLoadUrl.clear();
  }
  loading_.reset();
  int released = 0;
  for (const std::shared_ptr<BundleContainer>& container : all) {
    if (container->persistent) {
      // The queue was emptied above, so persistent containers are put back and can still be
      // loaded.
      queue_.push_back(container);
      continue;
    }
    if (container->GetInstancesCount() > 0) continue;
    // Asked before the release, while the container still shows whether anyone is waiting for its
    // result.
    const bool waiting = !container->IsDone();
    ForgetAndDispose(container, true);
    ++released;
    // Nobody would answer its requests: they hear of a failure and may ask again.
    if (waiting) {
      container->error = true;
      container->errorText = "released while waiting";
      OnErrorLoadBundle.Invoke(GetBundleUrl(container->url));
    }
  }
  if (released > 0) UtilsUrls::ClearUnusedMemory();
}

/* SCENE BUNDLES */

std::shared_ptr<BundleContainer> BundlesLoader::StartLoadSceneBundle(const std::string& url) {
  auto container = std::make_shared<BundleContainer>();
  container->url = url;
  // The container is not entered in bundleContainers_, so FindContainer, the collection routine
  // and DisposeAll do not reach it; the caller and the running load hold it.
  container->persistent = true;
  // The callback is stored inside the container, so a shared pointer in it would keep the
  // container alive through itself; a weak one avoids the cycle.
  container->delegateCallbacks.push_back([this, weak = std::weak_ptr<BundleContainer>(container)](BundleContainer&) {
    std::shared_ptr<BundleContainer> bc = weak.lock();
    if (!bc) return;
    engine::Log::Info("Scene Bundle Loaded");
    if (bc->LoadSceneFromBundle()) StartTask(OnBundleSceneLoadedRoutine(bc));
  });
  std::int64_t version = -1;
  TryGetFileVersion(url, version);
  loading_ = container;
  // The load bypasses the queue and needs a free slot: TryStartRoutine throws while another load
  // is running.
  TryStartRoutine(LoadBundle(url, container, version));
  return container;
}

engine::Task BundlesLoader::OnBundleSceneLoadedRoutine(std::shared_ptr<BundleContainer> container) {
  co_await engine::NextFrame();
  engine::World& world = engine::World::Current();
  engine::SceneObject* baked = nullptr;
  for (engine::Scene* scene : world.GetLoadedScenes()) {
    for (engine::SceneObject* root : scene->GetRootObjects())
      if (root->GetName() == "BakedScene") {
        baked = root;
        break;
      }
    // The inner break leaves only the root objects; this one ends the search through the scenes.
    if (baked) break;
  }
  bool isCustomScene = false;
  if (!baked) {
    engine::Log::Error("BakedScene GO not found on additive scene");
    engine::Scene* target = nullptr;
    for (engine::Scene* scene : world.GetLoadedScenes())
      if (scene != &world.GetPersistentScene() && scene->GetName() != currentSceneName) {
        target = scene;
        break;
      }
    baked = engine::SceneObject::Create("BakedScene", target);
    isCustomScene = true;
  }
  // The flag tells the handler whether the root came with the scene (false) or was created here as
  // an empty one (true).
  if (onBakedSceneReady) onBakedSceneReady(*baked, isCustomScene, *container);
  SmallLoader::Hide();
}

}  // namespace DuduverudIzeriv

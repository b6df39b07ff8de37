/*
 * Loads pictures by address, decodes them into textures and keeps them in a cache whose entries
 * reach callers through callbacks. LoadTexture answers from the cache or the cloud store when it
 * can; otherwise LoadTextureCoroutine passes the request to Download, directly or through the
 * queue that RouteTexturesQueue empties. CacheKey gives the spellings of one address a common
 * entry, whose isLoading flag keeps a second request from downloading the picture again. Entries
 * may be erased between frames, so Download checks its handle after waiting. Queued requests move
 * only once OnStart has started the queue's task.
 */
#include "content/TexturesLoader.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "core/base/UtilsFiles.h"
#include "core/utils/UtilsUrls.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/net/UrlEncoding.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Time.h"
#include "net/HttpConfigController.h"
#include "ui/toolkit/SmallLoader.h"

namespace DuduverudIzeriv {

/* PROGRESS */

void TexturesLoaderProgress::Recount() {
  // The counts follow from the map alone, where false means loading and true means ended, so a
  // change to the map needs a Recount before Show.
  totalTexturesCount = static_cast<int>(texturesLoading.size());
  loadingTexturesCount = static_cast<int>(
      std::count_if(texturesLoading.begin(), texturesLoading.end(), [](const auto& e) { return !e.second; }));
  loadedTexturesCount = totalTexturesCount - loadingTexturesCount;
}

void TexturesLoaderProgress::Show() const {
  if (texturesLoading.empty()) {
    SmallLoader::HideBackgroundLoading();
    return;
  }
  SmallLoader::SetBackgroundLoadingProgress("Загружаем текстуры ", static_cast<float>(totalTexturesCount),
                                            static_cast<float>(loadedTexturesCount));
}

void TexturesLoaderProgress::AddTexture(const std::string& url) {
  if (url.empty()) return;
  texturesLoading[url] = false;
  Recount();
  Show();
}

void TexturesLoaderProgress::UpdateTextureProgress(const std::string& url, float progress) {
  // The fraction of one download is shown only while it is the sole tracked address; with more it
  // would overwrite the count of textures that Show has set.
  if (texturesLoading.size() == 1 && texturesLoading.count(url))
    SmallLoader::SetBackgroundLoadingProgress("Загружаем текстуру ", 1.0f, progress);
}

void TexturesLoaderProgress::RemoveTexture(const std::string& url) {
  if (url.empty()) return;
  // With three addresses and one ended, erasing leaves 0 of 2, while marking shows 1 of 3.
  if (removeTextureAfterLoading) texturesLoading.erase(url);
  else if (auto it = texturesLoading.find(url); it != texturesLoading.end()) it->second = true;
  Recount();
  if (!removeTextureAfterLoading && loadingTexturesCount == 0) {
    // The finished batch is dropped whole, so Show hides the indicator and the next batch counts
    // from 0.
    texturesLoading.clear();
    Recount();
  }
  Show();
}

/* THE CACHE */

TexturesLoader::TexturesLoader(const TexturesLoader& other)
    : MonoSingleton<TexturesLoader>(other),
      texutresCacheSize(other.texutresCacheSize),
      timeOutToFreeTexture(other.timeOutToFreeTexture),
      texturesUrl(other.texturesUrl),
      useTextureQueue(other.useTextureQueue),
      downloadTryAmount(other.downloadTryAmount),
      downloadDelay(other.downloadDelay),
      maxDownloadAtOnce(other.maxDownloadAtOnce),
      freeTextureOnStandalone(other.freeTextureOnStandalone),
      settings(other.settings) {}

TexturesLoaderProgress* TexturesLoader::Progress() {
  if (!texturesLoaderProgress.Exists()) texturesLoaderProgress = TexturesLoaderProgress::Instance();
  return texturesLoaderProgress.Get();
}

void TexturesLoader::OnStart() {
  texturesLoaderProgress = TexturesLoaderProgress::Instance();
  if (freeTextureOnStandalone) StartTask(CheckTextures());
  if (useTextureQueue) StartTask(RouteTexturesQueue());
}

std::string TexturesLoader::GetFullUrl(const std::string& url) const {
  if (url.empty()) return {};
  if (url.find("file:///") != std::string::npos || url.find("http") != std::string::npos) return url;
  const std::string root = HttpConfigController::ResourcesServerAddress() + texturesUrl;
  // A name on a web server is a path of segments, each encoded ("Стул мягкий_icon.png"); a local
  // root names files as they are.
  if (root.rfind("file://", 0) == 0) return root + url;
  // The query is split off before encoding, or its '?' would become part of the file name: "oak
  // 1.png?t=5" ends as "oak%201.png?t=5".
  const std::size_t query = url.find_first_of("?#");
  return root + engine::PercentEncodePath(std::string_view(url).substr(0, query)) +
         (query == std::string::npos ? std::string() : url.substr(query));
}

std::string TexturesLoader::GetTexturesUrlFromServer(const std::string& url) const {
  return HttpConfigController::ResourcesServerAddress() + texturesUrl + url;
}

std::string TexturesLoader::GetTextureFormat(const std::string& url) {
  try {
    return std::filesystem::path(url.substr(0, url.find_first_of("?#"))).extension().string();
  } catch (const std::exception& e) {
    engine::Log::Error("Error textures path " + url + "::" + e.what());
    return "png";
  }
}

std::optional<TextureSettings> TexturesLoader::GetCurrentTextureSettings() {
  const TexturesLoader* loader = Instance();
  return loader ? loader->settings : std::nullopt;
}

engine::Texture2D* TexturesLoader::CreateEmptyTexture(const std::string& /*format*/,
                                                      const std::optional<TextureSettings>& ts) {
  std::optional<TextureSettings> use = ts;
  // Given settings with overrideTextureFormat on are put aside for the loader's own, as though
  // none had been given.
  if (!use || use->overrideTextureFormat) use = GetCurrentTextureSettings();
  engine::Texture2D* texture =
      engine::Texture2D::Create(1, 1, engine::TextureFormat::RGBA32, use ? use->enableMipMaps : true);
  texture->SetWrapMode(engine::TextureWrapMode::Repeat);
  return texture;
}

// Reduces an address to its key in textures_: the query goes, backslashes become slashes, and
// empty, "." and ".." segments are resolved. "Wood\a//./b/../oak.png?t=5" becomes
// "Wood/a/oak.png": b is pushed and the ".." after it takes it off again. Lookups in the map have
// to use this key, not the raw address.
std::string TexturesLoader::CacheKey(const std::string& url) const {
  std::string path = url.substr(0, url.find_first_of("?#"));
  std::replace(path.begin(), path.end(), '\\', '/');
  // A server address of the textures folder names the same picture as its relative path.
  const std::string server = HttpConfigController::ResourcesServerAddress() + texturesUrl;
  std::string prefix;
  if (path.rfind(server, 0) == 0) {
    path.erase(0, server.size());
  } else if (const auto scheme = path.find("://"); scheme != std::string::npos) {
    // Scheme and host are set aside, since the loop would drop the empty segment of "://" and a
    // ".." could remove the host.
    const auto host = path.find('/', scheme + 3);
    prefix = path.substr(0, host == std::string::npos ? path.size() : host + 1);
    path = host == std::string::npos ? std::string() : path.substr(host + 1);
  }
  std::vector<std::string> segments;
  for (std::size_t start = 0; start <= path.size();) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string segment = path.substr(start, end - start);
    start = end + 1;
    if (segment.empty() || segment == ".") continue;
    // A ".." with nothing before it to remove is kept, so "../oak.png" and "oak.png" stay
    // different keys.
    if (segment == ".." && !segments.empty() && segments.back() != "..") segments.pop_back();
    else segments.push_back(segment);
  }
  std::string key = prefix;
  for (std::size_t i = 0; i < segments.size(); ++i) key += (i ? "/" : "") + segments[i];
  return key;
}

TextureContainer* TexturesLoader::GetContainer(const std::string& url) const {
  auto it = textures_.find(CacheKey(url));
  return it == textures_.end() ? nullptr : it->second.get();
}

TextureContainer& TexturesLoader::EntryFor(const std::string& url) {
  // The slot is null only when the key is new. Entries live behind unique_ptr, so a reference to
  // one outlasts growth of the map and ends when the entry is erased.
  std::unique_ptr<TextureContainer>& slot = textures_[CacheKey(url)];
  if (!slot) slot = std::make_unique<TextureContainer>(url);
  return *slot;
}

int TexturesLoader::CalculateLoadedAmount() const {
  return static_cast<int>(std::count_if(textures_.begin(), textures_.end(), [](const auto& e) { return e.second->isLoading; }));
}

// Makes room before the entry is stored. At most one entry is evicted, the least recently used of
// those nobody uses, shows or loads; when there is none the cache grows past texutresCacheSize.
TextureContainer* TexturesLoader::AddTextureToCache(const std::string& url, engine::Object* texture) {
  const std::string name = CacheKey(url);
  if (static_cast<int>(textures_.size()) >= texutresCacheSize) {
    auto oldest = textures_.end();
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
      const TextureContainer& c = *it->second;
      // Download's own entry is already in the map and is about to get the picture, so it is no
      // candidate.
      if (it->first == name) continue;
      if (c.isUsing || c.isShowing || c.isLoading || c.HaveAssigned()) continue;
      if (oldest == textures_.end() || c.updateTime < oldest->second->updateTime) oldest = it;
    }
    if (oldest != textures_.end()) {
      if (engine::Object* picture = oldest->second->texture.Get()) engine::Object::Destroy(picture);
      textures_.erase(oldest);
    }
  }
  TextureContainer& entry = EntryFor(url);
  entry.SetTexture(texture, engine::Time::GetTime());
  return &entry;
}

void TexturesLoader::DestroyTexture(const std::string& url) {
  auto it = textures_.find(CacheKey(url));
  if (it == textures_.end()) return;
  if (engine::Object* picture = it->second->texture.Get()) engine::Object::Destroy(picture);
  textures_.erase(it);
}

// A colour has no picture to load, so a new entry is made and handed over within the call. An
// entry already there keeps its first colour; a non-zero alpha shows that it is ready without a
// picture.
void TexturesLoader::LoadTextureColor(const std::string& name, engine::Color color,
                                      const OnTextureLoaded& onTextureLoaded) {
  const float now = engine::Time::GetTime();
  const std::string key = CacheKey(name);
  auto it = textures_.find(key);
  if (it == textures_.end()) {
    auto entry = std::make_unique<TextureContainer>(name);
    entry->color = color;
    entry->updateTime = now;
    entry->isUsing = true;
    TextureContainer& made = *entry;
    textures_[key] = std::move(entry);
    if (onTextureLoaded) onTextureLoaded(&made);
    return;
  }
  TextureContainer& entry = *it->second;
  if ((entry.texture.Exists() && !entry.isLoading) || entry.TextureNotFound() || entry.color.a != 0) {
    entry.SetUsing(now);
    entry.isUsing = true;
    if (onTextureLoaded) onTextureLoaded(&entry);
  }
}

// These pictures are kept apart from textures_, so neither the cache limit nor the idle cleaning
// removes them.
engine::Object* TexturesLoader::AddAdditionalTexture(const std::string& id, const std::vector<std::uint8_t>& textureData) {
  TextureSettings png;
  png.markNonReadable = true;
  std::string error;
  engine::Object* picture = Decode(textureData, id, png, error);
  if (!picture) {
    engine::Log::Error("[TexturesLoader] The picture " + id + " is not kept: " + error);
    return nullptr;
  }
  // The old picture goes only now that the new one has decoded; bad data leaves it in place.
  if (auto it = additionalTextures_.find(id); it != additionalTextures_.end())
    if (engine::Object* old = it->second.Get()) engine::Object::Destroy(old);
  additionalTextures_[id] = picture;
  return picture;
}

engine::Object* TexturesLoader::GetAdditionalTexture(const std::string& id) const {
  const auto it = additionalTextures_.find(id);
  return it == additionalTextures_.end() ? nullptr : it->second.Get();
}

TextureContainer* TexturesLoader::GetTextureContainer(const engine::Object* texture) const {
  // Entries without a picture also give null, so a null argument would match the first of them.
  if (!texture) return nullptr;
  for (const auto& [key, entry] : textures_)
    if (entry->texture.Get() == texture) return entry.get();
  return nullptr;
}

std::vector<TextureContainer*> TexturesLoader::GetAssignedLocalTextures() const {
  std::vector<TextureContainer*> out;
  for (const auto& [key, entry] : textures_)
    if (entry->textureData && entry->textureData->isLocal && entry->HaveAssigned()) out.push_back(entry.get());
  return out;
}

void TexturesLoader::FreeTexture(const std::string& url) {
  // The picture stays cached; clearing the flag lets eviction or FreeIdleTextures take it once
  // nothing else holds it.
  if (TextureContainer* entry = GetContainer(url)) entry->isUsing = false;
}

void TexturesLoader::FreeTexture(const engine::Object* texture) {
  if (TextureContainer* entry = GetTextureContainer(texture)) entry->isUsing = false;
}

// Entries go whatever their state; a Download under way finds its handle empty and ends without
// calling back.
void TexturesLoader::ForceClearTextures() {
  for (auto& [name, entry] : textures_)
    if (engine::Object* picture = entry->texture.Get()) engine::Object::Destroy(picture);
  textures_.clear();
}

int TexturesLoader::FreeIdleTextures() {
  const float now = engine::Time::GetTime();
  std::vector<std::string> freed;
  for (auto& [name, entry] : textures_) {
    engine::Object* picture = entry->texture.Get();
    // With a timeout of 60 a picture last used at 100 may go once the time is past 160. Entries
    // without a picture, such as colours and failed loads, stay.
    if (!picture || now - entry->updateTime <= timeOutToFreeTexture) continue;
    if (entry->isUsing || entry->isShowing || entry->isLoading || entry->HaveAssigned()) continue;
    engine::Object::Destroy(picture);
    freed.push_back(name);
  }
  // Erasing inside the loop would invalidate its iterator, so the names are collected first.
  for (const std::string& name : freed) textures_.erase(name);
  if (!freed.empty() && now - lastCleanMemory > timeOutToFreeTexture) {
    lastCleanMemory = now;
    UtilsUrls::ClearUnusedMemory();
  }
  return static_cast<int>(freed.size());
}

engine::Task TexturesLoader::CheckTextures() {
  for (;;) {
    co_await engine::WaitForSeconds(5);
    FreeIdleTextures();
  }
}

/* REQUESTS */

void TexturesLoader::Hand(TextureContainer& entry, const OnTextureLoaded& callback) {
  if (!callback) return;
  entry.SetUsing(engine::Time::GetTime());
  callback(&entry);
}

void TexturesLoader::LoadTexture(const std::string& url, OnTextureLoaded onTextureLoaded, bool /*isUsers*/,
                                 bool /*isLocal*/, const TextureSettings* ts) {
  try {
    if (auto it = textures_.find(CacheKey(url)); it != textures_.end()) {
      TextureContainer& entry = *it->second;
      if (!entry.texture.Exists() && entry.TextureNotFound() && entry.url != url && !entry.isLoading) {
        // Not found under another address of the same name: that address may have it.
        textures_.erase(it);
      } else if ((entry.texture.Exists() && !entry.isLoading) || entry.TextureNotFound()) {
        // A texture known to be missing is handed over as well, with no picture, instead of being
        // downloaded again.
        Hand(entry, onTextureLoaded);
        entry.onChanged.Invoke();
        return;
      }
    }
    if (TextureContainer* cloud = FromCloud(url)) {
      Hand(*cloud, onTextureLoaded);
      cloud->onChanged.Invoke();
      return;
    }
    // The settings are copied, because the coroutine can run on after the caller's object behind
    // ts is gone.
    StartTask(LoadTextureCoroutine(url, std::move(onTextureLoaded), false, ts ? std::optional(*ts) : std::nullopt));
  } catch (const std::exception& e) {
    engine::Log::Error(std::string(e.what()) + "Текстура не найдена");
  }
}

TextureContainer* TexturesLoader::FromCloud(const std::string& url) {
  if (!cloudTexture || url.empty()) return nullptr;
  const std::optional<std::string> data = cloudTexture(GetTextureName(url));
  if (!data) return nullptr;
  const auto it = textures_.find(CacheKey(url));
  // A download under way keeps its entry; the cloud picture is used once it has ended.
  if (it != textures_.end() && it->second->isLoading) return nullptr;
  const std::optional<std::vector<std::uint8_t>> bytes = UtilsFiles::FromBase64(*data);
  std::string error = "the stored picture is not Base64";
  engine::Object* picture = bytes ? Decode(*bytes, url, std::nullopt, error) : nullptr;
  if (!picture) {
    engine::Log::Error("[TexturesLoader] The cloud texture " + GetTextureName(url) + " is not used: " + error);
    return nullptr;
  }
  if (it != textures_.end())
    if (engine::Object* old = it->second->texture.Get()) engine::Object::Destroy(old);
  // A fresh entry replaces the old one, so failed attempts are counted from 0 again; pointers to
  // the old entry are invalid from here.
  auto entry = std::make_unique<TextureContainer>(url);
  TextureContainer& made = *entry;
  textures_[CacheKey(url)] = std::move(entry);
  made.SetTexture(picture, engine::Time::GetTime());
  return &made;
}

// The arguments are taken by value because the task outlives the call. A maxDownloadAtOnce of 0
// turns the waiting off.
engine::Task TexturesLoader::LoadTextureCoroutine(std::string url, OnTextureLoaded loadComplete, bool forceUrl,
                                                  std::optional<TextureSettings> ts) {
  while (maxDownloadAtOnce != 0 && CalculateLoadedAmount() > maxDownloadAtOnce) co_await engine::WaitForSeconds(1);
  TextureContainer& entry = EntryFor(url);
  if (!entry.texture.Exists() || forceUrl) {
    if (useTextureQueue) {
      texturesQueues_.push_back({url, std::move(loadComplete), forceUrl, ts});
      co_return;
    }
    co_await StartTask(Download(url, std::move(loadComplete), ts));
    co_return;
  }
  Hand(entry, loadComplete);
  engine::Log::Info("Texture not empty " + url);
}

engine::Task TexturesLoader::RouteTexturesQueue() {
  for (;;) {
    if (texturesQueues_.empty()) {
      co_await engine::NextFrame();
      continue;
    }
    TextureQueueRequest request = std::move(texturesQueues_.front());
    texturesQueues_.pop_front();
    // One queued request is served at a time. A failed one returns after its delay and goes on as
    // a task of its own, so its later attempts do not hold the queue.
    co_await StartTask(Download(request.url, std::move(request.loadComplete), request.ts));
    co_await engine::EndOfFrame();
  }
}

// Three answers: none for an address that is no local file, false when the file is unreadable or
// empty, true with bytes filled.
std::optional<bool> TexturesLoader::FetchBytesAtOnce(const std::string& fullUrl, std::vector<std::uint8_t>& bytes) {
  if (fullUrl.rfind("file://", 0) != 0) return std::nullopt;
  const std::optional<std::string> data = engine::ReadRegularFile(fullUrl.substr(7), 256u << 20);
  if (!data || data->empty()) return false;
  bytes.assign(data->begin(), data->end());
  return true;
}

engine::Object* TexturesLoader::Decode(const std::vector<std::uint8_t>& bytes, const std::string& url,
                                       const std::optional<TextureSettings>& ts, std::string& error) const {
  int width = 0, height = 0;
  // The size is looked up ahead of decoding, so an oversized picture is refused before memory is
  // taken for its pixels.
  if (!engine::Texture2D::PeekImageSize(bytes, width, height)) {
    error = "the picture is neither PNG nor JPEG";
    return nullptr;
  }
  // Four bytes a pixel are counted, in size_t so that the product does not overflow an int. A
  // picture of 8192 x 8192 passes the side test but needs 268435456 bytes, beyond the 64 MB.
  if (width > kMaxImageSide || height > kMaxImageSide || static_cast<std::size_t>(width) * height * 4 > kMaxImageBytes ||
      bytes.size() > kMaxImageBytes) {
    error = "the picture of " + std::to_string(width) + " x " + std::to_string(height) +
            " pixels is beyond 8192 a side or 64 MB";
    return nullptr;
  }
  const std::optional<TextureSettings>& use = ts ? ts : settings;
  engine::Texture2D* texture = CreateEmptyTexture(GetTextureFormat(url), use);
  if (!texture->LoadImage(bytes, use && use->markNonReadable && !use->globalNonReadable, url)) {
    // Only this function holds the new texture, so nobody else would destroy it.
    engine::Object::DestroyImmediate(texture);
    error = "the picture does not decode";
    return nullptr;
  }
  if (texture->GetName().empty()) texture->SetName(url.substr(url.find_last_of('/') == std::string::npos ? 0 : url.find_last_of('/') + 1));
  return texture;
}

void TexturesLoader::SaveLocalCopy(const std::string& url, const std::string& fullUrl,
                                   const std::vector<std::uint8_t>& bytes) const {
  // Only a relative name fetched from a web root is copied: a local root already has the file, and
  // a full web address is no path under Textures.
  if (fullUrl.find("file:///") != std::string::npos || url.find("http") != std::string::npos) return;
  const std::optional<std::filesystem::path> copy =
      engine::Paths::SafeRelativePath(engine::Paths::PersistentDataPath() / "Textures", url);
  if (!copy) {
    engine::Log::Error("[TexturesLoader] The texture name " + url + " leaves the Textures folder; no copy kept");
    return;
  }
  std::string error;
  if (!engine::WriteFileAtomic(*copy, std::string(bytes.begin(), bytes.end()), &error))
    engine::Log::Error("[TexturesLoader] " + error);
}

engine::Task TexturesLoader::Download(std::string url, OnTextureLoaded loadComplete, std::optional<TextureSettings> ts) {
  TextureContainer& entry = EntryFor(url);
  // The entry reference may be used only while this handle exists; after a wait the handle is
  // tested first.
  engine::Handle<TextureContainer> container = &entry;
  const std::string fullUrl = GetFullUrl(url);
  // The first request for an entry does the download; others that come meanwhile skip to the wait
  // further down and share its result.
  if (!entry.isLoading) {
    entry.isLoading = true;
    if (TexturesLoaderProgress* p = Progress()) p->AddTexture(url);
    std::vector<std::uint8_t> bytes;
    std::string requestError, downloadError;
    if (fullUrl.empty()) {
      requestError = "Incorrect URL";
    } else if (std::optional<bool> local = FetchBytesAtOnce(fullUrl, bytes)) {
      if (!*local) requestError = "the file cannot be read";
      // Like any download, a local file arrives in a later frame, never within the request.
      co_await engine::NextFrame();
    } else {
      auto request = engine::WebRequest::Get(fullUrl);
      request->Send();
      // A loopback answer may be in by the first poll; it is still handed over in a later frame.
      do {
        if (TexturesLoaderProgress* p = Progress()) p->UpdateTextureProgress(url, request->DownloadProgress());
        co_await engine::NextFrame();
      } while (!request->Poll());
      if (request->HasError()) requestError = request->Error();
      else bytes = request->Bytes();
    }
    if (!container.Exists()) co_return;  // freed meanwhile
    engine::Object* picture = nullptr;
    if (requestError.empty()) picture = Decode(bytes, url, ts, downloadError);
    if (!picture) {
      // With downloadTryAmount 2 the counter goes 0, 1, 2, so a picture that keeps failing is
      // downloaded three times before the error is logged.
      if (entry.loadRetryCounter < downloadTryAmount) {
        // isLoading stays true during the delay, so new requests wait instead of starting a
        // download.
        co_await engine::WaitForSeconds(downloadDelay);
        if (!container.Exists()) co_return;
        ++entry.loadRetryCounter;
        // The flag has to drop before the next Download starts, or that one would take the load
        // for running and only wait.
        entry.isLoading = false;
        entry.loadingError = true;
        if (TexturesLoaderProgress* p = Progress()) p->RemoveTexture(url);
        StartTask(Download(url, std::move(loadComplete), std::nullopt));
        co_return;
      }
      engine::Log::Error("unable to load texture by url " + fullUrl + "\n" + requestError + "::" + downloadError);
      entry.loadingError = true;
    } else {
      AddTextureToCache(url, picture);
      if (container.Exists()) {
        SaveLocalCopy(url, fullUrl, bytes);
        entry.loadingError = false;
      }
    }
    if (!container.Exists()) co_return;
    entry.isLoading = false;
  }
  while (container.Exists() && container->isLoading) co_await engine::NextFrame();
  if (!container.Exists()) co_return;
  if (TexturesLoaderProgress* p = Progress()) p->RemoveTexture(url);
  // A final failure is handed over too; with no picture in the entry and isLoading off, the caller
  // sees it by LoadFailed.
  Hand(*container, loadComplete);
  container->onChanged.Invoke();
}

void TexturesLoader::ForceLoadTexture(const std::string& url) {
  // No callback is passed, so users of the entry learn of the new picture through onChanged.
  StartTask(LoadTextureCoroutine(url, {}, true, std::nullopt));
}

}  // namespace DuduverudIzeriv

#include "content/TexturesLoader.h"

#include <fstream>
#include <iterator>
#include <memory>

#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Texture2D.h"

namespace DuduverudIzeriv {

void TexturesLoader::LoadTexture(const std::string& url, OnTextureLoaded onTextureLoaded, bool /*isUsers*/,
                                 bool /*isLocal*/, const TextureSettings* settings) {
  auto& slot = cache_[url];
  if (!slot) slot = std::make_unique<TextureContainer>(url);
  TextureContainer* entry = slot.get();
  if ((entry->texture.Exists() && !entry->isLoading) || entry->TextureNotFound()) {
    if (onTextureLoaded) onTextureLoaded(entry);
    return;
  }
  if (onTextureLoaded) waiting_[url].push_back(std::move(onTextureLoaded));
  if (entry->isLoading) return;
  entry->isLoading = true;
  entry->texture.Reset();
  StartTask(Load(this, url, settings ? *settings : TextureSettings{}));
}

TextureContainer* TexturesLoader::FindByTexture(const engine::Texture* texture) const {
  if (!texture) return nullptr;
  for (const auto& [url, entry] : cache_)
    if (entry && entry->texture.Get() == static_cast<const engine::Object*>(texture)) return entry.get();
  return nullptr;
}

TextureContainer* TexturesLoader::GetContainer(const std::string& url) const {
  auto it = cache_.find(url);
  return it == cache_.end() ? nullptr : it->second.get();
}

void TexturesLoader::AddTextureToCache(const std::string& url, engine::Texture* texture) {
  if (!texture) return;
  auto& slot = cache_[url];
  if (!slot) slot = std::make_unique<TextureContainer>(url);
  slot->texture = texture;
  slot->isLoading = false;
  std::vector<OnTextureLoaded> callbacks = std::move(waiting_[url]);
  waiting_.erase(url);
  for (auto& callback : callbacks) callback(slot.get());
  slot->onChanged.Invoke();
}

engine::Task TexturesLoader::Load(engine::Handle<TexturesLoader> self, std::string url, TextureSettings settings) {
  co_await engine::NextFrame();
  if (!self.Exists()) co_return;
  std::vector<std::uint8_t> bytes;
  if (!self->FetchBytes(url, bytes) && (url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0)) {
    std::unique_ptr<engine::WebRequest> request = engine::WebRequest::Get(url);
    request->SetMaxBodySize(kMaxDownloadBytes);
    co_await request->SendWebRequest();
    if (!self.Exists()) co_return;
    if (request->HasError())
      engine::Log::Error("Texture not downloaded: " + url + " (" + request->Error() + ")");
    else
      bytes = request->Bytes();
  }
  self->Finish(url, settings, bytes);
}

void TexturesLoader::Finish(const std::string& url, const TextureSettings& settings,
                            const std::vector<std::uint8_t>& bytes) {
  TextureContainer* entry = GetContainer(url);
  if (!entry) return;
  if (!entry->isLoading && entry->texture.Exists()) return;  // put in place meanwhile
  engine::Texture2D* texture = nullptr;
  if (!bytes.empty()) {
    texture = engine::Texture2D::Create(2, 2, engine::TextureFormat::RGBA32, settings.enableMipMaps);
    if (!texture->LoadImage(bytes, settings.markNonReadable)) {
      engine::Object::DestroyImmediate(texture);
      texture = nullptr;
    }
  }
  entry->isLoading = false;
  if (texture) {
    entry->texture = texture;
  } else {
    ++entry->loadRetryCounter;
    engine::Log::Error("Texture not loaded: " + url);
  }
  std::vector<OnTextureLoaded> callbacks = std::move(waiting_[url]);
  waiting_.erase(url);
  for (auto& callback : callbacks) callback(entry);
  entry->onChanged.Invoke();
}

bool TexturesLoader::FetchBytes(const std::string& url, std::vector<std::uint8_t>& bytes) {
  std::string path = url;
  if (path.rfind("file://", 0) == 0) path = path.substr(7);
  if (path.find("://") != std::string::npos) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !bytes.empty();
}

}  // namespace DuduverudIzeriv

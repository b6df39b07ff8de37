#pragma once
// TexturesLoader: loads and caches textures by address, one cache entry per address.
// Its load tasks run on this component.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/TextureContainer.h"
#include "content/TextureSettings.h"
#include "core/base/MonoSingleton.h"
#include "engine/tasks/Task.h"

namespace engine {
class Texture;
}

namespace DuduverudIzeriv {

class TexturesLoader : public MonoSingleton<TexturesLoader> {
 public:
  // Textures in the web build get mip-maps.
  static inline bool useMipmapWeb = true;

  using OnTextureLoaded = std::function<void(TextureContainer*)>;

  TexturesLoader() = default;
  // A copy starts with an empty cache.
  TexturesLoader(const TexturesLoader& other) : MonoSingleton<TexturesLoader>(other) {}

  // Hands the cache entry of `url` to the callback once: at once when the entry has a texture or
  // is marked not found, otherwise when its load ends (a failed load hands over an entry without
  // texture). `settings` may be null.
  virtual void LoadTexture(const std::string& url, OnTextureLoaded onTextureLoaded, bool isUsers, bool isLocal,
                           const TextureSettings* settings);
  // Puts a texture made in the program (an uploaded picture) into the cache under `url`, so that
  // it needs no download; the waiting callbacks of that address get it.
  void AddTextureToCache(const std::string& url, engine::Texture* texture);
  // The cache entry of `url`, or null.
  TextureContainer* GetContainer(const std::string& url) const;
  // The cache entry whose texture is `texture`, or null.
  TextureContainer* FindByTexture(const engine::Texture* texture) const;

 protected:
  // Downloads larger than this are cut off and fail.
  static constexpr std::size_t kMaxDownloadBytes = std::size_t{64} << 20;
  // The image bytes of a local file (a path or "file://"); false when they cannot be had or the
  // address is a web one (those are downloaded by the load task).
  virtual bool FetchBytes(const std::string& url, std::vector<std::uint8_t>& bytes);

 private:
  static engine::Task Load(engine::Handle<TexturesLoader> self, std::string url, TextureSettings settings);
  void Finish(const std::string& url, const TextureSettings& settings, const std::vector<std::uint8_t>& bytes);
  std::map<std::string, std::unique_ptr<TextureContainer>> cache_;
  std::map<std::string, std::vector<OnTextureLoaded>> waiting_;
};

}  // namespace DuduverudIzeriv

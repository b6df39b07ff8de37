#pragma once
// TexturesLoader: downloads and keeps the texture pictures, one cache entry per picture, keyed by
// its normalised path relative to the textures folder (CacheKey). An address holding "file:///" or "http" is fetched as it stands, any
// other from ResourcesServerAddress() + texturesUrl + address. A new load waits, a second at a
// time, while more than maxDownloadAtOnce entries are loading (0: no limit); a failed try is
// repeated downloadTryAmount times, downloadDelay seconds apart, then "unable to load texture by
// url …" is logged and the callback still gets the entry, with loadingError and no picture.
// Pictures decode within 8192 pixels a side and 64 MB, else the try fails. A downloaded server
// picture is copied under the persistent data folder's "Textures/" (a name that would leave that
// folder is not written). The cache keeps texutresCacheSize entries (the idle one used longest ago
// makes room); every 5 s pictures idle for more than timeOutToFreeTexture seconds that nothing
// uses, shows or is assigned to are freed. With useTextureQueue the downloads run one after
// another. Progress shows as "Загружаем текстуры " in the small loader's background progress.
// Its tasks run on this component.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/TextureContainer.h"
#include "content/TextureSettings.h"
#include "core/base/MonoSingleton.h"
#include "engine/tasks/Task.h"

namespace engine {
class Texture2D;
}

namespace DuduverudIzeriv {

// The small loader's texture line: the addresses being loaded and whether each is done. One
// instance; the texture loader takes it in its first frame.
class TexturesLoaderProgress : public MonoSingleton<TexturesLoaderProgress> {
 public:
  bool removeTextureAfterLoading = true;
  std::map<std::string, bool> texturesLoading;  // address → loaded
  int loadingTexturesCount = 0;
  int totalTexturesCount = 0;
  int loadedTexturesCount = 0;

  // An empty address is ignored.
  void AddTexture(const std::string& url);
  // Shown only while `url` is the one address recorded.
  void UpdateTextureProgress(const std::string& url, float progress);
  void RemoveTexture(const std::string& url);
  int Total() const { return totalTexturesCount; }
  int Done() const { return loadedTexturesCount; }

 private:
  void Recount();
  void Show() const;
};

// Set from the company's configuration; pictures are always decoded from the downloaded bytes.
enum class TextureLoaderType { LoadIamge = 0, TextureHandler = 1, TextureHandlerOrLoadImage = 2 };

class TexturesLoader : public MonoSingleton<TexturesLoader> {
 public:
  // Textures in the web build get mip-maps.
  static inline bool useMipmapWeb = true;
  static constexpr int kMaxImageSide = 8192;
  static constexpr std::size_t kMaxImageBytes = 64u << 20;

  using OnTextureLoaded = std::function<void(TextureContainer*)>;

  int texutresCacheSize = 50;
  float timeOutToFreeTexture = 60;
  std::string texturesUrl = "Textures/";
  bool useTextureQueue = false;
  int downloadTryAmount = 4;
  float downloadDelay = 1;
  int maxDownloadAtOnce = 20;
  bool freeTextureOnStandalone = true;
  std::optional<TextureSettings> settings;  // the platform's settings
  TextureLoaderType textureLoaderType = TextureLoaderType::LoadIamge;
  float lastCleanMemory = 0;
  // The progress display, taken in the first frame (the single instance when it comes later).
  engine::Handle<TexturesLoaderProgress> texturesLoaderProgress;
  // The Base64 picture of a personal cloud texture of that name, or none; unset: none.
  static inline std::function<std::optional<std::string>(const std::string& name)> cloudTexture;

  TexturesLoader() = default;
  // A copy starts with an empty cache.
  TexturesLoader(const TexturesLoader& other);

  // Hands the cache entry of `url`'s texture name to the callback: at once when it has a picture
  // and is not loading, or counts as not found; a cloud texture of that name at once, decoded
  // from its stored picture; otherwise once its load ends (a failed load hands over an entry
  // without picture). `settings` may be null.
  virtual void LoadTexture(const std::string& url, OnTextureLoaded onTextureLoaded, bool isUsers, bool isLocal,
                           const TextureSettings* settings);
  // Downloads `url` again past the cache, with no callback and no texture settings; not awaited.
  void ForceLoadTexture(const std::string& url);
  // The cache entry of `url`'s texture name, or null.
  TextureContainer* GetContainer(const std::string& url) const;
  // The full address of `url` (see the class comment); empty for an empty one.
  std::string GetFullUrl(const std::string& url) const;
  // ResourcesServerAddress() + texturesUrl + `url`, whatever `url` holds.
  std::string GetTexturesUrlFromServer(const std::string& url) const;
  // The address's extension with its point (".jpg"); "png" for a path that cannot be read, with
  // the error "Error textures path <url>::<why>".
  static std::string GetTextureFormat(const std::string& url);
  // The running platform's settings of the single loader, or none.
  static std::optional<TextureSettings> GetCurrentTextureSettings();
  // A 1 x 1 picture ready for decoded bytes, wrapping by repeat, with the mip-maps of `ts` (the
  // platform's settings when `ts` is none or overrides the format). `format` changes nothing.
  static engine::Texture2D* CreateEmptyTexture(const std::string& format, const std::optional<TextureSettings>& ts);
  static std::string GetTextureName(const std::string& url) { return TextureContainer::NameOf(url); }
  // The cache's key of `url`: its path relative to the textures folder, normalised ("a//./b.png"
  // is "a/b.png"), so that two folders' pictures of one file name stay apart; an address outside
  // the textures folder keeps its scheme and host.
  std::string CacheKey(const std::string& url) const;
  // Entries whose download runs.
  int CalculateLoadedAmount() const;
  int CachedCount() const { return static_cast<int>(textures_.size()); }
  // Stores `texture` under `url`'s name; at texutresCacheSize entries the idle one used longest
  // ago goes first (none when all are in use).
  TextureContainer* AddTextureToCache(const std::string& url, engine::Object* texture);
  // Drops the picture of `url`'s entry and the entry.
  void DestroyTexture(const std::string& url);
  // A plain colour under `name`: a new entry (in use, stamped) is handed over at once; a known one
  // only when it has a picture and is not loading, counts as not found or has a colour with an
  // alpha other than 0.
  void LoadTextureColor(const std::string& name, engine::Color color, const OnTextureLoaded& onTextureLoaded);
  // A picture decoded from PNG or JPEG bytes (within the decoding limits) kept under `id` in
  // place of an older one; null, and nothing kept, when the bytes do not decode.
  engine::Object* AddAdditionalTexture(const std::string& id, const std::vector<std::uint8_t>& textureData);
  engine::Object* GetAdditionalTexture(const std::string& id) const;
  // The entry holding `texture`, or null.
  TextureContainer* GetTextureContainer(const engine::Object* texture) const;
  // The entries of local (personal) catalog textures that a living scene object shows.
  std::vector<TextureContainer*> GetAssignedLocalTextures() const;
  // Marks the entry of `url`, or the one holding `texture`, as no longer in use.
  void FreeTexture(const std::string& url);
  void FreeTexture(const engine::Object* texture);
  void ForceClearTextures();
  // The load task behind LoadTexture: waits while more than maxDownloadAtOnce entries load, then
  // downloads unless the entry has its picture and `forceUrl` is off (the texture updater forces
  // a new download with it).
  engine::Task LoadTextureCoroutine(std::string url, OnTextureLoaded loadComplete, bool forceUrl,
                                    std::optional<TextureSettings> ts);
  // One freeing pass (the 5-second task runs it): the number of pictures freed.
  int FreeIdleTextures();

 protected:
  void OnStart() override;
  // One try's bytes without the network, for a "file://" address: true with them, false when the
  // file cannot be read; none: the address is fetched over HTTP.
  virtual std::optional<bool> FetchBytesAtOnce(const std::string& fullUrl, std::vector<std::uint8_t>& bytes);

 private:
  struct TextureQueueRequest {
    std::string url;
    OnTextureLoaded loadComplete;
    bool forceUrl = false;
    std::optional<TextureSettings> ts;
  };
  engine::Task Download(std::string url, OnTextureLoaded loadComplete, std::optional<TextureSettings> ts);
  engine::Task RouteTexturesQueue();
  engine::Task CheckTextures();
  TextureContainer& EntryFor(const std::string& url);
  engine::Object* Decode(const std::vector<std::uint8_t>& bytes, const std::string& url,
                         const std::optional<TextureSettings>& ts, std::string& error) const;
  void SaveLocalCopy(const std::string& url, const std::string& fullUrl, const std::vector<std::uint8_t>& bytes) const;
  static void Hand(TextureContainer& entry, const OnTextureLoaded& callback);
  TexturesLoaderProgress* Progress();
  // The cloud texture of `url`'s name decoded into a new entry; null when there is none.
  TextureContainer* FromCloud(const std::string& url);

  std::map<std::string, std::unique_ptr<TextureContainer>> textures_;
  std::deque<TextureQueueRequest> texturesQueues_;
  std::map<std::string, engine::Handle<engine::Object>> additionalTextures_;
};

}  // namespace DuduverudIzeriv

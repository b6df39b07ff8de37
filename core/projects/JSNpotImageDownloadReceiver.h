#pragma once
// JSNpotImageDownloadReceiver: receives images of any size that the hosting page downloaded for
// the application, as a texture or as the encoded bytes, or the download's failure.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/base/MonoSingleton.h"
#include "engine/render/Texture2D.h"

namespace DuduverudIzeriv {

class JSNpotImageDownloadReceiver : public MonoSingleton<JSNpotImageDownloadReceiver> {
 public:
  using TextureCallback = std::function<void(engine::Texture2D*, const std::string&)>;
  using ErrorCallback = std::function<void(const std::string& url, const std::string& error)>;
  using BytesCallback = std::function<void(const std::vector<std::uint8_t>&, const std::string&)>;

  bool convertBytesToTexture = false;
  TextureCallback onTextureLoaded;
  ErrorCallback onLoadError;
  BytesCallback onTextureBytesLoaded;

  // "<data-URL prefix>,<Base64 image>,<name or URL>". Failures are logged, never thrown.
  void ImageLoadedResponce(const std::string& dataUrl);
  // "<url>,<error text>". Failures are logged, never thrown.
  void ImageLoadError(const std::string& error);
  // Replaces all three callbacks; one passed empty is then unset.
  void SetCallbacks(BytesCallback bytesLoaded, ErrorCallback loadError, TextureCallback textureLoaded);
  // Not built yet: the hosting page this request goes to; does nothing.
  void StartImageDownload(const std::string& url) { (void)url; }
};

}  // namespace DuduverudIzeriv

/*
 * Unpacks comma-separated image responses and error messages and passes their parts to the
 * registered callbacks. Callbacks must be set before the response arrives. Exceptions, including
 * those thrown by a callback, are caught and logged, so they do not reach the caller.
 */
#include "core/projects/JSNpotImageDownloadReceiver.h"

#include <algorithm>
#include <stdexcept>

#include "core/base/UtilsFiles.h"
#include "engine/core/Log.h"

namespace DuduverudIzeriv {
namespace {

// Keeps empty parts: "a,,b" gives "a", "" and "b", and an empty text gives one empty part, so
// index 0 always exists.
std::vector<std::string> SplitAtCommas(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const auto comma = text.find(',', start);
    parts.push_back(text.substr(start, comma - start));
    if (comma == std::string::npos) return parts;
    start = comma + 1;
  }
}

void Wipe(std::string& text) {
  std::fill(text.begin(), text.end(), '\0');
  text.clear();
}

}  // namespace

void JSNpotImageDownloadReceiver::ImageLoadedResponce(const std::string& dataUrl) {
  std::vector<std::string> parts = SplitAtCommas(dataUrl);
  std::vector<std::uint8_t> bytes;
  try {
    if (parts.size() < 3) throw std::invalid_argument("the image response has fewer than 3 parts");
    // Base64 has no commas, so the payload stays whole: "data:image/png;base64,AAAA,tag" splits
    // into the header, "AAAA" and "tag".
    std::optional<std::vector<std::uint8_t>> decoded = UtilsFiles::FromBase64(parts[1]);
    if (!decoded) throw std::invalid_argument("the image is not Base64");
    bytes = std::move(*decoded);
    // The flag selects one form of delivery, a texture or raw bytes.
    if (convertBytesToTexture) {
      engine::Texture2D* texture = engine::Texture2D::Create(1, 1);
      if (!texture->LoadImage(bytes)) {
        engine::Object::DestroyImmediate(texture);
        throw std::invalid_argument("the image cannot be decoded");
      }
      if (onTextureLoaded) onTextureLoaded(texture, parts[2]);
    } else if (onTextureBytesLoaded) {
      onTextureBytesLoaded(bytes, parts[2]);
    }
  } catch (const std::exception& e) {
    engine::Log::Exception(std::string("ImageLoadedResponce: ") + e.what());
  }
  // Reached on success and on failure, so these two callbacks serve a single response. The wiping
  // below has to follow the callbacks, which still read the parts and bytes.
  onLoadError = nullptr;
  onTextureBytesLoaded = nullptr;
  for (std::string& part : parts) Wipe(part);
  std::fill(bytes.begin(), bytes.end(), std::uint8_t{0});
}

void JSNpotImageDownloadReceiver::ImageLoadError(const std::string& error) {
  try {
    const std::vector<std::string> parts = SplitAtCommas(error);
    engine::Log::Error(error);
    // Only the first two parts are passed on; the text is logged before this check, so a message
    // without a comma still leaves a trace.
    if (parts.size() < 2) throw std::invalid_argument("the error message has fewer than 2 parts");
    if (onLoadError) onLoadError(parts[0], parts[1]);
  } catch (const std::exception& e) {
    engine::Log::Exception(std::string("ImageLoadError: ") + e.what());
  }
}

void JSNpotImageDownloadReceiver::SetCallbacks(BytesCallback bytesLoaded, ErrorCallback loadError,
                                               TextureCallback textureLoaded) {
  onTextureBytesLoaded = std::move(bytesLoaded);
  onLoadError = std::move(loadError);
  onTextureLoaded = std::move(textureLoaded);
}

}  // namespace DuduverudIzeriv

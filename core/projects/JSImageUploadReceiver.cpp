/*
 * Turns a file address into a texture, project text, JSON text or Base64 spreadsheet and passes it
 * to whoever registered for that kind. The entries start one task per file; a task fetches the
 * bytes, waits one frame, checks the result, decodes it and only then calls listeners. Listeners
 * should therefore be registered before the file arrives. An image goes either to the one-shot
 * callback or to the general events, not to both.
 */
#include "core/projects/JSImageUploadReceiver.h"

#include <filesystem>

#include "core/base/OnlineUtils.h"
#include "core/base/Provider.h"
#include "core/base/UtilsFiles.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"

namespace DuduverudIzeriv {
namespace {

constexpr std::string_view kFileScheme = "file://";

// Decodes from index 2, past the byte-order mark, and ignores an odd byte left at the end. A
// surrogate that has no matching partner is passed on as a single unit.
std::string Utf16ToUtf8(const std::vector<std::uint8_t>& bytes, bool bigEndian) {
  std::string out;
  auto unit = [&](std::size_t i) -> char32_t {
    return bigEndian ? (bytes[i] << 8 | bytes[i + 1]) : (bytes[i + 1] << 8 | bytes[i]);
  };
  for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
    char32_t c = unit(i);
    if (c >= 0xD800 && c < 0xDC00 && i + 3 < bytes.size()) {
      const char32_t low = unit(i + 2);
      if (low >= 0xDC00 && low < 0xE000) {
        // Joins a surrogate pair: D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The
        // extra step of 2 below keeps the low half from being read again.
        c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
        i += 2;
      }
    }
    engine::Utf8::Append(out, c);
  }
  return out;
}

// The extension of the address's path, without query or fragment.
std::string UrlExtension(const std::string& url) {
  const std::string path = url.substr(0, url.find_first_of("?#"));
  const auto slash = path.find_last_of('/');
  const auto dot = path.find_last_of('.');
  // A dot before the last slash belongs to a folder: "a.b/file" has no extension, while
  // "a.b/Price.XLSX?v=2" gives ".XLSX".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  return path.substr(dot);
}

// Changes ASCII letters only, so the bytes of UTF-8 text outside ASCII stay intact.
std::string Lower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

// Returns null when the bytes are not a readable image, after destroying the texture created for
// them; otherwise the new texture passes to the caller.
engine::Texture2D* Decode(const std::vector<std::uint8_t>& bytes) {
  engine::Texture2D* texture = engine::Texture2D::Create(1, 1);
  if (!texture->LoadImage(bytes)) {
    engine::Object::DestroyImmediate(texture);
    return nullptr;
  }
  return texture;
}

// Waits for the download as a page request would, then reports a failed one.
bool Fetched(const JSImageUploadReceiver::Download& download, const std::string& url) {
  // A task that gets false ends at once, so its listeners hear nothing of a failed download.
  if (download.ok) return true;
  engine::Log::Error("Could not read " + url + ": " + download.error);
  return false;
}

}  // namespace

JSImageUploadReceiver::Download JSImageUploadReceiver::Fetch(const std::string& url) {
  if (downloader) return downloader(url);
  Download result;
  std::string path = url;
  if (path.rfind(kFileScheme, 0) == 0) {
    path.erase(0, kFileScheme.size());
  } else if (path.find("://") != std::string::npos) {
    result.error = "no page to fetch the address";
    return result;
  }
  const std::optional<std::string> bytes = engine::ReadFile(path);
  if (!bytes) {
    result.error = "cannot read the file";
    return result;
  }
  result.ok = true;
  result.bytes.assign(bytes->begin(), bytes->end());
  return result;
}

// The first bytes decide: FF FE means little-endian UTF-16, FE FF big-endian, and EF BB BF is a
// UTF-8 mark to skip. Without a mark the bytes are returned as they are, with no check that they
// are valid UTF-8.
std::string JSImageUploadReceiver::BytesToText(const std::vector<std::uint8_t>& bytes) {
  if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE) return Utf16ToUtf8(bytes, false);
  if (bytes.size() >= 2 && bytes[0] == 0xFE && bytes[1] == 0xFF) return Utf16ToUtf8(bytes, true);
  std::size_t start = 0;
  if (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) start = 3;
  return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(start), bytes.end());
}

/* ENTRIES */

void JSImageUploadReceiver::ImageSelected(const std::string& url) { StartTask(TextureUpload(url)); }

void JSImageUploadReceiver::OnImageFileUpload(const std::string& url) {
  ImageSelected(url);
  engine::Log::Info("On upload file success");
}

void JSImageUploadReceiver::QZXSelected(const std::string& url) { StartTask(ProjectFile(url)); }

void JSImageUploadReceiver::JsonFileSelected(const std::string& url) { StartTask(JsonFile(url)); }

void JSImageUploadReceiver::XlsFileSelected(const std::string& url) { StartTask(Spreadsheet(url, ".xls")); }

void JSImageUploadReceiver::XlsxFileSelected(const std::string& url) { StartTask(Spreadsheet(url, ".xlsx")); }

// Tests for "xls" inside the extension, so ".xls" and ".XLSX" both take the spreadsheet path;
// everything else, including an address without an extension, is read as JSON.
void JSImageUploadReceiver::PriceFileSelected(const std::string& url) {
  engine::Log::Info(url);
  // Spreadsheets are told by their extension in any letter case.
  if (Lower(UrlExtension(url)).find("xls") != std::string::npos)
    XlsFileSelected(url);
  else
    JsonFileSelected(url);
}

void JSImageUploadReceiver::OnFileDownload() { engine::Log::Info("On File Donwload success"); }

/* OPERATIONS */

void JSImageUploadReceiver::OnCreate() {
  MonoSingleton::OnCreate();
  // Registers a lookup instead of `this`, so the instance is resolved when the function is called.
  Provider<ITextureUrlReader>::Set([]() -> ITextureUrlReader* { return Instance(); });
}

void JSImageUploadReceiver::ReadTexture(const std::string& url, std::function<void(engine::Texture2D*)> callback) {
  StartTask(TextureReader(url, std::move(callback)));
}

void JSImageUploadReceiver::OnImageButtonPointerDown() {
  // The phone gallery belongs to the project storage; without it nothing opens.
  if (!imagePicker.Exists()) return;
  imagePicker->PickImage();
}

// Holds one waiting action: a second call before an image arrives replaces the first, and without
// a receiver the action is dropped.
void JSImageUploadReceiver::UploadImage(TextureCallback action) {
  if (JSImageUploadReceiver* receiver = Instance()) receiver->onImageLoadedTempEvent = std::move(action);
}

void JSImageUploadReceiver::LoadJsonFile(std::function<void(const std::string&)> callback) {
  // Assigning a fresh event removes the earlier listeners, so an empty callback leaves the event
  // with none.
  jsonLoadEvent = engine::Event<std::string>();
  if (callback) jsonLoadEvent += [callback](std::string text) { callback(text); };
}

// Sets both listeners because the kind of file is known only when it is picked;
// `PriceFileSelected` then decides which one is reached.
void JSImageUploadReceiver::LoadPriceFile(std::function<void(const std::string&)> jsonCallback,
                                          std::function<void(const std::string&, const std::string&)> xlsCallback) {
  LoadJsonFile(std::move(jsonCallback));
  UploadXlsPriceFile(std::move(xlsCallback));
}

void JSImageUploadReceiver::UploadXlsPriceFile(std::function<void(const std::string&, const std::string&)> xlsCallback) {
  xlsLoadEvent = engine::Event<std::string, std::string>();
  if (xlsCallback)
    xlsLoadEvent += [xlsCallback](std::string base64, std::string name) { xlsCallback(base64, name); };
}

void JSImageUploadReceiver::UploadXlsxPriceFile(
    std::function<void(const std::string&, const std::string&)> xlsCallback) {
  UploadXlsPriceFile(std::move(xlsCallback));
}

// Takes a disk path without a scheme. Unlike the other image paths it also calls back on failure,
// with a null texture, so the callback must check for null.
engine::Task JSImageUploadReceiver::LoadImage(std::string path, TextureCallback callback) {
  const std::string url = std::string(kFileScheme) + path;
  const Download download = Fetch(url);
  co_await engine::NextFrame();
  engine::Texture2D* texture = download.ok ? Decode(download.bytes) : nullptr;
  if (!texture) {
    engine::Log::Info("Failed to load texture url:" + url);
  } else {
    engine::Log::Info(texture->GetName() + "TEXTURELoadImage!");
    engine::Log::Info(texture->GetName() + "TEXTURE!");
  }
  if (callback) callback(texture, url);
}

void JSImageUploadReceiver::DownloadQZX(const std::string& json, const std::string& name) {
  (void)json;
  std::string fileName = name;
  if (!fileName.ends_with(".qzx")) fileName += ".qzx";
}

void JSImageUploadReceiver::DownloadTextOrJson(const std::string& json, const std::string& fileName) {
  (void)fileName;
  const std::vector<std::uint8_t> ascii(json.begin(), json.end());
  (void)ascii;
}

/* TASKS */

engine::Task JSImageUploadReceiver::TextureUpload(std::string url) {
  const Download download = Fetch(url);
  co_await engine::NextFrame();
  if (!Fetched(download, url)) co_return;
  engine::Texture2D* texture = Decode(download.bytes);
  if (!texture) co_return;
  engine::Log::Info("Loaded image from URL: " + url);
  if (onImageLoadedTempEvent) {
    // The member is emptied before the call so that a callback which requests another image keeps
    // its new registration. A failed download or decode returns earlier and leaves the callback
    // waiting for the next image.
    TextureCallback once = std::move(onImageLoadedTempEvent);
    onImageLoadedTempEvent = nullptr;
    once(texture, url);
    co_return;
  }
  textureLoadEvent.Invoke(texture, url);
  onLoadTextureUrl.Invoke(url);
}

engine::Task JSImageUploadReceiver::ProjectFile(std::string url) {
  const Download download = Fetch(url);
  co_await engine::NextFrame();
  if (!Fetched(download, url)) co_return;
  // A payload that is not one string container throws and ends the task (logged).
  const std::optional<std::string> json = Network::OnlineUtils::StrFromGzipArray(download.bytes);
  // Throwing here keeps an empty project from reaching the listeners of `qzxLoadEvent`.
  if (!json) throw Network::ContainerError("the project file is empty");
  qzxLoadEvent.Invoke(*json);
}

engine::Task JSImageUploadReceiver::JsonFile(std::string url) {
  const Download download = Fetch(url);
  co_await engine::NextFrame();
  if (!Fetched(download, url)) co_return;
  jsonLoadEvent.Invoke(BytesToText(download.bytes));
}

engine::Task JSImageUploadReceiver::Spreadsheet(std::string url, std::string suffix) {
  const Download download = Fetch(url);
  co_await engine::NextFrame();
  if (!Fetched(download, url)) co_return;
  // Looks for the suffix without its dot anywhere in the address: with ".xls", "files/12" becomes
  // "files/12.xls", while "Price.XLSX" already contains "xls" and keeps its name and letter case.
  const std::string fileName = Lower(url).find(suffix.substr(1)) == std::string::npos ? url + suffix : url;
  // The emptiness check avoids encoding the whole file to Base64 when nobody listens.
  if (!xlsLoadEvent.Empty()) xlsLoadEvent.Invoke(UtilsFiles::ToBase64(download.bytes), fileName);
}

engine::Task JSImageUploadReceiver::TextureReader(std::string url, std::function<void(engine::Texture2D*)> callback) {
  const Download download = Fetch(url);
  co_await engine::NextFrame();
  if (!download.ok) {
    engine::Log::Error(download.error);
    co_return;
  }
  engine::Texture2D* texture = Decode(download.bytes);
  // The callback runs only with a decoded texture; a failed download or decode makes no call, so a
  // caller must not wait for one.
  if (texture && callback) callback(texture);
}

}  // namespace DuduverudIzeriv

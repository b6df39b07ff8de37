#pragma once
// JSImageUploadReceiver: receives the files the user picks in the hosting web page (images,
// project files, JSON files, price spreadsheets) and hands them to the listeners. The page calls
// the entries by name with one text argument; without a page (this build) code and tests call
// them directly. Each entry downloads the bytes at the URL in a frame-driven task.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/base/MonoSingleton.h"
#include "core/projects/ImagePickerController.h"
#include "engine/core/Event.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "scene/objects/ITextureUrlReader.h"

namespace DuduverudIzeriv {

class JSImageUploadReceiver : public MonoSingleton<JSImageUploadReceiver>, public ITextureUrlReader {
 public:
  using TextureCallback = std::function<void(engine::Texture2D*, const std::string&)>;

  // The result of reading a URL's bytes.
  struct Download {
    bool ok = false;
    std::vector<std::uint8_t> bytes;
    std::string error;
  };
  // Reads the bytes at a URL. Unset: "file://" addresses and plain paths are read from disk and
  // every other address fails (there is no page to fetch it).
  static inline std::function<Download(const std::string& url)> downloader;
  static Download Fetch(const std::string& url);

  engine::Handle<ImagePickerController> imagePicker;
  engine::Event<engine::Texture2D*, std::string> textureLoadEvent;
  engine::Event<std::string> qzxLoadEvent;
  engine::Event<std::string> jsonLoadEvent;
  TextureCallback onImageLoadedTempEvent;
  engine::Event<std::string> onLoadTextureUrl;
  engine::Event<std::string, std::string> xlsLoadEvent;

  /* ENTRIES OF THE PAGE */
  void ImageSelected(const std::string& url);
  void OnImageFileUpload(const std::string& url);
  void QZXSelected(const std::string& url);
  void JsonFileSelected(const std::string& url);
  void XlsFileSelected(const std::string& url);
  void XlsxFileSelected(const std::string& url);
  void PriceFileSelected(const std::string& url);
  void OnFileDownload();

  /* OPERATIONS FOR THE APPLICATION */
  void ReadTexture(const std::string& url, std::function<void(engine::Texture2D*)> callback);
  // ITextureUrlReader (the plan's substrate): ReadTexture.
  void ReadTextureFromUrl(const std::string& url, std::function<void(engine::Texture2D*)> callback) override {
    ReadTexture(url, std::move(callback));
  }
  void OnImageButtonPointerDown();
  // The next uploaded image goes once to `action`.
  static void OnPickTextureWeb(TextureCallback action) { UploadImage(std::move(action)); }
  static void UploadImage(TextureCallback action);
  // These replace the whole listener list.
  void LoadJsonFile(std::function<void(const std::string&)> callback);
  void LoadPriceFile(std::function<void(const std::string&)> jsonCallback,
                     std::function<void(const std::string&, const std::string&)> xlsCallback);
  void UploadXlsPriceFile(std::function<void(const std::string&, const std::string&)> xlsCallback);
  void UploadXlsxPriceFile(std::function<void(const std::string&, const std::string&)> xlsCallback);
  static bool isMobile() { return false; }
  engine::Task LoadImage(std::string path, TextureCallback textureLoadEvent);

  /* REQUESTS TO THE PAGE */
  // Not built yet: the hosting page; these requests, SaveFile and the two downloads do nothing.
  void OnQZXButtonPointerDown() {}
  void OnJSONButtonPointerDown() {}
  void OnPickTextureWeb() {}
  void UploadImageFile() {}
  void UploadQzx() {}
  void UploadQzxFile() {}
  void UploadXlsOrJsonPriceFile() {}
  void SaveFile(const std::string& name, const std::vector<std::uint8_t>& bytes) { (void)name, (void)bytes; }
  void DownloadQZX(const std::string& json, const std::string& name);
  void DownloadTextOrJson(const std::string& json, const std::string& fileName);

  // The text of file bytes: UTF-8, or UTF-16 when a byte-order mark says so; the mark is dropped.
  static std::string BytesToText(const std::vector<std::uint8_t>& bytes);

 protected:
  // Hands itself to the room objects as their picture reader.
  void OnCreate() override;

 private:
  engine::Task TextureUpload(std::string url);
  engine::Task ProjectFile(std::string url);
  engine::Task JsonFile(std::string url);
  engine::Task Spreadsheet(std::string url, std::string suffix);
  engine::Task TextureReader(std::string url, std::function<void(engine::Texture2D*)> callback);
};

}  // namespace DuduverudIzeriv

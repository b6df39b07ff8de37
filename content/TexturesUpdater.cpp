#include "content/TexturesUpdater.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "catalog/model/CatalogTexture.h"
#include "catalog/model/registry/FurnitureData.h"
#include "content/CatalogLoader.h"
#include "content/LocalContent.h"
#include "content/TexturesLoader.h"
#include "core/base/UtilsFiles.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/net/WebRequest.h"
#include "net/HttpConfigController.h"
#include "ui/toolkit/SmallLoader.h"

namespace DuduverudIzeriv {

namespace fs = std::filesystem;

namespace {

std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

void TexturesUpdater::OnStart() {
  if (!TexturesLoader.Exists()) TexturesLoader = DuduverudIzeriv::TexturesLoader::Instance();
  catalogLoader_ = CatalogLoader::Instance();
  if (catalogLoader_.Exists()) catalogLoader_->OnLoaded.Add({this, &TexturesUpdater::Init});
}

void TexturesUpdater::OnDestroy() {
  if (catalogLoader_.Exists()) catalogLoader_->OnLoaded.Remove({this, &TexturesUpdater::Init});
}

void TexturesUpdater::Init() {
  GenerateDictionary(false);
  StartTask(InitCoroutine());
}

void TexturesUpdater::ForceUpdate() { StartTask(ForceUpdateCoroutine()); }
void TexturesUpdater::ForceUpdateAllTextures() { StartTask(ForceUpdateAllTexturesCoroutine()); }
void TexturesUpdater::InitAllTextures() { StartTask(InitAllTexturesCoroutine()); }

void TexturesUpdater::StartDownload(const std::string& path) {
  if (TexturesLoader.Exists()) TexturesLoader->ForceLoadTexture(path);
}

std::int64_t TexturesUpdater::LocalTime(const std::string& relative) {
  for (const fs::path& root : {engine::Paths::PersistentDataPath(), engine::Paths::ApplicationDataPath()}) {
    const auto file = engine::Paths::SafeRelativePath(root / "Textures", relative);
    if (!file) return 0;
    if (const std::int64_t time = UtilsFiles::GetFileTime(*file); time != 0) return time;
  }
  return 0;
}

TextureTime TexturesUpdater::LocalEntry(const std::string& relative) {
  TextureTime entry;
  entry.path = relative;
  entry.fileName = NameOf(relative);
  entry.directory = FolderOf(relative);
  entry.time = LocalTime(relative);
  return entry;
}

void TexturesUpdater::AddIcon(const std::string& relative) {
  TextureTime entry = LocalEntry(relative);
  _texturesTimestamp[entry.fileName] = std::move(entry);
}

void TexturesUpdater::GenerateDictionary(bool /*onKey*/) {
  _texturesTimestamp.clear();
  if (FurnitureData* registry = FurnitureData::inst()) {
    for (Catalog& catalog : registry->catalogs)
      for (SubCatalog& sub : catalog.subCatatlogs)
        for (Furniture& item : sub.furnitures) AddIcon(item.GetIconPath());
    for (ElementCatalog& catalog : registry->elementsCatalog)
      for (FurnitureElement& element : catalog.furnitureElements) AddIcon(element.GetIconPath());
  }
  for (const fs::path& root : {engine::Paths::PersistentDataPath(), engine::Paths::ApplicationDataPath()}) {
    const fs::path icons = root / "Textures" / "Icons";
    std::error_code ec;
    if (!fs::is_directory(icons, ec)) continue;
    std::vector<std::string> files;
    UtilsFiles::GetFilesRecursively(icons, files);
    for (const std::string& file : files) {
      const std::string relative = fs::relative(fs::path(file), root / "Textures", ec).generic_string();
      if (!ec && !_texturesTimestamp.count(NameOf(relative))) AddIcon(relative);
    }
  }
}

void TexturesUpdater::InitIconsToLoadOrUpdate() {
  if (_iconTextureFiles.empty()) return;
  for (const Serialization::ServerFileData& file : _iconTextureFiles) {
    const auto local = _texturesTimestamp.find(file.name);
    const Serialization::FileVariantData* first = file.FirstVariant();
    if (local == _texturesTimestamp.end() || !first || local->second.time >= first->time) continue;
    _texturesToLoad[local->second.path] = local->second.path;
  }
  _iconTextureFiles.clear();
  _texturesTimestamp.clear();
  engine::Log::Info("Icons to update " + std::to_string(_texturesToLoad.size()));
  onHasUpdate.Invoke(!_texturesToLoad.empty());
}

void TexturesUpdater::GenerateDictionaryForAllTextures() {
  std::map<std::string, TextureTime> local;
  if (FurnitureData* registry = FurnitureData::inst())
    for (const CatalogTexture& catalog : registry->textures)
      for (const SubcatalogTexture& sub : catalog.subcatalogs)
        for (const MaterialTexture& texture : sub.textures) {
          const std::string url = texture.GetUrl(catalog.name, sub.name);
          if (url.empty() || url.find("http") != std::string::npos || url.find("file://") != std::string::npos)
            continue;
          TextureTime entry = LocalEntry(url);
          local[entry.fileName] = std::move(entry);
        }
  std::size_t count = 0;
  for (const Serialization::ServerFileData& file : _allTextureFiles) {
    const auto found = local.find(file.name);
    const Serialization::FileVariantData* first = file.FirstVariant();
    if (found == local.end() || !first || found->second.time >= first->time) continue;
    _texturesToLoad[found->second.path] = found->second.path;
    ++count;
  }
  engine::Log::Info("Textures to update " + std::to_string(count));
}

engine::Task TexturesUpdater::LoadVersions(std::string url, bool allTextures) {
  std::string text, error;
  if (LocalContent::IsLocal(url)) {
    // A content root in a local folder: the list is read from there, through the file layer.
    co_await engine::NextFrame();
    if (std::optional<std::string> read = LocalContent::Read(url, CatalogLoader::kMaxConfigFileBytes, error))
      text = std::move(*read);
  } else {
    auto request = engine::WebRequest::Get(url);
    co_await request->SendWebRequest();
    if (request->HasError()) error = request->Error().empty() ? "the request failed" : request->Error();
    else text = request->Text();
  }
  _loadVersionCoroutine = {};
  if (!error.empty()) {
    engine::Log::Error("Fail to load Versions from URL " + url + " " + error);
    co_return;
  }
  Serialization::ServerFilesArray list;
  try {
    list = engine::JsonUtility::FromJson<Serialization::ServerFilesArray>(text);
  } catch (const std::exception& e) {
    // A broken list is no list: the one held stays.
    engine::Log::Error("Fail to load Versions from URL " + url + " " + e.what());
    co_return;
  }
  (allTextures ? _allTextureFiles : _iconTextureFiles) = std::move(list.files);
}

engine::Task TexturesUpdater::GetServerIconsFilesMeta() {
  if (!_iconTextureFiles.empty()) co_return;
  _loadVersionCoroutine = StartTask(LoadVersions(HttpConfigController::ResourcesServerAddress() + _versionsUrl, false));
  co_await _loadVersionCoroutine;
}

engine::Task TexturesUpdater::LoadtAllTexturesServerMeta() {
  if (!_allTextureFiles.empty()) co_return;
  _loadVersionCoroutine =
      StartTask(LoadVersions(HttpConfigController::ResourcesServerAddress() + _allTexturesVersionUrl, true));
  co_await _loadVersionCoroutine;
}

engine::Task TexturesUpdater::InitCoroutine() {
  co_await StartTask(GetServerIconsFilesMeta());
  InitIconsToLoadOrUpdate();
}

engine::Task TexturesUpdater::InitAllTexturesCoroutine() {
  co_await StartTask(LoadtAllTexturesServerMeta());
  GenerateDictionaryForAllTextures();
}

engine::Task TexturesUpdater::ForceUpdateCoroutine() {
  SmallLoader::Show("Обновление иконок");
  SmallLoader::SetActiveCircle(true);
  if (_texturesToLoad.empty() || ResetTexturesDictionary) {
    GenerateDictionary(true);
    co_await StartTask(InitCoroutine());
  }
  co_await StartTask(UpdateAll());
  SmallLoader::Hide();
}

engine::Task TexturesUpdater::ForceUpdateAllTexturesCoroutine() {
  SmallLoader::Show("Обновление текстур");
  SmallLoader::SetActiveCircle(true);
  co_await StartTask(InitAllTexturesCoroutine());
  co_await StartTask(UpdateAll());
  SmallLoader::Hide();
}

engine::Task TexturesUpdater::UpdateAll() {
  if (_texturesToLoad.empty()) co_return;
  const std::map<std::string, std::string> queue = _texturesToLoad;
  int started = 0;
  std::size_t left = queue.size();
  for (const auto& [key, path] : queue) {
    StartDownload(path);
    --left;
    if (++started > loadTexturesAtOnce && left > 0) {
      co_await engine::WaitForSeconds(5);
      started = 0;
    }
  }
  _texturesToLoad.clear();
  _texturesTimestamp.clear();
  onHasUpdated.Invoke();
}

}  // namespace DuduverudIzeriv

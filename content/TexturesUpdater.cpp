/*
 * Compares the local copies of icons and catalog textures with the server's lists and has the
 * texture loader fetch the older or absent ones. An icon check needs GenerateDictionary to have
 * filled _texturesTimestamp first; LoadVersions then supplies the list, and
 * InitIconsToLoadOrUpdate joins the two by key and discards both. A texture check fetches its list
 * first and builds its own temporary table afterwards. Both kinds of check add to the one
 * _texturesToLoad map, which UpdateAll works through and clears.
 */
#include "content/TexturesUpdater.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string_view>
#include <unordered_map>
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

// Cuts at either separator, because it gets slash paths as well as ones with backslashes; a text
// without a separator is returned whole.
std::string NameOf(const std::string& path) {
  const auto slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The separator itself is dropped, and a bare file name gives an empty folder: "Chairs/a.png"
// gives "Chairs", "a.png" gives "".
std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of("/\\");
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string ReplaceAll(std::string text, const std::string& what, const std::string& with) {
  // The search resumes behind the inserted text, so a replacement is not scanned again. `what`
  // must not be empty, since an empty text is found at every position and the loop would not end.
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
  return text;
}

// Strips leading characters only: "//Icons/a.png" with '/' becomes "Icons/a.png", and a trailing
// slash stays.
std::string Trimmed(std::string text, char c) {
  while (!text.empty() && text.front() == c) text.erase(0, 1);
  return text;
}

// The "/"-separated path without empty and "." segments; empty for one that climbs with "..".
std::string NormalPath(const std::string& path) {
  std::string normal;
  std::size_t start = 0;
  while (start <= path.size()) {
    // The last segment has no slash behind it, so npos is clamped to the path's length; start then
    // becomes size + 1 and ends the loop. For example "/Textures//Icons/./a.png" becomes
    // "Textures/Icons/a.png".
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string_view part(path.data() + start, end - start);
    if (part == "..") return {};
    if (!part.empty() && part != ".") {
      if (!normal.empty()) normal += '/';
      normal += part;
    }
    start = end + 1;
  }
  return normal;
}

// The file below `root` at the "/"-separated `relative`, when it is one.
std::optional<fs::path> StoredFile(const fs::path& root, const std::string& relative) {
  // Callers pass paths that begin with _localFolder's slash; it is removed so that the path is
  // relative to `root`.
  std::optional<fs::path> file = engine::Paths::SafeRelativePath(root, Trimmed(relative, '/'));
  std::error_code ec;
  // The error_code overload reports a missing or unreadable file as "not a regular file" instead
  // of throwing.
  if (!file || !fs::is_regular_file(*file, ec)) return std::nullopt;
  return file;
}

}  // namespace

// The double slash has to go first: "Chairs//a.png" becomes "Chairs\a.png", whereas replacing
// single slashes first would leave two backslashes and the key would miss its counterpart.
std::string TexturesUpdater::ToKey(std::string path) { return ReplaceAll(ReplaceAll(std::move(path), "//", "\\"), "/", "\\"); }

void TexturesUpdater::OnStart() {
  // Handles that are already set are kept; only absent ones are filled from the single instances.
  // The class name is qualified because the member of the same name hides it here.
  if (!TexturesLoader.Exists()) TexturesLoader = DuduverudIzeriv::TexturesLoader::Instance();
  if (!FurnitureData.Exists()) FurnitureData = DuduverudIzeriv::FurnitureData::inst();
  if (!CatalogLoader.Exists()) CatalogLoader = DuduverudIzeriv::CatalogLoader::Instance();
  if (CatalogLoader.Exists()) CatalogLoader->OnLoaded.Add({this, &TexturesUpdater::Init});
}

void TexturesUpdater::OnDestroy() {
  // Removes the same object and method pair that OnStart added, so the loader's event does not
  // keep calling a destroyed component.
  if (CatalogLoader.Exists()) CatalogLoader->OnLoaded.Remove({this, &TexturesUpdater::Init});
}

void TexturesUpdater::Init() {
  // The table is built before the task starts because InitCoroutine only fetches the list and
  // compares it with whatever the table holds.
  GenerateDictionary(false);
  StartTask(InitCoroutine());
}

void TexturesUpdater::ForceUpdate() { StartTask(ForceUpdateCoroutine()); }
void TexturesUpdater::ForceUpdateAllTextures() { StartTask(ForceUpdateAllTexturesCoroutine()); }
void TexturesUpdater::InitAllTextures() { StartTask(InitAllTexturesCoroutine()); }

void TexturesUpdater::StartDownload(const std::string& path) {
  // Paths built by the icon check start with a slash, while the loader puts its own "Textures/" in
  // front: "/Icons/Chairs/a.png" is handed over as "Icons/Chairs/a.png".
  if (TexturesLoader.Exists()) TexturesLoader->ForceLoadTexture(Trimmed(path, '/'));
}

std::vector<TexturesUpdater::ListedFile> TexturesUpdater::ListFiles(const std::string& folder) {
  std::vector<ListedFile> listed;
  int rootIndex = 0;
  for (const fs::path& root : {engine::Paths::ApplicationDataPath(), engine::Paths::PersistentDataPath()}) {
    // Counted before any `continue`, so the user's folder keeps index 1 even when the
    // installation's path is empty or has no such folder.
    const int index = rootIndex++;
    if (root.empty()) continue;
    const fs::path textures = root / "Textures";
    // Normalising drops the trailing slash of "Icons/", so that basePrefix ends in exactly one
    // slash and its length cuts the relative path correctly.
    const std::string sub = NormalPath(folder);
    const fs::path base = sub.empty() ? textures : textures / sub;
    std::error_code ec;
    if (!fs::is_directory(base, ec)) continue;
    std::vector<std::string> files;
    UtilsFiles::GetFilesRecursively(base, files);
    // The listing's paths all start with the folder's own text.
    const std::string texturesPrefix = textures.generic_string() + "/";
    const std::string basePrefix = base.generic_string() + "/";
    for (const std::string& file : files) {
      const std::string generic = fs::path(file).generic_string();
      if (generic.rfind(basePrefix, 0) != 0) continue;
      const std::string relative = generic.substr(basePrefix.size());
      ListedFile entry;
      // With folder "Icons/", a file at Textures/Icons/Chairs/a.png gets key "Chairs\a.png", path
      // "Icons/Chairs/a.png", name "a.png" and directory "Chairs". The path keeps "Icons/" because
      // the loader resolves it from the textures folder.
      entry.key = ToKey(relative);
      entry.path = generic.substr(texturesPrefix.size());
      entry.name = NameOf(relative);
      entry.directory = ToKey(FolderOf(relative));
      entry.time = UtilsFiles::GetFileTime(file);
      entry.root = index;
      listed.push_back(std::move(entry));
    }
  }
  return listed;
}

void TexturesUpdater::AddTextureTimeStamp(BaseFurniture& f) {
  std::string iconPath;
  try {
    iconPath = f.GetIconPath();
  } catch (const std::exception& e) {
    engine::Log::Exception(std::string(e.what()) + " " + f.GetFullPath());
    return;
  }
  // `folder` is the icon's whole path including its file name, such as
  // "/Textures/Icons/Chairs/a.png".
  const std::string folder = _localFolder + iconPath;
  const std::string fileName = NameOf(folder);
  // The user's copy decides over the installation's. While the table is built the two folders'
  // listings answer; otherwise the files are looked at.
  std::optional<std::int64_t> localTime;
  if (storedIcons_) {
    // Brings the path into the form of the lookup's keys, "Textures/Icons/Chairs/a.png". A path
    // that climbs with ".." normalises to an empty text and is treated as having no local copy.
    const std::string normal = NormalPath(folder);
    for (int root : {1, 0})
      if (auto found = storedIcons_[root].find(normal); !normal.empty() && found != storedIcons_[root].end()) {
        localTime = found->second;
        break;
      }
  } else {
    std::optional<fs::path> local = StoredFile(engine::Paths::PersistentDataPath(), folder);
    if (!local && !engine::Paths::ApplicationDataPath().empty())
      local = StoredFile(engine::Paths::ApplicationDataPath(), folder);
    if (local) localTime = UtilsFiles::GetFileTime(*local);
  }
  if (localTime) {
    std::string key = folder;
    // Without the "/Textures/Icons/" prefix the key has the form of the listing's keys,
    // "Chairs\a.png", so a stored file and its catalog item share one entry.
    if (const std::string prefix = _localFolder + _subFolder; key.rfind(prefix, 0) == 0) key.erase(0, prefix.size());
    TextureTime& entry = _texturesTimestamp[ToKey(key)];
    entry.time = *localTime;
    entry.path = iconPath;
    entry.fileName = fileName;
    return;
  }
  // An icon with no local copy is entered under its bare file name with time 0, and the first item
  // of that name keeps the entry. Here `path` and `directory` hold the item's factoryPath and
  // catalogName, which InitIconsToLoadOrUpdate uses to recognise the server folder.
  if (_texturesTimestamp.count(fileName)) return;
  _texturesTimestamp[fileName] = TextureTime{0, f.factoryPath, fileName, f.catalogName};
}

void TexturesUpdater::GenerateDictionary(bool /*onKey*/) {
  _texturesTimestamp.clear();
  const std::vector<ListedFile> listed = ListFiles(_subFolder);
  if (FurnitureData.Exists()) {
    auto add = [this](BaseFurniture& f) { AddTextureTimeStamp(f); };
    std::unordered_map<std::string, std::int64_t> stored[2];
    // The prefix makes the keys equal to the normalised paths that AddTextureTimeStamp looks up,
    // which saves it a file check per item.
    for (const ListedFile& file : listed) stored[file.root]["Textures/" + file.path] = file.time;
    // Points at a local array, so it must be null again before this block ends. `forget` is
    // declared after `stored` and therefore destroyed first, also when an exception leaves the
    // loop.
    storedIcons_ = stored;
    // The listings live only while the table is built, however the loop ends.
    struct Forget {
      const std::unordered_map<std::string, std::int64_t>*& lookup;
      ~Forget() { lookup = nullptr; }
    } forget{storedIcons_};
    for (Catalog& catalog : FurnitureData->catalogs)
      for (SubCatalog& sub : catalog.subCatatlogs)
        for (Furniture& item : sub.furnitures) add(item);
    for (ElementCatalog& catalog : FurnitureData->elementsCatalog)
      for (FurnitureElement& element : catalog.furnitureElements) add(element);
  }
  // Runs after the catalog items so that listed files overwrite their entries. The listing has the
  // installation's files first, so for equal keys the user's copy is the one that remains.
  for (const ListedFile& file : listed)
    _texturesTimestamp[file.key] = TextureTime{file.time, file.path, file.name, file.directory};
}

void TexturesUpdater::InitIconsToLoadOrUpdate() {
  // No list means that the fetch failed or has not run: the table stays as it is and onHasUpdate
  // is not raised.
  if (!_iconTextureFiles) return;
  for (const Serialization::ServerFileData& file : *_iconTextureFiles) {
    const Serialization::FileVariantData* first = file.FirstVariant();
    if (!first) continue;
    std::string dir = ToKey(first->dir);
    // Removes the leading separator: "/Chairs/Wood" became "\Chairs\Wood" and is now
    // "Chairs\Wood", so the key for a.png is "Chairs\Wood\a.png".
    if (!dir.empty()) dir.erase(0, 1);
    const std::string key = dir + "\\" + file.name;
    auto found = _texturesTimestamp.find(key);
    bool byName = false;
    if (found == _texturesTimestamp.end()) {
      // Reaches the entries of icons without a local copy, which are stored under the file name
      // alone.
      found = _texturesTimestamp.find(file.name);
      byName = true;
    }
    if (found == _texturesTimestamp.end()) continue;
    TextureTime& local = found->second;
    // A match by name only counts inside the item's own folder.
    if (byName && !dir.empty() &&
        (dir.find(ToKey(local.directory)) == std::string::npos || dir.find(ToKey(local.path)) == std::string::npos))
      continue;
    // Time 0 marks an entry whose path is still the item's factoryPath, not something to download.
    // It is replaced by the server's location, for example "/Icons/Chairs/Wood/a.png".
    if (local.time == 0) {
      local.directory = dir;
      local.path = "/" + _subFolder + ReplaceAll(dir, "\\", "/") + "/" + file.name;
    }
    // Keyed by the server's folder and name, so that icons of one name in two folders both count.
    if (local.time < first->time) _texturesToLoad[key] = local.path;
  }
  // Dropping the list makes the next check fetch a fresh one, and clearing the table means
  // GenerateDictionary must run again before that check.
  _iconTextureFiles.reset();
  _texturesTimestamp.clear();
  engine::Log::Info("Icons to update " + std::to_string(_texturesToLoad.size()));
  onHasUpdate.Invoke(!_texturesToLoad.empty());
}

void TexturesUpdater::GenerateDictionaryForAllTextures() {
  std::map<std::string, TextureTime> table;
  if (FurnitureData.Exists())
    for (const CatalogTexture& catalog : FurnitureData->textures)
      for (const SubcatalogTexture& sub : catalog.subcatalogs)
        for (const MaterialTexture& texture : sub.textures) {
          // A texture's own folder, when set, is used as the complete key; otherwise the key is
          // put together from catalog, subcatalog and file, such as "Wood\Oak\a.png".
          const std::string key =
              ToKey(texture.folder.empty() ? catalog.name + "/" + sub.name + "/" + texture.url() : texture.folder);
          table[key] = TextureTime{0, texture.GetUrl(catalog.name, sub.name), texture.name, {}};
        }
  // Lists the whole textures folder, but only files that a catalog names get a time. The user's
  // files come second and so replace the installation's times; entries without a file keep 0 and
  // count as older than any positive server time.
  for (const ListedFile& file : ListFiles({}))
    if (auto found = table.find(file.key); found != table.end()) found->second.time = file.time;
  if (_allTextureFiles)
    for (const Serialization::ServerFileData& file : *_allTextureFiles) {
      const Serialization::FileVariantData* first = file.FirstVariant();
      if (!first) continue;
      // The slash is added before conversion, so the one character erased below is the leading
      // separator for "/Wood/Oak" and for an empty folder alike: the latter gives "\a.png" and
      // then "a.png".
      std::string key = ToKey(first->dir + "/" + file.name);
      if (!key.empty()) key.erase(0, 1);
      const auto found = table.find(key);
      if (found != table.end() && found->second.time < first->time)
        _texturesToLoad[found->second.path] = found->second.path;
    }
  engine::Log::Info("Textures to update " + std::to_string(_texturesToLoad.size()));
}

// The address is taken by value because the coroutine goes on using it after the caller's
// temporary text is gone.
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
    // An empty `error` is what counts as success below, so a failed request without a message is
    // given one.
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
  // A list that is still held is reused. After a failed load it stays unset, and the next call
  // tries again.
  if (_iconTextureFiles) co_return;
  _loadVersionCoroutine = StartTask(LoadVersions(HttpConfigController::ResourcesServerAddress() + _versionsUrl, false));
  co_await _loadVersionCoroutine;
}

engine::Task TexturesUpdater::LoadtAllTexturesServerMeta() {
  // The texture check does not drop its list, so once loaded it serves later checks without
  // another request.
  if (_allTextureFiles) co_return;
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
  // Runs after the fetch because it compares at once; with no list held it adds nothing to
  // _texturesToLoad.
  GenerateDictionaryForAllTextures();
}

engine::Task TexturesUpdater::ForceUpdateCoroutine() {
  SmallLoader::Show("Обновление иконок");
  SmallLoader::SetActiveCircle(true);
  // Files left pending by an earlier check are downloaded without a new comparison, unless
  // ResetTexturesDictionary asks for one.
  if (_texturesToLoad.empty() || ResetTexturesDictionary) {
    GenerateDictionary(true);
    co_await StartTask(InitCoroutine());
  }
  co_await StartTask(UpdateAll());
  // UpdateAll returns once the downloads have been started, so the loader can hide while some are
  // still running.
  SmallLoader::Hide();
}

engine::Task TexturesUpdater::ForceUpdateAllTexturesCoroutine() {
  SmallLoader::Show("Обновление текстур");
  SmallLoader::SetActiveCircle(true);
  // Unlike the icon update, this compares on each call, even when files are already pending.
  co_await StartTask(InitAllTexturesCoroutine());
  co_await StartTask(UpdateAll());
  SmallLoader::Hide();
}

engine::Task TexturesUpdater::UpdateAll() {
  if (_texturesToLoad.empty()) co_return;
  // Iterates over a copy, because another check may insert into _texturesToLoad while this task is
  // suspended between batches.
  const std::map<std::string, std::string> queue = _texturesToLoad;
  int started = 0;
  std::size_t left = queue.size();
  for (const auto& [key, path] : queue) {
    StartDownload(path);
    --left;
    // The count is raised before the comparison, so with loadTexturesAtOnce at 50 a pause follows
    // every 51st start: 120 files go out as 51, 51 and 18. `left` avoids a wait after the last
    // file.
    if (++started > loadTexturesAtOnce && left > 0) {
      co_await engine::WaitForSeconds(5);
      started = 0;
    }
  }
  _texturesToLoad.clear();
  _texturesTimestamp.clear();
  // Raised after the last start, not after the last finished download, and not at all when there
  // was nothing to load.
  onHasUpdated.Invoke();
}

}  // namespace DuduverudIzeriv

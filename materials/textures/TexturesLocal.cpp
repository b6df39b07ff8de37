/*
 * Lists pictures of the local disk as catalog textures and loads their pixels only when an entry
 * is asked for. Pictures come from the textures folder, from single remembered files and from
 * remembered folders; they pass through AddTextureFromPath, which gives each an address made by
 * UrlOfFile. GetTextureEntry turns that address back into a path with PathOfUrl, reads the picture
 * and keeps the result in entries_, so the two conversions must stay each other's inverse. The
 * remembered files and folders live in the settings and are read back by UpdateTexturesFromFolder,
 * which scans once and must run before a saved address can be looked up.
 */
#include "materials/textures/TexturesLocal.h"

#include <algorithm>
#include <cctype>
#include <span>
#include <system_error>
#include <vector>

#include "catalog/model/CatalogTexture.h"
#include "catalog/model/registry/FurnitureData.h"
#include "core/base/FileDialogs.h"
#include "core/base/Provider.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "engine/core/TextCase.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/dialogs/DialogManager.h"

namespace DuduverudIzeriv {

namespace {

constexpr const char* kFileScheme = "file:///";
// A picture of the textures folder is named by its path below that folder: "file:" + path.
constexpr std::string_view kFolderScheme = "file:";

// Goes by the extension alone, in any letter case, so "OAK.PNG" passes. The content is not tested
// until GetTextureEntry decodes it.
bool IsImageFile(const std::filesystem::path& path) {
  std::string ext = path.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext == ".jpg" || ext == ".png";
}

bool IsAbsoluteFileUrl(const std::string& url) { return url.rfind(kFileScheme, 0) == 0; }

// The path below the textures folder of a "file:" + path address; empty for any other address and
// for a path that could leave the folder (absolute, "..", a backslash).
std::string BelowFolderOfUrl(const std::string& url) {
  if (url.rfind(kFolderScheme, 0) != 0 || url.rfind("file://", 0) == 0) return {};
  const std::string below = url.substr(kFolderScheme.size());
  if (below.empty() || below.front() == '/' || below.find('\\') != std::string::npos) return {};
  for (const auto& part : std::filesystem::path(below))
    if (part == ".." || part == ".") return {};
  return below;
}

// Textures are named by their file name within a subcatalog, so this also yields the name to look
// up: "file:Wood/oak.png" gives "oak.png". An address without a slash is returned whole, scheme
// included.
std::string FileNameOfUrl(const std::string& url) {
  const std::size_t slash = url.find_last_of('/');
  return slash == std::string::npos ? url : url.substr(slash + 1);
}

// Looks at the folder itself and not below it. A folder that cannot be opened gives an empty list,
// because the iterator then starts at its end.
std::vector<std::filesystem::path> ImagesIn(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> found;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.is_regular_file(ec) && IsImageFile(entry.path())) found.push_back(entry.path());
  // Directory order is unspecified; sorting makes the textures enter the catalog in the same order
  // at each start.
  std::sort(found.begin(), found.end());
  return found;
}

}  // namespace

// Uses the existing registry, or creates a scene object to carry one, so local textures can be
// listed even when nothing has set up the registry yet.
FurnitureData* TexturesLocal::Registry() {
  if (FurnitureData* registry = FurnitureData::inst()) return registry;
  return engine::SceneObject::Create("FurnitureData")->AddComponent<FurnitureData>();
}

std::filesystem::path TexturesLocal::TexturesFolder() const {
  return engine::Paths::PersistentDataPath() / defaultTexturesFolder;
}

std::string TexturesLocal::UrlOfFile(const std::filesystem::path& file) const {
  std::error_code ec;
  const std::filesystem::path full = std::filesystem::absolute(file, ec);
  // A picture of the textures folder or of one of its direct subfolders: named below the folder,
  // so a project names it the same in every data folder (another computer, a restored backup).
  std::filesystem::path folder = std::filesystem::weakly_canonical(TexturesFolder(), ec);
  // A path ending in a separator has no file name and would never equal the parent path it is
  // compared with below, which ends without one.
  if (!folder.has_filename()) folder = folder.parent_path();
  // Only the parent is resolved through links; the file keeps the name it was given, so the
  // address still ends in the name the texture is listed under.
  const std::filesystem::path parent = std::filesystem::weakly_canonical(full.parent_path(), ec);
  if (!ec && (parent == folder || parent.parent_path() == folder)) {
    const std::filesystem::path below =
        parent == folder ? full.filename() : parent.filename() / full.filename();
    return std::string(kFolderScheme) + below.generic_string();
  }
  return kFileScheme + full.relative_path().generic_string();
}

// Gives an empty string for an address that names no local file; callers test for that before
// touching the disk.
std::string TexturesLocal::PathOfUrl(const std::string& url) const {
  if (IsAbsoluteFileUrl(url)) return "/" + url.substr(std::char_traits<char>::length(kFileScheme));
  const std::string below = BelowFolderOfUrl(url);
  return below.empty() ? std::string() : (TexturesFolder() / below).string();
}

CatalogTexture* TexturesLocal::LocalCatalog() { return &Registry()->CreateTextureCatalog(defaultCatalogName); }

SubcatalogTexture* TexturesLocal::GetOrCreateSubcatalog(const std::string& name) {
  return Registry()->CreateTextureSubcatalog(name.empty() ? defaultSubcatalogName : name, LocalCatalog());
}

// The first call does the scan; later calls return the catalog at once, so files put into the
// folder afterwards are not noticed until the next start. A missing textures folder is only
// logged, since the remembered files and folders must still be read.
CatalogTexture* TexturesLocal::UpdateTexturesFromFolder() {
  if (inited_) return LocalCatalog();
  const std::filesystem::path folder = TexturesFolder();
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) {
    engine::Log::Info("No Folder " + folder.string());
  } else {
    for (const std::filesystem::path& file : ImagesIn(folder)) AddTextureFromPath(file, defaultSubcatalogName);
    std::vector<std::filesystem::path> subfolders;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
      if (entry.is_directory(ec)) subfolders.push_back(entry.path());
    std::sort(subfolders.begin(), subfolders.end());
    // One level of subfolders is read, the same depth that UrlOfFile gives short addresses to.
    // Each subfolder's name becomes the name of its subcatalog.
    for (const std::filesystem::path& sub : subfolders)
      for (const std::filesystem::path& file : ImagesIn(sub)) AddTextureFromPath(file, sub.filename().string());
  }
  ReadPathMap();
  LoadTexturesFromLocalFolders();
  // Makes the default subcatalog exist even when no picture was found.
  GetOrCreateSubcatalog(defaultSubcatalogName);
  inited_ = true;
  return LocalCatalog();
}

// Adds the remembered files to the catalog and keeps only those that could be added. Unreadable
// settings leave localTextures_ as it was. The stored text is not rewritten here, so dropped
// entries stay in the settings until the next StorePathMap.
void TexturesLocal::ReadPathMap() {
  const std::string text = engine::Settings::GetString(kPathMapKey);
  if (text.empty()) return;
  nlohmann::json stored;
  std::string error;
  if (!engine::TryJsonParse(text, stored, &error) || !stored.is_object()) {
    engine::Log::Error("[TexturesLocal] the remembered texture paths cannot be read: " + error);
    return;
  }
  std::map<std::string, std::string> kept;
  for (auto it = stored.begin(); it != stored.end(); ++it) {
    if (!it.value().is_string()) continue;
    const std::string path = it.value().get<std::string>();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) continue;  // the file is gone: forgotten
    std::string key = it.key();
    std::string subcatalog = defaultSubcatalogName;
    const std::size_t slash = key.find('/');
    // Keys have the form subcatalog + "/" + file name: "Wood/oak.png" goes to the subcatalog
    // "Wood". A bare "oak.png" goes to the default subcatalog and its key is completed, so that
    // RemoveTexture can find it.
    if (slash == std::string::npos) {
      key = defaultSubcatalogName + "/" + key;
    } else {
      subcatalog = key.substr(0, slash);
    }
    if (AddTextureFromPath(path, subcatalog)) kept[key] = path;
  }
  localTextures_ = std::move(kept);
}

void TexturesLocal::StorePathMap() const {
  nlohmann::json stored = nlohmann::json::object();
  for (const auto& [key, path] : localTextures_) stored[key] = path;
  engine::Settings::SetString(kPathMapKey, engine::JsonDump(stored));
  engine::Settings::Save();
}

// Every source of pictures ends here. The file must exist, but its type is not checked, and
// nothing is remembered or announced; that is left to the callers. An empty subcatalog name means
// the default one.
bool TexturesLocal::AddTextureFromPath(const std::filesystem::path& path, const std::string& subcatalogName) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    engine::Log::Warning("[TexturesLocal] no image file " + path.string());
    return false;
  }
  SubcatalogTexture* subcatalog = GetOrCreateSubcatalog(subcatalogName);
  if (!subcatalog) return false;
  const std::filesystem::path full = std::filesystem::absolute(path, ec);
  const std::string fileName = full.filename().string();
  subcatalog->AddTexture(fileName, full.extension().string(), UrlOfFile(full));
  // The entry is looked up again by name to receive its catalog names and the mark that it may be
  // deleted.
  if (MaterialTexture* added = subcatalog->GetTexture(fileName)) {
    added->SetCatalog(defaultCatalogName, subcatalog->name);
    added->canDelete = true;
  }
  return true;
}

// The picture stays where it is and only its absolute path is remembered. A second file of the
// same name in the same subcatalog replaces the first one's remembered path. On failure the reason
// goes to the log and, when `error` is given, to the caller.
bool TexturesLocal::AddTextureFromOpenDialog(const std::filesystem::path& path, const std::string& subcatalogName,
                                             std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    engine::Log::Warning("[TexturesLocal] " + path.string() + ": " + why);
    return false;
  };
  std::error_code ec;
  if (path.empty()) return fail("не указан файл");
  if (!std::filesystem::is_regular_file(path, ec)) return fail("нет такого файла");
  if (!IsImageFile(path)) return fail("нужен файл .png или .jpg");
  // When the size cannot be read, file_size returns the largest possible value, so such a file is
  // refused here as well.
  if (std::filesystem::file_size(path, ec) > kMaxImageBytes) return fail("файл больше 32 МБ");
  const std::string subcatalog = subcatalogName.empty() ? defaultSubcatalogName : subcatalogName;
  if (!AddTextureFromPath(path, subcatalog)) return fail("каталог текстур не готов");
  localTextures_[subcatalog + "/" + path.filename().string()] = std::filesystem::absolute(path, ec).string();
  // Saved before the event is raised, so listeners run when the new path is already in the
  // settings.
  StorePathMap();
  onAddTexture.Invoke();
  return true;
}

namespace {

constexpr const char* kFolderAlertTitle = "Ошибка добавления каталога с текстурами";

void ShowFolderAlert(const char* text) {
  engine::ui::DialogManager::ShowAlert(text, "Понятно", {}, kFolderAlertTitle);
}

// The folder a typed path names, without a trailing separator (so its name is its last part).
std::filesystem::path FolderOf(const std::filesystem::path& path) {
  std::error_code ec;
  std::filesystem::path full = std::filesystem::absolute(path, ec).lexically_normal();
  // "/a/Wood/" has no file name and becomes "/a/Wood", which gives the subcatalog name "Wood". The
  // root itself is left alone, as it has no parent to fall back to.
  if (!full.has_filename() && full.has_parent_path() && full != full.root_path()) full = full.parent_path();
  return full;
}

}  // namespace

// False means nothing was added. The user gets one alert for a missing folder or one without
// files, and another for a folder whose files include no accepted image.
bool TexturesLocal::LoadTexturesFromCustomFolder(const std::filesystem::path& path) {
  if (path.empty()) return false;
  const std::filesystem::path folder = FolderOf(path);
  std::error_code ec;
  bool hasFiles = false;
  if (std::filesystem::is_directory(folder, ec))
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
      if (entry.is_regular_file(ec)) {
        hasFiles = true;
        break;
      }
  if (!hasFiles) {
    engine::Log::Warning("[TexturesLocal] no files in the folder " + folder.string());
    ShowFolderAlert("Не удалось добавить каталог.");
    return false;
  }
  const std::vector<std::filesystem::path> images = ImagesIn(folder);
  if (images.empty()) {
    engine::Log::Warning("[TexturesLocal] no .jpg or .png images in the folder " + folder.string());
    ShowFolderAlert("В каталоге не найдено изображений формата .jpg или .png!");
    return false;
  }
  // Folders that share a last name, such as "/a/Wood" and "/b/Wood", fill the same subcatalog.
  const std::string subcatalog = folder.filename().string();
  for (const std::filesystem::path& file : images) AddTextureFromPath(file, subcatalog);
  return true;
}

void TexturesLocal::LoadLocalTexturesFolders() {
  const std::string text = engine::Settings::GetString(kFoldersKey);
  if (text.empty()) return;
  nlohmann::json stored;
  std::string error;
  if (!engine::TryJsonParse(text, stored, &error) || !stored.is_array()) {
    engine::Log::Error("[TexturesLocal] the remembered texture folders cannot be read: " + error);
    return;
  }
  std::vector<std::string> folders;
  for (const auto& item : stored)
    if (item.is_string() && !item.get<std::string>().empty()) folders.push_back(item.get<std::string>());
  // The list is replaced only when at least one usable name was read; otherwise it keeps what it
  // held.
  if (!folders.empty()) customUserTexturesFolder_ = std::move(folders);
}

void TexturesLocal::SaveLocalTexturesFolders() const {
  nlohmann::json stored = nlohmann::json::array();
  for (const std::string& folder : customUserTexturesFolder_) stored.push_back(folder);
  engine::Settings::SetString(kFoldersKey, engine::JsonDump(stored));
  engine::Settings::Save();
}

// Forgets the folders in memory and in the settings. Textures already listed from them stay in the
// catalog.
void TexturesLocal::ClearTexturesFolders() {
  customUserTexturesFolder_.clear();
  engine::Settings::DeleteKey(kFoldersKey);
  engine::Settings::Save();
}

void TexturesLocal::LoadTexturesFromLocalFolders() {
  LoadLocalTexturesFolders();
  if (customUserTexturesFolder_.empty()) return;
  const std::size_t before = customUserTexturesFolder_.size();
  // Folders that no longer exist are dropped before loading, so they raise no alert. A folder that
  // exists but holds no images stays remembered.
  std::erase_if(customUserTexturesFolder_, [](const std::string& folder) {
    std::error_code ec;
    return !std::filesystem::is_directory(folder, ec);
  });
  for (const std::string& folder : customUserTexturesFolder_) LoadTexturesFromCustomFolder(folder);
  if (customUserTexturesFolder_.size() != before) SaveLocalTexturesFolders();
}

void TexturesLocal::SelectFolderForTextures() {
  // The answer may come after this object is gone, so the callback holds a handle and checks it
  // instead of capturing `this`.
  const engine::Handle<TexturesLocal> self(this);
  // The folder dialog; where none opens, the folder's path is typed.
  ChooseFileOrTypePath(
      FileDialogKind::Folder, "Локальные текстуры", "", "Путь к каталогу с текстурами (PNG, JPEG)", "Добавить",
      [self](const std::string& typed) {
        if (!self.Exists()) return;
        TexturesLocal& local = *self.Get();
        const std::string trimmed(engine::TextCase::Trim(typed));
        // Loading comes first, so a folder without images is never remembered.
        if (trimmed.empty() || !local.LoadTexturesFromCustomFolder(trimmed)) return;
        // The normalized path is what gets stored and compared, so "/a/Wood" and "/a/Wood/" count
        // as one folder. Choosing a remembered folder again adds no second entry but still raises
        // both events.
        const std::string folder = FolderOf(trimmed).string();
        if (std::find(local.customUserTexturesFolder_.begin(), local.customUserTexturesFolder_.end(), folder) ==
            local.customUserTexturesFolder_.end()) {
          local.customUserTexturesFolder_.push_back(folder);
          local.SaveLocalTexturesFolders();
        }
        local.onAddTexture.Invoke();
        local.onAddTexturesFolder.Invoke(folder);
      });
}

// Writes the picture as a PNG and returns its path, or an empty path on failure. It does not add
// the picture to the catalog.
std::filesystem::path TexturesLocal::SaveTextureToPersistentDataPath(const engine::Texture2D& image) {
  const std::filesystem::path folder = TexturesFolder();
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  // One path component of the image's name; a number keeps it from replacing another file.
  std::string base = engine::Paths::SafeFileName(image.GetName().empty() ? "Texture" : image.GetName());
  std::filesystem::path target = folder / (base + ".png");
  // With "Oak.png" and "Oak_1.png" present, the new file becomes "Oak_2.png".
  for (int n = 1; std::filesystem::exists(target, ec); ++n) target = folder / (base + "_" + std::to_string(n) + ".png");
  const std::vector<std::uint8_t> png = image.EncodeToPNG();
  std::string error;
  if (png.empty() ||
      !engine::WriteFileAtomic(target, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()), &error)) {
    engine::Log::Error("[TexturesLocal] the picked image was not written to " + target.string() + ": " + error);
    return {};
  }
  engine::Log::Info("[TexturesLocal] wrote " + target.filename().string() + " (" + std::to_string(png.size()) + " bytes)");
  return target;
}

bool TexturesLocal::RemoveTexture(const std::string& url, const std::string& subcatalogName) {
  const std::string subName = subcatalogName.empty() ? defaultSubcatalogName : subcatalogName;
  CatalogTexture* catalog = LocalCatalog();
  if (!catalog) {
    engine::Log::Info("Локальный каталог текстур не найден");
    return false;
  }
  SubcatalogTexture* subcatalog = catalog->GetSubcatalogByName(subName);
  if (!subcatalog) {
    engine::Log::Info("[TexturesLocal] not found textures subcatalog " + subName);
    return false;
  }
  const std::string fileName = FileNameOfUrl(url);
  // A texture that is not listed ends the call here, before the settings, the disk or the loaded
  // pictures are touched.
  if (!subcatalog->RemoveTexture(fileName)) return false;
  // The remembered path goes too, and a file this program wrote into the textures folder, so the
  // texture does not come back at the next start.
  const std::string path = PathOfUrl(url);
  const auto remembered = localTextures_.find(subName + "/" + fileName);
  if (remembered != localTextures_.end()) {
    localTextures_.erase(remembered);
    StorePathMap();
  }
  std::error_code ec;
  if (!path.empty()) {
    const std::filesystem::path file(path);
    const std::filesystem::path ours = std::filesystem::weakly_canonical(TexturesFolder(), ec);
    const std::filesystem::path parent = std::filesystem::weakly_canonical(file.parent_path(), ec);
    // Only a file lying directly in the textures folder is deleted. Files in its subfolders or
    // elsewhere on the disk belong to the user and stay.
    if (!ec && parent == ours && std::filesystem::is_regular_file(file, ec)) std::filesystem::remove(file, ec);
  }
  // Erasing the entry also frees its TextureContainer, so pointers handed out earlier by
  // GetTextureEntry for this address must not be used afterwards.
  if (const auto entry = entries_.find(url); entry != entries_.end()) {
    if (auto* texture = entry->second->texture.Get()) engine::Object::DestroyImmediate(texture);
    entries_.erase(entry);
  }
  return true;
}

// Loads on the first request and answers later ones from entries_, which owns the container.
// Failures are kept too: the same entry comes back with loadingError set, and the file is not read
// again. Metallic and smoothness are taken from the texture at that first request.
TextureContainer* TexturesLocal::GetTextureEntry(const MaterialTexture& texture) {
  const std::string url = texture.FullUrl();
  if (auto found = entries_.find(url); found != entries_.end()) return found->second.get();
  auto entry = std::make_unique<TextureContainer>(url);
  entry->metalic = texture.metallic;
  entry->smoothness = texture.smoothness;
  const std::string path = PathOfUrl(url);
  std::string error = "not a local file";
  std::optional<std::string> bytes;
  if (!path.empty()) bytes = engine::ReadRegularFile(path, kMaxImageBytes, &error);
  engine::Texture2D* image = nullptr;
  if (bytes) {
    image = engine::Texture2D::Create(2, 2);
    if (!image->LoadImage(std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()))) {
      engine::Object::DestroyImmediate(image);
      image = nullptr;
      error = "not a PNG or JPEG image";
    }
  }
  if (image) {
    image->SetName(texture.name);
    entry->texture = image;
    entry->isUsing = true;
  } else {
    entry->loadingError = true;
    ++entry->loadRetryCounter;
    engine::Log::Error("[TexturesLocal] texture " + texture.name + " not loaded: " + error);
  }
  // Taken before the move, which leaves `entry` empty.
  TextureContainer* result = entry.get();
  entries_[url] = std::move(entry);
  return result;
}

void TexturesLocal::OnCreate() {
  Singleton<TexturesLocal>::OnCreate();
  // The provider asks for the instance at each call, so it does not hold on to a particular
  // object.
  Provider<ILocalTextures>::Set([]() -> ILocalTextures* { return TexturesLocal::Instance(); });
}

TextureContainer* TexturesLocal::SavedLocalTexture(const std::string& url) {
  if (url.rfind(kFolderScheme, 0) != 0) return nullptr;
  CatalogTexture* catalog = UpdateTexturesFromFolder();
  if (!catalog) return nullptr;
  if (const MaterialTexture* listed = catalog->GetTexture(url)) return GetTextureEntry(*listed);
  if (!IsAbsoluteFileUrl(url)) return nullptr;
  // The older form, a full path into the textures folder of the data folder the project was saved
  // from: the picture of the same place in this data folder's, else of the same name in it.
  const std::string path = url.substr(std::char_traits<char>::length(kFileScheme) - 1);
  // Handles a folder constant with or without a closing separator: "Tex/" has the parent "Tex",
  // while "Tex" has an empty parent and its own name is used.
  std::filesystem::path folderName = std::filesystem::path(defaultTexturesFolder).parent_path().filename();
  if (folderName.empty()) folderName = std::filesystem::path(defaultTexturesFolder).filename();
  const std::string marker = "/" + folderName.string() + "/";
  std::vector<std::string> candidates;
  // With the marker "/Tex/", "/old/Tex/Wood/oak.png" is tried as "Wood/oak.png" and then as
  // "oak.png". The last occurrence counts, so a folder of the same name higher up the path does
  // not mislead the search.
  if (const std::size_t at = path.rfind(marker); at != std::string::npos) candidates.push_back(path.substr(at + marker.size()));
  candidates.push_back(FileNameOfUrl(path));
  for (const std::string& below : candidates) {
    if (below.empty()) continue;
    if (const MaterialTexture* listed = catalog->GetTexture(std::string(kFolderScheme) + below)) {
      engine::Log::Info("[TexturesLocal] " + url + " is the local texture " + below);
      return GetTextureEntry(*listed);
    }
  }
  return nullptr;
}

// The loaded pictures are destroyed explicitly before their containers are dropped; entries whose
// load failed have none and are passed over.
void TexturesLocal::OnDestroy() {
  for (auto& [url, entry] : entries_)
    if (auto* texture = entry->texture.Get()) engine::Object::DestroyImmediate(texture);
  entries_.clear();
}

}  // namespace DuduverudIzeriv

/*
 * Finds bundles whose server copy is newer than the local one, or that are missing locally, and
 * downloads them into the persistent store. Both readiness flags must be set before
 * LaunchBundlesUpdate picks one of two roads. The per-item road turns registry entries into
 * bundlesDate, then bundlesForUpdate, which LoadBundlesQueque downloads. The file-scan road turns
 * the two stores into localBundles, then localBundlesToUpdate, which UpdateBundles works through
 * by index. Both roads save through WriteStamped, and the server time it puts on the file is what
 * the next comparison reads.
 */
#include "content/UpdateBundlesManager.h"

#include <ctime>
#include <exception>
#include <fstream>
#include <system_error>
#include <unordered_map>

#include "catalog/model/registry/FurnitureData.h"
#include "content/BundlesLoader.h"
#include "content/CatalogLoader.h"
#include "core/base/UtilsFiles.h"
#include "core/utils/UtilsUrls.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "net/HttpConfigController.h"
#include "ui/toolkit/SmallLoader.h"

namespace DuduverudIzeriv {

namespace fs = std::filesystem;

namespace {

void Toast(const std::string& text) { engine::ui::DialogManager::ShowToast(text); }

// "A/B/cat" gives "A/B"; a bare file name gives an empty string.
std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// A leading slash would make the text an absolute path, so all of them go: "//A/b" becomes "A/b",
// and a text of slashes alone becomes empty.
std::string WithoutLeadingSlash(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == '/') ++i;
  return text.substr(i);
}

// A variant's folder below the bundles root: its dir without the leading "/".
std::string VariantFolder(const Serialization::FileVariantData& variant) { return WithoutLeadingSlash(variant.dir); }

// The first folder of a dir ("/Factory/Cat" → "Factory"); empty for an empty dir.
std::string RootFolder(const std::string& dir) {
  const std::string rest = WithoutLeadingSlash(dir);
  const auto slash = rest.find('/');
  return slash == std::string::npos ? rest : rest.substr(0, slash);
}

// The queue is appended to by every comparison; a bundle already waiting is not queued twice.
// True when it was appended.
bool Enqueue(std::vector<UpdateBundlesManager::LocalBundleInfo>& queue, const UpdateBundlesManager::LocalBundleInfo& entry) {
  // An entry already marked Loaded does not count as waiting, so the same path can be queued again
  // after it was handled.
  for (UpdateBundlesManager::LocalBundleInfo& queued : queue)
    if (queued.path == entry.path && !queued.Loaded) {
      // Only the server time is refreshed; the other fields stay as first queued. A download still
      // to come then stamps its file with the newer time.
      queued.serverDate = entry.serverDate;
      return false;
    }
  queue.push_back(entry);
  return true;
}

// The listing's paths all start with the folder listed, so the relative path is the rest of the
// text (std::filesystem::relative would look each one up on disk).
std::string Relative(const std::string& file, const fs::path& root) {
  // With root "/data/Bundles", "/data/Bundles/A/cat" becomes "A/cat". The added slash keeps a
  // sibling such as "/data/BundlesOld/x" from matching, and a path outside the root comes back
  // whole.
  std::string prefix = root.generic_string();
  if (!prefix.empty() && prefix.back() != '/') prefix += '/';
  const std::string generic = fs::path(file).generic_string();
  return generic.compare(0, prefix.size(), prefix) == 0 ? generic.substr(prefix.size()) : generic;
}

}  // namespace

/* STAMPS */

std::int64_t UpdateBundlesManager::GetFileDate(const fs::path& path) { return UtilsFiles::GetFileTime(path); }

bool UpdateBundlesManager::SetFileDate(const fs::path& path, std::int64_t stamp) {
  // The stamp counts local wall-clock seconds; mktime turns that wall-clock time back into the
  // instant, so the file reads back as the same stamp.
  const std::time_t wall = static_cast<std::time_t>(stamp + 10800);
  // gmtime_r splits the seconds into calendar fields without applying a time zone, and mktime then
  // reads those fields as local time. Stamp 0 becomes 03:00:00 on 1 January 1970, local time.
  std::tm local{};
  gmtime_r(&wall, &local);
  // Lets mktime work out whether daylight saving applies on that date. The 0 left by gmtime_r
  // would move summer times by an hour in zones that have it.
  local.tm_isdst = -1;
  const std::time_t instant = mktime(&local);
  std::error_code ec;
  const std::chrono::sys_seconds sys{std::chrono::seconds(static_cast<std::int64_t>(instant))};
  fs::last_write_time(path, std::chrono::file_clock::from_sys(sys), ec);
  return !ec;
}

std::string UpdateBundlesManager::PlatformSuffix() { return "_" + UtilsUrls::GetPlatformName(); }

fs::path UpdateBundlesManager::GetPath() const {
  // The test folder stands for the whole store, so "Bundles" is not appended to it.
  if (!testPath.empty()) return fs::path(testPath);
  return engine::Paths::PersistentDataPath() / "Bundles";
}

fs::path UpdateBundlesManager::GetPackedPath() { return engine::Paths::ApplicationDataPath() / "Bundles"; }

/* LIFECYCLE */

void UpdateBundlesManager::OnStart() {
  // Used by the per-item road; DownloadBundle asks HttpConfigController for its own address at
  // each download.
  serverName = HttpConfigController::ResourcesServerAddress() + "Bundles/";
  // Handles that were set before the start are kept; the singletons fill only the empty ones.
  if (!bundlesLoader.Exists()) bundlesLoader = BundlesLoader::Instance();
  if (!furnitureData.Exists()) furnitureData = FurnitureData::inst();
  if (!catalogLoader.Exists()) catalogLoader = CatalogLoader::Instance();
}

void UpdateBundlesManager::OnDestroy() {
  // The loader may already be gone at shutdown, hence the check. Once removed, the callback cannot
  // reach this object after its destruction.
  if (catalogLoader.Exists()) catalogLoader->OnLoaded.Remove({this, &UpdateBundlesManager::OnCatalogsReady});
}

// Falls back to the singleton when the handle is empty. The result can still be null, so callers
// test it.
FurnitureData* UpdateBundlesManager::Registry() const {
  return furnitureData.Exists() ? furnitureData.Get() : FurnitureData::inst();
}

// Points into the loader's own map instead of copying it, so the result must not be kept across a
// co_await. Null without a loader.
const std::map<std::string, Serialization::ServerFileData>* UpdateBundlesManager::Meta() const {
  const BundlesLoader* loader = bundlesLoader.Exists() ? bundlesLoader.Get() : nullptr;
  return loader ? &loader->serverFilesMeta : nullptr;
}

// Null without a loader or before its FilesArr is set; GetLocalFiles then works with a count of 0.
const std::vector<Serialization::ServerFileData>* UpdateBundlesManager::Files() const {
  const BundlesLoader* loader = bundlesLoader.Exists() ? bundlesLoader.Get() : nullptr;
  return loader && loader->FilesArr ? &loader->FilesArr->files : nullptr;
}

/* READINESS */

void UpdateBundlesManager::OnVersionsServerFilesReady(bool ready) {
  // The two inputs may become ready in either order, and the later one gets past the flag checks.
  // The comparison runs before onBundlesFilesReadyToLoad fires, so its listeners already find the
  // queues filled. With false, both calls below do nothing.
  filesVersionsReady = ready;
  LaunchBundlesUpdate();
  OnReadyToLoad();
}

void UpdateBundlesManager::OnCatalogsReady() {
  // Comes before the comparison so that files in these folders are not scanned and then deleted.
  DeleteOldDirectories();
  catalogsReady = true;
  LaunchBundlesUpdate();
  OnReadyToLoad();
}

void UpdateBundlesManager::OnReadyToLoad() {
  if (filesVersionsReady && catalogsReady) onBundlesFilesReadyToLoad.Invoke();
}

void UpdateBundlesManager::DeleteOldDirectories() {
  if (directoriesToDelete.empty()) return;
  const fs::path root = engine::Paths::PersistentDataPath();
  for (const std::string& folder : directoriesToDelete) {
    // Gives no path for a folder that leads out of the data folder. Such a folder is logged and
    // skipped, and the loop goes on with the rest.
    const auto target = engine::Paths::SafeRelativePath(root, folder);
    std::error_code ec;
    if (!target) {
      engine::Log::Error("[UpdateBundlesManager] refused to delete " + folder + ": not inside the data folder");
    } else if (fs::is_directory(*target, ec)) {
      fs::remove_all(*target, ec);
    }
  }
  // Refused folders are dropped too, so a later catalogs-ready call does not try the list again.
  directoriesToDelete.clear();
}

/* UPDATE CONTROLS */

bool UpdateBundlesManager::IsPerItemCompany() const {
  // The name is searched for a Latin and a Cyrillic spelling, anywhere in the text and with case
  // respected. Without a loader the name is empty, which selects the file-scan road.
  const CatalogLoader* loader = catalogLoader.Exists() ? catalogLoader.Get() : CatalogLoader::Instance();
  const std::string company = loader ? loader->GetCompanyName() : std::string();
  return company.find("NRX") != std::string::npos || company.find("НРХ") != std::string::npos;
}

void UpdateBundlesManager::LaunchBundlesUpdate() {
  if (!filesVersionsReady || !catalogsReady) return;
  try {
    if (IsPerItemCompany()) {
      GenerateDictionary(automaticallyUpdateBundles);
      CheckUpdates();
    } else {
      // GetLocalFiles takes no argument, so onKey is set here; on the other road
      // GenerateDictionary stores it. In both cases it decides whether the comparison starts the
      // download itself.
      onKey = automaticallyUpdateBundles;
      GetLocalFiles();
    }
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[UpdateBundlesManager] ") + e.what());
  }
}

void UpdateBundlesManager::UpdateAndDownload() {
  // The flag stays set. If an input is not ready yet, nothing happens now, and the comparison run
  // by the later readiness call starts the download.
  automaticallyUpdateBundles = true;
  LaunchBundlesUpdate();
}

void UpdateBundlesManager::LaunchUpdate() {
  // Without this flag the download uses whatever the last comparison left in the queue.
  if (RegenarateUpdateList) LaunchBundlesUpdate();
  if (IsPerItemCompany())
    DownloadUpdates();
  else
    StartTask(UpdateBundles());
}

// Works on the file-scan queue whatever the company is; with an empty queue the task ends at once.
void UpdateBundlesManager::DownloadNewBundles() { StartTask(UpdateBundles()); }

void UpdateBundlesManager::DownloadUpdates() {
  SmallLoader::Show();
  Toast("Идет загрузка моделей");
  StartTask(LoadBundlesQueque());
}

void UpdateBundlesManager::Report(std::size_t count) {
  if (count == 0) {
    OnHasUpdate.Invoke(false);
    Toast("Нет обновлений моделей");
  } else {
    hasUpdates = true;
    OnHasUpdate.Invoke(true);
  }
}

/* PER-ITEM ROAD */

void UpdateBundlesManager::AddPerItemKey(const std::string& key, bool overwrite) {
  if (!overwrite && bundlesDate.count(key)) return;
  // A model found in neither store keeps stamp 0, so a server time above 10 marks it for download.
  // A downloaded copy is preferred to a packed one without comparing their dates.
  std::int64_t stamp = 0;
  const auto downloaded = engine::Paths::SafeRelativePath(GetPath(), key);
  const auto packed = engine::Paths::SafeRelativePath(GetPackedPath(), key);
  std::error_code ec;
  if (downloaded && fs::is_regular_file(*downloaded, ec))
    stamp = GetFileDate(*downloaded);
  else if (packed && fs::is_regular_file(*packed, ec))
    stamp = GetFileDate(*packed);
  bundlesDate[key] = stamp;
}

void UpdateBundlesManager::GenerateDictionary(bool key) {
  onKey = key;
  bundlesDate.clear();
  FurnitureData* registry = Registry();
  if (!registry) return;
  const std::string suffix = PlatformSuffix();
  // A part without a modelUrl is addressed by its group: group "Legs", part "Oak" and suffix
  // "_android" give "Legs/Oak_android".
  auto addParts = [&](Furniture& item) {
    for (AditionalPartsGroup& group : item.additionalParts)
      for (const AdditionalParts& part : group.Parts())
        AddPerItemKey((part.modelUrl.empty() ? group.name + "/" + part.name : part.modelUrl) + suffix, true);
  };
  for (Catalog& catalog : registry->catalogs)
    for (SubCatalog& sub : catalog.subCatatlogs)
      for (Furniture& item : sub.furnitures) {
        addParts(item);
        AddPerItemKey(item.GetUrl() + suffix, false);
      }
  for (ElementCatalog& catalog : registry->elementsCatalog)
    for (FurnitureElement& element : catalog.furnitureElements) {
      addParts(element);
      AddPerItemKey(element.GetUrl() + suffix, false);
    }
}

void UpdateBundlesManager::CheckUpdates() {
  bundlesForUpdate.clear();
  const auto* meta = Meta();
  if (meta) {
    for (const auto& [key, stamp] : bundlesDate) {
      // Only the last folder of the key is kept for matching: "A/Chairs/Oak_android" splits into
      // file name "Oak_android" and folder "Chairs".
      const auto last = key.rfind('/');
      const std::string fileName = last == std::string::npos ? key : key.substr(last + 1);
      std::string folder;
      if (last != std::string::npos) {
        const std::string head = key.substr(0, last);
        const auto before = head.rfind('/');
        folder = before == std::string::npos ? head : head.substr(before + 1);
      }
      const auto found = meta->find(fileName);
      // A model the server does not list cannot be updated, even when it has no local copy.
      if (found == meta->end()) continue;
      for (const Serialization::FileVariantData& variant : found->second.variants) {
        // A difference of up to 10 seconds counts as equal. With a local stamp of 1000, a server
        // time of 1010 is skipped and 1011 is taken.
        if (variant.time - stamp <= kNewerBySeconds) continue;
        // A key without a folder matches only a variant with an empty dir. When several variants
        // match, the last one's time is stored.
        if (folder.empty() ? variant.dir.empty() : variant.dir.find("/" + folder) != std::string::npos)
          bundlesForUpdate[key] = variant.time;
      }
    }
  }
  Report(bundlesForUpdate.size());
  // Report has already run, so listeners hear OnHasUpdate before the first download starts.
  if (!bundlesForUpdate.empty() && onKey) DownloadUpdates();
}

engine::Task UpdateBundlesManager::LoadBundlesQueque() {
  // A copy, because a comparison started during a co_await clears bundlesForUpdate and would
  // invalidate the iterators of this loop.
  const std::map<std::string, std::int64_t> queue = bundlesForUpdate;
  for (const auto& [key, stamp] : queue) {
    const std::string address = serverName + "/" + key;
    auto request = engine::WebRequest::Get(address);
    co_await request->SendWebRequest();
    if (request->HasError()) {
      Toast("Не найдена модель " + key);
      engine::Log::Error("Error download updated bundle " + address + " " + request->Error());
    } else {
      WriteStamped(key, request->Text(), stamp);
    }
    // Failed downloads are counted too; otherwise the count would not reach the total and
    // OnUpdated would not fire.
    OnBundleLoaded();
  }
  // With an empty map OnBundleLoaded is not called, so this line hides the loader shown by
  // DownloadUpdates.
  SmallLoader::Hide();
}

void UpdateBundlesManager::OnBundleLoaded() {
  ++bundlesLoaded;
  const int total = static_cast<int>(bundlesForUpdate.size());
  SmallLoader::SetProgress("Обновление моделей", bundlesLoaded, total);
  // The total comes from the live map, which a new comparison may have made smaller during the
  // wait, so the count can pass it.
  if (bundlesLoaded >= total) {
    SmallLoader::Hide();
    hasUpdates = false;
    Toast("Модели обновлены");
    // Reset before OnUpdated, so a listener that starts another round begins from zero.
    bundlesLoaded = 0;
    OnUpdated.Invoke();
  }
}

bool UpdateBundlesManager::WriteStamped(const std::string& relative, const std::string& body,
                                        std::int64_t stamp) const {
  const auto target = engine::Paths::SafeRelativePath(GetPath(), WithoutLeadingSlash(relative));
  if (!target) {
    engine::Log::Error("[UpdateBundlesManager] refused to write " + relative + ": not inside the bundle store");
    return false;
  }
  std::error_code ec;
  // Errors of these two calls are not checked here; if the target cannot be created, the stream
  // below fails and is reported.
  fs::remove(*target, ec);
  fs::create_directories(target->parent_path(), ec);
  {
    // The inner block closes the stream before SetFileDate runs. A flush after the stamping would
    // set the write time to the present and lose the server's time.
    std::ofstream out(*target, std::ios::binary | std::ios::trunc);
    out.write(body.data(), static_cast<std::streamsize>(body.size()));
    // A stream that did not open is also in a failed state, so this one check covers both opening
    // and writing.
    if (!out) {
      engine::Log::Error("[UpdateBundlesManager] cannot write " + target->string());
      return false;
    }
  }
  // False here means that the body was written but the time could not be set.
  return SetFileDate(*target, stamp);
}

/* FILE-SCAN ROAD */

const UpdateBundlesManager::LocalBundleInfo& UpdateBundlesManager::AddLocalBundle(const std::string& name,
                                                                                  const std::string& path,
                                                                                  std::int64_t date,
                                                                                  bool persistent) {
  auto found = localBundles.find(path);
  // Only a strictly older file loses. GetLocalFiles adds the packed files first, so on equal dates
  // the downloaded copy takes the entry and stays on disk.
  if (found != localBundles.end() && date < found->second.date) return found->second;
  LocalBundleInfo info;
  info.name = name;
  info.path = path;
  info.date = date;
  info.persistantPath = persistent;
  info.nameWhithoutPlatform = UtilsUrls::GetNameWhioutPlatform(name);
  info.directory = FolderOf(path);
  const FurnitureData* registry = Registry();
  info.InCompanyCatalog = registry && registry->IsModelInCurrentCatalog(info.nameWhithoutPlatform);
  // Map elements do not move when others are inserted, so the returned reference holds until
  // localBundles is cleared.
  LocalBundleInfo& stored = localBundles[path];
  stored = std::move(info);
  return stored;
}

void UpdateBundlesManager::GetLocalFiles() {
  // localBundlesToUpdate is deliberately absent here: entries still waiting from an earlier
  // comparison stay queued, and Enqueue keeps them from doubling.
  bundlesForUpdate.clear();
  localBundles.clear();
  const fs::path packed = GetPackedPath(), downloaded = GetPath();
  std::vector<std::string> packedFiles, downloadedFiles;
  std::error_code ec;
  if (fs::is_directory(packed, ec)) UtilsFiles::GetFilesRecursively(packed, packedFiles);
  if (fs::is_directory(downloaded, ec)) UtilsFiles::GetFilesRecursively(downloaded, downloadedFiles);
  // The packed files must go in first, since the next loop decides by the surviving entry which
  // downloaded files to delete.
  for (const std::string& file : packedFiles) {
    const fs::path p(file);
    AddLocalBundle(p.filename().string(), Relative(file, packed), GetFileDate(p), false);
  }
  for (const std::string& file : downloadedFiles) {
    const fs::path p(file);
    // With a packed date of 2000 and a downloaded date of 1500, the packed entry comes back and
    // the downloaded file is removed.
    const LocalBundleInfo& kept = AddLocalBundle(p.filename().string(), Relative(file, downloaded), GetFileDate(p), true);
    // The packed copy is newer: the downloaded one is outdated.
    if (!kept.persistantPath) fs::remove(p, ec);
  }

  const auto* meta = Meta();
  const auto* files = Files();
  const std::size_t count = files ? files->size() : 0;
  // The marks of the version list's entries; the list's map holds one entry of each name (the
  // same choice as the loader's), the array every entry.
  std::vector<char> haveLocal(count, 0);
  std::unordered_map<std::string, std::vector<std::size_t>> byName;
  std::unordered_map<std::string, std::size_t> chosen;
  const BundlesLoader* loader = bundlesLoader.Exists() ? bundlesLoader.Get() : nullptr;
  for (std::size_t i = 0; i < count; ++i) {
    const std::string& name = (*files)[i].name;
    byName[name].push_back(i);
    // The first entry of a name is chosen, and a later one replaces it only if its model is in the
    // catalog.
    auto [it, added] = chosen.try_emplace(name, i);
    if (!added && loader && loader->isModelInCatalog &&
        loader->isModelInCatalog(Serialization::ServerFilesArray::ModelOf(name)))
      it->second = i;
  }

  const std::size_t before = localBundlesToUpdate.size();
  for (auto& [path, entry] : localBundles) {
    if (!entry.InCompanyCatalog || !meta) continue;
    const auto found = meta->find(entry.name);
    if (found == meta->end()) continue;
    const auto index = chosen.find(entry.name);
    const auto mark = [&](std::size_t i) {
      if (i < haveLocal.size()) haveLocal[i] = 1;
    };
    // Limits each local file to one queue entry per pass, taken from the first matching variant
    // that is newer.
    bool queued = false;
    for (const Serialization::FileVariantData& variant : found->second.variants) {
      const std::string folder = VariantFolder(variant);
      if (folder.empty() || entry.path.find(folder) != std::string::npos) {
        // Marked even when the copy is current or outdated, so the search for missing files below
        // does not request it a second time.
        if (index != chosen.end()) mark(index->second);
        if (!queued && variant.time - entry.date > kNewerBySeconds) {
          entry.serverDate = variant.time;
          Enqueue(localBundlesToUpdate, entry);
          queued = true;
        }
        continue;
      }
      // The map holds one entry per name, which may describe another folder. If "Cat_android" is
      // listed under "/A" and "/B" and the map has "/A", the local file "B/Cat_android" finds its
      // match only through the array.
      const auto same = byName.find(entry.name);
      if (same == byName.end() || same->second.size() < 2) continue;
      for (const std::size_t i : same->second) {
        for (const Serialization::FileVariantData& other : (*files)[i].variants) {
          const std::string otherFolder = VariantFolder(other);
          // An empty folder would match every path, and an equal one has already been tried above.
          if (otherFolder.empty() || otherFolder == folder || entry.path.find(otherFolder) == std::string::npos)
            continue;
          mark(i);
          if (!queued && other.time - entry.date > kNewerBySeconds) {
            entry.serverDate = other.time;
            Enqueue(localBundlesToUpdate, entry);
            queued = true;
            // Leaves only this entry's variants; the other entries of the same name are still
            // visited and marked.
            break;
          }
        }
      }
    }
  }
  // Counts only appended entries; one that was already waiting does not make the queue longer.
  const std::size_t updates = localBundlesToUpdate.size() - before;

  std::size_t missing = 0;
  const std::string suffix = PlatformSuffix();
  const FurnitureData* registry = Registry();
  for (std::size_t i = 0; i < count && registry; ++i) {
    const Serialization::ServerFileData& file = (*files)[i];
    // What remains is listed for this platform and had no matching local copy.
    if (haveLocal[i] || file.name.find(suffix) == std::string::npos) continue;
    const std::string model = UtilsUrls::GetNameWhioutPlatform(file.name);
    for (const Serialization::FileVariantData& variant : file.variants) {
      // Only the first folder is compared: a dir of "/Factory/Cat" asks the registry for the model
      // in "Factory".
      if (!registry->IsModelInCurrentCatalog(model, RootFolder(variant.dir))) continue;
      LocalBundleInfo info;
      info.name = file.name;
      info.nameWhithoutPlatform = model;
      info.serverDate = variant.time;
      // The dir's leading slash is kept here; DownloadBundle and WriteStamped strip it before use.
      info.path = variant.dir + "/" + file.name;
      info.directory = variant.dir;
      info.InCompanyCatalog = true;
      if (Enqueue(localBundlesToUpdate, info)) ++missing;
    }
  }
  engine::Log::Info("Local files: " + std::to_string(localBundles.size()) +
                    " Need To Download files: " + std::to_string(missing) +
                    " Need To Update files: " + std::to_string(updates));
  // Reports the whole queue, including entries left from earlier comparisons, while the log line
  // above counts only this pass.
  Report(localBundlesToUpdate.size());
  if (!localBundlesToUpdate.empty() && onKey) StartTask(UpdateBundles());
  // The queue holds its own copies, so the scan result can go.
  localBundles.clear();
}

engine::Task UpdateBundlesManager::UpdateBundles() {
  if (localBundlesToUpdate.empty()) co_return;
  SmallLoader::Show();
  Toast("Идет загрузка моделей");
  engine::Log::Info("Bundles to download: " + std::to_string(localBundlesToUpdate.size()));
  // The size is read again at each step because a comparison during a download may append entries.
  // An index stays usable when the vector reallocates; an iterator would not.
  for (std::size_t i = 0; i < localBundlesToUpdate.size(); ++i) co_await StartTask(DownloadBundle(i));
  SmallLoader::Hide();
  localBundlesToUpdate.clear();
}

engine::Task UpdateBundlesManager::DownloadBundle(std::size_t index) {
  if (index >= localBundlesToUpdate.size()) co_return;
  // Copied before the wait, since the vector may reallocate or be cleared while the request is
  // out.
  const std::string path = localBundlesToUpdate[index].path;
  const std::string address = HttpConfigController::BundlesServerAddress() + WithoutLeadingSlash(path);
  auto request = engine::WebRequest::Get(address);
  co_await request->SendWebRequest();
  // The queue may have been emptied during the wait, so the index is checked again before the
  // reference is taken.
  if (index >= localBundlesToUpdate.size()) co_return;
  LocalBundleInfo& entry = localBundlesToUpdate[index];
  if (request->HasError()) {
    if (request->Error().find("404") != std::string::npos) {
      Toast("Не найдена модель " + entry.nameWhithoutPlatform);
    } else {
      Toast("Ошибка загрузки модели " + entry.nameWhithoutPlatform);
      entry.LoadError = true;
    }
    engine::Log::Error("Error download updated bundle " + address + " " + request->Error());
  } else {
    // The time is read after the wait, so a refresh made by Enqueue in the meantime is the one
    // stamped.
    WriteStamped(path, request->Text(), entry.serverDate);
  }
  // Set after a failure as well, otherwise the count below could not reach the total.
  entry.Loaded = true;
  int loaded = 0;
  for (const LocalBundleInfo& queued : localBundlesToUpdate) loaded += queued.Loaded ? 1 : 0;
  const int total = static_cast<int>(localBundlesToUpdate.size());
  SmallLoader::SetProgress("Обновление моделей", loaded, total);
  // Runs inside the last download, before UpdateBundles clears the queue, so OnUpdated listeners
  // can still read each entry's LoadError.
  if (loaded == total) {
    SmallLoader::Hide();
    hasUpdates = false;
    Toast("Модели обновлены");
    OnUpdated.Invoke();
  }
}

}  // namespace DuduverudIzeriv

#pragma once
// UpdateBundlesManager: keeps the asset bundles stored on disk in step with the content server's
// version list. Once both the version list and the catalogs are ready it compares the stored
// copies with the list, reports whether anything is to be downloaded (OnHasUpdate) and downloads
// on request, one bundle at a time, stamping each file with the server's time so that the next
// comparison sees it as current. Two roads: per item for the "NRX"/"НРХ" companies (every model
// the loaded catalogs name), a scan of the two bundle folders for every other company.
//
// Stamps are whole seconds since 1970-01-01 00:00 of the file's local write time minus 10800; a
// file stamped with SetFileDate(path, s) reads back as s. Server names, folders and keys become
// paths only below the bundle store (never absolute, never ".."); both roads use this build's
// platform suffix. Main thread only; the downloads are tasks on this component.
// Lifecycle: OnCreate (the singleton), OnStart (serverName), OnDestroy (leaves the loader).

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/ServerFiles.h"
#include "core/base/MonoSingleton.h"
#include "engine/core/Event.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"

namespace DuduverudIzeriv {

class BundlesLoader;
class CatalogLoader;
class FurnitureData;

class UpdateBundlesManager : public MonoSingleton<UpdateBundlesManager> {
 public:
  // One stored or missing bundle of the file-scan road.
  struct LocalBundleInfo {
    std::string name;            // file name with the platform suffix
    std::string path;            // relative to its store, "/"-separated; for a missing file dir + "/" + name
    std::string directory;       // the folder part of path
    std::int64_t date = 0;       // local stamp
    std::int64_t serverDate = 0; // the server's time; 0 until set
    bool persistantPath = false; // the copy lies in the downloaded store
    std::string nameWhithoutPlatform;
    bool InCompanyCatalog = false;
    bool Loaded = false;     // its download has been handled
    bool LoadError = false;  // its download failed other than by a missing file
  };

  engine::Handle<FurnitureData> furnitureData;
  engine::Handle<BundlesLoader> bundlesLoader;
  engine::Handle<CatalogLoader> catalogLoader;
  engine::Event<bool> OnHasUpdate;
  engine::Event<> OnUpdated;
  engine::Event<> onBundlesFilesReadyToLoad;
  bool automaticallyUpdateBundles = false;
  float timeOut = 12;  // kept, not read
  bool hasUpdates = false;
  // Replaces the downloaded store's folder when not empty.
  std::string testPath;
  bool debugUpdate = false;  // kept, not read
  // Folders below the persistent data folder removed when the catalogs are ready.
  std::vector<std::string> directoriesToDelete;
  std::string serverName;
  bool onKey = false;
  int bundlesLoaded = 0;
  // Per-item road: key to the server's stamp of the newer copy, and key to the local stamp.
  std::map<std::string, std::int64_t> bundlesForUpdate;
  std::map<std::string, std::int64_t> bundlesDate;
  bool filesVersionsReady = false;
  bool catalogsReady = false;
  std::map<std::string, LocalBundleInfo> localBundles;
  std::vector<LocalBundleInfo> localBundlesToUpdate;
  bool RegenarateUpdateList = false;

  /* READINESS */
  void OnVersionsServerFilesReady(bool ready);
  void OnCatalogsReady();
  void OnReadyToLoad();

  /* UPDATE CONTROLS */
  // The comparison of the road in force; nothing until both inputs are ready. An exception is
  // logged with the "[UpdateBundlesManager] " prefix and reports nothing.
  void LaunchBundlesUpdate();
  void UpdateAndDownload();
  void LaunchUpdate();
  void DownloadNewBundles();
  void DownloadUpdates();
  // File-scan downloads of localBundlesToUpdate, one after another.
  engine::Task UpdateBundles();

  /* THE TWO ROADS (public for the update controls and the benchmarks) */
  bool IsPerItemCompany() const;
  void GenerateDictionary(bool key);
  void CheckUpdates();
  void GetLocalFiles();
  // The entry now registered under `path` (an older `date` keeps the one there).
  const LocalBundleInfo& AddLocalBundle(const std::string& name, const std::string& path, std::int64_t date,
                                        bool persistent);

  /* STORES AND STAMPS */
  std::filesystem::path GetPath() const;        // the downloaded store
  static std::filesystem::path GetPackedPath();  // the packed store (read only)
  static std::int64_t GetTimeStamp(std::int64_t localSecondsSinceEpoch) { return localSecondsSinceEpoch - 10800; }
  static std::int64_t GetFileDate(const std::filesystem::path& path);
  // Sets the file's write time so that GetFileDate answers `stamp`; false when it cannot.
  static bool SetFileDate(const std::filesystem::path& path, std::int64_t stamp);
  static constexpr std::int64_t kNewerBySeconds = 10;
  // This build's platform suffix ("_android").
  static std::string PlatformSuffix();

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  const std::map<std::string, Serialization::ServerFileData>* Meta() const;
  const std::vector<Serialization::ServerFileData>* Files() const;
  FurnitureData* Registry() const;
  void Report(std::size_t count);
  void DeleteOldDirectories();
  void AddPerItemKey(const std::string& key, bool overwrite);
  engine::Task LoadBundlesQueque();
  engine::Task DownloadBundle(std::size_t index);
  void OnBundleLoaded();
  // Writes the body to store / relative (checked), stamped; false (logged) when it cannot.
  bool WriteStamped(const std::string& relative, const std::string& body, std::int64_t stamp) const;
};

}  // namespace DuduverudIzeriv

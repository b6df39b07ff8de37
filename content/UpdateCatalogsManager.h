#pragma once
// UpdateCatalogsManager: keeps the catalog files (JSON) stored on disk in step with the content
// server. A check lists the stored and packed catalog files with their times, asks the server for
// each one's time (the Last-Modified of a HEAD; "AvailableCatalogs.json" and "MainConfig.json" are
// never asked for), downloads the newer ones into the stored folder stamped with the server's
// time and, after the last one, loads the catalogs again. Times are instants (seconds since
// 1970-01-01 UTC) on the file system's clock, so a stamped file reads back as its stamp. A server
// file name becomes a path only inside the stored folder. Lifecycle: OnStart (the loader, the
// server folder, AutoUpdateCatalogs).

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"

namespace DuduverudIzeriv {

class CatalogLoader;
class FurnitureData;

class UpdateCatalogsManager : public engine::Component {
 public:
  engine::Handle<CatalogLoader> catalogLoader;
  engine::Handle<FurnitureData> furnitureData;
  bool hasUpdates = false;
  engine::Event<bool> OnHasUpdate;
  engine::Event<> OnUpdated;
  // Root of the stored catalog folder; empty: the persistent data folder.
  std::string testPath;
  std::string serverName;
  int catalogsLoaded = 0;
  // File name to the server's time of the newer copy, and to the local time of the newest copy.
  std::map<std::string, std::int64_t> catalogsForUpdate;
  std::map<std::string, std::int64_t> catalogsDate;
  bool AutoUpdateCatalogs = false;

  // The confirmation alert; its "Да" runs ForceUpdateCatalogs.
  void ConfirmForceUpdateCatalog();
  void ForceUpdateCatalogs();
  void GenerateDictionary(bool autoDownload);
  engine::Task CheckUpdates(bool autoDownload);
  void DownloadUpdates();
  engine::Task DownloaddUpdateCoroutine(bool updateAfterDownload);
  engine::Task LoadConfigFileFromWWW(std::string name, std::int64_t serverTime, std::filesystem::path target,
                                     bool last);
  void OnCatalogLoaded();
  void DebugModelsToUpdate() const;

  std::filesystem::path GetPath() const;
  std::filesystem::path GetDataPath() const { return GetPath(); }
  std::filesystem::path GetLocalPath() const;
  // The file's write time as an instant; none when it does not exist.
  static std::optional<std::int64_t> GetFileDate(const std::filesystem::path& path);
  static bool SetFileDate(const std::filesystem::path& path, std::int64_t instant);
  // An HTTP date ("Sun, 06 Nov 1994 08:49:37 GMT") as an instant; none when it does not read.
  static std::optional<std::int64_t> ParseHttpDate(const std::string& text);

 protected:
  void OnStart() override;

 private:
  engine::Task QueryServerTime(std::string name);
  std::string LocalFolder() const;
};

}  // namespace DuduverudIzeriv

/*
 * Compares local catalog JSON files with the server's Last-Modified times and downloads the newer
 * ones into the persistent catalog folder. GenerateDictionary collects the newest local time per
 * file name in catalogsDate, CheckUpdates queries the server name by name and fills
 * catalogsForUpdate, and DownloaddUpdateCoroutine fetches that list one file after another. Each
 * saved file is given the server's time, so the next comparison finds the two equal. Times are UTC
 * seconds since 1970, without the local shift used for bundle stamps.
 */
#include "content/UpdateCatalogsManager.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <system_error>
#include <vector>

#include "catalog/model/registry/FurnitureData.h"
#include "content/CatalogLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "ui/toolkit/SmallLoader.h"

namespace DuduverudIzeriv {

namespace fs = std::filesystem;

namespace {

void Toast(const std::string& text) { engine::ui::DialogManager::ShowToast(text); }

// Looks at the folder itself, not its subfolders; a missing folder leaves the list as it was.
void ListJson(const fs::path& folder, const std::string& ending, std::vector<fs::path>& out) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    // The size test must come first: for a name shorter than the ending the subtraction would wrap
    // around and compare would throw.
    if (entry.is_regular_file(ec) && name.size() >= ending.size() &&
        name.compare(name.size() - ending.size(), ending.size(), ending) == 0)
      out.push_back(entry.path());
  }
}

}  // namespace

void UpdateCatalogsManager::OnStart() {
  if (!catalogLoader.Exists()) catalogLoader = CatalogLoader::Instance();
  if (!furnitureData.Exists()) furnitureData = FurnitureData::inst();
  if (catalogLoader.Exists()) {
    // The loader's setting replaces the component's own value and later decides whether
    // CheckUpdates has the catalog reloaded.
    AutoUpdateCatalogs = catalogLoader->UpdateCatalogsAtStartBeforeLoading();
    // The address form the catalog loader fetches the same files by.
    serverName = catalogLoader->GetPath();
  }
}

std::string UpdateCatalogsManager::LocalFolder() const {
  return catalogLoader.Exists() ? catalogLoader->LocalPath() : std::string("Configs/");
}

fs::path UpdateCatalogsManager::GetPath() const {
  // Unlike the bundle store, the test path replaces only the root; the local folder is still
  // appended.
  const fs::path root = testPath.empty() ? engine::Paths::PersistentDataPath() : fs::path(testPath);
  return root / LocalFolder();
}

fs::path UpdateCatalogsManager::GetLocalPath() const {
  const fs::path data = engine::Paths::ApplicationDataPath();
  std::error_code ec;
  const fs::path packed = data / LocalFolder();
  // Falls back to the general "Configs/" folder when the loader's folder is not in the packed
  // data.
  return fs::is_directory(packed, ec) ? packed : data / "Configs/";
}

std::optional<std::int64_t> UpdateCatalogsManager::GetFileDate(const fs::path& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  const auto written = fs::last_write_time(path, ec);
  if (ec) return std::nullopt;
  // The file clock may count from another epoch, so it is converted to system time first. Rounding
  // down to whole seconds matches the precision of the HTTP date: 1000.7 becomes 1000.
  return std::chrono::floor<std::chrono::seconds>(std::chrono::file_clock::to_sys(written)).time_since_epoch().count();
}

bool UpdateCatalogsManager::SetFileDate(const fs::path& path, std::int64_t instant) {
  std::error_code ec;
  const std::chrono::sys_seconds sys{std::chrono::seconds(instant)};
  fs::last_write_time(path, std::chrono::file_clock::from_sys(sys), ec);
  return !ec;
}

// "Thu, 01 Jan 1970 00:01:00 GMT" gives 60. Text that does not fill all eight fields gives no
// value; the weekday is read but not checked against the date.
std::optional<std::int64_t> UpdateCatalogsManager::ParseHttpDate(const std::string& text) {
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // Three characters plus the terminator, matching the %3s widths below.
  char weekday[4] = {}, month[4] = {}, zone[4] = {};
  int day = 0, year = 0, hour = 0, minute = 0, second = 0;
  if (std::sscanf(text.c_str(), "%3s, %d %3s %d %d:%d:%d %3s", weekday, &day, month, &year, &hour, &minute, &second,
                  zone) != 8 ||
      std::string(zone) != "GMT")
    return std::nullopt;
  int monthIndex = -1;
  for (int i = 0; i < 12; ++i)
    if (std::string(month) == kMonths[i]) monthIndex = i;
  // Second 60 is allowed for leap seconds; timegm carries it into the next minute.
  if (monthIndex < 0 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60) return std::nullopt;
  std::tm t{};
  // tm counts years from 1900 and months from 0, so 2024 is stored as 124 and March as 2.
  t.tm_year = year - 1900;
  t.tm_mon = monthIndex;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  // timegm reads the fields as UTC; mktime would shift the result by the device's time zone.
  return static_cast<std::int64_t>(timegm(&t));
}

void UpdateCatalogsManager::ConfirmForceUpdateCatalog() {
  // The answer arrives later, when this component may be gone, so the callback holds a handle and
  // checks it.
  const engine::Handle<UpdateCatalogsManager> self(this);
  engine::ui::DialogManager::ShowAlert(
      "Принудительно обновить каталоги? После этого рекомендуется перезапустить программу!", "Да",
      [self] {
        if (self.Exists()) self->ForceUpdateCatalogs();
      },
      "Обновление каталогов", "", "Нет");
}

void UpdateCatalogsManager::ForceUpdateCatalogs() {
  catalogsForUpdate.clear();
  catalogsDate.clear();
  // The argument makes CheckUpdates download right after comparing; which files count as newer is
  // decided as usual.
  GenerateDictionary(true);
}

void UpdateCatalogsManager::GenerateDictionary(bool autoDownload) {
  catalogsDate.clear();
  std::error_code ec;
  fs::create_directories(GetPath(), ec);
  std::vector<fs::path> stored, packed;
  ListJson(GetPath(), ".json", stored);
  ListJson(GetLocalPath(), "json", packed);
  // Without local files there is nothing to ask the server about. Both events still fire, so
  // listeners learn that the check is over.
  if (stored.empty() && packed.empty()) {
    OnHasUpdate.Invoke(false);
    OnUpdated.Invoke();
    return;
  }
  for (const fs::path& file : stored)
    if (const auto date = GetFileDate(file)) catalogsDate[file.filename().string()] = *date;
  for (const fs::path& file : packed) {
    const auto date = GetFileDate(file);
    if (!date) continue;
    // The newer of the two copies counts. With a stored date of 1000 and a packed date of 2000 the
    // entry is 2000, and a server time of 1500 brings no download.
    auto [it, added] = catalogsDate.try_emplace(file.filename().string(), *date);
    if (!added && *date > it->second) it->second = *date;
  }
  StartTask(CheckUpdates(autoDownload));
}

// The name is passed by value so that the coroutine owns it across the wait.
engine::Task UpdateCatalogsManager::QueryServerTime(std::string name) {
  const std::string address = serverName + "/" + name;
  // HEAD fetches only the headers, so checking a catalog does not transfer its body.
  auto request = engine::WebRequest::Head(address);
  co_await request->SendWebRequest();
  if (request->HasError()) {
    engine::Log::Warning("[UpdateCatalogsManager] no time for " + address + ": " + request->Error());
    co_return;
  }
  const auto& headers = request->ResponseHeaders();
  const auto found = headers.find("last-modified");
  const auto serverTime = found == headers.end() ? std::nullopt : ParseHttpDate(found->second);
  // A missing or unreadable date counts as no update.
  if (!serverTime) co_return;
  const auto local = catalogsDate.find(name);
  // Strictly newer, with no tolerance: a file stamped by SetFileDate compares equal here.
  if (local != catalogsDate.end() && *serverTime > local->second) {
    catalogsForUpdate[name] = *serverTime;
    hasUpdates = true;
  }
}

engine::Task UpdateCatalogsManager::CheckUpdates(bool autoDownload) {
  catalogsForUpdate.clear();
  // Iterates over a copy, because GenerateDictionary may clear and refill catalogsDate during a
  // wait.
  const std::map<std::string, std::int64_t> dates = catalogsDate;
  for (const auto& [name, date] : dates) {
    // These two files are left out of the time check and so do not enter the download list.
    if (name.find("AvailableCatalogs.json") != std::string::npos || name.find("MainConfig.json") != std::string::npos)
      continue;
    co_await StartTask(QueryServerTime(name));
  }
  if (autoDownload && hasUpdates) {
    // With AutoUpdateCatalogs set the argument is false, no file is treated as the last, and
    // LoadCatalog is not called from here.
    co_await StartTask(DownloaddUpdateCoroutine(!AutoUpdateCatalogs));
  } else if (!hasUpdates) {
    if (autoDownload) Toast("Нет обновлений каталога");
    OnHasUpdate.Invoke(false);
  }
  OnUpdated.Invoke();
  DebugModelsToUpdate();
}

void UpdateCatalogsManager::DownloadUpdates() { StartTask(DownloaddUpdateCoroutine(true)); }

engine::Task UpdateCatalogsManager::DownloaddUpdateCoroutine(bool updateAfterDownload) {
  OnCatalogLoaded();
  SmallLoader::Show();
  Toast("Идет загрузка каталога");
  engine::Log::Info(std::to_string(catalogsForUpdate.size()) + "CountCatalogsForUpdate");
  // Copied because a new check clears catalogsForUpdate while this loop is waiting.
  const std::map<std::string, std::int64_t> queue = catalogsForUpdate;
  std::size_t i = 0;
  for (const auto& [name, serverTime] : queue) {
    // The counter is raised before the comparison: of three files only the third gives 3 == 3.
    // Reloading after that one alone avoids a reload per file.
    const bool last = ++i == queue.size() && updateAfterDownload;
    co_await StartTask(LoadConfigFileFromWWW(name, serverTime, GetPath(), last));
  }
}

engine::Task UpdateCatalogsManager::LoadConfigFileFromWWW(std::string name, std::int64_t serverTime, fs::path folder,
                                                          bool last) {
  const std::string address = serverName + "/" + name;
  engine::Log::Info("будет скачан " + address);
  // Checked before the request, so a name that leads out of the folder costs no download.
  const auto target = engine::Paths::SafeRelativePath(folder, name);
  if (!target) {
    engine::Log::Error("Error download company config " + name + " the name leaves the catalog folder");
    co_return;
  }
  auto request = engine::WebRequest::Get(address);
  co_await request->SendWebRequest();
  if (request->HasError()) {
    engine::Log::Error("Error download company config " + name + " " + request->Error());
    co_return;
  }
  engine::Log::Info("скачано" + target->string());
  std::error_code ec;
  fs::remove(*target, ec);
  fs::create_directories(target->parent_path(), ec);
  {
    std::ofstream out(*target, std::ios::binary | std::ios::trunc);
    out << request->Text() << '\n';
  }
  // Must follow the block above, which closes the stream; a later flush would overwrite the
  // server's time.
  SetFileDate(*target, serverTime);
  if (last) {
    SmallLoader::Hide();
    hasUpdates = false;
    Toast("Каталог обновлен");
    // Cleared before LoadCatalog is called, so the flag is already off when that load begins.
    if (furnitureData.Exists()) furnitureData->mergeWithDefaultCatalog = false;
    if (catalogLoader.Exists()) catalogLoader->LoadCatalog();
  }
}

void UpdateCatalogsManager::OnCatalogLoaded() {
  ++catalogsLoaded;
  const int total = static_cast<int>(catalogsForUpdate.size());
  SmallLoader::SetProgress("Загрузка каталогов", catalogsLoaded, total);
  if (catalogsLoaded == total) {
    SmallLoader::Hide();
    hasUpdates = false;
    Toast("Новые каталоги загружены");
    catalogsLoaded = 0;
  }
}

void UpdateCatalogsManager::DebugModelsToUpdate() const {
  for (const auto& [name, time] : catalogsForUpdate) engine::Log::Info(name + " " + std::to_string(time));
}

}  // namespace DuduverudIzeriv

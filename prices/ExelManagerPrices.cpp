// The price-list side of the price manager: router caches, price files, applying, clearing,
// exporting and uploading price lists.
#include <filesystem>

#include "catalog/model/registry/FurnitureData.h"
#include "content/CatalogLoader.h"
#include "core/base/OnlineUtils.h"
#include "core/base/UtilsFiles.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "engine/core/TextCase.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "net/HttpConfigController.h"
#include "net/UserDataController.h"
#include "prices/ExelManager.h"
#include "prices/model/IPriceListHolder.h"
#include "prices/model/IExelReader.h"
#include "prices/model/IFurnitureCalculator.h"

namespace DuduverudIzeriv {

namespace fs = std::filesystem;

namespace {

constexpr const char* kNoPricesTitle = "Цены не найдены";
constexpr const char* kNoPricesText = "Сначала необходимо загрузить цены в программу.";
// Settings key that ClearJsonFilePrices deletes once the routers are cleared.
constexpr const char* kPersonalPricesKey = "PersonalPrices";
// A price cache or file larger than this is not read (a price list of a factory is a few MB).
constexpr std::uintmax_t kMaxPriceFileBytes = std::uintmax_t{64} << 20;

// Only the first character decides. '{' or '[' means plain JSON; anything else, an empty text or a
// leading space included, counts as packed, so callers that must not unpack an empty text test for
// it first.
bool IsPlain(const std::string& text) { return !text.empty() && (text[0] == '{' || text[0] == '['); }

// The packed form's text: Base64, then the string container; empty when it does not unpack.
std::string Unpack(const std::string& text) {
  // Bad Base64, a container that does not open and a thrown exception all end as an empty text, so
  // callers have one failure to test for.
  const std::optional<std::vector<std::uint8_t>> bytes = UtilsFiles::FromBase64(text);
  if (!bytes) return {};
  try {
    return Network::OnlineUtils::StrFromGzipArray(std::span<const std::uint8_t>(*bytes)).value_or(std::string());
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[ExelManager] A packed price text cannot be unpacked: ") + e.what());
    return {};
  }
}

// The packed form of a text; empty for an empty text.
std::string Pack(const std::string& text) {
  // When compression gives nothing the result is empty, and UpdatePriceCache refuses an empty
  // text, so a failed packing does not overwrite the cache already on the disk.
  const std::optional<std::vector<std::uint8_t>> bytes = Network::OnlineUtils::StrToGzipArray(text);
  return bytes ? UtilsFiles::ToBase64(*bytes) : std::string();
}

// A missing file gives none without a log entry, because a router without a cache is an ordinary
// case. The limit is inclusive: 64 << 20 is 67108864 bytes, and a file of exactly that size is
// still read. An empty file can come back as an empty text, which callers check separately.
std::optional<std::string> ReadCapped(const fs::path& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  const std::uintmax_t size = fs::file_size(path, ec);
  if (ec || size > kMaxPriceFileBytes) {
    engine::Log::Error("[ExelManager] The price file " + path.string() + " is too large to read");
    return std::nullopt;
  }
  return engine::ReadTextFile(path);
}

// A server path names a file under its folder: no absolute path and no "..".
bool IsSafeRelative(const std::string& path) {
  if (path.empty()) return false;
  const fs::path p(path);
  // The leading slash is tested apart from is_absolute because on Windows a path such as "/a.json"
  // has no drive and does not count as absolute there.
  if (p.is_absolute() || path[0] == '/' || path[0] == '\\') return false;
  // Whole path parts are compared, so "lists/../a.json" is refused while "lists/a..b.json" passes.
  for (const auto& part : p)
    if (part == "..") return false;
  // A web address parses as a relative path, so it has to be caught by its scheme separator.
  return path.find("://") == std::string::npos;
}

void ShowToast(const std::string& text) { engine::ui::DialogManager::ShowToast(text); }

void ShowNoPricesAlert() {
  engine::ui::DialogManager::ShowAlert(kNoPricesText, "OK", {}, kNoPricesTitle);
}

}  // namespace

// Readers, writers and removers of the cache all take the path from here; a change to the naming
// orphans the files already stored.
std::string ExelManager::CachePath(const std::string& routerName) {
  return (engine::Paths::PersistentDataPath() / ("JsonPrices" + engine::Paths::SafeFileName(routerName) + ".json"))
      .string();
}

/* READING */

void ExelManager::ReadPrices() {
  // For each router of the enabled catalogs this settles the local file, hands the paths to the
  // reader, then tries the cache; only a router that has neither a cache nor prices in memory
  // starts a load task. The method returns before those tasks finish, so prices from files may
  // arrive later.
  for (const auto& catalog : catalogs) {
    if (!catalog->Enabled) continue;
    for (std::size_t i = 0; i < catalog->exelRouters.size(); ++i) {
      ExelRouter& router = catalog->exelRouters[i];
      IExelReader* reader = router.Reader();
      if (!reader) continue;
      std::string local;
      // A local path that is empty or leaves its folder is not looked up, and the reader then gets
      // an empty local file name.
      if (!router.localPath.empty() && IsSafeRelative(router.localPath)) {
        const fs::path persistent = engine::Paths::PersistentDataPath() / router.localPath;
        const fs::path data = engine::Paths::StreamingAssetsPath() / router.localPath;
        std::error_code ec;
        const bool p = fs::is_regular_file(persistent, ec), d = fs::is_regular_file(data, ec);
        // With both copies present the newer one wins. Data folder at 10:00 against persistent at
        // 09:00 picks the data folder; equal times pick the persistent copy, since the comparison
        // is strict.
        if (d && !p)
          local = data.string();
        else if (d && p)
          local = (fs::last_write_time(data, ec) > fs::last_write_time(persistent, ec) ? data : persistent).string();
        else if (p)
          local = persistent.string();
      }
      // The paths are set before the cache is tried, so a reader served from its cache knows its
      // files too.
      reader->SetPath(local, router.localPath, router.serverPath);
      bool cached = false;
      // The exception is caught per router, so one damaged cache counts as not cached and the loop
      // goes on to the remaining routers.
      try {
        cached = TryReadPricesFromCache(CachePath(router.RouterName()), *reader);
      } catch (const std::exception& e) {
        engine::Log::Error("[ExelManager] The price cache of " + router.RouterName() + " cannot be read: " + e.what());
      }
      if (cached) {
        router.Working = true;
        // Prices are read for every enabled catalog, but only the current one gets its active
        // router set. When several of its routers have a cache, the last in list order is the last
        // one set.
        if (catalog == currentExelCatalog_) catalog->SetActiveRouter(router);
        ShowToast(kPricesUpdatedText);
        engine::Log::Info("Цены считаны из кеша для " + router.RouterName());
      } else if (!router.Working) {
        // The task gets the shared catalog and an index instead of a reference to the router,
        // because it outlives this loop and the router list may change while it waits.
        StartTask(TryLoadJsonPrice(catalog, i));
      } else if (catalog == currentExelCatalog_ && !catalog->ActiveRouter()) {
        // Read before its catalog became the current one (a company chosen after the start).
        catalog->SetActiveRouter(router);
      }
    }
  }
}

// Reads a cache in either form, plain JSON or packed, into the reader. The reader is filled before
// the result is judged, so a false return can still leave it changed.
bool ExelManager::TryReadPricesFromCache(const std::string& filePath, IExelReader& reader) {
  const std::optional<std::string> stored = ReadCapped(filePath);
  if (!stored || stored->empty()) return false;
  std::string text = *stored;
  if (!IsPlain(text)) {
    text = Unpack(text);
    if (text.empty()) return false;
  }
  reader.FillDictionary(GetJsonPriceData(text));
  // A cache counts as read only when the router then holds prices.
  if (auto* holder = dynamic_cast<IPriceListHolder*>(&reader)) return holder->HoldsPrices();
  // A reader that is no price list holder but calculates furniture is judged by its module prices.
  // One that is neither counts as read once it has been filled.
  if (auto* calculator = dynamic_cast<IFurnitureCalculator*>(&reader); calculator && calculator->GetAllModulesPrice().empty())
    return false;
  return true;
}

JsonPriceData ExelManager::GetJsonPriceData(const std::string& json) {
  JsonPriceData data;
  std::string error;
  // A failed parse may leave data half filled, so it is replaced by an empty object. The raw text
  // is stored afterwards either way, which lets a reader with its own format still work from it.
  if (!JsonPriceData::TryRead(json, data, error)) data = JsonPriceData();
  data.json = json;
  return data;
}

// The text is written through a reference into the caller's frame, so the caller must await this
// task before that variable ends. The path is taken by value because it is needed after the wait.
// Each failure leaves the text empty.
engine::Task ExelManager::LoadPriceText(std::string serverPath, std::string& text) {
  text.clear();
  if (!IsSafeRelative(serverPath)) {
    engine::Log::Error("[ExelManager] The price file name " + serverPath + " leaves its folder");
    co_return;
  }
  // A packed copy that has content ends the task without a request; a missing, oversized or empty
  // one falls through to the server.
  if (std::optional<std::string> packed = ReadCapped(engine::Paths::StreamingAssetsPath() / serverPath);
      packed && !packed->empty()) {
    text = std::move(*packed);
    co_return;
  }
  // Address and path are joined without a separator, so one of the two has to bring the slash.
  const std::string url = HttpConfigController::ResourcesServerAddress() + serverPath;
  std::unique_ptr<engine::WebRequest> request = engine::WebRequest::Get(url);
  co_await request->SendWebRequest();
  if (request->HasError()) {
    engine::Log::Error("Fail to load file from URL " + url + " " + request->Error());
    co_return;
  }
  text = request->Text();
}

engine::Task ExelManager::FetchPriceCatalogs(std::string url) {
  std::unique_ptr<engine::WebRequest> request = engine::WebRequest::Get(url);
  // The reply gets the same size limit as a price file on the disk.
  request->SetMaxBodySize(kMaxPriceFileBytes);
  co_await request->SendWebRequest();
  if (request->HasError()) {
    engine::Log::Warning("[ExelManager] No price catalogs: " + url + " " + request->Error());
    co_return;
  }
  // Binding is repeated only when the configuration was accepted. Before the manager is inited
  // nothing more is done here, as the later binding finds the catalogs in place.
  if (!LoadPriceCatalogs(request->Text())) co_return;
  // The content may have come first: bind its items to the routers now.
  if (IsInited) Init();
}

// Loads one router's price file and ends in one of three ways: the text is read and cached, the
// text is refused and logged, or there is no text and the personal prices are asked for. Holding
// the shared catalog keeps it alive across the wait.
engine::Task ExelManager::TryLoadJsonPrice(std::shared_ptr<ExelCatalog> catalog, std::size_t index) {
  if (index >= catalog->exelRouters.size()) co_return;
  const std::string serverPath = catalog->exelRouters[index].serverPath;
  std::string text;
  if (!serverPath.empty()) {
    engine::Task load = LoadPriceText(serverPath, text);
    co_await load;
  }
  // The index is checked again and the router and reader are fetched only now, because the list
  // may have changed during the load and an earlier reference could dangle.
  if (index >= catalog->exelRouters.size()) co_return;
  ExelRouter& router = catalog->exelRouters[index];
  IExelReader* reader = router.Reader();
  if (!text.empty() && reader) {
    bool read = false;
    try {
      read = reader->Read(text);
    } catch (const std::exception& e) {
      engine::Log::Error("[ExelManager] The router " + router.RouterName() + " cannot read its price file " + serverPath +
                         ": " + e.what());
    }
    if (read) {
      router.Working = true;
      if (catalog == currentExelCatalog_) catalog->SetActiveRouter(router);
      // The list read becomes the router's cache, which the next start reads first.
      try {
        std::string name;
        // What is cached is the reader's own export, not the loaded text, so the next start does
        // not depend on the format of the price file. A failure here is logged and leaves the
        // router working.
        UpdatePriceCache(router.RouterName(), reader->ToJson(name));
      } catch (const std::exception& e) {
        engine::Log::Error("[ExelManager] The router " + router.RouterName() + " cannot write its prices: " + e.what());
      }
      co_return;
    }
    engine::Log::Error("[ExelManager] The router " + router.RouterName() + " does not read its price file " +
                       serverPath);
  }
  // Personal prices are a fallback for a missing text only: an empty server path or a failed load.
  // A text that arrived but was not read does not lead here.
  if (text.empty()) {
    if (autoUpdatePricesFromPersonalPrice)
      autoUpdatePricesFromPersonalPrice(router);
    else
      engine::Log::Info("[ExelManager] No personal prices for the router " + router.RouterName());
  }
}

// Starts a load for each visible and loaded content catalog, using the first price catalog that
// lists its name as a factory. Case is ignored, so content "ACME" matches the factory "Acme".
void ExelManager::ReadPrice() {
  const CatalogLoader* loader = CatalogLoader::Instance();
  if (!loader) return;
  for (const auto& content : loader->currentCatalogs) {
    if (!content.visible || !content.loaded) continue;
    const std::string lowered = engine::TextCase::ToLower(content.name);
    for (const auto& catalog : catalogs) {
      bool serves = false;
      for (const std::string& f : catalog->factoryName)
        if (engine::TextCase::ToLower(f) == lowered) serves = true;
      if (serves) {
        ReadPrice(*catalog);
        break;
      }
    }
  }
}

void ExelManager::ReadPrice(ExelCatalog& exel) {
  const ExelRouter* active = exel.ActiveRouter();
  if (!active || !active->Reader()) return;
  // The catalog is searched by address to get its shared pointer, which the task needs to keep it
  // alive. A catalog that is not in the list starts nothing.
  for (const auto& c : catalogs)
    if (c.get() == &exel) {
      StartTask(StartLoadTextFromFile(c));
      return;
    }
}

// Lighter than TryLoadJsonPrice: it reads the text into the active router but writes no cache,
// sets no Working flag and does not turn to personal prices.
engine::Task ExelManager::StartLoadTextFromFile(std::shared_ptr<ExelCatalog> catalog) {
  const ExelRouter* active = catalog->ActiveRouter();
  if (!active) co_return;
  std::string text;
  engine::Task load = LoadPriceText(active->serverPath, text);
  co_await load;
  if (const ExelRouter* still = catalog->ActiveRouter())
    if (IExelReader* reader = still->Reader()) reader->Read(text);
}

// Fills the first router of that name in memory only. Cache, Working flag and active router stay
// as they are, and the text must be plain JSON because nothing unpacks it here.
void ExelManager::ReadPrices(const std::string& json, const std::string& routerName) {
  if (json.empty()) return;
  for (const auto& catalog : catalogs)
    for (ExelRouter& entry : catalog->exelRouters)
      if (entry.router.Get() && entry.RouterName() == routerName) {
        if (IExelReader* reader = entry.Reader()) reader->FillDictionary(GetJsonPriceData(json));
        ShowToast(kPricesUpdatedText);
        return;
      }
  engine::Log::Info("Not find available router");
}

/* APPLYING */

bool ExelManager::ApplyJsonPriceForRouter(const std::string& routerName, std::string priceJson) {
  // Takes both forms. Unpacking first means the router and the cache below get the same plain
  // text.
  if (!priceJson.empty() && !IsPlain(priceJson)) priceJson = Unpack(priceJson);
  // The router comes before the cache, so an unknown name, or a router without a reader, returns
  // here and writes no file.
  if (!UpdateRouterPrice(routerName, priceJson)) return false;
  UpdatePriceCache(routerName, priceJson);
  // Placed pieces are refreshed before the event, so its listeners run after the scene has been
  // repriced.
  RefreshRoomPrices();
  onPricesUpdated.InvokeGuarded("ExelManager.onPricesUpdated");
  if (ExelRouter* active = ActiveRouter()) active->UpdatedFromServer = true;
  return true;
}

bool ExelManager::UpdateRouterPrice(const std::string& routerName, const std::string& json) {
  const JsonPriceData data = GetJsonPriceData(json);
  ExelRouter* entry = FindExelRouter(routerName);
  IExelReader* reader = entry ? entry->Reader() : nullptr;
  if (!reader) return false;
  // This must come before the entry is marked working. When the entry is itself the active router,
  // its own flag is cleared here and set again below; in the other order it would end as not
  // working.
  ResetCurrentActiveExelRoutre(entry->tag);
  reader->FillDictionary(data);
  entry->Working = true;
  entry->UpdatedFromServer = true;
  if (ExelCatalog* current = CurrentExelCatalog()) current->SetActiveRouter(*entry);
  // The calculators are updated last, after the new list is filled and its router made active.
  UpdateFurnituresCalculators();
  return true;
}

// Stores the text as given, plain or packed, since TryReadPricesFromCache tells the forms apart.
// An empty text is refused, so it cannot replace a usable cache.
bool ExelManager::UpdatePriceCache(const std::string& routerName, const std::string& priceJson) {
  if (routerName.empty() || priceJson.empty()) return false;
  if (!engine::WriteFileAtomic(CachePath(routerName), priceJson)) {
    engine::Log::Error("[ExelManager] The price cache of " + routerName + " cannot be written");
    return false;
  }
  return true;
}

ExelManager::ExelRouter* ExelManager::UpdateRouterPriceFromExcel(const std::string& routerName,
                                                                 const std::string& pathToExcel) {
  // Gives the entry only when the spreadsheet was read, so null covers an unknown router, a
  // missing reader and an unreadable file alike.
  ExelRouter* entry = FindExelRouter(routerName);
  IExelReader* reader = entry ? entry->Reader() : nullptr;
  return reader && reader->ReadFromPath(pathToExcel) ? entry : nullptr;
}

ExelManager::ExelRouter* ExelManager::ApplyExcelPriceForRouter(const std::string& routerName,
                                                               const std::string& pathToExcel) {
  ExelRouter* entry = UpdateRouterPriceFromExcel(routerName, pathToExcel);
  if (!entry) return nullptr;
  // The cache holds the router's JSON export of the spreadsheet, not the spreadsheet itself. A
  // plain export is packed first; one that is already packed is kept, as packing it twice would
  // make it unreadable.
  if (std::optional<std::string> text = GetJsonPrice(routerName)) {
    UpdatePriceCache(routerName, IsPlain(*text) ? Pack(*text) : *text);
  }
  RefreshRoomPrices();
  onPricesUpdated.InvokeGuarded("ExelManager.onPricesUpdated");
  return entry;
}

// None means there is no such router or reader. A router that exports nothing can still give an
// empty text, which is a different case.
std::optional<std::string> ExelManager::GetJsonPrice(const std::string& routerName) {
  ExelRouter* entry = FindExelRouter(routerName);
  IExelReader* reader = entry ? entry->Reader() : nullptr;
  if (!reader) return std::nullopt;
  std::string name;
  return reader->ToJson(name);
}

bool ExelManager::SavePricesToJson(const std::string& json, const std::string& routerName, bool gzip) {
  return UpdatePriceCache(routerName, gzip ? Pack(json) : json);
}

void ExelManager::SaveAndLoadPriceFromJson(const std::string& json, const std::string& routerName) {
  // The text goes through the file on purpose of order: it must be stored before ReadPrices, which
  // then picks it up as the router's cache. That call goes through the routers of all enabled
  // catalogs, not just this one.
  SavePricesToJson(json, routerName, true);
  ReadPrices();
  RefreshRoomPrices();
}

void ExelManager::UpdatePriceFromJson(const std::string& json) {
  ExelCatalog* current = CurrentExelCatalog();
  bool taken = false;
  // The current catalog looks for a router that takes the text, and the callback is the only sign
  // that one did. Without a current catalog the outcome is the same as a refusal. No cache is
  // written here.
  if (current) current->FindAvailableRouterJson(json, [&](ExelRouter&) { taken = true; });
  if (taken) {
    UpdateFurnituresCalculators();
    RefreshRoomPrices();
    ShowToast(kPricesUpdatedText);
  } else {
    ShowToast(kPricesNotUpdatedText);
  }
}

ExelManager::ExelRouter* ExelManager::UpdatePriceFromFile(const std::string& filepath) {
  (void)filepath;
  ShowToast(kPricesNotUpdatedText);
  return nullptr;
}

ExelManager::ExelRouter* ExelManager::UpdatePriceFromFile(const std::string& filepath, const std::string& company) {
  ExelCatalog* found = nullptr;
  for (const auto& catalog : catalogs) {
    // The company must match exactly, case included, unlike in ReadPrice. The first catalog that
    // names it is used.
    for (const std::string& f : catalog->factoryName)
      if (f == company) found = catalog.get();
    if (found) break;
  }
  if (!found) {
    engine::Log::Error("nor router for " + company);
    return nullptr;
  }
  // The company's router of that catalog, else its active one, else the first that reads prices.
  ExelRouter* entry = found->GetExelRouterByFactory(company);
  if (!entry || !entry->Reader()) entry = found->ActiveRouter();
  if (!entry || !entry->Reader()) {
    entry = nullptr;
    for (ExelRouter& candidate : found->exelRouters)
      if (candidate.Reader()) {
        entry = &candidate;
        break;
      }
  }
  ExelRouter* updated = entry ? ApplyExcelPriceForRouter(entry->RouterName(), filepath) : nullptr;
  ShowToast(updated ? kPricesUpdatedText : kPricesNotUpdatedText);
  return updated;
}

/* LOOKUP AND FLAGS */

ExelManager::ExelRouter* ExelManager::FindExelRouter(const std::string& routerName) {
  // The result points into the catalog's router list. Do not keep it across a wait or a reload of
  // the catalogs; look it up again by name.
  if (routerName.empty()) return nullptr;
  for (const auto& catalog : catalogs)
    for (ExelRouter& entry : catalog->exelRouters)
      if (entry.router.Get() && entry.RouterName() == routerName) return &entry;
  return nullptr;
}

ExelManager::ExelRouter* ExelManager::FindWorkingExelRouterByTag(const std::string& tagName) {
  for (const auto& catalog : catalogs)
    for (ExelRouter& entry : catalog->exelRouters)
      if (entry.router.Get() && entry.tag == tagName && entry.Working) return &entry;
  return nullptr;
}

void ExelManager::ResetCurrentActiveExelRoutre(const std::string& tag) {
  // Only the active router can lose its flag here. Another working router with the same tag keeps
  // its own.
  if (ExelRouter* active = ActiveRouter(); active && active->tag == tag) active->Working = false;
}

// Routers with one tag share their state. If A and B both have the tag "doors" and B is working
// with prices from the server, asking about A gives false. With no working router under the tag
// the answer is true, and for an unknown name it is false.
bool ExelManager::CheckRouterIfNeedToUpdate(const std::string& routerName) {
  ExelRouter* entry = FindExelRouter(routerName);
  if (!entry) {
    engine::Log::Error("router not found " + routerName);
    return false;
  }
  const ExelRouter* working = FindWorkingExelRouterByTag(entry->tag);
  return !working || !working->UpdatedFromServer;
}

// Afterwards CheckRouterIfNeedToUpdate answers true for every router it can find.
void ExelManager::ResetUpdatedFromServerRouters() {
  for (const auto& catalog : catalogs)
    for (ExelRouter& entry : catalog->exelRouters)
      if (entry.router.Get()) entry.UpdatedFromServer = false;
}

/* CLEARING */

void ExelManager::ClearJsonFilePrices(bool clear) {
  ExelCatalog* current = CurrentExelCatalog();
  if (!current) return;
  if (!clear) {
    // The dialog is answered later, when the manager may be gone, so the callback holds a handle
    // and checks it.
    engine::Handle<ExelManager> self(this);
    engine::ui::DialogManager::ShowAlert(
        "Установить цены по умолчанию.", "Да",
        [self] {
          if (ExelManager* manager = self.Get()) {
            manager->ClearJsonFilePrices(true);
            // This hook runs only after a person confirms. LoadPriceFromServer passes true
            // directly and so does not trigger it.
            if (manager->resetChachedPrice) manager->resetChachedPrice();
          }
        },
        "Сбросить цены", "", "Нет");
    return;
  }
  for (ExelRouter& entry : current->exelRouters) {
    std::error_code ec;
    // The file, the list in memory and the flag go together. A file left behind would bring the
    // old prices back at the next ReadPrices, and a flag left set would keep that method from
    // loading the price file. With the error code, a missing file does not throw.
    fs::remove(CachePath(entry.RouterName()), ec);
    if (IExelReader* reader = entry.Reader()) reader->ClearPrices();
    entry.Working = false;
    ShowPricesView();
    RefreshRoomPrices();
  }
  engine::Settings::DeleteKey(kPersonalPricesKey);
}

// Clears memory only. The cache files stay, so a later ReadPrices restores the prices from them.
void ExelManager::ResetPrice() {
  ExelCatalog* current = CurrentExelCatalog();
  if (!current) return;
  for (ExelRouter& entry : current->exelRouters) {
    if (IExelReader* reader = entry.Reader()) reader->ClearPrices();
    entry.Working = false;
  }
}

// The counterpart of ResetPrice: files go, while the lists in memory and the Working flags stay.
// Prices remain usable in this session.
void ExelManager::DeleteAllCurrentRoutersJsonPrices() {
  ExelCatalog* current = CurrentExelCatalog();
  if (!current) return;
  for (ExelRouter& entry : current->exelRouters) {
    std::error_code ec;
    fs::remove(CachePath(entry.RouterName()), ec);
  }
}

void ExelManager::DelteRelatedRoutersJsonPrices(const std::string& tag) {
  ExelCatalog* current = CurrentExelCatalog();
  // An empty tag is refused because it would match every router that has no tag.
  if (tag.empty() || !current) return;
  for (ExelRouter& entry : current->exelRouters)
    if (entry.tag == tag) {
      std::error_code ec;
      fs::remove(CachePath(entry.RouterName()), ec);
    }
}

/* EXPORT AND UPLOAD */

void ExelManager::CopyPriceFile() {
  ExelCatalog* current = CurrentExelCatalog();
  bool saved = false;
  if (current)
    for (ExelRouter& entry : current->exelRouters) {
      // The export is made from the cache files, so a router whose prices live only in memory is
      // skipped.
      const std::optional<std::string> stored = ReadCapped(CachePath(entry.RouterName()));
      if (!stored) continue;
      // The exported file holds the packed form despite its .json name, and ReadCapped with
      // IsPlain accepts either form when it is a cache.
      const std::string text = IsPlain(*stored) ? Pack(*stored) : *stored;
      try {
        UtilsFiles::SaveJsonFile("Экспорт цен", entry.RouterName() + ".json", text);
        saved = true;
      } catch (const std::exception& e) {
        engine::Log::Error(std::string("[ExelManager] The prices cannot be exported: ") + e.what());
      }
    }
  // One exported router is enough to suppress the alert; failures of the others are only logged.
  if (!saved) ShowNoPricesAlert();
}

void ExelManager::UploadJsonPriceToServer() {
  if (!UserDataController::IsInited()) {
    engine::ui::DialogManager::ShowAlert(
        "Необходимо авторизоваться для того, чтобы загружать цены в личный кабинет. Авторизоваться сейчас?",
        "Авторизация", {}, "Необходима авторизация", "", "Нет");
    return;
  }
  ExelCatalog* current = CurrentExelCatalog();
  bool any = false;
  if (current)
    for (ExelRouter& entry : current->exelRouters)
      if (entry.Working) {
        // A working router counts even if its upload finds no text, as
        // UploadRouterJsonPriceToServer then shows the alert itself and a second one would follow.
        any = true;
        UploadRouterJsonPriceToServer(entry);
      }
  if (!any) ShowNoPricesAlert();
}

void ExelManager::UploadRouterJsonPriceToServer(ExelRouter& entry) {
  std::string routerName = entry.RouterName();
  const std::string company = entry.factory.empty() ? std::string() : entry.factory.front();
  std::string text;
  // The cache is sent as stored, in whichever form it has. Only without one is the list exported
  // from memory, and then packed.
  if (std::optional<std::string> stored = ReadCapped(CachePath(routerName))) {
    text = std::move(*stored);
  } else {
    IExelReader* reader = entry.Working ? entry.Reader() : nullptr;
    std::string named;
    const std::string json = reader ? reader->ToJson(named) : std::string();
    if (json.empty()) {
      ShowNoPricesAlert();
      return;
    }
    text = IsPlain(json) ? Pack(json) : json;
    // An export from memory is uploaded under the name the reader reports, not the entry's router
    // name.
    routerName = named;
  }
  if (uploadPersonalJsonPrice)
    uploadPersonalJsonPrice(text, routerName, company);
  else
    engine::Log::Warning("[ExelManager] The prices of " + routerName + " are not uploaded: no price loader");
}

void ExelManager::UpdatePriceFromExcelRemote(const std::string& base64, const std::string& filePath) {
  std::string name = fs::path(filePath).filename().string();
  // A path that ends in a separator has no file name part, so the whole text is used.
  // "prices/list.xlsx" gives "list.xlsx".
  if (name.empty()) name = filePath;
  const CatalogLoader* loader = CatalogLoader::Instance();
  const std::string company = loader ? loader->CompanyName() : std::string();
  if (uploadPersonalExcelPrice)
    uploadPersonalExcelPrice(base64, "", company, name);
  else
    engine::Log::Warning("[ExelManager] The price file " + name + " is not uploaded: no price loader");
}

/* SERVER FILES */

engine::Task ExelManager::LoadPriceFromServer() {
  ExelCatalog* current = CurrentExelCatalog();
  const ExelRouter* active = current ? current->ActiveRouter() : nullptr;
  if (!active) co_return;
  const std::string url = HttpConfigController::ResourcesServerAddress() + active->serverPath;
  std::unique_ptr<engine::WebRequest> request = engine::WebRequest::Get(url);
  co_await request->SendWebRequest();
  if (request->HasError()) {
    engine::Log::Error("Fail to load file from URL " + url + " " + request->Error());
    ShowToast("Ошибка при загрузке файла с сервера");
    co_return;
  }
  // The old prices are cleared only after the request succeeded, so an unreachable server leaves
  // them in place.
  ClearJsonFilePrices(true);
  // The current catalog is fetched again because it may have changed during the wait.
  if (ExelCatalog* still = CurrentExelCatalog()) ReadPrice(*still);
  RefreshRoomPrices();
  ShowToast(kPricesUpdatedText);
  onPricesUpdated.InvokeGuarded("ExelManager.onPricesUpdated");
}

void ExelManager::LoadPriceTemplatesFromServer() {
  // Disabled catalogs are included here, unlike in ReadPrices.
  for (const auto& catalog : catalogs)
    for (ExelRouter& entry : catalog->exelRouters)
      if (IExelReader* reader = entry.Reader()) reader->LoadAndSavePriceFileFromServer();
}

void ExelManager::LoadFileFromServer() {
  FurnitureData* registry = FurnitureData::inst();
  if (!registry) return;
  for (Catalog& catalog : registry->catalogs)
    for (SubCatalog& sub : catalog.subCatatlogs)
      for (const auto& exel : catalogs)
        if (exel->CheckCatalog(sub.name, sub.factory)) {
          if (const ExelRouter* active = exel->ActiveRouter())
            if (IExelReader* reader = active->Reader()) reader->LoadAndSavePriceFileFromServer();
          // Each subcatalog uses the first price catalog that accepts its name and factory, even
          // when that one has no active router. Several subcatalogs can lead to the same router,
          // which is then asked once for each.
          break;
        }
}

}  // namespace DuduverudIzeriv

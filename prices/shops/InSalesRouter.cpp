/*
 * Prices a module by joining two lists held in memory: the mapper table, read from JSON, and the
 * shop's products, fetched page by page. A new table passes through FromJson and SetMapperData,
 * which rebuilds the indexes, and then FinishLoading, which tells the listener and starts the
 * download. The products arrive over later frames, so until then an article may find no variant
 * and its base price is 0. The indexes hold positions in the two vectors, so a change to either
 * vector has to go together with its indexes.
 */
#include "prices/shops/InSalesRouter.h"

#include <chrono>
#include <exception>
#include <memory>
#include <thread>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/SceneObject.h"
#include "furniture/FurnitureController.h"
#include "net/HttpConfigController.h"
#include "prices/ExelManager.h"
#include "prices/shops/InSalesPlatform.h"

namespace DuduverudIzeriv {

namespace {

constexpr const char* kTag = "[InSalesRouter] ";
// Product pages are asked for until a short one; a shop never has this many.
constexpr int kMaxPages = 400;

// The parts are normalised first and then joined with a control character, so a shifted boundary
// cannot give the same key: "ab" + "c" and "a" + "bc" stay different.
std::string FiskaKey(const std::string& facade, const std::string& up, const std::string& down) {
  return InSalesNorm(facade) + '\x1f' + InSalesNorm(up) + '\x1f' + InSalesNorm(down);
}

// The three passes over the entries of one module (already matched by module name), in order.
template <class Entries, class At>
const NrxFullMapperData* Passes(const Entries& entries, At at, const std::string& facade, const std::string& color) {
  const std::string lowerFacade = InSalesLower(facade);
  // A facade "Oak" with the colour "White" looks for an entry whose facade text is "oak white". An
  // empty colour has to skip this pass: the trimmed text would be the bare facade, and a
  // facade-only entry would win before the colour pass had its turn.
  if (!color.empty()) {
    const std::string wanted = InSalesLower(facade + " " + color, true);
    for (const auto& e : entries) {
      const NrxFullMapperData& d = at(e);
      if (InSalesLower(*d.facadeOrigin) == wanted) return &d;
    }
  }
  // Here the colour has to stand in the entry's own field. An entry without a colour is left to
  // the last pass, even when the wanted colour is empty.
  const std::string lowerColor = InSalesLower(color, true);
  for (const auto& e : entries) {
    const NrxFullMapperData& d = at(e);
    if (d.color && InSalesLower(*d.facadeOrigin) == lowerFacade && InSalesLower(*d.color, true) == lowerColor) return &d;
  }
  // The colour no longer counts, so a colour the table does not know still gets the first entry of
  // its facade.
  for (const auto& e : entries) {
    const NrxFullMapperData& d = at(e);
    if (InSalesLower(*d.facadeOrigin) == lowerFacade) return &d;
  }
  return nullptr;
}

// Passes dereferences the facade without a check, so entries have to go through this test before
// they reach it.
bool Usable(const NrxFullMapperData& d) { return d.moduleOrigin.has_value() && d.facadeOrigin.has_value(); }

}  // namespace

// Collects the entries of the module in table order and lets Passes choose among them. The result
// points into the caller's table and holds only while that vector is unchanged.
const NrxFullMapperData* FindNrxFullMapperData(const std::vector<NrxFullMapperData>& table, const std::string& module,
                                               const std::string& facade, const std::string& color) {
  if (module.empty()) return nullptr;
  const std::string wanted = InSalesNorm(module);
  std::vector<const NrxFullMapperData*> entries;
  for (const NrxFullMapperData& d : table)
    if (Usable(d) && InSalesNorm(*d.moduleOrigin) == wanted) entries.push_back(&d);
  return Passes(entries, [](const NrxFullMapperData* d) -> const NrxFullMapperData& { return *d; }, facade, color);
}

const NrxFullMapperData* FindNrxFiskaFullMapperData(const std::vector<NrxFullMapperData>& table,
                                                    const std::string& facade, const std::string& up,
                                                    const std::string& down) {
  const std::string key = FiskaKey(facade, up, down);
  // The empty defaults only let the key be built. The test for both colours after the comparison
  // keeps an entry that lacks one from answering a request with an empty colour.
  for (const NrxFullMapperData& d : table)
    if (d.facadeOrigin && FiskaKey(*d.facadeOrigin, d.originFacadeUpColor.value_or(""),
                                   d.originFacadeDownColor.value_or("")) == key &&
        d.originFacadeUpColor && d.originFacadeDownColor)
      return &d;
  return nullptr;
}

void InSalesRouter::Register() {
  ExelManager::RegisterRouterType(kTypeName, [](engine::SceneObject& o) -> engine::Component* {
    return o.AddComponent<InSalesRouter>();
  });
}

void InSalesRouter::OnStart() {
  streamingAssetsProductsPath = (engine::Paths::StreamingAssetsPath() / "inSalesProducts.json").string();
}

// Replaces the table and all that is derived from it. Pointers handed out earlier by the member
// look-ups are no longer valid afterwards.
void InSalesRouter::SetMapperData(std::vector<NrxFullMapperData> table) {
  mapperData_ = std::move(table);
  byModule_.clear();
  byFiska_.clear();
  // Both vectors get the table's length, so one position i means the same entry in all three.
  lowerFacade_.assign(mapperData_.size(), std::string());
  lowerColor_.assign(mapperData_.size(), std::nullopt);
  for (std::size_t i = 0; i < mapperData_.size(); ++i) {
    const NrxFullMapperData& d = mapperData_[i];
    // An entry without a facade keeps an empty text here, but it cannot match an empty facade
    // because Usable keeps it out of byModule_.
    if (d.facadeOrigin) lowerFacade_[i] = InSalesLower(*d.facadeOrigin);
    if (d.color) lowerColor_[i] = InSalesLower(*d.color, true);
    // Positions are added in rising order, which lets the member look-up return the first match in
    // list order.
    if (Usable(d)) byModule_[InSalesNorm(*d.moduleOrigin)].push_back(i);
    // emplace leaves an existing key alone, so the first of several entries with the same facade
    // and colours wins, as in the linear search.
    if (d.facadeOrigin && d.originFacadeUpColor && d.originFacadeDownColor)
      byFiska_.emplace(FiskaKey(*d.facadeOrigin, *d.originFacadeUpColor, *d.originFacadeDownColor), i);
  }
}

/* READING */

bool InSalesRouter::FromJson(const std::string& json) {
  try {
    JsonPriceData envelope;
    std::string error;
    if (!JsonPriceData::TryRead(json, envelope, error)) throw std::runtime_error(error);
    // The envelope's `json` is itself JSON text inside a string, hence the second parse.
    const nlohmann::json table = engine::JsonParse(envelope.json.value_or(std::string()));
    if (!table.is_array()) throw std::runtime_error("the mapper table is not an array");
    // The whole array is converted before SetMapperData is entered, so an entry that cannot be
    // converted throws while the old table and its indexes are still intact.
    SetMapperData(table.get<std::vector<NrxFullMapperData>>());
    return true;
  } catch (const std::exception& e) {
    engine::Log::Error(std::string(kTag) + "From Json error " + e.what());
    return false;
  }
}

// The listener runs before the download is started, and the download waits a frame before its
// first request, so this returns without new products. The tabletop flag is static and so applies
// to every furniture controller.
void InSalesRouter::FinishLoading() {
  if (OnUpdate) OnUpdate(mapperData_);
  DownloadAllPricesFromInSalesServer();
  FurnitureController::useTabletopInPrice = false;
}

bool InSalesRouter::Read(const std::string& text) {
  if (!FromJson(text)) return false;
  FinishLoading();
  return true;
}

// Blocks the calling thread until the answer is there or the request gives up. On a failed request
// the table loaded before stays in use.
bool InSalesRouter::Read() {
  const std::string address = HttpConfigController::ResourcesServerAddress() + "/" + url;
  std::unique_ptr<engine::WebRequest> web = engine::WebRequest::Get(address);
  web->SetTimeout(readTimeoutSeconds);
  web->SetConnectTimeout(readTimeoutSeconds);
  web->Send();
  // The answer is wanted before the caller goes on; the request's own time limit ends the wait.
  while (!web->Poll()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  // A transport error and a status outside 200 to 299 both count as failure; the log prefers the
  // transport error's text.
  if (web->HasError() || web->ResponseCode() < 200 || web->ResponseCode() >= 300) {
    engine::Log::Error(std::string(kTag) + (web->HasError() ? web->Error() : "HTTP " + std::to_string(web->ResponseCode())) +
                       " " + address);
    return false;
  }
  return Read(web->Text());
}

bool InSalesRouter::ReadFromPath(const std::string& filepath) {
  fullpath = filepath;
  return Read();
}

void InSalesRouter::SetPath(const std::string& full, const std::string& local, const std::string& server) {
  fullpath = full;
  localpath = local;
  url = server;
}

// Writes the form FromJson reads: the table as text inside an envelope. The name of the router's
// scene object goes out through the parameter.
std::string InSalesRouter::ToJson(std::string& routerName) {
  routerName = GetSceneObject().GetName();
  JsonPriceData envelope;
  envelope.json = engine::JsonDumpOrdered(nlohmann::ordered_json(mapperData_));
  return envelope.ToJson();
}

void InSalesRouter::FillDictionary(const JsonPriceData& data) {
  try {
    // FromJson reads an envelope, so `data.json` has to hold the kind of text ToJson returns. It
    // handles its own errors; the catch below is for what FinishLoading throws, such as an
    // exception from the listener.
    if (FromJson(data.json.value_or(std::string()))) FinishLoading();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string(kTag) + e.what());
  }
}

/* PRICING */

const NrxFullMapperData* InSalesRouter::FindNrxFullMapperData(const std::string& module, const std::string& facade,
                                                              const std::string& color) const {
  if (module.empty()) return nullptr;
  // One hash look-up narrows the table to the module's entries, and the passes below run over
  // those alone.
  const auto found = byModule_.find(InSalesNorm(module));
  if (found == byModule_.end()) return nullptr;
  // The same three passes as FindNrxFullMapperData, over the texts lowered once per load.
  const std::vector<std::size_t>& entries = found->second;
  const std::string lowerFacade = InSalesLower(facade);
  if (!color.empty()) {
    const std::string wanted = InSalesLower(facade + " " + color, true);
    for (std::size_t i : entries)
      if (lowerFacade_[i] == wanted) return &mapperData_[i];
  }
  const std::string lowerColor = InSalesLower(color, true);
  for (std::size_t i : entries)
    if (lowerColor_[i] && lowerFacade_[i] == lowerFacade && *lowerColor_[i] == lowerColor) return &mapperData_[i];
  for (std::size_t i : entries)
    if (lowerFacade_[i] == lowerFacade) return &mapperData_[i];
  return nullptr;
}

const NrxFullMapperData* InSalesRouter::FindNrxFiskaFullMapperData(const std::string& facade, const std::string& up,
                                                                   const std::string& down) const {
  const auto found = byFiska_.find(FiskaKey(facade, up, down));
  return found == byFiska_.end() ? nullptr : &mapperData_[found->second];
}

// The index stores positions because the product vector may move its elements as pages are added.
// For the same reason the returned pointer should not be kept across a merge.
const InSalesProductVariant* InSalesRouter::GetProductVariantByArticle(const std::string& article) const {
  const auto found = bySku_.find(article);
  if (found == bySku_.end()) return nullptr;
  return &inSalesProducts_[found->second.first].variants[found->second.second];
}

float InSalesRouter::GetModulePrice(const PartsDictionary& parts) {
  try {
    float price = 0.0f;
    const auto carcass = parts.find("Корпус");
    const auto system = parts.find("Модульная система");
    const auto color = parts.find("Цвет");
    const auto color2 = parts.find("Цвет2");
    // The carcass is the module name here and the module system is the facade. Each step that
    // finds nothing leaves the price at 0.
    if (carcass != parts.end() && system != parts.end() && color != parts.end())
      if (const NrxFullMapperData* entry = FindNrxFullMapperData(carcass->second, system->second, color->second))
        if (const InSalesProductVariant* variant = GetProductVariantByArticle(entry->nrxMapperData.article))
          price = variant->Price();
    // For two-colour modules the carcass takes the facade's place. A variant found here replaces
    // the price from above: 1000 there and 1200 here gives 1200. If none is found, the 1000 stays.
    if (carcass != parts.end() && color != parts.end() && color2 != parts.end())
      if (const NrxFullMapperData* entry = FindNrxFiskaFullMapperData(carcass->second, color->second, color2->second))
        if (const InSalesProductVariant* variant = GetProductVariantByArticle(entry->nrxMapperData.article))
          price = variant->Price();
    // The markup is applied once, after both look-ups, and also when the base price is still 0.
    return GetPriceWithMarkup(price, Markup());
  } catch (const std::exception& e) {
    engine::Log::Error(std::string(kTag) + e.what());
    return 0.0f;
  }
}

// Refills one member map and returns a reference to it, so the next call overwrites what an
// earlier caller still holds. The prices are the variants' own, without the markup.
const std::unordered_map<std::string, float>& InSalesRouter::GetAllModulesPrice() {
  allPrices_.clear();
  for (const NrxFullMapperData& d : mapperData_) {
    const InSalesProductVariant* variant = GetProductVariantByArticle(d.nrxMapperData.article);
    if (!variant || variant->Price() <= 0) continue;
    // The facade comes first: facade "A" and module "B" give the key "A B". When a pair repeats,
    // the last priced entry stays.
    allPrices_[d.facadeOrigin.value_or("") + " " + d.moduleOrigin.value_or("")] = variant->Price();
  }
  return allPrices_;
}

/* PRODUCTS */

void InSalesRouter::MergeProductsById(const std::vector<InSalesProduct>& products) {
  for (const InSalesProduct& product : products) {
    // A known product is skipped with all its variants, so bySku_ gets no position for a copy that
    // is not stored.
    if (byId_.contains(product.id)) continue;
    // Taken before push_back, the size is the position the new product will have.
    const std::size_t index = inSalesProducts_.size();
    byId_.emplace(product.id, index);
    inSalesProducts_.push_back(product);
    // try_emplace keeps the first holder of a sku, across products as well as within one.
    for (std::size_t v = 0; v < product.variants.size(); ++v) bySku_.try_emplace(product.variants[v].sku, index, v);
  }
}

// Cuts off response headers that stand before the array: "Status: 200" followed by "[{...}]"
// becomes "[{...}]". Text that already starts with '[' comes back unchanged even if a product
// mentions such a word, and so does text without a bracket.
std::string InSalesRouter::ParseProductsJson(const std::string& json) {
  if (json.find("Server:") == std::string::npos && json.find("Status:") == std::string::npos) return json;
  const std::size_t bracket = json.find('[');
  return bracket == std::string::npos ? json : json.substr(bracket);
}

engine::Task InSalesRouter::DownloadPriceFromInSalesServer(int page, int perPage,
                                                          std::function<void(std::size_t)> onSuccess,
                                                          std::function<void(std::string)> onError) {
  co_await engine::NextFrame();
  const InSalesConfiguration& configuration = InSalesConfigurationManager::Configuration();
  const std::string address =
      configuration.InSalesProductsWithProxy() + "?page=" + std::to_string(page) + "&per_page=" + std::to_string(perPage);
  std::unique_ptr<engine::WebRequest> web = engine::WebRequest::Get(address);
  web->SetRequestHeader("Accept", "application/json");
  for (const auto& [name, value] : configuration.DirectHeaders()) web->SetRequestHeader(name, value);
  co_await web->SendWebRequest();
  // An empty text means success from here on. Request and parse failures both fill it and so share
  // one exit, where onError is called instead of onSuccess.
  std::string error;
  std::vector<InSalesProduct> products;
  if (web->HasError() || web->ResponseCode() < 200 || web->ResponseCode() >= 300) {
    error = web->HasError() ? web->Error() : "HTTP " + std::to_string(web->ResponseCode());
  } else {
    try {
      products = ParseInSalesProducts(web->Text());
    } catch (const std::exception& e) {
      error = std::string("the products cannot be read: ") + e.what();
    }
  }
  if (!error.empty()) {
    // The address is the proxy's or the platform's host: the credential never is in it.
    engine::Log::Error(std::string(kTag) + error + " " + address);
    if (onError) onError(error);
    co_return;
  }
  // Merging comes before both callbacks, so they already see the page's products in the list.
  MergeProductsById(products);
  if (OnUpdateProducts) OnUpdateProducts(inSalesProducts_);
  // This is the page's full count, products already known included. DownloadAllPages tells a short
  // page by it, so a full page of known products does not end the download.
  if (onSuccess) onSuccess(products.size());
}

engine::Task InSalesRouter::DownloadAllPages(int generation) {
  int failuresInARow = 0;
  // With 250 products a page the bound lies at 100,000 products. The generation is compared before
  // each page, so a loop that has been replaced asks for no further one.
  for (int page = 1; page <= kMaxPages && generation == generation_; ++page) {
    // Only the success callback fills this, so an empty value after the await means that the page
    // failed.
    std::optional<std::size_t> count;
    co_await DownloadPriceFromInSalesServer(
        page, kPerPage, [&](std::size_t n) { count = n; }, [](const std::string&) {});
    if (!count) {
      // A failed page is skipped; two in a row end the download.
      if (++failuresInARow >= 2) break;
      continue;
    }
    // Failures on pages 2 and 4 with a good page 3 between them do not end the download.
    failuresInARow = 0;
    // 600 products come as 250, 250 and 100, and page 3 is the last. With exactly 500, page 3
    // comes back empty and ends the loop.
    if (*count < static_cast<std::size_t>(kPerPage)) break;
  }
}

void InSalesRouter::DownloadAllPricesFromInSalesServer() {
  // Raised before the old task is stopped, so that an old loop would also end by its own
  // generation check. Products merged so far stay in the list.
  ++generation_;
  StopTask(downloading_);
  downloading_ = StartTask(DownloadAllPages(generation_));
}

}  // namespace DuduverudIzeriv

/*
 * Turns a JSON price list into in-memory tables and prices a kitchen item from its named parts.
 * FillDictionary parses the whole text before it replaces the module, tabletop and equipment
 * tables; ToJson writes the reader's tables back under the same field names. GetModulePrice of the
 * second generation looks up a module row and a tabletop row, lets wall panels and tabletops sold
 * alone override those amounts, and applies the markup last. The price category held by the reader
 * decides which of a module row's four prices counts. Load a list before pricing, because empty
 * tables find no row and the sum stays 0.
 */
#include "prices/factories/tlaxo/TlaxoPriceReaders.h"
#include "prices/factories/router/RouterDownload.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "net/HttpConfigController.h"
#include "prices/ExelManager.h"
#include "prices/factories/router/RouterKit.h"

namespace DuduverudIzeriv {

namespace rk = router_kit;
using rk::Field;
using rk::Json;
using rk::NeedObject;
using rk::ReadMember;
using rk::ReadValue;
using rk::WriteValue;

namespace {

constexpr int kDownloadTimeoutSeconds = 60;
// Used in two ways: as a substring of the part "Модульная система" to recognise a buffet, and as a
// whole entry of a row's `facadeNames` to find its price.
constexpr const char* kBufets = "Буфеты";

// The second argument must already be lower-case, since just the row's text is lowered here. An
// absent text matches nothing.
bool EqualsIgnoringCase(const std::optional<std::string>& text, const std::string& loweredWanted) {
  return text && rk::Lower(*text) == loweredWanted;
}

// Expects `loweredFacade` in lower case. A row whose facade list is null applies to no facade.
bool HasFacade(const TlaxoModule& module, const std::string& loweredFacade) {
  if (!module.facadeNames) return false;
  for (const std::string& facade : *module.facadeNames)
    if (rk::Lower(facade) == loweredFacade) return true;
  return false;
}

// Compares whole strings with case, so callers lower the text first where the list is kept in
// lower case.
bool InList(const std::vector<std::string>& list, const std::string& text) {
  return std::find(list.begin(), list.end(), text) != list.end();
}

// An unknown thickness and a null list both give nullptr, so the look-ups treat them alike as "no
// row". The pointer refers to the table inside `parsing` and is good until that table is replaced.
const std::vector<TlaxoTableTop>* TableOf(const TlaxoTableTopParsing& parsing, std::int32_t titleSize) {
  const TlaxoTableTopParsing::Rows* rows = titleSize == 26   ? &parsing.tlaxoTableTops26Size
                                           : titleSize == 38 ? &parsing.tlaxoTableTops38Size
                                                             : nullptr;
  return rows && *rows ? &**rows : nullptr;
}

// The words must equal the `type` texts of the price list, apart from case. If several flags are
// set, corner wins over radius and radius over simple.
std::string ShapeWord(bool isAngular, bool isSimple, bool isRadius) {
  if (isAngular) return "угловые";
  if (isRadius) return "торцевые";
  if (isSimple) return "прямые";
  return "";
}

// 38 when the field holds "38", else 26 when it holds "26", else 0.
std::int32_t ThicknessOf(const std::string& field) {
  if (rk::Contains(field, "38")) return 38;
  if (rk::Contains(field, "26")) return 26;
  // With 0, TableOf finds no table, so an unreadable thickness ends as a tabletop without a row.
  return 0;
}

}  // namespace

/* THE LIST'S JSON */

auto Fields(const TlaxoModule*) {
  using R = TlaxoModule;
  // These names are the keys of the stored list; renaming one makes lists saved earlier lose that
  // value on reading.
  return std::tuple{Field{"firstGroupPrice", &R::firstGroupPrice},
                    Field{"secondGroupPrice", &R::secondGroupPrice},
                    Field{"thirdGroupPrice", &R::thirdGroupPrice},
                    Field{"fourGroupPrice", &R::fourGroupPrice}, Field{"name", &R::name},
                    Field{"facadeNames", &R::facadeNames}, Field{"color", &R::color}};
}

auto Fields(const TlaxoModulesParsing2*) {
  using R = TlaxoModulesParsing2;
  return std::tuple{Field{"modules", &R::modules}};
}

auto Fields(const TlaxoTableTop*) {
  using R = TlaxoTableTop;
  return std::tuple{Field{"titleSize", &R::titleSize}, Field{"size", &R::size}, Field{"type", &R::type},
                    Field{"price", &R::price}, Field{"angularType", &R::angularType},
                    Field{"forModules", &R::forModules}};
}

namespace {
// The eight lists of the tabletop table with their names, in declaration order.
template <class Parsing, class F>
void ForEachTableTopList(Parsing& parsing, F&& f) {
  // Reading, writing and HoldsPrices go through this one function, so a list added here is covered
  // by the three together.
  f("tlaxoTableTops26Size", parsing.tlaxoTableTops26Size);
  f("tlaxoTableTops38Size", parsing.tlaxoTableTops38Size);
  f("simple26SizeTable", parsing.simple26SizeTable);
  f("simple38SizeTable", parsing.simple38SizeTable);
  f("angular26SizeTable", parsing.angular26SizeTable);
  f("angular38SizeTable", parsing.angular38SizeTable);
  f("radius26SizeTable", parsing.radius26SizeTable);
  f("radius38SizeTable", parsing.radius38SizeTable);
}
}  // namespace

void ReadValue(const Json& j, TlaxoTableTopParsing& parsing, const char* what) {
  NeedObject(j, what);
  ForEachTableTopList(parsing, [&j](const char* name, TlaxoTableTopParsing::Rows& rows) { ReadMember(j, name, rows); });
}
Json WriteValue(const TlaxoTableTopParsing& parsing) {
  Json j = Json::object();
  ForEachTableTopList(parsing, [&j](const char* name, const TlaxoTableTopParsing::Rows& rows) {
    j[name] = WriteValue(rows);
  });
  return j;
}

TlaxoJsonData TlaxoJsonData::FromJson(const Json& json) {
  NeedObject(json, "the Tlaxo price list");
  TlaxoJsonData data;
  ReadMember(json, "tlaxoModulesParsing2", data.tlaxoModulesParsing2);
  ReadMember(json, "tlaxoTableTopParsing", data.tlaxoTableTopParsing);
  // A missing key and an explicit null both leave the equipment unset, which FillDictionary later
  // turns into an empty table.
  if (const auto it = json.find("equipmentParsing"); it != json.end() && !it->is_null())
    data.equipmentParsing = AdditionalEquipmentParsing::FromJson(*it);
  return data;
}

Json TlaxoJsonData::ToJson() const {
  Json j = Json::object();
  j["tlaxoModulesParsing2"] = WriteValue(tlaxoModulesParsing2);
  j["tlaxoTableTopParsing"] = WriteValue(tlaxoTableTopParsing);
  // The key is written even without equipment; FromJson reads the null back as unset.
  j["equipmentParsing"] = equipmentParsing ? equipmentParsing->ToJson() : Json(nullptr);
  return j;
}

/* TABLETOP LOOK-UPS */

std::vector<std::string> TlaxoTableTopParsing::CleanModules(const std::vector<std::string>& modules) {
  // One output name per input name, in the same order; duplicates and empty names stay.
  std::vector<std::string> cleaned;
  cleaned.reserve(modules.size());
  for (const std::string& module : modules) cleaned.push_back(rk::Norm(module));
  return cleaned;
}

// The result points into the table, so don't keep it across FillDictionary or ClearPrices. For
// example, 38, "600", corner and "УМ" give the first "угловые" row of the 38 list with size "600"
// whose `forModules` holds "ум".
const TlaxoTableTop* TlaxoTableTopParsing::GetTableTop(std::int32_t titleSize, const std::string& size,
                                                       bool isAngular, bool isSimple, bool isRadius,
                                                       const std::string& moduleName) const {
  const std::vector<TlaxoTableTop>* table = TableOf(*this, titleSize);
  if (!table) return nullptr;
  const std::string shape = ShapeWord(isAngular, isSimple, isRadius);
  const std::string wantedSize = rk::Lower(size);
  const std::string module = rk::Lower(moduleName);
  for (const TlaxoTableTop& row : *table) {
    if (!EqualsIgnoringCase(row.size, wantedSize) || !EqualsIgnoringCase(row.type, shape)) continue;
    // A simple top fits whatever module it is ordered with, so `forModules` is not consulted.
    if (isSimple) return &row;
    if ((isAngular || isRadius) && row.forModules && InList(*row.forModules, module)) return &row;
  }
  return nullptr;
}

// Unlike GetTableTop, this compares the size with case and falls back to another size. With
// matching rows of 600, 800 and 1000, a request for 800 takes the second row, while 900 takes the
// last one, 1000.
const TlaxoTableTop* TlaxoTableTopParsing::GetTableTopByType(std::int32_t titleSize, const std::string& size,
                                                             bool isAngular, bool isSimple, bool isRadius,
                                                             const std::string& angularType) const {
  const std::vector<TlaxoTableTop>* table = TableOf(*this, titleSize);
  if (!table) return nullptr;
  const std::string shape = ShapeWord(isAngular, isSimple, isRadius);
  const TlaxoTableTop* last = nullptr;
  for (const TlaxoTableTop& row : *table) {
    if (!EqualsIgnoringCase(row.type, shape)) continue;
    // For a corner top an empty corner type on either side never matches, so an untyped row cannot
    // serve even as the fallback.
    if (isAngular && (!row.angularType || row.angularType->empty() || angularType.empty() || *row.angularType != angularType))
      continue;
    if (row.size && *row.size == size) return &row;
    last = &row;
  }
  return last;
}

/* THE READERS: THE LIST */

void TlaxoPriceReaderUpdater::Register() {
  // The factory function is registered under the type name, and the component is created on a
  // scene object when that function is called.
  ExelManager::RegisterRouterType(kTypeName, [](engine::SceneObject& o) -> engine::Component* {
    return o.AddComponent<TlaxoPriceReaderUpdater>();
  });
}

void TlaxoPriceReaderUpdater2::Register() {
  ExelManager::RegisterRouterType(kTypeName, [](engine::SceneObject& o) -> engine::Component* {
    return o.AddComponent<TlaxoPriceReaderUpdater2>();
  });
}

// Fresh tables hold empty lists rather than null ones. The price category, category names and
// module code lists survive.
void TlaxoPriceReaderUpdater::ClearPrices() {
  modulesParsing = TlaxoModulesParsing();
  tableTopParsing = TlaxoTableTopParsing();
  equipmentParsing = AdditionalEquipmentParsing();
}

void TlaxoPriceReaderUpdater2::ClearPrices() {
  modulesParsing = TlaxoModulesParsing2();
  tableTopParsing = TlaxoTableTopParsing();
  equipmentParsing = AdditionalEquipmentParsing();
}

// Moves the rows out of `data`, so the caller must not read the modules from it afterwards.
void TlaxoPriceReaderUpdater2::TakeModules(TlaxoJsonData& data) {
  modulesParsing = data.tlaxoModulesParsing2 ? std::move(*data.tlaxoModulesParsing2) : TlaxoModulesParsing2();
}

// The order matters: everything that can throw on a bad list runs on a local copy, and the
// reader's tables are touched after it has succeeded. An empty or unreadable text therefore keeps
// the previous prices.
void TlaxoPriceReaderBase::FillDictionary(const JsonPriceData& data) {
  const std::string name = RouterName();
  if (!data.json || data.json->empty()) {
    engine::Log::Error("Tlaxo " + name + ": the price list is empty; the prices are kept");
    return;
  }
  TlaxoJsonData list;
  try {
    list = TlaxoJsonData::FromJson(rk::ParseJson(*data.json));
  } catch (const std::exception& e) {
    engine::Log::Error("Tlaxo " + name + ": the price list cannot be read: " + e.what());
    return;
  }
  // A part the list leaves out (or gives as null) is an empty table.
  TakeModules(list);
  tableTopParsing = list.tlaxoTableTopParsing ? std::move(*list.tlaxoTableTopParsing) : TlaxoTableTopParsing();
  equipmentParsing = list.equipmentParsing ? std::move(*list.equipmentParsing) : AdditionalEquipmentParsing();
}

// Also returns the router's name through `routerName`, overwriting what the caller passed.
std::string TlaxoPriceReaderBase::ToJson(std::string& routerName) {
  routerName = RouterName();
  TlaxoJsonData data;
  // The generation decides what goes here: the first resets the module part, the second copies its
  // table in.
  PutModules(data);
  data.tlaxoTableTopParsing = tableTopParsing;
  data.equipmentParsing = equipmentParsing;
  return engine::JsonDumpOrdered(data.ToJson(), false);
}

bool TlaxoPriceReaderBase::HoldsPrices() const {
  // A null list counts the same as an empty one.
  auto filled = [](const auto& rows) { return rows && !rows->empty(); };
  bool tabletops = false;
  ForEachTableTopList(tableTopParsing, [&](const char*, const TlaxoTableTopParsing::Rows& rows) {
    tabletops = tabletops || filled(rows);
  });
  return HasModuleRows() || tabletops || filled(equipmentParsing.panels) || filled(equipmentParsing.furniture) ||
         filled(equipmentParsing.promotionalItems);
}

/* THE DOWNLOAD */

std::string TlaxoPriceReaderBase::PriceFileAddress() const {
  return router_kit::ResourcesFileAddress(localPath);
}

// Returns without waiting for the download; the tables do not change through it.
void TlaxoPriceReaderBase::LoadAndSavePriceFileFromServer() { StartTask(DownloadPriceFile()); }

engine::Task TlaxoPriceReaderBase::DownloadPriceFile() {
  return router_kit::DownloadPriceFileAndDrop(PriceFileAddress(), kDownloadTimeoutSeconds);
}

/* PRICING */


float TlaxoPriceReaderBase::GetPriceFromTlaxoModule(const TlaxoModule& module, bool first, bool second, bool third,
                                                    bool four) {
  if (first) return module.firstGroupPrice;
  if (second) return module.secondGroupPrice;
  if (third) return module.thirdGroupPrice;
  if (four) return module.fourGroupPrice;
  return 0.0f;
}

const TlaxoModule* TlaxoPriceReaderBase::GetBufetModule(const std::optional<std::vector<TlaxoModule>>& modules,
                                                        const std::string& corpusName) {
  if (!modules) return nullptr;
  const std::string wanted = rk::Lower(corpusName);
  for (const TlaxoModule& module : *modules)
    if (EqualsIgnoringCase(module.name, wanted) && module.facadeNames && InList(*module.facadeNames, kBufets))
      return &module;
  return nullptr;
}

// Flags go by position: category i of `priceCategories` stands for price group i of a module row.
// "200-500" is at index 2, so `third` is set and thirdGroupPrice is used. Reordering the names
// shifts the prices. The size check allows a shorter list, and an unlisted category sets no flag,
// which makes the module price 0.
TlaxoPriceReaderBase::Categories TlaxoPriceReaderBase::CategoryFlags() const {
  Categories flags;
  auto is = [this](std::size_t i) { return i < priceCategories.size() && priceCategory == priceCategories[i]; };
  flags.first = is(0);
  flags.second = is(1);
  flags.third = is(2);
  flags.four = is(3);
  return flags;
}

// The code is compared whole and with case: "УМ" is a corner module, while a code in neither list
// counts as simple.
TlaxoPriceReaderBase::Kinds TlaxoPriceReaderBase::ModuleKinds(const PartsDictionary& parts) const {
  Kinds kinds;
  const std::string* corpus = rk::Find(parts, "Корпус");
  if (!corpus) return kinds;
  kinds.radius = InList(radiusModules, *corpus);
  kinds.angular = InList(angularModules, *corpus);
  kinds.simple = !kinds.radius && !kinds.angular;
  return kinds;
}

const TlaxoModule* TlaxoPriceReaderUpdater::GetModuleByCorpusNameAndFacadeName(const std::string& corpusName,
                                                                               const std::string& facadeName) const {
  if (!modulesParsing.modules) return nullptr;
  const std::string corpus = rk::Lower(corpusName), facade = rk::Lower(facadeName);
  for (const TlaxoModule& module : *modulesParsing.modules)
    if (EqualsIgnoringCase(module.name, corpus) && HasFacade(module, facade)) return &module;
  return nullptr;
}

const TlaxoModule* TlaxoPriceReaderUpdater2::GetModuleByCorpusNameAndFacadeName(
    const std::string& corpusName, const std::string& facadeName, const std::optional<std::string>& moduleColor) const {
  if (!modulesParsing.modules) return nullptr;
  const std::string corpus = rk::Lower(corpusName), facade = rk::Lower(facadeName);
  // An absent colour and an empty one both mean that the first row of the code and facade is
  // taken.
  const bool anyColour = !moduleColor || moduleColor->empty();
  const std::string colour = anyColour ? std::string() : rk::Lower(*moduleColor);
  const TlaxoModule* last = nullptr;
  for (const TlaxoModule& module : *modulesParsing.modules) {
    if (!EqualsIgnoringCase(module.name, corpus) || !HasFacade(module, facade)) continue;
    if (anyColour) return &module;
    if (module.color && !module.color->empty() && rk::Lower(*module.color) == colour) return &module;
    // Remembered in case no row has the wanted colour, so a known module still gets a price.
    last = &module;
  }
  return last;
}

// Works in stages that may overwrite each other: module row, tabletop, wall panel, tabletop sold
// alone. Their order decides which amount remains, so keep it. A missing part skips its stage
// rather than failing.
float TlaxoPriceReaderUpdater2::GetModulePrice(const PartsDictionary& parts) {
  const Categories flags = CategoryFlags();
  const Kinds kinds = ModuleKinds(parts);
  const std::string* corpus = rk::Find(parts, "Корпус");
  const std::string* system = rk::Find(parts, "Модульная система");
  const std::string* colour = rk::Find(parts, "Цвет");
  const bool bufet = system && rk::Contains(*system, kBufets);

  float modulePrice = 0.0f;
  if (corpus && system && colour) {
    // The facade line is what remains of the system's name: "Кухня Ульбена" becomes "Ульбена",
    // which is then sought in `facadeNames`.
    const std::string facade = rk::Trim(rk::RemoveAll(*system, "Кухня"));
    const TlaxoModule* found = nullptr;
    if (bufet) {
      found = GetBufetModule(*corpus);
    } else if (rk::Contains(*system, "Ульбена")) {
      bool gloss = false;
      // An empty text is contained in every string, so without this check a part with no colour
      // would count as gloss.
      if (!colour->empty()) {
        const std::string wanted = rk::Lower(*colour);
        for (const std::string& gl : glColors)
          if (rk::Contains(rk::Lower(gl), wanted)) gloss = true;
      }
      found = GetModuleByCorpusNameAndFacadeName(*corpus, facade, std::string(gloss ? "глянец" : "лдсп"));
      if (!found) found = GetModuleByCorpusNameAndFacadeName(*corpus, facade, std::nullopt);
    } else {
      found = GetModuleByCorpusNameAndFacadeName(*corpus, facade, std::nullopt);
    }
    // Without a row the module adds 0, and a tabletop can still be priced.
    if (found) modulePrice = GetPriceFromTlaxoModule(*found, flags.first, flags.second, flags.third, flags.four);
  }

  float tabletopPrice = 0.0f;
  const std::string* tabletop = rk::Find(parts, "Столешница2");
  std::vector<std::string> fields;
  if (tabletop) fields = rk::Split(*tabletop, "|");
  // The text must have exactly three fields, thickness, an unread one and size. "38|x|600" gives
  // thickness 38 and size "600"; any other count leaves the tabletop out.
  const bool threeFields = tabletop && fields.size() == 3;
  if (threeFields && corpus) {
    const TlaxoTableTop* row = tableTopParsing.GetTableTop(ThicknessOf(fields[0]), fields[2], kinds.angular,
                                                           kinds.simple, kinds.radius, *corpus);
    tabletopPrice = row ? row->price : 0.0f;
  }

  // A wall panel is sold without a tabletop, so that amount is dropped. If no panel has the
  // colour, the module price found above remains.
  if (corpus && rk::Contains(*corpus, "Стеновая панель") && equipmentParsing.panels &&
      !equipmentParsing.panels->empty() && colour) {
    tabletopPrice = 0.0f;
    if (const SimpleEquipment* panel = equipmentParsing.GetPanelByColor(*colour)) modulePrice = panel->price;
  }

  // For a tabletop sold alone the shape comes from words in the carcass name, not from
  // ModuleKinds. The row found replaces the earlier tabletop amount; if there is none, that amount
  // stays.
  if (corpus && rk::Contains(*corpus, "Столешница") && threeFields) {
    const bool angular = rk::Contains(*corpus, "угловая");
    const bool simple = rk::Contains(*corpus, "прямая");
    const bool radius = rk::Contains(*corpus, "радиусная") || rk::Contains(*corpus, "торцевая");
    // Matters for corner tops alone; GetTableTopByType ignores it for the other shapes.
    const std::string cornerType = rk::Contains(*corpus, "г_образная") ? "г_образная" : "скошенная";
    if (const TlaxoTableTop* row =
            tableTopParsing.GetTableTopByType(ThicknessOf(fields[0]), fields[2], angular, simple, radius, cornerType))
      tabletopPrice = row->price;
  }

  // The markup is applied once to the sum: a module of 5000 and a tabletop of 1200 go in as 6200.
  return GetPriceWithMarkup(modulePrice + tabletopPrice, Markup());
}

}  // namespace DuduverudIzeriv

/*
 * Prices kitchen modules of the factory Brisko from a JSON price list and turns that list back
 * into JSON. A text is parsed into a new BriskoPrice2Parsing, which replaces the router's current
 * list only once it has been read completely. GetModulePrice then picks rows by collection,
 * carcass code and price category, adds a tabletop row where one applies, and puts the markup on
 * the sum. The look-ups return pointers into the list's own vectors, so a pointer lasts only until
 * the list is replaced, cleared or resized. The carcass tables are searched through name indexes
 * built on first use, and rows renamed in place need Reindex().
 */
#include "prices/factories/brisko/BriskoPriceReaderUpdater2.h"

#include <cmath>
#include <exception>
#include <limits>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "prices/ExelManager.h"
#include "prices/factories/router/RouterDownload.h"

namespace DuduverudIzeriv {

using router_kit::Json;
using router_kit::Lower;
using router_kit::Norm;
using router_kit::ReadMember;
using router_kit::WriteValue;

/* JSON OF THE RECORDS */

void ReadValue(const Json& j, BriskoTableTop& row, const char* what) {
  // The checks throw instead of returning a status. A half-filled row does no harm, because
  // BriskoPrice2Parsing::FromJson fills a local list that is lost with the exception.
  router_kit::NeedObject(j, what);
  ReadMember(j, "titleSize", row.titleSize);
  ReadMember(j, "size", row.size);
  ReadMember(j, "firstPrice", row.firstPrice);
  ReadMember(j, "secondPrice", row.secondPrice);
  ReadMember(j, "firstColors", row.firstColors);
  ReadMember(j, "secondColors", row.secondColors);
  ReadMember(j, "isSimple", row.isSimple);
  ReadMember(j, "isAngular", row.isAngular);
  ReadMember(j, "isLeft", row.isLeft);
  ReadMember(j, "isRight", row.isRight);
}

void ReadValue(const Json& j, BriskoTableTopParsing& p, const char* what) {
  router_kit::NeedObject(j, what);
  ReadMember(j, "tableTops", p.tableTops);
  ReadMember(j, "tableTopsSaffrin", p.tableTopsSaffrin);
  ReadMember(j, "firstColors", p.firstColors);
  ReadMember(j, "secondColors", p.secondColors);
  ReadMember(j, "firstSaffrinColors", p.firstSaffrinColors);
  ReadMember(j, "secondSaffrinColors", p.secondSaffrinColors);
}

void ReadValue(const Json& j, BriskoVenlaModule& row, const char* what) {
  router_kit::NeedObject(j, what);
  ReadMember(j, "corpus", row.corpus);
  ReadMember(j, "basePrice", row.basePrice);
  ReadMember(j, "optPrice", row.optPrice);
  ReadMember(j, "superOptPrice", row.superOptPrice);
}

void ReadValue(const Json& j, BriskoVenlaParsing& p, const char* what) {
  router_kit::NeedObject(j, what);
  ReadMember(j, "modules", p.modules);
}

void ReadValue(const Json& j, BriskoSaffrinModule& row, const char* what) {
  router_kit::NeedObject(j, what);
  ReadMember(j, "isPlastic", row.isPlastic);
  ReadMember(j, "facade", row.facade);
  ReadMember(j, "facadePrice", row.facadePrice);
  ReadMember(j, "corpusName", row.corpusName);
  ReadMember(j, "corpusPrice", row.corpusPrice);
}

// The member names must stay equal to those in the matching ReadValue, or a list written by ToJson
// would not come back the same. Fields that no price rule reads, such as isSimple, are written
// too, so they survive the round trip.
Json WriteValue(const BriskoTableTop& row) {
  return Json{{"titleSize", row.titleSize},     {"size", row.size},
              {"firstPrice", row.firstPrice},   {"secondPrice", row.secondPrice},
              {"firstColors", WriteValue(row.firstColors)}, {"secondColors", WriteValue(row.secondColors)},
              {"isSimple", row.isSimple},       {"isAngular", row.isAngular},
              {"isLeft", row.isLeft},           {"isRight", row.isRight}};
}

Json WriteValue(const BriskoTableTopParsing& p) {
  return Json{{"tableTops", WriteValue(p.tableTops)},
              {"tableTopsSaffrin", WriteValue(p.tableTopsSaffrin)},
              {"firstColors", WriteValue(p.firstColors)},
              {"secondColors", WriteValue(p.secondColors)},
              {"firstSaffrinColors", WriteValue(p.firstSaffrinColors)},
              {"secondSaffrinColors", WriteValue(p.secondSaffrinColors)}};
}

Json WriteValue(const BriskoVenlaModule& row) {
  return Json{{"corpus", row.corpus},
              {"basePrice", row.basePrice},
              {"optPrice", row.optPrice},
              {"superOptPrice", row.superOptPrice}};
}

Json WriteValue(const BriskoVenlaParsing& p) { return Json{{"modules", WriteValue(p.modules)}}; }

Json WriteValue(const BriskoSaffrinModule& row) {
  return Json{{"isPlastic", row.isPlastic},
              {"facade", row.facade},
              {"facadePrice", row.facadePrice},
              {"corpusName", row.corpusName},
              {"corpusPrice", row.corpusPrice}};
}

/* RECORDS */

namespace {

// Linear search with both sides lower-cased but not trimmed: "OAK" finds "Oak", while "Oak " with
// a trailing space does not. An empty group holds nothing.
bool Holds(const std::vector<std::string>& colours, const std::string& colour) {
  const std::string wanted = Lower(colour);
  for (const std::string& c : colours)
    if (Lower(c) == wanted) return true;
  return false;
}

// Only the row's names are lower-cased here; `facade` must arrive already trimmed and lower-cased,
// as Find passes it. A mixed-case argument would match nothing.
bool OffersCollection(const BriskoModule& row, const std::string& facade) {
  for (const std::string& name : row.facadeNames)
    if (Lower(name) == facade) return true;
  return false;
}

// The wanted name is trimmed and lower-cased, the row's name only lower-cased, so a stored name
// with outer spaces is not found. The plastic flag is part of the match: one carcass can have a
// plastic and a non-plastic row with different prices, and a row of the other kind is never taken
// as a substitute.
const BriskoSaffrinModule* FindSaffrin(const std::vector<BriskoSaffrinModule>& rows, const std::string& corpusName,
                                       bool isPlastic) {
  const std::string wanted = Norm(corpusName);
  for (const BriskoSaffrinModule& row : rows)
    if (Lower(row.corpusName) == wanted && row.isPlastic == isPlastic) return &row;
  return nullptr;
}

// One pass that keeps the best candidate so far but returns at once on an exact length, even when
// a near row was seen earlier. For a request of 700 with rows 600 and 1200 the distances are 100
// and 500, so the 600 row wins. The pointer refers to an element of `rows`, which must therefore
// outlive the call.
const BriskoTableTop* Nearest(const std::vector<BriskoTableTop>& rows, std::int32_t titleSize, std::int32_t size,
                              bool isAngular, bool isLeft, bool isRight) {
  const BriskoTableTop* best = nullptr;
  double bestDistance = std::numeric_limits<double>::infinity();
  for (const BriskoTableTop& row : rows) {
    // Thickness and the three variant flags are hard conditions; only the length may deviate. A
    // left-hand row is not offered for a right-hand request, however close its length.
    if (row.isAngular != isAngular || row.isLeft != isLeft || row.isRight != isRight || row.titleSize != titleSize)
      continue;
    if (row.size == static_cast<float>(size)) return &row;
    // The row's fraction is cut off before measuring: a row of 600.7 is at distance 0 from a
    // request for 600. It still does not count as exact above, so the scan goes on and a later row
    // of exactly 600 takes precedence.
    const double distance = std::fabs(std::trunc(static_cast<double>(row.size)) - size);
    // Both comparisons are strict. A row exactly 1000 mm away is refused, and of two equally
    // distant rows the earlier stays: for 900 with rows 600 and 1200, both 300 away, the 600 row
    // is kept if it comes first.
    if (distance < 1000.0 && distance < bestDistance) {
      best = &row;
      bestDistance = distance;
    }
  }
  return best;
}

// Unlike Nearest, there is no tolerance: the row's float length must equal the whole-number
// request, so a row of 600.5 matches no request at all. The first match in list order is returned.
const BriskoTableTop* Exact(const std::vector<BriskoTableTop>& rows, std::int32_t titleSize, std::int32_t size,
                            bool isAngular, bool isLeft, bool isRight) {
  for (const BriskoTableTop& row : rows)
    if (row.isAngular == isAngular && row.isLeft == isLeft && row.isRight == isRight && row.titleSize == titleSize &&
        row.size == static_cast<float>(size))
      return &row;
  return nullptr;
}

// Stands in for the tabletop rows when the list has no tabletop part. It returns a reference to a
// static vector so that the conditional expressions in the look-ups stay references on both
// branches. Returned by value, it would make them copy the rows into a temporary, and the row
// pointer they return would dangle.
const std::vector<BriskoTableTop>& NoTops() {
  static const std::vector<BriskoTableTop> none;
  return none;
}

}  // namespace

bool BriskoTableTop::isFirstColor(const std::string& color) const { return Holds(firstColors, color); }
bool BriskoTableTop::isSecondColor(const std::string& color) const { return Holds(secondColors, color); }

// Neither side is trimmed here, unlike the carcass and Saffrin look-ups, so outer spaces in the
// argument prevent a match.
const BriskoVenlaModule* BriskoVenlaParsing::GetModule(const std::string& corpusName) const {
  const std::string wanted = Lower(corpusName);
  for (const BriskoVenlaModule& row : modules)
    if (Lower(row.corpus) == wanted) return &row;
  return nullptr;
}

/* THE LIST */

BriskoPrice2Parsing BriskoPrice2Parsing::FromJson(const Json& json) {
  router_kit::NeedObject(json, "the Brisko price list");
  // At least one known member must be present before anything is read. Without this check an
  // unrelated object, for instance {"a": 1}, could pass as an empty list and replace good prices.
  // One of the eight names is enough, whatever its content; a wrong kind is caught by the reads
  // below.
  bool any = false;
  for (const char* name : {"tableTopParsing", "venlaParsing", "optModules", "optUpperModules", "superoptModules",
                           "superoptUpperModules", "optBriskoSaffrinModules", "superoptBriskoSaffrinModules"})
    any = any || json.contains(name);
  if (!any) throw router_kit::PriceRuleError("the text has none of the Brisko price list's members");
  BriskoPrice2Parsing p;
  ReadMember(json, "tableTopParsing", p.tableTopParsing);
  ReadMember(json, "venlaParsing", p.venlaParsing);
  ReadMember(json, "optModules", p.optModules);
  ReadMember(json, "optUpperModules", p.optUpperModules);
  ReadMember(json, "superoptModules", p.superoptModules);
  ReadMember(json, "superoptUpperModules", p.superoptUpperModules);
  ReadMember(json, "optBriskoSaffrinModules", p.optBriskoSaffrinModules);
  ReadMember(json, "superoptBriskoSaffrinModules", p.superoptBriskoSaffrinModules);
  return p;
}

// All eight names are written even when their tables are empty, so the output of an emptied list
// still passes the member check in FromJson.
Json BriskoPrice2Parsing::ToJson() const {
  return Json{{"tableTopParsing", WriteValue(tableTopParsing)},
              {"venlaParsing", WriteValue(venlaParsing)},
              {"optModules", WriteValue(optModules)},
              {"optUpperModules", WriteValue(optUpperModules)},
              {"superoptModules", WriteValue(superoptModules)},
              {"superoptUpperModules", WriteValue(superoptUpperModules)},
              {"optBriskoSaffrinModules", WriteValue(optBriskoSaffrinModules)},
              {"superoptBriskoSaffrinModules", WriteValue(superoptBriskoSaffrinModules)}};
}

// Finds a row in two steps: the index gives the positions of the rows with this carcass name, then
// the first of them that offers the collection is taken. `index` must be the one kept for `rows`;
// pairing it with another table of the same length would go unnoticed and give wrong positions.
// The method is const but may rebuild the mutable index, so even look-ups must not run on two
// threads at once.
const BriskoModule* BriskoPrice2Parsing::Find(const std::vector<BriskoModule>& rows, TableIndex& index,
                                              const std::string& corpusName, const std::string& facadeName) const {
  // Only the length is compared, so a rename in place, or one row removed and another added,
  // leaves the old index in use until Reindex(). The initial value -1, the largest size_t, matches
  // no real length and forces the first build.
  if (index.rows != rows.size()) {
    index.byLower.clear();
    index.byLower.reserve(rows.size());
    // Positions are stored rather than pointers, so the index stays right when the vector's
    // storage moves. They are appended in ascending order, which is what makes the first row of
    // the list win below.
    for (std::size_t i = 0; i < rows.size(); ++i) index.byLower[Lower(rows[i].corpusName)].push_back(i);
    // Set last: if the build is cut short by an exception, the old count still differs from the
    // table's length and the next look-up starts over.
    index.rows = rows.size();
  }
  const auto it = index.byLower.find(Norm(corpusName));
  if (it == index.byLower.end()) return nullptr;
  const std::string facade = Norm(facadeName);
  // Several rows may share a carcass name with different facade sets. If rows 3 and 7 have the
  // same name and only row 7 offers the wanted collection, row 7 is returned; a name match without
  // the collection is no match.
  for (const std::size_t i : it->second)
    if (OffersCollection(rows[i], facade)) return &rows[i];
  return nullptr;
}

// Only marks the four indexes as stale; each is rebuilt by the next Find on its table. It can be
// const because the indexes are mutable.
void BriskoPrice2Parsing::Reindex() const {
  for (TableIndex* index : {&optIndex_, &optUpperIndex_, &superoptIndex_, &superoptUpperIndex_})
    index->rows = static_cast<std::size_t>(-1);
}

// The two optional parts are created empty, whereas a newly constructed list has them absent.
// Assigning the whole object also replaces the four indexes with unbuilt ones, so no old row
// positions survive the clearing.
void BriskoPrice2Parsing::ClearPrices() {
  BriskoPrice2Parsing empty;
  empty.tableTopParsing.emplace();
  empty.venlaParsing.emplace();
  *this = std::move(empty);
}

std::unordered_map<std::string, float> BriskoPrice2Parsing::GetFullDictionary(const std::string& saffrinName) const {
  std::unordered_map<std::string, float> d;
  FillFullDictionary(d, saffrinName);
  return d;
}

// Counts facade names, not facade prices, because ForEachFullEntry puts one entry per name and
// takes 0 for a missing price. Repeated keys are counted as well, so the number is an upper bound
// for the dictionary's size, which suits a reserve. Venla rows and tabletops are not part of it.
std::size_t BriskoPrice2Parsing::FullEntries() const {
  std::size_t rows = optBriskoSaffrinModules.size() + superoptBriskoSaffrinModules.size();
  for (const auto* table : {&optModules, &optUpperModules, &superoptModules, &superoptUpperModules})
    for (const BriskoModule& row : *table) rows += row.facadeNames.size();
  return rows;
}

void BriskoPrice2Parsing::FillFullDictionary(std::unordered_map<std::string, float>& d,
                                             const std::string& saffrinName) const {
  d.clear();
  d.reserve(FullEntries());
  std::string key;  // one buffer for every key; a key is copied only when it is new
  ForEachFullEntry(saffrinName, [&d, &key](const char* prefix, const std::string& carcass, const std::string& name,
                                           float price) {
    key.assign(prefix);
    key += carcass;
    key += ' ';
    key += name;
    // try_emplace leaves an existing key alone, so the first row wins. A carcass at 1000 with a
    // facade set at 500 is stored as 1500, and a later row with the same key does not change that.
    d.try_emplace(key, price);
  });
}

// The opt flag takes precedence if both are set. With neither, as for the category "баз", there is
// no table to search and the result is null. Ordinary and tall carcasses are separate tables, so a
// caller that does not know which one holds the code has to ask twice.
const BriskoModule* BriskoPrice2Parsing::GetBriskoModule(const std::string& corpusName, const std::string& facadeName,
                                                         bool isOpt, bool isSuperOpt, bool isUpper) const {
  if (isOpt)
    return isUpper ? GetOptUpperBriskoModuleByCorpusNameAndFacadeName(corpusName, facadeName)
                   : GetOptBriskoModuleByCorpusNameAndFacadeName(corpusName, facadeName);
  if (isSuperOpt)
    return isUpper ? GetSuperOptUpperBriskoModuleByCorpusNameAndFacadeName(corpusName, facadeName)
                   : GetSuperOptBriskoModuleByCorpusNameAndFacadeName(corpusName, facadeName);
  return nullptr;
}

const BriskoModule* BriskoPrice2Parsing::GetOptBriskoModuleByCorpusNameAndFacadeName(
    const std::string& corpusName, const std::string& facadeName) const {
  return Find(optModules, optIndex_, corpusName, facadeName);
}
const BriskoModule* BriskoPrice2Parsing::GetOptUpperBriskoModuleByCorpusNameAndFacadeName(
    const std::string& corpusName, const std::string& facadeName) const {
  return Find(optUpperModules, optUpperIndex_, corpusName, facadeName);
}
const BriskoModule* BriskoPrice2Parsing::GetSuperOptBriskoModuleByCorpusNameAndFacadeName(
    const std::string& corpusName, const std::string& facadeName) const {
  return Find(superoptModules, superoptIndex_, corpusName, facadeName);
}
const BriskoModule* BriskoPrice2Parsing::GetSuperOptUpperBriskoModuleByCorpusNameAndFacadeName(
    const std::string& corpusName, const std::string& facadeName) const {
  return Find(superoptUpperModules, superoptUpperIndex_, corpusName, facadeName);
}

const BriskoSaffrinModule* BriskoPrice2Parsing::GetBriskoSaffrinModule(const std::string& corpusName, bool isPlastic,
                                                                       bool isOpt, bool isSuperOpt) const {
  if (isOpt) return GetOptBriskoSaffrinModule(corpusName, isPlastic);
  if (isSuperOpt) return GetSuperOptBriskoSaffrinModule(corpusName, isPlastic);
  return nullptr;
}
const BriskoSaffrinModule* BriskoPrice2Parsing::GetOptBriskoSaffrinModule(const std::string& corpusName,
                                                                          bool isPlastic) const {
  return FindSaffrin(optBriskoSaffrinModules, corpusName, isPlastic);
}
const BriskoSaffrinModule* BriskoPrice2Parsing::GetSuperOptBriskoSaffrinModule(const std::string& corpusName,
                                                                               bool isPlastic) const {
  return FindSaffrin(superoptBriskoSaffrinModules, corpusName, isPlastic);
}

const BriskoVenlaModule* BriskoPrice2Parsing::GetVenlaModule(const std::string& corpusName) const {
  return venlaParsing ? venlaParsing->GetModule(corpusName) : nullptr;
}

// Works without a tabletop part too: the search then runs over the empty list and returns null.
const BriskoTableTop* BriskoPrice2Parsing::GetTableTopByTitleSizeAndSizeAndColor(std::int32_t titleSize,
                                                                                 std::int32_t size, bool isAngular,
                                                                                 bool isLeft, bool isRight) const {
  return Nearest(tableTopParsing ? tableTopParsing->tableTops : NoTops(), titleSize, size, isAngular, isLeft, isRight);
}
const BriskoTableTop* BriskoPrice2Parsing::GetTableTopSaffrinByTitleSizeAndSizeAndColor(std::int32_t titleSize,
                                                                                        std::int32_t size,
                                                                                        bool isAngular, bool isLeft,
                                                                                        bool isRight) const {
  return Nearest(tableTopParsing ? tableTopParsing->tableTopsSaffrin : NoTops(), titleSize, size, isAngular, isLeft,
                 isRight);
}
const BriskoTableTop* BriskoPrice2Parsing::GetTableTop(std::int32_t titleSize, std::int32_t size, bool isAngular,
                                                       bool isLeft, bool isRight) const {
  return Exact(tableTopParsing ? tableTopParsing->tableTops : NoTops(), titleSize, size, isAngular, isLeft, isRight);
}
const BriskoTableTop* BriskoPrice2Parsing::GetTableTopForSaffrin(std::int32_t titleSize, std::int32_t size,
                                                                 bool isAngular, bool isLeft, bool isRight) const {
  return Exact(tableTopParsing ? tableTopParsing->tableTopsSaffrin : NoTops(), titleSize, size, isAngular, isLeft,
               isRight);
}

/* THE ROUTER */

void BriskoPriceReaderUpdater2::Register() {
  // The lambda attaches the component to the scene object it is given and returns it as the base
  // type. kTypeName is the name the router is registered under, so changing it changes the name by
  // which it can be requested.
  ExelManager::RegisterRouterType(kTypeName, [](engine::SceneObject& o) -> engine::Component* {
    return o.AddComponent<BriskoPriceReaderUpdater2>();
  });
}

// Returns true only when the list was replaced. FromJson finishes before the assignment, so an
// exception leaves the previous list and its prices in place. Row pointers taken from the old list
// are invalid after a success.
bool BriskoPriceReaderUpdater2::Load(const std::string& text, bool log) {
  try {
    const Json json = router_kit::ParseJson(text);
    // The text "null" is what ToJson gives when there is no list. It is turned down without a log
    // entry and does not remove the current list.
    if (json.is_null()) return false;
    briskoPriceParsing = BriskoPrice2Parsing::FromJson(json);
    return true;
  } catch (const std::exception& e) {
    if (log) engine::Log::Error("[" + RouterName() + "] The price text does not read: " + e.what());
  }
  return false;
}

bool BriskoPriceReaderUpdater2::Read(const std::string& text) { return Load(text, true); }

void BriskoPriceReaderUpdater2::FillDictionary(const JsonPriceData& data) {
  if (!data.json) {
    engine::Log::Error("[" + RouterName() + "] The price text does not read: there is none");
    return;
  }
  Load(*data.json, true);
}

std::string BriskoPriceReaderUpdater2::ToJson(std::string& routerName) {
  routerName = RouterName();
  return briskoPriceParsing ? briskoPriceParsing->ToJson().dump() : std::string("null");
}

// Empties a loaded list but keeps it present, so ToJson afterwards writes an object with empty
// tables instead of "null". Without a list nothing is created.
void BriskoPriceReaderUpdater2::ClearPrices() {
  if (briskoPriceParsing) briskoPriceParsing->ClearPrices();
}

// Returns a reference to a member that the next call refills, so a caller that wants to keep the
// prices must copy them. The keys are put together from the same pieces as in FillFullDictionary,
// with the first row of a key winning.
const std::unordered_map<std::string, float>& BriskoPriceReaderUpdater2::GetAllModulesPrice() {
  fullNodes_.Drop(fullDictionary_);
  if (!briskoPriceParsing) return fullDictionary_;
  try {
    fullNodes_.Begin();
    fullNodes_.Reserve(fullDictionary_, briskoPriceParsing->FullEntries());
    briskoPriceParsing->ForEachFullEntry(
        saffrinName, [this](const char* prefix, const std::string& carcass, const std::string& name, float price) {
          fullNodes_.PutFirst(fullDictionary_, {prefix, carcass, " ", name}, price);
        });
    fullNodes_.End(fullDictionary_);
  } catch (const std::exception& e) {
    engine::Log::Error("[" + RouterName() + "] The price list cannot be listed: " + e.what());
    // A listing that broke off halfway is thrown away, so the caller gets an empty dictionary and
    // not a partial one. The node helper is reset with it, since the entries it worked on are
    // gone.
    fullDictionary_.clear();
    fullNodes_.Forget();
  }
  return fullDictionary_;
}

// Adds up carcass, facade set and tabletop, each 0 when its row is missing, and applies the markup
// once to the sum. The collection decides which tables are used: Venla has its own, Saffrin has
// one per category, and other collections use the ordinary and tall carcass tables.
float BriskoPriceReaderUpdater2::GetModulePrice(const PartsDictionary& parts) {
  // A price asked before the first list was loaded is 0: the price manager loads the list first.
  if (!briskoPriceParsing) return 0.0f;
  const BriskoPrice2Parsing& list = *briskoPriceParsing;
  // The category is compared exactly, so at most one flag is true and an unknown text sets none.
  // Under "баз" only Venla rows give a carcass price, while tabletop prices do not depend on the
  // category.
  const bool isBase = priceCategory == "баз", isOpt = priceCategory == "опт", isSuperOpt = priceCategory == "суперопт";
  float carcass = 0.0f, facade = 0.0f, tabletop = 0.0f;
  bool tabletopAllowed = true;
  PreparedModule m = PrepareModule(parts);
  if (m.priced) {
    if (m.collection == venlaName) {
      if (const BriskoVenlaModule* row = list.GetVenlaModule(m.code))
        carcass = isBase ? row->basePrice : isOpt ? row->optPrice : isSuperOpt ? row->superOptPrice : 0.0f;
      // A Venla module is priced without a tabletop even if the parts name one, and also when its
      // row was not found.
      tabletopAllowed = false;
    } else if (m.collection == saffrinName) {
      // The colour text decides between the plastic and the non-plastic row; it is looked at only
      // for Saffrin.
      const bool plastic = router_kit::Contains(Lower(router_kit::Need(parts, "Цвет")), "пластик");
      const BriskoSaffrinModule* row = list.GetBriskoSaffrinModule(m.code, plastic, isOpt, isSuperOpt);
      // The code as given goes first, so a row whose own name contains "(2)" is preferred over the
      // row without it.
      if (!row) row = list.GetBriskoSaffrinModule(router_kit::RemoveAll(m.code, "(2)"), plastic, isOpt, isSuperOpt);
      if (row) {
        carcass = row->corpusPrice;
        facade = row->facadePrice;
      }
    } else {
      // This one code needs its own spelling: the general fallback below would turn "шн(2)я 800"
      // into "шня 800", losing the 2 that the wanted name "шн2я 800" keeps. It has to happen
      // before the first look-up.
      if (m.code == "шн(2)я 800") m.code = "шн2я 800";
      // The order sets the priority: ordinary carcasses, then tall ones, then tall ones again with
      // "(2)" removed from the code. A later look-up runs only if the earlier ones found nothing.
      const BriskoModule* row = list.GetBriskoModule(m.code, m.collection, isOpt, isSuperOpt, false);
      if (!row) row = list.GetBriskoModule(m.code, m.collection, isOpt, isSuperOpt, true);
      if (!row) row = list.GetBriskoModule(router_kit::RemoveAll(m.code, "(2)"), m.collection, isOpt, isSuperOpt, true);
      if (row) {
        carcass = row->corpusPrice;
        facade = row->GetPriceByFacadeName(m.collection);
      }
    }
  }
  // The variant is taken from rawCode, not from `code`, which may have been rewritten above.
  // Without a "Корпус" part the default variant is used.
  const Variant v = router_kit::Find(parts, "Корпус") ? VariantOf(m.rawCode) : Variant();
  const std::string* top = router_kit::Find(parts, "Столешница2");
  TabletopRequest request;
  // The tabletop is independent of the carcass result, so it can be priced when no carcass row was
  // found. Both parts must be present, though the orientation's value is not read here. `request`
  // is used only after ReadTabletopPart has returned true.
  if (tabletopAllowed && top && router_kit::Find(parts, "Ориентация") && ReadTabletopPart(*top, request)) {
    const BriskoTableTop* row =
        m.collection == saffrinName
            ? list.GetTableTopSaffrinByTitleSizeAndSizeAndColor(request.thickness, request.length, v.angular, v.left, v.right)
            : list.GetTableTopByTitleSizeAndSizeAndColor(request.thickness, request.length, v.angular, v.left, v.right);
    // The first colour group is asked first, so a colour listed in both groups gets the first
    // price. A colour in neither adds 0, even though a row of fitting size exists.
    if (row) tabletop = row->isFirstColor(request.colour) ? row->firstPrice : row->isSecondColor(request.colour) ? row->secondPrice : 0.0f;
  }
  return GetPriceWithMarkup(carcass + facade + tabletop, Markup());
}

std::string BriskoPriceReaderUpdater2::PriceFileAddress() const { return router_kit::ResourcesFileAddress(localPath); }

void BriskoPriceReaderUpdater2::LoadAndSavePriceFileFromServer() {
  StartTask(router_kit::DownloadPriceFileAndDrop(PriceFileAddress(), kDownloadTimeoutSeconds));
}

}  // namespace DuduverudIzeriv

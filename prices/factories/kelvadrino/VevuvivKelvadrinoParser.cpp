/*
 * Reads, writes and searches the factory's price list and its two side tables. The Fields
 * overloads tie JSON keys to members, and the readers turn a text into rows, aliases or special
 * modules. FromJson ends with Reindex, which groups row positions by normalised module system and
 * name. FindNormalisedModule answers from that index while its row count fits the list and scans
 * the rows otherwise; both roads are built to pick the same row and raise the same errors.
 */
#include "prices/factories/kelvadrino/VevuvivKelvadrinoParser.h"

#include <algorithm>
#include <atomic>

namespace DuduverudIzeriv {

using router_kit::Field;
using router_kit::Json;
using router_kit::NeedObject;
using router_kit::Norm;
using router_kit::PriceRuleError;
using router_kit::ReadMember;
using router_kit::ReadValue;
using router_kit::WriteValue;

/* JSON FORMS */

auto Fields(const VevuvivKelvadrinoModule*) {
  using R = VevuvivKelvadrinoModule;
  // Each key is the member's name in the stored price text, so a changed key no longer fits texts
  // written before.
  return std::tuple{Field{"name", &R::name}, Field{"fullName", &R::fullName}, Field{"ms", &R::ms},
                    Field{"section", &R::section}, Field{"collection", &R::collection},
                    Field{"desc", &R::desc}, Field{"fullDesc", &R::fullDesc}, Field{"article", &R::article},
                    Field{"category", &R::category}, Field{"price", &R::price},
                    Field{"retailPrice", &R::retailPrice}};
}

auto Fields(const VevuvivKelvadrinoMSAlias*) {
  using R = VevuvivKelvadrinoMSAlias;
  return std::tuple{Field{"ms", &R::ms}, Field{"alias", &R::alias}};
}

void ReadValue(const Json& j, VevuvivKelvadrinoSpecElementType& value, const char* what) {
  // The names stand in the order of the enum's values, CORPUS 0 to OTHER 3; a new kind has to take
  // the same place in both.
  static constexpr const char* kNames[] = {"CORPUS", "FACADE", "MODULE", "OTHER"};
  router_kit::ReadEnum(j, value, what, "element kind", kNames);
}
// Written as its number, so MODULE becomes 2.
Json WriteValue(VevuvivKelvadrinoSpecElementType value) { return static_cast<std::int32_t>(value); }

auto Fields(const VevuvivKelvadrinoSpecElement*) {
  using R = VevuvivKelvadrinoSpecElement;
  return std::tuple{Field{"name", &R::name}, Field{"desc", &R::desc}, Field{"searchMS", &R::searchMS},
                    Field{"isUseColor", &R::isUseColor}, Field{"isUseMS", &R::isUseMS}, Field{"amount", &R::amount},
                    Field{"type", &R::type}};
}

auto Fields(const VevuvivKelvadrinoSpecModule*) {
  using R = VevuvivKelvadrinoSpecModule;
  return std::tuple{Field{"name", &R::name}, Field{"ms", &R::ms}, Field{"moduleSystems", &R::moduleSystems},
                    Field{"elements", &R::elements}};
}

namespace {

template <class T>
std::vector<T> ReadArray(const std::string& text, const char* what) {
  const Json json = router_kit::ParseJson(text);
  // Text that is valid JSON but no array, such as an object, is refused here with the table's name
  // in the message.
  if (!json.is_array()) throw PriceRuleError(std::string(what) + " are no list");
  std::vector<T> read;
  ReadValue(json, read, what);
  return read;
}

}  // namespace

std::vector<VevuvivKelvadrinoMSAlias> ReadVevuvivKelvadrinoAliases(const std::string& text) {
  return ReadArray<VevuvivKelvadrinoMSAlias>(text, "the module-system aliases");
}
std::vector<VevuvivKelvadrinoSpecModule> ReadVevuvivKelvadrinoSpecModules(const std::string& text) {
  return ReadArray<VevuvivKelvadrinoSpecModule>(text, "the special modules");
}
Json WriteVevuvivKelvadrinoAliases(const std::vector<VevuvivKelvadrinoMSAlias>& aliases) { return WriteValue(aliases); }
Json WriteVevuvivKelvadrinoSpecModules(const std::vector<VevuvivKelvadrinoSpecModule>& modules) {
  return WriteValue(modules);
}

// Sorts pairs of lower-case name and old position, so each name is lowered once and not at every
// comparison. Names "Б", "а" and an absent one come out as absent, "а", "Б".
void SortVevuvivKelvadrinoSpecModules(std::vector<VevuvivKelvadrinoSpecModule>& modules) {
  // UTF-8 texts compare byte by byte in the order of their code points.
  std::vector<std::pair<std::string, std::size_t>> keys;
  keys.reserve(modules.size());
  for (std::size_t i = 0; i < modules.size(); ++i) keys.emplace_back(router_kit::Lower(modules[i].name.value_or("")), i);
  std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<VevuvivKelvadrinoSpecModule> sorted;
  sorted.reserve(modules.size());
  // Each position occurs once among the keys, so no module is moved from twice.
  for (const auto& [key, i] : keys) sorted.push_back(std::move(modules[i]));
  modules = std::move(sorted);
}

/* THE PRICE LIST */

VevuvivKelvadrinoParser VevuvivKelvadrinoParser::FromJson(const Json& json) {
  NeedObject(json, "the Vevuviv Kelvadrino price list");
  VevuvivKelvadrinoParser parser;
  ReadMember(json, "nameCellColumn", parser.nameCellColumn);
  ReadMember(json, "priceCellColumn", parser.priceCellColumn);
  ReadMember(json, "price2CellColumn", parser.price2CellColumn);
  ReadMember(json, "msCellColumn", parser.msCellColumn);
  ReadMember(json, "articleCellColumn", parser.articleCellColumn);
  ReadMember(json, "categoryCellColumn", parser.categoryCellColumn);
  ReadMember(json, "descCellColumn", parser.descCellColumn);
  ReadMember(json, "sectionCellColumn", parser.sectionCellColumn);
  ReadMember(json, "modules", parser.modules);
  // The index has to be built after the rows are in, since it stores their positions.
  parser.Reindex();
  return parser;
}

Json VevuvivKelvadrinoParser::ToJson() const {
  Json j = Json::object();
  j["nameCellColumn"] = nameCellColumn;
  j["priceCellColumn"] = priceCellColumn;
  j["price2CellColumn"] = price2CellColumn;
  j["msCellColumn"] = msCellColumn;
  j["articleCellColumn"] = articleCellColumn;
  j["categoryCellColumn"] = categoryCellColumn;
  j["descCellColumn"] = descCellColumn;
  j["sectionCellColumn"] = sectionCellColumn;
  j["modules"] = WriteValue(modules);
  return j;
}

// Copies the numbers whatever `inited` says; the caller tests that flag. Rows and index are not
// touched.
void VevuvivKelvadrinoParser::SetColumns(const ParserColumnsConfig& config) {
  nameCellColumn = config.nameCellColumn;
  priceCellColumn = config.priceCellColumn;
  price2CellColumn = config.price2CellColumn;
  msCellColumn = config.msCellColumn;
  articleCellColumn = config.articleCellColumn;
  categoryCellColumn = config.categoryCellColumn;
  descCellColumn = config.descCellColumn;
  sectionCellColumn = config.sectionCellColumn;
}

namespace {

// The separator keeps pairs apart that would run together: "ab" with "c" and "a" with "bc" give
// different keys.
std::string IndexKey(const std::string& ms, const std::string& name) { return ms + '\x1f' + name; }

}  // namespace

void VevuvivKelvadrinoParser::Reindex() {
  // One counter serves all parsers, and it is raised before use, so the first index gets 1 and 0
  // stays free to mean that there is no usable index.
  static std::atomic<std::uint64_t> versions{0};
  // The new index is filled apart and replaces the old one only at the end; a copy of the parser
  // that shares the old one keeps it unchanged.
  auto index = std::make_shared<Index>();
  index->count = modules.size();
  index->version = ++versions;
  index->rows.reserve(modules.size());
  for (std::size_t i = 0; i < modules.size(); ++i) {
    const VevuvivKelvadrinoModule& row = modules[i];
    if (!row.ms || !row.name) {
      // Rows that cannot be keyed stay out of the map, but the position of the first is kept so
      // that look-ups can still report it.
      if (index->firstBroken == SIZE_MAX) index->firstBroken = i;
      continue;
    }
    // The first row of a key stays in the entry and later ones queue behind it: rows 4 and 9 with
    // equal keys give first 4 and more {9}.
    const auto [entry, added] = index->rows.try_emplace(IndexKey(Norm(*row.ms), Norm(*row.name)), Index::Rows{i, {}});
    if (!added) entry->second.more.push_back(i);
  }
  index_ = std::move(index);
}

const VevuvivKelvadrinoModule* VevuvivKelvadrinoParser::FindModule(const std::string& ms, const std::string& name,
                                                                  const std::string& desc, bool isUseColor,
                                                                  const std::string& colorCategory) const {
  // An empty description stays empty, which switches the description test off.
  return FindNormalisedModule(Norm(ms), Norm(name), desc.empty() ? std::string() : Norm(desc), isUseColor,
                              colorCategory);
}

const VevuvivKelvadrinoModule* VevuvivKelvadrinoParser::FindNormalisedModule(const std::string& m, const std::string& n,
                                                                            const std::string& d, bool isUseColor,
                                                                            const std::string& colorCategory) const {
  // The further tests of a row whose module system and name match.
  const auto fits = [&](const VevuvivKelvadrinoModule& row) {
    if (!d.empty()) {
      // Raised only for a row whose module system and name already match, so rows of other
      // furniture may lack a description.
      if (!row.desc) throw PriceRuleError("a price row of " + m + " " + n + " has no description");
      if (Norm(*row.desc) != d) return false;
    }
    return !isUseColor || row.category.value_or("") == colorCategory;
  };
  const auto broken = [] { return PriceRuleError("a price row has no module system or name"); };
  // Only the number of rows is compared, so a row edited in place goes unnoticed until Reindex is
  // called.
  if (!index_ || index_->count != modules.size()) {
    for (const VevuvivKelvadrinoModule& row : modules) {
      if (!row.ms || !row.name) throw broken();
      if (Norm(*row.ms) == m && Norm(*row.name) == n && fits(row)) return &row;
    }
    return nullptr;
  }
  // The key written into a buffer kept between look-ups (main thread only).
  static thread_local std::string key;
  // Has to build exactly the form of IndexKey, or no row would be found.
  key.assign(m).append(1, '\x1f').append(n);
  const auto found = index_->rows.find(key);
  if (found != index_->rows.end()) {
    const auto row = [&](std::size_t i) -> const VevuvivKelvadrinoModule* {
      // A scan would have met the broken row before this one. With the first broken row at 5, a
      // match at 3 is returned, while a candidate at 8 raises the error. Without broken rows the
      // limit is SIZE_MAX and the test cannot succeed.
      if (i > index_->firstBroken) throw broken();
      return fits(modules[i]) ? &modules[i] : nullptr;
    };
    if (const VevuvivKelvadrinoModule* first = row(found->second.first)) return first;
    // The positions were added in ascending order, so the first fitting one is also the first in
    // the list.
    for (const std::size_t i : found->second.more)
      if (const VevuvivKelvadrinoModule* next = row(i)) return next;
  }
  // Without a match a scan would have run through the whole list and met the broken row, so the
  // same error is raised here.
  if (index_->firstBroken != SIZE_MAX) throw broken();
  return nullptr;
}

}  // namespace DuduverudIzeriv

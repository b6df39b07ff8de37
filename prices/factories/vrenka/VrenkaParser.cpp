/*
 * Turns Vrenka's JSON price text into rows and back, and finds the row for a piece by its texts.
 * Reading goes from the list through the row readers to a shared field reader, then builds an
 * index of normalised texts that runs parallel to the rows. The look-ups normalise their arguments
 * in the same way and compare them with that index, so row i and index entry i must belong
 * together. They answer pointers into the row vectors, which hold until those rows are changed or
 * the parser is replaced.
 */
#include "prices/factories/vrenka/VrenkaParser.h"

namespace DuduverudIzeriv {

using router_kit::Contains;
using router_kit::Json;
using router_kit::Lower;
using router_kit::NeedObject;
using router_kit::Norm;
using router_kit::PriceRuleError;
using router_kit::ReadMember;
using router_kit::ReadValue;
using router_kit::WriteValue;

std::string VrenkaModule::FullName() const {
  if (fullName && !fullName->empty()) return *fullName;
  return name.value_or("");
}

/* JSON FORMS OF THE ROWS */

namespace {

// The position of a name is the value of its enumerator, and both directions of the conversion
// rely on it. A new kind needs its name at the matching position here and wider limits (4 and 5)
// in the reader below.
constexpr const char* kTypeNames[] = {"CORPUS", "FACADE", "TABLETOP", "ADDPART", "OTHER"};

}  // namespace

void ReadValue(const Json& j, VrenkaKitchenLiranaType& value, const char* what) {
  if (j.is_number_integer()) {
    // Taken as 64 bits and checked before the cast, so that a large number is refused instead of
    // being cut down to a valid kind: 4 gives OTHER, while 5 and -1 throw.
    const auto n = j.get<std::int64_t>();
    if (n < 0 || n > 4) throw PriceRuleError(std::string(what) + " is no kind of Lirana row");
    value = static_cast<VrenkaKitchenLiranaType>(n);
    return;
  }
  if (j.is_string()) {
    const std::string& name = j.get_ref<const std::string&>();
    for (std::int32_t i = 0; i < 5; ++i)
      if (name == kTypeNames[i]) {
        value = static_cast<VrenkaKitchenLiranaType>(i);
        return;
      }
    throw PriceRuleError(std::string(what) + " is no kind of Lirana row: " + name);
  }
  throw PriceRuleError(std::string(what) + " is no kind of Lirana row");
}
// The table is indexed without a check, so the value has to be one of the five enumerators; the
// reader above lets no other through.
Json WriteValue(VrenkaKitchenLiranaType value) { return kTypeNames[static_cast<std::int32_t>(value)]; }

namespace {

// Works on the common base of both row kinds, so a field added here and in the writer below
// reaches the set rows and the Lirana rows alike.
void ReadModuleFields(const Json& j, VrenkaModule& row) {
  ReadMember(j, "code", row.code);
  ReadMember(j, "complex", row.complex);
  ReadMember(j, "name", row.name);
  ReadMember(j, "price", row.price);
  ReadMember(j, "fullName", row.fullName);
}
void WriteModuleFields(const VrenkaModule& row, Json& j) {
  j["code"] = WriteValue(row.code);
  j["complex"] = WriteValue(row.complex);
  j["name"] = WriteValue(row.name);
  j["price"] = row.price;
  j["fullName"] = WriteValue(row.fullName);
}

}  // namespace

void ReadValue(const Json& j, VrenkaModule& row, const char* what) {
  NeedObject(j, what);
  ReadModuleFields(j, row);
}
Json WriteValue(const VrenkaModule& row) {
  Json j = Json::object();
  WriteModuleFields(row, j);
  return j;
}
void ReadValue(const Json& j, VrenkaKitchenLirana& row, const char* what) {
  NeedObject(j, what);
  ReadModuleFields(j, row);
  ReadMember(j, "type", row.type);
  ReadMember(j, "isHighModule", row.isHighModule);
}
Json WriteValue(const VrenkaKitchenLirana& row) {
  Json j = Json::object();
  WriteModuleFields(row, j);
  j["type"] = WriteValue(row.type);
  j["isHighModule"] = row.isHighModule;
  return j;
}

/* THE PRICE LIST */

VrenkaParser VrenkaParser::FromJson(const Json& json) {
  NeedObject(json, "the Vrenka price list");
  VrenkaParser parser;
  ReadMember(json, "modules", parser.modules);
  ReadMember(json, "liranaKithenModules", parser.liranaKithenModules);
  // Has to follow the reading of both lists, because the index holds normalised copies of their
  // texts.
  parser.Reindex();
  return parser;
}

Json VrenkaParser::ToJson() const {
  Json j = Json::object();
  j["modules"] = WriteValue(modules);
  j["liranaKithenModules"] = WriteValue(liranaKithenModules);
  return j;
}

void VrenkaParser::Reindex() const {
  // A new index is built and put in place whole, not edited. Copies of a parser share the index
  // through the pointer, so an edit would also change it under a copy that still has other rows.
  auto index = std::make_shared<Index>();
  if (modules) {
    index->modules = modules->size();
    for (const VrenkaModule& row : *modules) {
      // Absence is kept as a flag of its own, since the empty text pushed in its place would
      // otherwise equal an empty argument. A row pushes one entry to each vector even when a text
      // is absent, which keeps the positions in step.
      index->moduleHasComplex.push_back(row.complex.has_value());
      index->moduleComplex.push_back(row.complex ? Norm(*row.complex) : std::string());
      index->moduleHasName.push_back(row.name.has_value());
      index->moduleName.push_back(row.name ? Norm(*row.name) : std::string());
    }
  }
  if (liranaKithenModules) {
    index->lirana = liranaKithenModules->size();
    for (const VrenkaKitchenLirana& row : *liranaKithenModules) {
      index->liranaHasName.push_back(row.name.has_value());
      index->liranaName.push_back(row.name ? Norm(*row.name) : std::string());
    }
  }
  index_ = std::move(index);
}

const VrenkaParser::Index& VrenkaParser::Indexed() const {
  const std::size_t m = modules ? modules->size() : 0;
  const std::size_t l = liranaKithenModules ? liranaKithenModules->size() : 0;
  // Only the two row counts are compared. Adding or removing a row is noticed here, but code that
  // changes a text in place, or swaps one row for another, must call Reindex itself.
  if (!index_ || index_->modules != m || index_->lirana != l) Reindex();
  return *index_;
}

/* LOOK-UPS */

const VrenkaModule* VrenkaParser::GetModule(const std::string& complex, const std::string& name) const {
  if (!modules) return nullptr;
  const Index& index = Indexed();
  const std::string c = Norm(complex);
  const std::string n = Norm(name);
  // The texts must be equal as a whole, unlike in the Lirana look-ups, where being contained is
  // enough. Of two equal rows the first in the list answers.
  for (std::size_t i = 0; i < modules->size(); ++i)
    if (index.moduleHasComplex[i] && index.moduleHasName[i] && index.moduleComplex[i] == c &&
        index.moduleName[i] == n)
      return &(*modules)[i];
  return nullptr;
}

const VrenkaKitchenLirana* VrenkaParser::GetKitchenLirana(const std::string& name, const std::string& color,
                                                          bool isHighModule) const {
  if (!liranaKithenModules) return nullptr;
  const Index& index = Indexed();
  const std::string asked = Norm(name);
  std::string n = asked;
  const std::string c = Norm(color);
  const char* side = nullptr;
  // The side word may stand elsewhere in the row's name than in the name asked for, so it is cut
  // out and tested on its own. "н 600 правый 1д" becomes "н 600 1д", which then matches a row "н
  // 600 1д белый правый".
  if (Contains(n, "прав")) side = " правый";
  else if (Contains(n, "лев")) side = " левый";
  if (side) n = router_kit::RemoveAll(n, side);
  const bool oneDoor = Contains(asked, "1д");
  for (std::size_t i = 0; i < liranaKithenModules->size(); ++i) {
    const VrenkaKitchenLirana& row = (*liranaKithenModules)[i];
    if (row.isHighModule != isHighModule || !index.liranaHasName[i]) continue;
    const std::string& m = index.liranaName[i];
    // A short code is also contained in longer ones: "фр 30" would be found in "фр 300 белый".
    // Among several matching rows the list order decides, so sorting the list can change prices.
    if (!Contains(m, n) || !Contains(m, c) || Contains(m, "1д") != oneDoor) continue;
    if (side && !Contains(m, side)) continue;
    return &row;
  }
  return nullptr;
}

const VrenkaKitchenLirana* VrenkaParser::GetKitchenLiranaCorpus(const std::string& name, const std::string& color,
                                                                bool isHighModule) const {
  if (!liranaKithenModules) return nullptr;
  const Index& index = Indexed();
  // No side word is cut out here and "1д" gets no test of its own: both stay part of the text that
  // the row's name must contain.
  const std::string n = Norm(name);
  const std::string c = Norm(color);
  for (std::size_t i = 0; i < liranaKithenModules->size(); ++i) {
    const VrenkaKitchenLirana& row = (*liranaKithenModules)[i];
    if (row.type != VrenkaKitchenLiranaType::CORPUS || row.isHighModule != isHighModule || !index.liranaHasName[i])
      continue;
    if (Contains(index.liranaName[i], n) && Contains(index.liranaName[i], c)) return &row;
  }
  return nullptr;
}

const VrenkaKitchenLirana* VrenkaParser::GetKitchenLiranaTabletop(const std::string& width, bool isSide,
                                                                  const std::string& orient) const {
  if (!liranaKithenModules) return nullptr;
  const Index& index = Indexed();
  const std::string w = Norm(width);
  // Stays empty when the orientation names no side. As the empty text is contained in every name,
  // the side test below then lets each tabletop row through.
  std::string sideWord;
  if (isSide) {
    const std::string o = Norm(orient);
    if (Contains(o, "прав")) sideWord = "правая";
    else if (Contains(o, "лев")) sideWord = "левая";
  }
  for (std::size_t i = 0; i < liranaKithenModules->size(); ++i) {
    const VrenkaKitchenLirana& row = (*liranaKithenModules)[i];
    if (row.type != VrenkaKitchenLiranaType::TABLETOP || !index.liranaHasName[i]) continue;
    // Trimming does not change what the name contains of these words, so the normalised name serves.
    const std::string& m = index.liranaName[i];
    if (isSide) {
      if (!Contains(m, sideWord)) continue;
    } else if (Contains(m, "правая") || Contains(m, "левая")) {
      continue;
    }
    if (Contains(m, w)) return &row;
  }
  return nullptr;
}

}  // namespace DuduverudIzeriv

/*
 * Turns the price list's JSON into typed rows and back, and answers price look-ups over them.
 * Reading and writing walk the same Visit and VisitLists functions, so both directions use one set
 * of names. FromJson fills the lists, then Reindex normalises the texts of tables, facades,
 * corpuses and prints; look-ups on these four use that index while it covers the list and
 * otherwise compare the rows themselves. Look-ups return a pointer into the parser's own vectors,
 * or null when nothing fits, so changing a vector can invalidate it. GetAllPrices flattens the
 * lists into one map, kept after its first use.
 */
#include "prices/factories/trellhaven/TrellhavenParser2.h"

#include <cmath>

#include "engine/core/Log.h"

namespace DuduverudIzeriv {

using router_kit::Contains;
using router_kit::Json;
using router_kit::NeedObject;
using router_kit::Norm;
using router_kit::PriceRuleError;
using router_kit::ReadMember;
using router_kit::WriteValue;

/* ENUMERATIONS: written by member name, read from the name or the number */

namespace {

// The position in `names` is the member's number, so a table must follow the order of its
// enumeration. With kFacadeTypes the number 1 and the text "MDF" give the same member. Names are
// compared exactly: "mdf" throws, as does a value that is neither integer nor text.
template <class E, std::size_t N>
void ReadEnum(const Json& j, E& value, const char* what, const char* const (&names)[N]) {
  if (j.is_number_integer()) {
    const auto n = j.get<std::int64_t>();
    // Checked before the cast, since a number beyond the table would later make WriteValue index
    // past its end. With three names, 0 to 2 pass and 3 throws.
    if (n < 0 || n >= static_cast<std::int64_t>(N))
      throw PriceRuleError(std::string(what) + " is no member: " + std::to_string(n));
    value = static_cast<E>(n);
    return;
  }
  if (j.is_string()) {
    const std::string& name = j.get_ref<const std::string&>();
    for (std::size_t i = 0; i < N; ++i)
      if (name == names[i]) {
        value = static_cast<E>(i);
        return;
      }
    throw PriceRuleError(std::string(what) + " is no member: " + name);
  }
  throw PriceRuleError(std::string(what) + " is no member");
}

// These tables serve reading and writing alike. The spellings are the ones found in the JSON,
// "ADDITINALPART" included, so correcting one would make existing lists unreadable. A new
// enumerator needs its name at the matching position.
constexpr const char* kFacadeTypes[] = {"LDSP", "MDF", "NONE"};
constexpr const char* kOrientations[] = {"LEFT", "RIGHT", "NONE"};
constexpr const char* kLumoTypes[] = {"CORPUS", "FACADE", "ADDITINALPART", "ITEM", "OTHER"};

}  // namespace

void ReadValue(const Json& j, TrellhavenFacadeType& v, const char* what) { ReadEnum(j, v, what, kFacadeTypes); }
void ReadValue(const Json& j, TrellhavenTabletopOrientation& v, const char* what) {
  ReadEnum(j, v, what, kOrientations);
}
void ReadValue(const Json& j, TrellhavenLumoCollectionType& v, const char* what) { ReadEnum(j, v, what, kLumoTypes); }
// The value indexes the table unchecked, so it has to be a member that has a name there. Writing
// the name rather than the number means a written list is read back through the text branch of
// ReadEnum.
Json WriteValue(TrellhavenFacadeType v) { return kFacadeTypes[static_cast<int>(v)]; }
Json WriteValue(TrellhavenTabletopOrientation v) { return kOrientations[static_cast<int>(v)]; }
Json WriteValue(TrellhavenLumoCollectionType v) { return kLumoTypes[static_cast<int>(v)]; }

/* ROWS: their fields in declaration order */

namespace {

// The fields shared by the row types. `withUnit` is false for frame system parts and planks: for
// those "unitName" is neither read nor written.
template <class T, class F>
void VisitTail(T& t, F&& f, bool withUnit = true) {
  f("vendorCode", t.vendorCode);
  f("fullName", t.fullName);
  f("fullColor", t.fullColor);
  f("characteristicCode", t.characteristicCode);
  if (withUnit) f("unitName", t.unitName);
}

// remove_const lets one overload take a mutable row from ReadRow and a const row from WriteRow. A
// field named here is therefore both read and written, and one left out is lost in both
// directions. The text is the JSON key, so renaming it changes the format.
template <class R, class F>
  requires std::is_same_v<std::remove_const_t<R>, TrellhavenFacade>
void Visit(R& r, F&& f) {
  f("moduleName", r.moduleName);
  f("color", r.color);
  f("print", r.print);
  f("facadeName", r.facadeName);
  f("price", r.price);
  f("premier", r.premier);
  f("valvesNumber", r.valvesNumber);
  f("isUpper", r.isUpper);
  f("type", r.type);
  f("amount", r.amount);
  VisitTail(r.tail, f);
}
template <class R, class F>
  requires std::is_same_v<std::remove_const_t<R>, TrellhavenTableTop>
void Visit(R& r, F&& f) {
  f("width", r.width);
  f("weight", r.weight);
  f("color", r.color);
  f("price", r.price);
  f("orientation", r.orientation);
  VisitTail(r.tail, f);
}
template <class R, class F>
  requires std::is_same_v<std::remove_const_t<R>, TrellhavenCorpus2>
void Visit(R& r, F&& f) {
  f("name", r.name);
  f("color", r.color);
  f("price", r.price);
  f("premier", r.premier);
  VisitTail(r.tail, f);
}
template <class R, class F>
  requires std::is_same_v<std::remove_const_t<R>, TrellhavenColoser>
void Visit(R& r, F&& f) {
  f("forDoors", r.forDoors);
  f("forBoxes", r.forBoxes);
  f("price", r.price);
  VisitTail(r.tail, f);
}
template <class R, class F>
  requires std::is_same_v<std::remove_const_t<R>, TrellhavenCornice>
void Visit(R& r, F&& f) {
  f("color", r.color);
  f("price", r.price);
  VisitTail(r.tail, f);
}
template <class R, class F>
  requires std::is_same_v<std::remove_const_t<R>, TrellhavenStandartFacade2>
void Visit(R& r, F&& f) {
  f("size", r.size);
  f("isUpper", r.isUpper);
  f("color", r.color);
  f("facade", r.facade);
  f("price", r.price);
  VisitTail(r.tail, f);
}
template <class R, class F>
  requires std::is_same_v<std::remove_const_t<R>, TrellhavenKitchen2>
void Visit(R& r, F&& f) {
  f("facade", r.facade);
  f("color", r.color);
  f("module", r.module);
  f("price", r.price);
  VisitTail(r.tail, f);
}
template <class R, class F>
  requires std::is_same_v<std::remove_const_t<R>, TrellhavenFrameSystemPart2>
void Visit(R& r, F&& f) {
  f("name", r.name);
  f("type", r.type);
  f("price", r.price);
  f("color", r.color);
  VisitTail(r.tail, f, false);
}
template <class R, class F>
  requires std::is_same_v<std::remove_const_t<R>, TrellhavenPlank2>
void Visit(R& r, F&& f) {
  f("name", r.name);
  f("size", r.size);
  f("price", r.price);
  f("type", r.type);
  VisitTail(r.tail, f, false);
}
template <class R, class F>
  requires std::is_same_v<std::remove_const_t<R>, TrellhavenHollway2>
void Visit(R& r, F&& f) {
  f("name", r.name);
  f("color", r.color);
  f("facade", r.facade);
  f("price", r.price);
  VisitTail(r.tail, f);
}
template <class R, class F>
  requires std::is_same_v<std::remove_const_t<R>, TrellhavenLivingRoom2>
void Visit(R& r, F&& f) {
  f("name", r.name);
  f("color", r.color);
  f("facade", r.facade);
  f("price", r.price);
  f("isFacade", r.isFacade);
  f("isCorpus", r.isCorpus);
  VisitTail(r.tail, f);
}
// Three row types with the same fields share this overload; a field added to just one of them
// needs an overload of its own.
template <class R, class F>
  requires(std::is_same_v<std::remove_const_t<R>, TrellhavenWardrobe2> ||
           std::is_same_v<std::remove_const_t<R>, TrellhavenTable> ||
           std::is_same_v<std::remove_const_t<R>, TrellhavenPosition>)
void Visit(R& r, F&& f) {
  f("name", r.name);
  f("color", r.color);
  f("price", r.price);
  VisitTail(r.tail, f);
}
template <class R, class F>
  requires std::is_same_v<std::remove_const_t<R>, TrellhavenLumoCollection>
void Visit(R& r, F&& f) {
  f("name", r.name);
  f("facade", r.facade);
  f("color", r.color);
  f("price", r.price);
  VisitTail(r.tail, f);
  f("type", r.type);
  f("isCorpus", r.isCorpus);
  f("isFacade", r.isFacade);
  f("isAdditionalP", r.isAdditionalP);
}

// The generic lambda picks the WriteValue overload by each field's type, so enumerations come out
// as names. A new field type needs both a WriteValue and a matching way to be read.
template <class Row>
Json WriteRow(const Row& row) {
  Json j = Json::object();
  Visit(row, [&j](const char* name, const auto& field) { j[name] = WriteValue(field); });
  return j;
}

template <class Row>
void ReadRow(const Json& j, Row& row, const char* what) {
  NeedObject(j, what);
  Visit(row, [&j](const char* name, auto& field) { ReadMember(j, name, field); });
}

// A missing or null list leaves the vector as it was, so older or partial price lists still load.
// Any other value that is not an array throws, naming the list.
template <class Row>
void ReadList(const Json& json, const char* name, std::vector<Row>& list) {
  const auto it = json.find(name);
  if (it == json.end() || it->is_null()) return;
  if (!it->is_array()) throw PriceRuleError(std::string(name) + " is not a list");
  // An upper bound: null elements are counted here but add no row.
  list.reserve(it->size());
  for (const Json& element : *it) {
    // Skipped nulls shift the later rows: from [a, null, b], b becomes row 1. Row numbers are thus
    // positions in the vector, not in the JSON.
    if (element.is_null()) continue;
    // The row is added first and filled in place. If reading it throws, the half-filled row stays
    // in the list, but FromJson then gives up the whole parser.
    ReadRow(element, list.emplace_back(), name);
  }
}

template <class Row>
Json WriteList(const std::vector<Row>& list) {
  Json out = Json::array();
  for (const Row& row : list) out.push_back(WriteRow(row));
  return out;
}

// The lists, by name, in the order of the price list's JSON.
template <class P, class F>
void VisitLists(P& p, F&& f) {
  // P is const when writing and mutable when reading. HasListMember walks the same names, so a
  // list added here is at once read, written and recognised; pricing it in GetAllPrices is a
  // separate step.
  f("facades", p.facades);
  f("tableTops", p.tableTops);
  f("corpuses", p.corpuses);
  f("colosers", p.colosers);
  f("cornices", p.cornices);
  f("standartFacades", p.standartFacades);
  f("kitchens", p.kitchens);
  f("kitchenSets", p.kitchenSets);
  f("frameSystemParts", p.frameSystemParts);
  f("planks", p.planks);
  f("hollways", p.hollways);
  f("livingRooms", p.livingRooms);
  f("wardrobes", p.wardrobes);
  f("prints", p.prints);
  f("tables", p.tables);
  f("all", p.all);
  f("lumoCollection", p.lumoCollection);
}

/* COMPARISONS */

// The pairs of neighbouring bytes of a text, hashed to 256 bits: a text with a pair another text
// lacks is surely not in it.
void PairBitsOf(std::string_view text, std::uint64_t (&bits)[4]) {
  // Cleared first because KitKeyOf may hand in the same scratch key for row after row; leftover
  // bits would make later rows fail the sieve.
  for (std::uint64_t& word : bits) word = 0;
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  for (std::size_t i = 1; i < text.size(); ++i) {
    // For "ab" the sum is 97 * 31 + 98 = 3105, whose low byte is 33: bit 33 of word 0. Different
    // pairs may share a slot, which can let a needless row through but never drops a fitting one.
    // Texts under two bytes set no bit.
    const unsigned slot = (s[i - 1] * 31u + s[i]) & 0xFFu;
    bits[slot >> 6] |= 1ull << (slot & 63u);
  }
}
// A bit of `part` missing in `text` rules the part out. A true result means merely "possible", so
// the real search must still follow.
bool PairsWithin(const std::uint64_t (&part)[4], const std::uint64_t (&text)[4]) {
  return !((part[0] & ~text[0]) | (part[1] & ~text[1]) | (part[2] & ~text[2]) | (part[3] & ~text[3]));
}

// The normalised texts of a print or kit row; an absent text stays absent.
template <class Key>
void NormalisedKit(const TrellhavenFacade& row, Key& key) {
  const auto norm = [](const OptText& t) { return t ? OptText(Norm(*t)) : std::nullopt; };
  key.facadeName = norm(row.facadeName);
  key.moduleName = norm(row.moduleName);
  key.color = norm(row.color);
  key.print = norm(row.print);
  // An absent name gives an empty set of bits, which passes any sieve; KitFits therefore asks for
  // a non-empty name before looking at the bits.
  PairBitsOf(key.facadeName ? std::string_view(*key.facadeName) : std::string_view(), key.facadePairs);
}

// The index key of two normalised texts: the first one's length, then both.
std::string PairKey(std::string_view a, std::string_view b) {
  // The length keeps pairs apart whose joined texts are equal: "ab" with "c" gives "2:abc", "a"
  // with "bc" gives "1:abc". Building and searching the index must both use this function.
  std::string key = std::to_string(a.size());
  key.reserve(key.size() + 1 + a.size() + b.size());
  key += ':';
  key += a;
  key += b;
  return key;
}

// The rows of `map` under `key`, in list order; none when no row has it.
const std::vector<std::uint32_t>& RowsUnder(const std::unordered_map<std::string, std::vector<std::uint32_t>>& map,
                                            const std::string& key) {
  // A shared empty vector lets the function return a reference in both cases, so callers can loop
  // without a test for a missing key.
  static const std::vector<std::uint32_t> kNone;
  const auto it = map.find(key);
  return it == map.end() ? kNone : it->second;
}

// N(field) equals `n` (an already normalised argument); an absent field equals nothing.
bool Eq(const OptText& field, const std::string& n) { return field && Norm(*field) == n; }
// Absent and AbsentOrEmpty differ on a row that holds "": for Absent that is a text. Such a colour
// fits FindKitchen without a colour but not FindHollway without one.
bool Absent(const OptText& t) { return !t; }
bool AbsentOrEmpty(const OptText& t) { return !t || t->empty(); }

}  // namespace

// Reindex comes last because the index records the address and size of the filled vectors; built
// earlier, it would describe lists that have since grown. An error in any list throws out of here,
// so no partly read parser is returned.
TrellhavenParser2 TrellhavenParser2::FromJson(const Json& json) {
  NeedObject(json, "the Trellhaven price list");
  TrellhavenParser2 parser;
  VisitLists(parser, [&json](const char* name, auto& list) { ReadList(json, name, list); });
  parser.Reindex();
  return parser;
}

// Lists without rows are written as empty arrays. The index and the kept price map are left out,
// as both can be rebuilt from the rows.
Json TrellhavenParser2::ToJson() const {
  Json json = Json::object();
  VisitLists(*this, [&json](const char* name, const auto& list) { json[name] = WriteList(list); });
  return json;
}

// Tells whether an object has at least one of the price list's names. The name alone counts, even
// with a null or badly typed value, so a true result does not promise that FromJson succeeds.
bool TrellhavenParser2::HasListMember(const Json& json) {
  if (!json.is_object()) return false;
  bool any = false;
  // An empty parser, built just to walk the names of VisitLists.
  TrellhavenParser2 names;
  VisitLists(names, [&](const char* name, auto&) { any = any || json.contains(name); });
  return any;
}

// Builds a fresh index aside and puts it in place at the end, so a failure midway leaves the
// former one. Needed after a row's indexed text is edited in place: the address and size that
// KeepIndexed compares do not show such a change.
void TrellhavenParser2::Reindex() {
  auto index = std::make_shared<Index>();
  index->tablesAt = {tables.data(), tables.size()};
  index->tables.reserve(tables.size());
  for (std::size_t i = 0; i < tables.size(); ++i) {
    const TrellhavenTable& row = tables[i];
    // emplace keeps the first row of a repeated key: if rows 3 and 7 have the same name and
    // colour, 3 stays, the row a walk through the list would find. FindTable must join its key in
    // the same way.
    if (row.name && row.color) index->tables.emplace(Norm(*row.name) + "\n" + Norm(*row.color), i);
  }
  // Rows without the key's texts are in no key: an absent text equals nothing.
  index->facadesAt = {facades.data(), facades.size()};
  index->facadeNames.reserve(facades.size());
  for (std::size_t i = 0; i < facades.size(); ++i) {
    const TrellhavenFacade& row = facades[i];
    // One entry per row, even for rows that get no key below, so that facadeNames[i] belongs to
    // facades[i].
    index->facadeNames.push_back(row.facadeName ? OptText(Norm(*row.facadeName)) : std::nullopt);
    // Rows are added with rising i, so those under one key keep the list's order and the first fit
    // is the same as without an index. Facade name, type and flags are not in the key; the
    // look-ups test them afterwards.
    if (row.moduleName && row.color)
      index->facades[PairKey(Norm(*row.moduleName), Norm(*row.color))].push_back(static_cast<std::uint32_t>(i));
  }
  index->corpusesAt = {corpuses.data(), corpuses.size()};
  for (std::size_t i = 0; i < corpuses.size(); ++i) {
    const TrellhavenCorpus2& row = corpuses[i];
    // `premier` is left out of the key, so the ordinary and the premier row of one name and colour
    // lie side by side and FindCorpus picks between them.
    if (row.name && row.color)
      index->corpuses[PairKey(Norm(*row.name), Norm(*row.color))].push_back(static_cast<std::uint32_t>(i));
  }
  index->printsAt = {prints.data(), prints.size()};
  index->prints.reserve(prints.size());
  // Prints get normalised texts but no map: the kit look-ups ask whether one text contains
  // another, which a hash key cannot answer. The keys run parallel to `prints`.
  for (const TrellhavenFacade& row : prints) {
    Index::KitKey& key = index->prints.emplace_back();
    NormalisedKit(row, key);
  }
  index_ = std::move(index);
}

// Rebuilds when one of the four indexed lists has moved or changed its size. The remaining lists
// have no index and need no check.
void TrellhavenParser2::KeepIndexed() {
  if (!index_ || !index_->tablesAt.Covers(tables) || !index_->facadesAt.Covers(facades) ||
      !index_->corpusesAt.Covers(corpuses) || !index_->printsAt.Covers(prints))
    Reindex();
}

// With an index the ready key is returned; without one, row i is normalised into `scratch`. In
// that case the reference is overwritten by the next call with the same scratch, so use it before
// moving on. A non-null `index` has to cover `prints`.
const TrellhavenParser2::Index::KitKey& TrellhavenParser2::KitKeyOf(const Index* index, std::size_t i,
                                                                    Index::KitKey& scratch) const {
  if (index) return index->prints[i];
  NormalisedKit(prints[i], scratch);
  return scratch;
}

/* LOOK-UPS */

const TrellhavenLumoCollection* TrellhavenParser2::FindLumoCollection(const OptText& name, const OptText& facade,
                                                                      TrellhavenLumoCollectionType type,
                                                                      bool isLumoica, const OptText& color) const {
  // The colour is required just for `isLumoica`; otherwise it is ignored and the first row of that
  // name, facade and type is taken, whatever its colour.
  if (!name || !facade || (isLumoica && !color)) return nullptr;
  const std::string n = Norm(*name), f = Norm(*facade), c = color ? Norm(*color) : std::string();
  for (const auto& row : lumoCollection) {
    if (!Eq(row.name, n) || !Eq(row.facade, f) || row.type != type) continue;
    // Containment, not equality: asked for "white", a row coloured "white gloss" fits. Rows
    // without a colour are passed over.
    if (isLumoica && !(row.color && Contains(router_kit::Lower(*row.color), c))) continue;
    return &row;
  }
  return nullptr;
}

// Here `ms` is compared with the row's facade. Unlike FindLumoCollection, the type is not tested,
// so the first fitting row of any type is returned, and a colour is always needed.
const TrellhavenLumoCollection* TrellhavenParser2::FindTrellhavenCollection(const OptText& ms, const OptText& name,
                                                                            const OptText& color) const {
  if (!ms || !name || !color) return nullptr;
  const std::string n = Norm(*name), f = Norm(*ms), c = Norm(*color);
  for (const auto& row : lumoCollection)
    if (Eq(row.name, n) && Eq(row.facade, f) && row.color && Contains(router_kit::Lower(*row.color), c)) return &row;
  return nullptr;
}

namespace {
// With `pricedOnly`, a row priced 0 is skipped and the search goes on, so a later row with the
// same texts can still answer. The price is tested first because it is cheaper than normalising
// two texts.
template <class Row>
const Row* FindByNameColor(const std::vector<Row>& rows, const OptText& name, const OptText& color, bool pricedOnly) {
  if (!name || !color) return nullptr;
  const std::string n = Norm(*name), c = Norm(*color);
  for (const Row& row : rows)
    if ((!pricedOnly || row.price != 0.0f) && Eq(row.name, n) && Eq(row.color, c)) return &row;
  return nullptr;
}
}  // namespace

// Rows priced 0 are returned too, so a caller must not take a found row as proof of a price.
const TrellhavenPosition* TrellhavenParser2::FindPosition(const OptText& name, const OptText& color) const {
  return FindByNameColor(all, name, color, false);
}

const TrellhavenTable* TrellhavenParser2::FindTable(const OptText& name, const OptText& color) const {
  const Index* index = IndexOf(tables, &Index::tablesAt);
  // Without an index that covers the list, the walk takes over. Both ways give the first row of
  // the name and colour.
  if (!index) return FindByNameColor(tables, name, color, false);
  if (!name || !color) return nullptr;
  const auto it = index->tables.find(Norm(*name) + "\n" + Norm(*color));
  return it == index->tables.end() ? nullptr : &tables[it->second];
}

// Rows without a price are passed over, unlike in FindPosition and FindTable: null may mean that
// the wardrobe is listed but not priced.
const TrellhavenWardrobe2* TrellhavenParser2::FindWardrobe(const OptText& name, const OptText& color) const {
  return FindByNameColor(wardrobes, name, color, true);
}

// The size has to be equal; there is no nearest size as in FindTabletop.
const TrellhavenPlank2* TrellhavenParser2::FindPlank(const OptText& type, std::int32_t size) const {
  if (!type) return nullptr;
  const std::string t = Norm(*type);
  for (const auto& row : planks)
    if (Eq(row.type, t) && row.size == size) return &row;
  return nullptr;
}

const TrellhavenFrameSystemPart2* TrellhavenParser2::FindFrameSystemPart(const OptText& name, const OptText& color,
                                                                         const OptText& type) const {
  if (!name || !type) return nullptr;
  const std::string n = Norm(*name), t = Norm(*type);
  for (const auto& row : frameSystemParts) {
    if (!Eq(row.name, n) || !Eq(row.type, t)) continue;
    // A row without a colour fits any colour asked, or none; a coloured row needs an equal one.
    // The first fit wins, so a colourless row placed before a coloured one is returned even when
    // the later colour is exact.
    if (row.color && !(color && Norm(*color) == Norm(*row.color))) continue;
    return &row;
  }
  return nullptr;
}

const TrellhavenCorpus2* TrellhavenParser2::FindCorpus(const OptText& corpus, const OptText& corpusColor,
                                                       bool premier) const {
  if (!corpus || !corpusColor) return nullptr;
  const std::string n = Norm(*corpus), c = Norm(*corpusColor);
  if (const Index* index = IndexOf(corpuses, &Index::corpusesAt)) {
    // The key has settled name and colour; what is left is to pick the first row with the wanted
    // `premier`. There is no fallback to the other kind.
    for (const std::uint32_t i : RowsUnder(index->corpuses, PairKey(n, c)))
      if (corpuses[i].premier == premier) return &corpuses[i];
    return nullptr;
  }
  for (const auto& row : corpuses)
    if (row.premier == premier && Eq(row.name, n) && Eq(row.color, c)) return &row;
  return nullptr;
}

const TrellhavenCornice* TrellhavenParser2::FindCornice(const OptText& corniceColor) const {
  if (!corniceColor) return nullptr;
  const std::string c = Norm(*corniceColor);
  for (const auto& row : cornices)
    if (Eq(row.color, c)) return &row;
  return nullptr;
}

// Additional parts are looked for among the cornices, by a full name that contains the text asked.
// A short text can fit several rows, of which the first is taken.
const TrellhavenCornice* TrellhavenParser2::FindAdditionalPart(const OptText& name) const {
  if (!name) return nullptr;
  const std::string n = router_kit::Lower(*name);
  for (const auto& row : cornices)
    if (row.tail.fullName && Contains(Norm(*row.tail.fullName), n)) return &row;
  return nullptr;
}

// Both flags must agree: a row for doors and boxes is not found by asking for doors alone.
const TrellhavenColoser* TrellhavenParser2::FindColoser(bool forDoors, bool forBoxes) const {
  for (const auto& row : colosers)
    if (row.forBoxes == forBoxes && row.forDoors == forDoors) return &row;
  return nullptr;
}

const TrellhavenStandartFacade2* TrellhavenParser2::FindStandartFacade(const OptText& size, const OptText& facadeName,
                                                                       bool isUpper, const OptText& color) const {
  if (!size || !facadeName || !color) return nullptr;
  const std::string s = Norm(*size), f = router_kit::Lower(*facadeName), c = Norm(*color);
  // The flag is compared first, sparing the text work for half-fitting rows. The facade is
  // compared in lower case on both sides, while size and colour go through Norm.
  for (const auto& row : standartFacades)
    if (row.isUpper == isUpper && Eq(row.size, s) && row.facade && router_kit::Lower(*row.facade) == f &&
        Eq(row.color, c))
      return &row;
  return nullptr;
}

// Finds the row that prices a facade as a whole: positive price, neither module nor colour, where
// an empty text counts as none. Rows tied to a module are left to the three-argument overload.
const TrellhavenKitchen2* TrellhavenParser2::FindKitchen(const OptText& facade) const {
  if (!facade) return nullptr;
  const std::string f = Norm(*facade);
  for (const auto& row : kitchens)
    if (row.price > 0.0f && AbsentOrEmpty(row.module) && AbsentOrEmpty(row.color) && Eq(row.facade, f)) return &row;
  return nullptr;
}

const TrellhavenKitchen2* TrellhavenParser2::FindKitchen(const OptText& module, const OptText& facade,
                                                         const OptText& color) const {
  if (!module || !facade) return nullptr;
  const std::string m = Norm(*module), f = Norm(*facade), c = color ? Norm(*color) : std::string();
  for (const auto& row : kitchens) {
    if (row.price == 0.0f || !Eq(row.module, m) || !Eq(row.facade, f)) continue;
    // With a colour the row's must equal it, and a colourless row is no substitute. Without one,
    // just rows with an absent or empty colour fit.
    if (color ? !Eq(row.color, c) : !AbsentOrEmpty(row.color)) continue;
    return &row;
  }
  return nullptr;
}

const TrellhavenKitchen2* TrellhavenParser2::FindKitchenSet(const OptText& module, const OptText& color) const {
  if (!module) return nullptr;
  const std::string m = Norm(*module), c = color ? Norm(*color) : std::string();
  for (const auto& row : kitchenSets) {
    if (row.price == 0.0f || !Eq(row.module, m)) continue;
    // Kitchen sets are looser with a colour, as the row's may merely contain it, and stricter
    // without one: a row holding an empty colour text does not fit.
    if (color ? !(row.color && Contains(Norm(*row.color), c)) : !Absent(row.color)) continue;
    return &row;
  }
  return nullptr;
}

namespace {
// The colour test of the hallway and living-room look-ups: with a colour, the row's equals it;
// without one, the row has none.
bool ColourFits(const OptText& rowColor, const OptText& color, const std::string& c) {
  return color ? Eq(rowColor, c) : Absent(rowColor);
}
}  // namespace

// Rows priced 0 are skipped, so null can mean a missing row as well as a missing price.
const TrellhavenHollway2* TrellhavenParser2::FindHollway(const OptText& name, const OptText& facade,
                                                         const OptText& color) const {
  if (!name || !facade) return nullptr;
  const std::string n = Norm(*name), f = Norm(*facade), c = color ? Norm(*color) : std::string();
  for (const auto& row : hollways)
    if (row.price != 0.0f && Eq(row.name, n) && Eq(row.facade, f) && ColourFits(row.color, color, c)) return &row;
  return nullptr;
}

// The isFacade and isCorpus flags are not looked at here: if a facade row and a corpus row share
// name, facade and colour, the first in the list is returned. The five-argument overload tells
// them apart.
const TrellhavenLivingRoom2* TrellhavenParser2::FindLivingRoom(const OptText& name, const OptText& facade,
                                                               const OptText& color) const {
  if (!name || !facade) return nullptr;
  const std::string n = Norm(*name), f = Norm(*facade), c = color ? Norm(*color) : std::string();
  for (const auto& row : livingRooms)
    if (row.price != 0.0f && Eq(row.name, n) && Eq(row.facade, f) && ColourFits(row.color, color, c)) return &row;
  return nullptr;
}

const TrellhavenLivingRoom2* TrellhavenParser2::FindLivingRoom(const OptText& name, const OptText& facade,
                                                               const OptText& color, bool isFacade,
                                                               bool isCorpus) const {
  if (!name || !facade) return nullptr;
  const std::string n = Norm(*name), f = Norm(*facade), c = color ? Norm(*color) : std::string();
  for (const auto& row : livingRooms)
    if (row.price != 0.0f && row.isFacade == isFacade && row.isCorpus == isCorpus && Eq(row.name, n) &&
        Eq(row.facade, f) && ColourFits(row.color, color, c))
      return &row;
  return nullptr;
}

// The name plays no part, so the first priced row of the facade and colour is returned, whichever
// item it belongs to.
const TrellhavenLivingRoom2* TrellhavenParser2::FindLivingRoom(const OptText& facade, const OptText& color) const {
  if (!facade) return nullptr;
  const std::string f = Norm(*facade), c = color ? Norm(*color) : std::string();
  for (const auto& row : livingRooms) {
    if (row.price == 0.0f || !Eq(row.facade, f)) continue;
    if (!color && !row.color) return &row;
    // Logs asked colour, row colour and full colour of each priced row of the facade that reaches
    // this line, before the comparison, so the row finally returned is logged as well.
    engine::Log::Info(color.value_or("") + "::" + row.color.value_or("") + "::" + row.tail.fullColor.value_or(""));
    if (color && Eq(row.color, c)) return &row;
  }
  return nullptr;
}

const TrellhavenLivingRoom2* TrellhavenParser2::FindLivingRoomWithFullColor(const OptText& facade,
                                                                            const OptText& color) const {
  if (!facade) return nullptr;
  const std::string f = Norm(*facade), c = color ? Norm(*color) : std::string();
  for (const auto& row : livingRooms) {
    if (row.price == 0.0f || !Eq(row.facade, f)) continue;
    // The asked colour is compared with the row's full colour, yet the row must also have a plain
    // colour. Without a colour it is the plain one that must be absent; the full colour is not
    // examined.
    if (color ? (row.color && Eq(row.tail.fullColor, c)) : Absent(row.color)) return &row;
  }
  return nullptr;
}

// Takes just rows without a name, which price the facade in general. An empty name text counts as
// a name here.
const TrellhavenLivingRoom2* TrellhavenParser2::FindLivingRoom(const OptText& facade) const {
  if (!facade) return nullptr;
  const std::string f = Norm(*facade);
  for (const auto& row : livingRooms)
    if (row.price != 0.0f && Absent(row.name) && Eq(row.facade, f)) return &row;
  return nullptr;
}

// Equality on three texts, with `ms` against the row's facade name. The list is walked with or
// without an index; the index merely saves normalising each row again. An absent text in a row
// never equals the one asked.
const TrellhavenFacade* TrellhavenParser2::FindPrint(const OptText& ms, const OptText& module,
                                                     const OptText& color) const {
  if (!ms || !module || !color) return nullptr;
  const std::string s = Norm(*ms), m = Norm(*module), c = Norm(*color);
  const Index* index = IndexOf(prints, &Index::printsAt);
  Index::KitKey scratch;
  for (std::size_t i = 0; i < prints.size(); ++i) {
    const Index::KitKey& k = KitKeyOf(index, i, scratch);
    if (k.facadeName == s && k.moduleName == m && k.color == c) return &prints[i];
  }
  return nullptr;
}

namespace {
// Conditions 1 and 2 of the kit look-ups, on a row's normalised texts; `msPairs` is the sieve of
// the module system's byte pairs: a row whose facade name has a pair the module system lacks is
// passed over without a search.
template <class Key>
bool KitFits(const Key& row, const std::string& ms, const std::uint64_t (&msPairs)[4], const std::string& module,
             bool threeD) {
  // In the 3D case the facade name is not examined at all. Otherwise it must be non-empty and
  // occur within the module system's text; the bit sieve runs first because it costs four word
  // operations instead of a search.
  const bool system = threeD || (row.facadeName && !row.facadeName->empty() && PairsWithin(row.facadePairs, msPairs) &&
                                 Contains(ms, *row.facadeName));
  // The direction is reversed here: the row's module text contains the module asked.
  return system && row.moduleName && Contains(*row.moduleName, module);
}
}  // namespace

// The walk shared by the kit look-ups, which differ just in their colour test. That test runs
// last, on rows that already fit system and module, and the first row to pass is returned.
template <class ColourFits>
const TrellhavenFacade* TrellhavenParser2::WalkKits(const std::string& s, const std::string& m,
                                                    ColourFits colourFits) const {
  // Both texts must carry "3d"; with it in one of them alone, the facade name is still compared.
  const bool threeD = Contains(s, "3d") && Contains(m, "3d");
  std::uint64_t msPairs[4];
  PairBitsOf(s, msPairs);
  const Index* index = IndexOf(prints, &Index::printsAt);
  Index::KitKey scratch;
  for (std::size_t i = 0; i < prints.size(); ++i) {
    const Index::KitKey& k = KitKeyOf(index, i, scratch);
    if (KitFits(k, s, msPairs, m, threeD) && colourFits(k)) return &prints[i];
  }
  return nullptr;
}

const TrellhavenFacade* TrellhavenParser2::FindKit(const OptText& ms, const OptText& module,
                                                   const OptText& color) const {
  if (!ms || !module || !color) return nullptr;
  const std::string c = Norm(*color);
  return WalkKits(Norm(*ms), Norm(*module), [&c](const Index::KitKey& k) {
    // Either side is enough: the row's colour contains the one asked, or the row's print occurs in
    // it. Asked for "roses red", a row with the print "roses" fits whatever its colour.
    return (k.color && Contains(*k.color, c)) || (k.print && Contains(c, *k.print));
  });
}

// Needs both at once: a row colour containing the facade's colour, and a row print occurring in
// the print's colour. A row lacking either text is passed over, where FindKit would accept one of
// them.
const TrellhavenFacade* TrellhavenParser2::FindKitWithPrint(const OptText& ms, const OptText& module,
                                                            const OptText& printColor,
                                                            const OptText& facadeColor) const {
  if (!ms || !module || !printColor || !facadeColor) return nullptr;
  const std::string p = Norm(*printColor), c = Norm(*facadeColor);
  return WalkKits(Norm(*ms), Norm(*module), [&p, &c](const Index::KitKey& k) {
    return k.color && Contains(*k.color, c) && k.print && Contains(p, *k.print);
  });
}

// Reads the width from a text such as "850х3000": the part before the Cyrillic "х" is kept, and
// "850" becomes 0.85. Other numbers are parsed as written, without rescaling. False means that the
// text is no number.
bool TrellhavenTabletopWidth(const std::string& text, float& value) {
  std::string width = text;
  const std::size_t x = width.find("х");
  if (x != std::string::npos) width = width.substr(0, x);
  if (router_kit::Trim(width) == "850") {
    value = 0.85f;
    return true;
  }
  return router_kit::ParseDecimal(width, value, true);
}

// Colour, weight and orientation have to fit; among the rows left, the nearest width wins, with no
// limit on the distance. Wanted 0.7 with rows of 0.6 and 0.85, the distances are about 0.1 and
// 0.15, so 0.6 is returned.
const TrellhavenTableTop* TrellhavenParser2::FindTabletop(const OptText& width, std::int32_t weight,
                                                          const OptText& color,
                                                          TrellhavenTabletopOrientation orientation) const {
  if (!color) return nullptr;
  const std::string c = Norm(*color);
  std::vector<const TrellhavenTableTop*> candidates;
  for (const auto& row : tableTops)
    if (Eq(row.color, c) && (row.weight == weight || (row.weight == 26 && weight == 28)) &&
        row.orientation == orientation)
      candidates.push_back(&row);
  // Returned before any width is read, so an unreadable wanted width throws just when some row
  // fits the rest.
  if (candidates.empty()) return nullptr;
  const auto valueOf = [](const OptText& text) {
    float v = 0.0f;
    // Applies to the wanted width and to each candidate's: one fitting row with an absent or
    // unreadable width makes the whole look-up throw instead of being skipped.
    if (!text || !TrellhavenTabletopWidth(*text, v))
      throw PriceRuleError("the tabletop width " + text.value_or("(none)") + " is no number");
    return v;
  };
  const float wanted = valueOf(width);
  const TrellhavenTableTop* best = candidates.front();
  float bestDistance = std::fabs(valueOf(best->width) - wanted);
  for (std::size_t i = 1; i < candidates.size(); ++i) {
    const float distance = std::fabs(valueOf(candidates[i]->width) - wanted);
    // Strictly less, so the earlier row wins a tie: wanted 0.75 with rows of 0.5 and 1.0, both
    // 0.25 away, the one listed first is kept.
    if (distance < bestDistance) {
      best = candidates[i];
      bestDistance = distance;
    }
  }
  return best;
}

// Searches twice: first for the facade name as well, then for module and colour alone. The row
// returned may therefore have another facade name than the one asked; `isPremier` is never
// relaxed.
const TrellhavenFacade* TrellhavenParser2::FindFacadeByRequiredParams(const OptText& module, const OptText& facade,
                                                                      const OptText& facadeColor,
                                                                      bool isPremier) const {
  if (!module || !facadeColor) return nullptr;
  const std::string m = Norm(*module), c = Norm(*facadeColor);
  if (const Index* index = IndexOf(facades, &Index::facadesAt)) {
    // The rows of the module and colour; the facade names compared as kept normalised.
    const std::vector<std::uint32_t>& rows = RowsUnder(index->facades, PairKey(m, c));
    // Without a facade name the first pass is skipped, and the second takes rows with or without
    // one.
    if (facade) {
      const std::string f = Norm(*facade);
      for (const std::uint32_t i : rows)
        if (facades[i].premier == isPremier && index->facadeNames[i] == f) return &facades[i];
    }
    for (const std::uint32_t i : rows)
      if (facades[i].premier == isPremier) return &facades[i];
    return nullptr;
  }
  if (facade) {
    const std::string f = Norm(*facade);
    for (const auto& row : facades)
      if (row.premier == isPremier && Eq(row.moduleName, m) && Eq(row.facadeName, f) && Eq(row.color, c))
        return &row;
  }
  for (const auto& row : facades)
    if (row.premier == isPremier && Eq(row.moduleName, m) && Eq(row.color, c)) return &row;
  return nullptr;
}

const TrellhavenFacade* TrellhavenParser2::FindFacade(const OptText& module, const OptText& facade,
                                                      const OptText& facadeColor, bool isPremier,
                                                      TrellhavenFacadeType type, std::int32_t valvesNumber,
                                                      bool isUpper) const {
  if (!module || !facadeColor) return nullptr;
  const std::string m = Norm(*module), c = Norm(*facadeColor), f = facade ? Norm(*facade) : std::string();
  // Shared by the indexed and the plain search, so that both apply the same conditions. NONE as
  // the asked type accepts any row type, but a row whose own type is NONE does not fit a definite
  // one. Valves, upper and premier must always be equal.
  const auto flagsFit = [&](const TrellhavenFacade& row) {
    return (type == TrellhavenFacadeType::NONE || row.type == type) && row.valvesNumber == valvesNumber &&
           row.isUpper == isUpper && row.premier == isPremier;
  };
  if (const Index* index = IndexOf(facades, &Index::facadesAt)) {
    // The rows of the module and colour: first those of the facade name (of none without one).
    const std::vector<std::uint32_t>& rows = RowsUnder(index->facades, PairKey(m, c));
    for (const std::uint32_t i : rows) {
      const OptText& name = index->facadeNames[i];
      // Without a facade name this pass prefers rows that have none either.
      if (facade ? name != f : name.has_value()) continue;
      if (flagsFit(facades[i])) return &facades[i];
    }
    // The second pass drops the facade name and keeps the other conditions. It must stay a pass of
    // its own: merged into the first, an earlier row of another facade would hide an exact one
    // further down.
    for (const std::uint32_t i : rows)
      if (flagsFit(facades[i])) return &facades[i];
    return nullptr;
  }
  const auto fits = [&](const TrellhavenFacade& row) {
    return flagsFit(row) && Eq(row.moduleName, m) && Eq(row.color, c);
  };
  // The same two passes over the whole list, with module and colour compared row by row because no
  // key has narrowed them.
  for (const auto& row : facades) {
    if (facade ? !Eq(row.facadeName, f) : !Absent(row.facadeName)) continue;
    if (fits(row)) return &row;
  }
  for (const auto& row : facades)
    if (fits(row)) return &row;
  return nullptr;
}

/* THE PRICE LIST */

const std::unordered_map<std::string, float>& TrellhavenParser2::GetAllPrices() const {
  // Once filled, the map is returned as it is, so prices changed after the first call do not show
  // in it. An empty map counts as not built and is made again on the next call.
  if (allPrices_ && !allPrices_->empty()) return *allPrices_;
  auto prices = std::make_shared<std::unordered_map<std::string, float>>();
  const auto text = [](const OptText& t) { return t.value_or(""); };
  // Assignment, so the last row of a repeated key wins, the reverse of the look-ups, which take
  // the first. Absent texts leave doubled spaces in a key, which the collapsing removes; whoever
  // searches the map must form keys in the same way.
  const auto put = [&prices](const std::string& key, float price) {
    (*prices)[router_kit::CollapseWhiteSpace(key)] = price;
  };
  for (const auto& r : facades) put("фасад " + text(r.moduleName) + " " + text(r.facadeName) + " " + text(r.color), r.price);
  for (const auto& r : corpuses) put("корпус " + text(r.name) + " " + text(r.color), r.price);
  // The weight is part of the key as a whole number, as in "столешница 0.6 28мм белый", so
  // tabletops of one width and colour stay apart. Orientation is not, so left and right share a
  // key.
  for (const auto& r : tableTops) put("столешница " + text(r.width) + " " + std::to_string(r.weight) + "мм " + text(r.color), r.price);
  for (const auto& r : colosers) put("доводчик " + text(r.tail.fullName), r.price);
  for (const auto& r : cornices) put("карниз " + text(r.color) + " " + text(r.tail.fullName), r.price);
  // Uses the same first word as the facades above, so a standard facade whose key turns out equal
  // replaces their price.
  for (const auto& r : standartFacades) put("фасад " + text(r.size) + " " + text(r.facade) + " " + text(r.color), r.price);
  for (const auto& r : kitchens) put("кухня " + text(r.module) + " " + text(r.facade) + " " + text(r.color), r.price);
  for (const auto& r : kitchenSets) put("комплект " + text(r.module) + " " + text(r.color), r.price);
  // Frame parts have no leading word, nor do hallways, living rooms, wardrobes, positions and the
  // lumo collection. Their keys can coincide, and then the order of these loops decides which
  // price remains.
  for (const auto& r : frameSystemParts) put(text(r.name) + " " + text(r.type) + " " + text(r.color), r.price);
  for (const auto& r : planks) put("планка " + text(r.type) + " " + std::to_string(r.size) + "мм", r.price);
  for (const auto& r : hollways) put(text(r.name) + " " + text(r.facade) + " " + text(r.color), r.price);
  for (const auto& r : livingRooms) put(text(r.name) + " " + text(r.facade) + " " + text(r.color), r.price);
  for (const auto& r : wardrobes) put(text(r.name) + " " + text(r.color), r.price);
  for (const auto& r : prints) put("печать " + text(r.moduleName) + " " + text(r.facadeName) + " " + text(r.color), r.price);
  for (const auto& r : all) put(text(r.name) + " " + text(r.color), r.price);
  for (const auto& r : lumoCollection) put(text(r.name) + " " + text(r.facade) + " " + text(r.color), r.price);
  // Tables last: their "name colour" keys are the ones the prices view has always shown.
  for (const auto& r : tables) put(text(r.name) + " " + text(r.color), r.price);
  // Stored once complete, so an exception during the build leaves no half-filled map behind.
  allPrices_ = std::move(prices);
  return *allPrices_;
}

}  // namespace DuduverudIzeriv

/*
 * Holds the price list as five lists of rows, reads and writes them as JSON, and answers the
 * look-ups of the pricing rules. The Fields overloads tie each row type's members to their JSON
 * names. Look-ups compare normalised texts, which Kept makes once for a list; exact ones go
 * through an index that is built over those texts on first use, while those that match part of a
 * text walk the rows. GetAllGoods flattens the five lists into one map from a composed name to a
 * price and keeps it. Texts and indexes are filled inside const methods, so a look-up that only
 * seems to read may write.
 */
#include "prices/factories/tarvik/TarvikRouterParser.h"

#include <charconv>

namespace DuduverudIzeriv {

using router_kit::Contains;
using router_kit::Field;
using router_kit::Json;
using router_kit::NeedObject;
using router_kit::Norm;
using router_kit::PriceRuleError;
using router_kit::ReadMember;
using router_kit::ReadValue;
using router_kit::WriteValue;

namespace {

// The member names by which LooksLikeList knows a price list; FromJson and ToJson spell the same
// names out again, so a new list has to be entered in all three.
constexpr const char* kLists[] = {"corpuses", "facades", "tabletops", "wallPanels", "complexModules"};

// The normalised form of a row text; none for an absent one.
std::optional<std::string> NormOf(const TarvikText& text) {
  // Absent stays distinct from empty: an absent text matches nothing in Is and Has, and keeps its
  // row out of an index that needs it.
  if (!text) return std::nullopt;
  return Norm(*text);
}

// The row's name with every double blank made single, normalised.
std::optional<std::string> ModuleName(const TarvikText& name) {
  if (!name) return std::nullopt;
  return Norm(router_kit::ReplaceAll(*name, "  ", " "));
}

}  // namespace

/* ROWS */

const std::string& TarvikComplexModule::Description() const {
  // The joining blank is there even when both parts are absent, so an empty description_ means
  // that the text has not been made yet. Once made it is kept and does not follow later changes of
  // ms or name.
  if (description_.empty()) description_ = ms.value_or("") + " " + name.value_or("");
  return description_;
}

// The pointer argument only selects the overload by row type and is not read. As the return type
// is deduced from the body, these definitions have to stand above the code that uses them.
auto Fields(const TarvikCorpus*) {
  using R = TarvikCorpus;
  return std::tuple{Field{"name", &R::name}, Field{"color", &R::color}, Field{"price", &R::price},
                    Field{"fullName", &R::fullName}};
}

auto Fields(const TarvikFacade*) {
  using R = TarvikFacade;
  return std::tuple{Field{"ms", &R::ms}, Field{"color", &R::color}, Field{"module", &R::module},
                    Field{"price", &R::price}, Field{"fullName", &R::fullName}};
}

auto Fields(const TarvikTabletop*) {
  using R = TarvikTabletop;
  return std::tuple{Field{"type", &R::type}, Field{"weight", &R::weight},
                    Field{"orientation", &R::orientation}, Field{"size", &R::size}, Field{"price", &R::price},
                    Field{"color", &R::color}, Field{"fullName", &R::fullName}};
}

auto Fields(const TarvikWallPanel*) {
  using R = TarvikWallPanel;
  return std::tuple{Field{"name", &R::name}, Field{"price", &R::price}, Field{"fullName", &R::fullName}};
}

auto Fields(const TarvikComplexModule*) {
  using R = TarvikComplexModule;
  // description_ is left out because it is derived from ms and name and can be made again after
  // reading.
  return std::tuple{Field{"type", &R::type}, Field{"ms", &R::ms}, Field{"name", &R::name},
                    Field{"price", &R::price}, Field{"fullName", &R::fullName}};
}

namespace {

// A list member: absent or null leaves the list empty.
template <class Row>
void ReadList(const Json& j, const char* name, std::vector<Row>& list) {
  const auto it = j.find(name);
  if (it == j.end() || it->is_null()) return;
  ReadValue(*it, list, name);
}

}  // namespace

/* THE PRICE LIST */

bool TarvikRouterParser::LooksLikeList(const Json& json) {
  // One known member name is enough, and its value is not looked at: {"facades": null} passes here
  // and gives an empty list in FromJson.
  if (!json.is_object()) return false;
  for (const char* list : kLists)
    if (json.contains(list)) return true;
  return false;
}

// Fills a new object, so no texts, indexes or goods map of an earlier list can be mistaken for
// this one's.
TarvikRouterParser TarvikRouterParser::FromJson(const Json& json) {
  NeedObject(json, "the Tarvik price list");
  TarvikRouterParser parser;
  ReadList(json, "corpuses", parser.corpuses);
  ReadList(json, "facades", parser.facades);
  ReadList(json, "tabletops", parser.tabletops);
  ReadList(json, "wallPanels", parser.wallPanels);
  ReadList(json, "complexModules", parser.complexModules);
  return parser;
}

// All five members are written even when their lists are empty, so the output of an empty price
// list still passes LooksLikeList when it is loaded again.
Json TarvikRouterParser::ToJson() const {
  Json j = Json::object();
  j["corpuses"] = WriteValue(corpuses);
  j["facades"] = WriteValue(facades);
  j["tabletops"] = WriteValue(tabletops);
  j["wallPanels"] = WriteValue(wallPanels);
  j["complexModules"] = WriteValue(complexModules);
  return j;
}

/* LOOK-UPS */

namespace {

// The kept texts of `rows`, made again when the list is not the one they were made from.
template <class Row, class... Make>
const auto& Kept(auto& normalised, const std::vector<Row>& rows, Make... make) {
  // The list is recognised by its storage address and row count, not by its contents; a copied
  // list has other storage and gets texts of its own. The test on fields makes the first call
  // build them even for an empty list, whose address and size alone could already match.
  if (normalised.rows == rows.data() && normalised.size == rows.size() && !normalised.fields.empty())
    return normalised;
  normalised.rows = rows.data();
  normalised.size = rows.size();
  normalised.fields.clear();
  // The indexes hold row numbers of the former list, so they have to go together with its texts.
  normalised.keyed.clear();
  (
      [&] {
        // The comma fold runs the makers from left to right, so the position of a maker in the
        // call is the field number that the look-ups use. The reference is used only within this
        // step, since the next emplace_back may move the fields.
        auto& field = normalised.fields.emplace_back();
        field.reserve(rows.size());
        for (const Row& row : rows) field.push_back(make(row));
      }(),
      ...);
  return normalised;
}

// An absent text equals nothing, not even an empty one.
bool Is(const std::optional<std::string>& text, const std::string& normalised) { return text && *text == normalised; }

// The rows of `t` whose `fields` are all present and equal the texts of `key` (made by
// RowIndex::NormalisedKey in the same order); `slot` names the look-up among the list's kept indexes.
const std::vector<std::uint32_t>* RowsOf(const auto& t, std::size_t slot, std::initializer_list<std::size_t> fields,
                                         const std::string& key) {
  // An index is built once for its slot and then reused whatever `fields` says, so a slot must
  // always come with the same fields: the complex modules use slot 0 for name and collection, and
  // slot 1 for the description. The reference below is taken after the resize, which may move the
  // indexes.
  if (t.keyed.size() <= slot) t.keyed.resize(slot + 1);
  router_kit::RowIndex& index = t.keyed[slot];
  if (!index.Built()) {
    // Every field has one entry for each row, so the first one gives the row count.
    const std::size_t rows = t.fields.empty() ? 0 : t.fields[0].size();
    index.Build(rows, [&](std::size_t i, std::string& k) {
      for (std::size_t f : fields) {
        const std::optional<std::string>& text = t.fields[f][i];
        // A row that lacks one of the fields cannot be found through this index.
        if (!text) return false;
        router_kit::RowIndex::AddPart(k, *text);
      }
      return true;
    });
  }
  return index.Rows(key);
}

bool Has(const std::optional<std::string>& text, const std::string& part) { return text && Contains(*text, part); }

}  // namespace

const TarvikRouterParser::Normalised& TarvikRouterParser::CorpusTexts() const {
  return Kept(index_.corpuses, corpuses, [](const TarvikCorpus& r) { return NormOf(r.name); },
              [](const TarvikCorpus& r) { return NormOf(r.color); });
}
// The order here is colour, collection, module, and FindFacade has to build its key in that order.
const TarvikRouterParser::Normalised& TarvikRouterParser::FacadeTexts() const {
  return Kept(index_.facades, facades, [](const TarvikFacade& r) { return NormOf(r.color); },
              [](const TarvikFacade& r) { return NormOf(r.ms); }, [](const TarvikFacade& r) { return NormOf(r.module); });
}
const TarvikRouterParser::Normalised& TarvikRouterParser::TabletopTexts() const {
  return Kept(index_.tabletops, tabletops, [](const TarvikTabletop& r) { return NormOf(r.type); },
              [](const TarvikTabletop& r) { return NormOf(r.size); },
              [](const TarvikTabletop& r) { return NormOf(r.color); },
              [](const TarvikTabletop& r) { return NormOf(r.orientation); });
}
const TarvikRouterParser::Normalised& TarvikRouterParser::WallPanelTexts() const {
  return Kept(index_.wallPanels, wallPanels, [](const TarvikWallPanel& r) { return NormOf(r.name); });
}
const TarvikRouterParser::Normalised& TarvikRouterParser::ComplexTexts() const {
  // Names and descriptions also have their double blanks joined, while collection and full name
  // are only normalised. The numbers 0 to 3 used by the look-ups follow this order.
  return Kept(index_.complexModules, complexModules, [](const TarvikComplexModule& r) { return ModuleName(r.name); },
              [](const TarvikComplexModule& r) { return NormOf(r.ms); },
              [](const TarvikComplexModule& r) { return NormOf(r.fullName); },
              [](const TarvikComplexModule& r) {
                const std::string& description = r.Description();
                return description.empty() ? std::nullopt : ModuleName(description);
              });
}

// When several rows share a key, the first row number of the index entry decides. The pointer
// returned leads into the list itself and lasts only as long as its storage does.
const TarvikCorpus* TarvikRouterParser::FindCorpus(const std::string& module, const std::string& color) const {
  const std::vector<std::uint32_t>* rows = RowsOf(CorpusTexts(), 0, {0, 1}, router_kit::RowIndex::NormalisedKey({module, color}));
  return rows ? &corpuses[rows->front()] : nullptr;
}

const TarvikFacade* TarvikRouterParser::FindFacade(const std::string& ms, const std::string& module,
                                                   const std::string& color) const {
  // The key follows the field order of FacadeTexts, not the order of the parameters; with ms
  // first, the texts would be compared with the wrong columns.
  const std::vector<std::uint32_t>* rows = RowsOf(FacadeTexts(), 0, {0, 1, 2}, router_kit::RowIndex::NormalisedKey({color, ms, module}));
  return rows ? &facades[rows->front()] : nullptr;
}

const TarvikWallPanel* TarvikRouterParser::FindWallPanel(const std::string& name) const {
  const std::vector<std::uint32_t>* rows = RowsOf(WallPanelTexts(), 0, {0}, router_kit::RowIndex::NormalisedKey({name}));
  return rows ? &wallPanels[rows->front()] : nullptr;
}

// Both texts have to match whole, unlike in the overload with a colour, where the name may be a
// part of the row's name.
const TarvikComplexModule* TarvikRouterParser::FindComplexModule(const std::string& name, const std::string& ms) const {
  const std::vector<std::uint32_t>* rows = RowsOf(ComplexTexts(), 0, {0, 1}, router_kit::RowIndex::NormalisedKey({name, ms}));
  return rows ? &complexModules[rows->front()] : nullptr;
}

const TarvikComplexModule* TarvikRouterParser::FindComplexModule(const std::string& name, const std::string& ms,
                                                                 const std::string& color) const {
  // Name and colour need only be contained in the row's texts, which an index of equal keys cannot
  // answer, so the rows are walked and the first match in list order wins. These rows have no
  // colour member, so the colour is sought in the full name.
  const std::string n = Norm(name);
  const std::string s = Norm(ms);
  const std::string c = Norm(color);
  const Normalised& t = ComplexTexts();
  for (std::size_t i = 0; i < complexModules.size(); ++i)
    if (Has(t.fields[0][i], n) && Is(t.fields[1][i], s) && Has(t.fields[2][i], c)) return &complexModules[i];
  return nullptr;
}

// Takes collection and name as one text, such as "Альба комод", and compares it with the whole
// description of a row.
const TarvikComplexModule* TarvikRouterParser::FindAdditionalParts(const std::string& name) const {
  const std::vector<std::uint32_t>* rows = RowsOf(ComplexTexts(), 1, {3}, router_kit::RowIndex::NormalisedKey({name}));
  return rows ? &complexModules[rows->front()] : nullptr;
}

// Thickness, shape, length and side must all match, while the colour is only a preference among
// the rows that do.
const TarvikTabletop* TarvikRouterParser::FindTabletop(std::int32_t weight, const std::string& type,
                                                       const std::string& size, const std::string& color,
                                                       const std::optional<std::string>& orientation) const {
  const std::string ty = Norm(type);
  const std::string z = Norm(size);
  const std::string c = Norm(color);
  const std::optional<std::string> o = orientation ? std::optional<std::string>(Norm(*orientation)) : std::nullopt;
  const Normalised& t = TabletopTexts();
  // The rows by shape: thickness figure, shape, length, and the orientation or its absence.
  const auto shapeKey = [](std::int32_t w, const std::string& shape, const std::string& length,
                           const std::optional<std::string>& side, std::string& key) {
    router_kit::RowIndex::AddPart(key, std::to_string(w));
    router_kit::RowIndex::AddPart(key, shape);
    router_kit::RowIndex::AddPart(key, length);
    // The sign keeps a missing side apart from any text: a side written "-" becomes "+-". A
    // request without a side therefore finds only rows without one.
    router_kit::RowIndex::AddPart(key, side ? "+" + *side : std::string("-"));
  };
  if (t.keyed.empty()) t.keyed.resize(1);
  router_kit::RowIndex& shapes = t.keyed[0];
  if (!shapes.Built())
    shapes.Build(tabletops.size(), [&](std::size_t i, std::string& key) {
      // Shape and length are required of a row. A missing side is part of the key, and a missing
      // colour only means that the row cannot win by colour.
      if (!t.fields[0][i] || !t.fields[1][i]) return false;
      shapeKey(tabletops[i].weight, *t.fields[0][i], *t.fields[1][i], t.fields[3][i], key);
      return true;
    });
  std::string key;
  shapeKey(weight, ty, z, o, key);
  const std::vector<std::uint32_t>* rows = shapes.Rows(key);
  if (!rows) return nullptr;
  // With rows of one shape in "дуб" and "графит", a request for "графит" gets the second, and one
  // for "бетон" falls back to the first. A result therefore does not prove that the colour is in
  // the list; the caller has to compare it if that matters.
  for (std::uint32_t i : *rows)
    if (Is(t.fields[2][i], c)) return &tabletops[i];
  return &tabletops[rows->front()];
}

// Adds up every row of the collection whose name contains the text: matches at 1000 and 2500 give
// 3500. No match gives 0, which cannot be told from rows priced at 0.
float TarvikRouterParser::FindComplexModulePrice(const std::string& name, const std::string& ms) const {
  const std::string n = Norm(name);
  const std::string s = Norm(ms);
  const Normalised& t = ComplexTexts();
  float sum = 0.0f;
  for (std::size_t i = 0; i < complexModules.size(); ++i)
    if (Has(t.fields[0][i], n) && Is(t.fields[1][i], s)) sum += complexModules[i].price;
  return sum;
}

/* THE GOODS DICTIONARY */

namespace {

// Whether an end of the text may be white space (an ASCII blank or the start or end of a
// multi-byte character), so that only such texts pay for a trim.
bool MayNeedTrim(const std::string& text) {
  if (text.empty()) return false;
  // Where plain char is signed, the bytes of a multi-byte character are negative and would fail
  // the test against 0x80, hence the cast.
  const auto first = static_cast<unsigned char>(text.front());
  const auto last = static_cast<unsigned char>(text.back());
  return first <= ' ' || first >= 0x80 || last <= ' ' || last >= 0x80;
}

// An absent text adds nothing, but the blanks around it stay: a facade without a module has two
// blanks between collection and colour.
void Append(std::string& key, const TarvikText& text) {
  if (text) key += *text;
}

}  // namespace

const std::unordered_map<std::string, float>& TarvikRouterParser::GetAllGoods() {
  // An empty map counts as not made, so an empty price list goes through the short build again at
  // each call.
  if (allGoods_ && !allGoods_->empty()) return *allGoods_;
  std::unordered_map<std::string, float> goods;
  goods.reserve(corpuses.size() + facades.size() + tabletops.size() + wallPanels.size() + complexModules.size());
  // One key text reused for every row.
  std::string key;
  for (const TarvikCorpus& row : corpuses) {
    key.assign("корпус ");
    Append(key, row.name);
    // Assignment lets the last of several rows with one key win: prices 100 and then 120 leave
    // 120. The look-ups above take the front row instead, so the two can differ on duplicates.
    goods[key] = row.price;
  }
  for (const TarvikFacade& row : facades) {
    key.clear();
    Append(key, row.ms);
    key += ' ';
    Append(key, row.module);
    key += ' ';
    Append(key, row.color);
    goods[key] = row.price;
  }
  for (const TarvikTabletop& row : tabletops) {
    key.assign("столешница ");
    char digits[16];
    // A 32-bit number needs at most 11 characters with its sign, so the buffer always suffices.
    // to_chars writes no closing zero, so the end has to come from written.ptr.
    const auto written = std::to_chars(digits, digits + sizeof digits, row.weight);
    key.append(digits, written.ptr);
    key += ' ';
    Append(key, row.size);
    key += ' ';
    Append(key, row.color);
    key += ' ';
    Append(key, row.type);
    key += ' ';
    Append(key, row.orientation);
    // A row without a side ends in a blank, which would otherwise become part of its key; blanks
    // left inside by other absent texts stay.
    if (MayNeedTrim(key))
      goods[router_kit::Trim(key)] = row.price;
    else
      goods[key] = row.price;
  }
  // Rows without a full name all fall under one key, where the last price written stays. Complex
  // modules come later and so also replace a wall panel of the same full name.
  for (const TarvikWallPanel& row : wallPanels) goods[row.fullName ? *row.fullName : std::string()] = row.price;
  for (const TarvikComplexModule& row : complexModules)
    goods[row.fullName ? *row.fullName : std::string()] = row.price;
  // The map is built aside and moved in when complete, so an exception on the way leaves no
  // partial map to be returned later.
  allGoods_ = std::move(goods);
  return *allGoods_;
}

}  // namespace DuduverudIzeriv

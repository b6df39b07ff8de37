/*
 * Reads and writes the Tlaxo price list as JSON and finds rows in it. Carcass and facade look-ups
 * go through hashed or keyed rows: the normalised texts of a list are cached column by column, and
 * RowsOf builds an index over chosen columns when it is first needed. Buffets, tabletops, wall
 * panels and complex modules are scanned in list order instead. The caches are mutable and filled
 * inside const look-ups, and the row pointers handed out point into the public lists, so they last
 * only until the list changes.
 */
#include "prices/factories/tlaxo/TlaxoRouterParser.h"

namespace DuduverudIzeriv {

using router_kit::Contains;
using router_kit::Field;
using router_kit::Json;
using router_kit::NeedObject;
using router_kit::Norm;
using router_kit::ReadMember;
using router_kit::ReadValue;
using router_kit::WriteValue;

namespace {

// Used only to recognise a price list. "configuration" is not among the names, so an object
// holding nothing else is not taken for one.
constexpr const char* kLists[] = {"corpuses", "facades", "tabletops", "bufets", "wallPanels", "complexModules"};

// Whether the row text is present and equal, normalised, to the normalised `wanted`.
bool Equal(const TlaxoText& text, const std::string& wanted) { return text && Norm(*text) == wanted; }

// An absent text stays absent instead of becoming empty, because RowsOf treats the two
// differently.
std::optional<std::string> NormOf(const TlaxoText& text) {
  return text ? std::optional<std::string>(Norm(*text)) : std::nullopt;
}

// The rows of `texts` by the key of `fields` (a row with an absent one of them has none; with
// `lastMayBeAbsent` the last field's absence is a key of its own), made on the first use of `slot`.
template <class Kept>
const std::vector<std::uint32_t>* RowsOf(const Kept& texts, std::size_t slot, std::initializer_list<std::size_t> fields,
                                         const std::string& key, bool lastMayBeAbsent = false) {
  // Each slot must always be used with the same fields: its index is built once, and later calls
  // only look the key up. The reference below is taken after the resize, which may move the
  // indexes.
  if (texts.keyed.size() <= slot) texts.keyed.resize(slot + 1);
  router_kit::RowIndex& index = texts.keyed[slot];
  if (!index.Built()) {
    // There are no columns yet when the list was empty from the start: the fresh cache then
    // already matches it and is returned unfilled. The column is therefore tested before its size
    // is read.
    const std::size_t rows = texts.fields.empty() ? 0 : texts.fields[0].size();
    index.Build(rows, [&](std::size_t i, std::string& k) {
      std::size_t at = 0;
      for (std::size_t f : fields) {
        const std::optional<std::string>& text = texts.fields[f][i];
        const bool last = ++at == fields.size();
        if (last && lastMayBeAbsent) {
          // The signs keep an absent text apart from an empty one: absent gives "-", empty gives
          // "+", and "белый" gives "+белый". The key passed in must mark its last part the same
          // way.
          router_kit::RowIndex::AddPart(k, text ? "+" + *text : std::string("-"));
          continue;
        }
        if (!text) return false;
        router_kit::RowIndex::AddPart(k, *text);
      }
      return true;
    });
  }
  return index.Rows(key);
}

}  // namespace

/* ROWS */

auto Fields(const TlaxoCorpus*) {
  using R = TlaxoCorpus;
  // The parameter is never read; its type alone picks the overload. The quoted names are the
  // member names in stored price texts, so renaming one changes the format, while a C++ member can
  // be renamed freely.
  return std::tuple{Field{"name", &R::name}, Field{"price", &R::price}, Field{"color", &R::color},
                    Field{"fullName", &R::fullName}};
}

auto Fields(const TlaxoFacade*) {
  using R = TlaxoFacade;
  return std::tuple{Field{"module", &R::module}, Field{"ms", &R::ms}, Field{"color", &R::color},
                    Field{"price", &R::price}, Field{"fullName", &R::fullName}};
}

auto Fields(const TlaxoTabletop*) {
  using R = TlaxoTabletop;
  return std::tuple{Field{"weight", &R::weight}, Field{"type", &R::type},
                    Field{"orientation", &R::orientation}, Field{"size", &R::size}, Field{"color", &R::color},
                    Field{"price", &R::price}, Field{"fullName", &R::fullName}};
}

auto Fields(const TlaxoBufet*) {
  using R = TlaxoBufet;
  return std::tuple{Field{"ms", &R::ms}, Field{"type", &R::type}, Field{"isFacade", &R::isFacade},
                    Field{"color", &R::color}, Field{"price", &R::price}, Field{"fullName", &R::fullName}};
}

auto Fields(const TlaxoAdditionalEquipment*) {
  using R = TlaxoAdditionalEquipment;
  return std::tuple{Field{"type", &R::type}, Field{"name", &R::name}, Field{"price", &R::price},
                    Field{"fullName", &R::fullName}};
}

auto Fields(const TlaxoComplexModule*) {
  using R = TlaxoComplexModule;
  return std::tuple{Field{"fullName", &R::fullName}, Field{"name", &R::name}, Field{"ms", &R::ms},
                    Field{"price", &R::price}};
}

auto Fields(const TlaxoRouterParserConfiguration*) {
  using R = TlaxoRouterParserConfiguration;
  return std::tuple{Field{"starterWordForCorpuses", &R::starterWordForCorpuses},
                    Field{"starterWordForKeslo", &R::starterWordForKeslo},
                    Field{"starterWordForPomira", &R::starterWordForPomira},
                    Field{"starterWordForUlbena", &R::starterWordForUlbena},
                    Field{"starterWordForMultifacadeList", &R::starterWordForMultifacadeList},
                    Field{"starterWordForTabletops", &R::starterWordForTabletops},
                    Field{"starterWordForBufet", &R::starterWordForBufet}};
}

/* THE LIST */

TlaxoRouterParser TlaxoRouterParser::FromJson(const Json& json) {
  NeedObject(json, "the Tlaxo price list");
  // Filled as a local and returned only at the end, so an exception from any list hands the caller
  // nothing half read.
  TlaxoRouterParser read;
  // A null list is as good as a missing one: the list stays empty.
  const auto list = [&json](const char* name, auto& field) {
    const auto it = json.find(name);
    // The null test comes before ReadValue so that {"facades": null} gives an empty list. Any
    // other value has to pass ReadValue.
    if (it != json.end() && !it->is_null()) ReadValue(*it, field, name);
  };
  list("corpuses", read.corpuses);
  list("facades", read.facades);
  list("tabletops", read.tabletops);
  list("bufets", read.bufets);
  list("wallPanels", read.wallPanels);
  list("complexModules", read.complexModules);
  list("configuration", read.configuration);
  return read;
}

Json TlaxoRouterParser::ToJson() const {
  Json j = Json::object();
  j["corpuses"] = WriteValue(corpuses);
  j["facades"] = WriteValue(facades);
  j["tabletops"] = WriteValue(tabletops);
  j["bufets"] = WriteValue(bufets);
  j["wallPanels"] = WriteValue(wallPanels);
  j["complexModules"] = WriteValue(complexModules);
  j["configuration"] = WriteValue(configuration);
  return j;
}

bool TlaxoRouterParser::LooksLikeList(const Json& json) {
  if (!json.is_object()) return false;
  // Only the presence of a name counts, not its value: {"facades": null} is accepted and later
  // read as a list without rows.
  for (const char* name : kLists)
    if (json.contains(name)) return true;
  return false;
}

// The configuration is kept; only the rows and what was derived from them go.
void TlaxoRouterParser::Clear() {
  corpuses.clear();
  facades.clear();
  tabletops.clear();
  bufets.clear();
  wallPanels.clear();
  complexModules.clear();
  allGoods_.reset();
  // Needed because a cleared vector usually keeps its storage. Refilled with the same number of
  // rows, it would show the same address and size, and the cached texts of the old rows would pass
  // for current.
  Reindex();
}

const std::unordered_map<std::string, float>& TlaxoRouterParser::GetAllGoods() {
  // A filled dictionary is returned without looking at the lists, so after rows change it stays as
  // it was until ClearAllGoods or Clear drops it.
  if (allGoods_ && !allGoods_->empty()) return *allGoods_;
  std::unordered_map<std::string, float>& goods = allGoods_.emplace();
  // Absent texts count as empty but the separating spaces remain: a facade "помира", "ум" without
  // a colour is stored under "помира ум " with a trailing space.
  const auto text = [](const TlaxoText& t) -> const std::string& {
    static const std::string kNone;
    return t ? *t : kNone;
  };
  // All six lists write into one map in this order, so on equal keys a later list also overrides
  // an earlier one.
  for (const TlaxoCorpus& r : corpuses) goods["корпус " + text(r.name)] = r.price;
  for (const TlaxoFacade& r : facades) goods[text(r.ms) + " " + text(r.module) + " " + text(r.color)] = r.price;
  for (const TlaxoTabletop& r : tabletops)
    goods["столешница " + std::to_string(r.weight) + " " + text(r.size) + " " + text(r.type) + " " + text(r.color)] =
        r.price;
  for (const TlaxoBufet& r : bufets) goods[text(r.ms)] = r.price;
  for (const TlaxoAdditionalEquipment& r : wallPanels) goods[text(r.name)] = r.price;
  for (const TlaxoComplexModule& r : complexModules) goods[text(r.name)] = r.price;
  return goods;
}

/* LOOK-UPS */

const TlaxoRouterParser::Normalised& TlaxoRouterParser::CorpusTexts() const {
  Normalised& n = index_.corpuses;
  // Address and size together stand for "same list". A copied parser keeps its rows elsewhere, so
  // it makes its own texts on its first look-up.
  if (n.rows == corpuses.data() && n.size == corpuses.size()) return n;
  // Replaces the whole entry, including the empty last member: indexes built over the former rows
  // must go together with their texts.
  n = Normalised{corpuses.data(), corpuses.size(), {Texts(), Texts()}, {}};
  for (const TlaxoCorpus& r : corpuses) {
    // Column 0 is the name and column 1 the colour; the field numbers given to RowsOf rely on this
    // order.
    n.fields[0].push_back(NormOf(r.name));
    n.fields[1].push_back(NormOf(r.color));
  }
  return n;
}

const TlaxoRouterParser::Normalised& TlaxoRouterParser::FacadeTexts() const {
  Normalised& n = index_.facades;
  if (n.rows == facades.data() && n.size == facades.size()) return n;
  n = Normalised{facades.data(), facades.size(), {Texts(), Texts(), Texts()}, {}};
  for (const TlaxoFacade& r : facades) {
    // The columns run collection, module, colour, the same order in which FindFacade assembles its
    // key.
    n.fields[0].push_back(NormOf(r.ms));
    n.fields[1].push_back(NormOf(r.module));
    n.fields[2].push_back(NormOf(r.color));
  }
  return n;
}

const TlaxoCorpus* TlaxoRouterParser::FindCorpus(const std::string& name) const {
  // Slot 0 is keyed by the name alone, so the first row of that code is found whatever its colour.
  const std::vector<std::uint32_t>* rows = RowsOf(CorpusTexts(), 0, {0}, router_kit::RowIndex::NormalisedKey({name}));
  return rows ? &corpuses[rows->front()] : nullptr;
}

const TlaxoCorpus* TlaxoRouterParser::FindCorpus(const std::string& name, const std::string& color) const {
  // The name and colour pair has its own slot, since slot 0 already holds an index with a
  // different key. Rows without a colour are left out of this one.
  const std::vector<std::uint32_t>* rows =
      RowsOf(CorpusTexts(), 1, {0, 1}, router_kit::RowIndex::NormalisedKey({name, color}));
  return rows ? &corpuses[rows->front()] : nullptr;
}

const TlaxoFacade* TlaxoRouterParser::FindFacade(const std::string& moduleSystem, const std::string& module,
                                                 const std::optional<std::string>& color) const {
  return FindFacade(moduleSystem, module, color ? &*color : nullptr);
}

const TlaxoFacade* TlaxoRouterParser::FindFacade(const std::string& moduleSystem, const std::string& module,
                                                 const std::string* color) const {
  // The key made in texts the thread keeps: a look-up makes no text of its own.
  thread_local std::string key, scratch;
  // The text lives on between calls, so the previous key has to be emptied before the parts are
  // added.
  key.clear();
  router_kit::RowIndex::AddNormalisedPart(key, moduleSystem, scratch);
  router_kit::RowIndex::AddNormalisedPart(key, module, scratch);
  // The "+" and "-" must mirror those RowsOf writes for the last field. A null colour therefore
  // finds only rows without one, and an empty colour only rows whose colour is present but empty.
  if (color)
    router_kit::RowIndex::AddNormalisedPart(key, *color, scratch, "+");
  else
    router_kit::RowIndex::AddPart(key, "-");
  const std::vector<std::uint32_t>* rows = RowsOf(FacadeTexts(), 0, {0, 1, 2}, key, true);
  return rows ? &facades[rows->front()] : nullptr;
}

const TlaxoBufet* TlaxoRouterParser::FindBufet(const std::string& moduleSystem, const std::string& color,
                                               std::int32_t type, bool facade) const {
  const std::string ms = Norm(moduleSystem), c = Norm(color);
  for (const TlaxoBufet& r : bufets) {
    if (r.type != type || r.isFacade != facade || !Equal(r.ms, ms)) continue;
    // For a carcass the colour argument is ignored and the row must have none; for a facade the
    // row's colour must equal it.
    if (facade ? Equal(r.color, c) : !r.color.has_value()) return &r;
  }
  return nullptr;
}

// Tries up to three passes and returns the first hit: corner rows by module code, corner rows by
// size, then rows of any shape by every property. The two corner passes look at neither colour nor
// orientation.
const TlaxoTabletop* TlaxoRouterParser::FindTabletop(std::int32_t weight, const std::string& sizeText,
                                                     const std::optional<std::string>& color,
                                                     const std::optional<std::string>& orientation,
                                                     const std::string& typeText,
                                                     const std::optional<std::string>& module) const {
  std::string size = Norm(sizeText);
  const std::string type = Norm(typeText);
  const std::optional<std::string> o =
      orientation ? std::optional<std::string>(Norm(*orientation)) : std::nullopt;
  const bool corner = type == "угловая";
  // Corner tops are listed by both sides, so a size such as "0,85 м" is rewritten before the size
  // comparison below.
  if (corner && Contains(size, "0,85 м")) size = "850х850";  // the Cyrillic "х"
  if (corner && module) {
    const std::string code = Norm(*module);
    for (const TlaxoTabletop& r : tabletops) {
      if (r.size && Contains(*r.size, "(") && Contains(*r.size, ",")) {
        const std::string& s = *r.size;
        const std::size_t open = s.find('(');
        const std::size_t close = s.find(')', open + 1);
        // Takes the text between the brackets: "850х850 (ум,ур)" gives "ум,ур". If the closing
        // bracket is missing, everything after the opening one is taken.
        const std::string list =
            Norm(s.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1));
        bool listed = false;
        for (const std::string& piece : router_kit::Split(list, ","))
          listed = listed || piece == code;  // pieces are compared untrimmed
        if (!listed) continue;
      }
      if (r.weight == weight && Equal(r.type, type)) return &r;
    }
  }
  if (corner)
    for (const TlaxoTabletop& r : tabletops)
      if (r.weight == weight && Equal(r.type, type) && Equal(r.size, size)) return &r;
  // Stands after the corner passes because they need no colour; the last pass cannot match without
  // one.
  if (!color) return nullptr;
  const std::string c = Norm(*color);
  for (const TlaxoTabletop& r : tabletops) {
    if (!r.color) continue;
    // A request without an orientation accepts only rows that have none, not rows of either side.
    const bool sameOrientation = o ? Equal(r.orientation, *o) : !r.orientation.has_value();
    if (sameOrientation && r.weight == weight && Equal(r.color, c) && Equal(r.type, type) && Equal(r.size, size))
      return &r;
  }
  return nullptr;
}

// Only the decor name is compared; the row's type plays no part.
const TlaxoAdditionalEquipment* TlaxoRouterParser::FindWallPanel(const std::string& name) const {
  const std::string n = Norm(name);
  for (const TlaxoAdditionalEquipment& r : wallPanels)
    if (Equal(r.name, n)) return &r;
  return nullptr;
}

const TlaxoComplexModule* TlaxoRouterParser::FindComplexModule(const std::optional<std::string>& ms,
                                                               const std::string& name,
                                                               const std::string& color) const {
  for (const TlaxoComplexModule& r : complexModules) {
    // The optionals are compared as they stand, without Norm, so case and spaces count, and an
    // absent ms equals only an absent ms.
    if (r.ms != ms || !r.name) continue;
    // Containment lets a short name match a longer product name: "соло" is also found in "соло
    // 160". The order of the rows then decides which price is taken.
    if (Contains(*r.name, name) && (color.empty() || Contains(*r.name, color))) return &r;
  }
  return nullptr;
}

}  // namespace DuduverudIzeriv

/*
 * Prices a placed piece from its parts, using the price list and the vocabulary held by the
 * router. ApplySettings and LoadParser fill those two, each through a temporary, so a text that
 * fails to read leaves the former state in place. GetModulePrice then runs the kitchen rules and
 * after them the collection rules over one shared Pricing, so the second can replace what the
 * first priced. The tabletop functions cut a "name|material|length" text into thickness, colour,
 * size, shape and side in the spelling of the price rows.
 */
#include "prices/factories/tarvik/TarvikRouter.h"

#include <exception>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "furniture/FurnitureController.h"
#include "prices/ExelManager.h"
#include "prices/factories/tarvik/TarvikPricing.h"

namespace DuduverudIzeriv {

using router_kit::Contains;
using router_kit::Json;
using router_kit::Norm;
using router_kit::PriceRuleError;

namespace {

// The size is checked before j[0] and j[1] are read, because reading past the end of a constant
// JSON array is undefined.
void ReadValue(const Json& j, std::pair<std::string, std::string>& rename, const char* what) {
  if (!j.is_array() || j.size() != 2) throw PriceRuleError(std::string(what) + " is not a pair of names");
  router_kit::ReadValue(j[0], rename.first, what);
  router_kit::ReadValue(j[1], rename.second, what);
}

template <class T>
void ReadSetting(const Json& j, const char* name, T& field) {
  const auto it = j.find(name);
  // An absent member is no error: the field keeps the value it came with.
  if (it == j.end()) return;
  if constexpr (std::is_same_v<T, std::vector<std::pair<std::string, std::string>>>) {
    if (!it->is_array()) throw PriceRuleError(std::string(name) + " is not a list");
    // A given list replaces the former one whole and is never added to it; an element that fails
    // to read leaves the field untouched.
    T read;
    for (const Json& element : *it) ReadValue(element, read.emplace_back(), name);
    field = std::move(read);
  } else {
    router_kit::ReadValue(*it, field, name);
  }
}

}  // namespace

void TarvikRouter::Register() {
  ExelManager::RegisterRouterType(kTypeName, [](engine::SceneObject& o) -> engine::Component* {
    return o.AddComponent<TarvikRouter>();
  });
}

// The copy starts from the vocabulary in force, not from the defaults, so a second call that gives
// fewer members keeps what the first one set.
void TarvikRouter::ApplySettings(const nlohmann::ordered_json& settings) {
  router_kit::NeedObject(settings, "the settings of the Tarvik router");
  // Read whole before anything is taken, so that bad settings change nothing.
  TarvikVocabulary v = vocabulary;
  ReadSetting(settings, "decorAlias", v.decorAlias);
  ReadSetting(settings, "decorPriceName", v.decorPriceName);
  ReadSetting(settings, "shortFrontDecor", v.shortFrontDecor);
  ReadSetting(settings, "fullFrontDecor", v.fullFrontDecor);
  ReadSetting(settings, "concreteKitchenCollection", v.concreteKitchenCollection);
  ReadSetting(settings, "panelDecorRenames", v.panelDecorRenames);
  ReadSetting(settings, "twoToneCollection", v.twoToneCollection);
  ReadSetting(settings, "twoToneSingleCode", v.twoToneSingleCode);
  ReadSetting(settings, "twoToneOneLookupCodes", v.twoToneOneLookupCodes);
  ReadSetting(settings, "mirrorCollection", v.mirrorCollection);
  ReadSetting(settings, "shelfCollection", v.shelfCollection);
  ReadSetting(settings, "shelfNbspName", v.shelfNbspName);
  ReadSetting(settings, "compositeCollection", v.compositeCollection);
  ReadSetting(settings, "compositeModelNames", v.compositeModelNames);
  ReadSetting(settings, "hallwayPlainCodes", v.hallwayPlainCodes);
  ReadSetting(settings, "hallwayLeatherCodes", v.hallwayLeatherCodes);
  ReadSetting(settings, "compositeDecorToDrop", v.compositeDecorToDrop);
  ReadSetting(settings, "whiteTrimCollection", v.whiteTrimCollection);
  ReadSetting(settings, "whiteTrimMirrorModel", v.whiteTrimMirrorModel);
  ReadSetting(settings, "plainCollection", v.plainCollection);
  ReadSetting(settings, "fabricLinePrefix", v.fabricLinePrefix);
  ReadSetting(settings, "bedWidthCode14", v.bedWidthCode14);
  ReadSetting(settings, "bedWidthCode16", v.bedWidthCode16);
  ReadSetting(settings, "diningTableModel", v.diningTableModel);
  vocabulary = std::move(v);
}

bool TarvikRouter::LoadParser(const Json& json) {
  // An object with none of the lists (an envelope, say) is no price list.
  if (!TarvikRouterParser::LooksLikeList(json))
    throw PriceRuleError("the text has none of the Tarvik price list's members");
  // Parsed into a local first: if FromJson throws, the router goes on with the list it had.
  // Failure is told by exception, so the only value returned is true.
  TarvikRouterParser read = TarvikRouterParser::FromJson(json);
  parser = std::move(read);
  return true;
}

// The reference points into the current parser, or to a static empty map without one, so it should
// not be held across a new load.
const std::unordered_map<std::string, float>& TarvikRouter::GetAllModulesPrice() {
  static const std::unordered_map<std::string, float> kNone;
  return parser ? parser->GetAllGoods() : kNone;
}

/* TABLETOP TEXTS */

int TarvikRouter::GetTabletopWeight(const std::string& text) {
  // The thickness is the name's: the length after it may well hold "26" or "38" itself.
  const std::string name = router_kit::Split(text, "|").front();
  // With "Стол 38|Дуб|2600" only "Стол 38" is searched, which gives 38; the whole text would have
  // matched the 26 of the length.
  if (Contains(name, "26")) return 26;
  if (Contains(name, "38")) return 38;
  return 0;
}

std::optional<std::string> TarvikRouter::GetTabletopColor(const std::string& text) {
  const std::vector<std::string> pieces = router_kit::Split(text, "|");
  if (pieces.size() < 3) return std::nullopt;
  return Norm(pieces[1]);
}

std::string TarvikRouter::GetTableTopSize(const std::string& text) {
  const std::string length = router_kit::Trim(router_kit::NeedPiece(text, "|", 2));
  // An empty text counts as not numeric, so it ends in the exception below, as do "60" and "3000
  // мм".
  bool digits = !length.empty();
  for (const char c : length) digits = digits && c >= '0' && c <= '9';
  if (!digits || length.size() < 3)
    throw PriceRuleError("the tabletop length \"" + length + "\" is no whole number of millimetres");
  if (length.size() == 3) {
    const std::size_t first = length.find_first_not_of('0');
    // A text of zeros alone has no first non-zero digit, and substr would throw on npos.
    if (first == std::string::npos) return "0,";
    const std::size_t last = length.find_last_not_of('0');
    return "0," + length.substr(first, last - first + 1);
  }
  const std::string head = length.substr(0, length.size() - 3);
  std::string tail = length.substr(length.size() - 3);
  // The last three digits are the part after the comma: 2400 gives "400", which loses its "00" and
  // makes "2,4м"; 1850 has no double zero and makes "1,850м".
  tail = tail == "000" ? "0" : router_kit::RemoveAll(tail, "00");
  return head + "," + tail + "м";
}

// Whole names are compared, normalised on both sides. A module entered in two lists takes the
// first match in the order corner, end, radius.
std::string TarvikRouter::GetTableTopType(const std::string& module) const {
  const std::string m = Norm(module);
  const auto in = [&m](const std::vector<std::string>& list) {
    for (const std::string& entry : list)
      if (Norm(entry) == m) return true;
    return false;
  };
  if (in(angularModules)) return "угловая";
  if (in(endModules)) return "торцевая";
  if (in(radiousModules)) return "радиусная";
  return "прямая";
}

std::optional<std::string> TarvikRouter::GetTabletopOrientation(const std::optional<std::string>& orientation,
                                                                const std::string& type) {
  // Straight and corner tops drop their side even when one is given, because FindTabletop keys a
  // row without a side apart from a row with one.
  if (!orientation || Contains(type, "прямая") || Contains(type, "угловая")) return std::nullopt;
  if (Contains(*orientation, "лев")) return "левая";
  if (Contains(*orientation, "прав")) return "правая";
  return std::nullopt;
}

/* THE FRAME */

float TarvikRouter::GetModulePrice(const PartsDictionary& parts) {
  BeginPricing();
  static const TarvikRouterParser kEmpty;
  // The carcass lines' storage, kept by the thread from one pricing to the next.
  thread_local std::vector<Pricing::Line> keptLines;
  // The line count stays at 0, so the moved-in lines serve only as storage and none of them counts
  // as recorded here.
  Pricing p{parts, parser ? *parser : kEmpty, 0.0f, 0.0f, 0.0f, 0.0f, std::move(keptLines)};
  try {
    KitchenSections(p);
    CollectionSections(p);
    RaiseNotFound();
  } catch (const std::exception& e) {
    // The price keeps what was priced before the failure; no report is raised for it.
    std::string piece;
    if (const std::string* body = router_kit::Find(parts, "Корпус")) piece = *body;
    if (piece.empty() && CurrentCalculatedModule()) piece = CurrentCalculatedModule()->GetSceneObject().GetName();
    engine::Log::Error("[" + RouterName() + "] The price of \"" + piece + "\" is incomplete: " + e.what());
  }
  // Done after the guard, so the storage also comes back from a pricing that failed.
  keptLines = std::move(p.carcassLines);
  // Single-precision sums depend on their order, so the grouping matters: another order can change
  // the last bit and, near a half, the rounded price.
  const float sum = p.wallPanelPrice + (p.tabletopPrice + (p.facadePrice + p.carcassPrice));
  // Halves go to the even neighbour: 1250.5 becomes 1250 and 1251.5 becomes 1252. The markup is
  // applied to the whole number.
  const float total = router_kit::RoundHalfToEven(sum);
  return GetPriceWithMarkup(total, Markup());
}

}  // namespace DuduverudIzeriv

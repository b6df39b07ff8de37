/*
 * Turns a price list's JSON into three module tables and a tabletop table, and prices a kitchen
 * module from them. Both ways of loading build a complete new list first and assign it last, so
 * text that fails to read leaves the old prices in force. Pricing picks a module table by the
 * current price category, adds up the carcass, facade and tabletop rows it finds, and applies the
 * markup once to the sum. A row that is not found counts as 0 and raises no error. Lookups return
 * pointers into the list's vectors, so loading or clearing the list makes them invalid.
 */
#include "prices/factories/brisko/BriskoRouter.h"

#include <cmath>
#include <exception>
#include <limits>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "prices/ExelManager.h"

namespace DuduverudIzeriv {

using router_kit::Json;
using router_kit::Norm;
using router_kit::ReadMember;
using router_kit::WriteValue;

void ReadValue(const Json& j, BriskoModule2& row, const char* what) {
  router_kit::NeedObject(j, what);
  ReadMember(j, "module", row.module);
  ReadMember(j, "ms", row.ms);
  ReadMember(j, "price", row.price);
}

void ReadValue(const Json& j, BriskoTableTop2& row, const char* what) {
  router_kit::NeedObject(j, what);
  ReadMember(j, "size", row.size);
  ReadMember(j, "color", row.color);
  ReadMember(j, "price", row.price);
  ReadMember(j, "isAngular", row.isAngular);
  ReadMember(j, "isLeft", row.isLeft);
  ReadMember(j, "isRight", row.isRight);
  ReadMember(j, "weight", row.weight);
}

Json WriteValue(const BriskoModule2& row) { return Json{{"module", row.module}, {"ms", row.ms}, {"price", row.price}}; }

Json WriteValue(const BriskoTableTop2& row) {
  return Json{{"size", row.size},         {"color", row.color},   {"price", row.price},  {"isAngular", row.isAngular},
              {"isLeft", row.isLeft},     {"isRight", row.isRight}, {"weight", row.weight}};
}

BriskoRouterParser BriskoRouterParser::FromJson(const Json& json) {
  router_kit::NeedObject(json, "the Brisko price list");
  // One member is enough: a list with only "tabletops" passes. An object with none of the four is
  // refused, so unrelated JSON cannot replace a loaded list with an empty one.
  if (!json.contains("optModules") && !json.contains("superoptModules") && !json.contains("singleModules") &&
      !json.contains("tabletops"))
    throw router_kit::PriceRuleError("the text has none of the Brisko price list's members");
  BriskoRouterParser p;
  ReadMember(json, "optModules", p.optModules);
  ReadMember(json, "superoptModules", p.superoptModules);
  ReadMember(json, "singleModules", p.singleModules);
  ReadMember(json, "tabletops", p.tabletops);
  return p;
}

Json BriskoRouterParser::ToJson() const {
  // All four members are written even when empty, so an empty list still passes FromJson's check.
  // The names must stay the same as those read there.
  return Json{{"optModules", WriteValue(optModules)},
              {"superoptModules", WriteValue(superoptModules)},
              {"singleModules", WriteValue(singleModules)},
              {"tabletops", WriteValue(tabletops)}};
}

namespace {

const BriskoModule2* FindIn(const std::vector<BriskoModule2>& rows, const std::string& name, const std::string& ms) {
  const std::string wantedName = Norm(name), wantedMs = Norm(ms);
  for (const BriskoModule2& row : rows) {
    // Blank rows are passed over; otherwise a blank code and key in the request would match them.
    if (row.module.empty() || row.ms.empty()) continue;
    if (Norm(row.module) == wantedName && Norm(row.ms) == wantedMs) return &row;
  }
  return nullptr;
}

}  // namespace

const BriskoModule2* BriskoRouterParser::FindSingleModule(const std::string& name, const std::string& ms) const {
  return FindIn(singleModules, name, ms);
}
const BriskoModule2* BriskoRouterParser::FindOptModule(const std::string& name, const std::string& ms) const {
  return FindIn(optModules, name, ms);
}
const BriskoModule2* BriskoRouterParser::FindSuperoptModule(const std::string& name, const std::string& ms) const {
  return FindIn(superoptModules, name, ms);
}

const BriskoTableTop2* BriskoRouterParser::FindTabletop(std::int32_t size, const std::string& color, bool isAngular,
                                                        bool isLeft, bool isRight, std::int32_t weight) const {
  const std::string wanted = Norm(color);
  const BriskoTableTop2* best = nullptr;
  double bestDistance = std::numeric_limits<double>::infinity();
  for (const BriskoTableTop2& row : tabletops) {
    if (row.isAngular != isAngular || row.isLeft != isLeft || row.isRight != isRight || row.weight != weight ||
        Norm(row.color) != wanted)
      continue;
    // An exact length ends the search at once, whatever was kept before: with 600 asked, a row of
    // 600.5 truncates to distance 0, yet a later row of 600 still wins.
    if (row.size == static_cast<float>(size)) return &row;
    const double distance = std::fabs(std::trunc(static_cast<double>(row.size)) - size);
    // Both comparisons are strict: for 800 asked, 790 listed before 810 is kept, and a row of
    // 1800, exactly 1000 away, is refused.
    if (distance < 1000.0 && distance < bestDistance) {
      best = &row;
      bestDistance = distance;
    }
  }
  return best;
}

void BriskoRouter::Register() {
  ExelManager::RegisterRouterType(kTypeName, [](engine::SceneObject& o) -> engine::Component* {
    return o.AddComponent<BriskoRouter>();
  });
}

bool BriskoRouter::Read(const std::string& text) {
  try {
    const Json json = router_kit::ParseJson(text);
    if (json.is_null()) return false;
    parser = BriskoRouterParser::FromJson(json);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

void BriskoRouter::FillDictionary(const JsonPriceData& data) {
  try {
    // Absent and null text are thrown as errors too, so the handler below logs them in the same
    // way as a parsing failure.
    if (!data.json) throw router_kit::PriceRuleError("there is none");
    const Json json = router_kit::ParseJson(*data.json);
    if (json.is_null()) throw router_kit::PriceRuleError("the price text is empty");
    parser = BriskoRouterParser::FromJson(json);
  } catch (const std::exception& e) {
    engine::Log::Error("[" + RouterName() + "] The price text does not read: " + e.what());
  }
}

std::string BriskoRouter::ToJson(std::string& routerName) {
  routerName = RouterName();
  return parser.ToJson().dump();
}

const BriskoModule2* BriskoRouter::FindModule(const std::string& module, const std::string& ms,
                                              const std::string& category) const {
  // Category names are compared exactly, without Norm, and SetPriceCategory takes any text: "Опт"
  // with a capital selects no table, and module rows then count as 0.
  if (category == "баз") return parser.FindSingleModule(module, ms);
  if (category == "опт") return parser.FindOptModule(module, ms);
  if (category == "суперопт") return parser.FindSuperoptModule(module, ms);
  return nullptr;
}

float BriskoRouter::GetModulePrice(const PartsDictionary& parts) {
  float carcass = 0.0f, facade = 0.0f, tabletop = 0.0f;
  // Cleared only in the Venla branch, so a module that PrepareModule leaves unpriced can still be
  // charged for its tabletop.
  bool tabletopAllowed = true;
  PreparedModule m = PrepareModule(parts);
  if (m.priced) {
    const auto price = [](const BriskoModule2* row) { return row ? row->price : 0.0f; };
    if (m.collection == venlaName) {
      facade = price(FindModule(m.code, m.collection, priceCategory));
      carcass = price(FindModule(m.code, CORPUS_KEY, priceCategory));
      tabletopAllowed = false;
    } else {
      std::string carcassKey = CORPUS_KEY;
      if (m.collection == saffrinName) carcassKey += " " + router_kit::Lower(saffrinName);
      else if (m.code == "шн(2)я 800") m.code = "шн2я 800";
      // Computed after the rewrite above: "шн(2)я 600" falls back to "шня 600", while a rewritten
      // "шн2я 800" holds no "(2)" and keeps its code. Facade and carcass fall back separately, so
      // one may come from the full code and the other from the shortened one.
      const std::string without = router_kit::RemoveAll(m.code, "(2)");
      const BriskoModule2* facadeRow = FindModule(m.code, m.collection, priceCategory);
      if (!facadeRow) facadeRow = FindModule(without, m.collection, priceCategory);
      const BriskoModule2* carcassRow = FindModule(m.code, carcassKey, priceCategory);
      if (!carcassRow) carcassRow = FindModule(without, carcassKey, priceCategory);
      facade = price(facadeRow);
      carcass = price(carcassRow);
    }
  }
  // The variant is taken from rawCode because m.code may have been rewritten above.
  const Variant v = router_kit::Find(parts, "Корпус") ? VariantOf(m.rawCode) : Variant();
  const std::string* top = router_kit::Find(parts, "Столешница2");
  TabletopRequest request;
  // ReadTabletopPart fills the request, so it runs last, once both parts are known to exist. Only
  // the presence of "Ориентация" is tested here, not its value.
  if (tabletopAllowed && top && router_kit::Find(parts, "Ориентация") && ReadTabletopPart(*top, request))
    if (const BriskoTableTop2* row =
            parser.FindTabletop(request.length, request.colour, v.angular, v.left, v.right, request.thickness))
      tabletop = row->price;
  return GetPriceWithMarkup(carcass + facade + tabletop, Markup());
}

}  // namespace DuduverudIzeriv

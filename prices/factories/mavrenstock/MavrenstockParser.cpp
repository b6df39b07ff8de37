/*
 * Carries the price list and the special modules between JSON and structs, and answers look-ups in
 * the price tables. Each Fields overload pairs JSON names with member pointers, and the shared
 * ReadValue and WriteValue work from these pairs, so one table serves both directions. A struct
 * member without a Field is neither read nor written.
 */
#include "prices/factories/mavrenstock/MavrenstockParser.h"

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

auto Fields(const MavrenstockModule*) {
  using R = MavrenstockModule;
  // These names are the keys of stored price texts; after renaming one, texts already stored no
  // longer fill that member.
  return std::tuple{Field{"name", &R::name}, Field{"fullName", &R::fullName}, Field{"description", &R::description},
                    Field{"color", &R::color}, Field{"article", &R::article}, Field{"price", &R::price}};
}
// A row of a kind: the module's members, then its own.
template <class... Own>
auto ModuleAnd(Own... own) {
  // The null pointer only picks the overload for the base row and is never dereferenced. That
  // overload has to stand above this template, since its deduced return type is needed here.
  return std::tuple_cat(Fields(static_cast<const MavrenstockModule*>(nullptr)), std::tuple{own...});
}
auto Fields(const MavrenstockCorpus*) { return ModuleAnd(); }
auto Fields(const MavrenstockFacade*) { return ModuleAnd(Field{"ms", &MavrenstockFacade::ms}); }
auto Fields(const MavrenstockTabletop*) {
  return ModuleAnd(Field{"size", &MavrenstockTabletop::size}, Field{"width", &MavrenstockTabletop::width});
}

void ReadValue(const Json& j, MavrenstockSpecElementType& value, const char* what) {
  // Listed in the order of the enum's numbers: "BOX" is at index 8, as BOX = 8. A new kind needs
  // the same position in both.
  static constexpr const char* kNames[] = {"CORPUS", "FACADE", "BOUND_FACADE", "PF_UP",  "PF_DOWN", "PF_MEDIUM",
                                           "PF_BOX", "CF_BOX", "BOX",          "MODULE", "PANEL"};
  router_kit::ReadEnum(j, value, what, "component kind", kNames);
}
// Written as its number, so PF_UP becomes 3 and not "PF_UP"; renumbering the enum would change the
// meaning of texts already written.
Json WriteValue(MavrenstockSpecElementType value) { return static_cast<std::int32_t>(value); }

auto Fields(const MavrenstockSpecElement*) {
  using R = MavrenstockSpecElement;
  return std::tuple{Field{"name", &R::name}, Field{"isUseColor", &R::isUseColor}, Field{"isUseMS", &R::isUseMS},
                    Field{"searchMs", &R::searchMs}, Field{"amount", &R::amount}, Field{"type", &R::type}};
}

auto Fields(const MavrenstockSpecModule*) {
  using R = MavrenstockSpecModule;
  return std::tuple{Field{"name", &R::name}, Field{"ms", &R::ms}, Field{"elements", &R::elements}};
}

std::vector<MavrenstockSpecModule> ReadMavrenstockSpecModules(const std::string& text) {
  const Json json = router_kit::ParseJson(text);
  // An object or null is refused here with a message of its own; an empty array passes and gives
  // no modules.
  if (!json.is_array()) throw PriceRuleError("the special modules are no list");
  std::vector<MavrenstockSpecModule> modules;
  ReadValue(json, modules, "special modules");
  return modules;
}

Json WriteMavrenstockSpecModules(const std::vector<MavrenstockSpecModule>& modules) { return WriteValue(modules); }

MavrenstockParser MavrenstockParser::FromJson(const Json& json) {
  NeedObject(json, "the Mavrenstock price list");
  // Filled as a local, so a member that fails to read throws before the caller's own tables are
  // touched.
  MavrenstockParser parser;
  ReadMember(json, "corpuses", parser.corpuses);
  ReadMember(json, "facades", parser.facades);
  ReadMember(json, "modules", parser.modules);
  ReadMember(json, "tabletops", parser.tabletops);
  return parser;
}

Json MavrenstockParser::ToJson() const {
  Json j = Json::object();
  j["corpuses"] = WriteValue(corpuses);
  j["facades"] = WriteValue(facades);
  j["modules"] = WriteValue(modules);
  j["tabletops"] = WriteValue(tabletops);
  return j;
}

/* LOOK-UPS */

const MavrenstockCorpus* MavrenstockParser::FindCorpus(const std::string& key) const { return corpuses.Find(Norm(key)); }
// Only the argument is normalised here, so the keys held in the tables have to be lower-case and
// trimmed already.
const MavrenstockFacade* MavrenstockParser::FindFacade(const std::string& key) const { return facades.Find(Norm(key)); }
const MavrenstockModule* MavrenstockParser::FindModule(const std::string& key) const { return modules.Find(Norm(key)); }
const MavrenstockTabletop* MavrenstockParser::FindTabletop(const std::string& key) const {
  return tabletops.Find(Norm(key));
}

}  // namespace DuduverudIzeriv

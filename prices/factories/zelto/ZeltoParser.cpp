/*
 * Converts the Zelto price list between JSON and typed rows and answers the look-ups that the
 * pricing rules make. The Fields overloads pair JSON names with members for reading and writing.
 * Carcass, facade and wall panel searches compare against cached normalised texts, which Reindex
 * builds and Indexed renews when a list's size has changed; tabletop and module searches read the
 * rows directly. Results point into the lists, so a list must not be changed while a result is in
 * use.
 */
#include "prices/factories/zelto/ZeltoParser.h"

namespace DuduverudIzeriv {

using router_kit::Contains;
using router_kit::Field;
using router_kit::Json;
using router_kit::NeedObject;
using router_kit::Norm;
using router_kit::ReadMember;
using router_kit::ReadValue;
using router_kit::WriteValue;

/* JSON FORMS OF THE ROWS */

auto Fields(const ZeltoModule*) {
  using R = ZeltoModule;
  return std::tuple{Field{"name", &R::name}, Field{"fullName", &R::fullName}, Field{"price", &R::price},
                    Field{"code", &R::code}, Field{"color", &R::color}};
}
// A row of a kind: the module's members, then its own.
template <class... Own>
auto ModuleAnd(Own... own) {
  // The null pointer only selects the ZeltoModule overload by its type and is not dereferenced.
  return std::tuple_cat(Fields(static_cast<const ZeltoModule*>(nullptr)), std::tuple{own...});
}
auto Fields(const ZeltoCorpus*) { return ModuleAnd(); }
auto Fields(const ZeltoAddEquipment*) { return ModuleAnd(); }
auto Fields(const ZeltoFacade*) { return ModuleAnd(Field{"ms", &ZeltoFacade::ms}); }
auto Fields(const ZeltoTabletop*) {
  using R = ZeltoTabletop;
  return ModuleAnd(Field{"size", &R::size}, Field{"weight", &R::weight}, Field{"type", &R::type},
                   Field{"orient", &R::orient});
}
auto Fields(const ZeltoCorpusModule*) { return ModuleAnd(Field{"category", &ZeltoCorpusModule::category}); }
auto Fields(const ZeltoRouterParserConfiguration*) {
  using R = ZeltoRouterParserConfiguration;
  return std::tuple{Field{"starterWordForCorpuses", &R::starterWordForCorpuses},
                    Field{"starterWordForMultifacadeList", &R::starterWordForMultifacadeList},
                    Field{"starterWordForTabletops", &R::starterWordForTabletops}};
}

/* THE PRICE LIST */

ZeltoRouterParser ZeltoRouterParser::FromJson(const Json& json) {
  NeedObject(json, "the Zelto price list");
  ZeltoRouterParser parser;
  ReadMember(json, "corpuses", parser.corpuses);
  ReadMember(json, "facades", parser.facades);
  ReadMember(json, "tabletops", parser.tabletops);
  ReadMember(json, "addEq", parser.addEq);
  ReadMember(json, "corpusModules", parser.corpusModules);
  ReadMember(json, "configuration", parser.configuration);
  // The index can be built only after the lists are filled, because it holds one entry per row.
  parser.Reindex();
  return parser;
}

Json ZeltoRouterParser::ToJson() const {
  Json j = Json::object();
  j["corpuses"] = WriteValue(corpuses);
  j["facades"] = WriteValue(facades);
  j["tabletops"] = WriteValue(tabletops);
  j["addEq"] = WriteValue(addEq);
  j["corpusModules"] = WriteValue(corpusModules);
  j["configuration"] = WriteValue(configuration);
  return j;
}

namespace {

// Keeps an absent text distinct from an empty one, so that an empty search text cannot match a
// null field.
std::optional<std::string> NormOf(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  return Norm(*text);
}

bool Equal(const std::optional<std::string>& field, const std::string& wanted) { return field && *field == wanted; }

}  // namespace

// Builds a new index and swaps it in at the end instead of editing the old one: copies of a parser
// share the index through the pointer, and a copy must keep the index that fits its own rows. Each
// vector is filled in row order, so position i in it describes row i of the list.
void ZeltoRouterParser::Reindex() const {
  auto index = std::make_shared<Index>();
  if (corpuses) {
    index->corpuses = corpuses->size();
    for (const ZeltoCorpus& row : *corpuses) {
      index->corpusName.push_back(NormOf(row.name));
      index->corpusColor.push_back(NormOf(row.color));
    }
  }
  if (facades) {
    index->facades = facades->size();
    for (const ZeltoFacade& row : *facades) {
      index->facadeMs.push_back(NormOf(row.ms));
      index->facadeName.push_back(NormOf(row.name));
      index->facadeColor.push_back(NormOf(row.color));
    }
  }
  if (addEq) {
    index->addEq = addEq->size();
    for (const ZeltoAddEquipment& row : *addEq) {
      // The name is compared raw, without normalising, so a row spelled with a capital letter is
      // not taken for a wall panel.
      index->addEqPanel.push_back(row.name && *row.name == "стеновая панель");
      index->addEqColor.push_back(NormOf(row.color));
    }
  }
  index_ = std::move(index);
}

const ZeltoRouterParser::Index& ZeltoRouterParser::Indexed() const {
  const auto size = [](const auto& list) { return list ? list->size() : std::size_t(0); };
  // An absent list counts as size 0, as it does in Reindex. The check also guarantees that the
  // look-ups, which run over the list's size, stay inside the index vectors.
  if (!index_ || index_->corpuses != size(corpuses) || index_->facades != size(facades) ||
      index_->addEq != size(addEq))
    Reindex();
  return *index_;
}

/* LOOK-UPS */

const ZeltoCorpus* ZeltoRouterParser::GetCorpus(const std::string& name, const std::string& color) const {
  if (!corpuses) return nullptr;
  const Index& index = Indexed();
  const std::string n = Norm(name);
  const std::string c = Norm(color);
  for (std::size_t i = 0; i < corpuses->size(); ++i)
    if (Equal(index.corpusName[i], n) && Equal(index.corpusColor[i], c)) return &(*corpuses)[i];
  return nullptr;
}

const ZeltoFacade* ZeltoRouterParser::GetFacade(const std::string& ms, const std::string& name,
                                                const std::string& color) const {
  if (!facades) return nullptr;
  const Index& index = Indexed();
  const std::string m = Norm(ms);
  const std::string n = Norm(name);
  const std::string c = Norm(color);
  for (std::size_t i = 0; i < facades->size(); ++i)
    if (Equal(index.facadeName[i], n) && Equal(index.facadeMs[i], m) && Equal(index.facadeColor[i], c))
      return &(*facades)[i];
  return nullptr;
}

const ZeltoAddEquipment* ZeltoRouterParser::GetWallPanel(const std::string& color) const {
  if (!addEq) return nullptr;
  const Index& index = Indexed();
  const std::string c = Norm(color);
  for (std::size_t i = 0; i < addEq->size(); ++i)
    if (index.addEqPanel[i] && Equal(index.addEqColor[i], c)) return &(*addEq)[i];
  return nullptr;
}

const ZeltoTabletop* ZeltoRouterParser::GetTabletop(const std::string& weight, const std::string& size,
                                                    const std::string& color, const std::string& type,
                                                    const std::optional<std::string>& orient) const {
  if (!tabletops) return nullptr;
  for (const ZeltoTabletop& row : *tabletops) {
    // These four texts are compared as they stand, so the caller has to pass them in the form the
    // rows use, such as "26" for the thickness and "2,0" for the length.
    if (!Equal(row.weight, weight) || !Equal(row.size, size) || !Equal(row.color, color) || !Equal(row.type, type))
      continue;
    const bool rowHasSide = row.orient && !row.orient->empty();
    // With a side given, only a row with that same side fits; with none, only a row whose side is
    // absent or empty. A side passed as an empty text therefore matches no row at all, so "no
    // side" must be passed as nullopt.
    if (orient ? (rowHasSide && *row.orient == *orient) : !rowHasSide) return &row;
  }
  return nullptr;
}

const ZeltoCorpusModule* ZeltoRouterParser::GetCorpusModule(const std::string& category, const std::string& name,
                                                            const std::string& color) const {
  if (!corpusModules) return nullptr;
  const bool livingRoom = Contains(category, "гостиная лорна");
  const bool cornice = livingRoom && Contains(name, "карниз");
  // For example, "карниз шкаф 2" in the living room is searched as "шкаф 2", and the check in the
  // loop then keeps only rows that mention "карниз". In other categories the word stays part of
  // the searched name.
  const std::string wanted = cornice ? router_kit::Trim(router_kit::RemoveAll(name, "карниз")) : name;
  for (const ZeltoCorpusModule& row : *corpusModules) {
    if (!row.name || !Equal(row.category, category)) continue;
    const std::string& rowName = *row.name;
    // The colour is looked for inside the row's name; the row's own colour field is not consulted.
    if (!Contains(rowName, wanted) || !Contains(rowName, color)) continue;
    if (livingRoom && Contains(rowName, "карниз") != cornice) continue;
    return &row;
  }
  return nullptr;
}

}  // namespace DuduverudIzeriv

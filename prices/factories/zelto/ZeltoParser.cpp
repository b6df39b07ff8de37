#include "prices/factories/zelto/ZeltoParser.h"

namespace DuduverudIzeriv {

using router_kit::Contains;
using router_kit::Json;
using router_kit::NeedObject;
using router_kit::Norm;
using router_kit::ReadMember;
using router_kit::ReadValue;
using router_kit::WriteValue;

/* JSON FORMS OF THE ROWS */

namespace {

void ReadModuleFields(const Json& j, ZeltoModule& row) {
  ReadMember(j, "name", row.name);
  ReadMember(j, "fullName", row.fullName);
  ReadMember(j, "price", row.price);
  ReadMember(j, "code", row.code);
  ReadMember(j, "color", row.color);
}
Json ModuleFields(const ZeltoModule& row) {
  Json j = Json::object();
  j["name"] = WriteValue(row.name);
  j["fullName"] = WriteValue(row.fullName);
  j["price"] = row.price;
  j["code"] = WriteValue(row.code);
  j["color"] = WriteValue(row.color);
  return j;
}

}  // namespace

void ReadValue(const Json& j, ZeltoCorpus& row, const char* what) {
  NeedObject(j, what);
  ReadModuleFields(j, row);
}
Json WriteValue(const ZeltoCorpus& row) { return ModuleFields(row); }
void ReadValue(const Json& j, ZeltoAddEquipment& row, const char* what) {
  NeedObject(j, what);
  ReadModuleFields(j, row);
}
Json WriteValue(const ZeltoAddEquipment& row) { return ModuleFields(row); }
void ReadValue(const Json& j, ZeltoFacade& row, const char* what) {
  NeedObject(j, what);
  ReadModuleFields(j, row);
  ReadMember(j, "ms", row.ms);
}
Json WriteValue(const ZeltoFacade& row) {
  Json j = ModuleFields(row);
  j["ms"] = WriteValue(row.ms);
  return j;
}
void ReadValue(const Json& j, ZeltoTabletop& row, const char* what) {
  NeedObject(j, what);
  ReadModuleFields(j, row);
  ReadMember(j, "size", row.size);
  ReadMember(j, "weight", row.weight);
  ReadMember(j, "type", row.type);
  ReadMember(j, "orient", row.orient);
}
Json WriteValue(const ZeltoTabletop& row) {
  Json j = ModuleFields(row);
  j["size"] = WriteValue(row.size);
  j["weight"] = WriteValue(row.weight);
  j["type"] = WriteValue(row.type);
  j["orient"] = WriteValue(row.orient);
  return j;
}
void ReadValue(const Json& j, ZeltoCorpusModule& row, const char* what) {
  NeedObject(j, what);
  ReadModuleFields(j, row);
  ReadMember(j, "category", row.category);
}
Json WriteValue(const ZeltoCorpusModule& row) {
  Json j = ModuleFields(row);
  j["category"] = WriteValue(row.category);
  return j;
}
void ReadValue(const Json& j, ZeltoRouterParserConfiguration& config, const char* what) {
  NeedObject(j, what);
  ReadMember(j, "starterWordForCorpuses", config.starterWordForCorpuses);
  ReadMember(j, "starterWordForMultifacadeList", config.starterWordForMultifacadeList);
  ReadMember(j, "starterWordForTabletops", config.starterWordForTabletops);
}
Json WriteValue(const ZeltoRouterParserConfiguration& config) {
  Json j = Json::object();
  j["starterWordForCorpuses"] = config.starterWordForCorpuses;
  j["starterWordForMultifacadeList"] = config.starterWordForMultifacadeList;
  j["starterWordForTabletops"] = config.starterWordForTabletops;
  return j;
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

std::optional<std::string> NormOf(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  return Norm(*text);
}

bool Equal(const std::optional<std::string>& field, const std::string& wanted) { return field && *field == wanted; }

}  // namespace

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
      index->addEqPanel.push_back(row.name && *row.name == "стеновая панель");
      index->addEqColor.push_back(NormOf(row.color));
    }
  }
  index_ = std::move(index);
}

const ZeltoRouterParser::Index& ZeltoRouterParser::Indexed() const {
  const auto size = [](const auto& list) { return list ? list->size() : std::size_t(0); };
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
    if (!Equal(row.weight, weight) || !Equal(row.size, size) || !Equal(row.color, color) || !Equal(row.type, type))
      continue;
    const bool rowHasSide = row.orient && !row.orient->empty();
    if (orient ? (rowHasSide && *row.orient == *orient) : !rowHasSide) return &row;
  }
  return nullptr;
}

const ZeltoCorpusModule* ZeltoRouterParser::GetCorpusModule(const std::string& category, const std::string& name,
                                                            const std::string& color) const {
  if (!corpusModules) return nullptr;
  const bool livingRoom = Contains(category, "гостиная лорна");
  const bool cornice = livingRoom && Contains(name, "карниз");
  const std::string wanted = cornice ? router_kit::Trim(router_kit::RemoveAll(name, "карниз")) : name;
  for (const ZeltoCorpusModule& row : *corpusModules) {
    if (!row.name || !Equal(row.category, category)) continue;
    const std::string& rowName = *row.name;
    if (!Contains(rowName, wanted) || !Contains(rowName, color)) continue;
    if (livingRoom && Contains(rowName, "карниз") != cornice) continue;
    return &row;
  }
  return nullptr;
}

}  // namespace DuduverudIzeriv

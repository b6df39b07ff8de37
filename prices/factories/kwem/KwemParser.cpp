#include "prices/factories/kwem/KwemParser.h"

namespace DuduverudIzeriv {

using router_kit::Contains;
using router_kit::Json;
using router_kit::Norm;
using router_kit::PriceRuleError;
using router_kit::ReplaceAll;
using router_kit::Trim;

namespace {

const std::string& Need(const KwemText& text, const char* what) {
  if (!text) throw PriceRuleError(std::string("a Kwem price row has no ") + what);
  return *text;
}

std::string FullName(const KwemModule& m) { return Norm(Need(m.fullName, "fullName")); }

bool InSection(const KwemModule& m, const std::string& section) {
  return m.sectionName && Norm(*m.sectionName) == section;
}

// The carcass form of a size: "600х720" and "600x720" read as "600/720".
std::string FractionKey(const std::string& text, const char* slash) {
  return Trim(ReplaceAll(ReplaceAll(text, "0х", slash), "0x", slash));
}

template <class T>
Json Row(const T& value);

Json TextJson(const KwemText& t) { return t ? Json(*t) : Json(nullptr); }

void ReadSection(const Json& j, KwemSection& s) {
  router_kit::NeedObject(j, "a section");
  router_kit::ReadMember(j, "id", s.id);
  router_kit::ReadMember(j, "name", s.name);
  router_kit::ReadMember(j, "parentId", s.parentId);
}
void ReadProduct(const Json& j, KwemProduct& p) {
  router_kit::NeedObject(j, "a product");
  router_kit::ReadMember(j, "id", p.id);
  router_kit::ReadMember(j, "parentId", p.parentId);
  router_kit::ReadMember(j, "name", p.name);
}
void ReadModule(const Json& j, KwemModule& m) {
  router_kit::NeedObject(j, "a module");
  router_kit::ReadMember(j, "sectionId", m.sectionId);
  router_kit::ReadMember(j, "sectionName", m.sectionName);
  router_kit::ReadMember(j, "productId", m.productId);
  router_kit::ReadMember(j, "parentId", m.parentId);
  router_kit::ReadMember(j, "vendorCode", m.vendorCode);
  router_kit::ReadMember(j, "fullName", m.fullName);
  router_kit::ReadMember(j, "price", m.price);
  router_kit::ReadMember(j, "name", m.name);
  router_kit::ReadMember(j, "color", m.color);
}
void ReadExclusive(const Json& j, KwemMSExlusive& e) {
  router_kit::NeedObject(j, "an exclusive module system");
  router_kit::ReadMember(j, "name", e.name);
  const auto list = j.find("eModules");
  if (list == j.end() || list->is_null()) return;
  if (!list->is_array()) throw PriceRuleError("eModules is not a list");
  for (const Json& m : *list) {
    router_kit::NeedObject(m, "an exclusive module");
    KwemExclusiveModule& read = e.eModules.emplace_back();
    router_kit::ReadMember(m, "name", read.name);
    router_kit::ReadMember(m, "corpus", read.corpus);
    router_kit::ReadMember(m, "facade", read.facade);
  }
}

template <class T, class Reader>
void ReadList(const Json& j, const char* name, std::vector<T>& list, Reader read) {
  const auto it = j.find(name);
  if (it == j.end() || it->is_null()) return;
  if (!it->is_array()) throw PriceRuleError(std::string(name) + " is not a list");
  list.reserve(it->size());
  for (const Json& row : *it) read(row, list.emplace_back());
}

}  // namespace

std::string KwemTabltopOrientationToString(KwemTabltopOrientation orientation) {
  switch (orientation) {
    case KwemTabltopOrientation::LEFT:
      return "левый";
    case KwemTabltopOrientation::RIGHT:
      return "правый";
    default:
      return "тро-ло-ло-ло-ло-ло-ло";
  }
}

std::vector<std::string> KwemParser::DefaultExcludedCorpusCollections() {
  return {"сарвел", "вельтина", "ормизана", "дронна", "лирана"};
}

bool KwemParser::PassesSizeFraction(const std::string& key, const std::string& fullName) {
  if (Contains(key, "/")) return true;
  const std::size_t slash = fullName.find('/');
  if (slash == std::string::npos || slash + 1 >= fullName.size()) return true;
  const char next = fullName[slash + 1];
  return next < '0' || next > '9';
}

const KwemExclusiveModule* KwemParser::Exclusive(const std::string& ms, const std::string& moduleName) const {
  if (!exlusiveMS) return nullptr;
  for (const KwemMSExlusive& system : *exlusiveMS) {
    if (!system.name || Norm(*system.name) != ms) continue;
    for (const KwemExclusiveModule& m : system.eModules)
      if (m.name && Norm(*m.name) == moduleName) return &m;
    return nullptr;
  }
  return nullptr;
}

const KwemModule* KwemParser::GetModule(const std::string& name) const {
  const std::string n = Norm(name);
  const KwemModule* found = nullptr;
  for (const KwemModule& m : modules)
    if (Contains(FullName(m), n)) found = &m;
  return found;
}

const KwemModule* KwemParser::GetCorpus(const std::string& name, const std::string& color,
                                        const std::string& ms) const {
  const std::string section = Norm(kCorpusSection);
  const std::string n = Norm(name), c = Norm(color), s = Norm(ms);
  const KwemExclusiveModule* exclusive = Exclusive(s, n);
  const bool mapped = exclusive && exclusive->corpus;
  const std::string key = mapped ? FractionKey(Norm(*exclusive->corpus), "0/") : FractionKey(n, "0/");
  const bool baluster = Contains(key, "баляс");
  for (const KwemModule& m : modules) {
    if (!InSection(m, section)) continue;
    const std::string f = FullName(m);
    if (Contains(f, "баляс") != baluster || !Contains(f, key) || !Contains(f, c) || !PassesSizeFraction(key, f))
      continue;
    if (!mapped) {
      bool excluded = false;
      for (const std::string& collection : excludedCorpusCollections)
        if (!collection.empty() && Contains(f, Norm(collection))) excluded = true;
      if (excluded) continue;
    }
    return &m;
  }
  return nullptr;
}

const KwemModule* KwemParser::GetFacade(const std::string& name, const std::string& color, const std::string& ms,
                                        const std::string& moduleName) const {
  const std::string n = Norm(name), c = Norm(color), s = Norm(ms), mn = Norm(moduleName);
  std::vector<const KwemModule*> rows;
  for (const KwemModule& m : modules)
    if (InSection(m, s)) rows.push_back(&m);
  if (rows.empty())
    for (const KwemModule& m : modules)
      if (Contains(FullName(m), s)) rows.push_back(&m);
  const KwemExclusiveModule* exclusive = Exclusive(s, mn);
  const std::string key = exclusive && exclusive->facade ? FractionKey(Norm(*exclusive->facade), "0/")
                                                        : FractionKey(n, "/");
  for (const KwemModule* m : rows) {
    const std::string f = FullName(*m);
    if (Contains(f, key) && Contains(f, c) && PassesSizeFraction(key, f)) return m;
  }
  return nullptr;
}

const KwemModule* KwemParser::GetTabletop(const std::string& sectionName, const std::string& name,
                                          const std::string& color, const std::string& size, bool isRadius,
                                          KwemTabltopOrientation orientation) const {
  const std::string section = Norm(sectionName), n = Norm(name), c = Norm(color);
  const std::string side = KwemTabltopOrientationToString(orientation);
  for (const KwemModule& m : modules) {
    if (!InSection(m, section)) continue;
    const std::string f = FullName(m);
    const std::size_t blank = f.find(' ');
    if (blank == std::string::npos) throw PriceRuleError("the tabletop row \"" + f + "\" has no second word");
    const std::size_t end = f.find(' ', blank + 1);
    const std::string second = f.substr(blank + 1, end == std::string::npos ? std::string::npos : end - blank - 1);
    if (!Contains(f, n) || second != size || !Contains(f, c)) continue;
    if (isRadius) {
      if (Contains(f, "радиус") && Contains(f, side)) return &m;
    } else if (!Contains(f, "радиус")) {
      return &m;
    }
  }
  return nullptr;
}

const KwemModule* KwemParser::GetKitckenSet(const std::string& name, const std::string& color) const {
  for (const KwemModule& m : modules) {
    const std::string f = router_kit::Lower(Need(m.fullName, "fullName"));
    if (Contains(f, name) && Contains(f, color)) return &m;
  }
  return nullptr;
}

const KwemModule* KwemParser::GetModuleBySection(const std::string& sectionName, const std::string& name) const {
  const std::string section = Norm(sectionName), n = Norm(name);
  for (const KwemModule& m : modules) {
    if (!InSection(m, section)) continue;
    const std::string f = FullName(m);
    if (Contains(f, n) && PassesSizeFraction(n, f)) return &m;
  }
  return nullptr;
}

const KwemModule* KwemParser::GetModuleBySection(const std::string& sectionName, const std::string& name,
                                                 const std::string& color, const std::string& size) const {
  const std::string section = Norm(sectionName), c = Norm(color);
  std::string n = Norm(name);
  if (!size.empty()) n = router_kit::RemoveAll(n, size);
  std::vector<const KwemModule*> rows;
  for (const KwemModule& m : modules)
    if (InSection(m, section)) rows.push_back(&m);
  if (rows.empty())
    for (const KwemModule& m : modules)
      if (Contains(FullName(m), section)) rows.push_back(&m);
  for (const KwemModule* m : rows) {
    const std::string f = FullName(*m);
    if (Contains(f, n) && Contains(f, c) && PassesSizeFraction(n, f)) return m;
  }
  return nullptr;
}

Json KwemParser::ToJson() const {
  Json out = Json::object();
  Json s = Json::array();
  for (const KwemSection& row : sections)
    s.push_back(Json{{"id", row.id}, {"name", TextJson(row.name)},
                     {"parentId", row.parentId ? Json(*row.parentId) : Json(nullptr)}});
  Json p = Json::array();
  for (const KwemProduct& row : products)
    p.push_back(Json{{"id", row.id}, {"parentId", row.parentId}, {"name", TextJson(row.name)}});
  Json m = Json::array();
  for (const KwemModule& row : modules)
    m.push_back(Json{{"sectionId", row.sectionId}, {"sectionName", TextJson(row.sectionName)},
                     {"productId", row.productId}, {"parentId", row.parentId},
                     {"vendorCode", TextJson(row.vendorCode)}, {"fullName", TextJson(row.fullName)},
                     {"price", row.price}, {"name", TextJson(row.name)}, {"color", TextJson(row.color)}});
  Json e = nullptr;
  if (exlusiveMS) {
    e = Json::array();
    for (const KwemMSExlusive& system : *exlusiveMS) {
      Json list = Json::array();
      for (const KwemExclusiveModule& em : system.eModules)
        list.push_back(Json{{"name", TextJson(em.name)}, {"corpus", TextJson(em.corpus)}, {"facade", TextJson(em.facade)}});
      e.push_back(Json{{"name", TextJson(system.name)}, {"eModules", std::move(list)}});
    }
  }
  out["sections"] = std::move(s);
  out["products"] = std::move(p);
  out["modules"] = std::move(m);
  out["exlusiveMS"] = std::move(e);
  return out;
}

KwemParser KwemParser::FromJson(const Json& json) {
  router_kit::NeedObject(json, "the Kwem price list");
  if (!json.contains("modules") && !json.contains("sections") && !json.contains("products"))
    throw PriceRuleError("the text has none of the Kwem price list's members");
  KwemParser parser;
  ReadList(json, "sections", parser.sections, ReadSection);
  ReadList(json, "products", parser.products, ReadProduct);
  ReadList(json, "modules", parser.modules, ReadModule);
  if (const auto it = json.find("exlusiveMS"); it != json.end() && !it->is_null()) {
    parser.exlusiveMS.emplace();
    ReadList(json, "exlusiveMS", *parser.exlusiveMS, ReadExclusive);
  }
  return parser;
}

}  // namespace DuduverudIzeriv

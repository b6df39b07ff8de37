#include "prices/factories/trellhaven/TrellhavenRouter2.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/TextCase.h"
#include "engine/scene/SceneObject.h"
#include "prices/ExelManager.h"
#include "prices/factories/router/TextFind.h"
#include "prices/factories/trellhaven/TrellhavenText.h"

namespace DuduverudIzeriv {

using router_kit::Contains;
using router_kit::FindText;
using router_kit::Json;
using router_kit::Lower;
using router_kit::Norm;
using router_kit::PriceRuleError;
using router_kit::RemoveAll;
using router_kit::ReplaceAll;
using router_kit::Trim;
using router_kit::Words;

using namespace trellhaven_text;

namespace {

// The text before the first `mark`, or the text itself.
std::string Before(const std::string& text, std::string_view mark) {
  const std::size_t at = text.find(mark);
  return at == std::string::npos ? text : text.substr(0, at);
}

template <class T>
void ReadWord(const Json& j, const char* name, T& field) {
  router_kit::ReadMember(j, name, field);
}

// The name before the first "|" and the count after it (false when there is no readable count).
bool NameAndCount(const std::string& value, std::string& name, int& count) {
  const std::size_t bar = value.find('|');
  name = value.substr(0, bar);
  if (bar == std::string::npos) return false;
  return router_kit::ParseInt(std::string_view(value).substr(bar + 1), count);
}

}  // namespace

void TrellhavenRouter2::Register() {
  ExelManager::RegisterRouterType(kTypeName, [](engine::SceneObject& o) -> engine::Component* {
    return o.AddComponent<TrellhavenRouter2>();
  });
}

void TrellhavenRouter2::ApplySettings(const nlohmann::ordered_json& settings) {
  router_kit::NeedObject(settings, "the settings of the Trellhaven router");
  // Read whole before anything is taken, so that bad settings change nothing.
  bool march = isMarch2022Price;
  TrellhavenWords read = words;
  router_kit::ReadMember(settings, "isMarch2022Price", march);
  if (const auto it = settings.find("words"); it != settings.end()) {
    const Json& w = router_kit::NeedObject(*it, "words");
    ReadWord(w, "lumo", read.lumo);
    ReadWord(w, "lumoCapital", read.lumoCapital);
    ReadWord(w, "brenna", read.brenna);
    ReadWord(w, "ilvy", read.ilvy);
    ReadWord(w, "pelsin", read.pelsin);
    ReadWord(w, "marsk", read.marsk);
    ReadWord(w, "halstra", read.halstra);
    ReadWord(w, "fendor", read.fendor);
    ReadWord(w, "fendorCapital", read.fendorCapital);
    ReadWord(w, "ambrel", read.ambrel);
    ReadWord(w, "dunvik", read.dunvik);
    ReadWord(w, "tavrin", read.tavrin);
    ReadWord(w, "olvey", read.olvey);
    ReadWord(w, "wintra", read.wintra);
    ReadWord(w, "kesmo", read.kesmo);
    ReadWord(w, "nestra", read.nestra);
    ReadWord(w, "orbek", read.orbek);
    ReadWord(w, "sarvo", read.sarvo);
    ReadWord(w, "quimel", read.quimel);
    ReadWord(w, "zeron", read.zeron);
    ReadWord(w, "calmWave", read.calmWave);
    ReadWord(w, "velora", read.velora);
    ReadWord(w, "tirsa", read.tirsa);
    ReadWord(w, "kalva", read.kalva);
    ReadWord(w, "zemlin", read.zemlin);
    ReadWord(w, "quarnel", read.quarnel);
    ReadWord(w, "harbel", read.harbel);
    ReadWord(w, "valdrin", read.valdrin);
    ReadWord(w, "pellish", read.pellish);
    ReadWord(w, "wendrick", read.wendrick);
    ReadWord(w, "coffeeWithMilk", read.coffeeWithMilk);
    ReadWord(w, "corvash", read.corvash);
    ReadWord(w, "belloCapital", read.belloCapital);
    ReadWord(w, "ulvena", read.ulvena);
    ReadWord(w, "welmot", read.welmot);
    ReadWord(w, "lumoVariantSuffix", read.lumoVariantSuffix);
    ReadWord(w, "drusk", read.drusk);
    ReadWord(w, "pelvane", read.pelvane);
    ReadWord(w, "tessil", read.tessil);
  }
  isMarch2022Price = march;
  words = std::move(read);
}

bool TrellhavenRouter2::LoadParser(const Json& json) {
  // An object with none of the lists (another firm's list, an envelope) is no Trellhaven list.
  if (!TrellhavenParser2::HasListMember(json))
    throw PriceRuleError("the text has none of the Trellhaven price list's members");
  TrellhavenParser2 read = TrellhavenParser2::FromJson(json);
  parser = std::move(read);
  return true;
}

void TrellhavenRouter2::FillAllModules(std::unordered_map<std::string, float>& prices) const {
  prices = parser.GetAllPrices();
}

/* RECORDING */

void TrellhavenRouter2::AddModuleData(const std::string& name, int amount, float price, const std::string& color,
                                      const std::string& moduleSystem, ExportModuleType exportModuleType, float size,
                                      const std::string& moduleTag, const std::string& vendorCode,
                                      const std::string& characteristicCode) {
  const std::string key = Lower(name + ":" + moduleSystem + ":" + color + ":" + router_kit::DefaultFloatText(size));
  const bool known = exportModulesData.Find(key) != nullptr;
  AddModuleDataByVendorCode(name, amount, price, color, moduleSystem, exportModuleType, size, moduleTag, vendorCode);
  if (!known)
    if (ExportModuleData* line = exportModulesData.Find(key)) line->characteristicCode = characteristicCode;
}

void TrellhavenRouter2::RemoveNotFounded(const OptText& name, const OptText& color, const OptText& moduleSystem) {
  if (!name || !color || !moduleSystem || !HasNotFoundModulePrice()) return;
  NotFoundModulePrice().RemoveByKey(*name + *color + *moduleSystem);
}

void TrellhavenRouter2::RemoveAllNotFoundes() {
  if (HasNotFoundModulePrice()) NotFoundModulePrice().Clear();
}

/* NORMALISATION */

std::string TrellhavenRouter2::FixColor(const OptText& color) const {
  if (!color || color->empty()) return {};
  std::string c = *color;
  if (Lower(c) == "венге " + words.zemlin) c = "венге";
  if (Lower(c) == "беленый дуб") c = "дуб " + words.quarnel;
  return Lower(c);
}

namespace {
OptText PreparedStandartColour(const OptText& color, const std::vector<std::string>& softExceptions) {
  if (!color) return std::nullopt;
  const std::string c = Trim(RemoveAll(RemoveAll(Lower(*color), "лдсп"), "мдф"));
  bool swap = Contains(c, "шагрень");
  if (!swap && Contains(c, "софт")) {
    swap = true;
    for (const std::string& e : softExceptions)
      if (Contains(c, e)) swap = false;
  }
  if (swap && Words(c).size() >= 2) return SwapFirstWords(c);
  return ReplaceAll(c, "клён", "клен");
}
}  // namespace

OptText TrellhavenRouter2::GetPreparedColorForStandartFacade(const OptText& color) const {
  return PreparedStandartColour(color, {"какао", "даймонд", "смок", "пихтовый", "лайт хаки", words.valdrin + " графит",
                                        words.valdrin + " бьянко"});
}

OptText TrellhavenRouter2::GetPreparedColorForStandartFacadeTavrin(const OptText& color) const {
  return PreparedStandartColour(color, {"какао", "пихтовый", "лайт хаки"});
}

std::string TrellhavenRouter2::PrepareCorpusNameForSearch(const std::string& name) {
  std::string n = RemoveAll(RemoveAll(RemoveAll(name, "премьер)"), "("), ")");
  static const std::string kEn = "н";
  while (n.size() >= kEn.size() && n.compare(n.size() - kEn.size(), kEn.size(), kEn) == 0) n.resize(n.size() - kEn.size());
  return n;
}

std::string TrellhavenRouter2::PrepareSizeForTabletop(const std::string& size) {
  std::string s = Trim(Lower(ReplaceAll(size, ",", ".")));
  return s == "1" ? std::string("1.0") : s;
}

std::string TrellhavenRouter2::PrepareColorForTabletop(const std::string& color) const {
  std::string c = Trim(RemoveAll(Lower(color), "бежевая"));
  return Contains(c, words.pellish) ? std::string("черный мрамор") : c;
}

bool TrellhavenRouter2::IsCornerModule(const std::string& name) {
  return Contains(name, "ШНТ") || Contains(name, "ШНПУ");
}

std::string TrellhavenRouter2::GetPreparedSizeForStandartFacade(const std::string& name) {
  if (Contains(name, "ШВ 800")) return "ШВ 800";
  std::string n = RemoveAll(name, "Набор нижних модулей с принтом");
  n = RemoveAll(n, "Набор верхних модулей с принтом");
  n = Trim(RemoveAll(n, "Набор модулей с принтом"));
  return Trim(Words(n).front());
}

/* ADDITIONAL PARTS OF THE ESTIMATE */

std::vector<AdditionalPartForEstimate> TrellhavenRouter2::GetAdditionalPartsForEstimate(const PartsDictionary& parts) {
  std::vector<AdditionalPartForEstimate> lines;
  const auto add = [&lines](std::string group, std::string name, int amount, float price) {
    lines.push_back(AdditionalPartForEstimate{std::move(group), std::move(name), amount, price});
  };
  // 1. Filling.
  if (const std::string* filling = router_kit::Find(parts, "AdditionalParts_Наполнение")) {
    std::string name;
    int count = 0;
    NameAndCount(*filling, name, count);
    if (const TrellhavenCornice* row = parser.FindAdditionalPart(name)) add("Наполнение", name, 1, row->price);
  }
  // 2, 3. Closers of the hinges and of the drawer runners: the count chosen, else one per door
  // (drawer).
  const auto closers = [&](const char* countKey, const char* partKey, const char* group, bool forDoors) {
    const std::string* pieces = router_kit::Find(parts, countKey);
    const std::string* part = router_kit::Find(parts, partKey);
    if (!pieces || !part || Contains(*part, "Отсутствует")) return;
    std::string name;
    int count = 0;
    if (!NameAndCount(*part, name, count)) return;
    if (count == 0 && !router_kit::ParseInt(*pieces, count)) return;
    const TrellhavenColoser* row = parser.FindColoser(forDoors, !forDoors);
    if (count != 0 && row) add(group, name, count, row->price * static_cast<float>(count));
  };
  closers("PARTS_Дверки", "AdditionalParts_Доводчики для петель", "Доводчики для петель", true);
  closers("PARTS_Ящики", "AdditionalParts_Доводчики для направляющих", "Доводчики для направляющих", false);
  // 4. Cornices: bars of 2.7 m over the piece's share of the set's cornice.
  const std::string* length = router_kit::Find(parts, "Карниз длина");
  const std::string* colourValue = router_kit::Find(parts, "Цвет");
  if (length && colourValue && !colourValue->empty()) {
    std::string colour = Lower(*colourValue);
    if (Contains(colour, "софт")) colour = "софт " + Trim(RemoveAll(colour, "софт"));
    const TrellhavenCornice* row = parser.FindCornice(colour);
    const std::string* total = router_kit::Find(parts, "Карниз общая длина");
    float t = 0.0f, l = 0.0f;
    if (total && router_kit::ParseDecimal(*total, t, true) && router_kit::ParseDecimal(*length, l, true)) {
      const double td = t, ld = l;
      const auto bars = static_cast<std::int32_t>(std::ceil(td / 2.7)) - static_cast<std::int32_t>(std::ceil((td - ld) / 2.7));
      if (bars >= 1 && row) add("Карнизы", "Карниз " + colour + " 2.7м", bars, row->price * static_cast<float>(bars));
    }
  }
  // 5. Planks at the tabletop's ends, by the tabletop's thickness.
  const std::string* tabletop = router_kit::Find(parts, "Столешница3");
  if (!tabletop) return lines;
  const std::string tabletopName = Before(*tabletop, "|");
  int thickness = 0;
  if (Contains(tabletopName, "27")) thickness = 28;
  if (Contains(tabletopName, "38")) thickness = 38;
  const auto plank = [&](const char* key, const char* group) {
    const std::string* value = router_kit::Find(parts, key);
    if (!value || Contains(*value, "Отсутствует")) return;
    const std::string name = Before(*value, "|");
    const std::string type = Trim(RemoveAll(Lower(name), "планка"));
    if (const TrellhavenPlank2* row = parser.FindPlank(type, thickness))
      add(group, name + " " + std::to_string(thickness) + "мм", 1, row->price);
  };
  plank("AdditionalParts_Планки левые", "Планки левые");
  plank("AdditionalParts_Планки правые", "Планки правые");
  return lines;
}


}  // namespace DuduverudIzeriv

// The module rules of the Nrx router: the ready-made sets of the modular-system catalogs, the
// special groups of the standard branch (metal supports, the plastic socle, the Kavi 2.0 kitchen,
// tabletop modules, photo-print facades,
// complex objects, cornices) and the composed module (carcass, facades, tabletop and extras).
// Every part priced is recorded as a line, every part without price reported; the rules return
// the bare price, the frame adds the markup once.
// The rules of each family are in their own files: NrxSetRules (ready-made sets, Fiska 16/20),
// NrxPenalRules (penals and end facades), NrxTabletopRules, NrxComposedRules; this file holds
// the collection words, the article prices and the choice of the family.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "prices/factories/nrx/NrxRuleWords.h"

namespace DuduverudIzeriv::NRXPriceReaderUpdate3 {

using namespace nrx_rule_text;
using router_kit::Contains;
using router_kit::Lower;
using router_kit::ReplaceAll;
using router_kit::Trim;

const PriceReaderNrxUpdater3::RuleWords& PriceReaderNrxUpdater3::CurrentRuleWords() {
  const NrxWords& w = words;
  if (ruleWords_ && ruleWords_->MadeOf(w)) return *ruleWords_;
  auto made = std::make_shared<RuleWords>();
  for (const std::string* word : RuleWords::Sources(w)) made->of.push_back(*word);
  made->fiska = Capital(w.fiska);
  made->velbrik = Capital(w.velbrik);
  made->sorvanta = Capital(w.sorvanta);
  made->brenna = Capital(w.brenna);
  made->tusvel = Capital(w.tusvel);
  made->dorvik = Capital(w.dorvik);
  made->tamsk = Capital(w.tamsk);
  made->lomvey = Capital(w.lomvey);
  made->vornet = Capital(w.vornet);
  made->plaster = Capital(w.plaster);
  const std::string &velbrik = made->velbrik, &sorvanta = made->sorvanta;
  made->specials[0] = velbrik + " " + Capital(w.lorvet);
  made->specials[1] = velbrik + " " + Capital(w.wendrick);
  made->specials[2] = velbrik + " " + Capital(w.tammor);
  made->specials[3] = sorvanta + " " + Capital(w.wendrick);
  made->specials[4] = sorvanta + " " + Capital(w.tammor);
  made->whiteEnamel = w.sorvanta + " белый " + w.enamel;
  made->greyEnamel = w.sorvanta + " " + w.greyEnamel;
  ruleWords_ = std::move(made);
  return *ruleWords_;
}

float PriceReaderNrxUpdater3::ArticlePrice(const std::string& key, const std::string& orient) const {
  return GetPriceFromAritcles(GetNRXArticle(key, orient).value_or(""));
}

bool PriceReaderNrxUpdater3::KeepsSpecialColour(const std::string& ms, const std::string& color) const {
  return KeepsSpecialColour(spicialColors700, ms, color);
}

bool PriceReaderNrxUpdater3::KeepsSpecialColour(const std::vector<NRXSpecialColors>& list, const std::string& ms,
                                                const std::string& color) {
  for (const NRXSpecialColors& entry : list)
    if (Lower(entry.ms) == ms && std::find(entry.colors.begin(), entry.colors.end(), color) != entry.colors.end())
      return true;
  return false;
}

float PriceReaderNrxUpdater3::PriceModule(const PartsDictionary& parts) {
  tableTopWidth_ = 0.0f;
  tableTopTitle_.clear();
  tableTopColor_.clear();
  static const char* const kSetCatalogs[] = {"Модульные системы", "Прихожие", "Комоды", "Подростковые", "Гостиные"};
  const std::string* carcass = router_kit::Find(parts, "Корпус");
  if (const std::string* catalog = router_kit::Find(parts, "НазваниеКаталога"); carcass && catalog)
    for (const char* name : kSetCatalogs)
      if (*catalog == name) return PriceReadyMadeSet(parts);
  return PriceStandard(parts);
}

/* THE STANDARD BRANCH */

float PriceReaderNrxUpdater3::PriceStandard(const PartsDictionary& parts) {
  upper_ = Present(parts, "AdditionalParts_Фасады верх") || Present(parts, "AdditionalParts_Фасады ПВС") ||
           Present(parts, "AdditionalParts_Фасады стекло") || Present(parts, "AdditionalParts_Фасады верхние") ||
           Present(parts, "AdditionalParts_Фасады верхние_");
  lower_ = Present(parts, "AdditionalParts_Фасады низ");
  if (!penalParsing) return 0.0f;
  const std::string* carcass = router_kit::Find(parts, "Корпус");
  const std::string* ms = router_kit::Find(parts, "Модульная система");
  const std::string msOrEmpty = ms ? *ms : std::string();

  // Metal supports.
  if (carcass && (Contains(*carcass, "МО 495") || Contains(*carcass, "МО 550"))) {
    const std::string article = GetNRXArticle(*carcass, "").value_or("");
    const NRXMetalProp* prop = metalPropParsing ? metalPropParsing->GetMetalPropByName(*carcass) : nullptr;
    const float price = UsePriceFromArticles ? GetPriceFromAritcles(article)
                        : metalPropParsing   ? metalPropParsing->GetMetalPropPriceByName(*carcass)
                                             : 0.0f;
    if (prop) AddModuleData(*carcass, 1, price, "", msOrEmpty, ExportModuleType::Carcass, 1, "", article);
    else AddNotFoundModuleData(*carcass, "", ExportModuleType::Other, msOrEmpty, "0");
    return price;
  }
  // The plastic socle.
  if (carcass && Contains(Lower(*carcass), "цоколь пластиковый")) {
    const NRXSocle* socle = socleParsing ? socleParsing->GetDefaultPlasticSocle() : nullptr;
    const std::string color = ValueOr(parts, "Цвет");
    if (!socle) {
      AddNotFoundModuleData(*carcass, color, ExportModuleType::Other, msOrEmpty, "0");
      return 0.0f;
    }
    const std::string article = GetNRXArticle("цоколь пластиковый " + color, "").value_or("");
    const float price = UsePriceFromArticles ? GetPriceFromAritcles(article) : socle->price;
    AddModuleData(socle->name.value_or("") + " " + color, 1, socle->price, color, msOrEmpty, ExportModuleType::Other,
                  1, "", article);
    return price;
  }
  // End facades.
  if (const std::string* colour = router_kit::Find(parts, "Цвет");
      carcass && ms && colour && Contains(*carcass, "Фасад торцевой"))
    return PriceEndFacade(*carcass, *ms, *colour);
  // Penals (tall cabinets of every collection but Fiska).
  if (carcass && ms && router_kit::Find(parts, "Цвет") && router_kit::Find(parts, "Цвет2") &&
      !Contains(Lower(*ms), words->fiska))
    return PricePenal(parts);
  // The Fiska 16/20 sets (what the penals left that has two colours).
  if (carcass && !Contains(*carcass, "ДПН 600") && router_kit::Find(parts, "Цвет") && router_kit::Find(parts, "Цвет2"))
    return PriceFiskaSet(parts);
  // The Kavi 2.0 kitchen.
  if (const std::string* ms2 = router_kit::Find(parts, "Модульная система2");
      ms2 && Contains(*ms2, Capital(words->kavi)) && router_kit::Find(parts, "Цвет")) {
    const std::string m2 = Trim(Lower(*ms2)), c = LowerTrim(parts, "Цвет");
    const NRXKavi20* row = kavi20Parsing ? kavi20Parsing->FindModule(m2, c) : nullptr;
    const std::string key = "кухня " + words->kavi + " 2.0 (мп) " + c;
    const std::string article = GetNRXArticle(key, "").value_or("");
    const std::string system = Capital(words->kavi);
    float price = 0.0f;
    if (UsePriceFromArticles) {
      price = GetPriceFromAritcles(article);
      if (price != 0.0f) AddModuleData(key, 1, price, c, system, ExportModuleType::Other, 0, "", article);
    } else if (row) {
      price = row->price;
      if (price != 0.0f)
        AddModuleData(row->fullname.value_or(""), 1, price, row->color.value_or(""), system, ExportModuleType::Other, 0,
                      "", article);
    }
    if (price == 0.0f) AddNotFoundModuleData(m2, c, ExportModuleType::Other, system, "0");
    return price;
  }
  // Tabletop modules (a thickness the grids lack goes on to the composed module).
  if (carcass && router_kit::Find(parts, "Размер") && Contains(*carcass, "Столешница")) {
    bool taken = false;
    const float price = PriceTabletopModule(parts, taken);
    if (taken) return price;
  }
  // Photo-print facades and complex objects: the list price alone.
  if (const std::string* picture = router_kit::Find(parts, "Фотопечать"))
    return GetModulePriceByName("Фасад стандартный универсальный фотопечать " + *picture + " МДФ");
  if (const std::string* complex = router_kit::Find(parts, "Комплексный объект"))
    return GetModulePriceByName(router_kit::RemoveAll(router_kit::RemoveAll(*complex, " ст Я-к"), " ст Ве-к"));
  // Cornices.
  if (carcass && Contains(*carcass, "Карниз") && ms) {
    const std::string* colour = router_kit::Find(parts, "Цвет");
    const bool named = colour && (Contains(*ms, Capital(words->velbrik)) || Contains(*ms, Capital(words->sorvanta)) ||
                                  Contains(*ms, Capital(words->lomvey)));
    const std::string color = named ? *colour : std::string();
    const float price = cornicesParsing ? cornicesParsing->GetPriceByName(named ? *ms + " " + color : *ms) : -1.0f;
    if (price == -1.0f) {
      AddNotFoundModuleData(*carcass, color, ExportModuleType::Cornise, *ms, "0");
      return 0.0f;
    }
    AddModuleData(*carcass, 1, price, color, *ms, ExportModuleType::Cornise, 1, "", "");
    return price;
  }
  return PriceComposed(parts);
}

}  // namespace DuduverudIzeriv::NRXPriceReaderUpdate3

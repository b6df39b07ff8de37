// The module rules of the Nrx router: the ready-made sets of the modular-system catalogs, the
// special groups of the standard branch (metal supports, the plastic socle, the Kavi 2.0 kitchen,
// tabletop modules, photo-print facades,
// complex objects, cornices) and the composed module (carcass, facades, tabletop and extras).
// Every part priced is recorded as a line, every part without price reported; the rules return
// the bare price, the frame adds the markup once.

#include <algorithm>
#include <string>

#include "prices/factories/nrx/NrxRouter.h"
#include "prices/factories/router/RouterKit.h"
#include "prices/factories/router/RouterRegex.h"

namespace DuduverudIzeriv::NRXPriceReaderUpdate3 {

namespace {

using router_kit::Contains;
using router_kit::Lower;
using router_kit::ReplaceAll;
using router_kit::Trim;

// A collection word with its first letter in capital (Latin and Russian).
std::string Capital(const std::string& word) {
  if (word.empty()) return word;
  const auto c0 = static_cast<unsigned char>(word[0]);
  if (c0 < 0x80) {
    std::string s = word;
    if (c0 >= 'a' && c0 <= 'z') s[0] = static_cast<char>(c0 - 'a' + 'A');
    return s;
  }
  if (word.size() < 2) return word;
  const auto c1 = static_cast<unsigned char>(word[1]);
  unsigned code = ((c0 & 0x1Fu) << 6) | (c1 & 0x3Fu);
  if (code >= 0x430 && code <= 0x44F) code -= 0x20;
  else if (code == 0x451) code = 0x401;
  else return word;
  std::string s;
  s += static_cast<char>(0xC0 | (code >> 6));
  s += static_cast<char>(0x80 | (code & 0x3F));
  return s + word.substr(2);
}

// The value lower-cased and trimmed; the empty text for an absent or empty key.
std::string LowerTrim(const PartsDictionary& parts, const std::string& key) {
  const std::string* v = router_kit::Find(parts, key);
  return v && !v->empty() ? Trim(Lower(*v)) : std::string();
}

std::string ValueOr(const PartsDictionary& parts, const std::string& key) {
  const std::string* v = router_kit::Find(parts, key);
  return v ? *v : std::string();
}

// Present with a value whose lower case does not say the part is absent.
bool Present(const PartsDictionary& parts, const std::string& key) {
  const std::string* v = router_kit::Find(parts, key);
  return v && !Contains(Lower(*v), "отсутствует");
}

std::string OrientationWord(const PartsDictionary& parts) {
  const std::string* v = router_kit::Find(parts, "Ориентация");
  if (!v || v->empty()) return {};
  const std::string o = Lower(*v);
  return Contains(o, "прав") ? "правый" : Contains(o, "лев") ? "левый" : "";
}

std::string DoubleBlanksToSingle(std::string text) {
  while (Contains(text, "  ")) text = ReplaceAll(text, "  ", " ");
  return text;
}

const router_kit::RouterRegex& TabletopNamePattern() {
  static const router_kit::RouterRegex pattern("[a-zа-я()_]*");
  return pattern;
}

int NeedInt(const std::string& text, const char* what) {
  int value = 0;
  if (!router_kit::ParseInt(text, value)) throw router_kit::PriceRuleError(std::string(what) + " is no number: " + text);
  return value;
}

}  // namespace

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

/* READY-MADE SETS */

float PriceReaderNrxUpdater3::PriceReadyMadeSet(const PartsDictionary& parts) {
  std::string name = Trim(Lower(ValueOr(parts, "Корпус")));
  const std::string ms = LowerTrim(parts, "Модульная система");
  const std::string color = LowerTrim(parts, "Цвет");
  const std::string carcassColor = LowerTrim(parts, "Корпус цвет");
  float price = 0.0f;
  // Nuvra and Kavi single items.
  if (Contains(ms, words.nuvra) || (Contains(ms, words.kavi) && !Contains(ms, "прихожая"))) {
    const std::string bare = Trim(router_kit::RemoveAll(carcassColor, "дуб"));
    std::string keyColor = bare + "/" + Trim(router_kit::RemoveAll(color, "глянец"));
    if (Contains(name, "зеркало")) keyColor = bare + "/белый";
    if (Contains(ms, words.kavi) && color == carcassColor) keyColor = color;
    name = ReplaceAll(name, "_", "/");
    const std::string key = Trim(router_kit::CollapseWhiteSpace(
        "мс " + ms + " " + router_kit::RemoveAll(router_kit::RemoveAll(name, "прикроватная"), "тумба/") + " " + keyColor));
    const std::string article = GetNRXArticle(key, "").value_or("");
    if (UsePriceFromArticles) {
      price = GetPriceFromAritcles(article);
      if (price == 0.0f) AddNotFoundModuleData(key, keyColor, ExportModuleType::Other, ms, "0");
      else AddModuleData(key, 1, price, keyColor, ms, ExportModuleType::Other, 0, "", article);
    } else if (complexParsing) {
      NrxCollectionWords setWords = collectionWords;
      setWords.nuvra = words.nuvra;
      setWords.kavi = words.kavi;
      if (const NRXComplexSimpleModule* set = complexParsing->FindSimpleModule(ms, name, keyColor, setWords)) {
        price = set->price;
        std::string full = set->fullName.value_or("");
        if (Contains(ms, words.kavi)) full += " " + set->color.value_or("");
        AddModuleData(full, 1, price, set->color.value_or(""), ms, ExportModuleType::Other, 0, "", article);
      } else {
        AddNotFoundModuleData(name, keyColor, ExportModuleType::Other, ms, "0");
        price = 0.0f;
      }
    } else {
      AddNotFoundModuleData(name, keyColor, ExportModuleType::Other, ms, "0");
    }
  }
  return price;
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
  // The Kavi 2.0 kitchen.
  if (const std::string* ms2 = router_kit::Find(parts, "Модульная система2");
      ms2 && Contains(*ms2, Capital(words.kavi)) && router_kit::Find(parts, "Цвет")) {
    const std::string m2 = Trim(Lower(*ms2)), c = LowerTrim(parts, "Цвет");
    const NRXKavi20* row = kavi20Parsing ? kavi20Parsing->FindModule(m2, c) : nullptr;
    const std::string key = "кухня " + words.kavi + " 2.0 (мп) " + c;
    const std::string article = GetNRXArticle(key, "").value_or("");
    const std::string system = Capital(words.kavi);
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
    const bool named = colour && (Contains(*ms, Capital(words.velbrik)) || Contains(*ms, Capital(words.sorvanta)) ||
                                  Contains(*ms, Capital(words.lomvey)));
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

/* END FACADES */

// The facade's name is the collection's, the carcass and, for the collections that sell their end
// facades by decor, the decor; some collections sell theirs under another collection's name. The
// line records the bare price; the markup is added once, to the result.
float PriceReaderNrxUpdater3::PriceEndFacade(const std::string& carcass, const std::string& ms,
                                             const std::string& colour) {
  const NrxWords& w = words;
  std::string m = Trim(Lower(ms)), c = Trim(Lower(colour));
  const auto replaced = [](const std::string& text, const std::string& from, const std::string& to) {
    return Trim(ReplaceAll(text, from, to));
  };
  if (Contains(m, w.zanver))
    m = replaced(m, w.zanver, Contains(c, w.greySoft) || Contains(c, w.pallithSoft) ? w.tamsk : w.fyrn);
  if ((Contains(m, w.sorvanta) || Contains(m, w.tusvel)) && Contains(c, w.enamel)) {
    m = w.tamsk;
    if (Contains(c, "белый")) c = w.softWhite;
  }
  std::string n = m + " " + Trim(Lower(carcass));
  const auto withDecor = [&] { n += " " + c; };
  const auto stone = [&] {
    for (const std::string& s : w.stoneDecors)
      if (Contains(c, s)) return true;
    return false;
  };
  if (Contains(m, w.brenna)) {
    if (Contains(c, "кофе")) c = w.coffeeWithMilk;
    if (c == "белый") c = "белый глянец";
    if (c == w.pallith || c == w.ostrel || c == w.dunmere || c == "белый глянец" || c == w.coffeeWithMilk ||
        c == w.chocolate)
      withDecor();
  }
  if (Contains(m, w.quivel)) {
    c = Trim(router_kit::RemoveAll(c, "глянец"));
    if (c == "белый") c = "белый глянец";
    if (c == "белый глянец" || c == w.coffeeWithMilk || c == w.chocolate) withDecor();
  }
  if (Contains(m, w.velbrik) || (Contains(m, w.sorvanta) && !Contains(c, w.enamel))) withDecor();
  if (Contains(m, w.tusvel) &&
      ((Contains(c, "белый") && !Contains(c, w.enamel) && !Contains(c, "патина")) || c == w.kelvane))
    withDecor();
  if (Contains(m, w.dorvik) && Contains(c, w.plaster)) withDecor();
  if (Contains(m, w.vornet)) {
    if (Contains(c, w.softWhite)) n = replaced(n, w.vornet, w.tamsk);
    else if (Contains(c, w.blackQuartz) || Contains(c, w.beigeQuartz)) withDecor();
    else n = replaced(n, w.vornet, w.fyrn);
  }
  if (Contains(m, w.pelmora)) n = replaced(n, w.pelmora, w.tamsk);
  if (Contains(m, w.tamsk) && (stone() || Contains(c, w.blackQuartz) || Contains(c, w.beigeQuartz) ||
                               Contains(c, w.greyEnamel) || Contains(c, w.softWhite)))
    withDecor();
  if (Contains(m, w.lomvey) && Contains(c, "камень")) withDecor();
  for (const std::string* sold : {&w.haskel, &w.uzel})
    if (Contains(m, *sold)) {
      n = ReplaceAll(n, *sold, w.dorvik) + " " + c;
      m = w.dorvik;
    }
  if (Contains(m, w.tamsk)) {
    if (stone()) n = replaced(n, w.tamsk, w.fyrn);
    if (Contains(c, w.oliveGreen)) n = replaced(n, w.tamsk, w.dulcan);
  }
  // A decor the collection does not sell its end facades in leaves the name (an empty decor
  // removes nothing).
  if (isSpecificColors && !c.empty() && !KeepsSpecialColour(spicialColorsEndFacades, Trim(Lower(m)), c))
    n = Trim(DoubleBlanksToSingle(router_kit::RemoveAll(n, c)));
  const std::string key = Contains(n, c) ? n : n + " " + c;
  const std::string article = GetNRXArticle(key, "").value_or("");
  const float price = UsePriceFromArticles ? GetPriceFromAritcles(article) : GetModulePriceByName(n);
  if (price == 0.0f) AddNotFoundModuleData(n, c, ExportModuleType::FacadeSide, ms, "0");
  else AddModuleData(key, 1, price, c, ms, ExportModuleType::FacadeSide, 1, "", article);
  return price;
}

/* TABLETOP MODULES */

float PriceReaderNrxUpdater3::PriceTabletopModule(const PartsDictionary& parts, bool& taken) {
  std::string name = ValueOr(parts, "Корпус");
  const std::string ms = ValueOr(parts, "Модульная система");
  const int thickness = NeedInt(
      TabletopNamePattern().ReplaceAll(
          router_kit::RemoveAll(router_kit::RemoveAll(router_kit::RemoveAll(name, "300"), "400"), "850"), ""),
      "the tabletop's thickness");
  const NRXTableTop* grid = tableTopParsing ? tableTopParsing->FindTableTopByTitleSize(thickness) : nullptr;
  std::string colour;
  if (const std::string* top = router_kit::Find(parts, "Столешница2")) {
    const std::vector<std::string> fields = router_kit::Split(*top, "|");
    if (fields.size() >= 2) colour = fields[1];
  }
  if (!grid) {
    tableTopTitle_ = name;
    tableTopColor_ = colour;
    return 0.0f;
  }
  taken = true;
  const std::string size = ValueOr(parts, "Размер");
  std::string first = size;
  for (const char* x : {"х", "x"}) first = router_kit::Split(first, x)[0];
  float length = 0.0f;
  if (!router_kit::ParseDecimal(first, length)) throw router_kit::PriceRuleError("the tabletop's length is no number: " + size);
  const bool end = Contains(name, "торцевая");
  auto miss = [&](const std::string& what) {
    AddNotFoundModuleData(what, colour, ExportModuleType::Tabletop, ms, "0");
    return 0.0f;
  };
  if (length > 3050.0f || (end && length > 2950.0f)) return miss(name + " " + router_kit::DefaultFloatText(length) + " мм");
  const int rounded = static_cast<int>(router_kit::RoundHalfToEven(length));
  if (thickness == 38 && end && length != 400.0f && length != 300.0f && rounded <= 999)
    return miss(name + " " + std::to_string(rounded) + " мм");
  float width = length;
  if (thickness == 26 && length > 1050.0f) width = length <= 2000.0f ? 2000.0f : 3000.0f;
  else if (length > 3000.0f && length < 3051.0f) width = 3000.0f;
  tableTopWidth_ = width;
  const int widthWhole = static_cast<int>(router_kit::RoundHalfToEven(width));
  std::string sizeText, variant;
  float price = grid->GetPriceByApproximateSize(width, sizeText);
  const bool corner = end || Contains(name, "угловая");
  if (corner) price = grid->GetPriceBySize(widthWhole, variant, true);
  if (price == -1.0f && variant.empty()) return miss(name + " " + std::to_string(widthWhole) + " мм");
  if (price < 0.0f) price = 0.0f;
  if (corner || Contains(name, "850х850")) name = variant + " " + std::to_string(thickness);
  auto metresOf = [](const std::string& text) {
    float value = 0.0f;
    router_kit::ParseDecimal(router_kit::Split(text, " ")[0], value, true);
    return static_cast<float>(static_cast<int>(value)) / 1000.0f;
  };
  float metres = sizeText.empty() ? static_cast<float>(static_cast<int>(width)) / 1000.0f : metresOf(sizeText);
  if (corner && !Contains(name, "угловая") && !variant.empty()) metres = metresOf(variant);
  std::string metresText = ReplaceAll(router_kit::DefaultFloatText(metres), ",", ".");
  if (Contains(name, "850*850")) metresText = "0.85*0.85";
  else if (metres == 1.0f || metres == 2.0f || metres == 3.0f) metresText += ".0";
  std::string key = "столешница " + colour + " " + metresText + " " + std::to_string(thickness);
  if (Contains(name, "торц")) {
    const std::string* orient = router_kit::Find(parts, "Ориентация");
    key += std::string(" ") + (orient && Contains(*orient, "лев") ? "левая" : "правая");
  }
  const std::string article = GetNRXArticle(key, "").value_or("");
  if (UsePriceFromArticles) price = GetPriceFromAritcles(article);
  if (price == 0.0f) return miss(name + " " + router_kit::DefaultFloatText(width));
  AddModuleData(name, 1, price, colour, ms, ExportModuleType::Tabletop, width, "", article);
  return price;
}

/* THE COMPOSED MODULE */

float PriceReaderNrxUpdater3::PriceComposed(const PartsDictionary& parts) {
  const NrxWords& w = words;
  const std::string* carcass = router_kit::Find(parts, "Корпус");
  const std::string* ms = router_kit::Find(parts, "Модульная система");
  const std::string* colour = router_kit::Find(parts, "Цвет");
  const std::string msOrEmpty = ms ? *ms : std::string();
  const std::string moduleTag = carcass ? *carcass : std::string();
  const std::string orientOrEmpty = ValueOr(parts, "Ориентация");

  // 1. The facade's source.
  std::string f = ValueOr(parts, "Фасад");
  if (Contains(f, Capital(w.fiska))) f = ValueOr(parts, "Корпус");

  // 2. The carcass key.
  std::string carcassKey;
  if (carcass) {
    std::string i = *carcass;
    static const router_kit::RouterRegex facadeLetter("[а-я]+ф\\s+\\d+");
    static const router_kit::RouterRegex letterF("ф");
    if (facadeLetter.Search(i)) i = letterF.ReplaceAll(i, "");
    if (Contains(i, "ПЛК") || i == "П 700") i = router_kit::RemoveAll(i, " ");
    std::string key = Lower("Корпус универсальный Серый " + i);
    if (Contains(i, "ПЛД") || Contains(i, "ПЛВ") || Contains(i, "ПК") || Contains(i, "ОПМ"))
      key = Trim(ReplaceAll(key, "серый", w.shelfOak));
    carcassKey = Lower(key);
  }

  // 3. The tabletop.
  float tabletopPrice = 0.0f;
  if (const std::string* top = router_kit::Find(parts, "Столешница2")) {
    const std::vector<std::string> fields = router_kit::Split(*top, "|");
    if (fields.size() == 3) {
      const int thickness = NeedInt(TabletopNamePattern().ReplaceAll(fields[0], ""), "the tabletop's thickness");
      const int width = NeedInt(fields[2], "the tabletop's width");
      const NRXTableTop* grid = tableTopParsing ? tableTopParsing->FindTableTopByTitleSize(thickness) : nullptr;
      tableTopTitle_ = "Столешница " + std::to_string(thickness);
      tableTopWidth_ = static_cast<float>(width);
      tableTopColor_ = fields[1];
      if (const std::string* top3 = router_kit::Find(parts, "Столешница3")) tableTopColor_ = router_kit::NeedPiece(*top3, "|", 1);
      if (grid) {
        const bool corner = Contains(carcassKey, "ст 400") || Contains(carcassKey, "сту 300");
        std::string variant;
        tabletopPrice = grid->GetPriceBySize(width, variant, corner);
        if (corner || Contains(carcassKey, "су 850х850")) tableTopTitle_ = variant + " " + std::to_string(thickness);
        if (tabletopPrice == -1.0f) tabletopPrice = grid->GetPriceByApproximateSize(tableTopWidth_);
        if (tabletopPrice < 0.0f) tabletopPrice = 0.0f;
      }
    }
  }

  // 4. The facade's name.
  const std::string velbrik = Capital(w.velbrik), sorvanta = Capital(w.sorvanta);
  const std::string specials[] = {velbrik + " " + Capital(w.lorvet), velbrik + " " + Capital(w.wendrick),
                                  velbrik + " " + Capital(w.tammor), sorvanta + " " + Capital(w.wendrick),
                                  sorvanta + " " + Capital(w.tammor)};
  auto special = [&](const std::string& text) {
    for (const std::string& s : specials)
      if (Contains(text, s)) return true;
    return false;
  };
  auto enamelName = [&](const std::string& text) {
    const std::string l = Lower(text);
    return Contains(l, w.sorvanta + " белый " + w.enamel) || Contains(l, w.sorvanta + " " + w.greyEnamel);
  };
  const bool isSpecial = special(f), isEnamel = enamelName(f);
  if (!isSpecial && !isEnamel && colour && !colour->empty() && Contains(f, *colour))
    f = router_kit::RemoveAll(f, *colour + " ");
  if (isSpecial || isEnamel) {
    if (colour && carcass && ms) f = Trim(*ms) + " " + Trim(*carcass) + " " + Trim(*colour);
    else if (!Contains(f, Capital(w.fiska)) && carcass && ms) f = Trim(*ms) + " " + Trim(*carcass);
  }
  const std::string lc = colour ? Lower(*colour) : std::string();
  if (Contains(f, Capital(w.brenna))) {
    if (colour && !colour->empty()) {
      if (lc == w.pallith || lc == w.ostrel || lc == w.dunmere) f += " " + *colour;
    } else if (!colour) {
      f = ValueOr(parts, "Модульная система") + " " + ValueOr(parts, "Корпус");
    }
  }
  auto anyStone = [&] {
    for (const std::string& s : w.stoneDecors)
      if (Contains(lc, s)) return true;
    return false;
  };
  if (colour) {
    bool append = false;
    if (Contains(f, Capital(w.tusvel)))
      append = (Contains(lc, "белый") && !Contains(lc, "патина")) || lc == w.kelvane || Contains(lc, w.enamel);
    else if (Contains(f, Capital(w.dorvik))) append = Contains(*colour, Capital(w.plaster));
    else if (Contains(f, Capital(w.tamsk)))
      append = anyStone() || Contains(lc, w.blackQuartz) || Contains(lc, w.beigeQuartz) || Contains(lc, w.greyEnamel) ||
               Contains(lc, w.softWhite);
    else if (Contains(f, Capital(w.lomvey))) append = Contains(*colour, "Камень");
    else if (Contains(f, Capital(w.vornet)))
      append = Contains(lc, w.softWhite) || Contains(lc, w.blackQuartz) || Contains(lc, w.beigeQuartz);
    if (append) f += " " + *colour;
  }
  std::string facade = router_kit::RemoveAll(router_kit::RemoveAll(f, " левый"), " правый");
  if (carcass && ms && Contains(*carcass, "601")) {
    if (Contains(*carcass, "П 601") && !Contains(*carcass, "ВП")) facade = ReplaceAll(facade, "П 601", "П601");
    facade = Lower(facade);
    carcassKey = Lower("корпус универсальный серый " + ReplaceAll(*carcass, "601", "600"));
  }
  auto swap = [&](const char* from, const char* to, bool trim = false) {
    if (!Contains(facade, from)) return false;
    facade = ReplaceAll(facade, from, to);
    if (trim) facade = Trim(facade);
    return true;
  };
  swap("СН 600", "СН 600М");
  if (carcass && *carcass == "П 700") swap("П 700", "П700");
  swap("СМЯ ", "СМЯ");
  swap("КМЯ ", "КМЯ");
  swap("_2", "", true);
  if (swap("Фасад С450", "С 450", true)) carcassKey.clear();
  if (swap("фасад с601", "с 601", true)) carcassKey.clear();
  swap("мс 601", "с 601", true);
  swap("МСЯ 400", "МСЯШ 400", true);
  swap("С1Я 600", "С1ЯШ 600", true);
  {
    const std::string l = Lower(facade);
    for (const char* shelf : {"сту 300", "пту 300", "плд", "плк", "опм", "пк", "плв"})
      if (Contains(l, shelf)) facade.clear();
  }
  bool doubled = false;
  if (const std::string* glass = router_kit::Find(parts, "AdditionalParts_Фасады стекло"); glass && Contains(*glass, "ПВС")) {
    if (Contains(facade, "ПС 300") || Contains(facade, "ПС 400")) facade = ReplaceAll(facade, "ПС", "ПВС");
    else if (swap("ПС 600", "ПВС 300")) doubled = true;
    else if (swap("ПС 800", "ПВС 400")) doubled = true;
  }
  if (Contains(facade, "ПВС") && (Contains(facade, "800") || Contains(facade, "600"))) {
    facade = Trim(ReplaceAll(Trim(ReplaceAll(facade, "600", "300")), "800", "400"));
    doubled = true;
  }
  bool facadesPresent = upper_ || lower_;
  const std::string* drawers = router_kit::Find(parts, "AdditionalParts_Фасады ящики");
  if (Contains(facade, "СДШ") && drawers) facadesPresent = facadesPresent || !Contains(Lower(*drawers), "отсутствует");

  // 5. The facade's price.
  const std::string msLower = ms ? Lower(*ms) : std::string();
  const std::string colourLT = LowerTrim(parts, "Цвет");
  auto specialColour = [&](std::string name) {
    if (isSpecificColors && !KeepsSpecialColour(msLower, colourLT))
      name = Trim(router_kit::RemoveAll(Lower(name), colourLT));
    return name;
  };
  int amount = 1;
  float facadePrice = 0.0f;
  if (!facade.empty()) {
    facade = Lower(Trim(DoubleBlanksToSingle(specialColour(facade))));
    const float price = GetModulePriceByName(facade);
    amount = doubled ? 2 : 1;
    facadePrice = doubled ? price * 2 : price;
  }

  // 6. The second facade.
  if (const std::string* second = router_kit::Find(parts, "Фасад2"); second && !Contains(ValueOr(parts, "Корпус"), "ДПН 600")) {
    std::string f2 = *second;
    if (Contains(f2, Capital(w.fiska))) f2 = ValueOr(parts, "Корпус");
    const std::string* colour2 = router_kit::Find(parts, "Цвет2");
    if (!special(f2) && colour2 && !colour2->empty() && Contains(f2, *colour2))
      f2 = router_kit::RemoveAll(f2, *colour2 + " ");
    if (colour2) {
      const std::string l2 = Lower(*colour2);
      if (Contains(f2, Capital(w.brenna)) && (l2 == w.pallith || l2 == w.ostrel || l2 == w.dunmere))
        f2 += " " + *colour2;
      if (Contains(f2, Capital(w.tusvel)) &&
          ((l2 == "белый" && !Contains(ValueOr(parts, "Цвет"), "патина")) || l2 == w.kelvane))
        f2 += " " + *colour2;
    }
    facade = router_kit::RemoveAll(router_kit::RemoveAll(Lower(f2), " левый"), " правый");
    if (!facade.empty()) {
      const float price2 = GetModulePriceByName(facade + "#1");
      AddFacadeData(facade, 1, price2, "", ValueOr(parts, "Модульная система"), ExportModuleType::Facade, moduleTag,
                    orientOrEmpty);
      facadePrice += price2;
    }
  }

  // 7. A second chance for the facade.
  if (facadePrice == 0.0f && !facade.empty()) {
    const std::string again =
        specialColour(ReplaceAll(ReplaceAll(Lower(facade), "смя", "ся "), "кмя", "ск2 "));
    facadePrice = GetModulePriceByName(again);
  }

  // 8. The carcass's price.
  float carcassPrice = 0.0f;
  {
    std::string k = Lower(carcassKey);
    k = ReplaceAll(k, "сн 600", "сн 600м");
    k = ReplaceAll(k, "су 1050", "су 1000");
    k = ReplaceAll(k, "кмя ", "кмя");
    k = ReplaceAll(k, "смя ", "смя");
    if (Contains(k, "_2")) k = Trim(router_kit::RemoveAll(k, "_2"));
    if (Contains(k, "мся 400")) k = Trim(ReplaceAll(k, "мся 400", "мсяш 400"));
    if (Contains(k, "с1я 600")) k = Trim(ReplaceAll(k, "с1я 600", "с1яш 600"));
    if (Contains(k, "пвс")) k = Trim(router_kit::RemoveAll(k, "вс"));
    carcassKey = k;
    carcassPrice = k.empty() ? 0.0f : GetModulePriceByName(k);
  }

  // The colour of the lines.
  std::string lineColour = (ms && carcass && colour) ? *colour : std::string();

  // 10. Extras.
  float extras = 0.0f;
  if (const std::string* bottle = router_kit::Find(parts, "AdditionalParts_Бутылочница металлическая");
      bottle && Contains(Lower(*bottle), "бутылочница")) {
    const std::string name = "бутылочница 2-х уровневая";
    const std::string article = GetNRXArticle(name, "").value_or("");
    const float price = UsePriceFromArticles ? GetPriceFromAritcles(article) : GetModulePriceByName(name);
    if (price == 0.0f) AddNotFoundModuleData(name, "", ExportModuleType::Other, msOrEmpty, "0");
    else {
      AddModuleData(name, 1, price, "", msOrEmpty, ExportModuleType::Other, 1, "", article);
      extras = price;
    }
  }
  {
    int count = 0;
    for (const char* side : {"AdditionalParts_Боковина левая", "AdditionalParts_Боковина правая"})
      if (const std::string* v = router_kit::Find(parts, side); v && Contains(*v, "УБ для антресоли АНП")) ++count;
    if (count >= 1) {
      std::string u = "УБ для антресоли АНП";
      const std::string s = ms ? Trim(Lower(*ms)) : std::string();
      const std::string c = colour ? Trim(Lower(*colour)) : std::string();
      float price = UBPriceForANP(s, c, u);
      const std::string article = GetNRXArticle(u, "").value_or("");
      if (UsePriceFromArticles) price = GetPriceFromAritcles(article);
      if (price == 0.0f) AddNotFoundModuleData(u, c, ExportModuleType::Other, s, "0");
      else {
        AddModuleData(u, count, price * static_cast<float>(count), c, s, ExportModuleType::Other, 0, "", article);
        extras += price * static_cast<float>(count);
      }
    }
  }

  // 11. Quivel's colour.
  if (ms && Contains(Lower(*ms), w.quivel) && !Contains(Lower(lineColour), "белый"))
    lineColour = Trim(router_kit::RemoveAll(lineColour, "глянец"));

  // 12. The facade's line.
  bool multiPriced = false;
  if (UsePriceFromArticles && facadesPresent) {
    const std::string o = OrientationWord(parts);
    facadePrice = GetPriceFromAritcles(GetFacadeArticle(&facade, &lineColour, &o));
    if (doubled) facadePrice *= 2;
    if (facadePrice == 0.0f && ms) {
      facadePrice =
          AddMultiFacadesData(facade, amount, 0, lineColour, *ms, ExportModuleType::Facade, moduleTag, o);
      multiPriced = facadePrice != 0.0f;
    }
  }
  if (facadePrice == 0.0f || !facadesPresent) {
    if (!facade.empty() && facadesPresent)
      AddNotFoundModuleData(facade, lineColour, ExportModuleType::Facade, msOrEmpty, "0");
  } else if (!multiPriced) {
    AddFacadeData(facade, amount, facadePrice, lineColour, ValueOr(parts, "Модульная система"), ExportModuleType::Facade,
                  moduleTag, orientOrEmpty);
  }

  // 13. The carcass's line.
  if (carcassPrice == 0.0f && !carcassKey.empty()) {
    if (UsePriceFromArticles) {
      const std::string article = GetCarcassArticle(carcassKey);
      carcassPrice = GetPriceFromAritcles(article);
      if (carcassPrice != 0.0f)
        AddModuleData(carcassKey, 1, carcassPrice, lineColour, ValueOr(parts, "Модульная система"),
                      ExportModuleType::Carcass, 1, "", article);
    }
    if (carcassPrice == 0.0f) AddNotFoundModuleData(carcassKey, "", ExportModuleType::Carcass, msOrEmpty, "0");
  } else if (carcassPrice != 0.0f) {
    AddModuleData(carcassKey, 1, carcassPrice, lineColour, ValueOr(parts, "Модульная система"), ExportModuleType::Carcass,
                  1, "", GetCarcassArticle(carcassKey));
  }

  // 14. The tabletop's line.
  const std::string orientOrRight = router_kit::Find(parts, "Ориентация") ? ValueOr(parts, "Ориентация") : std::string("правая");
  if (tabletopPrice == 0.0f && !tableTopTitle_.empty()) {
    if (UsePriceFromArticles) {
      const std::string article = GetTabletopArticle(tableTopWidth_, tableTopTitle_, tableTopColor_, orientOrRight);
      tabletopPrice = GetPriceFromAritcles(article);
      if (tabletopPrice != 0.0f)
        AddModuleData(tableTopTitle_, 1, tabletopPrice, tableTopColor_, msOrEmpty, ExportModuleType::TabletopModule,
                      tableTopWidth_, "", article);
    }
    if (tabletopPrice == 0.0f)
      AddNotFoundModuleData(tableTopTitle_, tableTopColor_, ExportModuleType::TabletopModule, msOrEmpty,
                            router_kit::DefaultFloatText(tableTopWidth_));
  } else if (tabletopPrice != 0.0f) {
    AddModuleData(tableTopTitle_, 1, tabletopPrice, tableTopColor_, msOrEmpty, ExportModuleType::TabletopModule,
                  tableTopWidth_, "",
                  GetTabletopArticle(tableTopWidth_, tableTopTitle_, tableTopColor_, orientOrRight));
  }

  // 16. The sum of the parts.
  const bool facadesCount = upper_ || lower_ ||
                            (Contains(Lower(facade), "сдш") && drawers && !Contains(Lower(*drawers), "отсутствует"));
  return (facadesCount ? facadePrice : 0.0f) + carcassPrice + tabletopPrice + extras;
}

}  // namespace DuduverudIzeriv::NRXPriceReaderUpdate3

// The module rules of the Nrx router: the ready-made sets of the modular-system catalogs, the
// special groups of the standard branch (metal supports, the plastic socle, the Kavi 2.0 kitchen,
// tabletop modules, photo-print facades,
// complex objects, cornices) and the composed module (carcass, facades, tabletop and extras).
// Every part priced is recorded as a line, every part without price reported; the rules return
// the bare price, the frame adds the markup once.

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/TextCase.h"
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
std::string LowerTrim(const PartsDictionary& parts, std::string_view key) {
  const std::string* v = router_kit::Find(parts, key);
  return v && !v->empty() ? Trim(Lower(*v)) : std::string();
}

std::string ValueOr(const PartsDictionary& parts, std::string_view key) {
  const std::string* v = router_kit::Find(parts, key);
  return v ? *v : std::string();
}

// Present with a value whose lower case does not say the part is absent (lowered into a kept
// buffer: the test makes no text).
bool Present(const PartsDictionary& parts, std::string_view key) {
  const std::string* v = router_kit::Find(parts, key);
  if (!v) return false;
  thread_local std::string lowered;
  engine::TextCase::ToLower(*v, lowered);
  return !Contains(lowered, "отсутствует");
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

// The text without what TabletopNamePattern matches. A text of ASCII and the Cyrillic block
// (U+0400–U+047F) alone is done byte by byte: the case-blind pattern takes there the Latin
// letters, "(", ")", "_" and А–я, no "Ё" or "ё"; any other text goes to the pattern itself.
std::string WithoutTabletopLetters(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      const bool taken = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '(' || c == ')' || c == '_';
      if (!taken) out.push_back(text[i]);
      ++i;
      continue;
    }
    if ((c == 0xD0 || c == 0xD1) && i + 1 < text.size()) {
      const auto d = static_cast<unsigned char>(text[i + 1]);
      if (d >= 0x80 && d <= 0xBF) {
        const unsigned code = ((c & 0x1Fu) << 6) | (d & 0x3Fu);
        if (code < 0x410 || code > 0x44F) out.append(text, i, 2);
        i += 2;
        continue;
      }
    }
    return TabletopNamePattern().ReplaceAll(text, "");
  }
  return out;
}

int NeedInt(const std::string& text, const char* what) {
  int value = 0;
  if (!router_kit::ParseInt(text, value)) throw router_kit::PriceRuleError(std::string(what) + " is no number: " + text);
  return value;
}

}  // namespace

struct PriceReaderNrxUpdater3::RuleWords {
  // The words they were made of, in the order of Sources.
  std::vector<std::string> of;
  std::string fiska, velbrik, sorvanta, brenna, tusvel, dorvik, tamsk, lomvey, vornet, plaster;
  // Velbrik's and Sorvanta's special facade lines.
  std::string specials[5];
  // Sorvanta's enamel facades, as the lower-cased facade name holds them.
  std::string whiteEnamel, greyEnamel;

  static std::array<const std::string*, 15> Sources(const NrxWords& w) {
    return {&w.fiska,  &w.velbrik, &w.sorvanta, &w.lorvet, &w.wendrick, &w.tammor, &w.brenna,    &w.tusvel,
            &w.dorvik, &w.tamsk,   &w.lomvey,   &w.vornet, &w.plaster,  &w.enamel, &w.greyEnamel};
  }
  bool MadeOf(const NrxWords& w) const {
    const auto sources = Sources(w);
    if (of.size() != sources.size()) return false;
    for (std::size_t i = 0; i < sources.size(); ++i)
      if (std::string_view(of[i]) != std::string_view(*sources[i])) return false;
    return true;
  }
};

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

/* READY-MADE SETS */

float PriceReaderNrxUpdater3::PriceReadyMadeSet(const PartsDictionary& parts) {
  using router_kit::CollapseWhiteSpace;
  using router_kit::RemoveAll;
  const NrxWords& w = words;
  const std::string catalog = ValueOr(parts, "НазваниеКаталога");
  std::string name = Trim(Lower(ValueOr(parts, "Корпус")));
  const std::string ms = LowerTrim(parts, "Модульная система");
  const std::string color = LowerTrim(parts, "Цвет");
  const std::string carcassColor = LowerTrim(parts, "Корпус цвет");
  const std::string pair = carcassColor + "/" + color;
  NrxCollectionWords setWords = collectionWords;
  setWords.nuvra = w.nuvra;
  setWords.kavi = w.kavi;
  setWords.wenzo = w.wenzo;
  setWords.jubra = w.jubra;
  setWords.stelvar = w.stelvar;
  setWords.crevan = w.crevan;
  const auto collapsed = [](const std::string& text) { return CollapseWhiteSpace(text); };
  const auto article = [this](const std::string& key, const std::string& orient = std::string()) {
    return GetNRXArticle(key, orient).value_or("");
  };
  const auto record = [&](const std::string& line, float price, const std::string& colour, ExportModuleType type,
                          const std::string& code, int amount = 1) {
    AddModuleData(line, amount, price, colour, ms, type, 0, "", code);
  };
  const auto report = [&](const std::string& what, const std::string& colour, ExportModuleType type) {
    AddNotFoundModuleData(what, colour, type, ms, "0");
  };
  // A part priced by its article: the line, or the report when the article or its price is missing.
  const auto byArticle = [&](const std::string& key, const std::string& code, const std::string& colour,
                             ExportModuleType type, bool reportMiss = true) {
    const float price = GetPriceFromAritcles(code);
    if (price == 0.0f || code.empty()) {
      if (reportMiss) report(key, colour, type);
      return 0.0f;
    }
    record(key, price, colour, type, code);
    return price;
  };
  // A whole set priced by one article.
  const auto oneArticle = [&](const std::string& key, const std::string& colour) {
    const std::string code = article(key);
    const float price = GetPriceFromAritcles(code);
    if (price == 0.0f) report(key, colour, ExportModuleType::Other);
    else record(key, price, colour, ExportModuleType::Other, code);
    return price;
  };
  float price = 0.0f;

  // Nuvra and Kavi single items.
  if (Contains(ms, w.nuvra) || (Contains(ms, w.kavi) && !Contains(ms, "прихожая"))) {
    const std::string bare = Trim(RemoveAll(carcassColor, "дуб"));
    std::string keyColor = bare + "/" + Trim(RemoveAll(color, "глянец"));
    if (Contains(name, "зеркало")) keyColor = bare + "/белый";
    if (Contains(ms, w.kavi) && color == carcassColor) keyColor = color;
    name = ReplaceAll(name, "_", "/");
    const std::string key = Trim(collapsed("мс " + ms + " " + RemoveAll(RemoveAll(name, "прикроватная"), "тумба/") + " " + keyColor));
    const std::string code = article(key);
    if (UsePriceFromArticles) {
      price = GetPriceFromAritcles(code);
      if (price == 0.0f) report(key, keyColor, ExportModuleType::Other);
      else record(key, price, keyColor, ExportModuleType::Other, code);
    } else if (const NRXComplexSimpleModule* set =
                   complexParsing ? complexParsing->FindSimpleModule(ms, name, keyColor, setWords) : nullptr) {
      price = set->price;
      std::string full = set->fullName.value_or("");
      if (Contains(ms, w.kavi)) full += " " + set->color.value_or("");
      record(full, price, set->color.value_or(""), ExportModuleType::Other, code);
    } else {
      report(name, keyColor, ExportModuleType::Other);
      price = 0.0f;
    }
  }

  // Zoltry: a carcass and a facade, or the set's row with both prices.
  if (Contains(ms, w.zoltry)) {
    std::string n = ReplaceAll(RemoveAll(name, "шкаф-"), "пенал стекло", "шкаф-пенал");
    n = RemoveAll(RemoveAll(RemoveAll(n, "тв-"), "для кровати"), "стекло");
    const std::string carcassKey = Trim(collapsed("мс " + ms + " корпус " + n + " " + carcassColor));
    std::vector<std::string> nameWords;
    for (const std::string& word : router_kit::Split(name, " "))
      if (!word.empty()) nameWords.push_back(word);
    if (nameWords.size() < 2) throw router_kit::PriceRuleError("a Zoltry module's name has one word: " + name);
    const std::string facadeKey = Trim(collapsed("мс " + ms + " фасад " + nameWords[nameWords.size() - 2] + " " +
                                                 nameWords.back() + " " + color));
    const std::string carcassCode = article(carcassKey), facadeCode = article(facadeKey, OrientationWord(parts));
    if (UsePriceFromArticles) {
      price = byArticle(carcassKey, carcassCode, carcassColor, ExportModuleType::Carcass) +
              byArticle(facadeKey, facadeCode, color, ExportModuleType::Other, !Contains(facadeKey, "фасад мкр 800.1"));
    } else if (const NRXComplexCFPModule* set = complexParsing ? complexParsing->FindZoltryModule(name, pair) : nullptr) {
      price = set->price;
      const std::string full = set->fullName.value_or("");
      record(full + " " + carcassColor, set->priceCorpus, carcassColor, ExportModuleType::Carcass, carcassCode);
      if (set->priceFacade != 0.0f) record(full + " " + color, set->priceFacade, color, ExportModuleType::Facade, facadeCode);
    } else {
      report(name, pair, ExportModuleType::Other);
    }
  }

  // Bravik hallways: one article or one row.
  if (catalog == "Прихожие" && Contains(ms, w.bravik)) {
    const std::string n = RemoveAll(RemoveAll(RemoveAll(ReplaceAll(name, ",", "."), w.bravik), "("), ")");
    const std::string key = collapsed(ms + " " + n + " " + ReplaceAll(pair, w.bravikOakOld, w.bravikOakNew));
    if (UsePriceFromArticles) {
      price = oneArticle(key, pair);
    } else if (const NRXComplexSimpleModule* set =
                   complexParsing ? complexParsing->FindBravikHallway(name, pair) : nullptr) {
      price = set->price;
      record(set->fullName.value_or(""), price, set->color.value_or(""), ExportModuleType::Other, article(key));
    } else {
      report(name, pair, ExportModuleType::Other);
    }
  }

  // Fiska hallways and living rooms: the carcass and the facade, each its own line.
  const auto carcassAndFacade = [&](const std::string& carcassKey, const std::string& facadeKey,
                                    const NRXComplexCFPModule* set, const std::string& carcassLine,
                                    const std::string& facadeLine) {
    const std::string carcassCode = article(carcassKey), facadeCode = article(facadeKey);
    if (UsePriceFromArticles) {
      price = byArticle(carcassKey, carcassCode, carcassColor, ExportModuleType::Carcass) +
              byArticle(facadeKey, facadeCode, color, ExportModuleType::Other);
    } else if (set) {
      price = set->price;
      record(carcassLine, set->priceCorpus, carcassColor, ExportModuleType::Carcass, carcassCode);
      record(facadeLine, set->priceFacade, color, ExportModuleType::Facade, facadeCode);
    } else {
      report(name, pair, ExportModuleType::Other);
    }
  };
  if (catalog == "Прихожие" && Contains(ms, w.fiska)) {
    const std::string n = RemoveAll(name, w.fiska);
    const NRXComplexCFPModule* set =
        !UsePriceFromArticles && complexParsing ? complexParsing->FindFiskaHallway(name, pair) : nullptr;
    carcassAndFacade(collapsed(ms + " " + n + " корпус " + carcassColor), collapsed(ms + " " + n + " фасад " + color), set,
                     set ? set->fullName.value_or("") : std::string(), name + " " + color);
  }

  // Kavi hallways: one article or one row.
  if (catalog == "Прихожие" && Contains(ms, w.kavi)) {
    const NRXComplexSimpleModule* set = complexParsing ? complexParsing->FindKaviHallway(name, color) : nullptr;
    const std::string key = Trim(collapsed("мс " + w.kavi + " прихожая " + name + " (мп) " + color));
    if (UsePriceFromArticles) {
      price = oneArticle(key, color);
    } else if (set) {
      price = set->price;
      record(set->fullName.value_or(""), price, set->color.value_or(""), ExportModuleType::Other, article(key));
    } else {
      report(name, color, ExportModuleType::Other);
    }
  }

  // Skelvo chests and Tirvana teenage rooms: one article or one row.
  const auto oneRow = [&](const std::string& key, const NRXComplexSimpleModule* set, bool withColour) {
    if (UsePriceFromArticles) {
      price = oneArticle(key, pair);
    } else if (set) {
      price = set->price;
      std::string line = set->fullName.value_or("");
      if (withColour) line += " " + set->color.value_or("");
      record(line, price, set->color.value_or(""), ExportModuleType::Other, article(key));
    } else {
      report(name, pair, ExportModuleType::Other);
    }
  };
  if (catalog == "Комоды" && Contains(ms, w.skelvo))
    oneRow(collapsed("мс " + ms + " " + name + " " + color),
           complexParsing ? complexParsing->FindSkelvoModule(name, pair) : nullptr, true);
  if (catalog == "Подростковые" && Contains(ms, w.tirvana))
    oneRow(collapsed(w.tirvanaKey + " " + RemoveAll(name, carcassColor) + " " + color + "/" + carcassColor),
           complexParsing ? complexParsing->FindTirvanaModule(name, pair) : nullptr, false);

  if (catalog == "Гостиные" && Contains(ms, w.fiska)) {
    const std::string n = RemoveAll(name, w.fiska);
    const NRXComplexCFPModule* set =
        !UsePriceFromArticles && complexParsing ? complexParsing->FindFiskaLivingRoom(name, pair) : nullptr;
    const std::string full = set ? set->fullName.value_or("") : std::string();
    carcassAndFacade(collapsed("мс " + w.fiska + " корпус " + n + " " + carcassColor),
                     collapsed("мс " + w.fiska + " фасад " + RemoveAll(RemoveAll(n, "шкаф"), "гостиная") + " " + color),
                     set, full + " " + carcassColor, full + " " + color);
  }

  // A facade element priced by its article: amount × price, or the report.
  const auto elementByArticle = [&](const std::string& key, const std::string& element, int amount,
                                    const std::string& colour) {
    const std::string code = article(key);
    const float each = GetPriceFromAritcles(code);
    if (each == 0.0f || code.empty()) {
      report(element, colour, ExportModuleType::Other);
      return 0.0f;
    }
    record(key, each * static_cast<float>(amount), colour, ExportModuleType::Other, code, amount);
    return each * static_cast<float>(amount);
  };

  // Wenzo: the set's carcass in its colour and its facade elements, each by its amount.
  if (Contains(ms, w.wenzo)) {
    if (const NRXComplexExtendModule* set =
            complexParsing ? complexParsing->FindExtendedModule(w.wenzo, name, setWords) : nullptr) {
      const std::string carcassKey = collapsed("мс " + w.wenzo + " корпус " + name + " " + carcassColor);
      float carcassPrice = 0.0f;
      if (UsePriceFromArticles) {
        carcassPrice = byArticle(carcassKey, article(carcassKey), carcassColor, ExportModuleType::Carcass);
      } else if (const NRXComplexSimpleModule* corpus = set->FindCorpus(carcassColor)) {
        carcassPrice = corpus->price;
        record(set->fullName.value_or("") + " " + carcassColor, corpus->price, corpus->color.value_or(""),
               ExportModuleType::Carcass, "");
      } else {
        report(name, carcassColor, ExportModuleType::Carcass);
      }
      float facades = 0.0f;
      if (set->facadeElements)
        for (const auto& [element, amount] : *set->facadeElements) {
          std::string text = ReplaceAll(ReplaceAll(collapsed(element), "гл.", "глухой"), "/ ", "/");
          text = ReplaceAll(text, "c", "с");
          if (UsePriceFromArticles) {
            facades += elementByArticle(collapsed("мс " + w.wenzo + " фасад " + text + " " + color), element, amount, color);
          } else if (const NRXComplexSimpleModule* facade = set->FindFacade(element, color)) {
            const float total = facade->price * static_cast<float>(amount);
            facades += total;
            record(facade->name.value_or("") + " " + color, total, facade->color.value_or(""), ExportModuleType::Other, "",
                   amount);
          } else {
            report(element, color, ExportModuleType::Other);
          }
        }
      price = carcassPrice + facades;
    } else {
      report(name, pair, ExportModuleType::Other);
    }
  }

  // Jubra, Stelvar and Crevan teenage rooms: the set's carcass and its facade elements.
  if (catalog == "Подростковые" && (Contains(ms, w.jubra) || Contains(ms, w.stelvar) || Contains(ms, w.crevan))) {
    const bool crevan = Contains(ms, w.crevan), stelvar = Contains(ms, w.stelvar);
    const std::string setColour = crevan ? carcassColor : std::string("белый");
    const NRXComplexExtendModule* set =
        complexParsing ? complexParsing->FindExtendedModule(Trim(RemoveAll(ms, "подростковая")), name, setWords) : nullptr;
    if (!set) {
      report(name, "", ExportModuleType::Other);
      return price;
    }
    std::string n = ReplaceAll(ReplaceAll(ReplaceAll(name, "комод 800", "комод"), "кровать 900", "кровать"),
                               "кровать с ящиками", "диван-кровать");
    n = RemoveAll(RemoveAll(RemoveAll(n, "письменный"), "450 с ящиками"), "900 с ящиками");
    const std::string carcassKey = collapsed("ку " + n + " " + setColour);
    float carcassPrice = 0.0f;
    if (UsePriceFromArticles) {
      carcassPrice = byArticle(carcassKey, article(carcassKey), setColour, ExportModuleType::Carcass);
    } else {
      const NRXComplexSimpleModule* corpus = set->FindCorpus();
      // A white Crevan room has the Stelvar room's carcass of the same name.
      if (crevan && Contains(setColour, "белый")) {
        const NRXComplexExtendModule* same = complexParsing->FindExtendedModule(w.stelvar, name, setWords);
        corpus = same ? same->FindCorpus() : nullptr;
      }
      if (corpus) {
        carcassPrice = corpus->price;
        record(set->fullName.value_or("") + " " + corpus->name.value_or("") + " " + setColour, corpus->price,
               corpus->color.value_or(""), ExportModuleType::Carcass, "");
      } else {
        report(name, setColour, ExportModuleType::Carcass);
      }
    }
    float facades = 0.0f;
    if (set->facadeElements)
      for (const auto& [element, amount] : *set->facadeElements) {
        std::string t = collapsed(element);
        for (const char* word : {"фкмд", "фдкд", "фстд", "фтд"}) t = ReplaceAll(t, word, std::string("фасад ") + word);
        std::string key = Trim(collapsed("мс " + ms + " " + t));
        if (stelvar) {
          for (const char* word : {"фкрд", "фнд", "фплд"}) key = ReplaceAll(key, word, std::string("фасад ") + word);
          key = Trim(collapsed(ReplaceAll(ReplaceAll(key, "д450", "д 450"), "у765", "у 765")));
        }
        if (crevan)
          key = Trim(collapsed(RemoveAll(RemoveAll(RemoveAll(key, "(сфд 97-90)"), "(сфд 11-104)"), "(сфд 25-77)")));
        if (UsePriceFromArticles) {
          facades += elementByArticle(key, element, amount, "");
        } else if (const NRXComplexSimpleModule* facade = set->FindFacade(element)) {
          const float total = facade->price * static_cast<float>(amount);
          facades += total;
          record(facade->name.value_or(""), total, facade->color.value_or(""), ExportModuleType::Other, "", amount);
        } else {
          report(element, "", ExportModuleType::Other);
        }
      }
    return carcassPrice + facades;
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

/* PENALS */

// A tall cabinet: its facades by the penal definition's parts (each counted only when its upper or
// lower facade is chosen), its carcass and, for the second variant, its side panels. The carcass
// price of article mode stays in this pricing: the price list is not changed.
float PriceReaderNrxUpdater3::PricePenal(const PartsDictionary& parts) {
  using router_kit::RemoveAll;
  const NrxWords& w = words;
  const bool r = march22RenamePenals;
  const std::string& carcass = *router_kit::Find(parts, "Корпус");
  const std::string& rawColour = *router_kit::Find(parts, "Цвет");
  const std::string& rawColour2 = *router_kit::Find(parts, "Цвет2");
  const std::string& ms = *router_kit::Find(parts, "Модульная система");
  std::string name = Trim(Lower(carcass));
  bool second = false;
  if (Contains(name, "пня 400_2")) {
    name = Trim(ReplaceAll(name, "_", "/"));
    second = true;
  } else if (Contains(name, "_2")) {
    name = Trim(r ? ReplaceAll(name, "_2", "/2") : RemoveAll(name, "_2"));
    second = true;
  }
  const NrxPenal* penal = penalParsing->GetPenalByName(name);
  if (!penal) {
    AddNotFoundModuleData("пенал " + carcass, rawColour + ":" + rawColour2, ExportModuleType::Other, ms, "0");
    return 0.0f;
  }
  bool letter = false;
  if (Contains(name, "пнс 600") || Contains(name, "пня 400/2") || (r && Contains(name, "400"))) {
    letter = false;
  } else if (Contains(name, "м")) {
    name = Trim(ReplaceAll(name, "0м", "0 м"));
    letter = true;
  } else if (!r) {
    name += " м";
  }
  if (r) name = Trim(RemoveAll(name, "м"));
  // The definition whose article (lower-cased, trimmed) holds the name, by three tests in turn:
  // a 600 with or without the niche as the letter says (no "пнс"), a 400, a "пнс". Each article
  // is lowered once for all three.
  const ModulePart* definition = nullptr;
  thread_local std::vector<std::string> articles;
  const std::vector<ModulePart>& definitions = penals;
  if (articles.size() < definitions.size()) articles.resize(definitions.size());
  for (std::size_t i = 0; i < definitions.size(); ++i) engine::TextCase::ToLower(definitions[i].article, articles[i]);
  for (int test = 0; test < 3 && !definition; ++test)
    for (std::size_t i = 0; i < definitions.size(); ++i) {
      const ModulePart& d = definitions[i];
      const std::string& article = articles[i];
      if (!Contains(engine::TextCase::Trim(article), name)) continue;
      const bool passes = test == 0   ? Contains(d.name, "600") && !Contains(article, "пнс") &&
                                          Contains(d.name, "без ниши") == letter
                          : test == 1 ? Contains(d.article, "400")
                                      : Contains(article, "пнс");
      if (passes) {
        definition = &d;
        break;
      }
    }
  if (!definition) return 0.0f;

  const std::string s = Trim(Lower(ms));
  const std::string orient = OrientationWord(parts);
  const bool quivel = Contains(Lower(ms), w.quivel);
  const auto stone = [&](const std::string& c) {
    for (const std::string& decor : w.stoneDecors)
      if (Contains(c, decor)) return true;
    return false;
  };
  float facades = 0.0f;
  for (const std::string& part : definition->parts) {
    std::string t = Trim(RemoveAll(Trim(ReplaceAll(Trim(Lower(part)), "п 601", "п601")), "фасад"));
    if (Contains(t, "пня") && !Contains(t, "м")) t += "м";
    const bool lowerPart = Contains(t, "с");
    std::string colour = lowerPart ? LowerTrim(parts, "Цвет2") : LowerTrim(parts, "Цвет");
    const bool counts = lowerPart ? lower_ : upper_;
    if (quivel && !Contains(colour, "белый")) colour = Trim(RemoveAll(colour, "глянец"));
    std::string k = s;
    if (Contains(s, w.brenna) && (colour == w.pallith || colour == w.ostrel || colour == w.dunmere)) k = s + " " + colour;
    const bool quartz = Contains(colour, w.blackQuartz) || Contains(colour, w.beigeQuartz);
    if (Contains(s, w.velbrik) || Contains(s, w.sorvanta) ||
        (Contains(s, w.tusvel) && ((Contains(colour, "белый") && !Contains(colour, "патина")) || colour == w.kelvane ||
                                   Contains(colour, w.enamel))) ||
        (Contains(s, w.dorvik) && Contains(colour, w.plaster)) ||
        (Contains(s, w.vornet) && (Contains(colour, w.softWhite) || quartz)) ||
        (Contains(s, w.tamsk) && (stone(colour) || quartz || Contains(colour, w.greyEnamel) || Contains(colour, w.softWhite))) ||
        (Contains(s, w.lomvey) && Contains(colour, "камень")))
      k += " " + colour;
    std::string f = k + " " + t;
    if (isSpecificColors && !colour.empty() && !KeepsSpecialColour(Lower(ms), colour))
      f = Trim(DoubleBlanksToSingle(RemoveAll(f, colour)));
    const std::string code = GetNRXArticle(s + " " + t + " " + colour, orient).value_or("");
    const float price = UsePriceFromArticles ? GetPriceFromAritcles(code) : penal->GetFacadePriceByName(f);
    if (!counts) continue;
    facades += price;
    if (price == 0.0f) AddNotFoundModuleData(f, colour, ExportModuleType::Facade, ms, "0");
    else AddModuleData(Trim(f + " " + orient), 1, price, colour, ms, ExportModuleType::Facade, 1, "", code);
  }

  std::string carcassName = penal->moduleName.value_or("");
  if (!Contains(carcassName, "корпус универсальный серый")) carcassName = "корпус универсальный серый " + carcassName;
  const std::string carcassCode = GetNRXArticle(Trim(RemoveAll(Lower(carcassName), "м")), "").value_or("");
  const float carcassPrice = UsePriceFromArticles ? GetPriceFromAritcles(carcassCode) : penal->corpusPrice;
  AddModuleData(carcassName, 1, carcassPrice, "", ms, ExportModuleType::Carcass, 1, "", carcassCode);

  float panels = 0.0f;
  int amount = 0;
  if (second)
    for (const char* side : {"AdditionalParts_Боковина левая", "AdditionalParts_Боковина правая"})
      if (const std::string* v = router_kit::Find(parts, side); v && Contains(*v, "УБ для пеналов")) ++amount;
  if (amount >= 1) {
    std::string panelColour = rawColour;
    if (quivel && !Contains(Lower(panelColour), "белый")) panelColour = Trim(RemoveAll(panelColour, "глянец"));
    std::string u = "УБ для пеналов (боковина пеналов)";
    float each = UBPriceForPenal(s, panelColour, u);
    const std::string lowerPanel = Lower(panelColour);
    const std::string code = GetNRXArticle(Contains(u, lowerPanel) ? u : u + " " + lowerPanel, "").value_or("");
    if (UsePriceFromArticles) each = GetPriceFromAritcles(code);
    panels = each * static_cast<float>(amount);
    if (panels == 0.0f) AddNotFoundModuleData(u, rawColour, ExportModuleType::Other, s, "0");
    else
      AddModuleData(Contains(Lower(u), lowerPanel) ? u : u + " " + rawColour, amount, panels, rawColour, s,
                    ExportModuleType::Other, 1, "", code);
  }
  if (carcassPrice == 0.0f)
    AddNotFoundModuleData(penal->moduleName.value_or(""), "универсальный серый", ExportModuleType::Carcass, s, "0");
  return panels + facades + carcassPrice;
}

/* FISKA 16/20 SETS */

float PriceReaderNrxUpdater3::PriceFiskaSet(const PartsDictionary& parts) {
  const NrxWords& w = words;
  const std::string& carcass = *router_kit::Find(parts, "Корпус");
  const std::string colour = Lower(*router_kit::Find(parts, "Цвет"));
  const std::string colour2 = Lower(*router_kit::Find(parts, "Цвет2"));
  const std::string postfix = Contains(carcass, Capital(w.fiska) + " 2.0")   ? "2.0"
                              : Contains(carcass, Capital(w.fiska) + " 1.6") ? "1.6"
                                                                             : "";
  const FiskaNrx1620* set = fiskaNrx1620Parsing ? fiskaNrx1620Parsing->GetModuleByPostfix(postfix) : nullptr;
  const std::string ms = w.fiska + " (мп)";
  const std::string stem = ms + " " + postfix;
  struct Piece {
    std::string name, colour, code;
    float price = 0.0f;
  };
  Piece pieces[] = {{stem + " корпус белый", "белый", "", 0.0f},
                    {stem + " комплект верхних фасадов " + colour, colour, "", 0.0f},
                    {stem + " комплект нижних фасадов " + colour2, colour2, "", 0.0f}};
  for (Piece& piece : pieces) piece.code = GetNRXArticle(piece.name, "").value_or("");
  float total = 0.0f;
  if (UsePriceFromArticles) {
    for (Piece& piece : pieces) piece.price = GetPriceFromAritcles(piece.code);
  } else if (set) {
    pieces[0].price = set->corpusPrice;
    pieces[1].price = set->GetFacadeUpPriceByColor(colour);
    pieces[2].price = set->GetFacadeDownPriceByColor(colour2);
  }
  for (const Piece& piece : pieces) total += piece.price;
  for (const Piece& piece : pieces)
    if (total == 0.0f || piece.price == 0.0f) AddNotFoundModuleData(piece.name, piece.colour, ExportModuleType::Other, ms, "0");
    else AddModuleData(piece.name, 1, piece.price, piece.colour, ms, ExportModuleType::Other, 1, "", piece.code);
  return total;
}

/* TABLETOP MODULES */

float PriceReaderNrxUpdater3::PriceTabletopModule(const PartsDictionary& parts, bool& taken) {
  std::string name = ValueOr(parts, "Корпус");
  const std::string ms = ValueOr(parts, "Модульная система");
  const int thickness = NeedInt(
      WithoutTabletopLetters(
          router_kit::RemoveAll(router_kit::RemoveAll(router_kit::RemoveAll(name, "300"), "400"), "850")),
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
  const RuleWords& cap = CurrentRuleWords();
  const std::string* carcass = router_kit::Find(parts, "Корпус");
  const std::string* ms = router_kit::Find(parts, "Модульная система");
  const std::string* colour = router_kit::Find(parts, "Цвет");
  const std::string msOrEmpty = ms ? *ms : std::string();
  const std::string moduleTag = carcass ? *carcass : std::string();
  const std::string orientOrEmpty = ValueOr(parts, "Ориентация");

  // 1. The facade's source.
  std::string f = ValueOr(parts, "Фасад");
  if (Contains(f, cap.fiska)) f = ValueOr(parts, "Корпус");

  // 2. The carcass key.
  std::string carcassKey;
  if (carcass) {
    std::string i = *carcass;
    static const router_kit::RouterRegex facadeLetter("[а-я]+ф\\s+\\d+");
    // The pattern needs the letter "ф" (either case): the search runs only on a text that has one,
    // and the letter is removed in both cases, as the case-blind pattern finds it.
    if ((Contains(i, "ф") || Contains(i, "Ф")) && facadeLetter.Search(i))
      i = router_kit::RemoveAll(router_kit::RemoveAll(i, "ф"), "Ф");
    if (Contains(i, "ПЛК") || i == "П 700") i = router_kit::RemoveAll(i, " ");
    // The lower case of "Корпус универсальный Серый " + i: the blank before the name leaves the
    // name's lower case as it is alone.
    std::string key = "корпус универсальный серый ";
    if (engine::TextCase::IsLower(i)) key += i;
    else key += Lower(i);
    if (Contains(i, "ПЛД") || Contains(i, "ПЛВ") || Contains(i, "ПК") || Contains(i, "ОПМ"))
      key = Trim(ReplaceAll(key, "серый", w.shelfOak));
    carcassKey = engine::TextCase::IsLower(key) ? std::move(key) : Lower(key);
  }

  // 3. The tabletop.
  float tabletopPrice = 0.0f;
  if (const std::string* top = router_kit::Find(parts, "Столешница2")) {
    const std::vector<std::string> fields = router_kit::Split(*top, "|");
    if (fields.size() == 3) {
      const int thickness = NeedInt(WithoutTabletopLetters(fields[0]), "the tabletop's thickness");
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
  // The first three special lines begin with Velbrik's word, the last two with Sorvanta's: a text
  // without the word holds none of its lines.
  auto special = [&](const std::string& text) {
    if (Contains(text, cap.velbrik))
      for (std::size_t i = 0; i < 3; ++i)
        if (Contains(text, cap.specials[i])) return true;
    if (Contains(text, cap.sorvanta))
      for (std::size_t i = 3; i < 5; ++i)
        if (Contains(text, cap.specials[i])) return true;
    return false;
  };
  auto enamelName = [&](const std::string& text) {
    thread_local std::string l;
    engine::TextCase::ToLower(text, l);
    return Contains(l, cap.whiteEnamel) || Contains(l, cap.greyEnamel);
  };
  const bool isSpecial = special(f), isEnamel = enamelName(f);
  if (!isSpecial && !isEnamel && colour && !colour->empty() && Contains(f, *colour))
    f = router_kit::RemoveAll(f, *colour + " ");
  if (isSpecial || isEnamel) {
    if (colour && carcass && ms) f = Trim(*ms) + " " + Trim(*carcass) + " " + Trim(*colour);
    else if (!Contains(f, cap.fiska) && carcass && ms) f = Trim(*ms) + " " + Trim(*carcass);
  }
  const std::string lc = colour ? Lower(*colour) : std::string();
  if (Contains(f, cap.brenna)) {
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
    if (Contains(f, cap.tusvel))
      append = (Contains(lc, "белый") && !Contains(lc, "патина")) || lc == w.kelvane || Contains(lc, w.enamel);
    else if (Contains(f, cap.dorvik)) append = Contains(*colour, cap.plaster);
    else if (Contains(f, cap.tamsk))
      append = anyStone() || Contains(lc, w.blackQuartz) || Contains(lc, w.beigeQuartz) || Contains(lc, w.greyEnamel) ||
               Contains(lc, w.softWhite);
    else if (Contains(f, cap.lomvey)) append = Contains(*colour, "Камень");
    else if (Contains(f, cap.vornet))
      append = Contains(lc, w.softWhite) || Contains(lc, w.blackQuartz) || Contains(lc, w.beigeQuartz);
    if (append) f += " " + *colour;
  }
  std::string facade = std::move(f);
  router_kit::RemoveEach(facade, {" левый", " правый"});
  if (carcass && ms && Contains(*carcass, "601")) {
    if (Contains(*carcass, "П 601") && !Contains(*carcass, "ВП")) facade = ReplaceAll(facade, "П 601", "П601");
    facade = Lower(facade);
    carcassKey = Lower("корпус универсальный серый " + ReplaceAll(*carcass, "601", "600"));
  }
  auto swap = [&](std::string_view from, std::string_view to, bool trim = false) {
    if (!Contains(facade, from)) return false;
    facade = ReplaceAll(facade, from, to);
    if (trim) facade = Trim(facade);
    return true;
  };
  swap("СН 600", "СН 600М");
  if (carcass && *carcass == "П 700") swap("П 700", "П700");
  // Each group's replacements need the text the group is tested for first: without it none of
  // them finds anything, and the facade stays as it is through the group.
  if (Contains(facade, "МЯ ")) {
    swap("СМЯ ", "СМЯ");
    swap("КМЯ ", "КМЯ");
  }
  swap("_2", "", true);
  if (swap("Фасад С450", "С 450", true)) carcassKey.clear();
  if (Contains(facade, "601")) {
    if (swap("фасад с601", "с 601", true)) carcassKey.clear();
    swap("мс 601", "с 601", true);
  }
  if (Contains(facade, "Я ")) {
    swap("МСЯ 400", "МСЯШ 400", true);
    swap("С1Я 600", "С1ЯШ 600", true);
  }
  {
    thread_local std::string l;
    engine::TextCase::ToLower(facade, l);
    // All but the first hold the letter "п".
    if (Contains(l, "сту 300")) facade.clear();
    if (Contains(l, "п"))
      for (const std::string_view shelf : {"пту 300", "плд", "плк", "опм", "пк", "плв"})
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
  // LowerTrim of the colour, made of its lower case above.
  const std::string colourLT = colour && !colour->empty() ? Trim(lc) : std::string();
  auto specialColour = [&](std::string name) {
    if (isSpecificColors && !KeepsSpecialColour(msLower, colourLT))
      name = Trim(router_kit::RemoveAll(Lower(name), colourLT));
    return name;
  };
  int amount = 1;
  float facadePrice = 0.0f;
  if (!facade.empty()) {
    std::string named = specialColour(std::move(facade));
    while (Contains(named, "  ")) router_kit::ReplaceAllIn(named, "  ", " ");
    engine::TextCase::ToLower(engine::TextCase::Trim(named), facade);
    const float price = GetModulePriceByName(facade);
    amount = doubled ? 2 : 1;
    facadePrice = doubled ? price * 2 : price;
  }

  // 6. The second facade. It has a line of its own, under its name and at its own price; the
  // first facade keeps its name and its price for its line below.
  float secondRecorded = 0.0f;
  if (const std::string* second = router_kit::Find(parts, "Фасад2"); second && !Contains(ValueOr(parts, "Корпус"), "ДПН 600")) {
    std::string f2 = *second;
    if (Contains(f2, cap.fiska)) f2 = ValueOr(parts, "Корпус");
    const std::string* colour2 = router_kit::Find(parts, "Цвет2");
    if (!special(f2) && colour2 && !colour2->empty() && Contains(f2, *colour2))
      f2 = router_kit::RemoveAll(f2, *colour2 + " ");
    if (colour2) {
      const std::string l2 = Lower(*colour2);
      if (Contains(f2, cap.brenna) && (l2 == w.pallith || l2 == w.ostrel || l2 == w.dunmere))
        f2 += " " + *colour2;
      if (Contains(f2, cap.tusvel) &&
          ((l2 == "белый" && !Contains(ValueOr(parts, "Цвет"), "патина")) || l2 == w.kelvane))
        f2 += " " + *colour2;
    }
    const std::string name2 = router_kit::RemoveAll(router_kit::RemoveAll(Lower(f2), " левый"), " правый");
    // Like the first, it counts (and has its line or its report) only with the facades present.
    if (!name2.empty() && facadesPresent) {
      const float price2 = GetModulePriceByName(name2 + "#1");
      const std::string colourOf2 = colour2 ? *colour2 : std::string();
      if (price2 == 0.0f) {
        AddNotFoundModuleData(name2, colourOf2, ExportModuleType::Facade, msOrEmpty, "0");
      } else {
        AddFacadeData(name2, 1, price2, colourOf2, ValueOr(parts, "Модульная система"), ExportModuleType::Facade,
                      moduleTag, orientOrEmpty);
        facadePrice += price2;
        secondRecorded = price2;
      }
    }
  }

  // 7. A second chance for the (first) facade.
  if (facadePrice == secondRecorded && !facade.empty()) {
    const std::string again = specialColour(
        ReplaceAll(ReplaceAll(engine::TextCase::IsLower(facade) ? facade : Lower(facade), "смя", "ся "), "кмя", "ск2 "));
    facadePrice = secondRecorded + GetModulePriceByName(again);
  }

  // 8. The carcass's price.
  float carcassPrice = 0.0f;
  {
    std::string& k = carcassKey;
    if (!engine::TextCase::IsLower(k)) k = Lower(k);
    router_kit::ReplaceAllIn(k, "сн 600", "сн 600м");
    router_kit::ReplaceAllIn(k, "су 1050", "су 1000");
    router_kit::ReplaceAllIn(k, "кмя ", "кмя");
    router_kit::ReplaceAllIn(k, "смя ", "смя");
    if (Contains(k, "_2")) k = Trim(router_kit::RemoveAll(k, "_2"));
    if (Contains(k, "мся 400")) k = Trim(ReplaceAll(k, "мся 400", "мсяш 400"));
    if (Contains(k, "с1я 600")) k = Trim(ReplaceAll(k, "с1я 600", "с1яш 600"));
    if (Contains(k, "пвс")) k = Trim(router_kit::RemoveAll(k, "вс"));
    carcassPrice = k.empty() ? 0.0f : GetModulePriceByName(k);
  }

  // The colour of the lines.
  std::string lineColour = (ms && carcass && colour) ? *colour : std::string();

  // 9. Fiska: its own carcass and facade keys; in list mode the prices of its facade list.
  std::string fiskaLowerKey;
  float fiskaLowerRecorded = 0.0f;
  const auto lowerFiskaColour = [&] { return Trim(ReplaceAll(LowerTrim(parts, "Цвет2"), "глянец", w.diamond)); };
  if (ms && carcass && colour && Contains(msLower, w.fiska)) {
    const std::string& k = *carcass;
    const std::string dpn = "мс " + w.fiska + " фасад дп 601 ";
    const std::string dsn = "мс " + w.fiska + " фасад дс 601 ";
    const bool upperFiska = Present(parts, "AdditionalParts_Фасады верх");
    const bool lowerFiska = Present(parts, "AdditionalParts_Фасады низ");
    carcassKey = Trim("мс " + w.fiska + " корпус белый " + ReplaceAll(k, "601", "600"));
    if (UsePriceFromArticles) {
      const std::string c = Trim(ReplaceAll(lineColour, "глянец", w.diamond));
      facade = "мс " + w.fiska + " фасад " + Trim(k) + " " + c;
      if (Lower(k) == "дпн 600") {
        facade = dpn + c;
        facadesPresent = upperFiska;
        if (lowerFiska) fiskaLowerKey = dsn + lowerFiskaColour();
      }
    } else {
      if (Contains(Lower(lineColour), "белый")) lineColour = "белый " + w.diamond;
      const std::string& c = lineColour;
      facade = "мс " + w.fiska + " фасад " + Trim(k) + " " + Trim(c);
      const FiskaNRXModule* module = nullptr;
      if (fiskaParsing) {
        if (k == "ДС 800" || k == "ДСМ 800") module = fiskaParsing->GetFiskaNRXModuleByFacadeNameAndCorpusName("ДС/ДСМ 800", k);
        else module = fiskaParsing->GetFiskaNRXModuleByFacadeName(k);
        if (!module) module = fiskaParsing->GetFiskaNRXModuleByCorpusName(k);
      }
      if (module) {
        facadePrice = module->GetPriceByColor(c);
        carcassPrice = module->corpusPrice;
        if (Lower(module->corpusName.value_or("")) == "дпн 600") {
          const std::string lowerColour = lowerFiskaColour();
          facade = dpn + c;
          fiskaLowerKey = dsn + lowerColour;
          facadesPresent = upperFiska;
          const float upperPrice = module->GetPriceByColor(c);
          if (upperPrice == 0.0f && upperFiska) {
            AddNotFoundModuleData(facade, c, ExportModuleType::Facade, cap.fiska, "0");
            facadePrice = 0.0f;
          } else {
            facadePrice = upperFiska ? upperPrice : 0.0f;
          }
          if (lowerFiska) {
            const float lowerPrice = module->GetPriceBySecondColor(lowerColour);
            if (lowerPrice == 0.0f) {
              AddNotFoundModuleData(fiskaLowerKey, lowerColour, ExportModuleType::Facade, cap.fiska, "0");
            } else {
              AddFacadeData(fiskaLowerKey, 1, lowerPrice, lowerColour, cap.fiska, ExportModuleType::Facade, moduleTag,
                            orientOrEmpty);
              facadePrice += lowerPrice;
              fiskaLowerRecorded = lowerPrice;
            }
          }
        }
      }
    }
  }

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
  if (ms && Contains(msLower, w.quivel) && !Contains(Lower(lineColour), "белый"))
    lineColour = Trim(router_kit::RemoveAll(lineColour, "глянец"));

  // 12. The facade's line.
  bool multiPriced = false;
  if (UsePriceFromArticles && facadesPresent) {
    // The first facade by its own article; a second facade recorded above keeps its price.
    const std::string o = OrientationWord(parts);
    facadePrice = GetPriceFromAritcles(GetFacadeArticle(&facade, &lineColour, &o));
    if (doubled) facadePrice *= 2;
    if (facadePrice == 0.0f && ms) {
      facadePrice = AddMultiFacadesData(facade, amount, 0, lineColour, *ms, ExportModuleType::Facade, moduleTag, o);
      multiPriced = facadePrice != 0.0f;
    }
    facadePrice += secondRecorded;
  }
  // Fiska's lower facade and the second facade have their own lines: this line carries the rest of
  // the facade price, under the first facade's name.
  const float ownLines = fiskaLowerRecorded + secondRecorded;
  if (facadePrice == 0.0f || !facadesPresent) {
    if (!facade.empty() && facadesPresent)
      AddNotFoundModuleData(facade, lineColour, ExportModuleType::Facade, msOrEmpty, "0");
  } else if (!multiPriced && facadePrice != ownLines) {
    AddFacadeData(facade, amount, facadePrice - ownLines, lineColour, ValueOr(parts, "Модульная система"),
                  ExportModuleType::Facade, moduleTag, orientOrEmpty);
  } else if (!multiPriced && secondRecorded != 0.0f && !facade.empty()) {
    // Only the second facade had a price: the first is reported, not recorded under the second's name.
    AddNotFoundModuleData(facade, lineColour, ExportModuleType::Facade, msOrEmpty, "0");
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

  // 15. Fiska's lower facade in article mode.
  if (lower_ && !fiskaLowerKey.empty() && UsePriceFromArticles) {
    const std::string lowerColour = lowerFiskaColour();
    const std::string code = GetNRXArticle(fiskaLowerKey, "").value_or("");
    const float price = GetPriceFromAritcles(code);
    if (price == 0.0f) {
      AddNotFoundModuleData(fiskaLowerKey, lowerColour, ExportModuleType::Other, msOrEmpty, "0");
    } else {
      AddFacadeData(fiskaLowerKey, 1, price, lowerColour, msOrEmpty, ExportModuleType::Facade, moduleTag, orientOrEmpty);
      facadePrice += price;
    }
  }

  // 16. The sum of the parts.
  const bool facadesCount = upper_ || lower_ ||
                            (Contains(Lower(facade), "сдш") && drawers && !Contains(Lower(*drawers), "отсутствует"));
  return (facadesCount ? facadePrice : 0.0f) + carcassPrice + tabletopPrice + extras;
}

}  // namespace DuduverudIzeriv::NRXPriceReaderUpdate3

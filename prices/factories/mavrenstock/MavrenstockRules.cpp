// The pricing rules of the Mavrenstock router, in their fixed order: the module rules (a special
// module's components, or the general carcass, module-row and facade rules), the wall-panel
// rules, the tabletop, the handles and the additional parts priced from the module table.

#include <array>
#include <cmath>
#include <exception>

#include "engine/core/Log.h"
#include "prices/factories/mavrenstock/MavrenstockRouter.h"

namespace DuduverudIzeriv {

namespace {

using router_kit::Contains;
using router_kit::IsChosen;
using router_kit::Lower;
using router_kit::Norm;
using router_kit::PriceRuleError;
using router_kit::RemoveAll;
using router_kit::ReplaceAll;
using router_kit::Trim;
using Kind = MavrenstockSpecElementType;

constexpr std::array<const char*, 11> kFacadeGroups = {
    "AdditionalParts_Фасады верхние", "AdditionalParts_Фасады нижние",  "AdditionalParts_Фасады ящиков",
    "AdditionalParts_Фасады стеклянные", "AdditionalParts_Фасады НД",   "AdditionalParts_Фасады ШВР",
    "AdditionalParts_Фасады ШНРЛ",     "AdditionalParts_Фасады ШНРП",  "AdditionalParts_Фасады АМ",
    "AdditionalParts_Фасады верхние_", "AdditionalParts_Фасады нижние_"};

// A colour value: lower case, ".png" removed, trimmed.
std::string ColourOf(const std::string& value) { return Trim(RemoveAll(Lower(value), ".png")); }

// The number of characters (code points) of a UTF-8 text.
std::size_t CharacterCount(const std::string& text) {
  std::size_t count = 0;
  for (const char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  return count;
}

// An amount: a decimal written with a point or a comma, cut to a whole number.
int AmountOf(const std::string& text) {
  float value = 0.0f;
  if (!router_kit::ParseDecimal(text, value, true)) throw PriceRuleError("\"" + text + "\" is no amount");
  return static_cast<int>(std::trunc(value));
}

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// Every occurrence of `word` gets one blank in front, when the first one follows something other
// than a blank; a text starting with `word`, or with a blank before it, stays as it is.
std::string SpaceFixFacadeKey(const std::string& str, const std::string& word) {
  const std::size_t at = str.find(word);
  if (at == std::string::npos || at == 0 || str[at - 1] == ' ') return str;
  return ReplaceAll(str, word, " " + word);
}

// The thickness of a tabletop: the first whole number in its name ("Столешница 26 мм" -> "26").
std::string ThicknessOf(const std::string& name) {
  std::string digits;
  for (const char c : name) {
    if (c >= '0' && c <= '9') digits.push_back(c);
    else if (!digits.empty()) break;
  }
  return digits;
}

}  // namespace

float MavrenstockRouter::GetModulePrice(const PartsDictionary& parts) {
  float carcass = 0.0f;
  float facade = 0.0f;
  float module = 0.0f;
  float tabletop = 0.0f;
  float extras = 0.0f;
  const auto line = [this](const std::optional<std::string>& name, int amount, float price, const std::string& colour,
                           const std::string& ms, const std::optional<std::string>& article) {
    AddModuleDataByVendorCode(name.value_or(""), amount, price, colour, ms, ExportModuleType::Other, 0.0f, "",
                              article.value_or(""));
  };
  const auto miss = [this](const std::string& name, const std::string& colour, ExportModuleType type,
                           const std::string& ms) { AddNotFoundModuleData(name, colour, type, ms, ""); };

  try {
    BeginPricing();
    const std::string* body = router_kit::Find(parts, "Корпус");
    const std::string* system = router_kit::Find(parts, "Модульная система");
    const std::string* colourValue = router_kit::Find(parts, "Цвет");
    const std::string* carcassValue = router_kit::Find(parts, "Корпус цвет");
    // A module standing on its own, outside a kitchen, names no module system (and a plain body no
    // colours): it is priced by the module rules with its code alone, with no module system and in
    // the colours it names, so that the rows of the list that need neither (a carcass, a module
    // row) price it. A tabletop on its own keeps its own rule.
    static const std::string kNothing;
    if (body && !system && !Contains(*body, "Столешница")) {
      system = &kNothing;
      if (!colourValue) colourValue = &kNothing;
      if (!carcassValue) carcassValue = &kNothing;
    }

    /* MODULES: a special module's components, or the general rules */
    if (body && system && colourValue && carcassValue) {
      const std::string corpus = Norm(*body);
      const std::string ms = Norm(*system);
      const std::string colour = ColourOf(*colourValue);
      const std::string carcassColour = ColourOf(*carcassValue);
      bool facadeSwitch = false;
      for (const char* group : kFacadeGroups) facadeSwitch = facadeSwitch || IsChosen(parts, group);
      const bool withSystem = Contains(ms, "gola") && !StartsWith(corpus, "б");
      const std::string* secondValue = router_kit::Find(parts, "Цвет2");
      const std::string secondColour = secondValue ? ColourOf(*secondValue) : colour;

      if (const MavrenstockSpecModule* special = FindSpecModule(corpus, withSystem ? ms : std::string())) {
        for (const MavrenstockSpecElement& e : special->elements) {
          const std::string elementMs = e.isUseMS && e.searchMs && !e.searchMs->empty() ? *e.searchMs : ms;
          const std::string name = e.name.value_or("");
          const auto plain = [&](const std::string& withColour) {
            std::string key = Norm(name);
            if (e.isUseMS) key = elementMs + " " + key;
            if (e.isUseColor) key += " " + withColour;
            return key;
          };
          const auto facadeForm = [&](const std::string& withColour) {
            std::string key = RemoveAll(Lower(name), " ");
            if (e.type == Kind::FACADE) key = ReplaceAll(key, "&nbsp;", " ");
            key = Trim(key);
            if (e.isUseMS) key = elementMs + " " + key;
            if (e.isUseColor) key += " " + withColour;
            if (Contains(key, "blum")) key = SpaceFixFacadeKey(key, "blum");
            if (Contains(key, "new")) key = SpaceFixFacadeKey(key, "new");
            return key;
          };
          // A facade of the list, added to the facade part.
          const auto facadeRow = [&](const std::string& withColour, const std::string& missName) {
            const std::string key = facadeForm(withColour);
            if (const MavrenstockFacade* row = parser.FindFacade(key)) {
              line(row->fullName, e.amount, row->price * static_cast<float>(e.amount), withColour, ms, row->article);
              facade += row->price * static_cast<float>(e.amount);
            } else {
              miss(missName, withColour, ExportModuleType::Facade, ms);
            }
          };
          switch (e.type) {
            case Kind::CORPUS: {
              const std::string key = plain(carcassColour);
              if (const MavrenstockCorpus* row = parser.FindCorpus(key)) {
                line(row->fullName, e.amount, row->price * static_cast<float>(e.amount), carcassColour, ms, row->article);
                carcass = row->price * static_cast<float>(e.amount);
              } else {
                miss(key, carcassColour, ExportModuleType::Carcass, ms);
              }
              break;
            }
            case Kind::FACADE:
              if (facadeSwitch) facadeRow(colour, ReplaceAll(Lower(name), "&nbsp;", " "));
              break;
            case Kind::PF_UP:
              if (IsChosen(parts, "AdditionalParts_Фасады верхние") || IsChosen(parts, "AdditionalParts_Фасады верхние_"))
                facadeRow(colour, Lower(name));
              break;
            case Kind::PF_DOWN:
              if (IsChosen(parts, "AdditionalParts_Фасады нижние") || IsChosen(parts, "AdditionalParts_Фасады нижние_"))
                facadeRow(secondColour, Lower(name));
              break;
            case Kind::PF_MEDIUM:
            case Kind::BOUND_FACADE:
              facadeRow(colour, Lower(name));
              break;
            case Kind::PF_BOX:
              if (IsChosen(parts, "AdditionalParts_Фасады ящиков")) facadeRow(secondColour, Lower(name));
              break;
            case Kind::MODULE: {
              if (const MavrenstockModule* row = parser.FindModule(plain(carcassColour))) {
                line(row->fullName, e.amount, row->price * static_cast<float>(e.amount), carcassColour, ms, row->article);
                module = row->price * static_cast<float>(e.amount);
              } else {
                miss(corpus, carcassColour, ExportModuleType::Other, ms);
              }
              break;
            }
            case Kind::PANEL: {
              std::string key = "панель " + Norm(name);
              if (e.isUseColor) key += " " + colour;
              if (e.isUseMS) key += " " + elementMs;
              if (const MavrenstockFacade* row = parser.FindFacade(key)) {
                line(row->fullName, e.amount, row->price * static_cast<float>(e.amount), colour, ms, row->article);
                module = row->price * static_cast<float>(e.amount);
              } else {
                miss(corpus, colour, ExportModuleType::Other, ms);
              }
              break;
            }
            case Kind::CF_BOX:
              if (!IsChosen(parts, "AdditionalParts_Фасады ящиков")) break;
              [[fallthrough]];
            case Kind::BOX: {
              const std::string key = plain(colour);
              if (const MavrenstockCorpus* row = parser.FindCorpus(key)) {
                line(row->fullName, e.amount, row->price * static_cast<float>(e.amount), colour, ms, row->article);
                carcass += row->price * static_cast<float>(e.amount);
              } else {
                miss(key, colour, ExportModuleType::Other, ms);
              }
              break;
            }
          }
        }
      } else {
        // General rules: a module row, or the carcass; then the facade.
        if (StartsWith(corpus, "мк") || Contains(corpus, "полка")) {
          const std::string key = StartsWith(corpus, "мк") ? corpus : corpus + " " + carcassColour;
          if (const MavrenstockModule* row = parser.FindModule(key)) {
            line(row->fullName, 1, row->price, carcassColour, ms, row->article);
            module = row->price;
          } else {
            miss(corpus, carcassColour, ExportModuleType::Other, ms);
          }
        } else if (const MavrenstockCorpus* row = parser.FindCorpus(corpus)) {
          line(row->fullName, 1, row->price, carcassColour, ms, row->article);
          carcass = row->price;
        } else {
          miss(corpus, carcassColour, ExportModuleType::Carcass, ms);
        }
        if (facadeSwitch) {
          std::string f = RemoveAll(corpus, " ");
          const std::vector<std::string> words = router_kit::Words(corpus);
          if (words.size() >= 2 && CharacterCount(words[1]) == 3 && StartsWith(words[1], "5"))
            f = ReplaceAll(f, "н5", "н");
          if (const MavrenstockFacade* row = parser.FindFacade(ms + " " + f + " " + colour)) {
            line(row->fullName, 1, row->price, colour, ms, row->article);
            facade = row->price;
          } else {
            miss(f, colour, ExportModuleType::Facade, ms);
          }
        }
      }
    } else if (body && !Contains(*body, "Столешница") && system && colourValue && !carcassValue) {
      /* WALL PANELS */
      const std::string corpus = Norm(*body);
      const std::string ms = Norm(*system);
      std::string colour = ColourOf(*colourValue);
      for (const std::string& word : whitePanelCollections)
        if (!word.empty() && Contains(ms, Norm(word))) {
          colour = ReplaceAll(colour, "white", "белый");
          break;
        }
      if (const MavrenstockSpecModule* special = FindSpecModule(corpus, Contains(ms, "gola") ? ms : std::string())) {
        for (const MavrenstockSpecElement& e : special->elements) {
          if (e.type != Kind::PANEL) continue;
          const std::string elementMs = e.isUseMS && e.searchMs && !e.searchMs->empty() ? *e.searchMs : ms;
          std::string key = "панель " + Norm(e.name.value_or(""));
          if (e.isUseColor) key += " " + colour;
          if (e.isUseMS) key += " " + elementMs;
          if (const MavrenstockFacade* row = parser.FindFacade(key)) {
            line(row->fullName, e.amount, row->price * static_cast<float>(e.amount), colour, ms, row->article);
            module = row->price * static_cast<float>(e.amount);
          } else {
            miss(corpus, colour, ExportModuleType::Other, ms);
          }
        }
      } else if (const MavrenstockFacade* row = parser.FindFacade("панель " + corpus + " " + colour)) {
        line(row->fullName, 1, row->price, colour, ms, row->article);
        facade = row->price;
      } else {
        miss(corpus, colour, ExportModuleType::Facade, ms);
      }
    }

    const std::string stepMs = system ? Norm(*system) : std::string();

    /* TABLETOP */
    const std::string* width = router_kit::Find(parts, "Столешница");
    const std::string* tabletopValue = router_kit::Find(parts, "Столешница2");
    if (body && width && tabletopValue &&
        (Contains(*body, "Столешница") || IsChosen(parts, "AdditionalParts_Столешницы"))) {
      const std::string c =
          Trim(ReplaceAll(RemoveAll(Lower(router_kit::NeedPiece(*tabletopValue, "|", 1)), ".png"), "ё", "е"));
      // The thickness and the length are those of the piece ("name|material|length in mm"); the
      // list's 38 mm and 3000 mm stand in for a piece that does not say. Whether the firm prices
      // every tabletop as its one 3000 mm piece instead is a question to the owner.
      std::string thickness = ThicknessOf(router_kit::NeedPiece(*tabletopValue, "|", 0));
      if (thickness.empty()) thickness = "38";
      std::string length = "3000";
      const std::vector<std::string> fields = router_kit::Split(*tabletopValue, "|");
      float pieceLength = 0.0f;
      if (fields.size() > 2 && router_kit::ParseDecimal(fields[2], pieceLength, true) && pieceLength >= 1.0f)
        length = std::to_string(static_cast<int>(std::trunc(pieceLength)));
      if (const MavrenstockTabletop* row = parser.FindTabletop("столешница " + c + " " + thickness + " " + length)) {
        line(row->fullName, 1, row->price, c, stepMs, row->article);
        tabletop = row->price;
      } else {
        miss("столешница", c, ExportModuleType::Tabletop, stepMs);
      }
    }

    /* HANDLES */
    for (const char* group : {"AdditionalParts_Ручки", "AdditionalParts_Ручки ящиков"}) {
      const std::string* value = router_kit::Find(parts, group);
      if (!body || !value || value->empty() || Contains(*value, "Отсутствует")) continue;
      const std::string lower = Lower(*value);
      const std::string name = router_kit::CollapseWhiteSpace(router_kit::NeedPiece(lower, "|", 0));
      int amount = AmountOf(router_kit::NeedPiece(lower, "|", 1));
      if (amount == 0) amount = 1;
      if (const MavrenstockModule* row = parser.FindModule(name)) {
        line(row->fullName, amount, row->price * static_cast<float>(amount), "", stepMs, row->article);
        extras += row->price * static_cast<float>(amount);
      } else {
        miss(name, "", ExportModuleType::Other, stepMs);
      }
    }

    /* ADDITIONAL PARTS FROM THE MODULE TABLE */
    const std::string rawMs = system ? *system : std::string();
    for (const auto& [key, value] : parts) {
      if (!Contains(key, "AdditionalParts_estimater_") || Contains(value, "Отсутствует")) continue;
      const std::string name =
          Trim(RemoveAll(ReplaceAll(Lower(router_kit::NeedPiece(value, "|", 0)), "ё", "е"), ", шт"));
      const int amount = AmountOf(router_kit::NeedPiece(value, "|", 1));
      if (const MavrenstockModule* row = parser.FindModule(name)) {
        line(row->fullName, amount, row->price * static_cast<float>(amount), "", rawMs, row->article);
        extras += row->price * static_cast<float>(amount);
      } else {
        miss(name, "", ExportModuleType::Other, rawMs);
      }
      // An additional part priced alone: its one entry is the whole piece.
      if (!body) break;
    }
  } catch (const std::exception& e) {
    engine::Log::Error("[" + RouterName() + "] " + e.what());
    return 0.0f;
  }

  // A failing report handler leaves the price as it is.
  try {
    RaiseNotFound();
  } catch (const std::exception& e) {
    engine::Log::Info("[" + RouterName() + "] The report of the missing prices failed: " + e.what());
  }
  return GetPriceWithMarkup((((carcass + facade) + module) + tabletop) + extras, Markup());
}

}  // namespace DuduverudIzeriv

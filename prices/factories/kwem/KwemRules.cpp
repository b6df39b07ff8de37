// The price rules of the factory Kwem: five groups tried in turn on one parts dictionary, each
// adding to the carcass (C), facade (F) or tabletop (T) amount; the price is T + (F + C) with the
// markup.

#include <exception>

#include "engine/core/Log.h"
#include "prices/factories/kwem/KwemRouter.h"

namespace DuduverudIzeriv {

using router_kit::Contains;
using router_kit::Lower;
using router_kit::Norm;
using router_kit::PriceRuleError;
using router_kit::RemoveAll;
using router_kit::ReplaceAll;
using router_kit::Trim;

namespace {

const char* const kFacadeGroups[] = {
    "AdditionalParts_Фасады нижние",   "AdditionalParts_Фасады нижние 200", "AdditionalParts_Фасады верхние",
    "AdditionalParts_Фасады верхние 200", "AdditionalParts_Фасады верхние_", "AdditionalParts_Фасады стеклянные",
    "AdditionalParts_Фасады ШНВТ",     "AdditionalParts_Фасады ШПО",        "AdditionalParts_Фасады ШВХ"};

std::string ValueOr(const PartsDictionary& parts, const char* key) {
  const std::string* v = router_kit::Find(parts, key);
  return v ? *v : std::string();
}

bool EndsWith(const std::string& text, std::string_view end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The code without its orientation letter: only a trailing "л" or "п" goes.
std::string WithoutOrientationLetter(const std::string& code) {
  for (const char* letter : {"л", "п"})
    if (EndsWith(code, letter)) return code.substr(0, code.size() - std::string_view(letter).size());
  return code;
}

// The facade name with the additional facade code put in, by the first rule its name meets.
std::string FacadeNameFromCode(const std::string& facadeName, const std::string& code, bool glassShelves,
                               const std::string& msLower) {
  if (Contains(code, "Отсутствует") || Contains(facadeName, code)) return facadeName;
  if (Contains(facadeName, "швс1д")) {
    std::string n = ReplaceAll(facadeName, "швс", code);
    if (glassShelves && Contains(msLower, "вельтина")) n = RemoveAll(n, "1д");
    return n;
  }
  if (Contains(facadeName, "шв1д")) return ReplaceAll(facadeName, "шв", code);
  if (Contains(facadeName, "швга")) return ReplaceAll(facadeName, "швга", code);
  if (Contains(facadeName, "швгс")) return ReplaceAll(facadeName, "швгс", code);
  if (Contains(facadeName, "швус")) {
    std::string r = code;
    if (Contains(code, "швср")) r = "швуср";
    if (Contains(r, "швсо")) r = "швусо";
    if (Contains(r, "швс")) r = "швус";
    return ReplaceAll(facadeName, "швус", r);
  }
  for (const char* mark : {"швсп", "швг", "швс", "шву", "шв"})
    if (Contains(facadeName, mark)) return ReplaceAll(facadeName, mark, code);
  return facadeName;
}

}  // namespace

float KwemRouter::GetModulePrice(const PartsDictionary& parts) {
  BeginPricing();
  if (!parser) return 0.0f;
  // Set before every pricing; copied only when they differ from what the list holds.
  if (!parser->exlusiveMS || *parser->exlusiveMS != exlusiveMS) parser->exlusiveMS = exlusiveMS;
  if (parser->excludedCorpusCollections != excludedCorpusCollections_)
    parser->excludedCorpusCollections = excludedCorpusCollections_;
  try {
    const float sum = PriceModule(parts);
    RaiseNotFound();
    return GetPriceWithMarkup(sum, Markup());
  } catch (const std::exception& e) {
    engine::Log::Error("[" + RouterName() + "] " + e.what());
  }
  return 0.0f;
}

float KwemRouter::PriceModule(const PartsDictionary& parts) {
  const KwemParser& list = *parser;
  float C = 0.0f, F = 0.0f, T = 0.0f;
  const std::string* corpus = router_kit::Find(parts, "Корпус");
  const std::string* msValue = router_kit::Find(parts, "Модульная система");
  const std::string msText = msValue ? *msValue : std::string();

  // Carcass and facade of a kitchen module.
  if (corpus && msValue && router_kit::Find(parts, "Цвет") && router_kit::Find(parts, "Корпус цвет") &&
      router_kit::Find(parts, "Размер")) {
    const std::string corpusLower = Lower(*corpus);
    std::string moduleName = ReplaceAll(ReplaceAll(corpusLower, "0x", "0/"), "0х", "0/");
    std::string ms = Trim(*msValue);
    std::string msLower = Lower(ms);
    if (Contains(msLower, "кухня")) {
      const std::vector<std::string> words = router_kit::Words(ms);
      if (words.size() < 2) throw PriceRuleError("the module system \"" + ms + "\" has no second word");
      ms = words[1];
      msLower = Lower(ms);
    }
    const bool glassShelves = Contains(moduleName, "(с стеклополками)") || Contains(moduleName, "швсп");
    if (glassShelves) moduleName = Trim(RemoveAll(moduleName, "(с стеклополками)"));
    // The module's code: the carcass look-up's (without an orientation letter for a tabletop
    // carcass) and the facade's exclusive mapping's.
    const std::string moduleCode = Trim(RemoveAll(RemoveAll(corpusLower, "-1"), "-2"));
    std::string corpusCode = moduleCode;
    if (Contains(corpusCode, "шнт300")) corpusCode = WithoutOrientationLetter(corpusCode);
    const std::string corpusColour = Trim(RemoveAll(Lower(router_kit::Need(parts, "Корпус цвет")), "лдсп"));
    const KwemModule* carcass = list.GetCorpus(corpusCode, corpusColour, ms);
    if (carcass) {
      C = carcass->price;
      AddModuleData(*carcass);
    }
    if ((!carcass || carcass->price == 0.0f) && !Contains(corpusCode, "фасад"))
      AddNotFoundModuleData(corpusCode, router_kit::Need(parts, "Корпус цвет"), ExportModuleType::Carcass, msText, "0");

    std::string facadeName = Trim(RemoveAll(moduleName, "фасад"));
    bool gate = false;
    for (const char* key : kFacadeGroups)
      if (router_kit::IsChosen(parts, key)) gate = true;
    bool priceFacade = gate;
    if (gate) {
      if (const std::string* extra = router_kit::Find(parts, "Добавочные элементы")) {
        const std::vector<std::string> elements = router_kit::Split(*extra, ",");
        std::string element = elements[0];
        if (elements.size() >= 2 && Contains(elements[1], "Фасад")) element = elements[1];
        std::string code = RemoveAll(element, "Фасад");
        code = Trim(RemoveAll(code, ms));
        code = Trim(RemoveAll(code, Trim(RemoveAll(ms, "New"))));
        code = Lower(code);
        code = Trim(RemoveAll(code, "с рисунком"));
        code = Trim(RemoveAll(code, "х400"));
        code = ReplaceAll(code, "  ", " ");
        if (Contains(moduleName, "г")) {
          if (code == "швс" && msLower == "ормизана") {
            priceFacade = false;
          } else if (!Contains(code, "г") && !Contains(code, "Отсутствует")) {
            code = Trim(RemoveAll(Trim(ReplaceAll(code, "шв", "швг")), "о"));
          }
        }
        if (priceFacade) facadeName = FacadeNameFromCode(facadeName, code, glassShelves, msLower);
      }
    }
    if (priceFacade) {
      std::string facadeColour = Trim(RemoveAll(Lower(router_kit::Need(parts, "Цвет")), "мдф"));
      if (glassShelves && Contains(msLower, "вельтина")) facadeColour = "черный";
      if (Contains(facadeName, "шнтд300")) facadeName = "шнтд300";
      const KwemModule* facade = list.GetFacade(facadeName, facadeColour, ms, moduleCode);
      if (!facade && Contains(msLower, "сарвел new")) facade = list.GetFacade(facadeName, facadeColour, "сарвел", moduleCode);
      if (facade) {
        F = facade->price;
        AddModuleData(*facade);
        if (Contains(corpusCode, "швсп800") && Norm(ms) == "вельтина" &&
            Contains(Lower(*facade->fullName), "швсат400")) {
          AddModuleData(*facade);
          F += facade->price;
        }
      }
      if (!facade || facade->price == 0.0f)
        AddNotFoundModuleData(facadeName, facadeColour, ExportModuleType::Facade, msText, "0");
    }
  }

  // Tabletop.
  if (const std::string* top = router_kit::Find(parts, "Столешница2"); top && !Contains(*top, "Отсутствует")) {
    const std::vector<std::string> fields = router_kit::Split(*top, "|");
    if (fields.size() < 3) throw PriceRuleError("the tabletop \"" + *top + "\" has fewer than three fields");
    std::string section = Trim(RemoveAll(Lower(fields[0]), "столешница"));
    if (corpus && Lower(*corpus) == "столешница") section = "26 мм";
    bool radius = false;
    KwemTabltopOrientation side = KwemTabltopOrientation::DEFAULT;
    if (corpus && Contains(*corpus, "ШНТ")) {
      const std::string code = Trim(*corpus);
      if (EndsWith(code, "Л")) radius = true, side = KwemTabltopOrientation::LEFT;
      else if (EndsWith(code, "П")) radius = true, side = KwemTabltopOrientation::RIGHT;
    }
    const KwemModule* row = list.GetTabletop(section, "столешница", fields[1], fields[2], radius, side);
    if (row) {
      T = row->price;
      AddModuleData(*row);
    }
    if (!row || row->price == 0.0f)
      AddNotFoundModuleData("столешница", fields[1], ExportModuleType::Tabletop, msText, fields[2]);
  }

  // Bar module.
  if (corpus && Contains(*corpus, "БС-")) {
    const std::string code = Lower(*corpus);
    const KwemModule* row = list.GetModule(code);
    if (!row) row = list.GetModule(ReplaceAll(code, "-", "-00"));
    if (row) {
      C = row->price;
      AddModuleData(*row);
    }
    if (!row || row->price == 0.0f) AddNotFoundModuleData(code, "", ExportModuleType::Other, msText, "");
  }

  // Facade panel.
  if (corpus && Contains(*corpus, "БФП") && msValue && router_kit::Find(parts, "Цвет")) {
    const std::string name = Norm(*corpus);
    const std::string colour = Norm(router_kit::Need(parts, "Цвет"));
    const KwemModule* row = list.GetFacade(name, colour, "сарвел", name);
    if (row) {
      F = row->price;
      AddModuleData(*row);
    }
    if (!row || row->price == 0.0f) AddNotFoundModuleData(name, colour, ExportModuleType::Facade, "сарвел", "0");
  }

  // Ready kitchen set: its price holds its facades.
  if (const std::string* set = router_kit::Find(parts, "Модульная система2"); set && Contains(*set, "Кухня")) {
    const std::string upper = Trim(RemoveAll(Lower(ValueOr(parts, "Фасад верх")), "_"));
    const std::string lower = Trim(RemoveAll(Lower(ValueOr(parts, "Фасад нижний")), "_"));
    const std::string setName = ReplaceAll(Norm(*set), "х900", "/900");
    std::string colourKey;
    if (upper == lower) colourKey = upper;
    else if (Contains(setName, "сарвел 2,0м компоновка №5") || Contains(setName, "дронна 2,0м"))
      colourKey = lower + "/" + upper;
    else colourKey = upper + "/" + lower;
    const KwemModule* row = list.GetKitckenSet(setName, colourKey);
    C = 0.0f;
    if (row) {
      C = row->price;
      AddModuleData(*row);
    }
    F = 0.0f;
    if (!row || row->price == 0.0f) AddNotFoundModuleData(setName, colourKey, ExportModuleType::Other, msText, "");
  }
  return T + (F + C);
}

}  // namespace DuduverudIzeriv

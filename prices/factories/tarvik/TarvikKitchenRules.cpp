// The kitchen sections of the Tarvik rules, in their fixed order: A carcass and facade of a
// kitchen module, B the facade-only modules, C the kitchen tabletop, D a tabletop priced alone,
// E the wall panel.
//
// A and B may both price one module's facade: the facade then enters the price and the lines
// once, the later section's row winning, and it is reported missing only when neither found it.
// C and D may both look for one tabletop: it is reported missing once, only when neither found it.

#include <array>

#include "prices/factories/tarvik/TarvikPricing.h"

namespace DuduverudIzeriv {

namespace {

using router_kit::Contains;
using router_kit::Lower;
using router_kit::RemoveAll;
using router_kit::ReplaceAll;
using router_kit::Trim;
using tarvik_rules::Record;
using tarvik_rules::Report;

constexpr const char* kNbsp = "\u00A0";

// The modules whose missing facade is never reported: equal to one of the first, or holding
// one of the second.
constexpr std::array<const char*, 4> kNoFacadeModules = {"65СМ", "ШНТОЛ", "ШНТОП", "ШВТО"};
constexpr std::array<const char*, 6> kNoFacadeParts = {"ШВО", "ШВВО", "ШБО", "ШНО", "ШВВТО", "ШБВ"};

bool FacadeIsReported(const std::string& module) {
  for (const char* m : kNoFacadeModules)
    if (module == m) return false;
  for (const char* m : kNoFacadeParts)
    if (Contains(module, m)) return false;
  return true;
}

// A front colour as the price list writes it: "темный бетон" turned round, lower case, without
// "лдсп", no-break spaces as blanks, trimmed.
std::string FrontColour(std::string colour) {
  if (Contains(colour, "темный бетон")) colour = "бетон темный";
  return Trim(ReplaceAll(RemoveAll(Lower(colour), "лдсп"), kNbsp, " "));
}

// The module code: " х" closed up, and " 2" closed up unless the code has one of `keep`.
template <std::size_t N>
std::string ModuleCode(const std::string& body, const std::array<const char*, N>& keep) {
  std::string module = ReplaceAll(body, " х", "х");
  const std::string lower = Lower(module);
  for (const char* k : keep)
    if (Contains(lower, k)) return module;
  return ReplaceAll(module, " 2", "2");
}

// One section's look-up of a module's facade.
struct FacadeLookup {
  bool applies = false;
  const TarvikFacade* row = nullptr;
  std::string module, colour;
  bool reported = true;
};

// A tabletop miss waiting for the second look-up.
struct TabletopMiss {
  std::string name, colour;
};

std::string TabletopMissName(int weight, const std::string& size, const std::string& type,
                             const std::optional<std::string>& orientation) {
  return "Столешница " + std::to_string(weight) + " " + size + " " + type + " " + orientation.value_or("");
}

}  // namespace

void TarvikRouter::KitchenSections(Pricing& p) {
  const TarvikVocabulary& v = vocabulary;
  const std::string* body = p.Find("Корпус");
  const std::string* system = p.Find("Модульная система");
  const std::string* carcassDecor = p.Find("Корпус цвет");
  const std::string* colour = p.Find("Цвет");
  const bool kitchen = body && system && Contains(*system, "Кухня");
  const std::string ms = kitchen ? Trim(RemoveAll(*system, "Кухня")) : std::string();
  const std::string msText = system ? *system : std::string();

  // A. Kitchen carcass and facade.
  FacadeLookup a;
  if (kitchen && carcassDecor && colour) {
    const std::string carcassColour = ReplaceAll(Lower(*carcassDecor), v.decorAlias, v.decorPriceName);
    std::string frontColour = ReplaceAll(Lower(*colour), v.decorAlias, v.decorPriceName);
    const std::string module = ModuleCode(*body, std::array{"шво", "шн", "швво", "шпт", "шбо"});
    if (Contains(frontColour, "темный бетон")) frontColour = "бетон темный";
    if (Contains(Lower(ms), v.concreteKitchenCollection) && Contains(Lower(module), "швр")) frontColour = "бетон темный";
    frontColour = FrontColour(frontColour);
    if (frontColour == v.shortFrontDecor) frontColour = v.fullFrontDecor;

    if (const TarvikCorpus* row = p.list.FindCorpus(module, carcassColour)) {
      tarvik_rules::SetCarcass(*this, p, row->name.value_or(""), row->price, row->color.value_or(""), ms,
                               ExportModuleType::Carcass);
    } else {
      p.carcassPrice = 0.0f;
      Report(*this, module, carcassColour, ExportModuleType::Carcass, ms);
    }
    a = {true, p.list.FindFacade(ms, module, frontColour), module, frontColour, FacadeIsReported(module)};
  }

  // B. Facade-only modules.
  FacadeLookup b;
  if (kitchen && colour && (Contains(*body, "45ПМ") || Contains(*body, "6ПМ"))) {
    const std::string frontColour =
        colour->empty() ? std::string() : FrontColour(ReplaceAll(Lower(*colour), v.decorAlias, v.decorPriceName));
    const std::string module = ModuleCode(*body, std::array{"шво", "шн"});
    b = {true, p.list.FindFacade(ms, module, frontColour), module, frontColour, true};
  }

  // The module's facade, once.
  if (const FacadeLookup* found = b.row ? &b : a.row ? &a : nullptr) {
    p.facadePrice = found->row->price;
    Record(*this, found->row->module.value_or(""), found->row->price, found->row->color.value_or(""), ms,
           ExportModuleType::Facade);
  } else if (b.applies) {
    Report(*this, b.module, b.colour, ExportModuleType::Facade, ms);
  } else if (a.applies && a.reported) {
    Report(*this, a.module, a.colour, ExportModuleType::Facade, ms);
  }

  // C. Kitchen tabletop.
  std::optional<TabletopMiss> tabletopMiss;
  const std::string* tabletopText = p.Find("Столешница3");
  const std::string* orientationText = p.Find("Ориентация");
  const std::optional<std::string> orientationValue =
      orientationText ? std::optional<std::string>(*orientationText) : std::nullopt;
  if (body && p.Find("Столешница") && p.Find("Столешница2") && tabletopText) {
    const int weight = GetTabletopWeight(*tabletopText);
    const std::optional<std::string> tabletopColour = GetTabletopColor(*tabletopText);
    const std::string size = Trim(RemoveAll(GetTableTopSize(*tabletopText), "м"));
    const std::string type = Contains(*body, "угловая")     ? "угловая"
                             : Contains(*body, "радиусная") ? "радиусная"
                                                            : GetTableTopType(*body);
    const std::optional<std::string> orientation = GetTabletopOrientation(orientationValue, type);
    const std::string colourText = tabletopColour.value_or("");
    if (const TarvikTabletop* row = p.list.FindTabletop(weight, type, size, colourText, orientation)) {
      p.tabletopPrice = row->price;
      Record(*this, row->fullName.value_or(""), row->price, colourText, msText, ExportModuleType::Other);
    } else {
      tabletopMiss = TabletopMiss{TabletopMissName(weight, size, type, orientation), colourText};
    }
  }

  // D. A tabletop priced alone.
  if (body && Contains(*body, "Столешница") && p.Find("Столешница") && p.tabletopPrice == 0.0f && tabletopText) {
    const int weight = GetTabletopWeight(*tabletopText);
    const std::string colourText = GetTabletopColor(*tabletopText).value_or("");
    const std::string size = Trim(RemoveAll(GetTableTopSize(*tabletopText), "м"));
    const std::string type = Contains(*body, "радиусная") ? "радиусная"
                             : Contains(*body, "угловая") ? "угловая"
                                                          : "прямая";
    const std::optional<std::string> orientation = GetTabletopOrientation(orientationValue, type);
    if (const TarvikTabletop* row = p.list.FindTabletop(weight, type, size, colourText, std::nullopt)) {
      p.tabletopPrice = row->price;
      Record(*this, row->fullName.value_or(""), row->price, colourText, msText, ExportModuleType::Other);
      tabletopMiss.reset();
    } else if (!tabletopMiss) {
      tabletopMiss = TabletopMiss{TabletopMissName(weight, size, type, orientation), colourText};
    }
  }
  if (tabletopMiss) Report(*this, tabletopMiss->name, tabletopMiss->colour, ExportModuleType::Other, msText);

  // E. Wall panel.
  if (body && colour && Contains(*body, "Стеновая панель")) {
    std::string decor = *colour;
    for (const auto& [from, to] : v.panelDecorRenames) decor = ReplaceAll(decor, from, to);
    if (const TarvikWallPanel* row = p.list.FindWallPanel(decor)) {
      p.wallPanelPrice = row->price;
      Record(*this, row->fullName.value_or(""), row->price, row->name.value_or(""), msText, ExportModuleType::Other);
    } else {
      Report(*this, "Стеновая панель", decor, ExportModuleType::Other, msText);
    }
  }
}

}  // namespace DuduverudIzeriv

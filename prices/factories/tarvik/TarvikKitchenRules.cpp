// The kitchen sections of the Tarvik rules, in their fixed order: A carcass and facade of a
// kitchen module, B the facade-only modules, C the kitchen tabletop, D a tabletop priced alone,
// E the wall panel.
//
// A and B may both price one module's facade: the facade then enters the price and the lines
// once, the later section's row winning, and it is reported missing only when neither found it.
// C and D may both look for one tabletop: it is reported missing once, only when neither found it.

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/TextCase.h"
#include "prices/factories/tarvik/TarvikPricing.h"

namespace DuduverudIzeriv {

namespace {

using router_kit::Contains;
using router_kit::Lower;
using router_kit::RemoveAll;
using router_kit::ReplaceAll;
using router_kit::ReplaceAllIn;
using router_kit::Trim;
using tarvik_rules::Record;
using tarvik_rules::Report;

constexpr const char* kNbsp = "\u00A0";

// The modules whose missing facade is never reported: equal to one of the first, or holding
// one of the second.
constexpr std::array<std::string_view, 4> kNoFacadeModules = {"65СМ", "ШНТОЛ", "ШНТОП", "ШВТО"};
constexpr std::array<std::string_view, 6> kNoFacadeParts = {"ШВО", "ШВВО", "ШБО", "ШНО", "ШВВТО", "ШБВ"};

bool FacadeIsReported(const std::string& module) {
  for (const std::string_view m : kNoFacadeModules)
    if (module == m) return false;
  for (const std::string_view m : kNoFacadeParts)
    if (Contains(module, m)) return false;
  return true;
}

// The text without the white space at its ends, in its own storage.
void TrimIn(std::string& text) {
  const std::string_view kept = engine::TextCase::Trim(text);
  if (kept.size() == text.size()) return;
  const std::size_t from = static_cast<std::size_t>(kept.data() - text.data());
  text.erase(from + kept.size());
  text.erase(0, from);
}

// A front colour as the price list writes it, in its own storage: "темный бетон" turned round,
// lower case, without "лдсп", no-break spaces as blanks, trimmed.
void ToFrontColour(std::string& colour) {
  if (Contains(colour, "темный бетон")) colour = "бетон темный";
  if (!engine::TextCase::IsLower(colour)) colour = Lower(colour);
  ReplaceAllIn(colour, "лдсп", "");
  ReplaceAllIn(colour, kNbsp, " ");
  TrimIn(colour);
}

// A colour of the parts lowered, its alias named as the price list names it.
std::string PriceColourOf(const std::string& colour, const TarvikVocabulary& v) {
  std::string lowered = Lower(colour);
  ReplaceAllIn(lowered, v.decorAlias, v.decorPriceName);
  return lowered;
}

// PriceColourOf, the last answer of each `slot` kept by the thread: the modules of a kitchen
// mostly share their colours. The front's answer is the front colour as the price list writes it
// (ToFrontColour of the price colour).
enum class ColourSlot { Carcass, Front };
const std::string& PriceColour(const std::string& colour, const TarvikVocabulary& v, ColourSlot slot) {
  struct Kept {
    bool made = false;
    std::string colour, alias, priceName, answer;
  };
  thread_local std::array<Kept, 2> kept;
  Kept& k = kept[static_cast<std::size_t>(slot)];
  if (!k.made || k.colour != colour || k.alias != v.decorAlias || k.priceName != v.decorPriceName) {
    std::string answer = PriceColourOf(colour, v);
    if (slot == ColourSlot::Front) ToFrontColour(answer);
    k.answer = std::move(answer);
    k.colour = colour;
    k.alias = v.decorAlias;
    k.priceName = v.decorPriceName;
    k.made = true;
  }
  return k.answer;
}

// The module code: " х" closed up, and " 2" closed up unless the code has one of `keep`; the
// code in lower case written into `lowerOut` when one is given (" 2" is no letter, so closing it
// up and lowering go either way round).
template <std::size_t N>
std::string ModuleCode(const std::string& body, const std::array<const char*, N>& keep,
                       std::string* lowerOut = nullptr) {
  std::string module = body;
  ReplaceAllIn(module, " х", "х");
  std::string lower = Lower(module);
  for (const char* k : keep)
    if (Contains(lower, k)) {
      if (lowerOut) *lowerOut = std::move(lower);
      return module;
    }
  ReplaceAllIn(module, " 2", "2");
  if (lowerOut) {
    ReplaceAllIn(lower, " 2", "2");
    *lowerOut = std::move(lower);
  }
  return module;
}

// One section's look-up of a module's facade.
struct FacadeLookup {
  bool applies = false;
  const TarvikFacade* row = nullptr;
  std::string module, colour;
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
  std::string ms;
  if (kitchen) {
    ms = RemoveAll(*system, "Кухня");
    TrimIn(ms);
  }
  static const std::string kNoSystem;
  const std::string& msText = system ? *system : kNoSystem;

  // A. Kitchen carcass and facade.
  FacadeLookup a;
  if (kitchen && carcassDecor && colour) {
    const std::string carcassColour = PriceColour(*carcassDecor, v, ColourSlot::Carcass);
    std::string lowerModule;
    std::string module = ModuleCode(*body, std::array{"шво", "шн", "швво", "шпт", "шбо"}, &lowerModule);
    // The front colour as the price list writes it; the concrete collection's "швр" modules are
    // always dark concrete ("темный бетон" in the colour turns round the same way).
    std::string frontColour;
    if (Contains(lowerModule, "швр") && Contains(Lower(ms), v.concreteKitchenCollection)) {
      frontColour = "бетон темный";
      ToFrontColour(frontColour);
    } else {
      frontColour = PriceColour(*colour, v, ColourSlot::Front);
    }
    if (frontColour == v.shortFrontDecor) frontColour = v.fullFrontDecor;

    if (const TarvikCorpus* row = p.list.FindCorpus(module, carcassColour)) {
      tarvik_rules::SetCarcass(*this, p, tarvik_rules::TextOf(row->name), row->price, tarvik_rules::TextOf(row->color), ms,
                               ExportModuleType::Carcass);
    } else {
      p.carcassPrice = 0.0f;
      Report(*this, module, carcassColour, ExportModuleType::Carcass, ms);
    }
    const TarvikFacade* facade = p.list.FindFacade(ms, module, frontColour);
    a = {true, facade, std::move(module), std::move(frontColour)};
  }

  // B. Facade-only modules.
  FacadeLookup b;
  if (kitchen && colour && (Contains(*body, "45ПМ") || Contains(*body, "6ПМ"))) {
    std::string frontColour;
    if (!colour->empty()) frontColour = PriceColour(*colour, v, ColourSlot::Front);
    const std::string module = ModuleCode(*body, std::array{"шво", "шн"});
    b = {true, p.list.FindFacade(ms, module, frontColour), module, frontColour};
  }

  // The module's facade, once.
  if (const FacadeLookup* found = b.row ? &b : a.row ? &a : nullptr) {
    p.facadePrice = found->row->price;
    Record(*this, tarvik_rules::TextOf(found->row->module), found->row->price, tarvik_rules::TextOf(found->row->color), ms,
           ExportModuleType::Facade);
  } else if (b.applies) {
    Report(*this, b.module, b.colour, ExportModuleType::Facade, ms);
  } else if (a.applies && FacadeIsReported(a.module)) {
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
      Record(*this, tarvik_rules::TextOf(row->fullName), row->price, colourText, msText, ExportModuleType::Other);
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
      Record(*this, tarvik_rules::TextOf(row->fullName), row->price, colourText, msText, ExportModuleType::Other);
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
      Record(*this, tarvik_rules::TextOf(row->fullName), row->price, tarvik_rules::TextOf(row->name), msText, ExportModuleType::Other);
    } else {
      Report(*this, "Стеновая панель", decor, ExportModuleType::Other, msText);
    }
  }
}

}  // namespace DuduverudIzeriv

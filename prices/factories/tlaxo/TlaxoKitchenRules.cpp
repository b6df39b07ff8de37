// The kitchen sections of the Tlaxo pricing: kitchen modules (carcass and facade), buffets,
// tabletops and wall panels.

#include <algorithm>
#include <array>
#include <string_view>

#include "prices/factories/tlaxo/TlaxoRouter.h"

namespace DuduverudIzeriv {

using router_kit::Contains;
using tlaxo_rules::TextOf;
using router_kit::Norm;
using router_kit::ReplaceAll;

namespace {

// Codes whose carcass or facade the price list does not sell apart: they are not reported.
bool CarcassNeedsNoReport(const std::string& code) {
  return code == "45пм" || code == "6пм" || Contains(code, "столешница") || Contains(code, "стеновая панель");
}

// The codes are spelled with the letter "з" because the caller asks after turning every "3" into
// "з"; an entry written with the digit would not match. Codes are compared whole, the two product
// names as parts of the text.
bool FacadeNeedsNoReport(const std::string& code) {
  static constexpr std::array<std::string_view, 14> kCodes = {"2ро", "зурл", "зурп", "65см", "2во",  "зув",  "в2во",
                                                              "взув", "2збо", "24бо", "з0бв", "ззбо", "з4бо", "40бв"};
  return std::find(kCodes.begin(), kCodes.end(), code) != kCodes.end() || Contains(code, "столешница") ||
         Contains(code, "стеновая панель");
}

// The module system of a kitchen's "Модульная система" (without "Кухня", normalised), the last
// one kept by the thread: the modules of a kitchen share it.
const std::string& KitchenSystemOf(const std::string& system) {
  struct Kept {
    bool made = false;
    std::string system, ms;
  };
  // The returned reference points into this per-thread entry and holds until the same thread asks
  // for another system, so a caller must not keep it beyond its own kitchen.
  thread_local Kept kept;
  // `made` sets the first call apart from a kept system whose text is empty.
  if (!kept.made || kept.system != system) {
    kept.ms = Norm(router_kit::RemoveAll(system, "Кухня"));
    kept.system = system;
    kept.made = true;
  }
  return kept.ms;
}

}  // namespace

// Looks up carcass and facade separately, each with up to three spellings of the code, and reports
// a miss after the last one fails. A part without a row leaves its price in `p` untouched.
void TlaxoRouter::KitchenSection(Pricing& p) {
  const std::string* body = p.body;
  const std::string* system = p.system;
  if (!body || !system || !Contains(*system, "Кухня")) return;
  // The front colour, read where it stands: the part's, the upper fronts' palette or the
  // vocabulary's white.
  const std::string* colour = p.Find("Цвет");
  // Not const, because the retries below rewrite it and both look-ups read it by reference.
  std::string code = GetModuleName(*body);
  const std::string& ms = KitchenSystemOf(*system);
  const std::string* carcassColour = p.Find("Корпус цвет");

  if (ms == vocabulary.upperFrontCollection) {
    // The palette replaces the part's own colour if that option is present; otherwise the part's
    // colour stays.
    if (const std::string* upper = p.Find(("Палитра_Фасад верхний " + vocabulary.upperFrontPaletteName).c_str()))
      colour = upper;
  }
  if (Contains(ms, vocabulary.whiteFrontCollection) && colour &&
      Contains(router_kit::Lower(*colour), vocabulary.whiteFrontDecor))
    colour = &vocabulary.whiteFrontPriceName;

  // Reads `code` at the moment of the call, so changing `code` and calling again is a new attempt.
  // Without a carcass colour the code alone decides the row, and the line is recorded with that
  // row's colour.
  const auto carcass = [&]() {
    const TlaxoCorpus* row = carcassColour ? parser.FindCorpus(code, *carcassColour) : parser.FindCorpus(code);
    if (!row) return false;
    p.carcass = row->price;
    Record(TextOf(row->fullName), row->price, TextOf(row->color), ms, ExportModuleType::Carcass);
    return true;
  };
  const auto facade = [&]() {
    const TlaxoFacade* row = parser.FindFacade(ms, code, colour);
    if (!row) return false;
    p.facade = row->price;
    Record(TextOf(row->fullName), row->price, TextOf(row->color), ms, ExportModuleType::Other);
    return true;
  };

  // Both look-ups run with the unchanged code before any retry, since a retry for one part alters
  // the code for the other as well.
  bool carcassFound = carcass();
  bool facadeFound = facade();
  // The price list writes some codes with the digit "3" where the catalog has the letter "з",
  // and the other way about.
  if (!carcassFound) {
    // "зурл" becomes "3урл". If the carcass was missed, the facade's retry below starts from this
    // text already.
    code = ReplaceAll(router_kit::Lower(code), "з", "3");
    carcassFound = carcass();
  }
  if (!facadeFound) {
    code = ReplaceAll(router_kit::Lower(code), "з", "3");
    facadeFound = facade();
  }
  if (!carcassFound) {
    // The last spelling: every "3" becomes "з", so "30бв" ends as "з0бв". The no-report lists and
    // the reports see this converted code, not the catalog's.
    code = ReplaceAll(router_kit::Lower(code), "3", "з");
    if (!carcass() && !CarcassNeedsNoReport(code)) Report(code, carcassColour ? *carcassColour : std::string(), ExportModuleType::Carcass, ms);
  }
  if (!facadeFound) {
    code = ReplaceAll(router_kit::Lower(code), "3", "з");
    if (!facade() && !FacadeNeedsNoReport(code)) Report(code, colour ? *colour : std::string(), ExportModuleType::Facade, ms);
  }
}

void TlaxoRouter::BufetSection(Pricing& p) {
  const std::string* body = p.body;
  const std::string* system = p.system;
  const std::string* colourValue = p.Find("Цвет");
  if (!body || !system || !Contains(*system, "Буфеты") || !colourValue) return;
  const std::string& colour = *colourValue;
  const std::string name = Norm(*body);
  const std::string ms = Norm(router_kit::RemoveAll(*system, "Буфеты"));
  // One type number, taken from the normalised name, serves both look-ups; their last argument
  // separates the carcass row (false) from the facade row (true). Each part is recorded or
  // reported apart, so one can be priced without the other.
  const int type = GetBufetType(name);
  if (const TlaxoBufet* row = parser.FindBufet(ms, colour, type, false)) {
    p.carcass = row->price;
    Record(TextOf(row->fullName), row->price, colour, ms, ExportModuleType::Carcass);
  } else {
    Report(name, colour, ExportModuleType::Carcass, ms);
  }
  if (const TlaxoBufet* row = parser.FindBufet(ms, colour, type, true)) {
    p.facade = row->price;
    Record(TextOf(row->fullName), row->price, colour, ms, ExportModuleType::Other);
  } else {
    Report(name, colour, ExportModuleType::Facade, ms);
  }
}

// The orientation is settled in steps, and a later one overrides an earlier: the option, then the
// side named in a tabletop sold as its own module, then the corner code.
void TlaxoRouter::TabletopSection(Pricing& p) {
  const std::string* width = p.Find("Столешница");
  const std::string* descriptor = p.Find("Столешница2");
  const std::string* body = p.body;
  if (!width || !descriptor || !body) return;
  const std::string size = GetTabletopSize(*width);
  const std::optional<std::string> colour = GetTabletopColor(*descriptor);
  const int weight = GetTabletopWeight(*descriptor);
  const bool soldAsModule = Contains(*body, "Столешница");
  const std::string shape = soldAsModule ? GetSingleTabletopType(*body) : GetTabletopType(*body);
  std::optional<std::string> orientation;
  // A straight tabletop ignores the option and keeps no orientation from it.
  if (const std::string* side = p.Find("Ориентация"); side && !Contains(shape, "прямая"))
    orientation = GetTableOrientation(*side);
  if (soldAsModule) {
    const std::string n = Norm(*body);
    if (Contains(n, "левая"))
      orientation = "левая";
    else if (Contains(n, "правая"))
      orientation = "правая";
  }
  const std::string lower = router_kit::Lower(*body);
  // Both spellings of the code, with digit and with letter, are tested, and either one forces
  // "левая" over whatever was chosen before.
  if (Contains(lower, "3урл") || Contains(lower, "зурл")) orientation = "левая";

  if (const TlaxoTabletop* row = parser.FindTabletop(weight, size, colour, orientation, shape, *body)) {
    p.tabletop = row->price;
    Record(TextOf(row->fullName), row->price, TextOf(row->color), "", ExportModuleType::Other);
  } else {
    Report("Столешница " + std::to_string(weight) + " " + size + " " + colour.value_or("") + " " + shape + " " +
               orientation.value_or(""),
           colour.value_or(""), ExportModuleType::Other, "");
  }
}

void TlaxoRouter::WallPanelSection(Pricing& p) {
  const std::string* body = p.body;
  const std::string* system = p.system;
  const std::string* colourValue = p.Find("Цвет");
  if (!body || !system || !Contains(*body, "Стеновая панель") || !colourValue) return;
  // The second replacement works on the result of the first, so their order matters if one decor's
  // text contains the other's.
  std::string colour = ReplaceAll(*colourValue, vocabulary.panelDecor, vocabulary.panelDecorPlural);
  colour = ReplaceAll(colour, vocabulary.panelOakDecor, vocabulary.panelOakPriceName);
  if (const TlaxoAdditionalEquipment* row = parser.FindWallPanel(colour)) {
    // A wall panel has no facade part here; its whole price goes to the carcass field.
    p.carcass = row->price;
    Record(TextOf(row->fullName), row->price, colour, *system, ExportModuleType::Other);
  } else {
    Report("Стеновая панель", colour, ExportModuleType::Other, *system);
  }
}

}  // namespace DuduverudIzeriv

// The pricing rules of the Gravo router, in their fixed order: smart cube, bar counter, plinth,
// the modules with a carcass colour (island, buffet, open shelf, common carcass with facade),
// the "шпм" modules and the panels without one, the tabletop. A piece priced again with the same
// values of the parts they read replays what its last pricing did (GravoRouter.h).

#include <array>
#include <string_view>

#include "prices/factories/gravo/GravoRouter.h"

namespace DuduverudIzeriv {

namespace {

using router_kit::ColourText;
using router_kit::Contains;
using router_kit::IsChosen;
using router_kit::Lower;
using router_kit::Norm;
using router_kit::ReplaceAll;
using router_kit::Trim;

// Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
float Whole(float price) { return router_kit::RoundHalfToEven(price); }

// Module system "орвента": the colour names of its decors reduced to the names its price uses.
void ReduceColour(const std::string& ms, std::string& colour) {
  // Both texts must be in lower case. Other module systems keep their colour untouched. Reducing
  // twice is harmless, because "холст" and "мрамор" reduce to themselves, and the island rule
  // relies on this when it calls once per facade.
  if (!Contains(ms, "орвента")) return;
  if (Contains(colour, "холст")) colour = "холст";
  if (Contains(colour, "мрамор") || Contains(colour, "пыльная роза")) colour = "мрамор";
}

// The order counts: kLowerFacade points at the second name, and SlotName turns a slot number into
// a position here.
constexpr std::array<std::string_view, 5> kFacadeParts = {
    "AdditionalParts_Фасады верхние", "AdditionalParts_Фасады нижние", "AdditionalParts_Фасады ящиков",
    "AdditionalParts_Фасады стеклянные", "AdditionalParts_Фасады ШНД"};

// The parts the rules read: their values, then whether the tabletop, the lower facades and any
// facade are chosen.
enum Slot : int {
  kBody,
  kSystem,
  kCarcassColour,
  kColour,
  kPalette,
  kWidth,
  kTabletopText,
  kValueSlots,
  // Takes the same number as kValueSlots, 7, so the slots run on without a gap: values 0 to 6, the
  // tabletop choice 7, the facade groups 8 to 12. The slots below kValueSlots enter the key by
  // value, the rest as yes or no.
  kTabletopChosen = kValueSlots,
  kFirstFacade,
  kLowerFacade = kFirstFacade + 1,
  kSlots = kFirstFacade + static_cast<int>(kFacadeParts.size())
};
// Stops the build if the facade names are reordered without moving kLowerFacade.
static_assert(kFacadeParts[kLowerFacade - kFirstFacade] == "AdditionalParts_Фасады нижние");

// The names of the slots before the facade groups.
constexpr std::array<std::string_view, kFirstFacade> kValueParts = {
    "Корпус", "Модульная система", "Корпус цвет", "Цвет", "Палитра_Столешницы", "Столешница", "Столешница2",
    "AdditionalParts_Столешницы"};

std::string_view SlotName(int slot) {
  return slot < kFirstFacade ? kValueParts[static_cast<std::size_t>(slot)]
                             : kFacadeParts[static_cast<std::size_t>(slot - kFirstFacade)];
}

// An absent part counts as not chosen. The key stores this answer in place of the text, so it has
// to agree with IsChosen, which the rules ask; otherwise two pieces with different prices could
// share a key.
bool Chosen(const std::string* value) { return value && !Contains(*value, "Отсутствует"); }

// Stands in for the list while `parser` is empty, so the rules can run their look-ups without
// testing for it.
const GravoParser kEmptyList;

}  // namespace

GravoRouter::ListPrint GravoRouter::PrintOf(const GravoParser& list) {
  ListPrint print;
  print.version = list.Version();
  std::size_t at = 0;
  const auto table = [&](const auto& rows) {
    if (rows) {
      // An empty table has no first row to point at, so the address of the table itself marks it
      // as present. An absent table keeps null and size 0.
      print.storage[at] = rows->empty() ? static_cast<const void*>(&*rows) : &rows->Entry(0);
      print.sizes[at] = rows->size();
    }
    // Advances for absent tables too, so that a table keeps its position whichever others are
    // there.
    ++at;
  };
  // These nine calls fill the kTables positions; a table added here needs kTables raised with it,
  // or the arrays would be overrun.
  table(list.furnituresPrices);
  table(list.tabletops);
  table(list.smartCubes);
  table(list.openShelfs);
  table(list.barCounters);
  table(list.islands);
  table(list.plinths);
  table(list.panels);
  table(list.buffets);
  return print;
}

bool GravoRouter::FollowListAndSettings() {
  const GravoParser& list = parser ? *parser : kEmptyList;
  // Version 0 means that the list has no index, so a change in it could not be noticed. Kept
  // pieces are dropped and the caller prices afresh.
  if (list.Version() == 0) {
    priced_.Clear();
    return false;
  }
  const ListPrint print = PrintOf(list);
  // The special colours are compared by content, because they are public fields and may be changed
  // without ApplySettings. When something differs, the kept pieces are dropped and the new state
  // is noted in the same step, so that the next call compares with what the new pieces were priced
  // with.
  if (print != pricedList_ || priced712_ != specialColor712 || priced920_ != specialColor920) {
    priced_.Clear();
    pricedList_ = print;
    priced712_ = specialColor712;
    priced920_ = specialColor920;
  }
  return true;
}

// The key must cover whatever PriceParts reads. A rule that starts to read another part needs a
// slot here as well, or a piece differing just in that part would be answered with the old price.
void GravoRouter::WriteKey(const PartsDictionary& parts) {
  // The first value of each part (as the rules' look-ups find it), in one pass.
  const std::string* at[kSlots] = {};
  for (const auto& [name, value] : parts) {
    // Must come before the comparison below, since back() may not be called on an empty string.
    if (name.empty()) continue;
    for (int slot = 0; slot < kSlots; ++slot) {
      const std::string_view wanted = SlotName(slot);
      // Size and last byte are compared first because they rule out most names cheaply; the full
      // comparison follows. The test of at[slot] keeps the first value when a name is repeated.
      if (!at[slot] && name.size() == wanted.size() && name.back() == wanted.back() && std::string_view(name) == wanted) {
        at[slot] = &value;
        break;
      }
    }
  }
  priced_.BeginKey();
  // A part that is not there is passed as null. The order of the parts and flags is fixed, so
  // equal pieces write equal keys.
  for (int slot = 0; slot < kValueSlots; ++slot) priced_.AddPart(at[slot]);
  priced_.AddFlag(Chosen(at[kTabletopChosen]));
  priced_.AddFlag(Chosen(at[kLowerFacade]));
  bool anyFacade = false;
  // The rules ask about facades in two ways: whether the lower ones are chosen (islands) and
  // whether any group is (common modules). The five groups therefore shrink to two flags, and
  // pieces that differ in the other texts share one kept result.
  for (int slot = kFirstFacade; slot < kSlots; ++slot) anyFacade = anyFacade || Chosen(at[slot]);
  priced_.AddFlag(anyFacade);
}

float GravoRouter::GetModulePrice(const PartsDictionary& parts) {
  BeginPricing();
  float sum = 0.0f;
  // Without a usable index the rules run directly and nothing is recorded for later.
  if (!FollowListAndSettings()) {
    sum = PriceParts(parts);
  } else {
    WriteKey(parts);
    const PricedPiece* piece = priced_.Find();
    // A known piece is replayed. A new one runs the rules with recording_ handed to PriceAndKeep,
    // so that Line and Miss can write their steps into the piece being kept.
    sum = piece ? Replay(*piece)
                : priced_.PriceAndKeep<router_kit::PriceRuleError>(
                      recording_, [&](PricedPiece& kept) { return kept.sum = PriceParts(parts); });
  }
  // An exception from the pricing above passes over both this call and the markup.
  RaiseNotFound();
  // The kept sums are without markup, so a changed markup takes effect at once and needs no
  // clearing of the kept pieces.
  return GetPriceWithMarkup(sum, Markup());
}

float GravoRouter::Replay(const PricedPiece& piece) {
  static const std::string kNone;
  // Calls the base class's methods and not Line or Miss, so a replay records nothing itself. The
  // order of the steps is that of the first pricing.
  for (const PricingStep& step : piece.steps) {
    if (step.missed)
      AddNotFoundModuleData(step.name, step.colour, step.type, step.moduleSystem, kNone);
    else
      AddModuleData(step.name, 1, step.price, step.colour, step.moduleSystem, step.type, 0.0f, kNone, kNone);
  }
  // Thrown after the steps, as in the first pricing: what was recorded before the failure is
  // reported again, then the same error text ends the pricing.
  if (piece.failed) throw router_kit::PriceRuleError(piece.error);
  return piece.sum;
}

void GravoRouter::Line(const std::string& name, float price, const std::string& colour, const std::string& ms,
                       ExportModuleType type) {
  // recording_ is null when the result is not being kept; the line is then just reported.
  if (recording_) recording_->steps.push_back({false, name, colour, ms, price, type});
  AddModuleData(name, 1, price, colour, ms, type, 0.0f, "", "");
}

void GravoRouter::Miss(const std::string& name, const std::string& colour, ExportModuleType type,
                       const std::string& ms) {
  // The step must carry all that AddNotFoundModuleData is given, because Replay has nothing else
  // to repeat the miss from.
  if (recording_) recording_->steps.push_back({true, name, colour, ms, 0.0f, type});
  AddNotFoundModuleData(name, colour, type, ms, "");
}

float GravoRouter::PriceParts(const PartsDictionary& parts) {
  const auto line = [this](const std::string& name, float price, const std::string& colour, const std::string& ms,
                           ExportModuleType type) { Line(name, price, colour, ms, type); };
  const auto miss = [this](const std::string& name, const std::string& colour, ExportModuleType type,
                           const std::string& ms) { Miss(name, colour, type, ms); };
  const GravoParser& list = parser ? *parser : kEmptyList;

  // The steps below are not exclusive. They assign `module` and do not add to what an earlier step
  // set, so when two steps match one piece the later assignment stands, while the lines already
  // reported remain.
  float module = 0.0f;
  float facade = 0.0f;
  float tabletop = 0.0f;
  const std::string* body = router_kit::Find(parts, "Корпус");
  const std::string* system = router_kit::Find(parts, "Модульная система");
  const std::string* carcassColour = router_kit::Find(parts, "Корпус цвет");
  const std::string* colourValue = router_kit::Find(parts, "Цвет");
  // Two spellings are used below: lowerBody and normBody keep their hyphens, moduleCode has blanks
  // instead. "ШНТ-300" is "шнт-300" in the first two and "шнт 300" in the last, so a test must be
  // written for the spelling it looks in.
  const std::string lowerBody = body ? Lower(*body) : std::string();
  // Lower case leaves white space as it is: the normalised body is the lower-cased one trimmed.
  const std::string normBody = Trim(lowerBody);
  // The code of a module: the body with blanks for hyphens.
  const std::string moduleCode = body ? ReplaceAll(normBody, "-", " ") : std::string();
  static const std::string kNone;
  const std::string& rawSystem = system ? *system : kNone;

  // 1. Smart cube.
  if (body && Contains(lowerBody, "смарт куб")) {
    const std::string& name = normBody;
    std::string lookup = moduleCode;
    // The list names cubes by metres: "смарт куб-500" is looked up as "смарт куб 0,5", but
    // reported under its own name.
    router_kit::ReplaceAllIn(lookup, "500", "0,5");
    router_kit::ReplaceAllIn(lookup, "600", "0,6");
    router_kit::ReplaceAllIn(lookup, "800", "0,8");
    if (const GravoSmartCubes* cube = list.GetSmartCube(lookup)) {
      // The line carries the price as listed; the sum takes the whole number.
      line(name, cube->price, "", "", ExportModuleType::Other);
      module = Whole(cube->price);
    } else {
      miss(name, "", ExportModuleType::Other, "");
    }
  }

  // 2. Bar counter.
  if (body && Contains(lowerBody, "барная стойка")) {
    // "барная стойка-1400" becomes "столешница 1400" and then "столешница 1,4 м". The hyphen is
    // part of the replaced text, which is why this starts from normBody and not from moduleCode.
    std::string key = ReplaceAll(normBody, "барная стойка-", "столешница ");
    key = ReplaceAll(ReplaceAll(key, "1400", "1,4"), "1700", "1,7") + " м";
    const std::string* palette = router_kit::Find(parts, "Палитра_Столешницы");
    // Without a palette part the counter is priced in "селвара". A given palette is trimmed but
    // keeps its case.
    const std::string colour = palette ? Trim(*palette) : std::string("селвара");
    if (const GravoBarCounter* counter = list.GetBarCounter(key)) {
      // Support and top are rounded separately and then added. If the colour has no price, the
      // support still counts and the top is reported as missing.
      module = Whole(counter->carcasPrice);
      line("Опора под барную стойку", module, "", rawSystem, ExportModuleType::Other);
      if (const ColorPrice* price = counter->GetPriceByColor(colour)) {
        line(key, price->price, colour, rawSystem, ExportModuleType::Other);
        module += Whole(price->price);
      } else {
        miss(key, colour, ExportModuleType::Other, rawSystem);
      }
    } else {
      miss("Опора под барную стойку", "", ExportModuleType::Other, rawSystem);
    }
  }

  // 3. Plinth.
  if (body && Contains(lowerBody, "цоколь")) {
    // "цоколь 4м" is looked up as "цоколь пвх белый 4 м".
    const std::string key = ReplaceAll(normBody, "4м", "пвх белый 4 м");
    if (const GravoPlinths* plinth = list.GetPlinth(key)) {
      line(key, plinth->price, "", rawSystem, ExportModuleType::Other);
      module = Whole(plinth->price);
    } else {
      miss(key, "", ExportModuleType::Other, rawSystem);
    }
  }

  // 4. Modules with a carcass colour.
  facade = 0.0f;
  if (body && system && carcassColour) {
    const std::string& code = moduleCode;
    const std::string ms = Norm(*system);
    std::string colour = colourValue ? ColourText(*colourValue) : std::string();

    if (Contains(code, "остров")) {
      // 4a. Island: "остров" alone is the first row, "остров N" the N-th.
      const GravoKitchenIsland* island = nullptr;
      if (code == "остров") {
        island = list.IslandAt(1);
      } else {
        const std::vector<std::string> words = router_kit::Words(code);
        int n = 0;
        // "остров 2" takes the second row. A second word that is missing, not a number, or below 1
        // leaves `island` null, which is reported as a miss.
        if (words.size() > 1 && router_kit::ParseInt(words[1], n) && n > 0)
          island = list.IslandAt(static_cast<std::size_t>(n));
      }
      if (island) {
        module = Whole(island->price);
        line(island->name.value_or(""), module, "", ms, ExportModuleType::Other);
      } else {
        miss(code, "", ExportModuleType::Other, ms);
      }
      if (island && IsChosen(parts, "AdditionalParts_Фасады нижние")) {
        // The island's row name lists its modules joined by "+", and each one is priced as a
        // facade of its own.
        const std::string pieces = Trim(router_kit::RemoveAll(Lower(island->name.value_or("")), "корпус"));
        for (const std::string& piece : router_kit::Split(pieces, "+")) {
          // Puts one blank before the size: "шн500" becomes "шн 500". A name that already had the
          // blank gets two, which the next line brings back to one.
          std::string p = ReplaceAll(ReplaceAll(Lower(piece), "500", " 500"), "400", " 400");
          p = Trim(ReplaceAll(p, "  ", " "));
          const std::string first = router_kit::Words(p).front();
          if (first.ends_with("о")) continue;  // open modules have no facade
          std::string key = ms + " " + p;
          ReduceColour(ms, colour);
          // The island's code picks the colour list, not the code of the single module.
          if (IsSpecialColor(code, ms, colour)) key += " " + colour;
          const float price = list.GetPrice(key);
          // A price of 0 is treated as no price. The other facades of the island are still
          // counted.
          if (price == 0.0f) {
            miss(p, colour, ExportModuleType::Facade, ms);
          } else {
            line(p, price, colour, ms, ExportModuleType::Facade);
            // Rounded per facade, before adding: two facades at 100.5 make 200, not 201.
            facade += Whole(price);
          }
        }
      }
    } else if (Contains(code, "буфет")) {
      // 4b. Buffet.
      if (const GravoBuffet* buffet = list.GetGravoBuffet(code)) {
        module = Whole(buffet->price);
        facade = 0.0f;
        // The colour column holds carcass and facade together, as in "белый/дуб золотой".
        line(buffet->name.value_or(""), module, Norm(*carcassColour) + "/" + colour, ms, ExportModuleType::Other);
      } else {
        miss(code, "", ExportModuleType::Other, ms);
      }
    } else if ((Contains(code, "кш") || Contains(code, "шно 200") || Contains(code, "шво") || Contains(code, "швго")) &&
               !(code == "шво 200" && Contains(colour, "белый"))) {
      // 4c. Open shelf.
      std::string key = code;
      // In this colour "кшвго 600" is looked up as "кшвго 600/2"; other colours and codes use the
      // plain code. A white "шво 200" does not get here: the condition above sends it on to the
      // common carcass.
      if (colour == "дуб золотой" && (code == "кшвго 500" || code == "кшвго 600" || code == "кшвго 800"))
        key = code + "/2";
      if (const GravoOpenShelf* shelf = list.GetOpenShelf(key)) {
        module = Whole(shelf->price);
        facade = 0.0f;
        line(shelf->shortName.value_or(""), module, colour, ms, ExportModuleType::Other);
      } else {
        miss(key, colour, ExportModuleType::Other, ms);
      }
    } else {
      // 4d. The common white carcass and its facade.
      std::string m = Contains(code, "600дм") ? ReplaceAll(code, "600дм", "600 дм") : code;
      // The list's keys write this ending with a slash: "шн 600_4" is looked up as "шн 600/4".
      if (Contains(m, "_4")) m = ReplaceAll(m, "_4", "/4");
      // The keys are written into kept buffers: a module priced again makes no new text.
      std::string& name = carcassKey_;
      // The carcass key names neither module system nor colour, so one price serves them all. This
      // is also why its line is reported with both left empty.
      name.assign("корпус универсальный белый ").append(m);
      module = Whole(list.GetPrice(name));
      // The test follows the rounding, so a price that rounds to 0 is reported as a miss too.
      if (module != 0.0f)
        line(name, module, "", "", ExportModuleType::Carcass);
      else
        miss(name, "", ExportModuleType::Carcass, "");
      bool anyFacade = false;
      // One chosen group is enough, and several do not add up: the facade is priced once per
      // module.
      for (const std::string_view key : kFacadeParts) anyFacade = anyFacade || IsChosen(parts, key);
      if (anyFacade) {
        std::string& key = facadeKey_;
        key.assign(ms).append(" ").append(m);
        // Must run before the special-colour test and the key, since both use the reduced name.
        // With "орвента", "шн 600" and a special colour "мрамор" the key is "орвента шн 600
        // мрамор".
        ReduceColour(ms, colour);
        if (IsSpecialColor(m, ms, colour)) key.append(" ").append(colour);
        facade = Whole(list.GetPrice(key));
        if (facade != 0.0f)
          line(key, facade, colour, ms, ExportModuleType::Facade);
        else
          miss(key, colour, ExportModuleType::Facade, ms);
      }
    }
  }

  // 5. "шпм" modules without a carcass colour.
  if (body && system && colourValue && !carcassColour) {
    std::string code = moduleCode;
    if (Contains(code, "шпм")) {
      const std::string ms = Norm(*system);
      std::string colour = ColourText(*colourValue);
      ReduceColour(ms, colour);
      // The empty module text always leads to specialColor712. The colour is added to `code`
      // itself, so a miss below names it as well.
      if (IsSpecialColor("", ms, colour)) code += " " + colour;
      const std::string key = ms + " " + code;
      const float price = list.GetPrice(key);
      if (price == 0.0f) {
        miss(code, colour, ExportModuleType::Facade, ms);
      } else {
        // Reported under the full key with the module system, while a miss shows just the code.
        // The price counts as module, though its line is of the facade type.
        line(key, price, colour, ms, ExportModuleType::Facade);
        module = Whole(price);
      }
    }
  }

  // 6. Panels.
  if (body && colourValue && !carcassColour) {
    const std::string& code = moduleCode;
    // A "шпм" code contains "шп", so a piece from step 5 is tried here too unless one of the
    // exclusions holds; a panel that is found replaces its module price.
    if ((Contains(code, "шв") || Contains(code, "шн") || Contains(code, "шп")) && !Contains(code, "450") &&
        !Contains(code, "600") && !Contains(code, "столешница")) {
      // The colour is for the report alone; the panel is looked up by its code.
      const std::string colour = colourValue->empty() ? std::string() : ColourText(*colourValue);
      if (const GravoPanels* panel = list.GetPanel(code)) {
        line(panel->name.value_or(""), panel->price, colour, "", ExportModuleType::Facade);
        module = Whole(panel->price);
      } else {
        miss(code, "", ExportModuleType::Facade, "");
      }
    }
  }

  // 7. Tabletop.
  tabletop = 0.0f;
  const std::string* width = router_kit::Find(parts, "Столешница");
  const std::string* tabletopText = router_kit::Find(parts, "Столешница2");
  if (width && tabletopText) {
    // With a body, the tabletop is priced if the body names one or the choice is made, except for
    // "КШНТО" and islands. Without a body the choice alone decides. "КШНТО" and "Столешница" are
    // sought in the raw body, so their case matters.
    const bool chosen = IsChosen(parts, "AdditionalParts_Столешницы");
    const bool priced =
        body ? !Contains(*body, "КШНТО") && !Contains(lowerBody, "остров") && (Contains(*body, "Столешница") || chosen)
             : chosen;
    // A material is taken in lower case and without its file ending: "Столешница|Селвара.png|600"
    // gives the colour "селвара".
    if (priced) {
      // The material between the first two bars of "name|material|width".
      const std::string colour =
          Trim(router_kit::RemoveAll(Lower(router_kit::NeedPiece(*tabletopText, "|", 1)), ".png"));
      std::string size = Trim(*width);
      // A corner top is given by one side; its row is listed under both, so the text is doubled.
      if (size == "0,857") size = "0,857х0,857";
      // Looks in lowerBody, where the hyphen is still there; moduleCode would not match.
      const bool bevel = body && (Contains(lowerBody, "шнт-300") || Contains(lowerBody, "шнпу-300"));
      const std::string suffix = bevel ? " скос" : "";
      // The rule does not tell left from right and passes Nan as the orientation. The bevel does
      // take part in the look-up.
      if (const GravoTabletop* row = list.GetTabletop(size, colour, bevel, GravoOrient::Nan)) {
        tabletop = Whole(row->prise);
        line("Столешница " + size + " " + colour + suffix, tabletop, colour, "", ExportModuleType::Other);
      } else {
        miss("Столешница " + size + " " + suffix, colour, ExportModuleType::Tabletop, "");
      }
    }
  }

  // 8. The sum; the report and the markup follow.
  return (facade + module) + tabletop;
}

}  // namespace DuduverudIzeriv

// The price rules of the factory Kwem: five groups tried in turn on one parts dictionary, each
// adding to the carcass (C), facade (F) or tabletop (T) amount; the price is T + (F + C) with the
// markup.
//
// A piece's parts are read in one pass (PieceValues); a piece priced again with the same values
// replays what its last pricing did (KwemRouter.h).

#include <cstdlib>
#include <cstring>
#include <exception>
#include <string_view>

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

// The parts the rules read.
enum Slot : int {
  kCorpus,
  kModuleSystem,
  kColour,
  kCorpusColour,
  kSize,
  kExtraElements,
  kTabletop,
  kKitchenSet,
  kUpperFacade,
  kLowerFacade,
  kFirstFacadeGroup,
  kSlots = kFirstFacadeGroup + 9
};

const char* const kSlotKeys[kSlots] = {
    "Корпус", "Модульная система", "Цвет", "Корпус цвет", "Размер", "Добавочные элементы", "Столешница2",
    "Модульная система2", "Фасад верх", "Фасад нижний",
    // The facade groups, any of which chosen has the facade priced.
    "AdditionalParts_Фасады нижние", "AdditionalParts_Фасады нижние 200", "AdditionalParts_Фасады верхние",
    "AdditionalParts_Фасады верхние 200", "AdditionalParts_Фасады верхние_", "AdditionalParts_Фасады стеклянные",
    "AdditionalParts_Фасады ШНВТ", "AdditionalParts_Фасады ШПО", "AdditionalParts_Фасады ШВХ"};

// The slots of the keys by their byte length, so that a part's name is compared with a key or two.
class SlotsBySize {
 public:
  SlotsBySize() {
    for (auto& slots : slots_)
      for (int& slot : slots) slot = -1;
    for (int slot = 0; slot < kSlots; ++slot) {
      const std::size_t size = std::strlen(kSlotKeys[slot]);
      if (size >= kLengths) std::abort();
      int* at = slots_[size];
      while (*at >= 0) ++at;
      if (at == slots_[size] + kPerLength - 1) std::abort();  // the last place stays free as the end mark
      *at = slot;
    }
  }
  // The slot of the part named `name`; -1 for a part the rules do not read.
  int Of(const std::string& name) const {
    if (name.size() >= kLengths) return -1;
    for (const int* at = slots_[name.size()]; *at >= 0; ++at)
      if (std::string_view(name) == kSlotKeys[*at]) return *at;
    return -1;
  }

 private:
  static constexpr std::size_t kLengths = 64, kPerLength = 4;
  int slots_[kLengths][kPerLength];
};

}  // namespace

// The first value of each part the rules read (a later entry of the same name is not read), and
// whether a facade group is chosen.
struct KwemRouter::PieceValues {
  const std::string* at[kSlots] = {};
  bool facadeChosen = false;

  explicit PieceValues(const PartsDictionary& parts) {
    static const SlotsBySize slots;
    for (const auto& [name, value] : parts) {
      const int slot = slots.Of(name);
      if (slot >= 0 && !at[slot]) at[slot] = &value;
    }
    for (int slot = kFirstFacadeGroup; slot < kSlots; ++slot)
      if (at[slot] && !Contains(*at[slot], "Отсутствует")) facadeChosen = true;
  }
  const std::string* operator[](Slot slot) const { return at[slot]; }
  std::string ValueOr(Slot slot) const { return at[slot] ? *at[slot] : std::string(); }
};

namespace {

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
  // The pieces kept answer for the settings they were priced with.
  if (pricedExclusive_ != exlusiveMS || pricedExcluded_ != excludedCorpusCollections_) {
    priced_.Clear();
    pricedExclusive_ = exlusiveMS;
    pricedExcluded_ = excludedCorpusCollections_;
  }
  try {
    const PieceValues values(parts);
    float sum = 0.0f;
    // A list the look-ups scan (a row without fullName) keeps no piece.
    if (const std::uint64_t version = parser->Version(); version == 0) {
      sum = PriceModule(values);
    } else {
      priced_.Follow(version);
      priced_.BeginKey();
      for (const Slot slot : {kCorpus, kModuleSystem, kColour, kCorpusColour, kExtraElements, kTabletop, kKitchenSet,
                              kUpperFacade, kLowerFacade})
        priced_.AddPart(values[slot]);
      priced_.AddFlag(values[kSize] != nullptr);
      priced_.AddFlag(values.facadeChosen);
      const PricedPiece* piece = priced_.Find();
      sum = piece ? Replay(*piece) : PriceAndKeep(values);
    }
    RaiseNotFound();
    return GetPriceWithMarkup(sum, Markup());
  } catch (const std::exception& e) {
    engine::Log::Error("[" + RouterName() + "] " + e.what());
  }
  return 0.0f;
}

float KwemRouter::PriceAndKeep(const PieceValues& values) {
  return priced_.PriceAndKeep<PriceRuleError>(recording_,
                                              [&](PricedPiece& piece) { return piece.sum = PriceModule(values); });
}

float KwemRouter::Replay(const PricedPiece& piece) {
  for (const PricingStep& step : piece.steps) {
    if (step.row == PricingStep::kMissed)
      AddNotFoundModuleData(step.name, step.colour, step.type, step.moduleSystem, step.size);
    else
      AddModuleData(parser->modules[step.row]);
  }
  if (piece.failed) throw PriceRuleError(piece.error);
  return piece.sum;
}

void KwemRouter::Take(const KwemModule& row) {
  if (recording_) recording_->steps.emplace_back().row = static_cast<std::uint32_t>(&row - parser->modules.data());
  AddModuleData(row);
}

void KwemRouter::Miss(const std::string& name, const std::string& colour, ExportModuleType type,
                      const std::string& moduleSystem, const std::string& size) {
  if (recording_) recording_->steps.push_back({PricingStep::kMissed, name, colour, moduleSystem, size, type});
  AddNotFoundModuleData(name, colour, type, moduleSystem, size);
}

float KwemRouter::PriceModule(const PieceValues& parts) {
  const KwemParser& list = *parser;
  float C = 0.0f, F = 0.0f, T = 0.0f;
  const std::string* corpus = parts[kCorpus];
  const std::string* msValue = parts[kModuleSystem];
  const std::string msText = msValue ? *msValue : std::string();

  // Carcass and facade of a kitchen module.
  if (corpus && msValue && parts[kColour] && parts[kCorpusColour] && parts[kSize]) {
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
    const std::string corpusColour = Trim(RemoveAll(Lower(*parts[kCorpusColour]), "лдсп"));
    const KwemModule* carcass = list.GetCorpus(corpusCode, corpusColour, ms);
    if (carcass) {
      C = carcass->price;
      Take(*carcass);
    }
    if ((!carcass || carcass->price == 0.0f) && !Contains(corpusCode, "фасад"))
      Miss(corpusCode, *parts[kCorpusColour], ExportModuleType::Carcass, msText, "0");

    std::string facadeName = Trim(RemoveAll(moduleName, "фасад"));
    const bool gate = parts.facadeChosen;
    bool priceFacade = gate;
    if (gate) {
      if (const std::string* extra = parts[kExtraElements]) {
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
      std::string facadeColour = Trim(RemoveAll(Lower(*parts[kColour]), "мдф"));
      if (glassShelves && Contains(msLower, "вельтина")) facadeColour = "черный";
      if (Contains(facadeName, "шнтд300")) facadeName = "шнтд300";
      const KwemModule* facade = list.GetFacade(facadeName, facadeColour, ms, moduleCode);
      if (!facade && Contains(msLower, "сарвел new")) facade = list.GetFacade(facadeName, facadeColour, "сарвел", moduleCode);
      if (facade) {
        F = facade->price;
        Take(*facade);
        if (Contains(corpusCode, "швсп800") && Norm(ms) == "вельтина" &&
            Contains(Lower(*facade->fullName), "швсат400")) {
          Take(*facade);
          F += facade->price;
        }
      }
      if (!facade || facade->price == 0.0f)
        Miss(facadeName, facadeColour, ExportModuleType::Facade, msText, "0");
    }
  }

  // Tabletop.
  if (const std::string* top = parts[kTabletop]; top && !Contains(*top, "Отсутствует")) {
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
      Take(*row);
    }
    if (!row || row->price == 0.0f)
      Miss("столешница", fields[1], ExportModuleType::Tabletop, msText, fields[2]);
  }

  // Bar module.
  if (corpus && Contains(*corpus, "БС-")) {
    const std::string code = Lower(*corpus);
    const KwemModule* row = list.GetModule(code);
    if (!row) row = list.GetModule(ReplaceAll(code, "-", "-00"));
    if (row) {
      C = row->price;
      Take(*row);
    }
    if (!row || row->price == 0.0f) Miss(code, "", ExportModuleType::Other, msText, "");
  }

  // Facade panel.
  if (corpus && Contains(*corpus, "БФП") && msValue && parts[kColour]) {
    const std::string name = Norm(*corpus);
    const std::string colour = Norm(*parts[kColour]);
    const KwemModule* row = list.GetFacade(name, colour, "сарвел", name);
    if (row) {
      F = row->price;
      Take(*row);
    }
    if (!row || row->price == 0.0f) Miss(name, colour, ExportModuleType::Facade, "сарвел", "0");
  }

  // Ready kitchen set: its price holds its facades.
  if (const std::string* set = parts[kKitchenSet]; set && Contains(*set, "Кухня")) {
    const std::string upper = Trim(RemoveAll(Lower(parts.ValueOr(kUpperFacade)), "_"));
    const std::string lower = Trim(RemoveAll(Lower(parts.ValueOr(kLowerFacade)), "_"));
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
      Take(*row);
    }
    F = 0.0f;
    if (!row || row->price == 0.0f) Miss(setName, colourKey, ExportModuleType::Other, msText, "");
  }
  return T + (F + C);
}

}  // namespace DuduverudIzeriv

/*
 * Prices modules that are sold as one code but assembled from a carcass plus one or two
 * differently named facades. isSpecialModule scans the corpus text for a known code, and GetPrice
 * then turns each code it finds into a rule through RuleOf. GetPrice looks up the rule's carcass
 * and facades in the parser, adds up their prices and hands the rows, or a not-found entry, back
 * through its reference arguments. The codes are held in the isSpecialModule lists, the GetPrice
 * table and the RuleOf branches, so a new code has to be added in all three places.
 */
#include "prices/factories/trellhaven/TrellhavenSpecialModule.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace DuduverudIzeriv {

namespace {

// Plain substring test, so a short code also matches inside a longer one: "шв 600" is found in "шв
// 600-1", and "п 400" in "швп 400".
bool Has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

enum class Side { Upper, Lower };
enum class Colour { Up, Down, Top, SoftBlack };

// One facade of a rule: where it counts, how it is looked up and how many times it counts.
struct FacadeSpec {
  Side side = Side::Upper;
  std::string module;
  Colour colour = Colour::Up;
  bool premier = false;    // the module's premier flag, or false
  bool askedType = false;  // the furniture's facade type, or any type
  // Passed on to FindFacade together with the upper flag; both are ignored when requiredParams is
  // set.
  std::int32_t valves = 0;
  bool upper = false;
  std::int32_t count = 1;
  bool writeCount = false;   // the count is written to the returned row's amount
  bool premiumTop = false;   // a premium module looks it up again in the top-920 colour
  bool requiredParams = false;  // looked up by module, facade, colour and premier only
};

// The carcass is looked up by its own name, which often differs from the code: "п 400" uses the
// carcass "швп 400". One reportName and one reportColour serve both facades, so a miss in either
// slot is reported under the same name.
struct Rule {
  std::string carcass;
  std::optional<FacadeSpec> a, b;
  std::string reportName;
  Colour reportColour = Colour::Up;
};

// What one facade slot holds once its rule ran.
struct Slot {
  // Set as soon as a rule defines this slot, even if its side is not counted. In that case row and
  // missing both stay empty and the slot adds nothing.
  bool filled = false;
  std::optional<TrellhavenFacade> row;  // a found facade on a counted side
  std::optional<NotFoundItemPrice> missing;
  float price = 0.0f;
};

// Codes that are special whatever the premier flag says.
constexpr std::array<const char*, 18> kCodes = {
    "швбу 200", "швб 200", "п 400", "п 800", "п1 600", "п1я 600", "п2 600", "п2я 600", "пб 200",
    "пд1 600", "пд2 600", "пд2я 600", "пдг 600", "пдг2я 600", "шнм 600-1", "шв 600-1", "шн 600-1", "шну 850"};
// Accepted by isSpecialModule for premier modules only. GetPrice matches the same codes without
// looking at the flag, so this check has to come first.
constexpr std::array<const char*, 4> kPremierCodes = {"шв 600", "шв 800", "швс 600", "швс 800"};

// Leaves premiumTop and requiredParams false; a rule turns them on afterwards, through Top or
// directly.
FacadeSpec Spec(Side side, std::string module, Colour colour, bool premier, bool askedType, std::int32_t valves,
                bool upper, std::int32_t count = 1, bool writeCount = false) {
  FacadeSpec f;
  f.side = side;
  f.module = std::move(module);
  f.colour = colour;
  f.premier = premier;
  f.askedType = askedType;
  f.valves = valves;
  f.upper = upper;
  f.count = count;
  f.writeCount = writeCount;
  return f;
}

// Works on its own copy, so the spec passed in keeps its flag unchanged.
FacadeSpec Top(FacadeSpec f) {
  f.premiumTop = true;
  return f;
}

// The rule of one code (the table of the retailer's special modules).
std::optional<Rule> RuleOf(const std::string& code, const TrellhavenSpecialModule& m) {
  // These flags are worked out once per call and steer the choices below: p picks premium
  // variants, lColl is true for either of the two collections, and lumo for the first one alone.
  const bool p = m.isPremier;
  const bool lColl = Has(m.facade, m.lumoWord.c_str()) || Has(m.facade, m.otherCollectionWord.c_str());
  const bool lumo = Has(m.facade, m.lumoWord.c_str());
  const auto premium = [p](const char* plain, const char* prem) { return std::string(p ? prem : plain); };
  const Side U = Side::Upper, L = Side::Lower;
  const Colour Up = Colour::Up, Down = Colour::Down;
  Rule r;
  if (code == "швбу 200") {
    r = {"шв 200", Spec(U, "швбу 200/4", Up, p, false, 0, false), std::nullopt, premium("швбу 200/4н", "швбу 200/4"), Up};
  } else if (code == "швб 200") {
    r = {"шв 200", Spec(U, "швб 200/3", Up, p, false, 0, false), std::nullopt, premium("швб 200/3н", "швб 200/3"), Up};
  } else if (code == "п 400") {
    r = {"швп 400", Spec(L, "шв 400", Down, false, false, 0, false), Top(Spec(U, "пенал 400", Up, p, true, 0, true)),
         "шв 400", Down};
  } else if (code == "п 800") {
    // The two collections take a pair of 400 facades where others take a single 800. For a lumo
    // facade with both sides counted, a carcass at 100, "шв 400" at 10 and "пенал 400" at 30 give
    // 100 + 2*10 + 2*30 = 180.
    auto a = lColl ? Spec(L, "шв 400", Down, p, false, 0, false, 2, true) : Spec(L, "шв 800", Down, p, false, 0, false, 1, true);
    r = {"швп 800", a, Top(Spec(U, "пенал 400", Up, p, true, 0, true, 2, true)), a.module, Down};
  } else if (code == "п1 600") {
    r = {"швп 600", Spec(L, "шв 600", Down, false, true, 1, false), Top(Spec(U, "пенал 600", Up, p, true, 1, true)),
         "шв 600", Down};
  } else if (code == "п1я 600") {
    r = {"швп2я 600", Spec(L, "шнг2я 600", Down, p, false, 0, false), Spec(U, "пенал 600", Up, p, true, 1, true),
         "шнг2я 600", Down};
  } else if (code == "п2 600") {
    // Same split as for "п 800", here two 300 facades against one 600. The report name is taken
    // from a.module so that it follows whichever was chosen.
    auto a = lColl ? Spec(L, "шв 300", Down, false, false, 0, false, 2, true)
                   : Spec(L, "шв 600", Down, false, false, 0, false, 1, true);
    r = {"швп 600", a, Top(Spec(U, "пенал 600", Up, p, true, 2, true)), a.module, Down};
  } else if (code == "п2я 600") {
    r = {"швп2я 600", Spec(L, "шнг2я 600", Down, p, false, 0, false), Spec(U, "пенал 600", Up, p, true, 2, true),
         "шнг2я 600", Down};
  } else if (code == "пб 200") {
    r = {"швпб 200", Spec(L, "шнб 200", Down, p, false, 0, false), Spec(U, "швпб 200", Up, p, true, 0, true),
         "шнб 200", Down};
  } else if (code == "пд1 600") {
    // The upper facade comes first here, unlike in the "п" rules. Slot order only sets the order
    // of the returned rows; whether a facade counts depends on its side.
    r = {"швп 600", Top(Spec(U, "шв 600", Up, p, true, 1, false)), Spec(L, "шв 600", Down, false, true, 1, false),
         premium("шв 600н", "шв 600"), p ? Colour::Top : Up};
  } else if (code == "пд2 600") {
    // The upper part is also split in two for premium modules, while the lower part is split for
    // the two collections only. A premium module outside them therefore gets two "шв 300" above
    // and one "шв 600" below.
    auto a = (lColl || p) ? Spec(U, "шв 300", Up, p, false, 0, false, 2, true) : Spec(U, "шв 600", Up, p, false, 0, false, 1, true);
    auto b = lColl ? Spec(L, "шн 300", Down, false, false, 0, false, 2, true) : Spec(L, "шв 600", Down, false, false, 0, false, 1, true);
    r = {"швп 600", Top(a), b, p ? a.module + "н" : a.module, p ? Colour::Top : Up};
  } else if (code == "пд2я 600") {
    r = {"швп2я 600", Spec(L, "шнг2я 600", Down, p, false, 0, false), Spec(U, "шв 600", Up, p, true, 1, false),
         "шнг2я 600", Down};
  } else if (code == "пдг 600") {
    r = {"швп 600", Spec(U, "швг 600", Up, p, false, 0, false), Spec(L, "шв 600", Down, p, true, 1, false), "швг 600", Up};
  } else if (code == "пдг2я 600") {
    r = {"швп2я 600", Spec(L, "шнг2я 600", Down, p, false, 0, false), Spec(U, "швг 600", Up, p, false, 0, false),
         "шнг2я 600", Down};
  } else if (code == "шнм 600-1") {
    r = {"шнм 600", Spec(L, "шнм 600", Up, p, true, 1, false), std::nullopt, "шнм 600", Up};
  } else if (code == "шн 600-1") {
    r = {"шн 600", Spec(L, "шн 600", Up, p, true, 1, false), std::nullopt, "шн 600", Up};
  } else if (code == "шв 600-1") {
    r = {"шв 600", Spec(U, "шв 600", Up, p, true, 1, false), std::nullopt, premium("шв 600", "шв 600н"), Up};
  } else if (code == "шв 600") {
    r = {"шв 600", Spec(U, "шв 300", Up, p, true, 0, false, 2, true), std::nullopt, premium("шв 300", "шв 300н"), Up};
  } else if (code == "шв 800") {
    r = {"шв 800", Spec(U, "шв 400", Up, p, true, 0, false, 2, true), std::nullopt, premium("шв 400", "шв 400н"), Up};
  } else if (code == "швс 600" || code == "швс 800") {
    // The width picks the half-width facade: 600 becomes two "швс 300", and 800 becomes two "швс
    // 400".
    const bool six = code == "швс 600";
    auto a = lumo ? Spec(U, six ? "швс 300" : "швс 400", Colour::SoftBlack, p, false, 0, false, 2, true)
                  : Spec(U, six ? "швс 300" : "швс 400", Up, p, true, 0, false, 2, true);
    // The lumo variant is searched in the soft black colour without facade type or valves, so it
    // needs the shorter lookup.
    a.requiredParams = lumo;
    r = {code, a, std::nullopt, premium(six ? "швс 300" : "швс 400", six ? "швс 300н" : "швс 400н"),
         lumo ? Colour::SoftBlack : Up};
  } else if (code == "шну 850") {
    r = {"шну 850", Spec(L, "шну", Up, p, true, 0, false), std::nullopt, "шну", Up};
  } else {
    // An unknown code gives no rule, and GetPrice skips it.
    return std::nullopt;
  }
  return r;
}

}  // namespace

// The facade comes before the corpus in the parameter list. Most parameters are strings, so
// swapped arguments would still compile.
TrellhavenSpecialModule::TrellhavenSpecialModule(std::string facade_, std::string corpus_, std::string corpusColor_,
                                                 std::string facadeColorUp_, bool isPremier_,
                                                 std::string facadeColorDown_, std::string facadeTop920_)
    : corpus(std::move(corpus_)),
      facade(std::move(facade_)),
      corpusColor(std::move(corpusColor_)),
      facadeColorUp(std::move(facadeColorUp_)),
      facadeColorDown(std::move(facadeColorDown_)),
      isPremier(isPremier_),
      facadeTop920(std::move(facadeTop920_)) {}

bool TrellhavenSpecialModule::isSpecialModule() const {
  // Every code starts with "п" or "ш": the codes are compared only where such a letter starts,
  // in one pass over the text.
  static const std::string kP = "п", kSh = "ш";
  const std::string_view text = corpus;
  // 0xD0 and 0xD1 are the UTF-8 lead bytes of these Cyrillic letters and never occur as
  // continuation bytes, so each hit is the start of a character. This relies on both the corpus
  // text and the source literals being UTF-8.
  for (std::size_t at = text.find_first_of("\xD0\xD1"); at != std::string_view::npos;) {
    const std::string_view rest = text.substr(at);
    if (rest.substr(0, kP.size()) == kP || rest.substr(0, kSh.size()) == kSh) {
      for (const char* code : kCodes)
        if (rest.substr(0, std::char_traits<char>::length(code)) == code) return true;
      if (isPremier)
        for (const char* code : kPremierCodes)
          if (rest.substr(0, std::char_traits<char>::length(code)) == code) return true;
    }
    at = text.find_first_of("\xD0\xD1", at + 1);
  }
  return false;
}

// Returns the carcass price plus the counted facades, or 0 with the output arguments untouched
// when no code matches. Found rows and misses are appended, so whatever the caller already had in
// the vectors stays there.
float TrellhavenSpecialModule::GetPrice(const TrellhavenParser2& parser, bool withUpperFacade, bool withBottomFacade,
                                        TrellhavenFacadeType type, TrellhavenCorpus2& cor,
                                        std::vector<TrellhavenFacade>& facades,
                                        std::vector<NotFoundItemPrice>& notFoundFacades) const {
  static const std::array<const char*, 22> kTable = {
      "швбу 200", "швб 200", "п 400", "п 800", "п1 600", "п1я 600", "п2 600", "п2я 600",
      "пб 200", "пд1 600", "пд2 600", "пд2я 600", "пдг 600", "пдг2я 600", "шнм 600-1", "шн 600-1",
      "шв 600-1", "шв 600", "шв 800", "швс 600", "швс 800", "шну 850"};
  const auto colourOf = [this](Colour c) -> std::string {
    switch (c) {
      case Colour::Up: return facadeColorUp;
      case Colour::Down: return facadeColorDown;
      case Colour::Top: return facadeTop920;
      case Colour::SoftBlack: return "софт черный";
    }
    // Reached only by a value outside the enumerators.
    return facadeColorUp;
  };
  const TrellhavenCorpus2* carcass = nullptr;
  float carcassPrice = 0.0f;
  bool anyRule = false;
  Slot slots[2];
  // The loop does not stop at the first match. A later matching code replaces the carcass and the
  // slots it defines, while a slot it leaves out keeps its earlier content.
  for (const char* code : kTable) {
    if (!Has(corpus, code)) continue;
    // Text with "шв 600-1" also contains "шв 600". Without this skip the later two-facade rule
    // would overwrite the single facade already placed in slot 0.
    if (std::string(code) == "шв 600" && Has(corpus, "шв 600-1")) continue;
    const auto rule = RuleOf(code, *this);
    if (!rule) continue;
    anyRule = true;
    carcass = parser.FindCorpus(rule->carcass, corpusColor, isPremier);
    // A carcass that is not found counts as 0, and the facades are still priced.
    carcassPrice = carcass ? carcass->price : 0.0f;
    const std::optional<FacadeSpec>* specs[2] = {&rule->a, &rule->b};
    for (int i = 0; i < 2; ++i) {
      if (!*specs[i]) continue;
      const FacadeSpec& f = **specs[i];
      const TrellhavenFacadeType asked = f.askedType ? type : TrellhavenFacadeType::NONE;
      const TrellhavenFacade* row =
          f.requiredParams ? parser.FindFacadeByRequiredParams(f.module, facade, colourOf(f.colour), f.premier)
                           : parser.FindFacade(f.module, facade, colourOf(f.colour), f.premier, asked, f.valves, f.upper);
      // The second search replaces the first result even when it finds nothing, so a premium
      // module never falls back to the ordinary upper colour.
      if (f.premiumTop && isPremier)
        row = parser.FindFacade(f.module, facade, facadeTop920, true, asked, f.valves, f.upper);
      Slot slot;
      slot.filled = true;
      // The caller can leave out either side. Such a facade is neither priced nor reported as
      // missing.
      const bool counted = f.side == Side::Upper ? withUpperFacade : withBottomFacade;
      if (counted && row) {
        slot.row = *row;
        // Only the copy gets the amount. Its price remains that of one facade, and the multiplied
        // sum is kept in slot.price: a row at 10 with count 2 is returned with price 10 and amount
        // 2, and adds 20.
        if (f.writeCount) slot.row->amount = f.count;
        slot.price = row->price * static_cast<float>(f.count);
      } else if (counted) {
        NotFoundItemPrice missing;
        missing.name = rule->reportName;
        missing.color = colourOf(rule->reportColour);
        missing.moduleSystem = facade;
        missing.exportModuleType = ExportModuleType::Facade;
        missing.size = "";
        slot.missing = std::move(missing);
      }
      slots[i] = std::move(slot);
    }
  }
  if (!anyRule) return 0.0f;
  float price = carcassPrice;
  // The carcass is copied out only when found; otherwise cor keeps the value the caller passed in.
  if (carcass) cor = *carcass;
  // Output is written after all codes have been processed, so a slot replaced by a later code
  // leaves no stale row or price behind.
  for (auto& slot : slots) {
    if (!slot.filled) continue;
    if (slot.row) {
      price += slot.price;
      facades.push_back(*slot.row);
    }
    if (slot.missing) notFoundFacades.push_back(std::move(*slot.missing));
  }
  return price;
}

}  // namespace DuduverudIzeriv

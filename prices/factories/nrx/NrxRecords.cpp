/*
 * Answers price look-ups over the Nrx price records and turns those records into JSON and back.
 * The look-ups go through lists and price tables from the start, so with duplicates the earliest
 * match wins, and the helpers at the top do the shared comparing in lower case. What a failed
 * look-up gives depends on the method: a null pointer, 0, -1 or a PriceRuleError. The pointers
 * handed out point into the records themselves, so they hold as long as those lists stay
 * unchanged. For JSON, one Fields function per record names its members, and reading, building a
 * Json value and writing text all walk that list; the envelope's text writer spells its own keys
 * by hand.
 */
#include "prices/factories/nrx/NrxRecords.h"

#include <charconv>
#include <cmath>
#include <concepts>
#include <type_traits>

#include "engine/core/TextCase.h"
#include "prices/factories/router/RouterDom.h"
#include "prices/factories/router/RouterKit.h"

namespace DuduverudIzeriv::NRXPriceReaderUpdate3 {

using router_kit::Contains;
using router_kit::Json;
using router_kit::Lower;
using router_kit::Norm;
using router_kit::PriceRuleError;

namespace {

/* TEXTS OF THE LOOK-UPS */

// Whether the UTF-8 character at `at` is a Russian letter а–я or А–Я (ё and Ё are not), and its
// length.
std::size_t RussianLetterAt(std::string_view text, std::size_t at) {
  // A lone last byte cannot be a two-byte letter; stopping here also keeps the read of the second
  // byte inside the text.
  if (at + 1 >= text.size()) return 0;
  const auto c = static_cast<unsigned char>(text[at]);
  const auto d = static_cast<unsigned char>(text[at + 1]);
  // Both ranges are needed because the alphabet crosses a lead byte: п is D0 BF and р is D1 80.
  // The letter ё is D1 91, just past the second range, so Strip keeps it.
  if (c == 0xD0 && d >= 0x90 && d <= 0xBF) return 2;  // А–Я, а–п
  if (c == 0xD1 && d >= 0x80 && d <= 0x8F) return 2;  // р–я
  return 0;
}

// `text` without the Russian letters and the ASCII characters of `also`; whether any was removed.
std::string Strip(std::string_view text, std::string_view also, bool* removed = nullptr) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    if (const std::size_t n = RussianLetterAt(text, i); n > 0) {
      if (removed) *removed = true;
      i += n;
      continue;
    }
    // Testing single bytes is enough: in UTF-8 no byte of a longer character equals an ASCII one,
    // so no character can be cut in half by `also`.
    if (also.find(text[i]) != std::string_view::npos) {
      if (removed) *removed = true;
      ++i;
      continue;
    }
    out.push_back(text[i++]);
  }
  return out;
}

// The lower case of `text` as a view: the text itself when it is in lower case already, else
// its lower case written into `buffer`. A row compared by its lower case makes no text.
std::string_view LoweredView(std::string_view text, std::string& buffer) {
  // The view borrows from `text` or from `buffer`, so it has to be used before either changes.
  // Callers that keep one buffer for a whole loop finish each comparison before lowering the next
  // text.
  if (engine::TextCase::IsLower(text)) return text;
  engine::TextCase::ToLower(text, buffer);
  return buffer;
}

// Norm(text) as a view (into `buffer` when it is not the text itself).
std::string_view NormView(std::string_view text, std::string& buffer) {
  return LoweredView(engine::TextCase::Trim(text), buffer);
}

// `normalised` must already have been through Norm, since only the field is trimmed and lowered
// here. A field without a value equals nothing, not even an empty text. The thread_local buffer
// keeps its memory between calls and is overwritten by the next one, which is harmless because the
// view does not leave this function.
bool NormEquals(const Opt<std::string>& field, const std::string& normalised) {
  thread_local std::string buffer;
  return field && NormView(*field, buffer) == normalised;
}

// The price under the key equal, lower-cased, to `name` (lower-cased); 0 when none.
float LowerKeyPrice(const PriceTable* table, const std::string& name) {
  // A missing table and a missing key both give 0, so callers cannot tell either from a price that
  // really is 0. Blanks around the name count here, as nothing is trimmed.
  if (!table) return 0.0f;
  const std::string wanted = Lower(name);
  thread_local std::string buffer;
  for (const auto& [key, price] : *table)
    if (LoweredView(key, buffer) == wanted) return price;
  return 0.0f;
}

// The first key that, lower-cased, contains every one of the lower-cased parts.
float LowerKeyContainingPrice(const PriceTable* table, const std::string& first, const std::string* second) {
  if (!table) return 0.0f;
  const std::string a = Lower(first);
  // Without a second part, `b` is empty and the test below relies on an empty text being contained
  // in any key, which leaves `first` alone to decide. With "loft" and "white", the key "Loft White
  // Matt" matches, and so would "White Loft", as the order of the parts does not matter.
  const std::string b = second ? Lower(*second) : std::string();
  thread_local std::string buffer;
  for (const auto& [key, price] : *table) {
    const std::string_view lowered = LoweredView(key, buffer);
    if (Contains(lowered, a) && Contains(lowered, b)) return price;
  }
  return 0.0f;
}

// Finds the first row whose name and colour both equal the asked ones after trimming and
// lower-casing. The asked texts are normalised once, ahead of the loop; a row lacking either field
// is passed over. The result points into the vector and is lost when the vector grows or goes
// away.
template <class Row>
const Row* FindByNameAndColor(const Opt<std::vector<Row>>& rows, const std::string& name, const std::string& color) {
  if (!rows) return nullptr;
  const std::string n = Norm(name), c = Norm(color);
  for (const Row& row : *rows)
    if (NormEquals(row.name, n) && NormEquals(row.color, c)) return &row;
  return nullptr;
}

// The same search by name alone, for rows whose colour plays no part. Where several rows share a
// name, the first one hides the others.
template <class Row>
const Row* FindByName(const Opt<std::vector<Row>>& rows, const std::string& name) {
  if (!rows) return nullptr;
  const std::string n = Norm(name);
  for (const Row& row : *rows)
    if (NormEquals(row.name, n)) return &row;
  return nullptr;
}

}  // namespace

/* TALL CABINETS */

NrxPenal NrxPenal::CopyOf(const NrxPenal& source) {
  // The optional tables are not treated alike. A missing table for the lower facade or for open
  // modules becomes an empty one, which is written as {} in JSON, while a missing
  // kitchenPricesForFacadeUp stays missing and is written as null. The field facadesPrices is not
  // carried over.
  NrxPenal copy;
  copy.moduleName = source.moduleName;
  copy.corpusName = source.corpusName;
  copy.corpusPrice = source.corpusPrice;
  copy.kitchenPricesForFacadeDown = source.kitchenPricesForFacadeDown ? *source.kitchenPricesForFacadeDown : PriceTable();
  copy.facadeUpPricesForOpenModules =
      source.facadeUpPricesForOpenModules ? *source.facadeUpPricesForOpenModules : PriceTable();
  if (source.kitchenPricesForFacadeUp) copy.kitchenPricesForFacadeUp = *source.kitchenPricesForFacadeUp;
  return copy;
}

// Chooses the table behind both upper-facade look-ups from the module's name. The Cyrillic letter
// м anywhere in it, in either case, selects kitchenPricesForFacadeUp: "П60М" is lowered to "п60м"
// and matches. A name without that letter, or no name, selects facadeUpPricesForOpenModules. If
// the chosen table is missing the result is null, which the price helpers turn into 0; the other
// table is not tried.
const PriceTable* NrxPenal::UpperTable() const {
  const bool withDrawers = moduleName && Contains(Lower(*moduleName), "м");
  const Opt<PriceTable>& table = withDrawers ? kitchenPricesForFacadeUp : facadeUpPricesForOpenModules;
  return table ? &*table : nullptr;
}

float NrxPenal::GetFacadePriceByName(const std::string& name) const {
  return LowerKeyPrice(facadesPrices ? &*facadesPrices : nullptr, name);
}

float NrxPenal::GetFacadeUpPriceByKitchenName(const std::string& kitchenName) const {
  return LowerKeyPrice(UpperTable(), kitchenName);
}

float NrxPenal::GetFacadeDownPriceByKitchenName(const std::string& kitchenName) const {
  return LowerKeyPrice(kitchenPricesForFacadeDown ? &*kitchenPricesForFacadeDown : nullptr, kitchenName);
}

// Unlike the look-up by kitchen name alone, which needs the whole key to be equal, this one
// accepts a key that merely contains both texts, so the order of the table decides between several
// fitting keys.
float NrxPenal::GetFacadeUpPriceByKitchenNameAndColor(const std::string& kitchenName, const std::string& color) const {
  return LowerKeyContainingPrice(UpperTable(), kitchenName, &color);
}

float NrxPenal::GetFacadeDownPriceByKitchenNameAndColor(const std::string& kitchenName,
                                                       const std::string& color) const {
  return LowerKeyContainingPrice(kitchenPricesForFacadeDown ? &*kitchenPricesForFacadeDown : nullptr, kitchenName,
                                 &color);
}

// Compares whole names in lower case without trimming them, so a stray blank on either side
// prevents a match.
const NrxPenal* NrxPenalParsing::GetPenalByName(const std::string& name) const {
  if (!penals) return nullptr;
  const std::string wanted = Lower(name);
  thread_local std::string buffer;
  for (const NrxPenal& penal : *penals)
    if (penal.moduleName && LoweredView(*penal.moduleName, buffer) == wanted) return &penal;
  return nullptr;
}

/* TABLETOPS */

std::int32_t NRXTableTop::GetSimpleSize(const Opt<std::string>& size) {
  if (!size) return 0;
  std::string_view text = *size;
  if (const std::size_t star = text.find('*'); star != std::string_view::npos) text = text.substr(0, star);
  // "3,05" has to go before the comma is stripped; the other way round it would turn into "305"
  // and its digits would join the length.
  const std::string rest = Strip(router_kit::RemoveAll(text, "3,05"), "(),/");
  int value = 0;
  if (!router_kit::ParseInt(rest, value))
    throw PriceRuleError("the tabletop size \"" + *size + "\" holds no length");
  return value;
}

// Sizes and prices are parallel lists, the price at an index belonging to the size at the same
// index. A price list that is missing or too short throws instead of giving a wrong price; the
// message counts sizes from 1.
float NRXTableTop::PriceAt(std::size_t index) const {
  if (!prices || index >= prices->size())
    throw PriceRuleError("the tabletop grid of " + std::to_string(titleSize) + " has no price for its size " +
                         std::to_string(index + 1));
  return (*prices)[index];
}

// Returns the price of the first entry that fits `size` and puts that entry's text into
// `sizeName`. No fit gives -1 and an empty `sizeName`. A fitting entry without a price throws
// through PriceAt, so -1 means that no size fitted.
float NRXTableTop::GetPriceBySize(std::int32_t size, std::string& sizeName, bool isCorner) const {
  sizeName.clear();
  if (!sizes) return -1.0f;
  const std::string s = std::to_string(size);
  for (std::size_t k = 0; k < sizes->size(); ++k) {
    const std::string& e = (*sizes)[k];
    if (Contains(e, "*")) {
      // An entry with '*' is matched by containing the digits, whether or not a corner is asked
      // for: 300 fits "300*60". If it does not fit, it skips the stricter tests below.
      if (Contains(e, s)) {
        sizeName = e;
        return PriceAt(k);
      }
      continue;
    }
    // The name is set before the test is made, so entries that fail leave their text behind; the
    // clear after the loop removes the last of these.
    sizeName = e;
    bool stripped = false;
    const std::string r = Strip(e, "()/*", &stripped);
    // A straight top needs the stripped text to be exactly the number: "300(м)" becomes "300" and
    // fits 300. A corner needs an entry without "3,05" from which something was stripped and whose
    // remains contain the number: "90/90" becomes "9090" and fits 90 as a corner, but not as a
    // straight top. A bare "90" is therefore no corner.
    const bool match = isCorner ? !Contains(e, "3,05") && stripped && Contains(r, s) : r == s;
    if (match) return PriceAt(k);
  }
  sizeName.clear();
  return -1.0f;
}

float NRXTableTop::GetPriceByApproximateSize(float width) const {
  std::string size;
  return GetPriceByApproximateSize(width, size);
}

// Gives the price of the listed size nearest to `width`, and that size's text in `size`. An exact
// length wins, then the first neighbouring pair that encloses the width, then the nearer end of
// the list. Missing or empty sizes give 0, and a size text that is read but holds no number
// throws. The search relies on neighbours in the list, which may run upwards or downwards.
float NRXTableTop::GetPriceByApproximateSize(float width, std::string& size) const {
  size.clear();
  if (!sizes || sizes->empty()) return 0.0f;
  const Texts& s = *sizes;
  const std::size_t n = s.size();
  auto length = [&](std::size_t k) { return static_cast<float>(GetSimpleSize(s[k])); };
  std::optional<std::size_t> index;
  // Each size is read once, in order, and only as far as the search goes: a pair's second size is
  // the next pair's first.
  float next = n > 1 ? length(0) : 0.0f;
  // The condition on `index` ends the search at the first hit, so later sizes are neither read nor
  // able to throw. With a single size the loop does not run and the fallback below picks index 0.
  for (std::size_t k = 0; k + 1 < n && !index; ++k) {
    const float a = next, b = length(k + 1);
    next = b;
    if (a == width)
      index = k;
    else if (b == width)
      index = k + 1;
    else if ((a < width && width < b) || (a > width && width > b))
      index = std::fabs(width - a) > std::fabs(width - b) ? k + 1 : k;
  }
  // No pair held the width, so it is measured against both ends: for 100, 200, 300 and a width of
  // 350, the distances 250 and 50 choose the last. A tie goes to the last entry here.
  if (!index) {
    const float first = length(0), last = length(n - 1);
    index = std::fabs(width - first) < std::fabs(width - last) ? 0 : n - 1;
  }
  // The price is fetched before `size` is filled in, so if PriceAt throws, `size` stays empty.
  const float price = PriceAt(*index);
  size = s[*index];
  return price;
}

// Looks at the two separate tops and not at the tableTops list. If both carry the same title size,
// the first is returned.
const NRXTableTop* NRXTableTopParsing::FindTableTopByTitleSize(std::int32_t size) const {
  if (firstTableTop && firstTableTop->titleSize == size) return &*firstTableTop;
  if (secondTableTop && secondTableTop->titleSize == size) return &*secondTableTop;
  return nullptr;
}

// Moves the eight row bounds up by one, so row 5 becomes 4, and leaves the cell columns as they
// are. Each call shifts again, so it must run once per freshly set config. Without a config
// nothing happens.
void NRXTableTopParsing::RowShift() {
  if (!config) return;
  NRXTableTopParsingConfig& c = *config;
  for (std::int32_t* row : {&c.beginFirstPartSizeRow, &c.endFirstPartSizeRow, &c.beginFirstPartPriceRow,
                            &c.endFirstPartPriceRow, &c.beginSecondPartSizeRow, &c.endSecondPartSizeRow,
                            &c.beginSecondPartPriceRow, &c.endSecondPartPriceRow})
    *row -= 1;
}

/* CORNICES, METAL SUPPORTS, SOCLES */

float NRXPriceCornicesParsing::GetPriceByName(const std::string& name) const {
  if (!cornices) return -1.0f;
  const std::string asked = Norm(name);
  thread_local std::string buffer;
  for (const NRXCornice& cornice : *cornices)
    if (cornice.name && Contains(asked, NormView(*cornice.name, buffer))) return cornice.price;
  return -1.0f;
}

// Here the stored name has to contain the asked one, the reverse of the cornice look-up, so a
// fragment of a name is enough to find the part.
const NRXMetalProp* NRXPriceMetalPropParsing::GetMetalPropByName(const std::string& name) const {
  if (!metalProps) return nullptr;
  const std::string asked = Norm(name);
  thread_local std::string buffer;
  for (const NRXMetalProp& prop : *metalProps)
    if (prop.name && Contains(NormView(*prop.name, buffer), asked)) return &prop;
  return nullptr;
}

// Not found gives 0, which looks the same as a part priced at 0; GetMetalPropByName tells the two
// apart.
float NRXPriceMetalPropParsing::GetMetalPropPriceByName(const std::string& name) const {
  const NRXMetalProp* prop = GetMetalPropByName(name);
  return prop ? prop->price : 0.0f;
}

// Picks the first socle whose name has both the word for plastic and a digit 4 somewhere. The 4 is
// not tied to a whole number, so "14" would satisfy it as well.
const NRXSocle* NRXSocleParsing::GetDefaultPlasticSocle() const {
  if (!socles) return nullptr;
  thread_local std::string buffer;
  for (const NRXSocle& socle : *socles) {
    if (!socle.name) continue;
    const std::string_view lowered = LoweredView(*socle.name, buffer);
    if (Contains(lowered, "пластиковый") && Contains(lowered, "4")) return &socle;
  }
  return nullptr;
}

/* KAVI 2.0 AND FISKA */

const NRXKavi20* NRXKavi20Parsing::FindModule(const std::string& name, const std::string& color) const {
  return FindByNameAndColor(modules, name, color);
}

// The null second part makes this a search by colour alone: the first key containing the colour
// gives the price, so "white" also finds "White Matt".
float FiskaNRXModule::GetPriceByColor(const std::string& color) const {
  return LowerKeyContainingPrice(colorPricePairs ? &*colorPricePairs : nullptr, color, nullptr);
}

float FiskaNRXModule::GetPriceBySecondColor(const std::string& color) const {
  return LowerKeyContainingPrice(secondColorPricePairs ? &*secondColorPricePairs : nullptr, color, nullptr);
}

// The corpus name must be equal as a whole, whereas the facade look-up below is content with a
// part of the name.
const FiskaNRXModule* FiskaNRXParsing::GetFiskaNRXModuleByCorpusName(const std::string& name) const {
  if (!modules) return nullptr;
  const std::string wanted = Lower(name);
  thread_local std::string buffer;
  for (const FiskaNRXModule& m : *modules)
    if (m.corpusName && LoweredView(*m.corpusName, buffer) == wanted) return &m;
  return nullptr;
}

const FiskaNRXModule* FiskaNRXParsing::GetFiskaNRXModuleByFacadeName(const std::string& name) const {
  if (!modules) return nullptr;
  const std::string wanted = Lower(name);
  thread_local std::string buffer;
  for (const FiskaNRXModule& m : *modules)
    if (m.facadeName && Contains(LoweredView(*m.facadeName, buffer), wanted)) return &m;
  return nullptr;
}

const FiskaNRXModule* FiskaNRXParsing::GetFiskaNRXModuleByFacadeNameAndCorpusName(const std::string& facadeName,
                                                                                  const std::string& corpusName) const {
  if (!modules) return nullptr;
  const std::string facade = Lower(facadeName), corpus = Lower(corpusName);
  thread_local std::string buffer;
  // One buffer serves both names: the facade test is finished before the corpus name is lowered
  // over it, and && guarantees that order. Keeping both views at once would need two buffers.
  for (const FiskaNRXModule& m : *modules)
    if (m.facadeName && m.corpusName && Contains(LoweredView(*m.facadeName, buffer), facade) &&
        Contains(LoweredView(*m.corpusName, buffer), corpus))
      return &m;
  return nullptr;
}

// The colour goes to the table as it was given, without the lower-casing done for the other Fiska
// tables. A missing table and an unlisted colour both give 0.
float FiskaNrx1620::GetFacadeUpPriceByColor(const std::string& color) const {
  const float* price = facadeUpColorPricePairs ? facadeUpColorPricePairs->Find(color) : nullptr;
  return price ? *price : 0.0f;
}

float FiskaNrx1620::GetFacadeDownPriceByColor(const std::string& color) const {
  const float* price = facadeDownColorPricePairs ? facadeDownColorPricePairs->Find(color) : nullptr;
  return price ? *price : 0.0f;
}

// The postfix is compared byte for byte, so case and blanks count.
const FiskaNrx1620* FiskaNrx1620Parsing::GetModuleByPostfix(const std::string& postfix) const {
  if (!modules) return nullptr;
  for (const FiskaNrx1620& m : *modules)
    if (m.fiskaPostfix && *m.fiskaPostfix == postfix) return &m;
  return nullptr;
}

/* READY-MADE SETS */

const NRXComplexSimpleModule* NRXComplexExtendModule::FindCorpus() const {
  return corpuses && !corpuses->empty() ? &corpuses->front() : nullptr;
}

const NRXComplexSimpleModule* NRXComplexExtendModule::FindCorpus(const std::string& color) const {
  if (!corpuses) return nullptr;
  const std::string wanted = Norm(color);
  for (const NRXComplexSimpleModule& c : *corpuses)
    if (NormEquals(c.color, wanted)) return &c;
  return nullptr;
}

const NRXComplexSimpleModule* NRXComplexExtendModule::FindFacade(const std::string& name) const {
  return FindByName(facades, name);
}

const NRXComplexSimpleModule* NRXComplexExtendModule::FindFacade(const std::string& name,
                                                                const std::string& color) const {
  return FindByNameAndColor(facades, name, color);
}

// Uses the collection's name to choose the list to search. The name is normalised here but the
// words are compared as they stand, so `words` must hold trimmed, lower-case texts. An unknown
// collection gives null, the same as an unknown module.
const NRXComplexSimpleModule* NRXComplexParsing::FindSimpleModule(const std::string& ms, const std::string& name,
                                                                  const std::string& color,
                                                                  const NrxCollectionWords& words) const {
  const std::string system = Norm(ms);
  // Without this stop, an empty collection name would match a word that had been left empty.
  if (system.empty()) return nullptr;
  if (system == words.nuvra) return FindNuvra(name, color);
  if (system == words.kavi) return FindKavi(name, color);
  return nullptr;
}

const NRXComplexSimpleModule* NRXComplexParsing::FindNuvra(const std::string& name, const std::string& color) const {
  return FindByNameAndColor(nuvraModules, name, color);
}
const NRXComplexSimpleModule* NRXComplexParsing::FindKavi(const std::string& name, const std::string& color) const {
  return FindByNameAndColor(kaviModules, name, color);
}
const NRXComplexSimpleModule* NRXComplexParsing::FindBravikHallway(const std::string& name,
                                                                   const std::string& color) const {
  return FindByNameAndColor(bravikHallways, name, color);
}
const NRXComplexSimpleModule* NRXComplexParsing::FindKaviHallway(const std::string& name,
                                                                 const std::string& color) const {
  return FindByNameAndColor(kaviHallways, name, color);
}
const NRXComplexSimpleModule* NRXComplexParsing::FindSkelvoModule(const std::string& name,
                                                                  const std::string& color) const {
  return FindByNameAndColor(skelvoModules, name, color);
}
const NRXComplexSimpleModule* NRXComplexParsing::FindTirvanaModule(const std::string& name,
                                                                   const std::string& color) const {
  return FindByNameAndColor(tirvanaModules, name, color);
}
const NRXComplexCFPModule* NRXComplexParsing::FindZoltryModule(const std::string& name, const std::string& color) const {
  return FindByNameAndColor(zoltryModules, name, color);
}
const NRXComplexCFPModule* NRXComplexParsing::FindFiskaHallway(const std::string& name, const std::string& color) const {
  return FindByNameAndColor(fiskaHallways, name, color);
}
const NRXComplexCFPModule* NRXComplexParsing::FindFiskaLivingRoom(const std::string& name,
                                                                  const std::string& color) const {
  return FindByNameAndColor(fiskaLivingRooms, name, color);
}

// The counterpart of FindSimpleModule for the collections whose modules carry their own corpuses
// and facades. These are found by name alone; the colour is chosen afterwards through FindCorpus
// or FindFacade on the result.
const NRXComplexExtendModule* NRXComplexParsing::FindExtendedModule(const std::string& ms, const std::string& name,
                                                                    const NrxCollectionWords& words) const {
  const std::string system = Norm(ms);
  if (system.empty()) return nullptr;
  if (system == words.wenzo) return FindWenzoModule(name);
  if (system == words.jubra) return FindJubraModule(name);
  if (system == words.stelvar) return FindStelvarModule(name);
  if (system == words.crevan) return FindCrevanModule(name);
  return nullptr;
}

const NRXComplexExtendModule* NRXComplexParsing::FindWenzoModule(const std::string& name) const {
  return FindByName(wenzoLivingRooms, name);
}
const NRXComplexExtendModule* NRXComplexParsing::FindJubraModule(const std::string& name) const {
  return FindByName(jubraModules, name);
}
const NRXComplexExtendModule* NRXComplexParsing::FindStelvarModule(const std::string& name) const {
  return FindByName(stelvarModules, name);
}
const NRXComplexExtendModule* NRXComplexParsing::FindCrevanModule(const std::string& name) const {
  return FindByName(crevanModules, name);
}

/* JSON FORMS */

namespace {

// Each record lists its fields, in declaration order, to a visitor (name, field).
template <class T>
constexpr bool kRecord = false;

// Marks the type as a record and opens the head of its Fields template. The constraint ignores
// const, so a single list serves reading into a record and writing from a constant one, while a
// derived type does not slip into its base's list.
#define NRX_RECORD(Type)              \
  template <>                         \
  constexpr bool kRecord<Type> = true; \
  template <class R, class V>         \
    requires std::same_as<std::remove_const_t<R>, Type>

// The member's own name becomes its JSON key, so renaming a member in C++ changes the stored
// format.
#define F(field) v(#field, r.field);

// The base type with the constness of R, so that a derived record can pass its base part on
// without casting const away.
template <class Base, class R>
using Like = std::conditional_t<std::is_const_v<R>, const Base, Base>;

NRX_RECORD(NrxPenal) void Fields(R& r, V&& v) {
  F(moduleName) F(corpusName) F(corpusPrice) F(kitchenPricesForFacadeUp) F(kitchenPricesForFacadeDown)
  F(facadeUpPricesForOpenModules) F(facadesPrices)
}
NRX_RECORD(NrxPenalParsing) void Fields(R& r, V&& v) { F(penals) F(moduleSystems) F(march22RenamePenals) }
NRX_RECORD(NRXTableTopParsingConfig) void Fields(R& r, V&& v) {
  F(beginFirstPartSizeRow) F(endFirstPartSizeRow) F(firstPartSizeCell) F(beginFirstPartPriceRow)
  F(endFirstPartPriceRow) F(firstPartPriceCell) F(beginSecondPartSizeRow) F(endSecondPartSizeRow)
  F(secondPartSizeCell) F(beginSecondPartPriceRow) F(endSecondPartPriceRow) F(secondPartPriceCell)
}
NRX_RECORD(NRXTableTop) void Fields(R& r, V&& v) { F(colors) F(titleSize) F(sizes) F(prices) }
NRX_RECORD(NRXTableTopParsing) void Fields(R& r, V&& v) {
  F(tableTops) F(config) F(firstSize) F(secondSize) F(firstVarColors) F(secondVarColors) F(firstTableTop)
  F(secondTableTop)
}
NRX_RECORD(NRXCornice) void Fields(R& r, V&& v) { F(price) F(name) }
NRX_RECORD(NRXPriceCornicesParsing) void Fields(R& r, V&& v) { F(cornices) }
NRX_RECORD(NRXMetalProp) void Fields(R& r, V&& v) { F(price) F(name) }
NRX_RECORD(NRXPriceMetalPropParsing) void Fields(R& r, V&& v) { F(metalProps) }
NRX_RECORD(NRXSocle) void Fields(R& r, V&& v) { F(price) F(name) F(size) }
NRX_RECORD(NRXSocleParsing) void Fields(R& r, V&& v) { F(socles) }
NRX_RECORD(NRXKavi20) void Fields(R& r, V&& v) { F(fullname) F(name) F(color) F(size) F(price) }
NRX_RECORD(NRXKavi20Parsing) void Fields(R& r, V&& v) { F(modules) }
// A record without fields: it is written as {} and still has to be an object when read.
NRX_RECORD(FiskaNRXParsingConfig) void Fields(R&, V&&) {}
NRX_RECORD(FiskaNRXModule) void Fields(R& r, V&& v) {
  F(corpusName) F(corpusPrice) F(facadeName) F(secondFacadeName) F(colorPricePairs) F(secondColorPricePairs)
}
NRX_RECORD(FiskaNRXParsing) void Fields(R& r, V&& v) { F(config) F(modules) }
NRX_RECORD(FiskaNrx1620) void Fields(R& r, V&& v) {
  F(fiskaPostfix) F(corpusName) F(corpusPrice) F(facadeUpColorPricePairs) F(facadeDownColorPricePairs)
}
NRX_RECORD(FiskaNrx1620Parsing) void Fields(R& r, V&& v) { F(modules) }
NRX_RECORD(NRXComplexSimpleModule) void Fields(R& r, V&& v) { F(name) F(fullName) F(ms) F(color) F(desc) F(price) }
NRX_RECORD(NRXComplexCFPModule) void Fields(R& r, V&& v) {
  // The cast is required because Fields accepts exact types only. Calling the base list first puts
  // the inherited fields ahead of the record's own in the output.
  Fields(static_cast<Like<NRXComplexSimpleModule, R>&>(r), v);
  F(priceFacade) F(priceCorpus)
}
NRX_RECORD(NRXComplexExtendModule) void Fields(R& r, V&& v) {
  Fields(static_cast<Like<NRXComplexSimpleModule, R>&>(r), v);
  F(corpuses) F(facades) F(facadeElements)
}
NRX_RECORD(NRXComplexParsing) void Fields(R& r, V&& v) {
  F(nuvraModules) F(kaviModules) F(zoltryModules) F(bravikHallways) F(fiskaHallways) F(skelvoModules)
  F(tirvanaModules) F(fiskaLivingRooms) F(wenzoLivingRooms) F(jubraModules) F(stelvarModules) F(crevanModules)
  F(kaviHallways)
}
NRX_RECORD(NrxPriceReader2JsonData) void Fields(R& r, V&& v) {
  F(penalParsing) F(tableTopParsing) F(cornicesParsing) F(fiskaParsing) F(fiskaNrx1620Parsing) F(metalPropParsing)
  F(socleParsing) F(kavi20Parsing) F(complexParsing) F(prices)
}
NRX_RECORD(NRXSpecialColors) void Fields(R& r, V&& v) { F(ms) F(colors) }
NRX_RECORD(NrxCollectionWords) void Fields(R& r, V&& v) { F(nuvra) F(kavi) F(wenzo) F(jubra) F(stelvar) F(crevan) }

#undef F
#undef NRX_RECORD

}  // namespace

template <class R>
  requires kRecord<R>
void ReadValue(const Json& j, R& record, const char* what) {
  // The check comes before the fields are visited, and `what` names the value in question. For
  // each member its own name is passed on to ReadMember.
  router_kit::NeedObject(j, what);
  Fields(record, [&](const char* name, auto& field) { router_kit::ReadMember(j, name, field); });
}

template <class R>
  requires kRecord<R>
void ReadValue(router_kit::DomValue j, R& record, const char* what) {
  // The same walk over a parsed text instead of a Json value; sharing Fields keeps both ways of
  // reading on the same set of names.
  const router_kit::DomObject fields = router_kit::DomNeedObject(j, what);
  Fields(record, [&](const char* name, auto& field) { router_kit::ReadMember(fields, name, field); });
}

template <class R>
  requires kRecord<R>
Json WriteValue(const R& record) {
  // The field names are unique: appended in their order, without the object's search per member.
  Json out = Json::object();
  auto& members = out.get_ref<Json::object_t&>();
  Fields(record, [&](const char* name, const auto& field) {
    using router_kit::WriteValue;
    // The using-declaration hides this namespace's WriteValue from ordinary look-up and brings in
    // the overloads of router_kit. A field that is itself a record is still found, through the
    // namespace of its type.
    members.emplace_back(name, WriteValue(field));
  });
  return out;
}

// The explicit template argument matters in these plain overloads: without it the call would
// prefer the non-template function, that is itself, and recurse without end.
void ReadValue(const Json& j, NRXSpecialColors& value, const char* what) { ReadValue<NRXSpecialColors>(j, value, what); }
Json WriteValue(const NRXSpecialColors& value) { return WriteValue<NRXSpecialColors>(value); }
void ReadValue(const Json& j, NRXTableTopParsingConfig& value, const char* what) {
  ReadValue<NRXTableTopParsingConfig>(j, value, what);
}
Json WriteValue(const NRXTableTopParsingConfig& value) { return WriteValue<NRXTableTopParsingConfig>(value); }
void ReadValue(const Json& j, NrxCollectionWords& value, const char* what) {
  ReadValue<NrxCollectionWords>(j, value, what);
}

Json WriteValue(const NrxPenalParsing& value) { return WriteValue<NrxPenalParsing>(value); }
Json WriteValue(const NRXTableTopParsing& value) { return WriteValue<NRXTableTopParsing>(value); }
Json WriteValue(const NRXPriceCornicesParsing& value) { return WriteValue<NRXPriceCornicesParsing>(value); }
Json WriteValue(const FiskaNRXParsing& value) { return WriteValue<FiskaNRXParsing>(value); }
Json WriteValue(const FiskaNrx1620Parsing& value) { return WriteValue<FiskaNrx1620Parsing>(value); }
Json WriteValue(const NRXPriceMetalPropParsing& value) { return WriteValue<NRXPriceMetalPropParsing>(value); }
Json WriteValue(const NRXSocleParsing& value) { return WriteValue<NRXSocleParsing>(value); }
Json WriteValue(const NRXKavi20Parsing& value) { return WriteValue<NRXKavi20Parsing>(value); }
Json WriteValue(const NRXComplexParsing& value) { return WriteValue<NRXComplexParsing>(value); }

/* THE TEXT FORM, WRITTEN STRAIGHT */

namespace {

void Put(std::string& out, const std::string& text) {
  out.push_back('"');
  for (const char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          static constexpr char kHex[] = "0123456789abcdef";
          out += "\\u00";
          out.push_back(kHex[(c >> 4) & 0xF]);
          out.push_back(kHex[c & 0xF]);
        } else {
          out.push_back(c);
        }
    }
  }
  out.push_back('"');
}
void Put(std::string& out, float value) {
  // JSON has no notation for infinity or NaN, so such a price becomes null.
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  char buffer[64];
  // The float as the double it is stored in, shortest form: reads back as the same float.
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value));
  out.append(buffer, ec == std::errc() ? end : buffer);
}
void Put(std::string& out, std::int32_t value) {
  // The longest value, -2147483648, takes 11 characters, so 16 are enough.
  char buffer[16];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, ec == std::errc() ? end : buffer);
}
void Put(std::string& out, bool value) { out += value ? "true" : "false"; }

// Declared ahead because these templates call one another, for instance an optional holding a list
// of records. Put lives in an unnamed namespace, which look-up by argument type does not reach, so
// a body sees just the overloads declared above it.
template <class T>
void Put(std::string& out, const std::optional<T>& value);
template <class T>
void Put(std::string& out, const std::vector<T>& value);
template <class T>
void Put(std::string& out, const OrderedMap<std::string, T>& value);
template <class R>
  requires kRecord<R>
void Put(std::string& out, const R& record);

template <class T>
void Put(std::string& out, const std::optional<T>& value) {
  if (value)
    Put(out, *value);
  else
    out += "null";
}
template <class T>
void Put(std::string& out, const std::vector<T>& value) {
  out.push_back('[');
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (i) out.push_back(',');
    Put(out, value[i]);
  }
  out.push_back(']');
}
template <class T>
void Put(std::string& out, const OrderedMap<std::string, T>& value) {
  out.push_back('{');
  bool first = true;
  // Keys are written in the table's own order, the order in which the price look-ups try them.
  for (const auto& [key, element] : value) {
    if (!first) out.push_back(',');
    first = false;
    Put(out, key);
    out.push_back(':');
    Put(out, element);
  }
  out.push_back('}');
}
template <class R>
  requires kRecord<R>
void Put(std::string& out, const R& record) {
  out.push_back('{');
  bool first = true;
  Fields(record, [&](const char* name, const auto& field) {
    if (!first) out.push_back(',');
    first = false;
    out.push_back('"');
    // The name is appended directly: as a const char* it would select the bool overload of Put and
    // come out as true. It needs no escaping, being a C++ identifier.
    out += name;
    out += "\":";
    Put(out, field);
  });
  out.push_back('}');
}

}  // namespace

// Writes the envelope from its separate parts, so a caller can produce the text without first
// assembling an envelope. The keys and their order repeat the Fields list of
// NrxPriceReader2JsonData by hand: a field added there must be added here too, or ToText and
// ToJson will disagree. A missing part is written as null, not left out.
std::string WriteEnvelopeText(const Opt<NrxPenalParsing>& penalParsing, const Opt<NRXTableTopParsing>& tableTopParsing,
                              const Opt<NRXPriceCornicesParsing>& cornicesParsing,
                              const Opt<FiskaNRXParsing>& fiskaParsing,
                              const Opt<FiskaNrx1620Parsing>& fiskaNrx1620Parsing,
                              const Opt<NRXPriceMetalPropParsing>& metalPropParsing,
                              const Opt<NRXSocleParsing>& socleParsing, const Opt<NRXKavi20Parsing>& kavi20Parsing,
                              const Opt<NRXComplexParsing>& complexParsing, const Opt<PriceTable>& prices) {
  std::string out;
  // Room for 65536 bytes up front spares repeated regrowing; longer texts still grow as usual.
  out.reserve(1 << 16);
  out += "{\"penalParsing\":";
  Put(out, penalParsing);
  out += ",\"tableTopParsing\":";
  Put(out, tableTopParsing);
  out += ",\"cornicesParsing\":";
  Put(out, cornicesParsing);
  out += ",\"fiskaParsing\":";
  Put(out, fiskaParsing);
  out += ",\"fiskaNrx1620Parsing\":";
  Put(out, fiskaNrx1620Parsing);
  out += ",\"metalPropParsing\":";
  Put(out, metalPropParsing);
  out += ",\"socleParsing\":";
  Put(out, socleParsing);
  out += ",\"kavi20Parsing\":";
  Put(out, kavi20Parsing);
  out += ",\"complexParsing\":";
  Put(out, complexParsing);
  out += ",\"prices\":";
  Put(out, prices);
  out.push_back('}');
  return out;
}

std::string NrxPriceReader2JsonData::ToText() const {
  return WriteEnvelopeText(penalParsing, tableTopParsing, cornicesParsing, fiskaParsing, fiskaNrx1620Parsing,
                           metalPropParsing, socleParsing, kavi20Parsing, complexParsing, prices);
}

NrxPriceReader2JsonData NrxPriceReader2JsonData::FromJson(const Json& json) {
  NrxPriceReader2JsonData envelope;
  ReadValue<NrxPriceReader2JsonData>(json, envelope, "the Nrx price envelope");
  return envelope;
}

NrxPriceReader2JsonData NrxPriceReader2JsonData::FromText(std::string_view text) {
  // `parsed` stays alive until the envelope is filled, as the values reached through Root() belong
  // to it.
  const router_kit::DomText parsed(text);
  // A null root gets its own message here, ahead of the general check for an object in ReadValue.
  if (parsed.Root().is_null()) throw PriceRuleError("the price text holds nothing");
  NrxPriceReader2JsonData envelope;
  ReadValue<NrxPriceReader2JsonData>(parsed.Root(), envelope, "the Nrx price envelope");
  return envelope;
}

Json NrxPriceReader2JsonData::ToJson() const { return WriteValue<NrxPriceReader2JsonData>(*this); }

}  // namespace DuduverudIzeriv::NRXPriceReaderUpdate3

/*
 * Holds the Nrx price list in sections, loads and writes them as one JSON text, and prices
 * furniture pieces against them. Read and LoadParser build a whole envelope before Take moves it
 * in, so a text that does not read leaves the old list standing. GetModulePrice runs the rules
 * under a guard and applies the markup; beneath it PriceOrReplay keeps a piece's bare price with
 * the steps recorded on the way and replays both when the same parts return. RulesState tells when
 * kept pieces are stale. While pricing_ is set, AddModuleData and AddNotFoundModuleData record as
 * well as report, which is what makes a replay complete.
 */
#include "prices/factories/nrx/NrxRouter.h"
#include "prices/factories/router/RouterDownload.h"

#include <array>
#include <exception>
#include <memory>
#include <new>
#include <stdexcept>
#include <string_view>
#include <typeinfo>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/TextCase.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "net/HttpConfigController.h"
#include "prices/ExelManager.h"

namespace DuduverudIzeriv::NRXPriceReaderUpdate3 {

using router_kit::Json;
using router_kit::ReadMember;

// Reads one entry of the settings' part lists (m700Parts, m900Parts, penals). A refusal midway
// leaves `part` half filled, which does no harm because ApplySettings reads into copies.
void ReadValue(const Json& j, ModulePart& part, const char* what) {
  router_kit::NeedObject(j, what);
  ReadMember(j, "article", part.article);
  ReadMember(j, "name", part.name);
  ReadMember(j, "row", part.row);
  ReadMember(j, "parts", part.parts);
  ReadMember(j, "linkParts", part.linkParts);
}

// Ties kTypeName to a maker that adds this component to a given scene object, so the type can be
// created from its name alone.
void PriceReaderNrxUpdater3::Register() {
  ExelManager::RegisterRouterType(kTypeName, [](engine::SceneObject& o) -> engine::Component* {
    return o.AddComponent<PriceReaderNrxUpdater3>();
  });
}

/* SETTINGS */

void PriceReaderNrxUpdater3::ApplySettings(const nlohmann::ordered_json& settings) {
  // All or nothing: each setting is read into a local copy, and the members change only after the
  // last read has succeeded. A member of the wrong kind therefore throws with the router
  // unchanged.
  router_kit::NeedObject(settings, "the settings of the Nrx router");
  // The copies start from the current values, not from the defaults, so a member missing from
  // `settings` keeps what the router has now.
  bool renamePenals = march22RenamePenals, specificColors = isSpecificColors, fromArticles = UsePriceFromArticles;
  std::vector<ModulePart> parts700 = m700Parts, parts900 = m900Parts, penalParts = penals;
  std::vector<NRXSpecialColors> colors700 = spicialColors700, colorsEnd = spicialColorsEndFacades;
  Texts standard = moduleSystemsStandard, top = moduleSystemsTop, endFacade = moduleSystemsEndFacade;
  NRXTableTopParsingConfig tabletopConfig = tableTopParsingConfig;
  NrxCollectionWords setWords = collectionWords;
  NrxWords sheetWords = words;
  ReadMember(settings, "march22RenamePenals", renamePenals);
  ReadMember(settings, "isSpecificColors", specificColors);
  ReadMember(settings, "UsePriceFromArticles", fromArticles);
  ReadMember(settings, "m700Parts", parts700);
  ReadMember(settings, "m900Parts", parts900);
  ReadMember(settings, "penals", penalParts);
  ReadMember(settings, "spicialColors700", colors700);
  ReadMember(settings, "spicialColorsEndFacades", colorsEnd);
  ReadMember(settings, "moduleSystemsStandard", standard);
  ReadMember(settings, "moduleSystemsTop", top);
  ReadMember(settings, "moduleSystemsEndFacade", endFacade);
  ReadMember(settings, "tableTopParsingConfig", tabletopConfig);
  ReadMember(settings, "collectionWords", setWords);
  ReadMember(settings, "words", sheetWords);
  // From here on nothing is read any more. Kept prices are not cleared here: the next pricing
  // notices the changed flags and stamps in RulesStateHolds.
  march22RenamePenals = renamePenals;
  isSpecificColors = specificColors;
  UsePriceFromArticles = fromArticles;
  m700Parts = std::move(parts700);
  m900Parts = std::move(parts900);
  penals = std::move(penalParts);
  spicialColors700 = std::move(colors700);
  spicialColorsEndFacades = std::move(colorsEnd);
  moduleSystemsStandard = std::move(standard);
  moduleSystemsTop = std::move(top);
  moduleSystemsEndFacade = std::move(endFacade);
  tableTopParsingConfig = tabletopConfig;
  collectionWords = std::move(setWords);
  words = std::move(sheetWords);
}

/* THE PRICE TEXT */

void PriceReaderNrxUpdater3::Take(NrxPriceReader2JsonData envelope) {
  // Replaces all ten sections, also with absent ones: a section missing from the envelope does not
  // survive from the previous list. The article dictionary is not part of the envelope and stays.
  furnituresPrices = std::move(envelope.prices);
  penalParsing = std::move(envelope.penalParsing);
  tableTopParsing = std::move(envelope.tableTopParsing);
  fiskaParsing = std::move(envelope.fiskaParsing);
  fiskaNrx1620Parsing = std::move(envelope.fiskaNrx1620Parsing);
  cornicesParsing = std::move(envelope.cornicesParsing);
  metalPropParsing = std::move(envelope.metalPropParsing);
  socleParsing = std::move(envelope.socleParsing);
  kavi20Parsing = std::move(envelope.kavi20Parsing);
  complexParsing = std::move(envelope.complexParsing);
  // Comes last, once the new sections are in place, so nothing gathered from the old list outlives
  // it.
  ClearAllModules();
}

// JSON null is answered with false and changes nothing. Other JSON that is no envelope throws
// PriceRuleError to the caller, whereas Read catches the error, logs it and returns false.
bool PriceReaderNrxUpdater3::LoadParser(const Json& json) {
  if (json.is_null()) return false;
  Take(NrxPriceReader2JsonData::FromJson(json));
  return true;
}

bool PriceReaderNrxUpdater3::Read(const std::string& text) {
  try {
    // Read whole before anything is taken.
    NrxPriceReader2JsonData envelope = NrxPriceReader2JsonData::FromText(text);
    Take(std::move(envelope));
  } catch (const std::exception& e) {
    engine::Log::Error("[" + RouterName() + "] " + e.what());
    return false;
  }
  return true;
}

void PriceReaderNrxUpdater3::FillDictionary(const JsonPriceData& data) {
  // No text at all leaves the present list alone. The result of Read is dropped, so a text that
  // fails shows only in the log.
  if (!data.json) return;
  Read(*data.json);
}

Json PriceReaderNrxUpdater3::EnvelopeJson() const {
  // The envelope's members in their order, written from the router's own sections (no copy).
  using router_kit::WriteValue;
  // The order of these assignments is the order of the members in the text; keep it equal to the
  // argument order of WriteEnvelopeText, which writes the same envelope for ToJson.
  Json j = Json::object();
  j["penalParsing"] = WriteValue(penalParsing);
  j["tableTopParsing"] = WriteValue(tableTopParsing);
  j["cornicesParsing"] = WriteValue(cornicesParsing);
  j["fiskaParsing"] = WriteValue(fiskaParsing);
  j["fiskaNrx1620Parsing"] = WriteValue(fiskaNrx1620Parsing);
  j["metalPropParsing"] = WriteValue(metalPropParsing);
  j["socleParsing"] = WriteValue(socleParsing);
  j["kavi20Parsing"] = WriteValue(kavi20Parsing);
  j["complexParsing"] = WriteValue(complexParsing);
  j["prices"] = WriteValue(furnituresPrices);
  return j;
}

// Returns the envelope's text and hands the router's name back through `routerName`, whose
// previous content is overwritten.
std::string PriceReaderNrxUpdater3::ToJson(std::string& routerName) {
  routerName = RouterName();
  return WriteEnvelopeText(penalParsing, tableTopParsing, cornicesParsing, fiskaParsing, fiskaNrx1620Parsing,
                           metalPropParsing, socleParsing, kavi20Parsing, complexParsing, furnituresPrices);
}

// Leaves every section present but in its default state, unlike a fresh envelope, where sections
// are absent. Written out now, the sections are objects and not null.
void PriceReaderNrxUpdater3::ResetParser() {
  furnituresPrices = PriceTable();
  penalParsing = NrxPenalParsing();
  tableTopParsing = NRXTableTopParsing();
  cornicesParsing = NRXPriceCornicesParsing();
  fiskaParsing = FiskaNRXParsing();
  fiskaNrx1620Parsing = FiskaNrx1620Parsing();
  metalPropParsing = NRXPriceMetalPropParsing();
  socleParsing = NRXSocleParsing();
  kavi20Parsing = NRXKavi20Parsing();
  complexParsing = NRXComplexParsing();
}

// A router that had no article dictionary still has none afterwards. Where there was one, the new
// dictionary is made while the old is still held, so its address differs and RulesStateHolds sees
// the change.
void PriceReaderNrxUpdater3::ClearPrices() {
  ResetParser();
  // The shop may share its dictionary: the router lets go of it instead of emptying it.
  if (nrxArticles) nrxArticles = std::make_shared<OrderedMap<std::string, std::string>>();
  ClearAllModules();
}

// Merges into `prices`: a key already there gets this router's price, other entries stay, and an
// absent table adds nothing.
void PriceReaderNrxUpdater3::FillAllModules(std::unordered_map<std::string, float>& prices) const {
  if (!furnituresPrices) return;
  prices.reserve(furnituresPrices->size());
  for (const auto& [key, price] : *furnituresPrices) prices[key] = price;
}

// Only lower-case keys of the table can be found, since the name is searched in lower case on both
// paths. A name that is not found gives 0, the same as an entry priced 0.
float PriceReaderNrxUpdater3::GetModulePriceByName(const std::string& name) const {
  if (!furnituresPrices) return 0.0f;
  // The key lowered into a kept buffer; a lower-case name is looked up as it is.
  if (engine::TextCase::IsLower(name)) {
    const float* price = furnituresPrices->Find(name);
    return price ? *price : 0.0f;
  }
  // One buffer per thread keeps its capacity between calls, so repeated look-ups need not
  // allocate. Its content is valid only until the next call on that thread.
  thread_local std::string key;
  engine::TextCase::ToLower(name, key);
  const float* price = furnituresPrices->Find(key);
  return price ? *price : 0.0f;
}

/* THE DOWNLOAD */

std::string PriceReaderNrxUpdater3::PriceFileAddress() const {
  return router_kit::ResourcesFileAddress(localPath);
}

void PriceReaderNrxUpdater3::LoadAndSavePriceFileFromServer() { StartTask(Download(PriceFileAddress())); }

engine::Task PriceReaderNrxUpdater3::Download(std::string address) {
  return router_kit::DownloadPriceFileAndDrop(address, kDownloadTimeoutSeconds);
}

/* PRICING */

// The stamps of everything of the list the rules read (each section, the flat table and the
// article tables in it) and of the settings' lists and words, the article dictionary's identity,
// and the settings' flags as they were.
struct PriceReaderNrxUpdater3::RulesState {
  // Must match the number of stamps listed in StampsOf. A larger value would compile and leave
  // zeros at the end; a smaller one does not compile.
  static constexpr std::size_t kStamps = 20;
  std::array<std::uint64_t, kStamps> stamps{};
  // Only compared, never dereferenced, so it may outlive the dictionary it pointed to.
  const void* articles = nullptr;
  bool march22RenamePenals = false, isSpecificColors = false, UsePriceFromArticles = false;

  // A list or word set that the rules start to read must be added here; otherwise its change would
  // go unnoticed and old prices would be replayed.
  static std::array<std::uint64_t, kStamps> StampsOf(const PriceReaderNrxUpdater3& r) {
    // The flat table gives two stamps, that of the section and that of the table inside it; an
    // absent table counts as 0, as does a missing article dictionary.
    const auto& prices = r.furnituresPrices.Optional();
    return {r.furnituresPrices.Stamp(),
            prices ? prices->Stamp() : std::uint64_t{0},
            r.penalParsing.Stamp(),
            r.tableTopParsing.Stamp(),
            r.cornicesParsing.Stamp(),
            r.fiskaParsing.Stamp(),
            r.fiskaNrx1620Parsing.Stamp(),
            r.metalPropParsing.Stamp(),
            r.socleParsing.Stamp(),
            r.kavi20Parsing.Stamp(),
            r.complexParsing.Stamp(),
            r.nrxArticles ? r.nrxArticles->Stamp() : std::uint64_t{0},
            r.nrxArticlePrice.Stamp(),
            r.m700Parts.Stamp(),
            r.m900Parts.Stamp(),
            r.penals.Stamp(),
            r.spicialColors700.Stamp(),
            r.spicialColorsEndFacades.Stamp(),
            r.collectionWords.Stamp(),
            r.words.Stamp()};
  }
  // The flags are plain booleans without a stamp, so they are compared by value.
  bool SettingsOf(const PriceReaderNrxUpdater3& r) const {
    return march22RenamePenals == r.march22RenamePenals && isSpecificColors == r.isSpecificColors &&
           UsePriceFromArticles == r.UsePriceFromArticles;
  }
  void TakeSettings(const PriceReaderNrxUpdater3& r) {
    march22RenamePenals = r.march22RenamePenals;
    isSpecificColors = r.isSpecificColors;
    UsePriceFromArticles = r.UsePriceFromArticles;
  }
};

// True when nothing the rules read has changed since the state was last taken. A false answer also
// takes the new state, so it comes once per change: asked again at once, it answers true. The
// caller must therefore drop the kept pieces on the first false.
bool PriceReaderNrxUpdater3::RulesStateHolds() {
  const PriceReaderNrxUpdater3& self = *this;
  // The first call has nothing to compare with, so it takes the state and answers false.
  if (!rulesState_) {
    rulesState_ = std::make_shared<RulesState>();
    rulesState_->TakeSettings(self);
    rulesState_->stamps = RulesState::StampsOf(self);
    rulesState_->articles = nrxArticles.get();
    return false;
  }
  RulesState& kept = *rulesState_;
  bool holds = kept.stamps == RulesState::StampsOf(self) && kept.articles == nrxArticles.get();
  // Tested apart from the stamps because changed flags must be stored as well as reported;
  // otherwise each later call would answer false and nothing would ever be replayed.
  if (!kept.SettingsOf(self)) {
    kept.TakeSettings(self);
    holds = false;
  }
  if (!holds) {
    kept.stamps = RulesState::StampsOf(self);
    kept.articles = nrxArticles.get();
  }
  return holds;
}

// Called after the rules have run, so that stamps moved by the pricing itself do not count as a
// change at the next piece. Flags and dictionary address are left as they were, so a change of
// those is still noticed.
void PriceReaderNrxUpdater3::StampRulesState() {
  if (rulesState_) rulesState_->stamps = RulesState::StampsOf(*this);
}

float PriceReaderNrxUpdater3::GetModulePrice(const PartsDictionary& parts) {
  BeginPricing();
  bool failed = false;
  // The name as the scene object holds it: no copy of it for each pricing.
  const float price = router_kit::GuardPricing(GetSceneObject().GetName(), 0.0f, [&] {
    // Raised before the rules and lowered after them: an exception leaves it raised, which tells a
    // failed piece from one whose rules returned 0.
    failed = true;
    const float bare = PriceOrReplay(parts);
    failed = false;
    return bare;
  });
  if (failed) {
    // A piece the guard zeroed is a piece without price, not a free one.
    const std::string* carcass = router_kit::Find(parts, "Корпус");
    const std::string* colour = router_kit::Find(parts, "Цвет");
    const std::string* ms = router_kit::Find(parts, "Модульная система");
    // The base method is called directly, so this entry skips the log line of the override. It is
    // added on a replayed failure too, because Replay throws again and ends here.
    FactoryRouter::AddNotFoundModuleData(carcass ? *carcass : std::string(), colour ? *colour : std::string(),
                                         ExportModuleType::Other, ms ? *ms : std::string(), "0");
  }
  RaiseNotFound();
  // The markup is applied outside the kept result. Pieces are kept at their bare price, so a
  // changed markup takes effect without clearing them.
  return price == 0.0f ? 0.0f : GetPriceWithMarkup(price, Markup());
}

float PriceReaderNrxUpdater3::PriceOrReplay(const PartsDictionary& parts) {
  // A router of a derived type prices by rules of its own, which may read what the state does not
  // cover: it keeps nothing.
  if (typeid(*this) != typeid(PriceReaderNrxUpdater3)) return PriceModule(parts);
  // Must precede the look-up below, or a piece priced under the old list could be found.
  if (!RulesStateHolds()) priced_.Clear();
  // The key: every part, name and value, in order.
  priced_.BeginKey();
  priced_.AddNamesAndValues(parts);
  // Find and Keep take no key: both work on the one built just above, so no other key may be begun
  // before Keep.
  if (const PricedPiece* piece = priced_.Find()) return Replay(*piece);
  PricedPiece piece;
  // Points at a local, so every way out of this function has to reset it before `piece` is moved
  // or destroyed.
  pricing_ = &piece;
  try {
    piece.bare = PriceModule(parts);
  } catch (const std::bad_alloc&) {
    // Not a failure of the rules: nothing kept.
    pricing_ = nullptr;
    StampRulesState();
    throw;
  } catch (const std::exception& e) {
    // The same parts fail the same way: kept with the message.
    pricing_ = nullptr;
    StampRulesState();
    // The steps recorded before the failure stay in the piece, so a replay reports the same lines
    // and misses and then fails with the same message.
    piece.failed = true;
    piece.error = e.what();
    priced_.Keep(std::move(piece));
    throw;
  } catch (...) {
    // An exception that is no std::exception carries no message to replay, so the piece is not
    // kept and will be priced afresh.
    pricing_ = nullptr;
    StampRulesState();
    throw;
  }
  pricing_ = nullptr;
  StampRulesState();
  // Read before the move on the next line, after which `piece` should not be used.
  const float bare = piece.bare;
  priced_.Keep(std::move(piece));
  return bare;
}

// Repeats the recorded steps in their order without running the rules. pricing_ is null here, and
// the steps go past the recording overrides, so nothing is recorded twice.
float PriceReaderNrxUpdater3::Replay(const PricedPiece& piece) {
  for (const PricingStep& step : piece.steps) {
    switch (step.kind) {
      case PricingStep::Kind::Line:
        // The key and its hash were computed at the first pricing and are reused, which spares
        // building them again.
        AddModuleDataUnderKey(step.key, step.keyHash, step.name, step.amount, step.price, step.color,
                              step.moduleSystem, step.type, step.size, step.moduleTag, step.article);
        break;
      case PricingStep::Kind::Miss:
        // In a Miss, `key` holds the finished log line and `article` the size text, as
        // AddNotFoundModuleData stored them.
        engine::Log::Info(step.key);
        FactoryRouter::AddNotFoundModuleData(step.name, step.color, step.type, step.moduleSystem, step.article);
        break;
      case PricingStep::Kind::Note:
        engine::Log::Info(step.name);
        break;
    }
  }
  // Whatever the type of the first exception, the replay throws PriceRuleError with its message.
  if (piece.failed) throw router_kit::PriceRuleError(piece.error);
  return piece.bare;
}

void PriceReaderNrxUpdater3::AddModuleData(const std::string& name, int amount, float price, const std::string& color,
                                           const std::string& moduleSystem, ExportModuleType exportModuleType,
                                           float size, const std::string& moduleTag, const std::string& article) {
  // During a recorded pricing the line is both stored and reported. Outside one, for example in a
  // derived router, it goes to the base class alone.
  if (pricing_) {
    // `step` refers into the vector, so nothing called below may append another step while it is
    // in use.
    PricingStep& step = pricing_->steps.emplace_back();
    step.kind = PricingStep::Kind::Line;
    step.type = exportModuleType;
    step.amount = amount;
    step.price = price;
    step.size = size;
    step.name = name;
    step.color = color;
    step.moduleSystem = moduleSystem;
    step.moduleTag = moduleTag;
    step.article = article;
    // The key is made of name, colour, module system and size. Amount, price, tag and article are
    // not in it, so lines differing only in those have equal keys.
    LineKeyOf(name, color, moduleSystem, size, step.key);
    step.keyHash = LineKeyHash(step.key);
    AddModuleDataUnderKey(step.key, step.keyHash, name, amount, price, color, moduleSystem, exportModuleType, size,
                          moduleTag, article);
    return;
  }
  FactoryRouter::AddModuleData(name, amount, price, color, moduleSystem, exportModuleType, size, moduleTag, article);
}

float PriceReaderNrxUpdater3::GetModulePrice(const std::string& vendorCode) {
  (void)vendorCode;
  // Both vendor-code overloads refuse with an exception instead of returning 0, which could pass
  // for a price. Neither goes through the guard, so the exception reaches the caller.
  throw std::logic_error("the Nrx router does not price by vendor code");
}

float PriceReaderNrxUpdater3::GetModulePrice(const std::string& vendorCodes, const PartsDictionary& parts) {
  (void)vendorCodes;
  (void)parts;
  throw std::logic_error("the Nrx router does not price by vendor codes");
}

void PriceReaderNrxUpdater3::AddNotFoundModuleData(const std::string& name, const std::string& color,
                                                   ExportModuleType exportModuleType, const std::string& moduleSystem,
                                                   const std::string& size) {
  if (pricing_) {
    PricingStep& step = pricing_->steps.emplace_back();
    step.kind = PricingStep::Kind::Miss;
    step.type = exportModuleType;
    step.name = name;
    step.color = color;
    step.moduleSystem = moduleSystem;
    // The size arrives as text while the step's own `size` takes a number, so it travels in
    // `article`; Replay reads it back from there.
    step.article = size;
    step.key = "AddNotFoundModuleData " + name;
    engine::Log::Info(step.key);
  } else {
    engine::Log::Info("AddNotFoundModuleData " + name);
  }
  FactoryRouter::AddNotFoundModuleData(name, color, exportModuleType, moduleSystem, size);
}

}  // namespace DuduverudIzeriv::NRXPriceReaderUpdate3

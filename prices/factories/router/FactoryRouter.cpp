/*
 * Turns price text into the parser a derived router supplies, and collects what its pricing rules
 * report. The loading entries end in LoadParser, and a list that was taken also drops the flat
 * list, which the next GetAllModulesPrice fills again from the new parser. Recording goes through
 * one keyed map, where the part's name, module system, colour and size decide whether a line is
 * added or summed. A pricing is expected to run BeginPricing, then the recording calls, then
 * RaiseNotFound, with the current module set beforehand, since lines and report take their GUID
 * from it.
 */
#include "prices/factories/router/FactoryRouter.h"

#include <charconv>
#include <cmath>
#include <exception>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/TextCase.h"
#include "engine/scene/SceneObject.h"
#include "furniture/FurnitureController.h"

namespace DuduverudIzeriv {

using router_kit::Json;

namespace {

// The size as a line key writes it (router_kit::DefaultFloatText), appended without a text of its
// own. A whole size below 100,000 is written as that integer: the shortest text of such a float
// is its digits, and the scientific form is never the shorter one there.
void AppendSizeText(float size, std::string& out) {
  // Negative zero compares equal here too, so both zeros give the key ending "0".
  if (size == 0.0f) {
    out += '0';
    return;
  }
  // The range test comes first so that the cast to int below cannot overflow; NaN and the
  // infinities fail the condition and go to the general text. 600.0 is written here as "600",
  // while 59.5 truncates to 59, differs and falls through.
  if (std::fabs(size) < 100000.0f && std::trunc(size) == size) {
    char digits[16];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, static_cast<int>(size));
    if (ec == std::errc()) {
      // to_chars writes no terminating zero, so the text is appended by its end pointer. The
      // longest one here, "-99999", takes 6 of the 16 characters.
      out.append(digits, end);
      return;
    }
  }
  out += router_kit::DefaultFloatText(size);
}

}  // namespace

std::string FactoryRouter::RouterName() const {
  return GetSceneObject().GetName();
}

/* LOADING */

bool FactoryRouter::LoadParserText(const std::string& text) {
  const Json json = router_kit::ParseJson(text);
  if (json.is_null()) return false;
  return LoadParser(json);
}

bool FactoryRouter::Read(const std::string& text) {
  // The parser form below answers a failure with false and no log, and leaves the flat list
  // standing because the parser it was built from still stands.
  if (Form() == ReadForm::Envelope) return ReadEnvelope(text);
  try {
    if (!LoadParserText(text)) return false;
  } catch (const std::exception&) {
    return false;
  }
  ClearAllModules();
  return true;
}

bool FactoryRouter::ReadEnvelope(const std::string& text) {
  // One parse of the text serves both readings.
  Json json;
  try {
    json = router_kit::ParseJson(text);
  } catch (const std::exception& e) {
    engine::Log::Error("[" + RouterName() + "] The price text does not read: " + e.what());
    // Dropping the flat list on a failure loses nothing: the parser is unchanged, and the next
    // request builds the list from it again.
    ClearAllModules();
    return false;
  }
  // An envelope carrying the list in `json`: taken when the list has its main table.
  if (json.is_object()) {
    const auto carried = json.find("json");
    // A "json" member that is absent, no string or empty is no failure; the whole text is then
    // tried as the list.
    if (carried != json.end() && carried->is_string() && !carried->get_ref<const std::string&>().empty()) {
      // The copy must be taken before FillFrom, because HasMainTable can judge the new list only
      // once it has replaced the old parser.
      KeepParser();
      JsonPriceData envelope;
      envelope.json = carried->get<std::string>();
      // FillFrom catches standard exceptions itself and answers false, so a list that does not
      // read still reaches the restore below.
      if (FillFrom(envelope) && HasParser() && HasMainTable()) {
        ClearAllModules();
        return true;
      }
      RestoreKeptParser();
    }
  }
  // Otherwise the text itself is the list.
  try {
    // The main table is not asked for here: a bare list counts as taken as soon as LoadParser
    // accepts it.
    if (json.is_null() || !LoadParser(json)) {
      engine::Log::Error("[" + RouterName() + "] The price text holds no price list");
      ClearAllModules();
      return false;
    }
  } catch (const std::exception& e) {
    engine::Log::Error("[" + RouterName() + "] The price text does not read: " + e.what());
    ClearAllModules();
    return false;
  }
  ClearAllModules();
  return true;
}

void FactoryRouter::FillDictionary(const JsonPriceData& data) { FillFrom(data); }

bool FactoryRouter::FillFrom(const JsonPriceData& data) {
  if (!data.json) {
    engine::Log::Error("[" + RouterName() + "] The price envelope carries no price list");
    return false;
  }
  try {
    if (!LoadParserText(*data.json)) {
      engine::Log::Error("[" + RouterName() + "] The price envelope's list is null");
      return false;
    }
  } catch (const std::exception& e) {
    engine::Log::Error("[" + RouterName() + "] The price list does not read: " + e.what());
    return false;
  }
  ClearAllModules();
  return true;
}

std::string FactoryRouter::ToJson(std::string& routerName) {
  routerName = RouterName();
  return engine::JsonDumpOrdered(HasParser() ? ParserJson() : Json(nullptr));
}

void FactoryRouter::ClearPrices() {
  ResetParser();
  ClearAllModules();
}

const std::unordered_map<std::string, float>& FactoryRouter::GetAllModulesPrice() {
  // An empty map doubles as the mark "not built", so a parser that yields no prices is asked again
  // at every call. The reference returned is to the member itself, whose contents go with the next
  // load or clear.
  if (allModules.empty()) {
    if (HasParser()) {
      // Begin and End must enclose the fill, since PutListed, which FillAllModules may use, writes
      // through the same listingNodes_.
      listingNodes_.Begin();
      FillAllModules(allModules);
      listingNodes_.End(allModules);
    } else {
      listingNodes_.Forget();
    }
  }
  return allModules;
}

float FactoryRouter::GetPriceWithMarkup(float price, float markup) {
  return router_kit::AddPercentToValue(price, markup);
}

/* NOMENCLATURE */

std::vector<ExportModuleData> FactoryRouter::GetModuleData(const std::string& module, const std::string& furnitureId) {
  std::vector<ExportModuleData> found;
  for (const auto& [key, line] : exportModulesData)
    if (line.moduleTag == module && line.furnitureId == furnitureId) found.push_back(line);
  return found;
}

void FactoryRouter::LineKeyOf(const std::string& name, const std::string& color, const std::string& moduleSystem,
                              float size, std::string& key) {
  // The key is composed in a local text and `key` is written last, so the arguments stay readable
  // until then. The 16 spare characters cover the three colons and a size text of up to 13.
  std::string written;
  written.reserve(name.size() + moduleSystem.size() + color.size() + 16);
  written.append(name).push_back(':');
  written.append(moduleSystem).push_back(':');
  written.append(color).push_back(':');
  AppendSizeText(size, written);
  if (engine::TextCase::IsLower(written))
    key = std::move(written);
  else
    engine::TextCase::ToLower(written, key);
}

const std::string& FactoryRouter::KeptLineKey(const std::string& name, const std::string& color,
                                              const std::string& moduleSystem, float size) {
  // Name "Shelf", system "Nrx", colour "Oak" and size 600 give "shelf:nrx:oak:600"; spellings that
  // differ only in case therefore share a line.
  lineKey_.clear();
  lineKey_.append(name).push_back(':');
  lineKey_.append(moduleSystem).push_back(':');
  lineKey_.append(color).push_back(':');
  AppendSizeText(size, lineKey_);
  // ToLower tells a lower-case key at once and copies it as it is (into storage kept between
  // keys): a key is read once to tell it, where a test of its own before would read it twice.
  engine::TextCase::ToLower(lineKey_, lowerLineKey_);
  return lowerLineKey_;
}

ExportModuleData* FactoryRouter::AddOrSumLine(const std::string& name, int amount, float price,
                                             const std::string& color, const std::string& moduleSystem,
                                             ExportModuleType exportModuleType, float size,
                                             const std::string& moduleTag, const std::string& vendorCode) {
  // `key` refers to lowerLineKey_, so no other key may be made before the line is stored.
  const std::string& key = KeptLineKey(name, color, moduleSystem, size);
  return AddOrSumLineUnderKey(key, exportModulesData.HashOf(key), name, amount, price, color, moduleSystem,
                              exportModuleType, size, moduleTag, vendorCode);
}

ExportModuleData* FactoryRouter::AddOrSumLineUnderKey(const std::string& key, std::size_t hash,
                                                     const std::string& name, int amount, float price,
                                                     const std::string& color,
                                                     const std::string& moduleSystem,
                                                     ExportModuleType exportModuleType, float size,
                                                     const std::string& moduleTag, const std::string& vendorCode) {
  const auto [entry, added] = exportModulesData.TryEmplaceHashed(key, hash);
  if (!added) {
    // Both values are added as given, the price not multiplied by the amount: 2 for 150 and then 1
    // for 75 make 3 for 225. The tag, vendor code and type of the first recording stay.
    entry->amount += amount;
    entry->price += price;
    // Null tells the callers that the line existed, so they leave its article and furniture GUID
    // alone.
    return nullptr;
  }
  ExportModuleData& line = *entry;
  line.name = name;
  line.amount = amount;
  line.price = price;
  line.moduleSystem = moduleSystem;
  line.color = color;
  line.moduleTag = moduleTag;
  line.exportModuleType = exportModuleType;
  line.size = size;
  line.vendorCode = vendorCode;
  return &line;
}

void FactoryRouter::AddModuleData(const std::string& name, int amount, float price, const std::string& color,
                                  const std::string& moduleSystem, ExportModuleType exportModuleType, float size,
                                  const std::string& moduleTag, const std::string& article) {
  if (ExportModuleData* line =
          AddOrSumLine(name, amount, price, color, moduleSystem, exportModuleType, size, moduleTag, article)) {
    line->article = article;
    if (currentModule_) line->furnitureId = currentModule_->GUID();
  }
}

void FactoryRouter::AddModuleDataUnderKey(const std::string& key, std::size_t hash, const std::string& name,
                                          int amount, float price, const std::string& color,
                                          const std::string& moduleSystem, ExportModuleType exportModuleType,
                                          float size, const std::string& moduleTag, const std::string& article) {
  // The key is not checked against the other arguments: it must be the one LineKeyOf makes of the
  // same name, colour, system and size, or the amounts are summed into a different line.
  if (ExportModuleData* line = AddOrSumLineUnderKey(key, hash, name, amount, price, color, moduleSystem,
                                                    exportModuleType, size, moduleTag, article)) {
    line->article = article;
    if (currentModule_) line->furnitureId = currentModule_->GUID();
  }
}

void FactoryRouter::AddModuleDataByVendorCode(const std::string& name, int amount, float price,
                                              const std::string& color, const std::string& moduleSystem,
                                              ExportModuleType exportModuleType, float size,
                                              const std::string& moduleTag, const std::string& vendorCode) {
  // The miss is reported without a size, and the line is recorded all the same, with price 0.
  if (price == 0.0f) AddNotFoundModuleData(name, color, exportModuleType, moduleSystem, "");
  AddOrSumLine(name, amount, price, color, moduleSystem, exportModuleType, size, moduleTag, vendorCode);
}

void FactoryRouter::AddNotFoundModuleData(const std::string& name, const std::string& color,
                                          ExportModuleType exportModuleType, const std::string& moduleSystem,
                                          const std::string& size) {
  NotFoundItemPrice item;
  if (!spareNotFound_.empty()) {
    item = std::move(spareNotFound_.back());
    spareNotFound_.pop_back();
    // The five fields below are overwritten, but the key is not among them; left in place, the key
    // of an earlier miss would go into Add with the new part.
    item.key.clear();
  }
  item.name = name;
  item.color = color;
  item.exportModuleType = exportModuleType;
  item.moduleSystem = moduleSystem;
  item.size = size;
  NotFoundModulePrice().Add(std::move(item));
}

NotFoundItmesPrice& FactoryRouter::NotFoundModulePrice() {
  if (!notFoundModulePrice_) notFoundModulePrice_.emplace();
  return *notFoundModulePrice_;
}

void FactoryRouter::BeginPricing() {
  if (!notFoundModulePrice_) return;
  // The items are moved out before Clear, which would otherwise discard the texts that the spare
  // list is there to keep.
  for (NotFoundItemPrice& item : notFoundModulePrice_->notFoundedElements) spareNotFound_.push_back(std::move(item));
  notFoundModulePrice_->Clear();
}

void FactoryRouter::RaiseNotFound() {
  // The report is tested directly rather than through NotFoundModulePrice(), which would create an
  // empty one.
  if (notFoundedRouter_.Empty() || !notFoundModulePrice_ || !notFoundModulePrice_->NotEmpty()) return;
  if (currentModule_) notFoundModulePrice_->SetRelatedFurniture(currentModule_->GUID());
  // The GUID is set before the copy so that handlers receive it. A handler that starts another
  // pricing empties the member, not the report it is reading.
  const NotFoundItmesPrice report = *notFoundModulePrice_;
  notFoundedRouter_.Invoke(report);
}

}  // namespace DuduverudIzeriv

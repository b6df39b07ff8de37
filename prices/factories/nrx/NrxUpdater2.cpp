#include "prices/factories/nrx/NrxUpdater2.h"

#include <array>
#include <cmath>
#include <exception>
#include <filesystem>
#include <new>
#include <stdexcept>
#include <string_view>

#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/core/TextCase.h"
#include "engine/scene/SceneObject.h"
#include "prices/ExelManager.h"
#include "prices/Quenvale3dPriceRouter.h"
#include "prices/factories/nrx/NrxRouter.h"
#include "prices/factories/router/RouterKit.h"
#include "prices/factories/router/RouterRegex.h"

namespace DuduverudIzeriv {

using nrx_old::Capitalised;
using nrx_old::CompiledPrices;
using nrx_old::CompileError;
using router_kit::Contains;
using router_kit::Find;
using router_kit::Json;
using router_kit::Lower;
using router_kit::Need;
using router_kit::PriceRuleError;
using router_kit::ReadMember;
using router_kit::RemoveAll;
using router_kit::ReplaceAll;
using router_kit::Trim;

/* THE OLDER TABLETOP RULES */

namespace nrx2 {

std::int32_t Gen2SimpleSize(const std::optional<std::string>& size) {
  if (!size) return 0;
  std::string text = *size;
  if (const std::size_t star = text.find('*'); star != std::string::npos) text = text.substr(0, star);
  const std::string rest = nrx_old::StripLetters(text, "()/");
  int value = 0;
  if (!router_kit::ParseInt(rest, value)) throw PriceRuleError("the tabletop size \"" + *size + "\" holds no length");
  return value;
}

namespace {
float PriceAt(const NRXTableTop& grid, std::size_t index) {
  if (!grid.prices || index >= grid.prices->size())
    throw PriceRuleError("the tabletop grid of " + std::to_string(grid.titleSize) + " has no price for its size " +
                         std::to_string(index + 1));
  return (*grid.prices)[index];
}
}  // namespace

float Gen2PriceBySize(const NRXTableTop& grid, std::int32_t size) {
  if (!grid.sizes) return -1.0f;
  const std::string s = std::to_string(size);
  for (std::size_t k = 0; k < grid.sizes->size(); ++k) {
    const std::string& e = (*grid.sizes)[k];
    const bool match = Contains(e, "*") ? Contains(e, s) : nrx_old::StripLetters(e, "()/*") == s;
    if (match) return PriceAt(grid, k);
  }
  return -1.0f;
}

float Gen2PriceByApproximateSize(const NRXTableTop& grid, float width) {
  if (!grid.sizes || grid.sizes->empty()) return 0.0f;
  const auto& s = *grid.sizes;
  const std::size_t n = s.size();
  auto length = [&](std::size_t k) { return static_cast<float>(Gen2SimpleSize(s[k])); };
  std::optional<std::size_t> index;
  for (std::size_t k = 0; k + 1 < n && !index; ++k) {
    const float a = length(k), b = length(k + 1);
    if (a == width)
      index = k;
    else if (b == width)
      index = k + 1;
    else if ((a < width && width < b) || (a > width && width > b))
      index = std::fabs(width - a) > std::fabs(width - b) ? k + 1 : k;
  }
  if (!index) index = std::fabs(width - length(0)) < std::fabs(width - length(n - 1)) ? 0 : n - 1;
  return PriceAt(grid, *index);
}

}  // namespace nrx2

/* FRAME */

void PriceReaderNrxUpdater2::Register() {
  ExelManager::RegisterRouterType(kTypeName, [](engine::SceneObject& o) -> engine::Component* {
    return o.AddComponent<PriceReaderNrxUpdater2>();
  });
}

void PriceReaderNrxUpdater2::ApplySettings(const nlohmann::ordered_json& settings) {
  router_kit::NeedObject(settings, "the settings of the Nrx second-generation router");
  std::vector<std::string> standard = moduleSystemsStandard, top = moduleSystemsTop;
  nrx_old::NrxOldWords w = words;
  ReadMember(settings, "moduleSystemsStandard", standard);
  ReadMember(settings, "moduleSystemsTop", top);
  ReadMember(settings, "words", w);
  moduleSystemsStandard = std::move(standard);
  moduleSystemsTop = std::move(top);
  words = std::move(w);
}

bool PriceReaderNrxUpdater2::Read(const std::string& text) {
  try {
    const Json json = router_kit::ParseJson(text);
    if (json.is_null()) throw PriceRuleError("the price text holds nothing");
    // Read whole before anything is taken; the members of later generations have no field here.
    NRXPriceReaderUpdate3::NrxPriceReader2JsonData envelope = NRXPriceReaderUpdate3::NrxPriceReader2JsonData::FromJson(json);
    furnituresPrices = envelope.prices ? std::move(*envelope.prices) : nrx2::PriceTable();
    penalParsing = std::move(envelope.penalParsing);
    tableTopParsing = std::move(envelope.tableTopParsing);
    cornicesParsing = std::move(envelope.cornicesParsing);
    fiskaParsing = std::move(envelope.fiskaParsing);
    fiskaNrx1620Parsing = std::move(envelope.fiskaNrx1620Parsing);
  } catch (const std::exception& e) {
    engine::Log::Error("[" + RouterName() + "] " + e.what());
    return false;
  }
  allModulesMade_ = false;
  return true;
}

void PriceReaderNrxUpdater2::FillDictionary(const JsonPriceData& data) {
  if (!data.json) {
    engine::Log::Error("[" + RouterName() + "] The price envelope carries no price list");
    return;
  }
  Read(*data.json);
}

std::string PriceReaderNrxUpdater2::ToJson(std::string& routerName) {
  routerName = RouterName();
  using router_kit::WriteValue;
  using NRXPriceReaderUpdate3::WriteValue;
  Json j = Json::object();
  j["penalParsing"] = penalParsing ? WriteValue(*penalParsing) : Json(nullptr);
  // The older records have no renamed penals, no facade table of a penal and no second colours.
  if (j["penalParsing"].is_object()) {
    j["penalParsing"].erase("march22RenamePenals");
    if (j["penalParsing"].contains("penals") && j["penalParsing"]["penals"].is_array())
      for (Json& penal : j["penalParsing"]["penals"]) penal.erase("facadesPrices");
  }
  j["tableTopParsing"] = tableTopParsing ? WriteValue(*tableTopParsing) : Json(nullptr);
  j["cornicesParsing"] = cornicesParsing ? WriteValue(*cornicesParsing) : Json(nullptr);
  j["fiskaParsing"] = fiskaParsing ? WriteValue(*fiskaParsing) : Json(nullptr);
  if (j["fiskaParsing"].is_object() && j["fiskaParsing"].contains("modules") && j["fiskaParsing"]["modules"].is_array())
    for (Json& module : j["fiskaParsing"]["modules"]) module.erase("secondColorPricePairs");
  j["fiskaNrx1620Parsing"] = fiskaNrx1620Parsing ? WriteValue(*fiskaNrx1620Parsing) : Json(nullptr);
  j["prices"] = WriteValue(furnituresPrices);
  return j.dump();
}

void PriceReaderNrxUpdater2::ClearPrices() {
  furnituresPrices = nrx2::PriceTable();
  penalParsing = nrx2::NrxPenalParsing();
  nrx2::NRXTableTopParsing tabletops;
  // The older sheets end their second part at row 77.
  tabletops.config->endSecondPartSizeRow = 77;
  tabletops.config->endSecondPartPriceRow = 77;
  tableTopParsing = std::move(tabletops);
  cornicesParsing = nrx2::NRXPriceCornicesParsing();
  fiskaParsing = nrx2::FiskaNRXParsing();
  fiskaNrx1620Parsing = nrx2::FiskaNrx1620Parsing();
  allModulesMade_ = false;
}

const std::unordered_map<std::string, float>& PriceReaderNrxUpdater2::GetAllModulesPrice() {
  if (!allModulesMade_) {
    allModules_.clear();
    for (const auto& [key, price] : furnituresPrices) allModules_[key] = price;
    allModulesMade_ = true;
  }
  return allModules_;
}

float PriceReaderNrxUpdater2::GetModulePriceByName(const std::string& name) const {
  // A name in lower case already is looked up as it is; any other is lowered into a kept buffer.
  if (engine::TextCase::IsLower(name)) {
    const float* price = furnituresPrices.Find(name);
    return price ? *price : 0.0f;
  }
  thread_local std::string key;
  engine::TextCase::ToLower(name, key);
  const float* price = furnituresPrices.Find(key);
  return price ? *price : 0.0f;
}

float PriceReaderNrxUpdater2::GetModulePrice(const std::string& vendorCode) {
  (void)vendorCode;
  throw std::logic_error("the Nrx second-generation router does not price by vendor code");
}

float PriceReaderNrxUpdater2::GetModulePrice(const std::string& vendorCodes, const PartsDictionary& parts) {
  (void)vendorCodes;
  (void)parts;
  throw std::logic_error("the Nrx second-generation router does not price by vendor codes");
}

std::optional<std::pair<std::string, std::string>> PriceReaderNrxUpdater2::SplitString(const std::string& arg) {
  return NRXPriceReaderUpdate3::PriceReaderNrxUpdater3::SplitString(arg);
}

std::optional<std::string> PriceReaderNrxUpdater2::CheckPath() const {
  std::error_code error;
  if (fullpath.empty() || !std::filesystem::is_regular_file(fullpath, error)) return std::nullopt;
  return fullpath;
}

/* THE SHEETS */

void PriceReaderNrxUpdater2::FillArrays(const std::string& text) {
  try {
    JsonExelData sheet;
    engine::JsonUtility::FromJsonOverwrite(text, sheet);
    nrx_old::Grid standard = nrx_old::MakeGrid(sheet.stringArray, sheet.stringArrayLength.x, sheet.stringArrayLength.y,
                                               "stringArray");
    nrx_old::Grid countertops = nrx_old::MakeGrid(sheet.countertopArray, sheet.countertopArrayLength.x,
                                                  sheet.countertopArrayLength.y, "countertopArray");
    nrx_old::Grid kitchens = nrx_old::MakeGrid(sheet.kitchenArray, sheet.kitchenArrayLength.x,
                                               sheet.kitchenArrayLength.y, "kitchenArray");
    nrx_old::Grid high = nrx_old::MakeGrid(sheet.highModulesArray, sheet.highModulesArrayLength.x,
                                           sheet.highModulesArrayLength.y, "highModulesArray");
    stringArray = std::move(standard);
    countertopArray = std::move(countertops);
    kitchenArray = std::move(kitchens);
    highModules = std::move(high);
  } catch (const std::exception& e) {
    engine::Log::Error("[" + RouterName() + "] The sheet text does not read: " + e.what());
  }
}

bool PriceReaderNrxUpdater2::ArrayToDictionary() {
  CompiledPrices out;
  out.Reserve(furnituresPrices.size());
  try {
    auto grid = [&](const std::optional<nrx_old::Grid>& g, const char* what, auto add) {
      if (!g) return;
      for (std::size_t r = 0; r < g->size(); ++r) {
        const auto& row = (*g)[r];
        for (std::size_t c = 2; c < row.size(); ++c) {
          if (!row[c]) continue;
          const float price = nrx_old::CellPrice(row[c], what, r, c);
          const auto& name = nrx_old::CellAt(*g, r, 1);
          if (!name) throw CompileError(std::string("the row ") + std::to_string(r + 1) + " of " + what + " has no name");
          add(*name, c, price);
        }
      }
    };
    grid(stringArray, "stringArray",
         [&](const std::string& n, std::size_t c, float p) { AddStandardModulePrice(out, n, c, p); });
    grid(highModules, "highModules",
         [&](const std::string& n, std::size_t c, float p) { AddTopModulePrice(out, n, c, p); });
    if (kitchenArray) {
      const std::vector<nrx_old::NrxPrintKit> kits = words->Kits();
      for (std::size_t r = 0; r < kitchenArray->size(); ++r) {
        const auto& title = nrx_old::CellAt(*kitchenArray, r, 0);
        if (!title) continue;
        for (const nrx_old::NrxPrintKit& kit : kits) {
          if (*title != kit.title) continue;
          const auto& cell = nrx_old::CellAt(*kitchenArray, r, 16);
          if (!cell) throw CompileError("the kit \"" + kit.title + "\" has no price in column 17");
          const float price = nrx_old::CellPrice(cell, "kitchenArray", r, 16);
          for (const std::string& print : kit.prints)
            out.Add("Фасад стандартный универсальный фотопечать " + print + " " + kit.length + " МДФ", price);
          break;
        }
      }
    }
    if (pencilArray) {
      static const char* const kNames[] = {"ПН 600", "ПНЯ 600", "ПН 400", "ПНЯ 400"};
      for (std::size_t r = 0; r < pencilArray->size(); r += 2) {
        const std::string name = r / 2 < 4 ? kNames[r / 2] : "";
        for (std::size_t c = 0; c < (*pencilArray)[r].size(); ++c) {
          const auto& first = (*pencilArray)[r][c];
          if (!first) continue;
          AddPencilModulePrice(out, name, c, first, nrx_old::CellAt(*pencilArray, r + 1, c));
        }
      }
    }
    if (metaboxesArray)
      for (std::size_t r = 0; r < metaboxesArray->size(); ++r) {
        const auto& name = nrx_old::CellAt(*metaboxesArray, r, 1);
        if (!name) continue;
        for (std::size_t c = 2; c < (*metaboxesArray)[r].size(); ++c)
          AddStandardModulePrice(out, *name, c, nrx_old::CellPrice((*metaboxesArray)[r][c], "metaboxesArray", r, c));
      }
  } catch (const std::exception& e) {
    engine::Log::Error("[" + RouterName() + "] The price sheets do not compile, the prices stay: " + e.what());
    return false;
  }
  furnituresPrices = std::move(out.Table());
  allModulesMade_ = false;
  return true;
}

void PriceReaderNrxUpdater2::AddStandardModulePrice(CompiledPrices& out, const std::string& name, std::size_t column,
                                                    float price) {
  if (column >= moduleSystemsStandard.size()) return;
  AddModule(out, Lower(moduleSystemsStandard[column]), Trim(Lower(ReplaceAll(name, "*", "х"))), price);
}

void PriceReaderNrxUpdater2::AddTopModulePrice(CompiledPrices& out, const std::string& name, std::size_t column,
                                               float price) {
  if (column >= moduleSystemsTop.size()) return;
  AddModule(out, Lower(moduleSystemsTop[column]), Trim(Lower(ReplaceAll(name, "*", "х"))), price);
}

void PriceReaderNrxUpdater2::AddModule(CompiledPrices& out, const std::string& ms, const std::string& n, float price) {
  const nrx_old::NrxOldWords& w = words;
  if (Contains(ms, w.brenna)) {
    // AddBrennaPrice: the three decor keys when the header lacks Pallith.
    if (!Contains(ms, w.pallith)) {
      for (const std::string* decor : {&w.pallith, &w.ostrel, &w.dunmere}) out.Add(w.brenna + " " + n + " " + *decor, price);
    } else {
      out.Add(w.brenna + " " + n, price);
    }
  } else if (Contains(ms, w.velbrik) || Contains(ms, w.sorvanta)) {
    // AddVelbrikOrSorvantaPrice.
    const bool both = Contains(ms, w.velbrik) && Contains(ms, w.sorvanta);
    if (Contains(ms, w.velbrik) && Contains(ms, w.lorvet)) {
      out.Add(w.velbrik + " " + n + " " + w.lorvet, price);
    } else if (both && Contains(ms, w.wendrick)) {
      out.Add(w.velbrik + " " + n + " " + w.wendrick, price);
      out.Add(w.sorvanta + " " + n + " " + w.wendrick, price);
    } else if (both && Contains(ms, w.tammor)) {
      out.Add(w.velbrik + " " + n + " " + w.tammor, price);
      out.Add(w.sorvanta + " " + n + " " + w.tammor, price);
    }
  } else if (Contains(ms, w.kimlo) || Contains(ms, w.tusvel)) {
    // AddKimloOrTusvelPrice.
    if (Contains(ms, w.tusvel) && Contains(ms, w.kimlo)) {
      out.Add(w.tusvel + " " + n, price);
      out.Add(w.kimlo + " " + n, price);
    } else if (Contains(ms, w.tusvel) && Contains(ms, "белый")) {
      out.Add(w.tusvel + " " + n + " белый", price);
      out.Add(w.tusvel + " " + n + " " + w.kelvane, price);
    }
  } else {
    out.Add(Trim(ms + " " + n), price);
  }
}

void PriceReaderNrxUpdater2::AddPencilModulePrice(CompiledPrices& out, const std::string& name, std::size_t column,
                                                  const std::optional<std::string>& firstPrice,
                                                  const std::optional<std::string>& secondPrice) {
  if (column >= moduleSystemsTop.size()) return;
  const nrx_old::NrxOldWords& w = words;
  const std::string& h = moduleSystemsTop[column];
  const std::string e = nrx_old::TrimEnd(h + " " + ReplaceAll(name, "*", "х"));
  auto number = [&](const std::optional<std::string>& text) {
    return nrx_old::CellPrice(text, "pencilArray", 0, column);
  };
  const float first = number(firstPrice), second = number(secondPrice);
  // Every key K gets the first price and K + "#1" the second (absent prices count 0).
  auto both = [&](const std::string& key) {
    out.Add(key, first);
    out.Add(CompiledPrices::KeyOf(key) + "#1", second);
  };
  if (Contains(h, w.brenna))
    for (const std::string* decor : {&w.ostrel, &w.pallith, &w.dunmere}) {
      const std::string key = Capitalised(w.brenna) + " " + e + " " + Capitalised(*decor);
      if (firstPrice) out.Add(key, first);
      if (secondPrice) out.Add(CompiledPrices::KeyOf(key) + "#1", second);
    }
  if (Contains(h, w.kimlo) && Contains(h, w.tusvel)) {
    const std::string x = ReplaceAll(e, "*", "х");
    both(Capitalised(w.kimlo) + " " + x);
    both(Capitalised(w.tusvel) + " " + x);
  }
  if (Contains(h, w.tusvel) && Contains(h, "белый")) {
    const std::string x = ReplaceAll(e, "*", "х");
    both(Capitalised(w.tusvel) + " " + x + " Белый");
    both(Capitalised(w.tusvel) + " " + x + " " + Capitalised(w.kelvane));
  }
  if (Contains(h, w.velbrik) || Contains(h, w.sorvanta)) {
    const bool pair = Contains(h, w.velbrik) && Contains(h, w.sorvanta);
    auto line = [&](const std::string& collection, const std::string& decor) {
      return Capitalised(collection) + " " + Capitalised(decor) + " " + e;
    };
    if (pair && Contains(h, w.tammor)) {
      both(line(w.sorvanta, w.tammor));
      both(line(w.velbrik, w.tammor));
    }
    if (pair && Contains(h, w.wendrick)) {
      both(line(w.velbrik, w.wendrick));
      both(line(w.sorvanta, w.wendrick));
    }
    if (Contains(h, w.velbrik) && Contains(h, w.lorvet)) both(line(w.velbrik, w.lorvet));
  }
  if (firstPrice) {
    out.AddIfAbsent(e, first);
    out.AddIfAbsent(CompiledPrices::KeyOf(e) + "#1", second);
  }
}

/* PRICING */

std::array<std::uint64_t, 7> PriceReaderNrxUpdater2::Stamps() const {
  return {penalParsing.Stamp(), tableTopParsing.Stamp(),     cornicesParsing.Stamp(), fiskaParsing.Stamp(),
          fiskaNrx1620Parsing.Stamp(), furnituresPrices.Stamp(), words.Stamp()};
}

float PriceReaderNrxUpdater2::GetModulePrice(const PartsDictionary& parts) {
  if (!penalParsing) return 0.0f;
  // The kept pieces answer for the list, words and markup they were priced under.
  if (!rulesState_ || rulesState_->stamps != Stamps() || rulesState_->markup != Markup()) {
    priced_.Clear();
    if (!rulesState_) rulesState_.emplace();
    rulesState_->stamps = Stamps();
    rulesState_->markup = Markup();
  }
  priced_.BeginKey();
  priced_.AddNamesAndValues(parts);
  if (const PricedPiece* piece = priced_.Find()) {
    if (!piece->failed) return piece->price;
    engine::Log::Error("[" + RouterName() + "] " + piece->error);
    return 0.0f;
  }
  PricedPiece piece;
  try {
    piece.price = PriceModule(parts);
  } catch (const std::bad_alloc& e) {
    // Not a failure of the rules: logged as the guard logs it, nothing kept.
    rulesState_->stamps = Stamps();
    engine::Log::Error("[" + RouterName() + "] " + e.what());
    return 0.0f;
  } catch (const std::exception& e) {
    // The same parts fail the same way: kept with the message, logged as the guard logs it.
    rulesState_->stamps = Stamps();
    piece.failed = true;
    piece.error = e.what();
    engine::Log::Error("[" + RouterName() + "] " + piece.error);
    priced_.Keep(std::move(piece));
    return 0.0f;
  }
  // The rules reach the sections through non-const access: their stamps are read again.
  rulesState_->stamps = Stamps();
  const float price = piece.price;
  priced_.Keep(std::move(piece));
  return price;
}

namespace {

bool Given(const PartsDictionary& parts, const std::string& key) {
  const std::string* value = router_kit::Find(parts, key);
  return value && !value->empty();
}

bool HoldsAny(const std::string& text, std::initializer_list<std::string_view> parts) {
  for (std::string_view part : parts)
    if (!part.empty() && Contains(text, part)) return true;
  return false;
}

// The thickness in a tabletop text: every Latin and Russian letter and parenthesis removed.
std::int32_t Thickness(const std::string& text) {
  int value = 0;
  if (!router_kit::ParseInt(nrx_old::StripLetters(text, "()", true), value))
    throw PriceRuleError("the tabletop \"" + text + "\" names no thickness");
  return value;
}

}  // namespace

float PriceReaderNrxUpdater2::PriceModule(const PartsDictionary& parts) {
  const nrx_old::NrxOldWords& w = words;
  // The capitalised words, made once per word set (compared word by word, no text made).
  const std::array<const std::string*, 13> source = {&w.brenna, &w.tusvel,  &w.velbrik, &w.sorvanta, &w.fiska,
                                                     &w.lomvey,  &w.pallith, &w.ostrel,  &w.dunmere,  &w.kelvane,
                                                     &w.tammor,  &w.lorvet,  &w.wendrick};
  const auto current = [&] {
    if (!caps_ || caps_->of.size() != source.size()) return false;
    for (std::size_t i = 0; i < source.size(); ++i)
      if (std::string_view(caps_->of[i]) != std::string_view(*source[i])) return false;
    return true;
  };
  if (!current()) {
    Caps c;
    c.brenna = Capitalised(w.brenna);
    c.tusvel = Capitalised(w.tusvel);
    c.velbrik = Capitalised(w.velbrik);
    c.sorvanta = Capitalised(w.sorvanta);
    c.fiska = Capitalised(w.fiska);
    c.lomvey = Capitalised(w.lomvey);
    c.pallith = Capitalised(w.pallith);
    c.ostrel = Capitalised(w.ostrel);
    c.dunmere = Capitalised(w.dunmere);
    c.kelvane = Capitalised(w.kelvane);
    c.tammor = Capitalised(w.tammor);
    c.lorvet = Capitalised(w.lorvet);
    const std::string wendrick = Capitalised(w.wendrick);
    c.lines = {c.velbrik + " " + c.lorvet, c.velbrik + " " + wendrick, c.sorvanta + " " + wendrick,
               c.velbrik + " " + c.tammor, c.sorvanta + " " + c.tammor};
    c.fiska20 = c.fiska + " 2.0";
    c.fiska16 = c.fiska + " 1.6";
    for (const std::string* word : source) c.of.push_back(*word);
    caps_ = std::move(c);
  }
  const Caps& cap = *caps_;
  const std::string &brenna = cap.brenna, &tusvel = cap.tusvel, &velbrik = cap.velbrik, &sorvanta = cap.sorvanta,
                    &fiska = cap.fiska, &lomvey = cap.lomvey;
  const std::string &pallith = cap.pallith, &ostrel = cap.ostrel, &dunmere = cap.dunmere, &kelvane = cap.kelvane,
                    &tammor = cap.tammor, &lorvet = cap.lorvet;
  const std::string* carcass = router_kit::Find(parts, "Корпус");
  const std::string* colour = router_kit::Find(parts, "Цвет");
  const std::string* colour2 = router_kit::Find(parts, "Цвет2");
  const std::string* ms = router_kit::Find(parts, "Модульная система");

  // 1. A tall cabinet.
  if (carcass && colour && colour2 && ms && penalParsing)
    if (const auto* p = penalParsing->GetPenalByName(*carcass)) {
      const std::string k = Lower(*ms);
      float up = p->GetFacadeUpPriceByKitchenName(k), down = p->GetFacadeDownPriceByKitchenName(k);
      if (HoldsAny(*ms, {brenna, tusvel, velbrik, sorvanta})) {
        auto colours = [&](const std::string& collection, std::initializer_list<std::string_view> decors) {
          if (!Contains(*ms, collection)) return;
          if (HoldsAny(*colour, decors)) up = p->GetFacadeUpPriceByKitchenNameAndColor(k, *colour);
          if (HoldsAny(*colour2, decors)) down = p->GetFacadeDownPriceByKitchenNameAndColor(k, *colour2);
        };
        colours(brenna, {pallith, ostrel, dunmere});
        colours(tusvel, {"Белый", kelvane});
        colours(velbrik, {tammor, w.wendrickFragment, lorvet});
        colours(sorvanta, {tammor, w.wendrickFragment});
      }
      return WithMarkup(up + p->corpusPrice + down);
    }

  // 2. Fiska 16/20.
  if (carcass && colour && colour2 && fiskaNrx1620Parsing) {
    const std::string postfix = Contains(*carcass, cap.fiska20)   ? "2.0"
                                : Contains(*carcass, cap.fiska16) ? "1.6"
                                                                  : "";
    if (const auto* row = fiskaNrx1620Parsing->GetModuleByPostfix(postfix))
      return WithMarkup(row->corpusPrice + row->GetFacadeUpPriceByColor(Lower(*colour)) +
                        row->GetFacadeDownPriceByColor(Lower(*colour2)));
  }

  // 3. A tabletop.
  const std::string* size = router_kit::Find(parts, "Размер");
  if (carcass && size && Contains(*carcass, "Столешница") && tableTopParsing)
    if (const auto* t = tableTopParsing->FindTableTopByTitleSize(Thickness(*carcass))) {
      std::string length = *size;
      for (const char* mark : {"х", "x"})
        if (const std::size_t at = length.find(mark); at != std::string::npos) length = length.substr(0, at);
      float value = 0.0f;
      if (!router_kit::ParseDecimal(length, value, true))
        throw PriceRuleError("the tabletop size \"" + *size + "\" holds no length");
      return WithMarkup(nrx2::Gen2PriceByApproximateSize(*t, value));
    }

  // 4. A photo print.
  if (const std::string* print = router_kit::Find(parts, "Фотопечать")) {
    std::string joined;
    for (const std::string& piece : router_kit::Words(*print)) joined += (joined.empty() ? "" : " ") + piece;
    return WithMarkup(GetModulePriceByName("Фасад стандартный универсальный фотопечать " + joined + " МДФ"));
  }

  // 5. A ready-made set.
  if (const std::string* complex = router_kit::Find(parts, "Комплексный объект"))
    return WithMarkup(GetModulePriceByName(RemoveAll(RemoveAll(*complex, " ст Я-к"), " ст Ве-к")));

  // 6. A standard module.
  std::string f = router_kit::Find(parts, "Фасад") ? *router_kit::Find(parts, "Фасад") : std::string();
  if (Contains(f, fiska)) f = Need(parts, "Корпус");

  if (carcass && ms && Contains(*carcass, "Карниз")) {
    const std::string name =
        colour && HoldsAny(*ms, {velbrik, sorvanta, lomvey}) ? *ms + " " + *colour : *ms;
    const float price = cornicesParsing ? cornicesParsing->GetPriceByName(name) : -1.0f;
    return price != -1.0f ? WithMarkup(price) : 0.0f;
  }

  std::string c;
  if (carcass) {
    std::string k = *carcass;
    static const router_kit::RouterRegex kLetterF("[а-я]+ф\\s+\\d+");
    // The pattern needs the letter "ф": the search runs only on a text that has one.
    if ((Contains(k, "ф") || Contains(k, "Ф")) && kLetterF.Search(k)) k = RemoveAll(RemoveAll(k, "ф"), "Ф");
    if (Contains(k, "ПЛК") || k == "П 700") k = RemoveAll(k, " ");
    // Kept in lower case (the key's form): the blank before the name leaves the name's lower case
    // as it is alone.
    c = "корпус универсальный серый ";
    if (engine::TextCase::IsLower(k)) c += k;
    else c += Lower(k);
  }

  float t2 = 0.0f;
  if (const std::string* top = router_kit::Find(parts, "Столешница2")) {
    const std::vector<std::string> fields = router_kit::Split(*top, "|");
    if (fields.size() == 3 && tableTopParsing) {
      int length = 0;
      if (!router_kit::ParseInt(fields[2], length))
        throw PriceRuleError("the tabletop width \"" + fields[2] + "\" is no number");
      if (const auto* t = tableTopParsing->FindTableTopByTitleSize(Thickness(fields[0]))) {
        t2 = nrx2::Gen2PriceBySize(*t, length);
        if (t2 == -1.0f) t2 = nrx2::Gen2PriceByApproximateSize(*t, static_cast<float>(length));
      }
    }
  }

  const std::vector<std::string>& lines = cap.lines;
  auto holdsLine = [&](const std::string& text) {
    for (const std::string& line : lines)
      if (Contains(text, line)) return true;
    return false;
  };
  auto isBrennaDecor = [&](const std::string& value) {
    const std::string l = Lower(value);
    return l == w.pallith || l == w.ostrel || l == w.dunmere;
  };
  auto isTusvelDecor = [&](const std::string& value) {
    const std::string l = Lower(value);
    return l == "белый" || l == w.kelvane;
  };

  // The first facade.
  bool fLine = holdsLine(f);
  if (!fLine && Given(parts, "Цвет") && Contains(f, *colour)) {
    f = RemoveAll(f, *colour + " ");
    fLine = holdsLine(f);
  }
  if (fLine && colour && carcass && ms) f = Trim(*ms) + " " + Trim(*carcass) + " " + Trim(*colour);
  if (Contains(f, brenna)) {
    if (Given(parts, "Цвет")) {
      if (isBrennaDecor(*colour)) f += " " + *colour;
    } else {
      f = Need(parts, "Модульная система") + " " + Need(parts, "Корпус");
    }
  }
  if (Contains(f, tusvel) && colour && isTusvelDecor(*colour)) f += " " + *colour;
  std::string v = f;
  router_kit::RemoveEach(v, {" левый", " правый"});

  if (carcass && ms && Contains(*carcass, "601")) {
    std::string k = *carcass;
    if (Contains(k, "П 601")) k = RemoveAll(k, " ");
    const bool withColour =
        Given(parts, "Цвет") &&
        (*ms == sorvanta || Contains(*ms, velbrik) ||
         (Contains(*ms, brenna) && HoldsAny(*colour, {pallith, ostrel, dunmere})) ||
         (Contains(*ms, tusvel) && HoldsAny(*colour, {"Белый", kelvane})));
    v = Lower(withColour ? *ms + " " + Trim(k) + " " + *colour : *ms + " " + k);
    c = "корпус универсальный серый " + ReplaceAll(*carcass, "601", "600");
  }

  router_kit::ReplaceAllIn(v, "СН 600", "СН 600М");
  if (carcass && *carcass == "П 700") router_kit::ReplaceAllIn(v, "П 700", "П700");
  router_kit::ReplaceAllIn(v, "СМЯ ", "СМЯ");
  router_kit::ReplaceAllIn(v, "КМЯ ", "КМЯ");

  float facades = v.empty() ? 0.0f : GetModulePriceByName(v);

  // The second facade.
  if (const std::string* second = router_kit::Find(parts, "Фасад2")) {
    std::string f2 = Contains(*second, fiska) ? Need(parts, "Корпус") : *second;
    if (!holdsLine(f2) && Given(parts, "Цвет2") && Contains(f2, *colour2)) f2 = RemoveAll(f2, *colour2 + " ");
    if (Contains(f2, brenna) && Given(parts, "Цвет2") && isBrennaDecor(*colour2)) f2 += " " + *colour2;
    if (Contains(f2, tusvel) && colour2 && isTusvelDecor(*colour2)) f2 += " " + *colour2;
    v = RemoveAll(RemoveAll(Lower(f2), " левый"), " правый");
    if (!v.empty()) facades += GetModulePriceByName(v + "#1");
  }

  if (facades == 0.0f && !v.empty())
    facades = GetModulePriceByName(ReplaceAll(ReplaceAll(Lower(v), "смя", "ся "), "кмя", "ск2 "));

  float carcassPrice = 0.0f;
  if (!c.empty()) {
    std::string& key = c;
    if (!engine::TextCase::IsLower(key)) key = Lower(key);
    router_kit::ReplaceAllIn(key, "сн 600", "сн 600м");
    router_kit::ReplaceAllIn(key, "су 1050", "су 1000");
    router_kit::ReplaceAllIn(key, "кмя ", "кмя");
    router_kit::ReplaceAllIn(key, "смя ", "смя");
    carcassPrice = GetModulePriceByName(key);
  }

  if (ms && carcass && colour && fiskaParsing && Contains(Lower(*ms), w.fiska)) {
    const NRXPriceReaderUpdate3::FiskaNRXModule* m =
        *carcass == "ДС 800"    ? fiskaParsing->GetFiskaNRXModuleByFacadeNameAndCorpusName("ДС/ДСМ 800", "ДС 800")
        : *carcass == "ДСМ 800" ? fiskaParsing->GetFiskaNRXModuleByFacadeNameAndCorpusName("ДС/ДСМ 800", "ДСМ 800")
                                : fiskaParsing->GetFiskaNRXModuleByFacadeName(*carcass);
    if (!m) m = fiskaParsing->GetFiskaNRXModuleByCorpusName(*carcass);
    if (m) {
      facades = m->GetPriceByColor(*colour);
      carcassPrice = m->corpusPrice;
    }
  }

  return WithMarkup(facades) + WithMarkup(carcassPrice) + WithMarkup(t2);
}

}  // namespace DuduverudIzeriv

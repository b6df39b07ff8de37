#pragma once
// PriceReaderNrxUpdater2: the second-generation price router of the factory Nrx. A reader and a
// calculator only (no nomenclature, no report of parts without price, no article list): it holds
// the flat price dictionary and five sections of its price envelope (tall cabinets, tabletop
// grids, cornices, Fiska and Fiska 16/20) and prices a placed piece by its own rules, the markup
// added to each part.
//
// Its price text is the second-generation envelope (penalParsing, tableTopParsing,
// cornicesParsing, fiskaParsing, fiskaNrx1620Parsing, prices): Read(text) takes it as a whole or
// changes nothing (logged); ToJson writes exactly these members. The sheet grids compile into a
// new dictionary that replaces the old one only when the whole compile ends.
//
// Its tabletop grids read sizes by the older rules (a comma is not removed from a size text, no
// corner mode): Gen2SimpleSize, Gen2PriceBySize and Gen2PriceByApproximateSize below.
//
// Settings: "moduleSystemsStandard", "moduleSystemsTop" (the module-system header of each price
// column, by index) and "words" (NrxOldWords).
//
// Main thread only.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "prices/factories/nrx/NrxOldSheets.h"
#include "prices/factories/nrx/NrxOldWords.h"
#include "prices/factories/nrx/NrxRecords.h"
#include "prices/factories/router/PlainCalculator.h"
#include "prices/factories/router/Stamped.h"
#include "prices/factories/router/PricedPieces.h"
#include "prices/factories/router/StampedOptional.h"
#include "prices/model/IRouterSettings.h"

namespace DuduverudIzeriv {

namespace nrx2 {
using NRXPriceReaderUpdate3::FiskaNRXParsing;
using NRXPriceReaderUpdate3::FiskaNrx1620Parsing;
using NRXPriceReaderUpdate3::NRXPriceCornicesParsing;
using NRXPriceReaderUpdate3::NrxPenalParsing;
using NRXPriceReaderUpdate3::NRXTableTop;
using NRXPriceReaderUpdate3::NRXTableTopParsing;
using NRXPriceReaderUpdate3::PriceTable;

// The length of a size text: the part before the first "*", every Russian letter а–я (either
// case, not ё), "(", ")" and "/" removed, read as a decimal integer; 0 for an absent text;
// PriceRuleError when the rest is no integer (a comma stays and fails).
std::int32_t Gen2SimpleSize(const std::optional<std::string>& size);
// The price of the first size that matches `size` exactly (an entry with "*" when it holds the
// digits; otherwise the entry without letters, parentheses, slashes and "*" equal to them); -1.
float Gen2PriceBySize(const NRXTableTop& grid, std::int32_t size);
// The price of the size nearest to `width` (neighbouring pairs first, then the nearer end).
float Gen2PriceByApproximateSize(const NRXTableTop& grid, float width);
}  // namespace nrx2

class PriceReaderNrxUpdater2 : public PlainCalculator, public IRouterSettings {
 public:
  static constexpr const char* kTypeName = "PriceReaderNrxUpdater2";
  static void Register();

  /* FIELDS */
  bool septemberPrice = true;
  bool readingFromNewFile = false;
  // The sections, stamped so that the kept pricings see any change of them (as the dictionary's
  // own stamp does for it).
  router_kit::StampedOptional<nrx2::NrxPenalParsing> penalParsing;
  router_kit::StampedOptional<nrx2::NRXTableTopParsing> tableTopParsing;
  router_kit::StampedOptional<nrx2::NRXPriceCornicesParsing> cornicesParsing;
  router_kit::StampedOptional<nrx2::FiskaNRXParsing> fiskaParsing;
  router_kit::StampedOptional<nrx2::FiskaNrx1620Parsing> fiskaNrx1620Parsing;
  nrx2::PriceTable furnituresPrices;
  std::int32_t arrayRowCount = 0, arrayColCount = 20;
  std::int32_t countertopColName = 0, countertopColPrice = 3;
  std::vector<std::string> moduleSystemsStandard, moduleSystemsTop;
  std::optional<nrx_old::Grid> stringArray, metaboxesArray, highModules, countertopArray, kitchenArray, pencilArray;
  // Stamped: a pricing tells by its stamp, not text by text, that the words are as they were (a
  // word is changed through `words->`, or the words given whole).
  router_kit::Stamped<nrx_old::NrxOldWords> words;

  /* IExelReader */
  // The envelope; a text that does not read is logged, answers false and changes nothing.
  bool Read(const std::string& text) override;
  bool Read() override { return false; }
  bool ReadFromPath(const std::string& filepath) override {
    (void)filepath;
    return false;
  }
  // Reads the envelope carried in `data.json`; a failure is logged and swallowed.
  void FillDictionary(const JsonPriceData& data) override;
  std::string ToJson(std::string& routerName) override;
  // A new empty dictionary and a new empty record of each section.
  void ClearPrices() override;
  std::optional<std::vector<std::string>> GetAvailablePriceCategories() override { return std::nullopt; }

  /* IFurnitureCalculator */
  // The rules below under one guard: a failure is logged and prices 0; 0 without a penal section.
  // A piece priced again with the same parts (every name and value, in order) is answered by
  // the price, or the failure, its rules gave the last time, while nothing they read may have
  // changed: the sections and the dictionary (their stamps: replaced, reset or reached through a
  // non-const access), the words (their stamp: given whole or reached through `words->`) and the
  // markup (compared with its copy at each pricing).
  float GetModulePrice(const PartsDictionary& parts) override;
  // The pieces whose pricing is kept.
  std::size_t KeptPricings() const { return priced_.Size(); }
  // Not supported (the vendor-code flags are false): std::logic_error.
  float GetModulePrice(const std::string& vendorCode) override;
  float GetModulePrice(const std::string& vendorCodes, const PartsDictionary& parts) override;
  const std::unordered_map<std::string, float>& GetAllModulesPrice() override;

  /* IRouterSettings */
  void ApplySettings(const nlohmann::ordered_json& settings) override;

  /* OTHER */
  // The price under the lower-cased name; 0 when absent.
  float GetModulePriceByName(const std::string& name) const;
  // The standard, countertop, kitchen and top-module grids of a sheet text (JsonExelData); a text
  // that does not read, or claims more cells than it holds, is logged and changes nothing.
  void FillArrays(const std::string& text);
  // Compiles the dictionary from the grids into a new one, which replaces the old one only when
  // the compile ends: a cell that is no number or a key entered twice is logged, the old prices
  // stay and the answer is false.
  bool ArrayToDictionary();
  // `arg` with its first word that holds "/" replaced by the word's part before and after it.
  static std::optional<std::pair<std::string, std::string>> SplitString(const std::string& arg);
  // A read stream's file: `fullpath` when that file exists, else none.
  std::optional<std::string> CheckPath() const;
  bool OpenXLsxFile() { return false; }

 private:
  void AddStandardModulePrice(nrx_old::CompiledPrices& out, const std::string& name, std::size_t column, float price);
  void AddTopModulePrice(nrx_old::CompiledPrices& out, const std::string& name, std::size_t column, float price);
  void AddModule(nrx_old::CompiledPrices& out, const std::string& ms, const std::string& name, float price);
  void AddPencilModulePrice(nrx_old::CompiledPrices& out, const std::string& name, std::size_t column,
                            const std::optional<std::string>& firstPrice, const std::optional<std::string>& secondPrice);
  float PriceModule(const PartsDictionary& parts);
  float WithMarkup(float price) { return GetPriceWithMarkup(price, Markup()); }

  // The capitalised words the module rules compare, and the word set they were made of.
  struct Caps {
    std::vector<std::string> of;  // the words, in the order WordsOfCaps lists them
    std::string brenna, tusvel, velbrik, sorvanta, fiska, lomvey, pallith, ostrel, dunmere, kelvane, tammor, lorvet;
    std::string fiska20, fiska16;  // "Fiska 2.0" and "Fiska 1.6", the Fiska 16/20 carcass marks
    std::vector<std::string> lines;  // the five decor-variant lines
  };
  std::optional<Caps> caps_;

  // What the rules gave for a piece: its price with the markup, or the failure's message.
  struct PricedPiece {
    float price = 0.0f;
    bool failed = false;
    std::string error;
  };
  // The stamps of the sections, the dictionary and the words, and the markup, the kept pieces
  // were priced under.
  struct RulesState {
    std::array<std::uint64_t, 7> stamps{};
    float markup = 0.0f;
  };
  std::array<std::uint64_t, 7> Stamps() const;
  router_kit::PricedPieces<PricedPiece> priced_;
  std::optional<RulesState> rulesState_;
  std::unordered_map<std::string, float> allModules_;
  bool allModulesMade_ = false;
};

}  // namespace DuduverudIzeriv

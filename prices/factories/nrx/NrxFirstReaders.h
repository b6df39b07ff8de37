#pragma once
// The first readers of the factory Nrx and its updated reader: PriceReaderNRX, PriceReaderNrx1
// and PriceReaderNrxUpdated. Each keeps one price dictionary (lower-case key -> whole-number
// price) as its only price state and prices a placed piece as the sum of a facade, a carcass and
// a tabletop entry.
//
// - PriceReaderNRX reads a sheet text of three grids (main sheet, countertops, kitchen sets) into
//   its dictionary; no markup.
// - PriceReaderNrx1 never reads sheets: it adopts a ready dictionary (a price envelope), builds
//   kitchen-carcass, "Фасад " and "Столешница " keys and adds the markup to each part.
// - PriceReaderNrxUpdated reads six grids (main, metaboxes, high modules, countertops, kitchen
//   sets, pencil cases), with decor variants, countertop edge and end-panel words, print kits one
//   key per print, Fiska whole-kitchen keys and pencil pairs ("#1"), and adds the markup to each
//   part.
//
// A compile goes into a new dictionary that replaces the old one only when it ends: a cell or
// countertop size that is no number, a key entered twice or a sheet text that does not read is
// logged ("Error " and the reason), answers false and keeps the old prices. Every Read(text)
// rebuilds from the text. Numbers are read with the invariant point (a comma accepted) and the
// countertop keys written with a point, so a list compiled on any device gives the same keys.
//
// The price-file download (Nrx1 and the updated reader) is a frame-driven task with a time limit;
// a failure is logged and shown as a toast, and the file is not kept: the prices come through
// the price manager's own roads.
//
// Settings: "words" (NrxOldWords). Main thread only.

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/tasks/Task.h"
#include "prices/factories/nrx/NrxOldSheets.h"
#include "prices/factories/nrx/NrxOldWords.h"
#include "prices/factories/router/PlainCalculator.h"
#include "prices/model/IRouterSettings.h"

namespace DuduverudIzeriv {

// What the three readers share: the dictionary, the frame of both interfaces, the name lookup.
class NrxDictionaryReader : public PlainCalculator, public IRouterSettings {
 public:
  static constexpr int kDownloadTimeoutSeconds = 60;

  bool readingFromNewFile = false;
  std::unordered_map<std::string, float> furnituresPrices;
  std::unordered_map<std::string, bool> notFoundedFurnitures;
  std::optional<nrx_old::Grid> stringArray, countertopArray, kitchenArray;
  nrx_old::NrxOldWords words;

  /* IExelReader */
  bool Read() override { return false; }
  bool ReadFromPath(const std::string& filepath) override {
    (void)filepath;
    return false;
  }
  // A JsonPriceData: the scene object's name as title, the dictionary as pricesDictionary.
  std::string ToJson(std::string& routerName) override;
  // The dictionary becomes the envelope's pricesDictionary (keys lower-cased).
  void FillDictionary(const JsonPriceData& data) override;
  void ClearPrices() override { furnituresPrices.clear(); }
  std::optional<std::vector<std::string>> GetAvailablePriceCategories() override { return std::nullopt; }

  /* IFurnitureCalculator */
  float GetModulePrice(const std::string& vendorCodes, const PartsDictionary& parts) override;
  using PlainCalculator::GetModulePrice;
  const std::unordered_map<std::string, float>& GetAllModulesPrice() override { return furnituresPrices; }

  /* IRouterSettings */
  void ApplySettings(const nlohmann::ordered_json& settings) override;

  // The price under the lower-cased name; 0 when absent.
  float LookUp(const std::string& name) const;
  // A read stream's file: `fullpath` when that file exists, else none.
  std::optional<std::string> CheckPath() const;
  bool OpenXLsxFile() { return false; }
  // The address of the price file: the resources server address, "/" and the local path.
  std::string PriceFileAddress() const;

 protected:
  // Runs a compile into a new dictionary; on success it replaces the old one. False, logged and
  // the old prices kept on any failure.
  template <class Compile>
  bool CompileInto(Compile&& compile);
  // The download task of the price file.
  void StartDownload();

 private:
  engine::Task Download(std::string address);
};

class PriceReaderNRX : public NrxDictionaryReader {
 public:
  static constexpr const char* kTypeName = "PriceReaderNRX";
  static void Register();

  std::int32_t arrayRowCount = 0;
  std::int32_t arrayColCount = 14;

  // The three grids of the sheet text, then the dictionary compiled from them.
  bool Read(const std::string& text) override;
  float GetModulePrice(const PartsDictionary& parts) override;
  // Not supported (the vendor-code flag is false): std::logic_error.
  float GetModulePrice(const std::string& vendorCode) override;
  // The main, countertop and kitchen-set grids; CompileError when the text does not read.
  void FillArrays(const std::string& text);
  // The dictionary from the grids; throws CompileError (the caller keeps the old prices).
  void ArrayToDictionary(nrx_old::CompiledPrices& out);
  static std::optional<std::pair<std::string, std::string>> SplitString(const std::string& text);
};

class PriceReaderNrx1 : public NrxDictionaryReader {
 public:
  static constexpr const char* kTypeName = "PriceReaderNrx1";
  static void Register();

  // False: this reader takes its prices only from an envelope (FillDictionary).
  bool Read(const std::string& text) override {
    (void)text;
    return false;
  }
  void LoadAndSavePriceFileFromServer() override { StartDownload(); }
  float GetModulePrice(const PartsDictionary& parts) override;
  // The name lookup.
  float GetModulePrice(const std::string& vendorCode) override { return LookUp(vendorCode); }
  // "Фасад " followed by the facade part.
  std::string GetFacadeName(const PartsDictionary& parts) const;
  // The two carcass names of a text with "/" (see the rule in the source); none without "/".
  static std::optional<std::pair<std::string, std::string>> GetCarcassName(const std::string& text);
};

class PriceReaderNrxUpdated : public NrxDictionaryReader {
 public:
  static constexpr const char* kTypeName = "PriceReaderNrxUpdated";
  static void Register();

  std::int32_t arrayRowCount = 0;
  std::int32_t arrayColCount = 20;
  std::int32_t countertopColName = 0;
  std::int32_t countertopColPrice = 3;
  std::optional<nrx_old::Grid> metaboxesArray, highModules, pencilArray;

  // Always rebuilds from the text and answers what it read.
  bool Read(const std::string& text) override;
  void LoadAndSavePriceFileFromServer() override { StartDownload(); }
  float GetModulePrice(const PartsDictionary& parts) override;
  float GetModulePrice(const std::string& vendorCode) override;
  void FillArrays(const std::string& text);
  void ArrayToDictionary(nrx_old::CompiledPrices& out);
  // Compiles the grids as they stand (the metabox and pencil grids included when present).
  bool Compile();
};

}  // namespace DuduverudIzeriv

#pragma once
// CsvReaderDolvane: the price reader of the factory Dolvane, whose price list is a CSV text with
// one row per article: vendor code;price;description[;colour]. A placed piece of the factory is
// priced by its vendor codes together with its parts: the rows of the codes are narrowed to one
// facade row and one carcass row by the words "ФАСАД" and "КАРКАС" of their descriptions, the
// colours, the additional elements and the execution variant of the piece.
//
// The CSV: rows split at "\n", fields at ";", no header, no quoting. Empty fields are dropped
// before the fields are counted; a row of 3 fields takes its description as its colour, a row of
// 4 has its own colour, other rows are skipped. A carriage return ending a row is dropped. The
// words of `wordsForExclude` are removed from every field first. Keys are the codes trimmed and
// lower-cased; the first row of a key stays. Prices stay text in the table and are read as
// numbers ("," or "." as the decimal separator) when used; a price that is no number counts 0.
//
// A text with bytes that are not UTF-8 (or the replacement character they decode to) is refused
// with the alert "Неверная кодировка файла с ценами! Смените кодировку на utf8", shown once while
// it stays open; the table stays as it was. Files are decoded as Windows code page 1251 unless
// a byte-order mark says otherwise.
//
// The price file download takes `localPath` (below the persistent data folder) and `url` (below
// the resources server) from the price catalog: both must be relative paths without "..", drive
// letters or a leading "/", or the download is refused and logged.
//
// Main thread only.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/tasks/Task.h"
#include "prices/model/ExelReader.h"
#include "prices/model/IFurnitureCalculator.h"
#include "prices/model/IRouterSettings.h"
#include "prices/model/JsonPriceData.h"
#include "prices/model/WordsForExclude.h"

namespace engine::ui {
class DialogAlert;
}

namespace DuduverudIzeriv {

class CsvReaderDolvane : public ExelReader, public IFurnitureCalculator, public IRouterSettings {
 public:
  static constexpr const char* kTypeName = "CsvReaderDolvane";
  static constexpr const char* kAlertTitle = "Внимание";
  static constexpr const char* kAlertText = "Неверная кодировка файла с ценами! Смените кодировку на utf8";

  // Registers the reader type with the price manager.
  static void Register();

  WordsForExclude wordsForExclude;
  // The price table: key (code trimmed, lower case) to its row. Changed only through the
  // reader's members (the next read writes into the entries the last one made).
  std::unordered_map<std::string, FurniturePriceAndDescription> pricesDictionary;

  /* IExelReader */
  // Starts a task that waits a frame when the table is empty; true.
  bool Read() override;
  bool Read(const std::string& text) override { return SplitString(text); }
  bool ReadFromPath(const std::string& filepath) override;
  void LoadAndSavePriceFileFromServer() override;
  std::string ToJson(std::string& routerName) override;
  void FillDictionary(const JsonPriceData& data) override;
  void ClearPrices() override {
    pricesDictionary.clear();
    rowOrder_.Forget();
  }
  std::optional<std::vector<std::string>> GetAvailablePriceCategories() override { return std::nullopt; }

  /* IFurnitureCalculator */
  bool UseVendorCode() const override { return false; }
  void UseVendorCode(bool value) override { (void)value; }
  bool UseVenderCodeAndDescription() const override { return useVenderCodeAndDescription_; }
  // Not supported: throws std::logic_error.
  void UseVenderCodeAndDescription(bool value) override;
  bool UseSquareCalculator() const override { return useSquareCalculator_; }
  void UseSquareCalculator(bool value) override { useSquareCalculator_ = value; }
  float Markup() const override { return markup_; }
  void Markup(float value) override { markup_ = value; }
  FurnitureController* CurrentCalculatedModule() const override { return currentModule_; }
  void CurrentCalculatedModule(FurnitureController* module) override { currentModule_ = module; }
  // By the carcass key ("Корпус") and the facade key ("Фасад" + "ФАСАД").
  float GetModulePrice(const PartsDictionary& parts) override;
  // The whole-number price of the key `vendorCode` lower-cased; 0 without one; no markup.
  float GetModulePrice(const std::string& vendorCode) override;
  // By the rows of the ","-separated vendor codes, narrowed by the parts.
  float GetModulePrice(const std::string& vendorCodes, const PartsDictionary& parts) override;
  const std::unordered_map<std::string, float>& GetAllModulesPrice() override;
  void SetMarkup(int markup) override { markup_ = static_cast<float>(markup); }
  float GetPriceWithMarkup(float price, float markup) override;
  std::vector<AdditionalPartForEstimate> GetAdditionalPartsForEstimate(const PartsDictionary& parts) override {
    (void)parts;
    return {};
  }

  /* IRouterSettings: "wordsForExclude" (a list of texts). */
  void ApplySettings(const nlohmann::ordered_json& settings) override;

  // Loads a CSV text; false (table unchanged) for an empty or wrongly encoded text.
  bool SplitString(const std::string& text);
  // A file's text: cp1251 unless a byte-order mark says otherwise; every line followed by "\n".
  // Throws std::runtime_error when the file cannot be read.
  static std::string GetCSVFileContent(const std::string& fileName);
  // The download task (public for the tests); `downloaded` is set when a file was written.
  engine::Task DownloadPriceFile(bool* downloaded = nullptr);
  // Whether the encoding alert is on screen now.
  bool EncodingAlertShown() const;

 private:
  float RowPrice(const FurniturePriceAndDescription& row) const;
  // SplitString's loading; `wellFormed` tells that the text is a file's, decoded UTF-8 already,
  // so only the replacement character is looked for, and a "\r" ending a line goes with the line
  // break (as GetCSVFileContent drops it).
  bool LoadText(const std::string& text, bool wellFormed);
  // A text whose rows put the keys the last read put, in the same order (more rows may follow):
  // their texts written into the entries those rows wrote, true. False, with the table partly
  // written, at the first key that differs; the table is then read anew.
  bool RewriteInOrder(std::string_view text, bool wellFormed);
  // The table read anew, its old entries taken apart and reused.
  void ReadAnew(std::string_view text, bool wellFormed);
  // The file's bytes decoded, cp1251 unless a byte-order mark says otherwise; throws as
  // GetCSVFileContent does.
  static std::string DecodedFile(const std::string& fileName);

  bool useVenderCodeAndDescription_ = true;
  bool useSquareCalculator_ = false;
  float markup_ = 0.0f;
  FurnitureController* currentModule_ = nullptr;
  std::unordered_map<std::string, float> allModules_;
  engine::ui::DialogAlert* alertDiaolog_ = nullptr;

  // The entries of the table in the order the last read's rows met them, one per row (a row of a
  // key met before points to that key's entry and is no `first`). A copy of the reader keeps none
  // of it: its table's entries are its own.
  struct RowOrder {
    struct Row {
      std::pair<const std::string, FurniturePriceAndDescription>* entry;
      bool first;
    };
    RowOrder() = default;
    RowOrder(const RowOrder&) {}
    RowOrder& operator=(const RowOrder&) {
      Forget();
      return *this;
    }
    void Forget() {
      rows.clear();
      entries = 0;
    }
    std::vector<Row> rows;
    std::size_t entries = 0;  // the table's size the rows were recorded with
    std::string key;          // the key buffer of the rewrite
  };
  RowOrder rowOrder_;
};

}  // namespace DuduverudIzeriv

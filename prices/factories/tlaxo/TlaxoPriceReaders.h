#pragma once
// The two older price readers of the factory Tlaxo, kept as scene components beside TlaxoRouter:
// TlaxoPriceReaderUpdater (the first generation, which prices every item at 0) and
// TlaxoPriceReaderUpdater2 (the second generation). They price kitchen modules by four wholesale
// price categories, tabletops by thickness and shape and wall panels by colour; they record no
// lines for the estimate and report no missing parts.
//
// Their price list is TlaxoJsonData, a JSON object under the field names below (an absent text or
// list written as null). It reaches a reader only through FillDictionary (the price manager's
// cache or an upload): reading a text, a file or the reader's own source answers false. A list
// that is not of this form is logged and the tables stay as they were; a loaded list replaces the
// tables whole, so loading again never doubles rows.
//
// Main thread only; the price-file download is a frame-driven task.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/tasks/Task.h"
#include "prices/factories/router/PlainCalculator.h"
#include "prices/factories/router/RouterJson.h"
#include "prices/model/AdditionalEquipmentParsing.h"
#include "prices/model/IPriceListHolder.h"

namespace DuduverudIzeriv {

/* THE PRICE LIST */

// One kitchen module row: its price in each of the four price categories.
struct TlaxoModule {
  float firstGroupPrice = 0.0f;
  float secondGroupPrice = 0.0f;
  float thirdGroupPrice = 0.0f;
  float fourGroupPrice = 0.0f;
  std::optional<std::string> name;  // the module code, as the carcass part names it
  // The facade lines the row applies to; "Буфеты" marks a buffet row.
  std::optional<std::vector<std::string>> facadeNames = std::vector<std::string>();
  std::optional<std::string> color;  // the carcass finish of the row, or absent
};

struct TlaxoModulesParsing {
  std::optional<std::vector<TlaxoModule>> modules = std::vector<TlaxoModule>();
};
struct TlaxoModulesParsing2 {
  std::optional<std::vector<TlaxoModule>> modules = std::vector<TlaxoModule>();
};

struct TlaxoTableTop {
  std::int32_t titleSize = 0;  // the thickness, 26 or 38
  std::optional<std::string> size;
  std::optional<std::string> type;  // "прямые", "угловые" or "торцевые"
  float price = 0.0f;
  std::optional<std::string> angularType;  // "г_образная" or "скошенная" for corner tops sold alone
  // The lower-case module names the row applies to.
  std::optional<std::vector<std::string>> forModules = std::vector<std::string>();

  TlaxoTableTop() = default;
  TlaxoTableTop(std::string sizeText, float priceValue, std::string typeText)
      : size(std::move(sizeText)), type(std::move(typeText)), price(priceValue) {}
};

struct TlaxoTableTopParsing {
  using Rows = std::optional<std::vector<TlaxoTableTop>>;
  // The two lists the look-ups use.
  Rows tlaxoTableTops26Size = std::vector<TlaxoTableTop>();
  Rows tlaxoTableTops38Size = std::vector<TlaxoTableTop>();
  // Kept with the list and written back; read by nothing.
  Rows simple26SizeTable = std::vector<TlaxoTableTop>();
  Rows simple38SizeTable = std::vector<TlaxoTableTop>();
  Rows angular26SizeTable = std::vector<TlaxoTableTop>();
  Rows angular38SizeTable = std::vector<TlaxoTableTop>();
  Rows radius26SizeTable = std::vector<TlaxoTableTop>();
  Rows radius38SizeTable = std::vector<TlaxoTableTop>();

  // The names lower-cased and trimmed.
  static std::vector<std::string> CleanModules(const std::vector<std::string>& modules);

  // The first row of the thickness's list of this size and shape (both ignoring case) that a
  // simple request takes, or whose `forModules` holds the module's lower-case name for a corner
  // or radius request; none for a thickness other than 26 and 38.
  const TlaxoTableTop* GetTableTop(std::int32_t titleSize, const std::string& size, bool isAngular, bool isSimple,
                                   bool isRadius, const std::string& moduleName) const;
  // A tabletop sold alone: among the rows of the shape (and, for a corner one, of exactly this
  // corner type) the first of this exact size, else the last of them; none without any.
  const TlaxoTableTop* GetTableTopByType(std::int32_t titleSize, const std::string& size, bool isAngular,
                                         bool isSimple, bool isRadius, const std::string& angularType) const;
};

// The price list of both readers.
struct TlaxoJsonData {
  std::optional<TlaxoModulesParsing2> tlaxoModulesParsing2;
  std::optional<TlaxoTableTopParsing> tlaxoTableTopParsing;
  std::optional<AdditionalEquipmentParsing> equipmentParsing;

  // router_kit::PriceRuleError (or std::invalid_argument from the equipment) when the text is no
  // object of this form.
  static TlaxoJsonData FromJson(const router_kit::Json& json);
  router_kit::Json ToJson() const;
};

// Declared with the list; nothing fills or reads them.
struct TlaxoParsing {
  TlaxoModulesParsing modulesParsing;
  TlaxoTableTopParsing tableTopParsing;
  void Parse() {}
};
struct TlaxoEquipment {
  std::optional<std::string> name;
  std::map<std::int32_t, float> sizePricePairs;
};

/* THE READERS */

// What both generations share: the tabletop and equipment tables, the module code lists, the
// price categories, the markup and the download.
class TlaxoPriceReaderBase : public PlainCalculator, public IPriceListHolder {
 public:
  static constexpr const char* kDownloadFailedToast = "Ошибка при загрузке файла с сервера";

  bool readingFromNewFile = false;  // stored only
  TlaxoTableTopParsing tableTopParsing;
  AdditionalEquipmentParsing equipmentParsing;
  std::vector<std::string> radiusModules;
  std::vector<std::string> angularModules = {"УМ", "УР", "УМР", "УРР", "УРП", "УМП"};
  std::vector<std::string> priceCategories = {"1000+", "500-1000", "200-500", "100-200"};

  /* IExelReader: spreadsheet reading is not part of these readers. */
  bool Read() override { return false; }
  bool Read(const std::string& text) override {
    (void)text;
    return false;
  }
  bool ReadFromPath(const std::string& path) override {
    (void)path;
    return false;
  }
  // Downloads the resources server's `localPath` as a frame-driven task; a failure is logged and
  // toasted. The downloaded text is not kept.
  void LoadAndSavePriceFileFromServer() override;
  std::string ToJson(std::string& routerName) override;
  void FillDictionary(const JsonPriceData& data) override;
  std::optional<std::vector<std::string>> GetAvailablePriceCategories() override { return priceCategories; }
  void SetPriceCategory(const std::string& category) override { priceCategory = category; }
  std::string GetPriceCategory() override { return priceCategory; }
  // Whether a loaded list gave the reader any row (the goods dictionary is always empty).
  bool HoldsPrices() const override;

  /* IFurnitureCalculator */
  float GetModulePrice(const std::string& vendorCode) override {
    (void)vendorCode;
    return 0.0f;
  }
  float GetModulePrice(const std::string& vendorCodes, const PartsDictionary& parts) override {
    (void)vendorCodes;
    (void)parts;
    return 0.0f;
  }
  using PlainCalculator::GetModulePrice;
  const std::unordered_map<std::string, float>& GetAllModulesPrice() override {
    noModules_.clear();
    return noModules_;
  }

  /* LOOK-UPS */
  // The price of the category whose flag is the first set; 0 without any.
  static float GetPriceFromTlaxoModule(const TlaxoModule& module, bool first, bool second, bool third, bool four);
  // The first row of the module code (ignoring case) whose facade lines hold "Буфеты" as written.
  static const TlaxoModule* GetBufetModule(const std::optional<std::vector<TlaxoModule>>& modules,
                                           const std::string& corpusName);

  // The download task (public for the tests).
  engine::Task DownloadPriceFile();
  // The address the download asks: the resources server's address and `localPath`.
  std::string PriceFileAddress() const;

  std::string priceCategory = "1000+";

 protected:
  // The four category flags.
  struct Categories {
    bool first = false, second = false, third = false, four = false;
  };
  Categories CategoryFlags() const;
  // Radius, corner and simple by the carcass code ("Корпус"); all false without one.
  struct Kinds {
    bool radius = false, angular = false, simple = false;
  };
  Kinds ModuleKinds(const PartsDictionary& parts) const;
  // Takes the module table of the list (the first generation keeps its own).
  virtual void TakeModules(TlaxoJsonData& data) = 0;
  // Puts the module table into a list for ToJson.
  virtual void PutModules(TlaxoJsonData& data) const = 0;
  virtual bool HasModuleRows() const = 0;

 private:
  std::unordered_map<std::string, float> noModules_;
};

// The first generation: every item is priced at 0; its module table is never loaded.
class TlaxoPriceReaderUpdater : public TlaxoPriceReaderBase {
 public:
  static constexpr const char* kTypeName = "TlaxoPriceReaderUpdater";
  static void Register();

  TlaxoModulesParsing modulesParsing;

  TlaxoPriceReaderUpdater() { radiusModules = {"ЗУРРЛ", "ЗУРРП"}; }

  void ClearPrices() override;
  float GetModulePrice(const PartsDictionary& parts) override {
    (void)parts;
    return 0.0f;
  }
  using TlaxoPriceReaderBase::GetModulePrice;

  const TlaxoModule* GetBufetModule(const std::string& corpusName) const {
    return TlaxoPriceReaderBase::GetBufetModule(modulesParsing.modules, corpusName);
  }
  // The first row of the code and one of whose facade lines is `facadeName`, ignoring case.
  const TlaxoModule* GetModuleByCorpusNameAndFacadeName(const std::string& corpusName,
                                                        const std::string& facadeName) const;

 protected:
  void TakeModules(TlaxoJsonData& data) override { (void)data; }
  void PutModules(TlaxoJsonData& data) const override { data.tlaxoModulesParsing2.reset(); }
  bool HasModuleRows() const override { return modulesParsing.modules && !modulesParsing.modules->empty(); }
};

// The second generation.
class TlaxoPriceReaderUpdater2 : public TlaxoPriceReaderBase {
 public:
  static constexpr const char* kTypeName = "TlaxoPriceReaderUpdater2";
  static void Register();

  TlaxoModulesParsing2 modulesParsing;
  // The decors of the collection "Ульбена" sold in gloss; the other decors are "лдсп".
  std::vector<std::string> glColors = {"Белый", "Магнолия"};

  // The second and third radius codes begin with the digit three.
  TlaxoPriceReaderUpdater2() { radiusModules = {"ЗУРРЛ", "ЗУРРП", "3УРЛ", "3УРП"}; }

  void ClearPrices() override;
  // The module row by the carcass code, the facade line and, in "Ульбена", the finish; the
  // tabletop by "Столешница2"; a wall panel by its colour; a tabletop sold alone by its shape;
  // the sum with the markup.
  float GetModulePrice(const PartsDictionary& parts) override;
  using TlaxoPriceReaderBase::GetModulePrice;

  const TlaxoModule* GetBufetModule(const std::string& corpusName) const {
    return TlaxoPriceReaderBase::GetBufetModule(modulesParsing.modules, corpusName);
  }
  // Among the rows of the code and facade line (ignoring case): the first without a colour
  // asked; else the first whose colour is `moduleColor` ignoring case; else the last of them.
  const TlaxoModule* GetModuleByCorpusNameAndFacadeName(const std::string& corpusName, const std::string& facadeName,
                                                        const std::optional<std::string>& moduleColor) const;

 protected:
  void TakeModules(TlaxoJsonData& data) override;
  void PutModules(TlaxoJsonData& data) const override { data.tlaxoModulesParsing2 = modulesParsing; }
  bool HasModuleRows() const override { return modulesParsing.modules && !modulesParsing.modules->empty(); }
};

}  // namespace DuduverudIzeriv

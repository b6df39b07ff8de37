#pragma once
// The company estimate exporters. A company estimate is a factory's own nomenclature of what the
// customer ordered (the lines its price router records while pricing, ExportModuleData); the
// exporter posts them to the system server's Excel export (form field "data" to
// HttpConfigController::ExportExcelEstimateUrl) and stores the answered workbook as
// "Estimate/Выгрузка сметы.xlsx". ExcelExportCompanyEstimate is the base of every factory's
// exporter; the price manager starts one through IExelExporter (ExelManager::ExportExcel, the
// order panel's "Выгрузка сметы"). QuenvaleEstimateExport is the default catalog's exporter: it
// writes the estimate lines into "Json/EstmateExport.json" instead.
//
// Only a 2xx answer with a body is stored; any other outcome logs the error with the address and
// shows "Ошибка выгрузки сметы", and the workbook stored before stays. Main thread only; two
// exports may run at once, each with its own request, and the later answer replaces the file.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/JsonRecord.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "catalog/model/FurnitureExportData.h"
#include "core/base/MonoSingleton.h"
#include "prices/model/ExportModuleData.h"
#include "prices/model/IExelExporter.h"
#include "prices/model/IExportNomenclature.h"

namespace DuduverudIzeriv {

class ExelManager;
class RoomTestGUI;

// The lines of one export in the order they are sent: a router's nomenclature map gives them in
// the order they were first recorded.
using ExportLines = std::vector<std::pair<std::string, ExportModuleData>>;
ExportLines OrderedExportLines(const ExportModulesMap& lines);

// The records of a laid-out sheet (cells by sheet position), written by the engine's JSON utility.
struct ExportModuleCell : engine::JsonRecord {
  std::string value;
  std::int32_t columnNumber = 0;
  void Fields(engine::JsonFields& f) override {
    f("value", value);
    f("columnNumber", columnNumber);
  }
};

struct ExportModuleRow : engine::JsonRecord {
  std::vector<ExportModuleCell> exportModuleCells;
  std::int32_t rowNumber = 0;
  void Fields(engine::JsonFields& f) override {
    f("exportModuleCells", exportModuleCells);
    f("rowNumber", rowNumber);
  }
};

struct ExportModuleColumnSize : engine::JsonRecord {
  std::int32_t number = 0;
  std::int32_t size = 3000;  // the column width in the server's units
  void Fields(engine::JsonFields& f) override {
    f("number", number);
    f("size", size);
  }
};

struct ExportModuleTable : engine::JsonRecord {
  std::vector<ExportModuleColumnSize> columnsSize;
  std::vector<ExportModuleRow> rows;
  void Fields(engine::JsonFields& f) override {
    f("columnsSize", columnsSize);
    f("rows", rows);
  }
};

class ExcelExportCompanyEstimate : public engine::Component {
 public:
  static constexpr const char* kFolder = "Estimate";
  static constexpr const char* kFileName = "Выгрузка сметы.xlsx";
  static constexpr const char* kNoPricesTitle = "Цены не найдены";
  static constexpr const char* kNoPricesText = "Сначала необходимо загрузить цены в программу.";
  static constexpr const char* kErrorText = "Ошибка выгрузки сметы";
  static constexpr const char* kProgressTitle = "Загрузка excel";

  engine::Handle<RoomTestGUI> roomTestGUI;
  engine::Handle<ExelManager> exelManager;
  // Shared by every exporter; empty by default.
  static inline std::string defaultSavePath;

  // No lines: the alert "Цены не найдены" without its cancel button, nothing sent. Otherwise
  // SendEstimateToServer(ConvertPricesToJson(prices)) runs on this component.
  virtual void WriteDataToExcel(const ExportLines& prices);
  void WriteDataToExcel(const ExportModulesMap& prices) {
    WriteDataToExcel(OrderedExportLines(prices));
  }
  // The lines as one JSON array of their public fields in declaration order, the kind by name.
  virtual std::string ConvertPricesToJson(const ExportLines& prices);
  // The base sheet: the header row "Код" … "Сумма со скидкой", widths 6000 and 12000 of columns 0
  // and 1, then one row per line with code, name, amount, unit price twice and the price.
  virtual std::string ConvertPricesToTableJson(const ExportLines& prices);
  // Posts the document; progress "Загрузка excel" while it runs.
  engine::Task SendEstimateToServer(std::string json);
  virtual void OnSuccessDownloadExcel(const std::vector<std::uint8_t>& file);
  virtual void OnErrorLoadExcel(const std::string& text);
  // Writes the bytes to defaultSavePath; false (logged) with an empty path or a failed write.
  bool SaveToDefaultPath(const std::vector<std::uint8_t>& bytes);
  // The full path of the last stored workbook (empty before the first).
  const std::string& LastSavedPath() const { return lastSavedPath_; }

 protected:
  void OnStart() override;
  // The editor and the price manager, when they were not set.
  void FindCollaborators();

 private:
  std::string lastSavedPath_;
};

// The default catalog's exporter: one "fullName:price" line per estimate line of the scene.
class QuenvaleEstimateExport : public engine::Component, public IExelExporter {
 public:
  static constexpr const char* kTypeName = "QuenvaleEstimateExport";
  static constexpr const char* kFileName = "EstmateExport.json";
  std::vector<FurnitureExportData> itemDesc;

  void Export() override;
  // This exporter has no workbook template.
  void LoadTemplateExportFileFromServer() override {}
  // The text written by Export for these lines.
  static std::string EstimateText(const std::vector<FurnitureExportData>& lines);
};

// A scene singleton without fields or operations of its own.
class EstemateExportToXls : public MonoSingleton<EstemateExportToXls> {};

}  // namespace DuduverudIzeriv

#pragma once
// ExcelExportManager and PDFManager: the two front ends of every estimate export. The customer
// estimate (with the order form's data) and the short estimate go through EstimateApiNetController,
// tables and the order document through EstimateNetController. An answer is stored as
// "Estimate/Смета.xlsx" or "Estimate/Смета.pdf" and the toast names the full path; a failed
// request, a status other than 2xx or an empty answer stores nothing (the file of an earlier
// export stays) and shows the error in the "Ошибка" alert. Each answer is stored with the bytes
// of its own request. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "core/base/MonoSingleton.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "prices/export/EstimateApiNetController.h"
#include "prices/export/EstimateExportConfig.h"
#include "prices/export/EstimateNetController.h"
#include "prices/export/ExportRecords.h"
#include "prices/export/IExportTo.h"
#include "prices/model/IFurnitureTablesExport.h"

namespace DuduverudIzeriv {

// One placed smart-home device of the plan tables: its channel text (empty for a device without
// channels, which has no row in the channel table) and its icon address relative to "Textures/".
struct PlanSensorExportRow {
  std::string title;
  std::string description;
  std::string channels;
  std::string iconUrl;
  std::string location;
};

// One line of the smart-home estimate (the total line last): the icon address relative to
// "Textures/" (empty for none), the unit price of the devices, the installation work of all units
// and the amount; the line's total is price times amount plus the work.
struct SensorsEstimateExportRow {
  std::int32_t number = 0;
  std::string iconUrl;
  std::string title;
  std::string description;
  std::int32_t amount = 0;
  float price = 0;
  float costOfWork = 0;
  float total = 0;
};

// The tables the smart-home exports send, for both managers.
struct SensorsExportTables {
  static constexpr const char* kChannelsTitle = "Список датчиков";
  static constexpr const char* kLocationsTitle = "Местоположение датчиков";
  static std::vector<EstimateTable> PlanTables(const std::vector<PlanSensorExportRow>& rows);
  static EstimateTable EstimateTableOf(const std::vector<SensorsEstimateExportRow>& rows);
  // The resources server's "Textures/" address of an icon; empty for none.
  static std::string IconAddress(const std::string& iconUrl);
};

class EstimateExportManagerBase : public engine::Component, public IExportTo {
 public:
  engine::Handle<EstimateApiNetController> estimateApiNetController;
  engine::Handle<EstimateNetController> estimateNetController;
  engine::Handle<EstimateExportConfig> config;
  std::vector<std::uint8_t> file;  // the last answer stored

  // The path the last answer was stored at (empty before the first).
  const std::string& LastSavedPath() const { return lastSavedPath_; }

 protected:
  EstimateExportManagerBase(const char* fileName, FurnitureEstimateType estimateType, FurnitureEstimateType tableType);
  void OnStart() override;
  engine::Task StartExport(UserDataOrderForm userData, bool isNeedScreenshot, bool isNeedSensors);
  void ExportShort();
  void OnAnswer(const std::vector<std::uint8_t>& bytes);
  void OnFailure(const std::string& text, bool log);
  engine::Task Save(std::vector<std::uint8_t> bytes);
  void ExportTables(const EstimateTable* table, const std::vector<EstimateTable>* list,
                    const std::vector<std::string>& titles);
  void FindCollaborators();

  const char* fileName_;
  FurnitureEstimateType estimateType_;
  FurnitureEstimateType tableType_;
  bool logErrors_ = false;
  std::string lastSavedPath_;
};

class ExcelExportManager : public EstimateExportManagerBase {
 public:
  ExcelExportManager();
  void ExportXls(UserDataOrderForm userData, bool isNeedScreenshot = true, bool isNeedSensors = true);
  void ExportEstimate();
  void ExportFurniture(const EstimateTable& furnitures, const std::vector<std::string>& titles) override;
  void ExportFurniture(const std::vector<EstimateTable>& furnituresList, const std::vector<std::string>& titles) override;
  void AccountResultHandler(const std::vector<std::uint8_t>& bytes) { OnAnswer(bytes); }
  void AccountErrorHandler(const std::string& result) { OnFailure(result, false); }
  void OnShortEstimateExportSuccess(const std::vector<std::uint8_t>& bytes) { OnAnswer(bytes); }
  void OnShortEstimateExportError(const std::string& error) { OnFailure(error, false); }
  void TestEstimateWebExcel();
  void TestShortEstimateWebExcel() { ExportEstimate(); }
  // The plan's devices as a spreadsheet of the channel table and the location table.
  void ExportPlanSensor(const std::vector<PlanSensorExportRow>& data);
  void ExportSensorsEstimate(const std::vector<SensorsEstimateExportRow>& estimateData);
};

class PDFManager : public EstimateExportManagerBase {
 public:
  PDFManager();
  static PDFManager* Instance() { return instance_.Get(); }
  void ExportPDF(UserDataOrderForm userData);
  void ExportShortEstimatePDF();
  // The order document through the form endpoint.
  void ExportPDF();
  void ExportPDF(bool isNeedScreenshot, bool isNeedSensors);
  void ExportFurniture(const EstimateTable& furnitures, const std::vector<std::string>& titles) override;
  void ExportFurniture(const std::vector<EstimateTable>& furnituresList, const std::vector<std::string>& titles) override;
  void AccountResultHandler(const std::vector<std::uint8_t>& bytes) { OnAnswer(bytes); }
  void AccountErrorHandler(const std::string& result) { OnFailure(result, true); }
  void TestWebEstimatePDF();
  void TestWebShortEstimatePDF() { ExportShortEstimatePDF(); }
  // The plan tables have no PDF form: nothing is sent (the table window offers no PDF for them).
  void ExportPlanSensor(const std::vector<PlanSensorExportRow>& data) { (void)data; }
  void ExportSensorsEstimate(const std::vector<SensorsEstimateExportRow>& estimateData);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  engine::Task StartExportWebGl(bool isNeedScreenshot, bool isNeedSensors);
  static inline engine::Handle<PDFManager> instance_;
};

// The furniture estimate tables of the estimate window (kitchens, wardrobes, complex pieces, door
// sets) to the PDF or Excel manager, carried there by an export record (ExportData.h: one table
// as ExportComplexFurniture, several as ExportCupboardFurniture); handed as
// IFurnitureTablesExport while it lives.
class FurnitureTablesExport : public engine::Component, public IFurnitureTablesExport {
 public:
  engine::Handle<PDFManager> pdf;
  engine::Handle<ExcelExportManager> excel;

  void ExportFurniture(bool toPdf, const TextGrid& grid, const std::vector<std::string>& titles) override;
  void ExportFurniture(bool toPdf, const std::vector<TextGrid>& grids, const std::vector<std::string>& titles) override;
  static EstimateTable ToTable(const TextGrid& grid);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  IExportTo* Target(bool toPdf) const;
};

}  // namespace DuduverudIzeriv

#pragma once
// The smart-home estimate: the equipment tab of the estimate window. Each time it is shown it asks
// the equipment pricing service for the prices of the placed devices and, when the answer comes,
// lists one row per device model (number, icon, name, description, amount, devices price, work,
// row total) and a total row; the same figures make the export list its PDF and spreadsheet
// buttons send to the estimate server. A failed price request is told in the tab and leaves no
// rows of an earlier answer. EstimateSensorsTableController hands IEstimateSensorsTable and, while
// shown, is the estimate manager's table exporter. Main thread only.

#include <cstdint>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/InsertionOrderedMap.h"
#include "engine/core/JsonRecord.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "prices/estimates/IEstimateSensorsTable.h"
#include "prices/estimates/ITableExporter.h"

namespace DuduverudIzeriv {

namespace SensorModel {
class BaseSensor;
}

class ExcelExportManager;
class ItemSpriteLoader;
class PDFManager;
class PlanSensorsController;
struct SensorPrices;

struct EstimateSesnorsData : engine::JsonRecord {
  std::string Title;
  std::string Description;
  float Price = 0;
  std::int32_t Amount = 0;
  std::int32_t Number = 0;
  std::string Units;
  float Pirce = 0;
  float TotalPrice = 0;
  float CostOfWork = 0;
  float TotalCostOfWork = 0;
  float TotalPriceDeviceAndWork = 0;
  std::string Url;

  void Fields(engine::JsonFields& f) override;
};

struct EstimateSensorsExportData : engine::JsonRecord {
  std::string Id;
  std::string Title;
  std::int32_t Amount = 0;

  void Fields(engine::JsonFields& f) override;
};

class EstimateSensorsModel {
 public:
  void ClearData() {
    _estimateSesnorsData.clear();
    urlFrom_.clear();
  }
  // Counts a device of the model into the entry of the model's name. A new entry takes the model's
  // icon path; an entry counted into again takes the path of the model counted last, asked when
  // the entries are read (Find, At, EstimateSesnorsData, SettleUrls): the models counted live
  // until then.
  DuduverudIzeriv::EstimateSesnorsData& AddEstimateSesnorsData(SensorModel::BaseSensor& baseSensor, int number);
  // The position, in the entries' order, of the entry the last count went into.
  std::size_t LastPosition() const { return lastPosition_; }
  void AddEstimateExportSesnorsData(SensorModel::BaseSensor& baseSensor);
  // The entries in the order their names were first added.
  std::vector<DuduverudIzeriv::EstimateSesnorsData> EstimateSesnorsData() const;
  std::vector<DuduverudIzeriv::EstimateSensorsExportData> EstimateSensorsExportData() const;
  DuduverudIzeriv::EstimateSesnorsData* Find(const std::string& name);
  DuduverudIzeriv::EstimateSesnorsData* At(std::size_t position);
  void SettleUrls();

 private:
  engine::InsertionOrderedMap<std::string, DuduverudIzeriv::EstimateSesnorsData> _estimateSesnorsData;
  engine::InsertionOrderedMap<std::string, DuduverudIzeriv::EstimateSensorsExportData> _estimateSensorsExportData;
  // Per entry, the model whose icon path it has still to take (none: it has it).
  std::vector<SensorModel::BaseSensor*> urlFrom_;
  std::size_t lastPosition_ = 0;
};

class EstimateSensorsTableRow : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> _title, _description, _amount, _number, _totalPrice, _costOfWork,
      _totalPriceDeviceAndWork;
  engine::Handle<engine::ui::RawImage> _icon;
  engine::Handle<ItemSpriteLoader> _itemSpriteLoader;

  void SetRow(const std::string& number, const std::string& title, const std::string& description,
              const std::string& amount, const std::string& totalPrice, const std::string& costOfWork,
              const std::string& totalPriceDeviceAndWork);
  void SetIcon(const std::string& url);

 protected:
  // A row made from the template fills its own cells, not the template's.
  void OnCloned(const engine::CloneMap& map) override;
};

class EstimateSensorsTableView : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> EstimateSensorsTableRowPrefab;
  engine::Handle<engine::ui::RectTransform> Container;

  EstimateSensorsTableRow* AddRow();
  void RemoveRow(EstimateSensorsTableRow* row);
  const std::vector<engine::Handle<EstimateSensorsTableRow>>& Rows() const { return _rows; }

 private:
  std::vector<engine::Handle<EstimateSensorsTableRow>> _rows;
};

class EstimateSensorsTableController : public engine::Component, public IEstimateSensorsTable, public ITableExporter {
 public:
  static constexpr const char* kWaitingText = "Запрашиваем цены оборудования…";

  engine::Handle<DuduverudIzeriv::EstimateSensorsTableView> EstimateSensorsTableView;
  engine::Handle<PlanSensorsController> planSensorsController;
  engine::Handle<ExcelExportManager> estimateManager;
  engine::Handle<PDFManager> pdfManager;
  // The tab's message line (the request's state or failure); optional.
  engine::Handle<engine::ui::Text> message;
  std::vector<engine::Handle<EstimateSensorsTableRow>> rows;
  std::vector<EstimateSesnorsData> estimateData;

  void Show() override;
  void Hide() override;
  void ShowSensorsTable(const std::vector<SensorPrices>* sensorPrices);
  // The request failed: the text in the tab, the rows and export list of an earlier answer gone.
  void ShowFailure(const std::string& text);
  void ExportPdfSensorsEstimate();
  void ExportExcelSensorsEstimate();
  void ExportToPdf() override { ExportPdfSensorsEstimate(); }
  void ExportToExcel() override { ExportExcelSensorsEstimate(); }

  EstimateSensorsModel* Model() { return _sensorsModel.get(); }
  // Hands this tab as IEstimateSensorsTable (also done at creation; the tab is made inactive).
  void HandAsEstimateTab();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void ClearRows();
  void SetMessage(const std::string& text);
  std::unique_ptr<EstimateSensorsModel> _sensorsModel;
};

}  // namespace DuduverudIzeriv

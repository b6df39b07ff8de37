#pragma once
// PlanSensorsController: the placed devices taken out of the scene in three forms: the plan tables
// of the devices (their channels and their locations) in the table window «Датчики» with its
// spreadsheet export; the file "Json/SensorsExport.json" of the data folder, every device with the
// objects and devices that listen to it; and the equipment price request, a form POST with the one
// field "Json" (the models with their amounts) whose answer, a list of SensorPrices, feeds the
// smart-home estimate. PlanTableController lays the plan tables out in the table window.
//
// The devices come from the sensors manager's list, in its order. A price request that cannot be
// sent, fails or is answered with anything but a list of price records is told to the failure
// receiver (with a Russian text) as well as logged. Main thread only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/JsonRecord.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "prices/estimates/ITableExporter.h"
#include "smarthome/model/SensorRecords.h"
#include "ui/toolkit/tables/TableRowDescription.h"

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

class ExcelExportManager;
class PDFManager;
class SensorController;
class TableManager;

// One relay channel: its parameter and the names of its listeners.
struct SensorsChannelData : engine::JsonRecord {
  std::string channelName;
  std::vector<std::string> subscribers;
  std::string maxPower;
  std::string currentPower;

  void Fields(engine::JsonFields& f) override;
};

// One device of the plan tables.
struct PlanSensorsData {
  std::string title;
  std::string description;
  std::string location;
  std::string iconUrl;
  engine::Handle<engine::Texture2D> planIcon;
  engine::Color backgroundPlanColor{1, 1, 1, 1};
  std::vector<SensorsChannelData> sensorChannels;  // relays only
  std::vector<std::uint8_t> textureArray;          // PNG: the icon over the background
};

// One device of the export file.
struct SensorsExportData : engine::JsonRecord {
  struct Position : engine::JsonRecord {
    float X = 0, Y = 0, Z = 0;
    Position() = default;
    explicit Position(const engine::Vector3& v) : X(v.x), Y(v.y), Z(v.z) {}
    void Fields(engine::JsonFields& f) override;
  };
  struct Load : engine::JsonRecord {
    std::string id;
    std::string name;
    Position position;
    std::string roomName;
    std::vector<std::string> channelName;
    std::string lookId;
    void Fields(engine::JsonFields& f) override;
  };
  struct Listener : engine::JsonRecord {
    std::string id;
    std::string paramName;
    void Fields(engine::JsonFields& f) override;
  };

  std::string id;
  std::string lookId;
  std::string type;
  std::string name;
  std::string roomName;
  Position position;
  std::vector<Load> loads;
  std::vector<Listener> listeners;

  void Fields(engine::JsonFields& f) override;
};

// The pricing service's answer for one model.
struct SensorPrices : engine::JsonRecord {
  std::string id;  // the model's catalog UID in decimal
  float itemPrice = 0, managerPrice = 0, engineerPrice = 0, programmerPrice = 0, specialistsPrice = 0, workPrice = 0,
        profitEquipment = 0, profitWork = 0, profit = 0, price = 0, totalCostOfWork = 0;

  void Fields(engine::JsonFields& f) override;
};

// The room's location text of a placed object: "Этаж <n>, <room name> " for the last named room of
// its floor that holds it, else "комната без названия"; empty for no object.
std::string SensorLocationName(engine::SceneObject* roomObject);

class PlanTableController : public engine::Component {
 public:
  static constexpr const char* kWindowTitle = "Датчики";
  static constexpr const char* kChannelsTitle = "Список датчиков";
  static constexpr const char* kLocationsTitle = "Местоположение датчиков";

  engine::Handle<TableManager> tableManager;
  std::vector<engine::Handle<engine::Component>> tableViews;  // kept empty

  // Both tables, with the window's bottom buttons (its PDF button hidden: the plan has no PDF).
  void Init(const std::vector<PlanSensorsData>& data);
  // One table: "Channel" the channel table, "Location" the location table, anything else an empty
  // table without a title.
  void Init(const std::vector<PlanSensorsData>& data, const std::string& tableType);

  // "<channel>: <subscriber>, <subscriber>, \n" per channel.
  static std::string ChannelText(const PlanSensorsData& data);
  static TableRows InitChannelDescriptionsRows(const std::vector<PlanSensorsData>& data);
  static TableRows InitLocationRows(const std::vector<PlanSensorsData>& data);

 private:
  TableManager* Tables() const;
  void HidePdfButton() const;
  static std::shared_ptr<TableRowDescription> AddHeader(const std::vector<std::string>& titles);
};

class PlanSensorsController : public engine::Component, public ITableExporter {
 public:
  using PricesReceiver = std::function<void(const std::vector<SensorPrices>&)>;
  using FailureReceiver = std::function<void(const std::string&)>;

  static constexpr const char* kExportFolder = "Json";
  static constexpr const char* kExportFile = "SensorsExport.json";
  static constexpr const char* kNoAddressText = "Адрес сервиса цен оборудования не задан";
  static constexpr const char* kRequestFailedText = "Не удалось получить цены оборудования";

  engine::Handle<PlanTableController> planTableController;
  engine::Handle<engine::Component> httpConfigController;  // set on the scene object; not read here
  engine::Handle<ExcelExportManager> estimateManager;
  engine::Handle<PDFManager> pdfManager;
  engine::Handle<engine::Texture2D> sensorIconBackground;
  std::vector<PlanSensorsData> sensorsData;
  std::string url;  // the equipment pricing service

  void InitTable();
  void ExportToPdf() override { ExportPlanSensorsPdf(); }
  void ExportToExcel() override { ExportPlanSensorsExcel(); }
  void ExportPlanSensorsPdf();
  void ExportPlanSensorsExcel();

  void AddSensorsData();
  std::vector<NetSensorData> AddNetSensorsData() const;
  // The price request; `action` becomes the only receiver of the answer, `failed` the only
  // receiver of a failure (an unsent request included).
  void SendData(PricesReceiver action, FailureReceiver failed = {});
  // Writes the export file; false (logged, toast) when it cannot be written.
  bool ExportSensorsData();
  // The export file's text: a compact JSON array.
  std::string SensorsExportJson() const;
  static std::vector<SensorsExportData> CollectExportData();
  // The price answer as records; none for text that is not a JSON array of objects.
  static std::optional<std::vector<SensorPrices>> ReadPrices(const std::string& text);
  static std::string NetSensorsJson(const std::vector<NetSensorData>& list);

  // The request running, if any (tests wait on it).
  bool RequestRunning() const { return request_.IsRunning(); }

 private:
  void OnAnswer(const std::string& text);
  void Fail(const std::string& logText);

  PricesReceiver onGetSensorsPrice;
  FailureReceiver onPricesFailed_;
  engine::TaskHandle request_;
};

}  // namespace DuduverudIzeriv

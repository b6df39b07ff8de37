/*
 * Collects the placed devices and turns them into the plan tables, the table exports, the price
 * request and a JSON file of the devices. These paths start from the same list of devices that
 * have a model and differ in what they gather. The table data is kept in sensorsData and rebuilt
 * before it is shown or exported. A price request is answered later: the reply is read into price
 * records, which go to the receivers stored by the latest call.
 */
#include "smarthome/equipment/PlanSensorsController.h"

#include <algorithm>
#include <exception>

#include <nlohmann/json.hpp>

#include "catalog/model/FurnitureTypeName.h"
#include "core/base/UtilsFiles.h"
#include "core/utils/UtilsTextures.h"
#include "editor/RoomTestGUI.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "furniture/FurnitureController.h"
#include "net/NetworkingUtils.h"
#include "plan/PlanArea.h"
#include "plan/PlanFloor.h"
#include "plan/PlanManager.h"
#include "plan/PlanRoom.h"
#include "prices/estimates/EstimateManager.h"
#include "prices/export/ExportManagers.h"
#include "smarthome/devices/SensorController.h"
#include "smarthome/devices/SensorsManager.h"
#include "smarthome/ui/SensorView.h"
#include "ui/toolkit/tables/TableManager.h"

namespace DuduverudIzeriv {

namespace {

using Json = nlohmann::ordered_json;

// The names go into the exported JSON as they stand, so they are part of its format. A value
// outside the listed ones gives an empty text. Without a default label, a compiler can warn about
// a new enumerator that has no case.
const char* ActivatorTypeName(ActivatorType type) {
  switch (type) {
    case ActivatorType::Switch: return "Switch";
    case ActivatorType::Light: return "Light";
    case ActivatorType::Device: return "Device";
    case ActivatorType::Socket: return "Socket";
    case ActivatorType::Animation: return "Animation";
  }
  return "";
}

// Devices without a model are dropped here, which is why the callers use sensorModel() without a
// check. Without a manager the list is empty, and tables, request and export come out with no
// devices.
std::vector<SensorController*> PlacedSensors() {
  std::vector<SensorController*> sensors;
  if (SensorsManager* manager = SensorsManager::inst())
    for (SensorController* s : manager->AllSensors())
      if (s && s->sensorModel()) sensors.push_back(s);
  return sensors;
}

// The furniture the device sits on.
FurnitureController* FurnitureOf(SensorController& sensor) {
  engine::SceneObject* object = sensor.AssignedRoomObject();
  return object ? object->GetComponent<FurnitureController>() : nullptr;
}

engine::Texture2D* TextureOf(const engine::ui::RawImage* image) {
  return image ? dynamic_cast<engine::Texture2D*>(image->GetTexture().Get()) : nullptr;
}

// Records as a JSON array, each element in the JSON utility's form.
template <class T>
std::string ArrayJson(const std::vector<T>& records) {
  // Each record is written by the JSON utility and parsed again, so the array is assembled from
  // values rather than by joining text. ordered_json keeps the fields in the order the utility
  // wrote them, and no records give "[]".
  Json array = Json::array();
  for (const T& record : records) array.push_back(Json::parse(engine::JsonUtility::ToJson(record)));
  return array.dump();
}

}  // namespace

/* RECORDS */

void SensorsChannelData::Fields(engine::JsonFields& f) {
  f("channelName", channelName);
  f("subscribers", subscribers);
  f("maxPower", maxPower);
  f("currentPower", currentPower);
}

void SensorsExportData::Position::Fields(engine::JsonFields& f) {
  f("X", X);
  f("Y", Y);
  f("Z", Z);
}

void SensorsExportData::Load::Fields(engine::JsonFields& f) {
  f("id", id);
  f("name", name);
  f("position", position);
  f("roomName", roomName);
  f("channelName", channelName);
  f("lookId", lookId);
}

void SensorsExportData::Listener::Fields(engine::JsonFields& f) {
  f("id", id);
  f("paramName", paramName);
}

void SensorsExportData::Fields(engine::JsonFields& f) {
  f("id", id);
  f("lookId", lookId);
  f("type", type);
  f("name", name);
  f("roomName", roomName);
  f("position", position);
  f("loads", loads);
  f("listeners", listeners);
}

void SensorPrices::Fields(engine::JsonFields& f) {
  f("id", id);
  f("itemPrice", itemPrice);
  f("managerPrice", managerPrice);
  f("engineerPrice", engineerPrice);
  f("programmerPrice", programmerPrice);
  f("specialistsPrice", specialistsPrice);
  f("workPrice", workPrice);
  f("profitEquipment", profitEquipment);
  f("profitWork", profitWork);
  f("profit", profit);
  f("price", price);
  f("totalCostOfWork", totalCostOfWork);
}

// Names the place by floor and room, for example "Этаж 1, Кухня " with the closing space. A null
// object gives an empty text; a point in no named room gives the fixed text at the end.
std::string SensorLocationName(engine::SceneObject* roomObject) {
  if (!roomObject) return {};
  const engine::Vector3 at = roomObject->GetTransform().GetPosition();
  PlanManager* plan = PlanManager::Inst.Get();
  PlanArea* area = plan ? plan->Area() : nullptr;
  if (area)
    for (const auto& floor : area->Floors()) {
      // Floors are tried in order, and one that contains the point but has no named room there
      // does not end the search.
      if (!floor || !floor->ContainsPoint(at)) continue;
      std::string name;
      // There is no break: where named rooms overlap, the last one that contains the point gives
      // the name.
      for (const auto& room : floor->Rooms())
        if (room && !room->RoomName().empty() && room->IsPointInsideRoom(at)) name = room->RoomName();
      if (!name.empty()) return "Этаж " + std::to_string(floor->FloorNumber()) + ", " + name + " ";
    }
  return "комната без названия";
}

/* PLAN TABLES */

TableManager* PlanTableController::Tables() const {
  if (TableManager* tables = tableManager.Get()) return tables;
  return TableManager::Instance();
}

std::shared_ptr<TableRowDescription> PlanTableController::AddHeader(const std::vector<std::string>& titles) {
  auto row = std::make_shared<TableRowDescription>();
  for (const std::string& title : titles) {
    TableCellDescription cell;
    cell.text = title;
    row->tableCellDescriptions.push_back(std::move(cell));
  }
  return row;
}

// A channel K1 with subscribers A and B gives "K1: A, B, " and a line end; the comma follows the
// last subscriber too. The same text goes into the table and the exports, so a change here shows
// in both.
std::string PlanTableController::ChannelText(const PlanSensorsData& data) {
  std::string text;
  for (const SensorsChannelData& channel : data.sensorChannels) {
    text += channel.channelName + ": ";
    for (const std::string& subscriber : channel.subscribers) text += subscriber + ", ";
    text += "\n";
  }
  return text;
}

// Devices without channels get no row, so this table can be shorter than the location table. The
// cells follow the order of the header that Init puts in front.
TableRows PlanTableController::InitChannelDescriptionsRows(const std::vector<PlanSensorsData>& data) {
  TableRows rows;
  for (const PlanSensorsData& d : data) {
    if (d.sensorChannels.empty()) continue;
    auto row = std::make_shared<TableRowDescription>();
    for (const std::string& text : {d.title, d.description, ChannelText(d)}) {
      TableCellDescription cell;
      cell.text = text;
      row->tableCellDescriptions.push_back(std::move(cell));
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

TableRows PlanTableController::InitLocationRows(const std::vector<PlanSensorsData>& data) {
  TableRows rows;
  for (const PlanSensorsData& d : data) {
    auto row = std::make_shared<TableRowDescription>();
    TableCellDescription title;
    title.text = d.title;
    TableCellDescription picture;
    picture.texture = d.planIcon;
    picture.backgroundColor = d.backgroundPlanColor;
    TableCellDescription location;
    location.text = d.location;
    row->tableCellDescriptions = {std::move(title), std::move(picture), std::move(location)};
    rows.push_back(std::move(row));
  }
  return rows;
}

// The button is found by the name of its scene object among the direct children, so a renamed
// button would stay visible. A window without a button bar is left as it is.
void PlanTableController::HidePdfButton() const {
  TableManager* tables = Tables();
  engine::SceneObject* buttons = tables ? tables->buttons.Get() : nullptr;
  if (!buttons) return;
  for (std::size_t i = 0, n = buttons->GetTransform().GetChildCount(); i < n; ++i)
    if (engine::Transform* child = buttons->GetTransform().GetChild(i))
      if (child->GetSceneObject().GetName() == "PDF") child->GetSceneObject().SetActive(false);
}

void PlanTableController::Init(const std::vector<PlanSensorsData>& data) {
  TableManager* tables = Tables();
  if (!tables) {
    engine::Log::Error("[PlanTableController] no table window");
    return;
  }
  // The titles and the row lists below stand in the same order, channels first, and have to be
  // changed together. The headers are added after the rows are built, so with no devices a table
  // still has its header.
  TableRows channels = InitChannelDescriptionsRows(data);
  channels.insert(channels.begin(), AddHeader({"Наименование", "Описание", "Список каналов"}));
  TableRows locations = InitLocationRows(data);
  locations.insert(locations.begin(), AddHeader({"Наименование", "Иконка", "Местоположение"}));
  tables->InitTable(std::vector<std::string>{kChannelsTitle, kLocationsTitle}, kWindowTitle, {channels, locations}, true);
  HidePdfButton();
}

void PlanTableController::Init(const std::vector<PlanSensorsData>& data, const std::string& tableType) {
  TableManager* tables = Tables();
  if (!tables) {
    engine::Log::Error("[PlanTableController] no table window");
    return;
  }
  TableRows rows;
  std::string title;
  if (tableType == "Channel") {
    title = kChannelsTitle;
    rows = InitChannelDescriptionsRows(data);
    rows.insert(rows.begin(), AddHeader({"Наименование", "Описание", "Список каналов"}));
  } else if (tableType == "Location") {
    title = kLocationsTitle;
    rows = InitLocationRows(data);
    rows.insert(rows.begin(), AddHeader({"Наименование", "Иконка", "Местоположение"}));
  }
  tables->InitTable(title, kWindowTitle, rows, true);
  HidePdfButton();
}

/* PLAN DATA */

void PlanSensorsController::InitTable() {
  AddSensorsData();
  if (PlanTableController* tables = planTableController.Get()) tables->Init(sensorsData);
  if (EstimateManager* estimates = EstimateManager::Instance()) estimates->SetExporter(this);
}

namespace {

std::vector<PlanSensorExportRow> ExportRows(const std::vector<PlanSensorsData>& data) {
  std::vector<PlanSensorExportRow> rows;
  rows.reserve(data.size());
  // The row is filled by position, so the values must follow the field order of
  // PlanSensorExportRow.
  for (const PlanSensorsData& d : data)
    rows.push_back({d.title, d.description, PlanTableController::ChannelText(d), d.iconUrl, d.location});
  return rows;
}

}  // namespace

void PlanSensorsController::ExportPlanSensorsPdf() {
  // The export does not rely on the table having been opened: it collects the devices itself and
  // so matches the plan at this moment.
  AddSensorsData();
  if (PDFManager* pdf = pdfManager.Exists() ? pdfManager.Get() : PDFManager::Instance()) pdf->ExportPlanSensor(ExportRows(sensorsData));
}

void PlanSensorsController::ExportPlanSensorsExcel() {
  AddSensorsData();
  if (ExcelExportManager* excel = estimateManager.Get())
    excel->ExportPlanSensor(ExportRows(sensorsData));
  else
    engine::Log::Error("[PlanSensorsController] no spreadsheet export manager");
}

void PlanSensorsController::AddSensorsData() {
  sensorsData.clear();
  const engine::Texture2D* background = sensorIconBackground.Get();
  for (SensorController* sensor : PlacedSensors()) {
    SensorModel::BaseSensor& model = *sensor->sensorModel();
    PlanSensorsData d;
    d.title = model.name;
    d.description = model.description.str();
    SensorView* view = sensor->View();
    if (view) {
      d.iconUrl = view->iconUrl;
      engine::Texture2D* icon = TextureOf(view->icon.Get());
      d.planIcon = icon;
      if (const engine::ui::Image* back = view->background.Get()) d.backgroundPlanColor = back->GetColor();
      if (icon) {
        // The combined picture is a new texture needed just for its PNG bytes, so it is destroyed
        // right away. The view's own icon is what the table shows and must not be destroyed here.
        if (engine::Texture2D* combined = UtilsTextures::CombineIconAndBackgroud(icon, background, d.backgroundPlanColor)) {
          d.textureArray = combined->EncodeToPNG();
          engine::Object::Destroy(combined);
        }
      }
    }
    d.location = SensorLocationName(sensor->AssignedRoomObject());
    // Channels are filled for relays only. A parameter of the relay is one channel, and the
    // listeners on it are its subscribers; a parameter nobody listens to stays in the list without
    // subscribers.
    if (model.IsRelay())
      for (SensorModel::SensorParam* param : model.GetSensorParams()) {
        if (!param) continue;
        SensorsChannelData channel;
        channel.channelName = param->name;
        for (ISensorListener* listener : sensor->GetParamListeners(param->name))
          if (listener) channel.subscribers.push_back(listener->GetName());
        d.sensorChannels.push_back(std::move(channel));
      }
    sensorsData.push_back(std::move(d));
  }
}

/* PRICES */

std::vector<NetSensorData> PlanSensorsController::AddNetSensorsData() const {
  // Builds the price request with one entry per model name, its amount taken from the editor's
  // estimate rows. Three devices of a model whose row counts 3 become a single entry with an
  // amount of 3.
  std::vector<NetSensorData> list;
  const std::vector<SensorController*> sensors = PlacedSensors();
  if (sensors.empty()) return list;
  std::vector<FurnitureExportData> rows;
  if (RoomTestGUI* editor = RoomTestGUI::inst()) rows = editor->GetFurnitureExportData(true, true, SortFurnituresType::None);
  for (SensorController* sensor : sensors) {
    const std::string& name = sensor->sensorModel()->name;
    // Checked against the entries already made, not the devices already seen: a model whose first
    // device was left out for lack of a catalog UID gets another try with its next device.
    if (std::any_of(list.begin(), list.end(), [&name](const NetSensorData& d) { return d.sensorName == name; })) continue;
    engine::SceneObject* object = sensor->AssignedRoomObject();
    const std::string objectName = object ? object->GetName() : sensor->GetSceneObject().GetName();
    int amount = 0;
    for (const FurnitureExportData& row : rows)
      if (row.GetFurnitureLink() && row.GetFurnitureLink()->name == name) {
        amount = row.amount;
        break;
      }
    if (amount <= 0) {
      engine::Log::Error(objectName + " " + "no estimate row for " + name);
      amount = 1;
    }
    FurnitureController* furniture = FurnitureOf(*sensor);
    const Furniture* item = furniture ? furniture->furnitureModel : nullptr;
    // The id to send comes from the catalog item the device sits on, so without an item or a
    // positive UID there is nothing to ask a price for.
    if (!item || item->UID <= 0) {
      engine::Log::Error(objectName + " " + "the catalog UID of " + name + " cannot be read");
      continue;
    }
    NetSensorData d;
    d.sensorId = std::to_string(item->UID);
    d.sensorName = name;
    d.amount = amount;
    list.push_back(std::move(d));
  }
  return list;
}

std::string PlanSensorsController::NetSensorsJson(const std::vector<NetSensorData>& list) { return ArrayJson(list); }

// Reads the answer as a whole or not at all: text that is no JSON or no array, or an element that
// is no object or cannot be converted, gives nullopt. An empty array is a valid answer with no
// prices.
std::optional<std::vector<SensorPrices>> PlanSensorsController::ReadPrices(const std::string& text) {
  const Json parsed = Json::parse(text, nullptr, false);
  if (!parsed.is_array()) return std::nullopt;
  std::vector<SensorPrices> prices;
  for (const Json& entry : parsed) {
    if (!entry.is_object()) return std::nullopt;
    SensorPrices p;
    // The copy can be changed, so an id of 4711 becomes "4711"; the estimate table compares ids as
    // text.
    Json copy = entry;
    // The service may send the id as a number.
    if (copy.contains("id") && copy["id"].is_number_integer()) copy["id"] = std::to_string(copy["id"].get<long long>());
    try {
      engine::JsonUtility::FromJsonOverwrite(copy.dump(), p);
    } catch (const std::exception&) {
      return std::nullopt;
    }
    prices.push_back(std::move(p));
  }
  return prices;
}

void PlanSensorsController::SendData(PricesReceiver action, FailureReceiver failed) {
  const std::string json = NetSensorsJson(AddNetSensorsData());
  // The receivers are stored before the address is checked, because a missing address is reported
  // through the stored one, within this call. Callers must have set up their own state before
  // calling.
  onGetSensorsPrice = std::move(action);
  onPricesFailed_ = std::move(failed);
  if (url.empty()) {
    engine::Log::Error("[PlanSensorsController] no equipment pricing address: the price request is not sent");
    if (onPricesFailed_) onPricesFailed_(kNoAddressText);
    return;
  }
  // The receivers have just been replaced, so a late answer to the earlier request would reach the
  // new ones.
  request_.Stop();
  // The form post logs a failed request with its address before handing its text on.
  const engine::Handle<PlanSensorsController> self(this);
  request_ = StartTask(NetworkingUtils::PostRequestCoroutine(
      url, {{"Json", json}},
      [self](const std::string& reply) {
        if (self.Exists()) self->OnAnswer(reply);
      },
      [self](const std::string& error) {
        if (self.Exists()) self->Fail(error);
      }));
}

void PlanSensorsController::Fail(const std::string& logText) {
  (void)logText;
  if (onPricesFailed_) onPricesFailed_(kRequestFailedText);
}

void PlanSensorsController::OnAnswer(const std::string& text) {
  std::optional<std::vector<SensorPrices>> prices = ReadPrices(text);
  if (!prices) {
    engine::Log::Error("[PlanSensorsController] the pricing answer is no list of prices: " + text.substr(0, 200));
    Fail(text);
    return;
  }
  // The list lives until this call returns; a receiver has to use or copy it within the call.
  if (onGetSensorsPrice) onGetSensorsPrice(*prices);
}

/* EXPORT FILE */

std::vector<SensorsExportData> PlanSensorsController::CollectExportData() {
  // Builds one record per device. Unlike the plan table it goes through the parameters of all the
  // devices, not just relays, and splits their listeners in two: those of type Sensor go to
  // listeners, the rest to loads.
  std::vector<SensorsExportData> list;
  for (SensorController* sensor : PlacedSensors()) {
    SensorModel::BaseSensor& model = *sensor->sensorModel();
    SensorsExportData d;
    d.id = sensor->GetId();
    d.name = sensor->GetName();
    if (SensorView* view = sensor->View())
      if (engine::Texture2D* icon = TextureOf(view->icon.Get())) d.lookId = icon->GetName();
    d.position = SensorsExportData::Position(sensor->GetTransform().GetPosition());
    d.roomName = SensorLocationName(sensor->AssignedRoomObject());
    d.type = FurnitureTypeName(model.type);
    for (SensorModel::SensorParam* param : model.GetSensorParams()) {
      if (!param) continue;
      for (ISensorListener* listener : sensor->GetParamListeners(param->name)) {
        if (!listener) continue;
        // A listening device gets a record for each parameter it listens to, so the same id can
        // occur several times with different parameter names.
        if (listener->GetListenerType() == ListenerType::Sensor) {
          SensorsExportData::Listener l;
          l.id = listener->GetId();
          l.paramName = param->name;
          d.listeners.push_back(std::move(l));
          continue;
        }
        const std::string id = listener->GetId();
        // A load is kept once per id and gathers its channels: a lamp on K1 and K2 becomes one
        // load with both names in channelName. Its other fields come from the first meeting.
        auto known = std::find_if(d.loads.begin(), d.loads.end(), [&id](const auto& load) { return load.id == id; });
        if (known != d.loads.end()) {
          known->channelName.push_back(param->name);
          continue;
        }
        SensorsExportData::Load load;
        load.id = id;
        load.name = listener->GetName();
        engine::SceneObject* object = listener->AssignedRoomObject();
        if (object) load.position = SensorsExportData::Position(object->GetTransform().GetPosition());
        load.roomName = SensorLocationName(object);
        load.channelName.push_back(param->name);
        // For a load, lookId is the name of its activator type, whereas for the device above it is
        // the name of the icon texture. Without furniture or an activator it stays unset.
        if (FurnitureController* furniture = object ? object->GetComponent<FurnitureController>() : nullptr)
          if (auto* activator = dynamic_cast<IActivator*>(furniture->currentActivator.Get()))
            load.lookId = ActivatorTypeName(activator->GetActivatorType());
        d.loads.push_back(std::move(load));
      }
    }
    list.push_back(std::move(d));
  }
  return list;
}

std::string PlanSensorsController::SensorsExportJson() const { return ArrayJson(CollectExportData()); }

bool PlanSensorsController::ExportSensorsData() {
  // Built outside the try block: an exception while collecting the devices or making the JSON text
  // goes to the caller, and one thrown by the save ends in the toast and false.
  const std::string json = SensorsExportJson();
  try {
    UtilsFiles::SaveJsonFile("", kExportFile, json);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[PlanSensorsController] ") + kExportFile + " could not be written: " + e.what());
    engine::ui::DialogManager::ShowToast("Не удалось сохранить файл датчиков");
    return false;
  }
  engine::ui::DialogManager::ShowToast("Датчики выгружены в " + std::string(kExportFolder) + "/" + kExportFile);
  return true;
}

}  // namespace DuduverudIzeriv

// The placed devices taken out of the scene: the equipment price request (one entry per model,
// the field "Json", its answer and its failures), the estimate table filled from the answer (rows,
// numbers, totals, the export list), the export file read back from the data folder, and the plan
// tables' rows.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "catalog/model/Furniture.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Paths.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "furniture/FurnitureController.h"
#include "smarthome/devices/Activators.h"
#include "smarthome/devices/SensorController.h"
#include "smarthome/devices/SensorsManager.h"
#include "smarthome/equipment/EstimateSensorsTable.h"
#include "smarthome/equipment/PlanSensorsController.h"
#include "smarthome/model/sensors/AlertSensor.h"
#include "smarthome/model/sensors/ControlSensor.h"
#include "smarthome/model/sensors/SensorsModelManager.h"
#include "smarthome/ui/SensorViewTemplates.h"
#include "smarthome/ui/SensorsViewManager.h"
#include "tests/support/FormFields.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace DuduverudIzeriv {
namespace {

using Json = nlohmann::json;

// Fixture with two device models, a two-channel relay and a leak sensor, in the registry and also
// as catalog items with prices. Tests place devices with Device() and then run the
// PlanSensorsController on the scene.
class PlanSensorsTest : public ::testing::Test {
 protected:
  PlanSensorsTest() {
    registry = engine::SceneObject::Create("SensorsModelManager")->AddComponent<SensorsModelManager>();
    auto relay = std::make_unique<SensorModel::ControlSensor>();
    relay->name = "Реле";
    relay->lookId = kLookControl;
    relay->sensorType = SensorModel::SensorType::Relay;
    // Two channels on one relay let a test connect the same lamp twice and see how the connections
    // are grouped.
    for (const char* channel : {"Канал 1", "Канал 2"}) {
      SensorModel::SensorFloatParam p;
      p.name = channel;
      p.maxValue = 1;
      relay->values.push_back(p);
    }
    registry->controlSensors.push_back(std::move(relay));
    auto leak = std::make_unique<SensorModel::AlertSensor>();
    leak->name = "Протечка";
    leak->lookId = kLookAlert;
    leak->state.name = "state";
    leak->costOfWork = 50;  // the model's own work, before any price answer
    registry->alertSensors.push_back(std::move(leak));
    views = engine::SceneObject::Create("SensorsViewManager")->AddComponent<SensorsViewManager>();
    views->Container = &engine::SceneObject::Create("Container")->GetTransform();
    BuildSensorViewTemplates(*views, *engine::SceneObject::Create("Templates"));
    manager = &InstallSensorsManager();
    // The item names repeat the registry names because Device() creates a sensor by its item's
    // name. The UIDs come back as the text ids "501" and "502" in the price request.
    items[0].name = "Реле";
    items[0].UID = 501;
    items[0].price = 1000;
    items[0].description = "Два канала";
    items[1].name = "Протечка";
    items[1].UID = 502;
    items[1].price = 700;
    plan = engine::SceneObject::Create("PlanSensorsController")->AddComponent<PlanSensorsController>();
    engine::Paths::SetPersistentDataPath(data.Path());
  }
  // The data path is static, so it is reset here; the destructor body runs before the data member
  // it points to is destroyed.
  ~PlanSensorsTest() override { engine::Paths::SetPersistentDataPath({}); }

  // Places one device: item is the index in items (0 the relay, 1 the leak sensor) and name is
  // only the scene object's name. The furniture points at the fixture's own item, so a test
  // changes a model by editing items.
  SensorController& Device(int item, const std::string& name) {
    engine::SceneObject* o = engine::SceneObject::Create(name);
    auto* fc = o->AddComponent<FurnitureController>();
    fc->furnitureModel = &items[item];
    manager->CreateSensor(items[item].name, &fc->GetTransform(), fc);
    auto* device = dynamic_cast<SensorController*>(fc->ownSensorController.Get());
    EXPECT_NE(device, nullptr);
    return *device;
  }
  // Runs at most 600 frames, which is 10 s of scene time and at least 3 s of real time for the
  // server to answer. The condition is checked before each frame and once after the last.
  bool StepUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 600; ++i) {
      if (done()) return true;
      world.Step(1.0f / 60.0f);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
  }

  engine::World world;
  testing_support::TempDir data;
  SensorsModelManager* registry = nullptr;
  SensorsViewManager* views = nullptr;
  SensorsManager* manager = nullptr;
  PlanSensorsController* plan = nullptr;
  Furniture items[2];
};

// Four devices of two models must become two entries. No estimate table has been filled here, so
// the three relays are sent with amount 1 and the missing row is logged as an error.
TEST_F(PlanSensorsTest, ThePriceRequestSendsOneEntryPerModelAndItsAnswerReachesTheReceiver) {
  testing_support::LogCapture log;
  Device(0, "r1");
  Device(0, "r2");
  Device(0, "r3");
  Device(1, "leak");
  testing_support::LocalHttpServer server;
  server.Routes().Post("/prices", [](const httplib::Request&, httplib::Response& res) {
    // Only model 501 is priced. The receiver gets the list as answered, with no entry made up for
    // 502.
    res.set_content(R"([{"id":"501","price":990,"totalCostOfWork":300}])", "application/json");
  });
  server.Start();
  plan->url = server.HttpUrl() + "/prices";
  std::vector<SensorPrices> answer;
  // A separate flag, because an answer with an empty list would otherwise look like no answer at
  // all.
  bool got = false;
  plan->SendData([&](const std::vector<SensorPrices>& prices) {
    answer = prices;
    got = true;
  });
  ASSERT_TRUE(StepUntil([&] { return got; }));
  ASSERT_EQ(answer.size(), 1u);
  EXPECT_EQ(answer[0].id, "501");
  EXPECT_FLOAT_EQ(answer[0].totalCostOfWork, 300);
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  std::vector<std::string> order;
  // FormOf also reports the field names in order, which shows that "Json" is the only field sent.
  const auto form = testing_support::FormOf(requests[0].body, &order);
  EXPECT_EQ(order, std::vector<std::string>{"Json"});
  // Both sides are parsed before comparing, so key order and spacing don't matter, while the order
  // of the entries does.
  EXPECT_EQ(Json::parse(form.at("Json")),
            Json::parse(R"([{"sensorId":"501","sensorName":"Реле","amount":1},{"sensorId":"502","sensorName":"Протечка","amount":1}])"))
      << "without estimate rows each model counts 1";
  EXPECT_TRUE(log.Has(engine::LogType::Error, "no estimate row for Реле"));
}

TEST_F(PlanSensorsTest, AnUnreadableUidLeavesTheDeviceOutAndNoDevicesSendAnEmptyList) {
  testing_support::LogCapture log;
  // Checked before a device is placed: the list is then a valid empty JSON array and not an empty
  // text.
  EXPECT_EQ(PlanSensorsController::NetSensorsJson(plan->AddNetSensorsData()), "[]");
  // A UID of 0 counts as unreadable. The device is left out with an error instead of being sent
  // under an id that matches no model.
  items[1].UID = 0;
  Device(1, "leak");
  EXPECT_TRUE(plan->AddNetSensorsData().empty());
  EXPECT_TRUE(log.Has(engine::LogType::Error, "cannot be read"));
}

TEST_F(PlanSensorsTest, AnswersThatAreNoListOfPricesAndUnsentRequestsReachTheFailureReceiver) {
  // The three refused answers differ: text that isn't JSON, an object where a list is expected,
  // and a list whose elements aren't objects.
  EXPECT_FALSE(PlanSensorsController::ReadPrices("oops").has_value());
  EXPECT_FALSE(PlanSensorsController::ReadPrices(R"({"id":"1"})").has_value());
  EXPECT_FALSE(PlanSensorsController::ReadPrices(R"([1,2])").has_value());
  // A numeric id is accepted and turned into text, so 7 becomes "7", and an entry without "price"
  // is still read.
  EXPECT_EQ(PlanSensorsController::ReadPrices(R"([{"id":7,"totalCostOfWork":2.5}])")->at(0).id, "7");
  std::string failure;
  plan->url.clear();
  // Without an address the failure receiver is called before SendData returns; no frame is run
  // between this call and the check.
  plan->SendData([](const std::vector<SensorPrices>&) { FAIL() << "nothing is sent"; }, [&](const std::string& t) { failure = t; });
  EXPECT_EQ(failure, PlanSensorsController::kNoAddressText);
  testing_support::LocalHttpServer server;
  server.Routes().Post("/prices", [](const httplib::Request&, httplib::Response& res) {
    res.status = 500;
    res.set_content("Internal error", "text/plain");
  });
  server.Start();
  plan->url = server.HttpUrl() + "/prices";
  // Cleared because the wait below ends on a non-empty text, and the previous failure would end it
  // at once.
  failure.clear();
  plan->SendData([](const std::vector<SensorPrices>&) { FAIL() << "no prices"; }, [&](const std::string& t) { failure = t; });
  ASSERT_TRUE(StepUntil([&] { return !failure.empty(); }));
  // The receiver gets the controller's fixed text, not the server's "Internal error".
  EXPECT_EQ(failure, PlanSensorsController::kRequestFailedText);
}

// Works on the model class alone, so it needs neither the fixture nor a scene.
TEST(EstimateSensorsModelTest, AnEntryCountsEveryDeviceOfItsNameAndTakesTheIconPathOfTheModelCountedLast) {
  SensorModel::ControlSensor a, b, other;
  // a and b share a name but have different icon folders: entries are matched by name, so both
  // count towards one entry.
  a.name = b.name = "Реле";
  a.iconFolder = "первая";
  b.iconFolder = "вторая";
  a.price = b.price = 100;
  other.name = "Лампа";
  ASSERT_NE(a.GetIconPath(), b.GetIconPath());
  EstimateSensorsModel model;
  model.AddEstimateSesnorsData(a, 1);
  // LastPosition is the index of the entry touched by the latest call, which can be an older entry
  // and not the end of the list.
  EXPECT_EQ(model.LastPosition(), 0u);
  model.AddEstimateSesnorsData(other, 2);
  EXPECT_EQ(model.LastPosition(), 1u);
  model.AddEstimateSesnorsData(b, 3);
  EXPECT_EQ(model.EstimateSesnorsData()[0].Url, b.GetIconPath()) << "read before the next count";
  // Counting a again moves the icon back from b's. The rule is the last device counted, not the
  // last new model seen.
  model.AddEstimateSesnorsData(a, 4);
  EXPECT_EQ(model.LastPosition(), 0u);
  const std::vector<EstimateSesnorsData> list = model.EstimateSesnorsData();
  ASSERT_EQ(list.size(), 2u);
  // Devices 1, 3 and 4 fall into this entry: amount 3, total 3 × 100 = 300. The number stays 1
  // although later devices joined.
  EXPECT_EQ(list[0].Amount, 3);
  EXPECT_FLOAT_EQ(list[0].TotalPrice, 300);
  EXPECT_EQ(list[0].Number, 1) << "the number of its first device";
  EXPECT_EQ(list[0].Url, a.GetIconPath());
  ASSERT_NE(model.Find("Реле"), nullptr);
  EXPECT_EQ(model.Find("Реле")->Url, a.GetIconPath());
  EXPECT_EQ(model.At(1)->Title, "Лампа");
  // An index past the end gives null, so callers have to check the result of At.
  EXPECT_EQ(model.At(2), nullptr);
  model.ClearData();
  EXPECT_TRUE(model.EstimateSesnorsData().empty());
  // After ClearData the entry is built anew and takes b's icon; nothing of a's earlier count
  // remains.
  model.AddEstimateSesnorsData(b, 1);
  EXPECT_EQ(model.Find("Реле")->Url, b.GetIconPath());
}

// The devices are numbered in the order they are placed: relays 1, 2 and 4, and the leak sensor 3.
// The test follows their figures from the price answer through the rows to the totals, then
// through a failure and a missing answer.
TEST_F(PlanSensorsTest, TheEstimateListsPricedModelsWithTheLastNumberAndTotalsOfAllDevices) {
  testing_support::LogCapture log;
  Device(0, "a1");
  Device(0, "a2");
  Device(1, "b");
  Device(0, "a3");
  engine::SceneObject* tab = engine::SceneObject::Create("SensorsTab");
  auto* table = tab->AddComponent<EstimateSensorsTableController>();
  auto* view = tab->AddComponent<EstimateSensorsTableView>();
  engine::SceneObject& templateRow = engine::ui::CreateUIObject("Row", nullptr);
  // The row template's cell pointers refer to its own children. Each row made from it needs
  // pointers to its own cells, which the loop over the rows checks further down.
  auto* templateCells = templateRow.AddComponent<EstimateSensorsTableRow>();
  templateCells->_title = engine::ui::CreateUIObject("Title", &templateRow.GetTransform()).AddComponent<engine::ui::Text>();
  templateCells->_totalPriceDeviceAndWork =
      engine::ui::CreateUIObject("Total", &templateRow.GetTransform()).AddComponent<engine::ui::Text>();
  templateRow.SetActive(false);
  view->EstimateSensorsTableRowPrefab = &templateRow;
  engine::SceneObject& container = engine::ui::CreateUIObject("Rows", nullptr);
  view->Container = engine::ui::RectTransform::Of(container);
  table->EstimateSensorsTableView = view;
  // The answer covers the relay only and gives work but no price, so the device prices come from
  // the catalog items.
  const std::vector<SensorPrices> prices = PlanSensorsController::ReadPrices(R"([{"id":"501","totalCostOfWork":300}])").value();
  table->ShowSensorsTable(&prices);
  // Row A (number 4: the last priced one), the total row; B has no price and no row.
  ASSERT_EQ(table->rows.size(), 2u);
  EXPECT_EQ(table->rows[0]->GetSceneObject().GetName(), "Реле");
  EXPECT_EQ(table->rows[1]->GetSceneObject().GetName(), "Итого");
  // Each row shows its own figures in its own cells, the total row under the model's; the
  // template keeps its cells empty.
  ASSERT_EQ(container.GetTransform().GetChildCount(), 2u);
  EXPECT_EQ(container.GetTransform().GetChild(1)->GetSceneObject().GetName(), "Итого") << "the total row is the last";
  for (const auto& row : table->rows) {
    ASSERT_TRUE(row->_title.Exists());
    // A row whose pointer still led to the template's cell would write its text there, and the
    // rows would overwrite one another.
    EXPECT_TRUE(row->_title->GetTransform().IsChildOf(row->GetTransform()));
  }
  EXPECT_EQ(table->rows[0]->_title->GetText(), "Реле");
  // Three relays at 1000 plus the answered work of 300.
  EXPECT_EQ(table->rows[0]->_totalPriceDeviceAndWork->GetText(), "3300");
  EXPECT_EQ(table->rows[1]->_title->GetText(), "Итого");
  // 3000 + 700 + 300. The leak sensor's device price is part of the total although it has no row,
  // but its own work of 50 is not.
  EXPECT_EQ(table->rows[1]->_totalPriceDeviceAndWork->GetText(), "4000");
  EXPECT_EQ(templateCells->_title->GetText(), "");
  EXPECT_TRUE(log.Has(engine::LogType::Error, "Noprice for "));
  // The data keeps the unpriced model too: relay, leak sensor, total. Indexes in estimateData
  // therefore don't match those in rows.
  ASSERT_EQ(table->estimateData.size(), 3u);
  const EstimateSesnorsData& a = table->estimateData[0];
  EXPECT_EQ(a.Number, 1);
  EXPECT_EQ(a.Amount, 3);
  EXPECT_FLOAT_EQ(a.TotalPrice, 3000);
  EXPECT_FLOAT_EQ(a.CostOfWork, 300);
  EXPECT_FLOAT_EQ(a.TotalPriceDeviceAndWork, 3300) << "the totals follow the service's work";
  const EstimateSesnorsData& b = table->estimateData[1];
  EXPECT_EQ(b.Number, 3);
  EXPECT_FLOAT_EQ(b.CostOfWork, 50) << "unpriced: the model's own work";
  const EstimateSesnorsData& total = table->estimateData[2];
  EXPECT_EQ(total.Title, "Итого");
  // Device prices of both models: 3 × 1000 + 700.
  EXPECT_FLOAT_EQ(total.Price, 3700);
  // Only work named in the answer is summed, so the 50 kept in the leak sensor's entry stays out.
  EXPECT_FLOAT_EQ(total.CostOfWork, 300);
  EXPECT_FLOAT_EQ(total.TotalPriceDeviceAndWork, 4000);
  // A failure clears what an earlier answer showed.
  table->ShowFailure(PlanSensorsController::kRequestFailedText);
  EXPECT_TRUE(table->rows.empty());
  EXPECT_TRUE(table->estimateData.empty());
  // No answer list at all: the total row only, with the devices of all sensors.
  table->ShowSensorsTable(nullptr);
  // A null list is not a failure: the total row remains, with the device prices of 3700 and, as no
  // work was answered, 0 for work.
  ASSERT_EQ(table->rows.size(), 1u);
  EXPECT_FLOAT_EQ(table->estimateData.back().Price, 3700);
  EXPECT_FLOAT_EQ(table->estimateData.back().CostOfWork, 0);
}

// One lamp hangs on both relay channels and the leak sensor has no load, so the file and the plan
// tables are checked for grouped, single and empty entries.
TEST_F(PlanSensorsTest, TheExportFileListsEveryDeviceWithItsLoadsAndIsReadBackFromTheDataFolder) {
  SensorController& relay = Device(0, "relay");
  Device(1, "leak");
  engine::SceneObject* lamp = engine::SceneObject::Create("Люстра");
  lamp->AddComponent<FurnitureController>();
  auto* activator = lamp->AddComponent<DeviceActivator>();
  lamp->GetComponent<FurnitureController>()->currentActivator = activator;
  // Two connections of one activator: the export must merge them into a single load that lists
  // both channel names.
  relay.AddListener(activator, "Канал 1", false);
  relay.AddListener(activator, "Канал 2", false);
  ASSERT_TRUE(plan->ExportSensorsData());
  const auto text = engine::ReadTextFile(engine::Paths::PersistentDataPath() / "Json" / "SensorsExport.json");
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(text->find('\n'), std::string::npos) << "compact";
  const Json file = Json::parse(*text);
  ASSERT_TRUE(file.is_array());
  // Devices appear in the order they were placed, and one without loads still gets an entry with
  // an empty list.
  ASSERT_EQ(file.size(), 2u);
  EXPECT_EQ(file[0]["id"], relay.GetId());
  ASSERT_EQ(file[0]["loads"].size(), 1u) << "one load per object";
  EXPECT_EQ(file[0]["loads"][0]["channelName"], Json::parse(R"(["Канал 1","Канал 2"])"));
  EXPECT_EQ(file[0]["loads"][0]["lookId"], "Device");
  EXPECT_EQ(file[0]["loads"][0]["name"], "Люстра");
  EXPECT_TRUE(file[1]["loads"].empty());
  // Written again, the file is replaced.
  ASSERT_TRUE(plan->ExportSensorsData());
  // Two entries again. Text appended to the old file would no longer parse as one JSON value.
  EXPECT_EQ(Json::parse(*engine::ReadTextFile(engine::Paths::PersistentDataPath() / "Json" / "SensorsExport.json")).size(), 2u);

  // The plan tables: the relay's channels, the leak sensor in the location table only.
  plan->AddSensorsData();
  ASSERT_EQ(plan->sensorsData.size(), 2u);
  // Each channel gives its name, then each load followed by ", ", then a line break, so the
  // separator also stands after the last load.
  EXPECT_EQ(PlanTableController::ChannelText(plan->sensorsData[0]), "Канал 1: Люстра, \nКанал 2: Люстра, \n");
  // Only the relay has channels to describe, so one row here against two in the location table.
  EXPECT_EQ(PlanTableController::InitChannelDescriptionsRows(plan->sensorsData).size(), 1u);
  EXPECT_EQ(PlanTableController::InitLocationRows(plan->sensorsData).size(), 2u);
  // A device that stands in no named room gets this fixed text as its location.
  EXPECT_EQ(plan->sensorsData[1].location, "комната без названия");
}

}  // namespace
}  // namespace DuduverudIzeriv

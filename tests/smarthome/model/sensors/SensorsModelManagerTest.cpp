// The sensors catalog registry: merging catalog files, the order of search, misses and broken
// files; the scene's SensorData and the authoring SensorsModelConfig.

#include "smarthome/model/sensors/SensorsModelManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/JsonError.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "smarthome/model/sensors/SensorData.h"
#include "tests/support/LogCapture.h"

namespace DuduverudIzeriv {
namespace {

using namespace SensorModel;

// Members are built before the constructor body runs, so the world already exists when the scene
// object is created in it. As the first member it is also destroyed last. Each test gets its own
// fixture and so starts with an empty registry.
class SensorsModelManagerTest : public ::testing::Test {
 protected:
  SensorsModelManagerTest() {
    // The object's name matters: GetDataSensor without an argument searches for the model named
    // like the scene object.
    engine::SceneObject* object = engine::SceneObject::Create("Термометр");
    registry = object->AddComponent<SensorsModelManager>();
  }

  engine::World world;
  testing_support::LogCapture log;
  SensorsModelManager* registry = nullptr;
};

// A catalog file with `names` as models of the list `list`, each with a price.
std::string File(const std::string& list, const std::vector<std::string>& names, int price = 100) {
  // The comma goes in front of each model except the first. For the list "rgbSensors" and the name
  // "Лампа" the result is {"name":"catalog","rgbSensors":[{"name":"Лампа","price":100}]}. Names
  // are inserted without escaping, so they must not contain quotes or backslashes.
  std::string models;
  for (const std::string& name : names)
    models += (models.empty() ? "" : ",") + std::string(R"({"name":")") + name + R"(","price":)" + std::to_string(price) + "}";
  return R"({"name":"catalog",")" + list + R"(":[)" + models + "]}";
}

TEST_F(SensorsModelManagerTest, IsTheSceneInstanceAndStartsEmpty) {
  EXPECT_EQ(SensorsModelManager::Instance(), registry);
  EXPECT_EQ(registry->Count(), 0u);
}

TEST_F(SensorsModelManagerTest, AFileAddsItsModelsToTheListsOfTheirKinds) {
  const std::string file = R"({"name":"Демо","alertSensors":[{"name":"Протечка"}],"controlSensors":[{"name":"Реле"},{"name":"Диммер"}],
    "dataSensors":[{"name":"Термометр","sensorParams":[{"name":"t","floatValue":21.5}]}],"rgbSensors":[{"name":"Лампа"}],
    "hubSensors":[{"name":"Хаб","maxAttachedSensors":8}],"openCloseSensors":[{"name":"Дверь"}],
    "motionSensors":[{"name":"Движение"}],"cameraSensors":[{"name":"Камера"}]})";
  // A failed merge ends the test here, before the lines below index into lists that would be
  // empty.
  ASSERT_TRUE(registry->MergeSensors(file));
  EXPECT_EQ(registry->alertSensors.size(), 1u);
  EXPECT_EQ(registry->controlSensors.size(), 2u);
  EXPECT_EQ(registry->dataSensors.size(), 1u);
  EXPECT_EQ(registry->rgbSensors.size(), 1u);
  EXPECT_EQ(registry->hubSensors.size(), 1u);
  EXPECT_EQ(registry->openCloseSensors.size(), 1u);
  EXPECT_EQ(registry->motionSensors.size(), 1u);
  EXPECT_EQ(registry->cameraSensors.size(), 1u);
  EXPECT_EQ(registry->hubSensors[0]->maxAttachedSensors, 8);
  EXPECT_EQ(registry->GetDataSensor(), registry->dataSensors[0].get());  // named as the scene object
  EXPECT_EQ(registry->dataSensors[0]->sensorParams[0].floatValue, 21.5f);
  EXPECT_EQ(registry->GetBaseSensor("Камера")->GetSensorType(), SensorType::Camera);
  // A model answered before a later merge stays where it is.
  BaseSensor* relay = registry->GetBaseSensor("Реле");
  // Twenty more models take the list from 2 to 22 entries, enough to make a vector move its
  // storage. The pointer taken before must still be good, so the list has to hold pointers to the
  // models and not the models themselves.
  for (int i = 0; i < 20; ++i) ASSERT_TRUE(registry->MergeSensors(File("controlSensors", {"x" + std::to_string(i)})));
  EXPECT_EQ(registry->GetBaseSensor("Реле"), relay);
  EXPECT_EQ(relay->name, "Реле");
}

// Prices serve as marks here: models share a name, and the price tells which file the found one
// came from.
TEST_F(SensorsModelManagerTest, TheFirstMergedOfANameIsFoundAndTheKindsAreSearchedInOrder) {
  ASSERT_TRUE(registry->MergeSensors(File("controlSensors", {"Реле"}, 1)));
  ASSERT_TRUE(registry->MergeSensors(File("controlSensors", {"Реле"}, 2)));
  EXPECT_EQ(registry->controlSensors.size(), 2u);  // nothing replaced
  EXPECT_EQ(registry->GetBaseSensor("Реле")->price, 1);
  // One name in several kinds: alert, control, data, RGB, hub, open/close, motion, camera.
  const std::vector<std::string> order = {"cameraSensors", "motionSensors", "openCloseSensors", "hubSensors",
                                          "rgbSensors", "dataSensors", "controlSensors", "alertSensors"};
  // The kinds are merged from the last searched to the first. Each new file therefore puts the
  // name into a kind that is searched before all earlier ones, and the answer has to change to its
  // price, from 0 for the camera up to 7 for the alert sensor.
  for (std::size_t i = 0; i < order.size(); ++i) {
    SCOPED_TRACE(order[i]);
    ASSERT_TRUE(registry->MergeSensors(File(order[i], {"Общий"}, static_cast<int>(i))));
    EXPECT_EQ(registry->GetBaseSensor("Общий")->price, static_cast<int>(i));
  }
  // A lookup within one kind ignores the order between kinds: RGB still answers with its own 4,
  // though the control, data and alert models would be found earlier.
  EXPECT_EQ(registry->GetAlertSensor("Общий")->price, 7);
  EXPECT_EQ(registry->GetRGBSensor("Общий")->price, 4);
}

TEST_F(SensorsModelManagerTest, MissesAreLoggedAndLeftOut) {
  ASSERT_TRUE(registry->MergeSensors(File("controlSensors", {"Реле", "Розетка"})));
  ASSERT_TRUE(registry->MergeSensors(File("rgbSensors", {"Лампа"})));
  // The answer follows the order of the request, not of the file, and a miss leaves no null in
  // between: three names give two models.
  const std::vector<BaseSensor*> found = registry->GetSensors({"Розетка", "Нет такого", "Реле"});
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0]->name, "Розетка");
  EXPECT_EQ(found[1]->name, "Реле");
  EXPECT_EQ(log.Count(engine::LogType::Error, "No sensor model Нет такого"), 1);
  EXPECT_EQ(registry->GetBaseSensor("реле"), nullptr);  // letter case counts
  EXPECT_EQ(registry->GetControlSensor("Лампа"), nullptr);  // RGB lamps are only RGB
  EXPECT_EQ(registry->GetAlertSensor("Реле"), nullptr);
  EXPECT_EQ(registry->GetDataSensor(), nullptr);
  // Five misses: "Нет такого" in the list, "реле", "Лампа" among control sensors, "Реле" among
  // alert sensors, and the data sensor looked up by the scene object's name.
  EXPECT_EQ(log.Count(engine::LogType::Error, "No sensor model "), 5);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "No sensor model Термометр"));
}

// A file is taken whole or not at all when its JSON is broken: the row cut short contains a
// complete model "Новое", yet the control list stays at 1.
TEST_F(SensorsModelManagerTest, TextThatIsNoCatalogIsLoggedAndChangesNothing) {
  ASSERT_TRUE(registry->MergeSensors(File("controlSensors", {"Реле"})));
  struct Case {
    const char* what;
    const char* text;
    bool read;
  } cases[] = {
      {"an empty object", "{}", true},
      {"empty text", "", true},
      {"a list", "[1,2,3]", false},
      {"cut short", R"({"controlSensors":[{"name":"Новое"},)", false},
      {"no JSON at all", "<html>404</html>", false},
      {"a list of the wrong type", R"({"controlSensors":5,"dataSensors":[{"name":"t"}]})", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this, the error of an earlier row would still be in the log when a readable row
    // checks that there is none.
    log.Clear();
    EXPECT_EQ(registry->MergeSensors(c.text), c.read);
    EXPECT_EQ(registry->controlSensors.size(), 1u);
    EXPECT_EQ(log.Has(engine::LogType::Error, "the sensors catalog could not be read"), !c.read);
  }
  // From the row with the wrong type: the 5 given for the control list is passed over, and the
  // data list in the same text is still merged.
  EXPECT_EQ(registry->dataSensors.size(), 1u);
}

// Catalog files may name a model and nothing else. Such a model must still survive Init and give
// an empty text, with no null among its parameters.
TEST_F(SensorsModelManagerTest, ParameterFieldsLeftOutGiveEmptyListsAndDefaults) {
  ASSERT_TRUE(registry->MergeSensors(R"({"controlSensors":[{"name":"Пустое"}],"motionSensors":[{"name":"М"}],
    "hubSensors":[{"name":"Х"}],"dataSensors":[{"name":"Д"}]})"));
  for (const char* name : {"Пустое", "М", "Х", "Д"}) {
    SCOPED_TRACE(name);
    BaseSensor* model = registry->GetBaseSensor(name);
    ASSERT_NE(model, nullptr);
    for (SensorParam* p : model->GetSensorParams()) EXPECT_NE(p, nullptr);
    model->Init();
    EXPECT_EQ(model->GetParamsTextValues(), "");
  }
  // The file gives no `maxAttachedSensors`, so it is 0.
  EXPECT_FALSE(registry->hubSensors[0]->AttachSensor(std::make_shared<BaseSensor>()));  // 0 takes nothing
}

TEST(SensorData, StartsEmptyAndFindsByName) {
  engine::World world;
  auto* data = engine::SceneObject::Create("SensorData")->AddComponent<SensorData>();
  EXPECT_EQ(SensorData::Instance(), data);
  EXPECT_TRUE(data->allSensors.empty());
  EXPECT_EQ(data->FindSensorByName("x"), nullptr);
  auto first = std::make_shared<ControlSensor>();
  first->name = "x";
  // The unnamed sensor in front must be passed over, and the copy behind has the same name as
  // `first`. The check compares addresses because names could not tell those two apart.
  data->allSensors = {std::make_shared<BaseSensor>(), first, std::make_shared<ControlSensor>(*first)};
  EXPECT_EQ(data->FindSensorByName("x"), first.get());
}

TEST(SensorsModelConfig, WritesAndReadsItsCatalog) {
  SensorsModelConfig config;
  config.sensorModelData.name = "Умный дом";
  // This reference points into the vector and holds until that vector grows; adding the camera
  // further down changes a different list.
  ControlSensor& relay = config.sensorModelData.controlSensors.emplace_back();
  relay.name = "Реле";
  relay.values.resize(1);
  relay.values[0].name = "Канал";
  config.sensorModelData.cameraSensors.emplace_back().name = "Камера";
  const std::string json = config.ParseToJson();
  SensorsModelConfig back;
  back.ParseFromJson(json);
  EXPECT_EQ(back.ParseToJson(), json);
  ASSERT_EQ(back.sensorModelData.controlSensors.size(), 1u);
  EXPECT_EQ(back.sensorModelData.controlSensors[0].values[0].name, "Канал");
  // Unlike the registry, which logs bad text and returns false, the config throws. The data must
  // be replaced only after the text was read, or the check that follows would find it changed.
  EXPECT_THROW(back.ParseFromJson("nope"), engine::JsonError);
  EXPECT_EQ(back.ParseToJson(), json);  // left as it was
  // The keys of a catalog file, in order.
  EXPECT_EQ(json.find(R"({"name":"Умный дом","alertSensors":[],"controlSensors":[)"), 0u);
  // Positions in the text stand for the order of the keys: a smaller one means the key was written
  // earlier.
  EXPECT_LT(json.find("\"rgbSensors\""), json.find("\"hubSensors\""));
  EXPECT_LT(json.find("\"openCloseSensors\""), json.find("\"motionSensors\""));
  EXPECT_LT(json.find("\"motionSensors\""), json.find("\"cameraSensors\""));

}

}  // namespace
}  // namespace DuduverudIzeriv

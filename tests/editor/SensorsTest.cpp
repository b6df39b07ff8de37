// Sensors made from the catalog: the sensor view on the new object (a light activator when the
// model carries a light), the report when the creation yields nothing, and a sensor linked to the
// object that was selected.
#include <string>

#include "engine/render/Light.h"
#include "plan/PlanArea.h"
#include "tests/editor/InputFixture.h"

namespace editor_test {
namespace {

class SensorsHost : public RecordingHost {
 public:
  bool attachAnswer = true;
  void CreateSensor(const std::string& name, engine::Transform* at, FurnitureController*) override {
    calls.push_back("Sensor " + name + " on " + at->GetSceneObject().GetName());
  }
  bool AttachSensorItemToRoomObject(RoomObject* ro, const Furniture* sensor, bool createModel) override {
    calls.push_back("Attach " + sensor->name + " to " + ro->GetSceneObject().GetName() + (createModel ? " with model" : ""));
    return attachAnswer;
  }
  void LinkSensorToRoomObject(FurnitureController*, RoomObject* ro, FurnitureController* sensor) override {
    calls.push_back("Link " + sensor->furnitureModel->name + " to " + ro->GetSceneObject().GetName());
  }
  void AddLightActivator(SceneObject*) override { calls.push_back("LightActivator"); }
};

class SensorsTest : public InputTest {
 protected:
  SensorsTest() {
    Provider<IRoomEditorHost>::Set([this]() -> IRoomEditorHost* { return &sensors; });
    Provider<IObjectCommands>::Set([this]() -> IObjectCommands* { return &commands; });
    area = plan->GetSceneObject().AddComponent<PlanArea>();
    plan->planArea = area;
    editor->roomManager = plan;
    sensor.type = FurnitureType::Sensor;
  }
  ~SensorsTest() override { Provider<IObjectCommands>::Set(nullptr); }
  // The sensor's model: a small cube with its furniture component and, when asked, a light.
  void DeliverSensor(bool withLight) {
    SceneObject* model = DeliverModel(sensor.GetUrl(), Vector3(0.1f, 0.1f, 0.1f));
    model->AddComponent<FurnitureController>();
    if (withLight) {
      SceneObject* lamp = SceneObject::Create("Lamp");
      lamp->GetTransform().SetParent(&model->GetTransform(), false);
      lamp->AddComponent<engine::Light>();
    }
  }

  SensorsHost sensors;
  RecordingObjectCommands commands{true};
  PlanArea* area = nullptr;
  Furniture sensor{"Датчик движения", Size(0.1f, 0.1f, 0.1f)};
};

TEST_F(SensorsTest, ASensorFromTheCatalogGetsItsViewAndALightActivatorWhenItHasALight) {
  for (bool light : {false, true}) {
    SCOPED_TRACE(light);
    sensors.calls.clear();
    // Each round brings a model of its own: the loader keeps one bundle per address.
    if (auto loaded = BundlesLoader::Instance()->FindContainer(sensor.GetUrl()))
      BundlesLoader::Instance()->RemoveContainer(loaded);
    editor->CreateSimpleOrComplexFurniture(&sensor, false);
    DeliverSensor(light);
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_EQ(sensors.Count("Sensor Датчик движения on Датчик движения"), 1);
    EXPECT_EQ(sensors.Count("LightActivator"), light ? 1 : 0);
  }
}

TEST_F(SensorsTest, ACreationThatYieldsNoFurnitureIsReportedAndMakesNoSensor) {
  editor->CreateSimpleOrComplexFurniture(&sensor, false);
  BundlesLoader::Instance()->FailBundle(sensor.GetUrl(), "not found");
  for (int i = 0; i < 4; ++i) Frame();
  EXPECT_TRUE(log.Has(engine::LogType::Error, "No sensor created Датчик движения"));
  EXPECT_EQ(sensors.Count("Sensor Датчик движения on Датчик движения"), 0);
}

TEST_F(SensorsTest, ASensorForTheSelectedObjectIsLinkedToItAndTheObjectIsSelectedAgain) {
  RoomObject* lamp = area->CreateNewRoomObject(1, 1, 1, nullptr, Placement::Floor, kObjectsLayer);
  lamp->GetSceneObject().SetName("Торшер");
  lamp->furnitureController->furnitureModel = &chairItem;
  lamp->furnitureController->roomObject = lamp;
  editor->SelectRoomObject(lamp);
  editor->AttachSensorToCurrentObject(&sensor);
  DeliverSensor(false);
  for (int i = 0; i < 4; ++i) Frame();
  EXPECT_EQ(sensors.Count("Link Датчик движения to Торшер"), 1);
  EXPECT_EQ(editor->CurrentRoomObject.Get(), lamp);

  EXPECT_TRUE(editor->CheckAndAttachSensorToCurrentObject(&sensor));
  EXPECT_EQ(sensors.Count("Attach Датчик движения to Торшер"), 1);  // no 3D model of the sensor
  editor->OnChangeCurrentSelection(nullptr, false);
  EXPECT_FALSE(editor->CheckAndAttachSensorToCurrentObject(&sensor));
}

}  // namespace
}  // namespace editor_test

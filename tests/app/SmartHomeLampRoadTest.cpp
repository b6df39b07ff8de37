// A dimmer driving a lamp of the catalog, through the program itself (its start scene, headless,
// on the demo factory's pack). A project holds «Умное реле», «Лампа RGB» and the chandelier of
// «Свет»; its stored record is given what the sensor menu writes: the relay's first channel dims
// in steps of 10, the chandelier listens to it while it is above 45 within a window of the whole
// day, and the colour lamp's brightness follows it. Opened, the restore links them: the
// chandelier shows the channel's extra badge, the relay's minus arrow leaves its bulbs as they
// were, its plus arrow past 45 brings every bulb along. Saved, the record keeps the listener, the
// link and the condition with its window; opened again, they come back the same. Deleting the
// chandelier takes it out of the relay's listeners with its badge; deleting the relay takes its
// badges, and the colour lamp it drove forgets the channel it followed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "catalog/model/Furniture.h"
#include "catalog/model/registry/FurnitureData.h"
#include "content/BundlesLoader.h"
#include "content/CatalogLoader.h"
#include "core/projects/ProjectsManager.h"
#include "core/projects/RoomSaver.h"
#include "editor/RoomTestGUI.h"
#include "engine/core/FileUtil.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Settings.h"
#include "engine/core/SettingsStore.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Light.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "furniture/FurnitureController.h"
#include "scene/room/RoomObject.h"
#include "smarthome/devices/Activators.h"
#include "smarthome/devices/SensorController.h"
#include "smarthome/devices/SensorsManager.h"
#include "smarthome/model/sensors/SensorsModelManager.h"
#include "smarthome/ui/ControlSensorView.h"
#include "smarthome/ui/SensorView.h"
#include "tests/support/DemoContentPack.h"
#include "tests/support/StoredProjects.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/ContentRootScope.h"
#include "tests/support/start/RoadControls.h"
#include "tests/support/start/ScriptedInput.h"
#include "tests/support/start/StartSceneFixture.h"
#include "tools/demo_factory/lib/PackBuilder.h"
#include "ui/panels/RightPanelTitle.h"

// This file's own names, apart from the other files compiled in its unit.
namespace app_smart_home_lamp_road_test_file {

namespace {

using namespace DuduverudIzeriv;
using Json = nlohmann::ordered_json;
using testing_support::ContentRootScope;
using testing_support::DemoContentPack;
using testing_support::StartSceneFixture;

const char* const kProject = "Диммер и люстра";
const char* const kRelay = "Умное реле";
const char* const kColourLamp = "Лампа RGB";
const char* const kChandelier = "Люстра";
const char* const kChannel = "Канал 1";

bool StepUntil(StartSceneFixture& program, const std::function<bool()>& done, int seconds = 120) {
  return testing_support::StepFramesUntil(program, done, seconds);
}

// The pack's catalogs and device models are in.
bool Ready() {
  const CatalogLoader* loader = CatalogLoader::Instance();
  const SensorsModelManager* models = SensorsModelManager::Instance();
  return loader && loader->CatalogLoaded && !loader->IsLoading() && models && models->Count() >= 12;
}

Furniture* CatalogItem(const std::string& catalog, const std::string& name) {
  for (Catalog* c : FurnitureData::inst()->Catalogs())
    if (c->name == catalog)
      for (SubCatalog& sub : c->subCatatlogs)
        for (Furniture& item : sub.furnitures)
          if (item.name == name && item.Factory() == demo_factory::kCompanyName) return &item;
  return nullptr;
}

Furniture* DeviceItem(const std::string& name) {
  for (Furniture* item : FurnitureData::inst()->GetAllSensors())
    if (item && item->name == name) return item;
  return nullptr;
}

SensorController* Device(const std::string& name) {
  SensorsManager* manager = SensorsManager::inst();
  if (!manager) return nullptr;
  for (SensorController* s : manager->AllSensors())
    if (s && !s->IsDestroyed() && s->sensorModel() && s->sensorModel()->name == name) return s;
  return nullptr;
}

// The furniture of the placed piece of that catalog item.
FurnitureController* Piece(const std::string& name) {
  for (RoomObject* ro : engine::World::Current().FindObjectsOfType<RoomObject>())
    if (FurnitureController* fc = ro->IsDestroyed() ? nullptr : ro->furnitureController.Get();
        fc && !fc->IsDestroyed() && fc->furnitureModel && fc->furnitureModel->name == name)
      return fc;
  return nullptr;
}

RoomObject* RoomOf(FurnitureController& fc) {
  IFurnitureRoomObject* room = fc.GetRoomObject();
  return room ? room->RoomHandle().Get() : nullptr;
}

LightActivator* LampActivator(FurnitureController& lamp) {
  return lamp.GetSceneObject().GetComponentInChildren<LightActivator>(true);
}

// The chandelier's bulbs, read off its light components.
std::vector<engine::Light*> Bulbs(FurnitureController& lamp) {
  return lamp.GetSceneObject().GetComponentsInChildren<engine::Light>(true);
}

std::string BulbsText(FurnitureController& lamp) {
  std::string out;
  for (engine::Light* l : Bulbs(lamp))
    out += std::to_string(l->GetIntensity()) + (l->IsEnabled() ? " on; " : " off; ");
  return out;
}

bool AllBulbs(FurnitureController& lamp, float intensity, bool on) {
  const std::vector<engine::Light*> bulbs = Bulbs(lamp);
  return !bulbs.empty() && std::all_of(bulbs.begin(), bulbs.end(), [&](engine::Light* l) {
    return l->GetIntensity() == intensity && l->IsEnabled() == on;
  });
}

// The shown texts of a badge.
std::string BadgeTexts(const engine::SceneObject& badge) {
  std::string out;
  for (engine::ui::Text* t : badge.GetComponentsInChildren<engine::ui::Text>(false))
    if (!t->GetText().empty()) out += "'" + t->GetText() + "' ";
  return out;
}

// The stored project, and its key.
std::string StoredProject(const std::filesystem::path& data, std::string* key = nullptr) {
  return testing_support::StoredProject(data, kProject, key);
}
using testing_support::EachFurniture;

// The relay's device record in a stored project.
Json RelayRecord(const std::string& project) {
  Json parsed = Json::parse(project, nullptr, false);
  Json found;
  if (parsed.is_discarded()) return found;
  EachFurniture(parsed, [&](Json& f) {
    if (f["sensorData"].value("name", "") == kRelay) found = f["sensorData"];
    return false;
  });
  return found;
}

const Json kWindow = {{"Enabled", true}, {"MinHours", 0}, {"MinMinutes", 0}, {"MaxHours", 23}, {"MaxMinutes", 59}};

Json Listeners(const std::string& lampId) {
  return Json::array({{{"paramName", kChannel}, {"listenersNames", {lampId}}, {"listenerParamIndex", Json::array()}}});
}
Json Links(const std::string& colourLampId) {
  return Json::array({{{"paramName", kChannel}, {"listenersNames", {colourLampId}}, {"listenerParamIndex", {0}}}});
}
Json Conditions(const std::string& lampId) {
  return Json::array({{{"predicate", 3},  // More
                       {"paramName", ""},
                       {"paramValue", -1},
                       {"predicateValue", 45},
                       {"listenerId", lampId},
                       {"paramToListen", kChannel},
                       {"timeCondition", kWindow}}});
}

// What the sensor menu writes for the relay: its first channel a dimmer from 0 to 100 in steps of
// 10, at 40, listened to by the chandelier above 45 and linked to the colour lamp's brightness.
std::string DimTheChandelier(const std::string& project, const std::string& lampId, const std::string& colourLampId) {
  Json parsed = Json::parse(project);
  EachFurniture(parsed, [&](Json& f) {
    Json& record = f["sensorData"];
    if (record.value("name", "") != kRelay) return false;
    Json model = Json::parse(record.value("json", "{}"));
    Json& channel = model["values"][0];
    channel["floatValue"] = 40;
    channel["active"] = true;
    channel["minValue"] = 0;
    channel["maxValue"] = 100;
    channel["step"] = 10;
    record["json"] = model.dump();
    record["sensorParamSerializeData"] = Listeners(lampId);
    record["sensorToSensorParamSerializeData"] = Links(colourLampId);
    record["listenerConditions"] = Conditions(lampId);
    return true;
  });
  return parsed.dump();
}

// The program started on `data` with the pack's catalogs and device models in.
bool StartReady(StartSceneFixture& program) {
  if (!program.Built()) return false;
  return StepUntil(program, Ready);
}

// The saved project opened and its pieces and devices back: the chandelier with its bulbs and
// its activator, both devices restored.
bool OpenAndWait(StartSceneFixture& program) {
  ProjectsManager::Instance()->LoadProject(kProject);
  return StepUntil(program, [] {
    FurnitureController* lamp = Piece(kChandelier);
    SensorController* relay = Device(kRelay);
    SensorController* colour = Device(kColourLamp);
    return lamp && LampActivator(*lamp) && relay && relay->Loaded && colour && relay->View();
  });
}

// The relay's arrow button ("Up" or "Down") on its badge.
engine::SceneObject* Arrow(SensorController& relay, const char* which) {
  auto* view = dynamic_cast<ControlSensorView*>(relay.View());
  engine::SceneObject* arrows = view ? view->changeValueArrows.Get() : nullptr;
  engine::Transform* t = arrows ? arrows->GetTransform().Find(which) : nullptr;
  return t ? &t->GetSceneObject() : nullptr;
}

engine::SceneObject* Named(const std::string& path) {
  for (engine::SceneObject* canvas : {engine::SceneObject::Find("TexturesCanvas"), engine::SceneObject::Find("PlanCanvas")})
    if (canvas)
      if (engine::Transform* t = canvas->GetTransform().Find(path)) return &t->GetSceneObject();
  return engine::SceneObject::Find(path);
}

// Opens the project in a started program and shows the room's view (in the plan the lamps are
// dark).
bool OpenInTheRoomsView(StartSceneFixture& program) {
  if (!OpenAndWait(program)) return false;
  if (engine::SceneObject* button = Named("3D"); button && button->ActiveInHierarchy())
    program.Play(testing_support::ClickAt(*button), 30);
  return true;
}

float ChannelValue(SensorController& relay) {
  SensorModel::SensorParam* p = relay.GetSensorParamByName(kChannel);
  const SensorModel::SensorValue v = p ? p->GetValue() : SensorModel::SensorValue();
  const float* f = std::get_if<float>(&v);
  return f ? *f : -1;
}

float ColourLampBrightness(SensorController& lamp) {
  const std::vector<SensorModel::SensorParam*> params = lamp.GetParams();
  if (params.empty()) return -1;
  const SensorModel::SensorValue v = params[0]->GetValue();
  const float* f = std::get_if<float>(&v);
  return f ? *f : -1;
}

// What the screen shows now, kept in the data folder (written to $SMART_LAMP_PICTURES too, when
// set, to be looked at).
void Picture(StartSceneFixture& program, const std::string& name) {
  const std::vector<std::uint8_t> png = program.Shot(true).EncodeToPNG();
  const std::string_view bytes(reinterpret_cast<const char*>(png.data()), png.size());
  engine::WriteFileAtomic(program.DataDir() / name, bytes);
  if (const char* folder = std::getenv("SMART_LAMP_PICTURES"); folder && *folder)
    engine::WriteFileAtomic(std::filesystem::path(folder) / name, bytes);
}

TEST(SmartHomeLampRoad, ADimmerBringsTheChandelierAlongUnderItsConditionAndTheRecordComesBackTheSame) {
  ASSERT_FALSE(DemoContentPack::Folder().empty()) << DemoContentPack::Error();
  testing_support::TempDir data;
  std::string lampId, colourLampId;
  // The devices and the chandelier set down and the project saved.
  {
    ContentRootScope root(DemoContentPack::Folder().string());
    StartSceneFixture program(data.Path());
    ASSERT_TRUE(StartReady(program)) << program.Error();
    RoomTestGUI* editor = RoomTestGUI::Instance();
    ASSERT_NE(editor, nullptr);
    Furniture* chandelier = CatalogItem("Свет", kChandelier);
    ASSERT_NE(chandelier, nullptr) << "the demo catalog «Свет» holds the chandelier";
    editor->CreateSimpleOrComplexFurniture(chandelier, false);
    ASSERT_TRUE(StepUntil(program, [] {
      FurnitureController* lamp = Piece(kChandelier);
      return lamp && LampActivator(*lamp);
    })) << "the chandelier's model with its bulbs arrives";
    FurnitureController* lamp = Piece(kChandelier);
    EXPECT_GT(Bulbs(*lamp).size(), 1u) << "a chandelier of several bulbs";
    ASSERT_TRUE(AllBulbs(*lamp, 1, true)) << BulbsText(*lamp);
    lampId = lamp->GUID();
    ASSERT_NE(RoomOf(*lamp), nullptr);
    const engine::Vector3 middle = RoomOf(*lamp)->GetTransform().GetPosition();
    // The two devices, each beside the chandelier.
    for (const auto& [device, dx] : {std::pair{kRelay, -1.2f}, std::pair{kColourLamp, 1.2f}}) {
      const std::string name = device;
      Furniture* item = DeviceItem(name);
      ASSERT_NE(item, nullptr) << name;
      editor->CreateSensor(item);
      ASSERT_TRUE(StepUntil(program, [&] { return Device(name) && Piece(name); })) << name;
      RoomObject* placed = RoomOf(*Piece(name));
      ASSERT_NE(placed, nullptr);
      placed->SetWorldPosition({middle.x + dx, 0, middle.z});
    }
    colourLampId = Piece(kColourLamp)->GUID();
    program.Frames(10);
    RightPanelTitle::inst()->SetName(kProject, true);
    ASSERT_TRUE(ProjectSaver::RoomSaver::inst()->Save());
  }

  // The relay's record given the listener, the link and the condition.
  std::string key;
  const std::string saved = StoredProject(data.Path(), &key);
  ASSERT_FALSE(saved.empty()) << "the project is stored";
  ASSERT_FALSE(RelayRecord(saved).is_null()) << "the relay's record";
  {
    auto store = engine::SettingsStore::Open(data.Path() / "settings.sqlite");
    ASSERT_TRUE(store->SetString(key, DimTheChandelier(saved, lampId, colourLampId)));
  }

  // Opened: the restore links them.
  {
    ContentRootScope root(DemoContentPack::Folder().string());
    StartSceneFixture program(data.Path());
    ASSERT_TRUE(StartReady(program)) << program.Error();
    ASSERT_TRUE(OpenInTheRoomsView(program)) << "the project's pieces and devices come back";
    FurnitureController* lamp = Piece(kChandelier);
    SensorController* relay = Device(kRelay);
    SensorController* colour = Device(kColourLamp);
    ASSERT_TRUE(lamp && relay && colour);
    EXPECT_EQ(lamp->GUID(), lampId);
    const std::vector<ISensorListener*> listeners = relay->GetParamListeners(kChannel);
    ASSERT_EQ(listeners.size(), 2u) << "the chandelier and the colour lamp listen to the channel";
    EXPECT_EQ(listeners[0], static_cast<ISensorListener*>(LampActivator(*lamp)));
    EXPECT_EQ(listeners[1], static_cast<ISensorListener*>(colour));
    const ListenerCondition* condition = relay->GetCondition(SensorController::ConditionKey(lampId, kChannel));
    ASSERT_NE(condition, nullptr);
    EXPECT_EQ(condition->predicate, 3);
    EXPECT_EQ(condition->predicateValue, 45);
    EXPECT_TRUE(condition->timeCondition.Enabled);
    EXPECT_EQ(ChannelValue(*relay), 40);
    EXPECT_TRUE(AllBulbs(*lamp, 1, true)) << "nothing passed on at the load: " << BulbsText(*lamp);

    // The chandelier shows the channel's extra badge.
    ASSERT_EQ(relay->GetAttachedParams().size(), 1u) << "the listening chandelier's extra badge";
    SensorParamController* extra = relay->GetAttachedParams()[0];
    EXPECT_EQ(extra->AttachedTransform(), &lamp->GetTransform());
    EXPECT_EQ(extra->SensorParam(), relay->GetSensorParamByName(kChannel));
    EXPECT_TRUE(extra->IsViewActive());
    ASSERT_NE(extra->SensorView(), nullptr);
    EXPECT_NE(BadgeTexts(extra->SensorView()->GetSceneObject()).find("40"), std::string::npos)
        << BadgeTexts(extra->SensorView()->GetSceneObject());
    Picture(program, "opened.png");

    // Down to 30: below the condition the bulbs stay; the colour lamp, linked without one, follows.
    engine::SceneObject* down = Arrow(*relay, "Down");
    engine::SceneObject* up = Arrow(*relay, "Up");
    ASSERT_TRUE(down && up) << "the dimming relay shows its arrows";
    ASSERT_TRUE(up->ActiveInHierarchy()) << "the dimming relay shows its arrows";
    program.Play(testing_support::ClickAt(*down), 5);
    EXPECT_EQ(ChannelValue(*relay), 30);
    EXPECT_TRUE(AllBulbs(*lamp, 1, true)) << BulbsText(*lamp);
    EXPECT_EQ(ColourLampBrightness(*colour), 30);
    // Up to 50: past 45 every bulb follows.
    program.Play(testing_support::ClickAt(*up), 5);
    EXPECT_EQ(ChannelValue(*relay), 40);
    EXPECT_TRUE(AllBulbs(*lamp, 1, true)) << BulbsText(*lamp);
    program.Play(testing_support::ClickAt(*up), 5);
    EXPECT_EQ(ChannelValue(*relay), 50);
    EXPECT_TRUE(AllBulbs(*lamp, 50, true)) << "every bulb follows past 45: " << BulbsText(*lamp);
    EXPECT_EQ(ColourLampBrightness(*colour), 50);
    EXPECT_NE(BadgeTexts(extra->SensorView()->GetSceneObject()).find("50"), std::string::npos)
        << "the extra badge follows: " << BadgeTexts(extra->SensorView()->GetSceneObject());
    Picture(program, "followed.png");

    // Saved: the record keeps the listener, the link and the condition with its window.
    ASSERT_TRUE(ProjectSaver::RoomSaver::inst()->Save());
    engine::Settings::Save();
    const Json record = RelayRecord(StoredProject(data.Path()));
    ASSERT_FALSE(record.is_null());
    EXPECT_EQ(record["sensorParamSerializeData"], Listeners(lampId)) << record.dump(1);
    EXPECT_EQ(record["sensorToSensorParamSerializeData"], Links(colourLampId)) << record.dump(1);
    EXPECT_EQ(record["listenerConditions"], Conditions(lampId)) << record.dump(1);

    // The chandelier selected (its badges cover it from this view) and deleted by its ring's
    // delete: out of the relay's listeners, its extra badge gone.
    RoomTestGUI* editor = RoomTestGUI::Instance();
    RoomObject* piece = RoomOf(*lamp);
    ASSERT_NE(piece, nullptr);
    editor->OnChangeCurrentSelection(piece, true);
    program.Frames(5);
    ASSERT_EQ(editor->currentFurnitureController.Get(), lamp) << "the chandelier is selected";
    const engine::Handle<engine::SceneObject> badge(&extra->GetSceneObject());
    editor->SetContextMenu();
    ASSERT_TRUE(editor->ClickContextMenuButton(CircleButtons::Delete));
    program.Frames(10);
    EXPECT_EQ(Piece(kChandelier), nullptr) << "the chandelier is deleted";
    const std::vector<ISensorListener*> left = relay->GetParamListeners(kChannel);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0], static_cast<ISensorListener*>(colour));
    EXPECT_TRUE(relay->GetAttachedParams().empty());
    EXPECT_FALSE(badge.Exists()) << "the extra badge goes with the chandelier";
    EXPECT_EQ(relay->GetSensorParamByName(kChannel)->currentListeners, 1);
    EXPECT_TRUE(relay->GetSerializeData().sensorParamSerializeData.at(0).listenersNames.empty());
  }

  // Opened again: what was saved comes back the same; the relay deleted takes its badges.
  ContentRootScope root(DemoContentPack::Folder().string());
  StartSceneFixture program(data.Path());
  ASSERT_TRUE(StartReady(program)) << program.Error();
  ASSERT_TRUE(OpenInTheRoomsView(program)) << "the project's pieces and devices come back";
  FurnitureController* lamp = Piece(kChandelier);
  SensorController* relay = Device(kRelay);
  SensorController* colour = Device(kColourLamp);
  ASSERT_TRUE(lamp && relay && colour);
  EXPECT_EQ(ChannelValue(*relay), 50);
  EXPECT_TRUE(AllBulbs(*lamp, 50, true)) << "the saved light: " << BulbsText(*lamp);
  const SesnorSerializeData again = relay->GetSerializeData();
  const Json written = Json::parse(engine::JsonUtility::ToJson(again));
  EXPECT_EQ(written["sensorParamSerializeData"], Listeners(lampId)) << written.dump(1);
  EXPECT_EQ(written["sensorToSensorParamSerializeData"], Links(colourLampId)) << written.dump(1);
  EXPECT_EQ(written["listenerConditions"], Conditions(lampId)) << written.dump(1);
  ASSERT_EQ(relay->GetAttachedParams().size(), 1u) << "the chandelier's extra badge is back";
  const engine::Handle<engine::SceneObject> extra(&relay->GetAttachedParams()[0]->GetSceneObject());
  ASSERT_NE(relay->View(), nullptr);
  const engine::Handle<engine::SceneObject> own(&relay->View()->GetSceneObject());

  // The relay selected by a right click on its badge and deleted by its ring's delete.
  program.Play(testing_support::Move(testing_support::Centre(*own)) + "wait 1\ndown 1\nwait 1\nup 1\nwait 5\n", 5);
  ASSERT_EQ(RoomTestGUI::Instance()->currentFurnitureController.Get(), Piece(kRelay)) << "the relay is selected";
  RoomTestGUI::Instance()->SetContextMenu();
  ASSERT_TRUE(RoomTestGUI::Instance()->ClickContextMenuButton(CircleButtons::Delete));
  program.Frames(10);
  EXPECT_EQ(Device(kRelay), nullptr) << "the relay is deleted";
  EXPECT_EQ(Piece(kRelay), nullptr);
  EXPECT_FALSE(own.Exists()) << "its badge goes";
  EXPECT_FALSE(extra.Exists()) << "and the extra badge on the chandelier";
  ASSERT_NE(Piece(kChandelier), nullptr) << "the chandelier stays";
  ASSERT_NE(Device(kColourLamp), nullptr) << "the colour lamp stays";
  EXPECT_NE(Device(kColourLamp)->View(), nullptr) << "with its badge";
  // It follows the deleted relay's channel no more: what it was attached to went with the relay.
  EXPECT_EQ(Device(kColourLamp)->CheckConnection(SensorModel::ConnectionType::LoadOut), nullptr);
}

}  // namespace

}  // namespace app_smart_home_lamp_road_test_file

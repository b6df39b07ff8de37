// Writing the room record.

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/JsonUtility.h"
#include "engine/render/Light.h"
#include "engine/scene/World.h"
#include "scene/records/ComplexObjectData.h"
#include "scene/room/ComplexObject.h"
#include "scene/room/RoomObject.h"
#include "tests/scene/room/RoomRecordFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PlainJsonWriter.h"

namespace {

using namespace room_record_testing;
using Serialization::RoomAreaData;
using engine::LogType;
using testing_support::LogCapture;

// The room is created before each test and its materials get colours that differ, so a record
// entry that came from the wrong wall shows up at once.
class RoomRecordWriting : public ::testing::Test {
 protected:
  void SetUp() override {
    manager = engine::SceneObject::Create("Room")->AddComponent<TestRoom>();
    manager->CreateRoom();
    const engine::Color colors[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}};
    // Passing false keeps the colour on this one container. The walls become red, green, blue and
    // yellow in index order, which is the order expected in wallMaterials.
    for (int i = 0; i < 4; ++i) manager->WallMaterial(i).SetColor(colors[i], false);
    manager->FloorMaterial().SetColor({0.5f, 0.5f, 0.5f, 1}, false);
  }
  // The cast gives null if the manager returns another kind of record, so tests check the pointer
  // before they rely on it.
  std::shared_ptr<RoomAreaData> Write() { return std::dynamic_pointer_cast<RoomAreaData>(manager->Serialize()); }

  engine::World world;
  LogCapture log;
  TestRoom* manager = nullptr;
};

// With no service provided, the parts that depend on one must keep their default values, and their
// absence must not raise a logged exception. The object, the four wall materials and the floor are
// still written, because they come from the manager itself.
TEST_F(RoomRecordWriting, WithoutServicesTheRecordHasTheRoomAndItsMaterialsOnly) {
  manager->Room()->CreateNewRoomObject(1, 1, 1, nullptr, RoomObject::ObjectPlacement::Floor, 16);
  const auto data = Write();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->objects.size(), 1u);
  ASSERT_EQ(data->wallMaterials.size(), 4u);
  EXPECT_FLOAT_EQ(data->wallMaterials[0].albedoColorR, 1);
  EXPECT_FLOAT_EQ(data->wallMaterials[1].albedoColorG, 1);
  EXPECT_FLOAT_EQ(data->wallMaterials[2].albedoColorB, 1);
  EXPECT_FLOAT_EQ(data->floorMaterial.albedoColorR, 0.5f);
  EXPECT_TRUE(Serialization::IsDefaultRecord(data->camData));
  EXPECT_TRUE(Serialization::IsDefaultRecord(data->lightData));  // no light in the scene
  EXPECT_TRUE(Serialization::IsDefaultRecord(data->projectData));
  EXPECT_TRUE(data->cameraPositionsData.positions.empty());
  EXPECT_TRUE(data->planSettingsData.groundIsActive);
  EXPECT_TRUE(data->planAttributesData.empty());
  EXPECT_FALSE(log.Has(LogType::Exception));
}

TEST_F(RoomRecordWriting, EveryServiceFillsItsPart) {
  FakeCamera camera;
  FakePlanSettings plan;
  FakeUser user;
  FakeCatalogs catalogs;
  FakeViews views;
  // The Provide objects are declared after the fakes they point to, so they are destroyed before
  // them at the end of the test.
  Provide<IRoomCameraRecord> p1(&camera);
  Provide<IPlanRecordSettings> p2(&plan);
  Provide<IProjectUser> p3(&user);
  Provide<IProjectCatalogs> p4(&catalogs);
  Provide<ISavedViewsRecord> p5(&views);
  auto* light = engine::SceneObject::Create("Sun")->AddComponent<engine::Light>();
  light->SetIntensity(1.5f);
  light->SetType(engine::LightType::Directional);
  light->GetTransform().SetPosition({0, 10, 0});
  // With no global light set, the record has to find the light in the scene: the intensity 1.5 and
  // the height 10 checked below are those of the Sun object.
  RoomManager::SetGlobalLight(nullptr);

  auto data = Write();
  EXPECT_FALSE(data->camData.isOrthographic);
  EXPECT_FLOAT_EQ(data->camData.desiredDistance, 7);
  EXPECT_FLOAT_EQ(data->lightData.intensity, 1.5f);
  EXPECT_EQ(data->lightData.lightType, Serialization::LightData::LightKind::Directional);
  EXPECT_FLOAT_EQ(data->lightData.position.y, 10);
  EXPECT_TRUE(data->lightData.ceilShadow);
  EXPECT_FLOAT_EQ(data->lightData.phase, -1);  // no day-phase controller
  ASSERT_EQ(data->projectData.usedFurnitureCatalogs.size(), 1u);
  EXPECT_EQ(data->projectData.usedFurnitureCatalogs[0].name, "Кухни");
  EXPECT_EQ(data->projectData.companyName, "Мебель");
  EXPECT_EQ(data->userData.userId, "user-42");
  EXPECT_EQ(data->userData.workstation, "device-7");
  EXPECT_EQ(data->userData.company, "Мебель");
  EXPECT_FALSE(data->planSettingsData.groundIsActive);
  EXPECT_TRUE(data->planSettingsData.whitePlaneIsActive);
  EXPECT_TRUE(data->cameraPositionsData.positions.empty());  // no saved view: defaults

  // The same fake is changed between two writes, which shows that the saved views are read anew at
  // each write and are not kept from the first one.
  views.views.positions.resize(1);
  views.views.positions[0].name = "Вид 1";
  data = Write();
  ASSERT_EQ(data->cameraPositionsData.positions.size(), 1u);
  EXPECT_EQ(data->cameraPositionsData.positions[0].name, "Вид 1");

  // ordered_json keeps the keys in the order of the text. The plain json type would sort them by
  // name and hide a change in the field order.
  const auto json = nlohmann::ordered_json::parse(engine::JsonUtility::ToJson(*data));
  std::vector<std::string> keys;
  for (const auto& [k, v] : json.items()) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"objects", "height", "length", "width", "wallMaterials", "floorMaterial",
                                            "roofMaterial", "camData", "lightData", "smartHomeScenariosData",
                                            "projectData", "userData", "planAttributesData", "planSettingsData",
                                            "cameraPositionsData"}));
}

// The record is filled in a fixed order: objects and materials first, then the camera, then the
// user. An exception from the camera ends the filling there, so the caller still gets a record
// with one object and four wall materials, while the user id stays empty although a user service
// is provided.
TEST_F(RoomRecordWriting, AnErrorPastTheAreaIsLoggedAndTheRecordIsKeptAsFarAsFilled) {
  FakeCamera camera;
  camera.fail = true;
  FakeUser user;
  Provide<IRoomCameraRecord> p1(&camera);
  Provide<IProjectUser> p2(&user);
  manager->Room()->CreateNewRoomObject(1, 1, 1, nullptr, RoomObject::ObjectPlacement::Floor, 16);
  const auto data = Write();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->objects.size(), 1u);
  EXPECT_EQ(data->wallMaterials.size(), 4u);
  EXPECT_TRUE(data->userData.userId.empty());  // came after the camera
  EXPECT_TRUE(log.Has(LogType::Exception, "camera broke"));
}

TEST_F(RoomRecordWriting, TheSavedTextIsThePlainWritersToTheByte) {
  // Texts with quotes, backslashes, control characters, Cyrillic and broken bytes at every level:
  // the room, its objects' texts inside it and a complex object's members' texts inside those.
  const std::vector<std::string> texts = {"Models/Шкаф \"Верх\"", "C:\\модели\\стул\t1", "строка\nвторая\x01",
                                          "\xD0 обрыв", "plain/url_7"};
  RoomArea& room = *manager->Room();
  std::vector<BoxObject*> objects;
  // The user ids are the same texts shifted by one, so object 0 gets text 1 and object 4 wraps
  // round to text 0. Each difficult text is thus tried in two fields.
  for (std::size_t i = 0; i < texts.size(); ++i) {
    RoomObject* ro = room.CreateNewRoomObject(0.9f, 0.6f, 0.6f, nullptr, RoomObject::ObjectPlacement::Floor, 16);
    ro->GetTransform().SetLocalPosition({0.5f + static_cast<float>(i), 0, 0.5f});
    ro->url = texts[i];
    ro->SetUserID(texts[(i + 1) % texts.size()]);
    objects.push_back(ro);
  }
  ComplexObject* co = room.CreateNewComplexObject(20);
  co->url = "Кухня \"Угловая\" \\ 2";
  std::vector<RoomObject*> members;
  for (int m = 0; m < 3; ++m) {
    RoomObject* member = room.CreateNewRoomObject(0.8f, 0.6f, 0.4f, nullptr, RoomObject::ObjectPlacement::Floor, 16);
    member->GetTransform().SetLocalPosition({0.5f + 0.3f * static_cast<float>(m), 0, 2.5f});
    member->url = texts[static_cast<std::size_t>(m)] + " / модуль";
    // The new member is taken off the area's own list before it is attached, so that it is written
    // inside the complex object and not as an object of the room too.
    room.RemoveBoxObject(member);
    co->AttachRoomObject(member, false);
    members.push_back(member);
  }

  const auto data = Write();
  ASSERT_NE(data, nullptr);
  // Both writers get the same record, so any difference lies in the writing itself. Nested records
  // are strings inside strings, and each level escapes the one below: a quote in a member's url
  // has one backslash in the member's text, three in the complex object's and seven in the room's.
  EXPECT_EQ(engine::JsonUtility::ToJson(*data), testing_support::PlainJsonWriter::Write(*data));
  const std::vector<BoxObject*>& written = room.BoxObjects();
  ASSERT_EQ(data->objects.size(), written.size());
  bool sawMembers = false;
  for (std::size_t i = 0; i < written.size(); ++i) {
    // Writing the object again on its own gives the text its entry must hold. This relies on the
    // order of data->objects matching that of BoxObjects().
    const std::shared_ptr<Serialization::BoxObjectData> again = written[i]->Serialize();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(data->objects[i].jsonData, testing_support::PlainJsonWriter::Write(*again)) << "object " << i;
    if (const auto* complex = dynamic_cast<const Serialization::ComplexObjectData*>(again.get())) {
      ASSERT_EQ(complex->innerObjects.size(), members.size());
      for (std::size_t m = 0; m < members.size(); ++m)
        EXPECT_EQ(complex->innerObjects[m].jsonData, testing_support::PlainJsonWriter::Write(*members[m]->Serialize()))
            << "member " << m;
      sawMembers = true;
    }
  }
  // Without this flag the member checks could be skipped unnoticed if no entry turned out to be a
  // complex object.
  EXPECT_TRUE(sawMembers);
  EXPECT_NE(data->objects[2].jsonData.find("\\u0001"), std::string::npos);  // the third object's url, escaped
  EXPECT_FALSE(log.Has(LogType::Exception));
}

// A missing room is a caller's error and throws, unlike a failing service, which is logged and
// leaves a partly filled record.
TEST_F(RoomRecordWriting, AManagerWithoutARoomCannotBeWritten) {
  auto* bare = engine::SceneObject::Create("Bare")->AddComponent<RoomManager>();
  EXPECT_THROW(bare->Serialize(), std::logic_error);
}

}  // namespace

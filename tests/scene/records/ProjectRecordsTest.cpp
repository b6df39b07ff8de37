/*
 * Checks that the records of a saved project keep their JSON keys in order, their defaults and
 * their type names, and that scene objects can be rebuilt from them. The first tests work on plain
 * records: JsonUtility writes the text, which is then searched or read back. The complex object
 * tests follow an object from the scene to its record, into an ObjectData and out again in a
 * second room. The linked object tests share a fixture with one room and go from placed objects to
 * relative offsets and back to placed copies. SceneObject::Create is given only a name, so a World
 * is set up before the first scene object.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/JsonUtility.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "scene/RecordCreation.h"
#include "scene/box/LinkedObjects.h"
#include "scene/records/ComplexObjectData.h"
#include "scene/records/ObjectData.h"
#include "scene/records/ProjectRecords.h"
#include "scene/records/RoomAreaData.h"
#include "scene/room/ComplexObject.h"
#include "scene/room/RoomArea.h"
#include "tests/support/LogCapture.h"
#include "tests/support/VectorExpect.h"

namespace {

using namespace DuduverudIzeriv;
using namespace DuduverudIzeriv::Serialization;
using engine::Quaternion;
using engine::Vector3;
using testing_support::ExpectNear;
using testing_support::LogCapture;

// Parses with ordered_json because the plain nlohmann::json sorts its keys by name, which would
// hide the order the record wrote them in. Only top-level keys are returned; nested records show
// up as a single key.
std::vector<std::string> Keys(const engine::JsonRecord& record) {
  const auto j = nlohmann::ordered_json::parse(engine::JsonUtility::ToJson(record));
  std::vector<std::string> keys;
  for (const auto& [k, v] : j.items()) keys.push_back(k);
  return keys;
}

// Compares whole key lists, so a key added, dropped, renamed or moved fails here. The odd
// spellings are part of the saved format: correcting one in a record would leave the value in
// existing files unread.
TEST(ProjectRecords, KeysFollowTheDeclarationOrder) {
  struct Case {
    std::string what;
    std::vector<std::string> keys;
    std::vector<std::string> expected;
  } cases[] = {
      {"CameraData", Keys(CameraData{}),
       {"isOrthographic", "targetPos", "rotation", "desiredDistance", "position", "target2dPos", "orthographicSize"}},
      {"CameraPositionData", Keys(CameraPositionData{}),
       {"name", "id", "cameraPosition", "cameraRotation", "targetPosition", "mouseRotation", "orthoSize",
        "desiredDistance", "showInEstimate"}},
      {"LightData", Keys(LightData{}),
       {"position", "rotation", "intensity", "color", "range", "lightType", "ambientMode", "skyBoxName", "ambientColor",
        "phase", "updatePhase", "ceilShadow", "postprocessPreset"}},
      {"ProjectData", Keys(ProjectData{}), {"usedFurnitureCatalogs", "usedTexturesCtatogs", "companyName"}},
      {"UserData", Keys(UserData{}), {"userId", "workstation", "company"}},
      {"PlanSettingsData", Keys(PlanSettingsData{}), {"groundIsActive", "whitePlaneIsActive"}},
      {"LinkedObjectsData", Keys(LinkedObjectsData{}), {"linkedObjects", "relativePositions", "relativeRotations"}},
      {"KitchenData", Keys(KitchenData{}),
       {"serialized", "tabletopHeight", "apronActive", "tabletopPlintActive", "tabletopDepth"}},
      {"CompositionData", Keys(CompositionData{}), {"name", "isStatic", "serialized"}},
      {"RoomAreaData", Keys(RoomAreaData{}),
       {"objects", "height", "length", "width", "wallMaterials", "floorMaterial", "roofMaterial", "camData",
        "lightData", "smartHomeScenariosData", "projectData", "userData", "planAttributesData", "planSettingsData",
        "cameraPositionsData"}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.keys, c.expected) << c.what;

  std::vector<std::string> complex = Keys(ComplexObjectData{});
  // Guards the end() - 5 below, which would step outside the vector if there were fewer keys.
  ASSERT_GE(complex.size(), 5u);
  EXPECT_EQ(complex.front(), "URL");
  // Only the first key and the last five are pinned, so fields in between may change without
  // touching this test.
  EXPECT_EQ(std::vector<std::string>(complex.end() - 5, complex.end()),
            (std::vector<std::string>{"innerObjects", "skinObjects", "kitcheData", "compositionData",
                                      "bDefferedInnerInit"}));
  EXPECT_EQ(Keys(KitchenAreaData{}).back(), "mainComplexObject");
}

TEST(ProjectRecords, DefaultsAndValuesReadBack) {
  EXPECT_TRUE(CameraData{}.isOrthographic);
  EXPECT_TRUE(CameraPositionData{}.showInEstimate);
  EXPECT_FLOAT_EQ(LightData{}.phase, -1);
  LightData light;
  light.lightType = LightData::LightKind::Disc;
  light.ambientMode = LightData::AmbientMode::Flat;
  light.skyBoxName = "Sky_Day";
  light.color = engine::Color(0.5f, 0.25f, 1, 1);
  const std::string json = engine::JsonUtility::ToJson(light);
  // Enums go into the file as numbers, so Disc must stay 4 and Flat 3; reordering the enumerators
  // would change the meaning of saved files. The search also relies on the text having no space
  // after the colon.
  EXPECT_NE(json.find("\"lightType\":4"), std::string::npos);
  EXPECT_NE(json.find("\"ambientMode\":3"), std::string::npos);
  const LightData back = engine::JsonUtility::FromJson<LightData>(json);
  EXPECT_EQ(back.lightType, LightData::LightKind::Disc);
  EXPECT_EQ(back.skyBoxName, "Sky_Day");
  EXPECT_FLOAT_EQ(back.color.g, 0.25f);
  EXPECT_FALSE(IsDefaultRecord(back));
  // An unknown key is ignored and leaves the fields at their defaults, so the result still counts
  // as a default record.
  EXPECT_TRUE(IsDefaultRecord(engine::JsonUtility::FromJson<LightData>("{\"unknown\":1}")));
}

TEST(ProjectRecords, ComplexObjectRecordCountsItsInnerObjectsAndIsAKnownType) {
  ComplexObjectData co;
  co.URL = "Kitchens/set";
  co.innerObjects.resize(3);
  co.kitcheData.serialized = true;
  co.kitcheData.tabletopHeight = 0.9f;
  co.compositionData = CompositionData();
  co.compositionData.name = "Угловая";
  EXPECT_EQ(co.InnerObjectsCount(), 3);
  const ObjectData od = co.ToObjectData();
  // The full type name travels beside the JSON text, and ToBoxObjectData() picks the class to
  // build by it. Renaming the class or its namespace must not change this string.
  EXPECT_EQ(od.dataType, "DuduverudIzeriv.Serialization.ComplexObjectData");
  // The call returns a base pointer; the cast proves that the concrete type came back and not just
  // its common fields.
  auto back = std::dynamic_pointer_cast<ComplexObjectData>(od.ToBoxObjectData());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->InnerObjectsCount(), 3);
  EXPECT_TRUE(back->kitcheData.serialized);
  EXPECT_FLOAT_EQ(back->kitcheData.tabletopHeight, 0.9f);
  EXPECT_EQ(back->compositionData.name, "Угловая");
}

TEST(ProjectRecords, AComplexObjectRecordRebuildsAComplexObjectOnlyInARoom) {
  engine::World world;
  LogCapture log;
  auto* room = engine::SceneObject::Create("Room")->AddComponent<RoomArea>();
  room->Init(3, 5, 5, nullptr, false, 0.15f);
  ComplexObjectData co;
  co.layer = 21;
  BoxObject* made = RecordCreation::CreateAndDeserialize(co, room);
  auto* complex = dynamic_cast<ComplexObject*>(made);
  ASSERT_NE(complex, nullptr);
  // The layer of the record, 21, must arrive as the main layer of the rebuilt object.
  EXPECT_EQ(complex->MainLayer(), 21);

  auto* plain = engine::SceneObject::Create("Area")->AddComponent<BoxArea>();
  plain->Init(3, 5, 5, nullptr, false, false);
  // A plain BoxArea cannot hold a complex object: the caller gets null and an error in the log,
  // not an exception, so callers have to check the result.
  EXPECT_EQ(RecordCreation::CreateAndDeserialize(co, plain), nullptr);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "only in a room area"));
}

TEST(ProjectRecords, AComplexObjectKeepsItsMembersThroughTwoSaves) {
  engine::World world;
  LogCapture log;
  auto* room = engine::SceneObject::Create("Room")->AddComponent<RoomArea>();
  room->Init(3, 5, 5, nullptr, false, 0.15f);
  ComplexObject* co = room->CreateNewComplexObject(20);
  for (float x : {0.5f, 1.5f}) {
    RoomObject* member = room->CreateNewRoomObject(1, 1, 1, nullptr, RoomObject::ObjectPlacement::Floor, 16);
    member->GetTransform().SetLocalPosition({x, 0, 1});
    // The room lists what it creates, so the member is taken off that list before the complex
    // object gets it. Otherwise it would belong to both and be saved twice.
    room->RemoveBoxObject(member);
    co->AttachRoomObject(member, false);
  }
  auto record = std::dynamic_pointer_cast<ComplexObjectData>(co->Serialize());
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->InnerObjectsCount(), 2);
  EXPECT_FALSE(record->bDefferedInnerInit);  // no model address
  // Set on the record and not on the scene object, so the value seen at the end can only have come
  // through the open and the second save.
  record->kitcheData.serialized = true;

  auto* fresh = engine::SceneObject::Create("Fresh")->AddComponent<RoomArea>();
  fresh->Init(3, 5, 5, nullptr, false, 0.15f);
  BoxAreaData area;
  area.width = area.height = area.length = 5;
  area.objects = {record->ToObjectData()};
  ASSERT_TRUE(fresh->Deserialize(area));
  ASSERT_EQ(fresh->BoxObjects().size(), 1u);  // the members are not in the area's list
  auto* back = dynamic_cast<ComplexObject*>(fresh->BoxObjects()[0]);
  ASSERT_NE(back, nullptr);
  // Stops the test before the index below, which needs two members. Their order counts too: the
  // one placed at x = 1.5 was attached second and must come back second.
  ASSERT_EQ(back->innerObjects.size(), 2u);
  EXPECT_FLOAT_EQ(back->innerObjects[1]->GetTransform().GetLocalPosition().x, 1.5f);
  auto again = std::dynamic_pointer_cast<ComplexObjectData>(back->Serialize());
  EXPECT_EQ(again->InnerObjectsCount(), 2);
  EXPECT_TRUE(again->kitcheData.serialized);

  // Opening again replaces the complex object and its members; none is left behind.
  const std::vector<engine::Handle<RoomObject>> oldMembers = back->innerObjects;
  // The handles were copied out first because this call destroys the object behind back; that
  // pointer must not be used afterwards. A handle can still be asked whether its object exists.
  ASSERT_TRUE(fresh->Deserialize(area));
  for (const auto& m : oldMembers) EXPECT_FALSE(m.Exists());
}

// Gives each test a fresh world and one 10 by 10 room. The world is a member, so it exists before
// SetUp() creates the room, and being declared first it is destroyed last. The room pointer does
// not own anything.
class LinkedObjectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    room = engine::SceneObject::Create("Room")->AddComponent<RoomArea>();
    room->Init(3, 10, 10, nullptr, false, 0.15f);
  }
  // Places a unit cube by its world position; yaw is in degrees about the vertical axis.
  RoomObject* Make(const Vector3& pos, float yaw) {
    RoomObject* ro = room->CreateNewRoomObject(1, 1, 1, nullptr, RoomObject::ObjectPlacement::Floor, 16);
    ro->GetTransform().SetPositionAndRotation(pos, Quaternion::Euler(0, yaw, 0));
    return ro;
  }
  engine::World world;
  LogCapture log;
  RoomArea* room = nullptr;
};

TEST_F(LinkedObjectsTest, FewerThanTwoObjectsGiveNoRecord) {
  EXPECT_EQ(LinkedObjects::CreateLinkedObjectsData({}), nullptr);
  EXPECT_EQ(LinkedObjects::CreateLinkedObjectsData({Make({1, 0, 1}, 0)}), nullptr);
}

TEST_F(LinkedObjectsTest, IsDataCorrectNeedsTwoObjectsAndEnoughRelativeEntries) {
  LinkedObjectsData data;
  data.linkedObjects.resize(2);
  data.relativePositions.resize(1);
  data.relativeRotations.resize(2);
  // Two objects with two rotations but one position: the second object would have no offset, so
  // the data is refused.
  EXPECT_FALSE(data.IsDataCorrect());
  data.relativePositions.resize(2);
  EXPECT_TRUE(data.IsDataCorrect());
  // Spare offsets do no harm to the lists, but a single object is no link, as in the test above.
  data.linkedObjects.resize(1);
  EXPECT_FALSE(data.IsDataCorrect());
}

TEST_F(LinkedObjectsTest, CopiesKeepTheirPlaceRelativeToTheFirst) {
  RoomObject* a = Make({2, 0, 2}, 90);
  RoomObject* b = Make({3, 0, 2}, 0);
  auto data = LinkedObjects::CreateLinkedObjectsData({a, b});
  ASSERT_NE(data, nullptr);
  ASSERT_EQ(data->linkedObjects.size(), 2u);
  // Entry i belongs to object i, the first included; its offset from itself is zero.
  ExpectNear(data->relativePositions[0], Vector3(0, 0, 0));
  const std::string json = engine::JsonUtility::ToJson(*data);

  // Built from the text and not from data, so the offsets are shown to survive saving.
  LinkedObjects copy(engine::JsonUtility::FromJson<LinkedObjectsData>(json));
  ASSERT_TRUE(copy.CreateLinkedObjects(*room));
  EXPECT_FALSE(copy.CreateLinkedObjects(*room));  // once only
  ASSERT_EQ(copy.DeserailizedObjects().size(), 2u);
  RoomObject* first = copy.DeserailizedObjects()[0].Get();
  RoomObject* second = copy.DeserailizedObjects()[1].Get();
  ASSERT_TRUE(first && second);
  // Moves only the first copy. The second stays where it was until AlignDeserializedObjects()
  // places it again from the stored offsets.
  first->GetTransform().SetPositionAndRotation({5, 0, 5}, Quaternion::Euler(0, 180, 0));
  copy.AlignDeserializedObjects();
  // b sat 1 m ahead of a (a's +z was world +x); with a turned to 180°, ahead is world -z.
  ExpectNear(second->GetTransform().GetPosition(), Vector3(5, 0, 4), 1e-4f);
  // b was turned -90° from a (0 - 90), so with a at 180° it ends at 90°. The expected angles also
  // pass through a quaternion, so both sides name the same turn in the same way.
  ExpectNear(second->GetTransform().GetRotation().EulerAngles(), Quaternion::Euler(0, 90, 0).EulerAngles(), 1e-3f);
}

}  // namespace

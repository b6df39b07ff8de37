/*
 * Writes areas and their objects to JSON records and builds them again, checking what survives the
 * trip and what happens to records that do not fit. An area serializes to a record holding its
 * sizes and a list of wrappers; each wrapper carries a type name and the object's own record as
 * text. Reading back goes from the type name to a registered record kind, then to the creation
 * step for that kind, then to the object in the area. The tests break this chain at different
 * links: a skipped wrapper still lets the load return true, while an object that throws makes it
 * return false. The registry and the step table are global, so the two extra kinds are added once,
 * before the tests run.
 */
#include <stdexcept>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/undo/EntitiesManager.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "scene/RecordCreation.h"
#include "scene/box/BoxArea.h"
#include "scene/box/BoxObject.h"
#include "scene/records/BoxAreaData.h"
#include "scene/records/BoxObjectData.h"
#include "scene/records/CustomColor.h"
#include "scene/records/ObjectData.h"
#include "scene/records/RoomObjectData.h"
#include "scene/room/RoomObject.h"
#include "tests/support/LogCapture.h"
#include "tests/support/VectorExpect.h"

namespace DuduverudIzeriv::Serialization {
// A record kind whose object cannot be made, to stand for a broken object in a project.
struct ThrowingObjectData : BoxObjectData {};
// A record kind of the registry that the scene has no creation step for.
struct StepLessObjectData : RoomObjectData {};
}  // namespace DuduverudIzeriv::Serialization

namespace {

using namespace DuduverudIzeriv;
using engine::LogType;
using engine::SceneObject;
using engine::Vector3;
using testing_support::ExpectNear;
using testing_support::LogCapture;

// The value is never the point: initialising this constant runs the lambda during static
// initialisation, so both kinds are known before a test body starts.
const bool kThrowingRegistered = [] {
  engine::TypeRegistry::Global().Register<Serialization::BoxObjectData, Serialization::ThrowingObjectData>(
      "DuduverudIzeriv.Serialization.ThrowingObjectData");
  // This kind gets a creation step that throws, so the failure comes after its name and text have
  // been read. The second kind below is registered but given no step on purpose.
  RecordCreation::Replace(typeid(Serialization::ThrowingObjectData),
                          [](Serialization::BoxObjectData&, BoxArea&) -> BoxObject* {
                            throw std::runtime_error("broken object");
                          });
  engine::TypeRegistry::Global().Register<Serialization::BoxObjectData, Serialization::StepLessObjectData>(
      "DuduverudIzeriv.Serialization.StepLessObjectData");
  return true;
}();

// The keys of a JSON object in written order.
std::vector<std::string> Keys(const std::string& text) {
  // The ordered variant keeps keys as they stand in the text; plain nlohmann::json would sort
  // them, and a check of the written order would prove nothing.
  const nlohmann::ordered_json j = nlohmann::ordered_json::parse(text);
  std::vector<std::string> keys;
  for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
  return keys;
}

class AreaRecords : public ::testing::Test {
 protected:
  BoxArea* MakeArea() {
    auto* area = SceneObject::Create("Room")->AddComponent<BoxArea>();
    // The numbers are height 3, length 6 and width 4, the order in which the record writes its
    // sizes too.
    area->Init(3, 6, 4, nullptr, false, false);
    return area;
  }

  // A wrapper of a plain box record with the given type name.
  static Serialization::ObjectData Wrapper(const std::string& dataType) {
    // The text inside stays that of a default box record and only the name is changed, so whatever
    // a test sees follows from the type name, not from damaged contents.
    Serialization::ObjectData od = Serialization::BoxObjectData().ToObjectData();
    od.dataType = dataType;
    return od;
  }

  // Declared before the log, so it is constructed first and destroyed last. Each test gets its own
  // pair, because gtest makes a new fixture object per test.
  engine::World world;
  LogCapture log;
};

TEST_F(AreaRecords, RoomWrittenAndReadBackRestoresEveryObject) {
  BoxArea* area = MakeArea();
  BoxObject* box = area->CreateNewBoxObject(1, 2, 3, nullptr);
  box->GetTransform().SetLocalPosition(Vector3(1, 0.5f, 2));
  box->GetTransform().SetLocalEulerAngles(Vector3(0, 30, 0));
  box->url = "bundles/table";
  box->SetUserID("user-7");
  RoomObject* chair = area->CreateNewRoomObject();
  chair->currentRotation = Vector3(0, 45, 0);
  chair->SetMainLayer(18);
  const std::string json = engine::JsonUtility::ToJson(*area->Serialize());

  // Read into a fresh area, as a new session would.
  const engine::Guid boxId = box->ObjectID(), chairId = chair->ObjectID();
  area->DestroyBoxObjects();
  // The old id has to be free before the record brings it back; otherwise the restored object
  // would share it with one that is still registered.
  ASSERT_FALSE(EntitiesManager::ContainsID(boxId));
  BoxArea* fresh = MakeArea();
  const auto record = engine::JsonUtility::FromJson<Serialization::BoxAreaData>(json);
  ASSERT_TRUE(fresh->Deserialize(record));
  const std::vector<BoxObject*> objects = fresh->BoxObjects();
  ASSERT_EQ(objects.size(), 2u);
  EXPECT_EQ(objects[0]->ObjectID(), boxId);
  ExpectNear(objects[0]->GetTransform().GetLocalPosition(), Vector3(1, 0.5f, 2));
  ExpectNear(objects[0]->GetTransform().GetLocalEulerAngles(), Vector3(0, 30, 0), 1e-3f);
  // The creation call took height 1, length 2, width 3, while the size is a vector of width,
  // height, length: hence 3, 1, 2.
  ExpectNear(objects[0]->Size(), Vector3(3, 1, 2));
  EXPECT_EQ(objects[0]->url, "bundles/table");
  EXPECT_EQ(objects[0]->UserID(), "user-7");
  // Objects come back in the order written, so the chair is second. The cast proves that the type
  // name in its wrapper chose the class, since a plain box would give null here.
  auto* restoredChair = dynamic_cast<RoomObject*>(objects[1]);
  ASSERT_NE(restoredChair, nullptr);
  EXPECT_EQ(restoredChair->ObjectID(), chairId);
  ExpectNear(restoredChair->currentRotation, Vector3(0, 45, 0));
  EXPECT_EQ(restoredChair->MainLayer(), 18);
  // The layer must reach the scene object as well as the room object's own field; a restore of the
  // field alone would pass the line above and fail here.
  EXPECT_EQ(restoredChair->GetSceneObject().GetLayer(), 18);
  EXPECT_FLOAT_EQ(fresh->Width(), 4);
  EXPECT_FLOAT_EQ(fresh->Length(), 6);
}

TEST_F(AreaRecords, WrittenKeysComeBaseFirstInDeclarationOrder) {
  BoxArea* area = MakeArea();
  area->CreateNewRoomObject();
  const std::string text = engine::JsonUtility::ToJson(*area->Serialize());
  // Comparing vectors checks the order as well as the names, so moving or renaming a field of the
  // record fails this test.
  EXPECT_EQ(Keys(text), (std::vector<std::string>{"objects", "height", "length", "width"}));
  const nlohmann::ordered_json top = nlohmann::ordered_json::parse(text);
  const nlohmann::ordered_json& wrapper = top["objects"][0];
  EXPECT_EQ(wrapper["dataType"], "DuduverudIzeriv.Serialization.RoomObjectData");
  ASSERT_TRUE(wrapper["jsonData"].is_string());  // escaped inside the outer text
  // The inner record is text within text, so it is parsed a second time to get at its keys.
  EXPECT_EQ(Keys(wrapper["jsonData"].get<std::string>()), (std::vector<std::string>{"URL", "objId", "skinName", "localPosition", "localRotation", "boxScale",
                                            "layer", "usrId", "placement", "currentRotation", "localNormal", "parentCoId", "parentGrId",
                                            "parentCatalogId", "flipScale", "furnControllerData"}));
}

TEST_F(AreaRecords, UnreadableWrappersAreSkippedAndTheRestStillLoads) {
  struct Case {
    const char* name;
    std::string dataType;
  } cases[] = {
      {"empty type name", ""},
      {"misspelt", "DuduverudIzeriv.Serialization.BoxObjetData"},
      {"another namespace", "System.Diagnostics.Process"},
      {"no namespace", "BoxObjectData"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, the warning from the case before would satisfy the check at the end of this
    // one.
    log.Clear();
    BoxArea* area = MakeArea();
    Serialization::BoxAreaData data;
    data.width = 4, data.height = 3, data.length = 6;
    // The unreadable wrapper comes first: a loader that stopped at it would leave no objects,
    // while one that passes over it leaves exactly 1.
    data.objects = {Wrapper(c.dataType), Wrapper("DuduverudIzeriv.Serialization.BoxObjectData")};
    // Skipping counts as success, unlike an object that throws while it is made.
    EXPECT_TRUE(area->Deserialize(data));
    EXPECT_EQ(area->BoxObjects().size(), 1u);
    EXPECT_TRUE(log.Has(LogType::Warning, "skipped"));
  }
}

TEST_F(AreaRecords, AnObjectThatFailsIsLoggedTheOthersLoadAndTheCallerIsTold) {
  BoxArea* area = MakeArea();
  Serialization::BoxAreaData data;
  // The failing record stands between two good ones, so a count of 2 shows that the object before
  // it was kept and the one after it was still made.
  data.objects = {Wrapper("DuduverudIzeriv.Serialization.BoxObjectData"),
                  Wrapper("DuduverudIzeriv.Serialization.ThrowingObjectData"),
                  Wrapper("DuduverudIzeriv.Serialization.RoomObjectData")};
  // False reports that something went wrong, not that nothing was loaded; the area keeps what
  // could be made.
  EXPECT_FALSE(area->Deserialize(data));
  EXPECT_EQ(area->BoxObjects().size(), 2u);
  EXPECT_TRUE(log.Has(LogType::Exception, "broken object"));
}

// Every record type of the registry has its step in the scene's one table; a type that has none
// is logged once for the whole list and the rest of the room is made, as for an unknown type.
TEST_F(AreaRecords, ARecordTypeWithoutACreationStepIsLoggedOnceAndTheRestLoads) {
  // The kinds below are looked up by name, which needs them registered; calling it here keeps the
  // test from depending on another one having done so.
  Serialization::RegisterRecordTypes();
  const char* kinds[] = {"BoxObjectData", "RoomObjectData", "AttachedRoomObjectData", "CompositeGarnitureObjectData",
                         "ComplexObjectData", "GroupObjectData", "WindowObjectData", "PartitionRoomObjectData",
                         "SubstrateRoomObjectData", "DynamicMeshRoomObjectData", "ConstructorRoomObjectData",
                         "CupboardObjectData", "FacadeRoomObjectData", "CharacterRoomObjectData", "LadderObjectData",
                         "ExpandingRoomObjectData", "CupboardInnerObjectData", "CupboardMultiPlanksObjectData",
                         "PipeObjectData", "AttachedToPlankObjectData", "HangerObjectData", "FMInnerObjectData",
                         "FMMultiPlanksObjectData", "FMAttachedToPlankObjectData", "FMBackPlankObjectData",
                         "FMDoorPlankObjectData", "FMFacadeObjectData", "FMHandleObjectData"};
  for (const char* kind : kinds) {
    SCOPED_TRACE(kind);
    const auto record = engine::TypeRegistry::Global().CreateShared<Serialization::BoxObjectData>(
        std::string("DuduverudIzeriv.Serialization.") + kind);
    // An assertion that ends the test, because the next line dereferences the record.
    ASSERT_TRUE(record);
    // The step is looked up by the run-time type of the record made from the name, although the
    // pointer is to the base.
    EXPECT_NE(RecordCreation::Find(typeid(*record)), nullptr);
  }
  // The kind derives from RoomObjectData, which does have a step, and still finds none: the lookup
  // matches the exact type and does not fall back to a base.
  EXPECT_EQ(RecordCreation::Find(typeid(Serialization::StepLessObjectData)), nullptr);

  BoxArea* area = MakeArea();
  Serialization::BoxAreaData data;
  // The step-less kind appears twice, apart. Of the 4 wrappers 2 become objects, the warning
  // naming the kind appears once, and the summary counts both skipped ones.
  data.objects = {Wrapper("DuduverudIzeriv.Serialization.StepLessObjectData"),
                  Wrapper("DuduverudIzeriv.Serialization.BoxObjectData"),
                  Wrapper("DuduverudIzeriv.Serialization.StepLessObjectData"),
                  Wrapper("DuduverudIzeriv.Serialization.RoomObjectData")};
  EXPECT_TRUE(area->Deserialize(data));
  EXPECT_EQ(area->BoxObjects().size(), 2u);
  EXPECT_EQ(log.Count(LogType::Warning, "\"DuduverudIzeriv.Serialization.StepLessObjectData\" has no creation step"), 1);
  EXPECT_TRUE(log.Has(LogType::Warning, "2 objects skipped"));
}

TEST_F(AreaRecords, CorruptRecordTextChangesNothing) {
  BoxArea* area = MakeArea();
  // One object already there gives a baseline of 1, so a failed read that added or removed
  // something would show in the count.
  area->CreateNewBoxObject(1, 1, 1, nullptr);
  Serialization::ObjectData od = Wrapper("DuduverudIzeriv.Serialization.BoxObjectData");
  // Half of a JSON object lacks its closing brace and cannot parse. The type name is still good,
  // so the error concerns the record text alone.
  od.jsonData.resize(od.jsonData.size() / 2);  // truncated
  EXPECT_EQ(BoxArea::CreateAndDeserializeBoxObject(od, *area), nullptr);
  EXPECT_TRUE(log.Has(LogType::Error, "does not read"));
  // Here the wrapper itself is cut off, so the read fails before there is a type name to look up.
  EXPECT_EQ(area->CreateObjectFromJSON("{\"dataType\":"), nullptr);
  EXPECT_EQ(area->BoxObjects().size(), 1u);

  // A whole wrapper from text works.
  const std::string text = engine::JsonUtility::ToJson(Wrapper("DuduverudIzeriv.Serialization.BoxObjectData"));
  // The same route with complete text does add an object, taking the count from 1 to 2, so the
  // nulls above come from the damage.
  EXPECT_NE(area->CreateObjectFromJSON(text), nullptr);
  EXPECT_EQ(area->BoxObjects().size(), 2u);
}

TEST_F(AreaRecords, OldRecordsReadWithDefaultsAndMissingObjectsStillResize) {
  // Keys absent from the text keep the record's defaults: the scale stays 1, 1, 1 and not zero,
  // which would collapse the object.
  const auto record = engine::JsonUtility::FromJson<Serialization::RoomObjectData>("{\"URL\":\"u\",\"layer\":3}");
  EXPECT_EQ(record.URL, "u");
  EXPECT_EQ(record.layer, 3);
  ExpectNear(record.boxScale, Vector3(1, 1, 1));
  EXPECT_TRUE(record.parentCoId.empty());

  BoxArea* area = MakeArea();
  area->CreateNewBoxObject(1, 1, 1, nullptr);
  // With no list of objects the load still counts as good: it removes the object already in the
  // area and applies the new sizes.
  const auto data = engine::JsonUtility::FromJson<Serialization::BoxAreaData>("{\"height\":2.5,\"width\":7,\"length\":8}");
  EXPECT_TRUE(area->Deserialize(data));
  EXPECT_TRUE(area->BoxObjects().empty());
  EXPECT_FLOAT_EQ(area->Height(), 2.5f);
  EXPECT_FLOAT_EQ(area->Width(), 7);

  BoxArea* empty = MakeArea();
  const nlohmann::json written = nlohmann::json::parse(engine::JsonUtility::ToJson(*empty->Serialize()));
  // An area without objects writes an empty array, not null and not a missing key.
  EXPECT_TRUE(written["objects"].is_array() && written["objects"].empty());
}

TEST_F(AreaRecords, DestroyedObjectsAreNotWrittenAndRecordsNeedAnArea) {
  BoxArea* area = MakeArea();
  BoxObject* gone = area->CreateNewBoxObject(1, 1, 1, nullptr);
  area->CreateNewBoxObject(1, 1, 1, nullptr);
  EXPECT_EQ(RecordCreation::SerializeObject(nullptr), nullptr);
  // The pointer is passed on after this. Serializing treats a destroyed object like null, and the
  // area leaves it out, so 1 of the 2 boxes is written.
  engine::Object::DestroyImmediate(&gone->GetSceneObject());
  EXPECT_EQ(RecordCreation::SerializeObject(gone), nullptr);
  EXPECT_EQ(area->Serialize()->objects.size(), 1u);

  auto record = std::make_shared<Serialization::BoxObjectData>();
  EXPECT_EQ(RecordCreation::CreateAndDeserialize(*record, nullptr), nullptr);
  BoxObjectSnapshot snapshot(record);
  // The argument is a destroyed box and not an area, so there is nowhere to create the object and
  // the result is null.
  EXPECT_EQ(snapshot.CreateAndDeserialize(static_cast<engine::Object*>(gone)), nullptr);
  // The undo path: the area as fabric restores under the record's id.
  record->objId = "00112233445566778899aabbccddeeff";
  // The id was set after the snapshot was built and still shows, because the snapshot shares the
  // record and does not copy it.
  EXPECT_EQ(snapshot.ObjectID(), record->objId);
  ISerializableEntity* back = snapshot.CreateAndDeserialize(static_cast<engine::Object*>(area));
  // Ends the test on null, since the next line casts and dereferences the result unchecked.
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(EntitiesExtensions::ToStringN(static_cast<BoxObject*>(back)->ObjectID()), record->objId);
}

TEST_F(AreaRecords, CustomColorKeepsItsColourApart) {
  Serialization::CustomColor c;
  EXPECT_EQ(c.ToColor(), engine::Color(0, 0, 0, 0));
  c.FromColor(engine::Color(0.1f, 0.2f, 0.3f, 0.4f));
  EXPECT_EQ(c.ToColor(), engine::Color(0.1f, 0.2f, 0.3f, 0.4f));
  // FromColor fills the separate channels and leaves this field alone, so it stays zero. It is
  // still written, as the last key.
  EXPECT_EQ(c.Color, engine::Color(0, 0, 0, 0));
  EXPECT_EQ(Keys(engine::JsonUtility::ToJson(c)), (std::vector<std::string>{"a", "r", "g", "b", "Color"}));
}

}  // namespace

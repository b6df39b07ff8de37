/*
 * Checks how a complex object is rebuilt from its record and written back to one. The restore
 * tests fill a ComplexObjectData, wrap it into JSON and give it to the room area; where the record
 * has a URL they then act as the bundle loader and call OnBundleLoaded with a container. The order
 * matters, because an object with a URL holds no members until its model arrives. Results are read
 * from innerObjects, skinObjects and the area's own list, which should end up holding the complex
 * object but not its members.
 */
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/IBundleCallback.h"
#include "engine/core/JsonUtility.h"
#include "scene/records/ComplexObjectData.h"
#include "scene/records/ObjectData.h"
#include "scene/records/RoomObjectData.h"
#include "tests/scene/room/ComplexObjectFixture.h"
#include "tests/support/VectorExpect.h"
#include "tests/support/BundleContainers.h"

namespace {

using namespace complex_testing;
using Serialization::ComplexObjectData;
using Serialization::RoomObjectData;
using testing_support::ExpectNear;

class ComplexObjectRecord : public ComplexFixture {
 protected:
  // The box is a unit cube, so a member placed at y 0.5 spans y from 0 to 1.
  static RoomObjectData Member(const std::string& id, const Vector3& at) {
    RoomObjectData m;
    m.objId = id;
    m.URL = "bundles/cabinet";
    m.localPosition = at;
    m.boxScale = Vector3(1, 1, 1);
    return m;
  }
  // Takes the common base record, so member and complex records go through the same wrapping: a
  // dataType beside a jsonData string. CreateNewComplexObject and CreateObjectFromJSON are both
  // given this form.
  static std::string Wrapped(const Serialization::BoxObjectData& record) {
    return engine::JsonUtility::ToJson(record.ToObjectData());
  }
  // Delivers a bundle whose model has the given parts; the template is destroyed afterwards.
  static void Deliver(ComplexObject* co, const std::vector<std::string>& parts) {
    SceneObject* asset = Model(parts);
    co->OnBundleLoaded(testing_support::Container("bundles/kitchen", false, asset));
    // With the template gone, whatever the tests find afterwards has to be the object's own copy
    // of the parts.
    engine::Object::DestroyImmediate(asset);
  }
};

TEST_F(ComplexObjectRecord, InnerMembersComeBackBeforeOrAfterTheSkinAsTheRecordSays) {
  for (const bool deferred : {true, false}) {
    SCOPED_TRACE(deferred ? "deferred" : "in the model step");
    ComplexObjectData data;
    data.URL = "bundles/kitchen";
    data.bDefferedInnerInit = deferred;
    data.innerObjects = {Member("", Vector3(2, 0.5f, 2)).ToObjectData()};
    RoomObjectData skin;
    skin.skinName = "upper";
    skin.layer = 18;
    skin.localPosition = Vector3(4, 2, 1);
    data.skinObjects = {skin};
    ComplexObject* co = room->CreateNewComplexObject(Wrapped(data));
    ASSERT_NE(co, nullptr);
    EXPECT_TRUE(co->HaveNoObjects());  // waits for the model
    std::vector<std::string> order;
    // Inner and skin members raise the same event, so the handler tells them apart by asking the
    // object. This relies on an inner member being listed before the event is raised.
    co->onObjectAttached += [&order, co](RoomObject* ro) { order.push_back(co->ContainsRoomObject(ro) ? "inner" : "skin"); };

    Deliver(co, {"upper", "lower"});
    // The flag works on the inner members' place relative to the skin: set, they are attached
    // before the skin parts are made; cleared, they come after them.
    const std::vector<std::string> expected =
        deferred ? std::vector<std::string>{"inner", "skin"} : std::vector<std::string>{"skin", "inner"};
    EXPECT_EQ(order, expected);
    ASSERT_EQ(co->skinObjects.size(), 1u);  // "lower" has no record and was removed
    RoomObject* upper = co->skinObjects[0].Get();
    ASSERT_NE(upper, nullptr);
    EXPECT_EQ(upper->SkinTrs()->GetSceneObject().GetName(), "upper");
    EXPECT_EQ(upper->MainLayer(), 18);
    ExpectNear(upper->GetTransform().GetLocalPosition(), Vector3(4, 2, 1));
    ExpectNear(co->innerObjects[0]->GetTransform().GetLocalPosition(), Vector3(2, 0.5f, 2));
    EXPECT_EQ(room->RoomObjects(), std::vector<RoomObject*>{co});
    // Without this the second pass would find two complex objects in the area's list, and the
    // comparison above would fail.
    engine::Object::DestroyImmediate(&co->GetSceneObject());
  }
}

TEST_F(ComplexObjectRecord, ASkinRecordThatMatchesNoPartRestoresNothing) {
  ComplexObjectData data;
  data.URL = "bundles/kitchen";
  RoomObjectData skin;
  skin.skinName = "nowhere";
  data.skinObjects = {skin};
  ComplexObject* co = room->CreateNewComplexObject(Wrapped(data));
  Deliver(co, {"upper", "lower"});
  EXPECT_TRUE(co->skinObjects.empty());
  // Both parts are unclaimed and removed, but the holder they were under is still there, so
  // SkinTrs can be asked for its children.
  EXPECT_EQ(co->SkinTrs()->GetChildCount(), 0u);
}

TEST_F(ComplexObjectRecord, AnObjectWithoutAModelAddressRestoresItsMembersAtOnceAndKeepsThem) {
  ComplexObjectData data;
  data.innerObjects = {Member("", Vector3(1, 0.5f, 1)).ToObjectData(), Member("", Vector3(3, 0.5f, 1)).ToObjectData()};
  RoomObjectData skin;
  skin.skinName = "door";
  data.skinObjects = {skin};
  ComplexObject* co = room->CreateNewComplexObject(Wrapped(data));
  ASSERT_NE(co, nullptr);
  EXPECT_EQ(co->innerObjects.size(), 2u);
  auto again = std::dynamic_pointer_cast<ComplexObjectData>(co->Serialize());
  EXPECT_EQ(again->InnerObjectsCount(), 2);
  EXPECT_FALSE(again->bDefferedInnerInit);
  ASSERT_EQ(again->skinObjects.size(), 1u);  // no model to make it from: kept as read
  EXPECT_EQ(again->skinObjects[0].skinName, "door");
}

// The member's parentCoId names an object that does not exist yet, so it is first listed in the
// area like a free room object. When the parent's record arrives with a member of the same objId,
// the existing object is adopted instead of a second one being made.
TEST_F(ComplexObjectRecord, AMemberRestoredBeforeItsParentIsTakenOverNotDuplicated) {
  const std::string coId = "0123456789abcdef0123456789abcdef";
  RoomObjectData member = Member("fedcba9876543210fedcba9876543210", Vector3(2, 0.5f, 2));
  member.parentCoId = coId;
  BoxObject* early = room->CreateObjectFromJSON(Wrapped(member));
  ASSERT_NE(early, nullptr);
  EXPECT_EQ(room->RoomObjects().size(), 1u);  // its parent is not there yet

  ComplexObjectData data;
  data.objId = coId;
  data.innerObjects = {member.ToObjectData()};
  ComplexObject* co = room->CreateNewComplexObject(Wrapped(data));
  ASSERT_NE(co, nullptr);
  ASSERT_EQ(co->innerObjects.size(), 1u);
  // Compares pointers, since a fresh copy with the same id and position would look right in any
  // other check.
  EXPECT_EQ(co->innerObjects[0].Get(), early);
  EXPECT_EQ(room->RoomObjects(), std::vector<RoomObject*>{co});
}

TEST_F(ComplexObjectRecord, TheRecordNestsWrappedInnerRecordsAndPlainSkinRecordsInFieldOrder) {
  ComplexObject* co = Complex();
  co->url = "bundles/kitchen";
  RoomObject* inner = Box(Vector3(1, 0.5f, 1));
  co->AttachRoomObject(inner, false);
  RoomObject* skin = Box(Vector3(2, 0.5f, 1));
  co->AttachSkinObject(skin, false);
  int filled = 0;
  // The handler gets the record by reference before it is turned into text, so what it sets here
  // must show up in the JSON parsed below.
  co->onSerialization += [&filled](ComplexObjectData& d) {
    ++filled;
    d.kitcheData.serialized = true;
  };
  const auto wrapper = nlohmann::json::parse(co->SerializeToJSON());
  EXPECT_EQ(filled, 1);
  EXPECT_EQ(wrapper["dataType"], "DuduverudIzeriv.Serialization.ComplexObjectData");
  // ordered_json keeps the keys as they were written; plain json sorts them by name and would hide
  // the field order this test is about.
  const auto record = nlohmann::ordered_json::parse(wrapper["jsonData"].get<std::string>());
  std::vector<std::string> keys;
  for (const auto& [key, value] : record.items()) keys.push_back(key);
  // Compares the last five keys and leaves the base fields before them free to change. A new field
  // after these five has to be added to the expected list.
  const std::vector<std::string> tail(keys.end() - 5, keys.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"innerObjects", "skinObjects", "kitcheData", "compositionData",
                                            "bDefferedInnerInit"}));
  EXPECT_TRUE(record["bDefferedInnerInit"].get<bool>());
  EXPECT_TRUE(record["kitcheData"]["serialized"].get<bool>());
  ASSERT_EQ(record["innerObjects"].size(), 1u);
  EXPECT_EQ(record["innerObjects"][0]["dataType"], "DuduverudIzeriv.Serialization.RoomObjectData");
  EXPECT_TRUE(record["innerObjects"][0]["jsonData"].is_string());
  ASSERT_EQ(record["skinObjects"].size(), 1u);
  // An inner record carries its type and is nested as text, while a skin record is a plain nested
  // object with its fields directly inside.
  EXPECT_FALSE(record["skinObjects"][0].contains("dataType"));
  EXPECT_EQ(record["skinObjects"][0]["objId"], skin->ObjectID().ToStringN());
}

TEST_F(ComplexObjectRecord, ANewObjectMakesSkinMembersFromItsModelOnlyInARoom) {
  ComplexObject* co = Complex();
  co->roomObjectsLayer = 17;
  Deliver(co, {"a", "b", "c"});
  ASSERT_EQ(co->skinObjects.size(), 3u);
  EXPECT_EQ(co->skinObjects[2]->MainLayer(), 17);
  EXPECT_EQ(co->skinObjects[2]->SkinTrs()->GetSceneObject().GetName(), "c");
  EXPECT_EQ(co->SkinTrs()->GetParent(), &co->GetTransform());
  world.Step(1.0f / 60);
  // The parts are unit cubes at x 0, 1 and 2, so together they span -0.5 to 2.5, which is 3 wide.
  // The step before is needed because the box is refitted at the end of a frame.
  ExpectNear(co->Size(), Vector3(3, 1, 1));

  auto* plain = SceneObject::Create("Plain")->AddComponent<BoxArea>();
  plain->Init(3, 5, 5, nullptr, false, false);
  // The same delivery in an area that is not a RoomArea makes neither a skin holder nor members.
  auto* lone = plain->CreateNewRoomObject<ComplexObject>();
  Deliver(lone, {"a"});
  EXPECT_EQ(lone->SkinTrs(), nullptr);
  EXPECT_TRUE(lone->HaveNoObjects());
}

}  // namespace

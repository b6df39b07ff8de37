/*
 * Exercises groups of room objects, from membership to saving and rebuilding. A group holds its
 * members by id while each member points back to it, so both ends are checked after adding,
 * removing and deleting. Saving takes two forms: a project record lists ids and is linked to
 * objects that exist already or appear later, whereas a module text carries the members' own
 * records and builds copies of them. Late links and copies are made while the world steps, so the
 * tests advance frames before looking at the result.
 */
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "catalog/model/Furniture.h"
#include "core/undo/EntitiesManager.h"
#include "engine/core/JsonUtility.h"
#include "engine/scene/Time.h"
#include "furniture/FurnitureController.h"
#include "scene/records/GroupObjectData.h"
#include "scene/records/RoomObjectData.h"
#include "scene/room/GroupObject.h"
#include "tests/scene/room/ComplexObjectFixture.h"
#include "tests/support/VectorExpect.h"

namespace {

using namespace complex_testing;
using Serialization::GroupObjectData;
using Serialization::RoomObjectData;
using testing_support::ExpectNear;

class GroupObjects : public ComplexFixture {
 protected:
  GroupObject* Group() {
    GroupObject* g = room->BoxArea::CreateNewRoomObject<GroupObject>();
    g->SetPlacement();
    return g;
  }
  // Advances time in steps of 1/60 s, so work spread over frames and waits measured in seconds
  // both move on.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(1.0f / 60);
  }
};

TEST_F(GroupObjects, RefusedAddsAndRemovesChangeNothing) {
  GroupObject* g = Group();
  RoomObject* chair = Box(Vector3(1, 0.5f, 1));
  GroupObject* other = Group();
  ComplexObject* kitchen = Complex();
  RoomObject* gone = Box(Vector3(2, 0.5f, 1));
  // The pointer is kept on purpose after the destruction: AddObject has to recognise a dead object
  // by itself.
  engine::Object::DestroyImmediate(&gone->GetSceneObject());
  ASSERT_TRUE(g->AddObject(chair));
  EXPECT_EQ(chair->m_parentGroupObject.Get(), g);
  struct Case {
    const char* name;
    RoomObject* ro;
  };
  const Case cases[] = {{"none", nullptr}, {"itself", g},           {"another group", other},
                        {"a complex object", kitchen}, {"destroyed", gone}, {"held already", chair}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(g->AddObject(c.ro));
    // Counted after each refusal, so a rejected object that still left its id behind shows up
    // under its own case name.
    EXPECT_EQ(g->ObjectsCount(), 1);
  }
  EXPECT_FALSE(g->RemoveObject(Box(Vector3(3, 0.5f, 3))));
  EXPECT_TRUE(g->RemoveObject(chair));
  // Removal has to clear the back link too, or the object would go on naming a group that no
  // longer holds it.
  EXPECT_EQ(chair->m_parentGroupObject.Get(), nullptr);
  EXPECT_EQ(g->ObjectsCount(), 0);
}

TEST_F(GroupObjects, MovingTheGroupMovesOnlyLivingMembersAndDeletedIdsStillCount) {
  GroupObject* g = Group();
  RoomObject* a = Box(Vector3(2, 0.5f, 5));
  RoomObject* b = Box(Vector3(8, 0.5f, 5));
  RoomObject* c = Box(Vector3(5, 0.5f, 8));
  for (RoomObject* ro : {a, b, c}) g->AddObject(ro);
  // The group stands at the centre of its members' common bounds: x = (2 + 8) / 2 = 5 and z = (5 +
  // 8) / 2 = 6.5.
  ExpectNear(g->GetTransform().GetPosition(), Vector3(5, 0.5f, 6.5f));
  engine::Object::DestroyImmediate(&c->GetSceneObject());
  // The count is of held ids, while GetObjects looks them up and returns only what still lives, so
  // the two can differ.
  EXPECT_EQ(g->ObjectsCount(), 3);
  EXPECT_EQ(g->GetObjects(), (std::vector<RoomObject*>{a, b}));
  // Moves the centre to the two left, z = 5. The rotation below turns about this point, so a stale
  // centre at 6.5 would send the members elsewhere.
  g->UpdateBounds();
  ExpectNear(g->GetTransform().GetPosition(), Vector3(5, 0.5f, 5));

  g->currentRotation = Vector3(0, 180, 0);
  // Half a turn about x = 5 takes 2 to 8 and 8 to 2; z stays because both members lie on the
  // centre line.
  g->SetRotation(false);  // swaps the two about the centre
  ExpectNear(a->GetTransform().GetPosition(), Vector3(8, 0.5f, 5));
  ExpectNear(b->GetTransform().GetPosition(), Vector3(2, 0.5f, 5));
  EXPECT_TRUE(room->BoxObjects().size() >= 3u);  // members stay in the area's list

  g->RemoveAllObjects();
  EXPECT_EQ(g->ObjectsCount(), 0);
  EXPECT_EQ(a->m_parentGroupObject.Get(), nullptr);
  const Vector3 before = g->GetTransform().GetPosition();
  g->UpdateBounds();  // no living member: nothing changes
  ExpectNear(g->GetTransform().GetPosition(), before);
}

TEST_F(GroupObjects, AProjectRecordListsIdsAndLinksMembersRestoredLaterOrWithinASecond) {
  GroupObject* g = Group();
  RoomObject* a = Box(Vector3(2, 0.5f, 5));
  g->AddObject(a);
  auto record = std::dynamic_pointer_cast<GroupObjectData>(g->Serialize());
  ASSERT_NE(record, nullptr);
  ASSERT_EQ(record->objsArr.size(), 1u);
  EXPECT_EQ(record->objsArr[0], a->ObjectID().ToStringN());
  // Relative poses belong to the module text; a project record relies on the members being
  // restored at their own places.
  EXPECT_TRUE(record->localPoss.empty());

  const std::string late = "11111111111111111111111111111111";
  const std::string latest = "22222222222222222222222222222222";
  GroupObjectData data;
  data.objId = "33333333333333333333333333333333";
  // One living member, two ids unknown so far, a text that is no id and a repeat: five entries
  // give three held ids.
  data.objsArr = {a->ObjectID().ToStringN(), late, latest, "not an id", late};
  GroupObject* restored = Group();
  restored->Deserialize(data);
  EXPECT_EQ(restored->ObjectsCount(), 3);  // the text that does not parse and the repeat are skipped
  EXPECT_EQ(a->m_parentGroupObject.Get(), restored);
  ASSERT_TRUE(restored->notFoundedGuids);
  // The two unknown ids wait here for the retry, though they already count as members.
  EXPECT_EQ(restored->notFoundedGuids->size(), 2u);

  // One member is restored after the group without naming it; the retry links it after 1 s.
  RoomObjectData m;
  m.objId = late;
  BoxObject* lateObject = room->CreateObjectFromJSON(engine::JsonUtility::ToJson(m.ToObjectData()));
  ASSERT_NE(lateObject, nullptr);
  auto* lateMember = dynamic_cast<RoomObject*>(lateObject);
  EXPECT_EQ(lateMember->m_parentGroupObject.Get(), nullptr);
  // 70 frames of 1/60 s are about 1.17 s, just past the one-second wait.
  Frames(70);
  EXPECT_EQ(lateMember->m_parentGroupObject.Get(), restored);
  // The list is emptied even though `latest` was never found, so nothing is left for another
  // retry.
  EXPECT_TRUE(restored->notFoundedGuids->empty());
  EXPECT_EQ(restored->ObjectsCount(), 3);  // the one never found stays held
}

TEST_F(GroupObjects, AModuleTextCarriesCopiesOfTheMembersAndTheirPosesToTheRoot) {
  GroupObject* g = Group();
  RoomObject* a = Box(Vector3(2, 0.5f, 5));
  RoomObject* b = Box(Vector3(4, 0.5f, 5));
  g->AddObject(a);
  g->AddObject(b);
  const std::string plain = g->SerializeModuleJson(nullptr);
  const auto noRoot = nlohmann::json::parse(plain);
  EXPECT_EQ(noRoot["objsArr"].size(), 2u);
  EXPECT_TRUE(noRoot["localPoss"].empty());
  EXPECT_FALSE(noRoot.contains("dataType"));  // not wrapped

  RoomObject* root = Box(Vector3(2, 0.5f, 2));
  const std::string text = g->SerializeModuleJson(&root->GetTransform());
  GroupObjectData read;
  engine::JsonUtility::FromJsonOverwrite(text, read);
  ASSERT_EQ(read.localPoss.size(), 2u);
  // The pose is the member's position seen from the unturned root: (4 - 2, 0, 5 - 2) = (2, 0, 3).
  ExpectNear(read.localPoss[1], Vector3(2, 0, 3));

  // Rebuilt around a turned root elsewhere: one member per frame, at the poses relative to it.
  RoomObject* target = Box(Vector3(7, 0.5f, 7));
  target->GetTransform().SetRotation(engine::Quaternion::Euler(0, 90, 0));
  GroupObject* copy = Group();
  ASSERT_TRUE(copy->DeserializeModuleJson(text, &target->GetTransform()));
  // The call only accepts the text; the first member appears with the next step.
  EXPECT_EQ(copy->ObjectsCount(), 0);
  world.Step(1.0f / 60);
  EXPECT_EQ(copy->ObjectsCount(), 1);
  Frames(3);
  ASSERT_EQ(copy->ObjectsCount(), 2);
  const std::vector<RoomObject*> members = copy->GetObjects();
  EXPECT_NE(members[0], a);
  // A turn of 90 degrees about y takes the offset (2, 0, 3) to (3, 0, -2); added to the root at
  // (7, 0.5, 7) this gives (10, 0.5, 5).
  ExpectNear(members[1]->GetTransform().GetPosition(), Vector3(10, 0.5f, 5));
  EXPECT_EQ(g->ObjectsCount(), 2);  // the copies do not join the group they were saved from
  EXPECT_EQ(members[0]->m_parentGroupObject.Get(), copy);
}

TEST_F(GroupObjects, ModuleTextWithoutRootAndUnreadableText) {
  GroupObject* g = Group();
  RoomObject* a = Box(Vector3(2, 0.5f, 5));
  g->AddObject(a);
  const std::string text = g->SerializeModuleJson(nullptr);
  // With the original gone, the member found below can only have been built from the text.
  engine::Object::DestroyImmediate(&a->GetSceneObject());
  GroupObject* copy = Group();
  EXPECT_TRUE(copy->DeserializeModuleJson(text, nullptr));
  Frames(3);
  ASSERT_EQ(copy->ObjectsCount(), 1);
  ExpectNear(copy->GetObjects()[0]->GetTransform().GetPosition(), Vector3(2, 0.5f, 5));  // its own record's pose

  GroupObject* none = Group();
  EXPECT_FALSE(none->DeserializeModuleJson("{\"objsArr\":", nullptr));
  // This text parses, but it is an array and not an object, so valid JSON alone is not enough.
  EXPECT_FALSE(none->DeserializeModuleJson("[]", nullptr));
  // Frames are stepped to show that a refused text leaves no delayed creation running.
  Frames(2);
  EXPECT_EQ(none->ObjectsCount(), 0);
}

TEST_F(GroupObjects, MembersOfOneKitchenGiveOneComplexId) {
  Furniture item;
  item.catalogId = 4;
  item.subcatalogId = 5;
  item.id = 6;
  ComplexObject* kitchen = Complex();
  kitchen->furnitureController->furnitureModel = &item;
  RoomObject* a = Box(Vector3(2, 0.5f, 5));
  RoomObject* b = Box(Vector3(3, 0.5f, 5));
  kitchen->AttachRoomObject(a, false);
  kitchen->AttachRoomObject(b, false);
  GroupObject* g = Group();
  g->AddObject(a);
  g->AddObject(b);
  GroupObjectData read;
  engine::JsonUtility::FromJsonOverwrite(g->SerializeModuleJson(nullptr), read);
  // Both members belong to the same kitchen, so its id is written once and not once per member.
  EXPECT_EQ(read.complexIds, (std::vector<std::string>{item.GetFullId()}));
}

}  // namespace

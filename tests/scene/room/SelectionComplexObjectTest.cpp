/*
 * Checks the container behind a multiple selection: which objects it takes in, how its box fits
 * them, how turning it moves them, and what is left after deselecting. The container lists its
 * members and their furniture controllers without reparenting them. Attaching fits the box, and
 * SetRotation turns the members about the centre of that box, so the box must be current before a
 * turn.
 */
#include <vector>

#include "core/undo/EntitiesManager.h"
#include "engine/physics/BoxCollider.h"
#include "furniture/FurnitureController.h"
#include "scene/records/BoxAreaData.h"
#include "scene/room/SelectionComplexObject.h"
#include "tests/scene/room/ComplexObjectFixture.h"
#include "tests/support/VectorExpect.h"

namespace {

using namespace complex_testing;
using testing_support::ExpectNear;

class SelectionContainer : public ComplexFixture {
 protected:
  void SetUp() override {
    ComplexFixture::SetUp();
    selection = room->BoxArea::CreateNewRoomObject<SelectionComplexObject>();
    // Deselecting hides and empties the container, so the tests begin with no members.
    selection->OnChangeSelection(false);
  }
  SelectionComplexObject* selection = nullptr;
};

TEST_F(SelectionContainer, ComplexObjectsAreNotSelectedAndAMemberIsAddedOnce) {
  RoomObject* chair = Box(Vector3(2, 0.5f, 2));
  ComplexObject* kitchen = Complex();
  selection->AttachRoomObject(kitchen);
  selection->AttachRoomObject(nullptr);
  selection->AttachRoomObject(chair);
  selection->AttachRoomObject(chair);
  EXPECT_EQ(selection->ObjectsCount(), 1);
  EXPECT_TRUE(selection->ContainsRoomObject(chair));
  EXPECT_EQ(selection->furnitureController->childs.size(), 1u);
  EXPECT_EQ(chair->GetTransform().GetParent(), &room->GetTransform());  // stays where it was
  EXPECT_EQ(room->RoomObjects().size(), 3u);
  selection->RemoveRoomObjectFromSelection(chair);
  EXPECT_EQ(selection->ObjectsCount(), 0);
  EXPECT_TRUE(selection->furnitureController->childs.empty());
}

TEST_F(SelectionContainer, ObjectsFramedTogetherAreAttachedAsOneByOneAndOnlyOnce) {
  RoomObject* a = Box(Vector3(2, 0.5f, 2));
  RoomObject* b = Box(Vector3(6, 0.5f, 3), Vector3(2, 1, 1));
  RoomObject* c = Box(Vector3(4, 1.5f, 8));
  ComplexObject* kitchen = Complex();
  auto* oneByOne = room->BoxArea::CreateNewRoomObject<SelectionComplexObject>();
  oneByOne->OnChangeSelection(false);
  const std::vector<RoomObject*> framed{a, kitchen, nullptr, b, a, c};
  for (RoomObject* ro : framed) oneByOne->AttachRoomObject(ro);
  selection->AttachRoomObject(b);
  selection->AttachRoomObjects(framed);
  // b was attached beforehand and keeps first place; the complex object, the null and the repeated
  // a are skipped. The order of members thus depends on the order of attaching, but the box does
  // not.
  EXPECT_EQ(selection->AllObjects(), (std::vector<RoomObject*>{b, a, c}));
  EXPECT_EQ(oneByOne->AllObjects(), (std::vector<RoomObject*>{a, b, c}));
  EXPECT_EQ(selection->furnitureController->childs.size(), 3u);
  ExpectNear(selection->Size(), oneByOne->Size());
  // In x the boxes reach from 1.5 (a, one wide at 2) to 7 (b, two wide at 6), which gives 5.5. In
  // y they span 0 to 2, and in z 1.5 to 8.5.
  ExpectNear(selection->Size(), Vector3(5.5f, 2, 7));
  ExpectNear(selection->GetTransform().GetPosition(), oneByOne->GetTransform().GetPosition());
  selection->AttachRoomObjects({});
  selection->AttachRoomObjects({kitchen, a});
  EXPECT_EQ(selection->ObjectsCount(), 3);
}

TEST_F(SelectionContainer, TurningASelectionSwapsItsMembersAboutTheCentreAndSkipsDestroyedOnes) {
  RoomObject* a = Box(Vector3(2, 0.5f, 5));
  RoomObject* b = Box(Vector3(8, 0.5f, 5));
  RoomObject* c = Box(Vector3(5, 0.5f, 9));
  for (RoomObject* ro : {a, b, c}) selection->AttachRoomObject(ro);
  selection->OnChangeSelection(true);
  EXPECT_TRUE(selection->GetSceneObject().ActiveSelf());
  engine::Object::DestroyImmediate(&c->GetSceneObject());
  // The count still includes the destroyed member, while AllObjects leaves it out, so the two can
  // differ.
  EXPECT_EQ(selection->ObjectsCount(), 3);
  EXPECT_EQ(selection->AllObjects(), (std::vector<RoomObject*>{a, b}));
  ExpectNear(selection->GetTransform().GetPosition(), Vector3(5, 0.5f, 7));  // box as of the last fit

  // Refits the box to a and b, moving its centre from z 7 to z 5. Without this, the half turn
  // would send a to z 9 instead of leaving it at 5. In x, a goes from 2 to 8 about the centre 5.
  selection->UpdateBounds();
  selection->currentRotation = Vector3(0, 180, 0);
  selection->SetRotation(false);
  ExpectNear(a->GetTransform().GetPosition(), Vector3(8, 0.5f, 5));
  ExpectNear(b->GetTransform().GetPosition(), Vector3(2, 0.5f, 5));
}

TEST_F(SelectionContainer, DeselectingHidesAndEmptiesItAndAnEmptySelectionKeepsTheBox) {
  selection->AttachRoomObject(Box(Vector3(2, 0.5f, 2)));
  selection->AttachRoomObject(Box(Vector3(4, 0.5f, 2)));
  selection->OnChangeSelection(true);
  EXPECT_TRUE(selection->GetBoxCollider()->IsEnabled());
  const Vector3 size = selection->Size();
  ExpectNear(size, Vector3(3, 1, 1));
  selection->OnChangeSelection(false);
  EXPECT_FALSE(selection->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(selection->HaveObjects());
  EXPECT_TRUE(selection->furnitureController->childs.empty());
  selection->OnChangeSelection(true);
  // With no members there is nothing to fit, so the box keeps the size and the centre between x 2
  // and x 4 from before.
  ExpectNear(selection->Size(), size);
  ExpectNear(selection->GetTransform().GetPosition(), Vector3(3, 0.5f, 2));
}

TEST_F(SelectionContainer, ItIsNeverRegisteredNorSavedWhileTheMembersAre) {
  RoomObject* a = Box(Vector3(2, 0.5f, 2));
  selection->AttachRoomObject(a);
  selection->OnChangeSelection(true);
  EXPECT_TRUE(selection->ObjectID().IsEmpty());
  EXPECT_FALSE(selection->SetOrCreateEntityID(""));
  EXPECT_EQ(selection->Serialize(), nullptr);
  EXPECT_EQ(selection->SerializeToJSON(), "");
  const auto record = room->Serialize();
  // The selection is active and in the room at this point, yet only its member is recorded,
  // identified by its id without hyphens.
  ASSERT_EQ(record->objects.size(), 1u);
  EXPECT_NE(record->objects[0].jsonData.find(a->ObjectID().ToStringN()), std::string::npos);
}

}  // namespace

/*
 * Checks the membership rules of a complex object: who may be attached, how the area's list and
 * the fitted box follow, and which poses the members keep when the object turns, moves or is
 * destroyed. The second argument of the attach calls asks for a refit of the box, which runs when
 * world.Step ends the frame. Tests that need the box at once pass false and call UpdateBounds
 * themselves. A refit also moves the object to the centre of its members, so positions are worth
 * checking only after it.
 */
#include <stdexcept>

#include "engine/physics/BoxCollider.h"
#include "engine/math/Quaternion.h"
#include "scene/room/FacialDirection.h"
#include "tests/scene/room/ComplexObjectFixture.h"
#include "tests/support/VectorExpect.h"

namespace {

using namespace complex_testing;
using engine::LogType;
using testing_support::ExpectNear;

using ComplexObjectMembers = ComplexFixture;

TEST_F(ComplexObjectMembers, RefusedAttachesChangeNothingAndRaiseNoEvent) {
  ComplexObject* co = Complex();
  RoomObject* member = Box(Vector3(2, 0.5f, 2));
  RoomObject* gone = Box(Vector3(3, 0.5f, 2));
  engine::Object::DestroyImmediate(&gone->GetSceneObject());
  int events = 0;
  co->onObjectAttached += [&events](RoomObject*) { ++events; };
  ASSERT_TRUE(co->AttachRoomObject(member, false));
  ASSERT_EQ(events, 1);

  struct Case {
    const char* name;
    RoomObject* ro;
  };
  // The object already has one member and one counted event, so a refused call that still adds or
  // notifies shows up in the numbers.
  const Case cases[] = {{"none", nullptr}, {"itself", co}, {"a member already", member}, {"destroyed", gone}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(co->AttachRoomObject(c.ro, true));
    EXPECT_EQ(events, 1);
    EXPECT_EQ(co->innerObjects.size(), 1u);
  }
  // The accepted attach passed false and the refused ones true, so a running routine could only
  // come from a refused call.
  EXPECT_FALSE(co->updateBoundRoutine.IsRunning());
}

TEST_F(ComplexObjectMembers, AMemberLeavesTheAreaListAndComesBackWhenRemoved) {
  ComplexObject* co = Complex();
  RoomObject* a = Box(Vector3(1, 0.5f, 1));
  RoomObject* b = Box(Vector3(4, 0.5f, 1));
  ASSERT_TRUE(co->AttachRoomObject(a, true));
  ASSERT_TRUE(co->AttachRoomObject(b, true));
  EXPECT_EQ(room->RoomObjects(), std::vector<RoomObject*>{co});
  EXPECT_EQ(a->ParentComplexObj(), co);
  EXPECT_EQ(a->ParentArea(), room);  // keeps its area
  EXPECT_TRUE(co->ContainsRoomObject(a));
  world.Step(1.0f / 60);
  // Unit boxes at x 1 and 4 span 0.5 to 4.5: 4 wide, with the centre at 2.5.
  ExpectNear(co->Size(), Vector3(4, 1, 1));
  ExpectNear(co->GetTransform().GetPosition(), Vector3(2.5f, 0.5f, 1));

  EXPECT_TRUE(co->RemoveRoomObject(b));
  EXPECT_EQ(b->ParentComplexObj(), nullptr);
  EXPECT_EQ(room->RoomObjects().size(), 2u);
  EXPECT_FALSE(co->RemoveRoomObject(b));  // no longer a member
  ExpectNear(co->Size(), Vector3(4, 1, 1));  // shrinks at the end of the frame
  world.Step(1.0f / 60);
  ExpectNear(co->Size(), Vector3(1, 1, 1));
  ExpectNear(co->GetTransform().GetPosition(), Vector3(1, 0.5f, 1));
}

TEST_F(ComplexObjectMembers, BoundsRequestsOfOneFrameMergeIntoOneUpdateAtItsEnd) {
  ComplexObject* co = Complex();
  co->AttachRoomObject(Box(Vector3(0.5f, 0.5f, 0.5f)), true);
  // A copy of the handle, because the next attach replaces the one stored in the object and the
  // first request could no longer be watched through it.
  const engine::TaskHandle first = co->updateBoundRoutine;
  co->AttachRoomObject(Box(Vector3(2.5f, 0.5f, 0.5f)), true);
  co->UpdateBoundsInNextFrame();
  EXPECT_FALSE(first.IsRunning());  // the earlier request was cancelled
  EXPECT_TRUE(co->updateBoundRoutine.IsRunning());
  ExpectNear(co->Size(), Vector3(1, 1, 1));  // nothing yet
  world.Step(1.0f / 60);
  EXPECT_FALSE(co->updateBoundRoutine.IsRunning());
  // Members at x 0.5 and 2.5 span 0 to 3, so the single merged update has seen them both.
  ExpectNear(co->Size(), Vector3(3, 1, 1));
}

TEST_F(ComplexObjectMembers, WithoutMembersTheBoxIsZeroAndAnInactiveObjectIgnoresRequests) {
  ComplexObject* co = Complex();
  co->UpdateBounds();
  // The object starts with a unit box; a refit with nothing to enclose sets it to zero and does
  // not leave the old size standing.
  ExpectNear(co->Size(), Vector3::Zero());
  EXPECT_FALSE(co->HaveObjects());
  EXPECT_TRUE(co->HaveNoObjects());

  co->AttachRoomObject(Box(Vector3(1, 0.5f, 1)), false);
  co->GetSceneObject().SetActive(false);
  co->UpdateBoundsInNextFrame();
  EXPECT_FALSE(co->updateBoundRoutine.IsRunning());
  world.Step(1.0f / 60);
  // The size is still zero from the earlier refit: the attach passed false and the request made
  // while inactive was dropped, so nothing has measured the new member.
  ExpectNear(co->Size(), Vector3::Zero());
}

TEST_F(ComplexObjectMembers, TurningTheObjectCarriesItsMembersRoundItsCentre) {
  ComplexObject* co = Complex();
  RoomObject* left = Box(Vector3(3, 0.5f, 5));
  RoomObject* right = Box(Vector3(7, 0.5f, 5));
  // An uneven scale on one member, to show that the turn changes its position and rotation but not
  // its scale.
  right->GetTransform().SetLocalScale(Vector3(1, 2, 1));
  co->AttachRoomObject(left, false);
  co->AttachRoomObject(right, false);
  co->UpdateBounds();
  ExpectNear(co->GetTransform().GetPosition(), Vector3(5, 0.5f, 5));

  co->currentRotation = Vector3(0, 90, 0);
  co->SetRotation(false);
  // +90 about y takes +z to +x, so +x goes to -z.
  ExpectNear(left->GetTransform().GetPosition(), Vector3(5, 0.5f, 7));
  // The centre is (5, 5) in x and z. The left member's offset of -2 in x becomes +2 in z, giving z
  // 7; the right one's +2 becomes -2, giving z 3.
  ExpectNear(right->GetTransform().GetPosition(), Vector3(5, 0.5f, 3));
  ExpectNear(left->GetTransform().GetEulerAngles(), Vector3(0, 90, 0));
  ExpectNear(right->GetTransform().GetLocalScale(), Vector3(1, 2, 1));

  // Moving through SetWPos carries the members too: the left one goes from x 5 to 6 and keeps its
  // turned offset in z.
  co->SetWPos(co->WPos() + Vector3(1, 0, 0));
  ExpectNear(left->GetTransform().GetPosition(), Vector3(6, 0.5f, 7));
}

// An exception from a handler does not reach the caller of AttachRoomObject; it is logged, and the
// member stays attached.
TEST_F(ComplexObjectMembers, AnAttachHandlerThatThrowsIsLoggedAndTheAttachCounts) {
  ComplexObject* co = Complex();
  co->onObjectAttached += [](RoomObject*) { throw std::runtime_error("kitchen options broke"); };
  RoomObject* member = Box(Vector3(1, 0.5f, 1));
  EXPECT_TRUE(co->AttachRoomObject(member, false));
  EXPECT_TRUE(log.Has(LogType::Exception, "kitchen options broke"));
  EXPECT_TRUE(co->ContainsRoomObject(member));
}

TEST_F(ComplexObjectMembers, DestroyingTheObjectDestroysEveryMemberAndAMemberLeavesWhenDestroyed) {
  ComplexObject* co = Complex();
  RoomObject* a = Box(Vector3(1, 0.5f, 1));
  RoomObject* b = Box(Vector3(2, 0.5f, 1));
  RoomObject* skin = Box(Vector3(3, 0.5f, 1));
  co->AttachRoomObject(a, false);
  co->AttachRoomObject(b, false);
  co->AttachSkinObject(skin, false);
  // Inner members come first in the order they were attached, then the skin members.
  EXPECT_EQ(co->AllObjects(), (std::vector<RoomObject*>{a, b, skin}));

  engine::Object::DestroyImmediate(&a->GetSceneObject());
  EXPECT_EQ(co->AllObjects(), (std::vector<RoomObject*>{b, skin}));
  // The raw pointers dangle once the object is destroyed; handles can still be asked whether their
  // target exists.
  engine::Handle<RoomObject> hb(b), hs(skin);
  engine::Object::DestroyImmediate(&co->GetSceneObject());
  EXPECT_FALSE(hb.Exists());
  EXPECT_FALSE(hs.Exists());
  EXPECT_TRUE(room->BoxObjects().empty());
}

TEST_F(ComplexObjectMembers, ParentingForAWhileKeepsEveryWorldPose) {
  ComplexObject* co = Complex();
  RoomObject* a = Box(Vector3(1, 0.5f, 1));
  a->GetTransform().SetRotation(engine::Quaternion::Euler(0, 30, 0));
  co->AttachRoomObject(a, false);
  co->UpdateBounds();
  engine::Transform* former = a->GetTransform().GetParent();
  co->ParentChilds(true);
  EXPECT_EQ(a->GetTransform().GetParent(), &co->GetTransform());
  // Called with true, ParentChilds also switches the members' colliders off, and UnParentChilds
  // with true switches them on again. The two calls have to be paired, or a member stays under the
  // object with its collider disabled.
  EXPECT_FALSE(a->GetBoxCollider()->IsEnabled());
  // Setting the position to its current value must not shift the members now parented below it.
  co->GetTransform().SetPosition(co->GetTransform().GetPosition());
  co->UnParentChilds(true);
  EXPECT_EQ(a->GetTransform().GetParent(), former);
  EXPECT_TRUE(a->GetBoxCollider()->IsEnabled());
  ExpectNear(a->GetTransform().GetPosition(), Vector3(1, 0.5f, 1));
  ExpectNear(a->GetTransform().GetEulerAngles(), Vector3(0, 30, 0));
}

TEST_F(ComplexObjectMembers, TheMostForwardDirectionIsThatOfTheLargestGroupAndTheFirstOnATie) {
  ComplexObject* co = Complex();
  engine::Bounds none;
  // Starts away from zero, so the check after the failed call shows that the output is reset and
  // not just left alone.
  Vector3 dir(1, 1, 1);
  EXPECT_FALSE(co->GetMostForwardDirection(none, dir));
  ExpectNear(dir, Vector3::Zero());

  auto withModel = [&](const Vector3& at, float yaw) {
    RoomObject* ro = Box(at);
    SceneObject* model = Model({"part"});
    ro->AttachSkinGO(model);
    ro->GetTransform().SetRotation(engine::Quaternion::Euler(0, yaw, 0));
    co->AttachRoomObject(ro, false);
    return ro;
  };
  co->AttachRoomObject(Box(Vector3(9, 0.5f, 9)), false);  // no model: not counted
  EXPECT_FALSE(co->GetMostForwardDirection(none, dir));
  // A yaw of 90 takes +z to +x, so this member faces (1, 0, 0); the next one, at yaw 0, faces (0,
  // 0, 1). That makes two groups of one.
  withModel(Vector3(1, 0.5f, 1), 90);
  withModel(Vector3(3, 0.5f, 1), 0);
  engine::Bounds box;
  ASSERT_TRUE(co->GetMostForwardDirection(box, dir));
  ExpectNear(dir, Vector3(1, 0, 0));  // a tie: the group found first
  withModel(Vector3(5, 0.5f, 1), 0);
  ASSERT_TRUE(co->GetMostForwardDirection(box, dir));
  ExpectNear(dir, Vector3(0, 0, 1));
  // The two models of the winning group stand at x 3 and 5, so a box round both is wider than the
  // 2 between their centres.
  EXPECT_GT(box.size().x, 2.0f);  // both models of the group
}

}  // namespace

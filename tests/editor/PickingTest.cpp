// Picks under the pointer: the owning room object, the walk through a stack of overlapping
// objects on release, and the overlap menu.
#include "engine/physics/BoxCollider.h"
#include "scene/objects/AttachedRoomObject.h"
#include "tests/editor/EditorFixture.h"

namespace editor_test {
namespace {

// Lines three boxes up along one ray under the pointer and checks which one the room input
// returns. Each test sets a selection, then calls Press or Release, which differ only in the last
// argument of GetInsideRoomObjectByRaycast. The selection is the reference for a release: the pick
// is the hit that follows it, going by depth. The boxes' sizes, 1, 3 and 2, deliberately disagree
// with their depth order, so a result sorted by width cannot pass for one sorted by distance.
class PickingTest : public EditorTest {
 protected:
  PickingTest() {
    front = Box("front", {0, 1, 0}, 1);
    middle = Box("middle", {0, 1, 2}, 3);
    back = Box("back", {0, 1, 4}, 2);
  }
  RoomObject* Release() { return input->GetInsideRoomObjectByRaycast(input->PickMask(), false, true); }
  RoomObject* Press() { return input->GetInsideRoomObjectByRaycast(input->PickMask(), false, false); }
  // A collider on `layer` under `parent`, `dz` metres further along the ray.
  void ChildCollider(RoomObject* parent, int layer, float dz) {
    SceneObject* part = SceneObject::Create("part");
    part->SetLayer(layer);
    part->GetTransform().SetParent(&parent->GetTransform(), false);
    part->GetTransform().SetLocalPosition({0, 0, dz});
    part->AddComponent<engine::BoxCollider>()->SetSize({0.2f, 0.2f, 0.2f});
  }

  RoomObject* front = nullptr;
  RoomObject* middle = nullptr;
  RoomObject* back = nullptr;
};

TEST_F(PickingTest, WithNothingSelectedThePickIsTheNearestObject) {
  EXPECT_EQ(Press(), front);
  EXPECT_EQ(Release(), front);
}

TEST_F(PickingTest, RepeatedReleasesWalkTheStackFrontToBackAndAround) {
  struct Case {
    RoomObject* selected;
    RoomObject* picked;
  };
  // The last pair checks the wrap: with the deepest box selected, the next pick is the nearest one
  // again. The flag is true because the selection itself was among the hits.
  for (const Case c : {Case{front, middle}, Case{middle, back}, Case{back, front}}) {
    editor->SelectRoomObject(c.selected);
    EXPECT_EQ(Release(), c.picked) << c.selected->GetSceneObject().GetName();
    EXPECT_TRUE(input->currentRoomObjectRaycasted);
  }
}

TEST_F(PickingTest, ASelectionOutsideTheStackPicksTheNearest) {
  editor->SelectRoomObject(Box("aside", {3, 1, 0}));
  EXPECT_EQ(Release(), front);
  EXPECT_FALSE(input->currentRoomObjectRaycasted);
}

// The child collider sits behind the first face of middle, so one ray meets the same object twice.
// The entry after the first hit is therefore middle again, and the release does not move on to
// back.
TEST_F(PickingTest, TheReferenceHitThroughTwoCollidersIsPickedAgain) {
  ChildCollider(middle, kObjectsLayer, 0.8f);
  editor->SelectRoomObject(middle);
  EXPECT_EQ(Release(), middle);
}

// The kit's own box is disabled, so it can be hit only through the child on layer 0. With front
// selected the walk would give middle, so getting the kit shows that this hit is settled earlier.
TEST_F(PickingTest, AComplexObjectHitOnDefaultIsReturnedBeforeTheWalk) {
  ComplexObject* kit = room->CreateNewComplexObject(kObjectsLayer);
  kit->GetTransform().SetPosition({0, 1, -3});
  kit->GetBoxCollider()->SetEnabled(false);
  ChildCollider(kit, 0, 0);
  editor->SelectRoomObject(front);
  EXPECT_EQ(Release(), kit);
}

TEST_F(PickingTest, TheHitOfAChildColliderBelongsToItsRoomObject) {
  // The part spans -0.9 to -0.7 in z, ahead of the front box's face at -0.5, so it is the nearest
  // hit.
  ChildCollider(front, 0, -0.8f);
  EXPECT_EQ(input->GetRoomObjectByRaycast(input->GetAllObjectsMask(), false), front);
  // The part was parented last, so it is the last child whatever other children the box has.
  EXPECT_EQ(&input->GetObjectByRaycast(input->GetAllObjectsMask())->GetTransform(),
            front->GetTransform().GetChild(front->GetTransform().GetChildCount() - 1));
}

TEST_F(PickingTest, TheOverlapMenuOpensOnReleaseListingTheWidestFirst) {
  Press();
  EXPECT_FALSE(menu->IsShown());
  EXPECT_TRUE(input->currentMultiSelection.empty());
  Release();
  ASSERT_TRUE(menu->IsShown());
  ASSERT_EQ(menu->ListedObjects().size(), 3u);
  EXPECT_EQ(menu->ListedObjects()[0].Get(), middle);
  EXPECT_EQ(menu->ListedObjects()[1].Get(), back);
  EXPECT_EQ(menu->ListedObjects()[2].Get(), front);
  EXPECT_EQ(menu->Position(), middle->WorldBoundsRightBottomCorner());
  EXPECT_TRUE(menu->ContextMenuActive());
  menu->Choose(back);
  EXPECT_EQ(editor->CurrentRoomObject.Get(), back);
}

// The group stands at x = 5, off the ray, so the release still passes through all three stacked
// boxes; only the selected group keeps the menu closed.
TEST_F(PickingTest, TheOverlapMenuStaysClosedWhileAGroupIsSelected) {
  RoomObject* group = Box("group", {5, 1, 0});
  Box("member", {5, 1, 2})->m_parentGroupObject = group;
  editor->SelectRoomObject(group);
  Release();
  EXPECT_FALSE(menu->IsShown());
}

// The selection is hit here, yet the flag stays false: with one object under the pointer there is
// no next one to look for.
TEST_F(PickingTest, AReleaseOverASingleObjectReturnsItWithoutWalking) {
  engine::Object::DestroyImmediate(&middle->GetSceneObject());
  engine::Object::DestroyImmediate(&back->GetSceneObject());
  editor->SelectRoomObject(front);
  EXPECT_EQ(Release(), front);
  EXPECT_FALSE(input->currentRoomObjectRaycasted);
  EXPECT_FALSE(menu->IsShown());
}

// The handle reaches from -0.8 to -0.6, in front of its owner's face. Selecting middle changes
// nothing on the ray, so the null result comes from the selection alone.
TEST_F(PickingTest, AnAttachedPartIsPickedOnlyOnTheSelectedObject) {
  SceneObject* part = SceneObject::Create("handle");
  part->SetLayer(0);
  part->GetTransform().SetParent(&front->GetTransform(), false);
  part->GetTransform().SetLocalPosition({0, 0, -0.7f});
  auto* attached = part->AddComponent<AttachedRoomObject>();
  attached->SetMainLayer(0);
  attached->GetBoxCollider()->SetSize({0.2f, 0.2f, 0.2f});
  editor->SelectRoomObject(front);
  EXPECT_EQ(input->RaycastAttachedRoomObject(), attached);
  editor->SelectRoomObject(middle);
  EXPECT_EQ(input->RaycastAttachedRoomObject(), nullptr);
}

TEST_F(PickingTest, NothingUnderThePointerPicksNothing) {
  drive.MoveMouse({10, 10});
  world.Step(0.02f);
  EXPECT_EQ(Release(), nullptr);
  EXPECT_EQ(input->GetWallObjectByRaycast(), nullptr);
  EXPECT_FALSE(input->RayCastContainsObject(&front->GetSceneObject()));
}

}  // namespace
}  // namespace editor_test

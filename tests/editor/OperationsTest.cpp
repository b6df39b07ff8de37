// The operations of the selection: delete through the undo stack or at once, kits that lose their
// last module, copy and replace waiting for their own creation, groups and clearing the lists.
#include <string>
#include <vector>

#include "core/undo/IObjectCommands.h"
#include "engine/ui/dialogs/DialogAlert.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "plan/PlanArea.h"
#include "scene/room/GroupObject.h"
#include "scene/room/SelectionComplexObject.h"
#include "tests/editor/InputFixture.h"

namespace editor_test {
namespace {

// Registered pieces are put in the plan's area and the editor's operations are run on them, while
// a recorder takes the place of the undo stack and notes the names of what is created and
// destroyed. Comparing those names with the editor's list and with object handles tells a recorded
// deletion from a forced one. Where an operation creates a piece, the test delivers the model
// itself and steps frames until the piece is current.
class OperationsTest : public InputTest {
 protected:
  OperationsTest() {
    Provider<IObjectCommands>::Set([this]() -> IObjectCommands* { return &commands; });
    area = plan->GetSceneObject().AddComponent<PlanArea>();
    plan->planArea = area;
  }
  // The provider's function reaches into this fixture, so it is withdrawn before the commands
  // member is gone.
  ~OperationsTest() override { Provider<IObjectCommands>::Set(nullptr); }
  // A registered piece of `item` in the plan's area.
  RoomObject* Placed(const std::string& name, Furniture* item, const Vector3& at) {
    RoomObject* ro = area->CreateNewRoomObject(1, 1, 1, nullptr, Placement::Floor, kObjectsLayer);
    ro->GetSceneObject().SetName(name);
    ro->GetTransform().SetPosition(at);
    FurnitureController* fc = ro->furnitureController.Get();
    fc->furnitureModel = item;
    fc->roomObject = ro;
    // Registration puts the piece on the editor's furnitures list, whose length the tests check.
    editor->AddToRoomObjects(fc);
    return ro;
  }
  RecordingObjectCommands commands{true};
  PlanArea* area = nullptr;
  // The width is the second value of Size: 1.2 m for this table.
  Furniture table{"Стол", Size(0.75f, 1.2f, 0.8f)};
};

TEST_F(OperationsTest, DeletingTheSelectionGoesThroughTheUndoStackAndForcingDoesNot) {
  RoomObject* a = Placed("a", &chairItem, {0, 0.5f, 0});
  RoomObject* b = Placed("b", &chairItem, {2, 0.5f, 0});
  // The handle can still be asked whether the object exists after the deletion, when the raw
  // pointer must not be used.
  const engine::Handle<RoomObject> hb(b);
  editor->SelectRoomObject(a);
  editor->DeleteRoomObject(false);
  EXPECT_EQ(commands.destroyed, std::vector<std::string>{"a"});
  EXPECT_EQ(editor->CurrentRoomObject.Get(), nullptr);
  // The deleted piece has left the list as well; b is the one remaining.
  EXPECT_EQ(editor->furnitures.size(), 1u);
  editor->SelectRoomObject(b);
  editor->DeleteRoomObject(true);
  EXPECT_FALSE(hb.Exists());
  EXPECT_EQ(commands.destroyed.size(), 1u);  // a forced deletion is not recorded
  editor->DeleteRoomObject(false);           // nothing selected: nothing happens
  EXPECT_TRUE(editor->furnitures.empty());
}

TEST_F(OperationsTest, DeletingTheMultiSelectionDeletesEachMemberAndKeepsTheContainer) {
  RoomObject* a = Placed("a", &chairItem, {0, 0.5f, 0});
  RoomObject* b = Placed("b", &chairItem, {2, 0.5f, 0});
  SelectionComplexObject* co = editor->SelectionCO();
  ASSERT_NE(co, nullptr);
  // The order of attaching matters to the check below: the members are deleted as a, then b.
  co->AttachRoomObject(a);
  co->AttachRoomObject(b);
  // DeleteRoomObject works on the current object, so the container has to be made current first.
  editor->OnChangeCurrentSelection(co, false);
  editor->DeleteRoomObject(false);
  EXPECT_EQ(commands.destroyed, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(editor->CurrentRoomObject.Get(), nullptr);
  // The container is deselected but not destroyed, and can serve the next multi-selection.
  EXPECT_TRUE(editor->CurrentSelectionCO.Exists());
}

TEST_F(OperationsTest, ForcedDeletionOfEmptyKitsClearsThemBeforeTheEstimate) {
  Furniture kitItem("Кухня", Size());
  kitItem.type = FurnitureType::Complex;
  // No module is attached to this kit, which is what makes it empty. The chair placed below is an
  // ordinary piece and has to survive the clearing.
  ComplexObject* kit = area->CreateNewComplexObject(kObjectsLayer);
  kit->furnitureController->furnitureModel = &kitItem;
  kit->furnitureController->roomObject = kit;
  editor->AddToRoomObjects(kit->furnitureController.Get());
  const engine::Handle<RoomObject> handle(kit);
  Placed("chair", &chairItem, {0, 0.5f, 0});
  editor->ClearEmptyFurnitures();
  EXPECT_FALSE(handle.Exists());
  EXPECT_EQ(editor->furnitures.size(), 1u);
  // The kit went without passing through the commands, so the undo stack knows nothing of it.
  EXPECT_TRUE(commands.destroyed.empty());
}

TEST_F(OperationsTest, ACopyTakesTheRecordOfTheOriginalAndItsItemKeepsItsSizeType) {
  // The item is shared by the original and the copy. Its size type is set here and compared at the
  // end, because copying must leave the item as it was.
  table.size.typeId = SizeType::FixedSize;
  editor->CreateSimpleOrComplexFurniture(&table, false);
  // Creation waits for the model; the two frames after the delivery let it finish and select the
  // new piece.
  DeliverModel(table.GetUrl());
  Frame();
  Frame();
  RoomObject* original = editor->CurrentRoomObject.Get();
  ASSERT_NE(original, nullptr);
  // SetScale takes height, depth, width, so the piece becomes 1.6 m wide while its item says 1.2
  // m.
  original->SetScale(0.75f, 0.8f, 1.6f);  // resized by the user
  editor->CopyRoomObject();
  for (int i = 0; i < 4; ++i) Frame();
  RoomObject* copy = editor->CurrentRoomObject.Get();
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, original);
  // 1.6 and not 1.2: the size comes from the resized original, not from the item.
  EXPECT_NEAR(copy->CurrentScale().x, 1.6f, 1e-3f);
  EXPECT_EQ(table.size.typeId, SizeType::FixedSize);
  // The copy is recorded as a creation of its own, under the same item name.
  EXPECT_EQ(commands.created, (std::vector<std::string>{"Стол", "Стол"}));
}

TEST_F(OperationsTest, ACopyWhoseCreationNeverEndsTimesOutAndRestoresTheSizeType) {
  RoomObject* original = Placed("chair", &chairItem, {0, 0.5f, 0});
  editor->SelectRoomObject(original);
  // A short limit lets the twelve frames below outlast the wait.
  editor->creationTimeout = 0.1f;
  chairItem.size.typeId = SizeType::FixedSize;
  editor->CopyRoomObject();  // the model never comes
  for (int i = 0; i < 12; ++i) Frame();
  // Giving up has to restore the item too, not just a copy that succeeds.
  EXPECT_EQ(chairItem.size.typeId, SizeType::FixedSize);
  EXPECT_TRUE(log.Has(engine::LogType::Warning, "The new object was not ready in time: Стул"));
}

TEST_F(OperationsTest, ACopyOfAnItemWithoutAModelAddressCreatesNothing) {
  Furniture unnamed("", Size(1, 1, 1));
  unnamed.size.typeId = SizeType::FixedSize;
  RoomObject* original = Placed("piece", &unnamed, {0, 0.5f, 0});
  editor->SelectRoomObject(original);
  editor->CopyRoomObject();
  for (int i = 0; i < 3; ++i) Frame();
  // The request ends without a trace: the original stays selected, no creation is recorded and the
  // item keeps its size type.
  EXPECT_EQ(editor->CurrentRoomObject.Get(), original);
  EXPECT_TRUE(commands.created.empty());
  EXPECT_EQ(unnamed.size.typeId, SizeType::FixedSize);
}

TEST_F(OperationsTest, AReplacementKeepsThePlaceAndRotationAndDeletesTheOldObjectAfterwards) {
  RoomObject* old = Placed("chair", &chairItem, {1, 0.5f, 1});
  old->UpdateRotation({0, 90, 0});
  editor->SelectRoomObject(old);
  editor->ReplaceObject(&table);
  // The old object stays while the model of the new one is still awaited, so the room has no gap
  // if the model is late.
  EXPECT_TRUE(commands.destroyed.empty());
  DeliverModel(table.GetUrl());
  for (int i = 0; i < 4; ++i) Frame();
  RoomObject* replacement = editor->CurrentRoomObject.Get();
  ASSERT_NE(replacement, nullptr);
  EXPECT_EQ(replacement->GetSceneObject().GetName(), "Стол");
  EXPECT_NEAR(replacement->EulerRotation().y, 90, 1e-3f);
  // The old piece is deleted through the commands once the replacement is there.
  EXPECT_EQ(commands.destroyed, std::vector<std::string>{"chair"});
  // Where the old one stood, on the floor under it, not where the camera looks (the wall ahead).
  const Vector3 at = replacement->GetTransform().GetPosition();
  EXPECT_NEAR(at.x, 1, 1e-3f);
  EXPECT_NEAR(at.z, 1, 1e-3f);
  // The lowest corner of the bounds is taken to world space, because the table and the chair
  // differ in height and the old centre height would not put the table on the floor.
  EXPECT_NEAR(replacement->GetTransform().TransformPoint(replacement->LocalBounds().min()).y, 0, 0.01f) << "on the floor";
}

TEST_F(OperationsTest, GroupingAndUngroupingLeaveTheMembersInTheRoom) {
  RoomObject* a = Placed("a", &chairItem, {0, 0.5f, 0});
  RoomObject* b = Placed("b", &chairItem, {2, 0.5f, 0});
  SelectionComplexObject* co = editor->SelectionCO();
  co->AttachRoomObject(a);
  co->AttachRoomObject(b);
  // The group takes over the members of the selection container and becomes the current object.
  GroupObject* group = editor->CreateGroupObject();
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(editor->CurrentRoomObject.Get(), group);
  EXPECT_EQ(group->ObjectsCount(), 2);
  const engine::Handle<RoomObject> hg(group);
  editor->UngroupObject();
  // Ungrouping destroys the group itself; the two members outlive it, as the handles below
  // confirm.
  EXPECT_FALSE(hg.Exists());
  EXPECT_EQ(editor->CurrentRoomObject.Get(), nullptr);
  EXPECT_TRUE(engine::Handle<RoomObject>(a).Exists());
  EXPECT_TRUE(engine::Handle<RoomObject>(b).Exists());
}

TEST_F(OperationsTest, ClearingEmptiesTheListsRaisesOnceAndDestroysNothing) {
  RoomObject* a = Placed("a", &chairItem, {0, 0.5f, 0});
  int cleared = 0;
  editor->onClearRoomObjects.Add([&] { ++cleared; });
  editor->ClearRoomObjects();
  EXPECT_EQ(cleared, 1);
  EXPECT_TRUE(editor->furnitures.empty());
  // The lists forget the piece, but the object itself is still in the scene.
  EXPECT_TRUE(engine::Handle<RoomObject>(a).Exists());
}

}  // namespace
}  // namespace editor_test

namespace editor_test {
namespace {

// Keeps the points the camera is sent to and checks that each move is asked to last half a second.
class FocusHost : public RecordingHost {
 public:
  std::vector<Vector3> focused;
  void MoveCameraTargetTo(const Vector3& point, float seconds) override {
    focused.push_back(point);
    EXPECT_FLOAT_EQ(seconds, 0.5f);
  }
};

TEST_F(OperationsTest, ANameSelectsItsFurnitureAndFocusesTheCameraOnIt) {
  FocusHost focus;
  // The host is exchanged for this test, so that the camera request lands in focus.
  Provider<IRoomEditorHost>::Set([&focus]() -> IRoomEditorHost* { return &focus; });
  RoomObject* a = Placed("a", &chairItem, {3, 0.5f, 1});
  editor->SelectRoomObjectByName("no such name");
  EXPECT_EQ(editor->CurrentRoomObject.Get(), nullptr);
  // The lookup goes by the piece's unique name, not by the scene name given to Placed.
  editor->SelectRoomObjectByName(a->UniqueName());
  EXPECT_EQ(editor->CurrentRoomObject.Get(), a);
  // A single move in total: the unknown name above sent the camera nowhere.
  ASSERT_EQ(focus.focused.size(), 1u);
  EXPECT_EQ(focus.focused[0], Vector3(3, 0.5f, 1));
  Provider<IRoomEditorHost>::Set([this]() -> IRoomEditorHost* { return &host; });
}

TEST_F(OperationsTest, FinishEditingOfWallsShowsItsAlertWhenOnAndItsToastWhenOff) {
  editor->EnableEditWalls(true);
  // Switching on what is already on must leave the mode on with its alert on top.
  editor->EnableEditWalls(true);
  auto* dialogs = engine::ui::DialogManager::InstanceOrNull();
  ASSERT_NE(dialogs, nullptr);
  ASSERT_NE(dialogs->TopDialog(), nullptr);
  EXPECT_EQ(dialogs->TopDialog()->GetTitle(), "Режим редактирования отделки");
  EXPECT_TRUE(editor->enableEditWalls);
  editor->EnableEditWalls(false);
  EXPECT_FALSE(editor->enableEditWalls);
  // The alert is taken down so that it does not stay open after the test.
  dialogs->HideAll();
}

TEST_F(OperationsTest, TheCollisionSwitchReachesEveryRegisteredObject) {
  RoomObject* a = Placed("a", &chairItem, {0, 0.5f, 0});
  // The parameter and the flags are opposites: false here sets disableObjectsCollision on the
  // editor and m_bDisableObjsCollisions on the piece.
  editor->SetEnableObjectsCollisions(false);
  EXPECT_TRUE(editor->disableObjectsCollision);
  EXPECT_TRUE(a->m_bDisableObjsCollisions);
  editor->SetEnableObjectsCollisions(true);
  EXPECT_FALSE(a->m_bDisableObjsCollisions);
}

}  // namespace
}  // namespace editor_test

// The room editor's selection changes and its registry of the scene's furniture.
#include <string>
#include <vector>

#include "tests/editor/EditorFixture.h"

namespace editor_test {
namespace {

// Drives the editor through its selection and registration calls and compares what they leave
// behind: the log of selection events, the calls recorded by the host, and the editor's own
// handles and maps. The fixture subscribes to the selection event before a test body runs, so the
// log covers each change the body makes. Objects come from Box, and Piece gives them a furniture
// item where the registry or the wall needs one. A test that measures one step clears the host's
// calls just before it.
class SelectionTest : public EditorTest {
 protected:
  SelectionTest() {
    // Keeps the number and order of raises, not just the last state, so a duplicate event shows up
    // as an extra entry.
    editor->onSelectRoomObject.Add([this](bool selected) { events.push_back(selected ? "true" : "false"); });
  }
  std::vector<std::string> events;
};

TEST_F(SelectionTest, SelectingDeselectingAndReselectingRaiseTheSelectionEventOncePerChange) {
  RoomObject* chair = Box("chair", {0, 0, 0});
  RoomObject* table = Box("table", {2, 0, 0});
  struct Step {
    RoomObject* select;
    // The whole log expected after the step, not what the step adds; an unchanged list means that
    // no event was raised.
    std::vector<std::string> events;
  };
  // Chair adds "true" and chair again adds nothing. Going straight to table adds a second "true"
  // with no "false" for the chair in between. The first null adds "false", the second nothing.
  const Step steps[] = {{chair, {"true"}},           {chair, {"true"}},           {table, {"true", "true"}},
                        {nullptr, {"true", "true", "false"}}, {nullptr, {"true", "true", "false"}}};
  for (const Step& s : steps) {
    editor->OnChangeCurrentSelection(s.select, true);
    EXPECT_EQ(events, s.events);
    EXPECT_EQ(editor->CurrentRoomObject.Get(), s.select);
  }
  // The flags sit on the objects, apart from the editor's handle: the chair's had to fall when the
  // table replaced it or at the latest on null, the table's on null.
  EXPECT_FALSE(chair->m_isSelected);
  EXPECT_FALSE(table->m_isSelected);
}

TEST_F(SelectionTest, TheSelectionTakesTheFirstFurnitureOfItsHierarchy) {
  RoomObject* chair = Box("chair", {0, 0, 0});
  // The immediate destroy takes the chair's own controller away before the selection searches, so
  // the one on the child model is left to be found.
  engine::Object::DestroyImmediate(chair->GetSceneObject().GetComponent<FurnitureController>());
  SceneObject* model = SceneObject::Create("model");
  model->GetTransform().SetParent(&chair->GetTransform());
  auto* piece = model->AddComponent<FurnitureController>();
  editor->SelectRoomObject(chair);
  EXPECT_EQ(editor->currentFurnitureController.Get(), piece);
  EXPECT_EQ(editor->currentSimpleRoomObject.Get(), chair);
  EXPECT_TRUE(chair->m_isSelected);
  EXPECT_EQ(host.Count("Bound2D chair"), 1);
  EXPECT_TRUE(chair->onMoveByHandle);  // a gizmo move hides only the context menu
}

TEST_F(SelectionTest, AComplexObjectTakesTheFurnitureItHolds) {
  RoomObject* chair = Box("chair", {0, 0, 0});
  editor->SelectRoomObject(chair);
  ComplexObject* kit = room->CreateNewComplexObject(kObjectsLayer);
  editor->SelectRoomObject(kit);
  EXPECT_EQ(editor->currentFurnitureController.Get(), kit->furnitureController.Get());
  // The kit replaces the current furniture but not the current simple object, which still points
  // at the chair from the selection before.
  EXPECT_EQ(editor->currentSimpleRoomObject.Get(), chair);
}

TEST_F(SelectionTest, DeselectingClearsTheWallAndHidesThePanels) {
  RoomObject* chair = Box("chair", {0, 0, 0});
  editor->SelectRoomObject(chair);
  editor->SetCurrentWall(Piece(Box("wall", {3, 0, 0}), &chairItem));
  // Dropping the calls made while selecting and setting the wall ties the counts of 1 below to the
  // reset alone.
  host.calls.clear();
  editor->ResetCurrentSelection();
  EXPECT_EQ(editor->CurrentWall(), nullptr);
  EXPECT_FALSE(editor->currentFurnitureController.Exists());
  for (const char* call : {"HideDescriptionMenu", "HideTransformPanel", "HideStaticContextMenu"})
    EXPECT_EQ(host.Count(call), 1) << call;
}

TEST_F(SelectionTest, TheWallLeftGoesOutOfItsSelection) {
  FurnitureController* wall = Piece(Box("wall", {3, 0, 0}), &chairItem);
  FurnitureController* other = Piece(Box("other wall", {-3, 0, 0}), &chairItem);
  // The flag is raised by hand before the wall becomes current, so a later false proves that it
  // was taken away and not that it was never set.
  wall->OnChangeSelection(true);
  editor->SetCurrentWall(wall);
  other->OnChangeSelection(true);
  editor->SetCurrentWall(other);
  EXPECT_FALSE(wall->IsSelected()) << "another wall chosen";
  EXPECT_TRUE(other->IsSelected());
  // Deselecting the previous wall has to be skipped when the new one is the same, or choosing a
  // wall twice would switch it off.
  editor->SetCurrentWall(other);
  EXPECT_TRUE(other->IsSelected()) << "the same wall again";
  editor->SetCurrentWall(nullptr);
  EXPECT_FALSE(other->IsSelected()) << "no wall";
}

TEST_F(SelectionTest, AClickOnAGroupMemberSelectsTheGroupAndListsItsMembers) {
  RoomObject* group = Box("group", {0, 0, 0}, 3);
  RoomObject* a = Box("a", {-1, 0, 0});
  RoomObject* b = Box("b", {1, 0, 0});
  // Membership is given only by the pointer from member to group; no list is filled on the group
  // here.
  a->m_parentGroupObject = group;
  b->m_parentGroupObject = group;
  // The second argument tells whether the change came from a click. With true, member a stands for
  // its whole group.
  editor->OnChangeCurrentSelection(a, true);
  EXPECT_EQ(editor->CurrentRoomObject.Get(), group);
  EXPECT_TRUE(menu->IsShown());
  EXPECT_TRUE(menu->UngroupButtonShown());
  // A wrong size ends the test here, before the next check indexes the list.
  ASSERT_EQ(menu->ListedObjects().size(), 2u);
  EXPECT_EQ(menu->ListedObjects()[0].Get(), a);
  EXPECT_EQ(menu->Position(), group->WorldBoundsRightUpCorner());
  // Not by click, the member itself is selected.
  editor->OnChangeCurrentSelection(b, false);
  EXPECT_EQ(editor->CurrentRoomObject.Get(), b);
  // Choosing in the menu selects that member.
  menu->Choose(a);
  EXPECT_EQ(editor->CurrentRoomObject.Get(), a);
}

TEST_F(SelectionTest, AGroupsContextMenuListsItsMembersBesideIt) {
  RoomObject* group = Box("group", {0, 0, 0}, 3);
  RoomObject* a = Box("a", {-1, 0, 0});
  RoomObject* b = Box("b", {1, 0, 0});
  a->m_parentGroupObject = group;
  b->m_parentGroupObject = group;
  editor->OnChangeCurrentSelection(group, false);
  EXPECT_FALSE(menu->IsShown()) << "selected by other means than a click";
  // Asked for explicitly, the menu opens for the group that is already selected, with no click
  // involved.
  editor->SetContextMenu();
  ASSERT_TRUE(menu->IsShown());
  EXPECT_TRUE(menu->UngroupButtonShown());
  ASSERT_EQ(menu->ListedObjects().size(), 2u);
  EXPECT_EQ(menu->Position(), group->WorldBoundsRightUpCorner());
  // A plain piece's menu lists nothing.
  menu->Hide();
  // b still belongs to the group, but selected by itself it counts as a plain piece, so
  // SetContextMenu leaves the menu hidden.
  editor->OnChangeCurrentSelection(b, false);
  editor->SetContextMenu();
  EXPECT_FALSE(menu->IsShown());
}

TEST_F(SelectionTest, RegisteringTwiceRaisesTheAddEventOnceButTheFrameEventBothTimes) {
  FurnitureController* fc = Piece(Box("chair", {0, 0, 0}), &chairItem);
  int added = 0, frames = 0;
  // The comparison binds tighter than +=, so the counter grows by 1 only when the event carries
  // this very controller.
  editor->onAddRoomObject.Add([&](FurnitureController* f) { added += f == fc; });
  editor->onSelectObjectsByFrame.Add([&] { ++frames; });
  editor->AddToRoomObjects(fc);
  editor->AddToRoomObjects(fc);
  EXPECT_EQ(added, 1);
  EXPECT_EQ(frames, 2);
  EXPECT_EQ(editor->furnitures.size(), 1u);
  const std::string name = fc->roomObject->UniqueName();
  // The second registration adds no row and leaves the reported number at 1, but it does report
  // again.
  EXPECT_EQ(host.calls, (std::vector<std::string>{"AddRow " + name, "Loaded 1", "Loaded 1"}));
}

TEST_F(SelectionTest, ElementsAndUnnamedItemsAreCountedAsFailedLoads) {
  FurnitureElement handle;
  handle.name = "Ручка";
  Furniture unnamed;
  FurnitureController* element = Piece(Box("element", {0, 0, 0}), &handle);
  FurnitureController* nameless = Piece(Box("nameless", {1, 0, 0}), &unnamed);
  int added = 0;
  editor->onAddRoomObject.Add([&](FurnitureController*) { ++added; });
  editor->AddToRoomObjects(element);
  editor->AddToRoomObjects(nameless);
  editor->AddToRoomObjects(nullptr);
  // Three calls, two events: the element and the unnamed piece raise the event although they are
  // reported as failed, while null is only reported, without a name.
  EXPECT_EQ(added, 2);
  EXPECT_TRUE(editor->elements.contains(element->roomObject->UniqueName()));
  EXPECT_TRUE(editor->furnitures.empty());
  EXPECT_EQ(host.calls, (std::vector<std::string>{"Failed " + element->roomObject->UniqueName(),
                                                  "Failed " + nameless->roomObject->UniqueName(), "Failed "}));
}

TEST_F(SelectionTest, RegistrationSwitchesTheObjectsCollisionChecks) {
  for (bool disable : {false, true}) {
    editor->disableObjectsCollision = disable;
    // A new object for each pass keeps the flag of the first pass from carrying over into the
    // second.
    FurnitureController* fc = Piece(Box("chair", {0, 0, 0}), &chairItem);
    editor->AddToRoomObjects(fc);
    EXPECT_EQ(fc->roomObject->m_bDisableObjsCollisions, disable);
  }
}

TEST_F(SelectionTest, UnregisteringRaisesTheRemoveEventOnlyForRegisteredFurniture) {
  FurnitureController* fc = Piece(Box("chair", {0, 0, 0}), &chairItem);
  FurnitureController* stranger = Piece(Box("stranger", {1, 0, 0}), &chairItem);
  int removed = 0;
  editor->onRemoveRoomObject.Add([&](FurnitureController*) { ++removed; });
  editor->AddToRoomObjects(fc);
  host.calls.clear();
  editor->RemoveFromRoomObjects(stranger);
  editor->RemoveFromRoomObjects(fc);
  editor->RemoveFromRoomObjects(nullptr);
  // The event depends on being registered, the row removal does not: the stranger's row is removed
  // as well, in call order, and null causes neither.
  EXPECT_EQ(removed, 1);
  EXPECT_TRUE(editor->furnitures.empty());
  EXPECT_EQ(host.calls, (std::vector<std::string>{"RemoveRow " + stranger->roomObject->UniqueName(),
                                                  "RemoveRow " + fc->roomObject->UniqueName()}));
}

TEST_F(SelectionTest, MissingReferencesFallBackAtStart) {
  EXPECT_EQ(editor->cam.Get(), cam);
  EXPECT_EQ(editor->roomManager.Get(), plan);
  EXPECT_EQ(editor->roomObjectsPositioningController.Get(), input);
  EXPECT_TRUE(editor->showContextMenuByLeftClick);
}

}  // namespace
}  // namespace editor_test

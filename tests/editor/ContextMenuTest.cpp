// The buttons of the selection's context menu by kind of selection and catalog item.
#include <functional>
#include <string>
#include <vector>

#include "tests/editor/InputFixture.h"

namespace editor_test {
namespace {

using B = CircleButtons;

// Checks which context menu buttons a selection gets and what clicking them does.
// ContextMenuButtons works out a set of flags from the selected piece and its catalog item, and
// SetContextMenu passes the set to the host and binds the actions. The host here keeps the sets it
// is shown, so a test can count menus as well as read them. For clicks, a second editor with
// overridden actions records what ran, while the delete test uses the fixture's own editor and
// real deletion.
class MenuHost : public RecordingHost {
 public:
  std::vector<CircleButtons> shown;
  void ShowContextMenu(CircleButtons buttons, FurnitureController*) override { shown.push_back(buttons); }
};

class ContextMenuTest : public InputTest {
 protected:
  // The base fixture is constructed first, so this provider replaces any host set there. The
  // lambda hands out a member of the fixture and is valid only as long as the fixture lives.
  ContextMenuTest() { Provider<IRoomEditorHost>::Set([this]() -> IRoomEditorHost* { return &menuHost; }); }
  MenuHost menuHost;
};

TEST_F(ContextMenuTest, TheButtonsFollowTheKindOfSelection) {
  using T = FurnitureType;
  // The full set for a plain piece. Other rows add to it, as the mirrors do with two flip flags,
  // or spell out a smaller set, as the row without free movement does.
  const B ordinary = B::Delete | B::Settings | B::View | B::Copy | B::FreeMovement | B::Rotation | B::ARButton;
  struct Case {
    const char* name;
    T type;
    // Changes only the item fields that matter to the case, after the type is set.
    std::function<void(Furniture&)> tune;
    B buttons;
  };
  const Case cases[] = {
      {"ordinary", T::Simple, [](Furniture&) {}, ordinary},
      {"wardrobe from its record", T::ModularCupboard, [](Furniture& f) { f.loadFromJson = true; },
       B::Delete | B::Edit | B::View | B::FreeMovement | B::Rotation | B::ARButton},
      {"kit", T::Complex, [](Furniture&) {}, B::Delete | B::Settings | B::View | B::FreeMovement | B::Rotation | B::ARButton},
      {"custom-size partition", T::WallPartition, [](Furniture& f) { f.size.typeId = SizeType::CustomSize; },
       B::Delete | B::Settings | B::Scale | B::Copy | B::FreeMovement | B::Rotation | B::ARButton},
      {"module constructor", T::CustomCupboard, [](Furniture&) {}, ordinary | B::Edit},
      {"no free movement", T::Simple, [](Furniture& f) { f.disableFreeMovement = true; },
       B::Delete | B::Settings | B::View | B::Copy | B::Rotation | B::ARButton},
      {"no free rotation", T::Simple, [](Furniture& f) { f.disableFreeRotation = true; },
       B::Delete | B::Settings | B::View | B::Copy | B::FreeMovement | B::ARButton},
      {"mirrors", T::Simple, [](Furniture& f) { f.size.enableFlipX = f.size.enableFlipZ = true; },
       ordinary | B::FlipX | B::FlipZ},
  };
  for (const Case& c : cases) {
    Furniture item("x", Size());
    item.type = c.type;
    c.tune(item);
    RoomObject* ro = Box(c.name, {0, 1, 0});
    ro->GetSceneObject().GetComponent<FurnitureController>()->furnitureModel = &item;
    editor->SelectRoomObject(ro);
    // The sets are compared whole, so an extra button fails the case just as a missing one does.
    EXPECT_EQ(static_cast<int>(editor->ContextMenuButtons()), static_cast<int>(c.buttons)) << c.name;
    // Clears the selection while this round's item still exists, since the piece points at a local
    // variable. The next case then starts with nothing selected.
    editor->OnChangeCurrentSelection(nullptr, false);
  }
}

TEST_F(ContextMenuTest, WithoutAFurnitureComponentOnlyDeleteAndAR) {
  RoomObject* ro = Box("bare", {0, 1, 0});
  engine::Object::DestroyImmediate(ro->GetSceneObject().GetComponent<FurnitureController>());
  editor->SelectRoomObject(ro);
  // The editor keeps its own handle to the furniture besides the component on the object, so both
  // are removed to reach the case without furniture.
  editor->currentFurnitureController.Reset();
  EXPECT_EQ(static_cast<int>(editor->ContextMenuButtons()), static_cast<int>(B::Delete | B::ARButton));
}

TEST_F(ContextMenuTest, SetContextMenuShowsTheButtonsAndAnEmptyKitGetsNone) {
  RoomObject* ro = Box("chair", {0, 1, 0});
  Piece(ro, &chairItem);
  editor->SelectRoomObject(ro);
  // Drops any menu shown by the selecting itself, so the count below belongs to the explicit call.
  menuHost.shown.clear();
  editor->SetContextMenu();
  ASSERT_EQ(menuHost.shown.size(), 1u);
  EXPECT_TRUE(HasButton(menuHost.shown[0], B::ARButton));

  ComplexObject* kit = room->CreateNewComplexObject(kObjectsLayer);
  editor->SelectComplexObject(kit);
  menuHost.shown.clear();
  editor->SetContextMenu();
  EXPECT_TRUE(menuHost.shown.empty());
  // The list is still empty from the check above, so the one entry found afterwards comes from
  // this change alone.
  kit->HaveRenders = true;  // a kit with a visible model has a menu
  editor->SetContextMenu();
  EXPECT_EQ(menuHost.shown.size(), 1u);
}

}  // namespace
}  // namespace editor_test

namespace editor_test {
namespace {

// An editor whose button actions are recorded.
class RecordingEditor : public RoomTestGUI {
 public:
  // Action names in the order they ran. The overrides do not call the base class, so a click
  // leaves only its name here.
  std::vector<std::string> ran;
  void ShowSettings() override { ran.push_back("Settings"); }
  void CopyRoomObject() override { ran.push_back("Copy"); }
  void ViewCurrentFurniture() override { ran.push_back("View"); }
  void EnableCustomMoving(bool enable) override { ran.push_back(enable ? "Moving" : "NoMoving"); }
  void ShowARMode() override { ran.push_back("AR"); }
};

TEST_F(ContextMenuTest, EachShownButtonRunsItsActionOnTheSelectionOfTheClick) {
  auto* recorder = SceneObject::Create("Recorder")->AddComponent<RecordingEditor>();
  RoomObject* ro = Box("chair", {0, 1, 0});
  FurnitureController* fc = Piece(ro, &chairItem);
  recorder->OnChangeCurrentSelection(ro, false);
  recorder->currentFurnitureController = fc;
  // Binds the actions, so it has to come after the selection and its furniture are in place; the
  // clicks below run what was bound here.
  recorder->SetContextMenu();
  struct Case {
    B button;
    const char* action;
  };
  for (const Case c : {Case{B::Settings, "Settings"}, Case{B::Copy, "Copy"}, Case{B::View, "View"},
                       Case{B::FreeMovement, "Moving"}, Case{B::ARButton, "AR"}}) {
    SCOPED_TRACE(c.action);
    recorder->ran.clear();
    EXPECT_TRUE(recorder->ClickContextMenuButton(c.button));
    // Comparing the whole list also catches an action that ran twice or a second action set off by
    // the same click.
    EXPECT_EQ(recorder->ran, std::vector<std::string>{c.action});
  }
  EXPECT_FALSE(recorder->ClickContextMenuButton(B::UngroupObjects));  // never bound for a chair
  // The static panel's reset button clears the selection.
  EXPECT_TRUE(recorder->ClickStaticMenuButton("ResetObject"));
  EXPECT_EQ(recorder->CurrentRoomObject.Get(), nullptr);
}

TEST_F(ContextMenuTest, TheDeleteButtonDeletesTheSelectionAndTheSettingsButtonIsBoundWithoutItsFlag) {
  Furniture wardrobe("Шкаф", Size());
  wardrobe.type = FurnitureType::ModularCupboard;  // no Settings flag
  RoomObject* ro = Box("wardrobe", {0, 1, 0});
  FurnitureController* fc = Piece(ro, &wardrobe);
  editor->OnChangeCurrentSelection(ro, false);
  editor->currentFurnitureController = fc;
  editor->SetContextMenu();
  EXPECT_FALSE(HasButton(editor->ContextMenuButtons(), B::Settings));
  // Shown and bound are separate: the wardrobe's set lacks Settings, yet the action is there to be
  // run.
  EXPECT_TRUE(editor->contextMenuActions.contains(B::Settings));
  // A handle can still be asked about an object after it is destroyed, which the raw pointer
  // cannot.
  const engine::Handle<RoomObject> handle(ro);
  EXPECT_TRUE(editor->ClickContextMenuButton(B::Delete));
  EXPECT_EQ(editor->CurrentRoomObject.Get(), nullptr);
  Frame();
  EXPECT_FALSE(handle.Exists());  // no undo stack here: deleted at once
}

}  // namespace
}  // namespace editor_test

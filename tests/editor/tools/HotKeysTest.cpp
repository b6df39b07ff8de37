// Hot keys: which key states fire a shortcut, the per-frame check, and what each action does to
// the editor and its pointer input.
#include <functional>
#include <string>
#include <vector>

#include "editor/tools/HotKeysManager.h"
#include "tests/editor/InputFixture.h"
#include "tests/support/VectorExpect.h"

namespace editor_test {
namespace {

using engine::KeyCode;

// Stands in for the panel and keeps the items it was asked to show, so a test can compare pointers
// without any user interface.
class RecordingAlternatives : public IAlternativesPanel {
 public:
  std::vector<const Furniture*> shown;
  void ShowAlternativePanelBase(const Furniture* item) override { shown.push_back(item); }
};

// Adds a hot key manager to the input scene. Tests set key states through drive and then run a
// frame, since a shortcut reads the state of the current frame.
class HotKeysTest : public InputTest {
 protected:
  HotKeysTest() {
    // The provider is shared by the whole process and this lambda holds the fixture's address, so
    // the destructor has to unset it.
    Provider<IAlternativesPanel>::Set([this]() -> IAlternativesPanel* { return &alternatives; });
    manager = SceneObject::Create("HotKeys")->AddComponent<HotKeysManager>();
    Frame();
  }
  ~HotKeysTest() override {
    Provider<IAlternativesPanel>::Set(nullptr);
    // Also shared by the whole process: left on, it would silence the input of the tests that run
    // afterwards.
    CustomInput::disable = false;
  }
  // A shortcut over `keys` that counts its firings.
  HotKeyEvent Counting(std::vector<HotKey> keys) {
    HotKeyEvent e;
    e.name = "test";
    e.HotKeys = std::move(keys);
    // The action refers to this fixture, so a shortcut made here must not be checked after the
    // fixture is gone.
    e.BoundEvent.Add([this] { ++fired; });
    return e;
  }

  RecordingAlternatives alternatives;
  HotKeysManager* manager = nullptr;
  int fired = 0;
};

// One press is followed through three frames. On the first, Hold and Down answer; on the next,
// with the key still held, Hold but no longer Down; on the frame of the release, Up alone.
TEST_F(HotKeysTest, EachKindOfKeyEventAnswersItsOwnFrame) {
  const HotKey hold{KeyCode::G, HotKeyEventType::Hold}, down{KeyCode::G, HotKeyEventType::Down},
      up{KeyCode::G, HotKeyEventType::Up}, click{KeyCode::G, HotKeyEventType::Click};
  drive.KeyDown(KeyCode::G);
  Frame();
  EXPECT_TRUE(hold.CheckHotKey());
  EXPECT_TRUE(down.CheckHotKey());
  EXPECT_FALSE(up.CheckHotKey());
  EXPECT_FALSE(click.CheckHotKey());
  Frame();
  EXPECT_TRUE(hold.CheckHotKey());
  EXPECT_FALSE(down.CheckHotKey());
  drive.KeyUp(KeyCode::G);
  Frame();
  EXPECT_FALSE(hold.CheckHotKey());
  EXPECT_TRUE(up.CheckHotKey());
  EXPECT_FALSE(click.CheckHotKey());
}

TEST_F(HotKeysTest, MouseKeyCodesReadTheButtons) {
  const HotKey right{KeyCode::Mouse1, HotKeyEventType::Down};
  // Button index 1 answers to Mouse1; Mouse0 must stay silent on the same frame.
  drive.MouseDown(1);
  Frame();
  EXPECT_TRUE(right.CheckHotKey());
  EXPECT_FALSE((HotKey{KeyCode::Mouse0, HotKeyEventType::Down}.CheckHotKey()));
}

TEST_F(HotKeysTest, AClickEntryNeverFiresAndAnEmptyListAlwaysFires) {
  drive.KeyDown(KeyCode::G);
  Frame();
  // The entries are joined by "and": Down answers on this frame, but Click does not, so the count
  // stays 0.
  Counting({{KeyCode::G, HotKeyEventType::Down}, {KeyCode::G, HotKeyEventType::Click}}).CheckHotKeyEvent();
  EXPECT_EQ(fired, 0);
  // With no entries there is nothing to fail, so each check fires. Two checks within one frame
  // give 2; no new key press is needed.
  const HotKeyEvent always = Counting({});
  always.CheckHotKeyEvent();
  always.CheckHotKeyEvent();
  EXPECT_EQ(fired, 2);
  HotKeyEvent unbound;
  unbound.CheckHotKeyEvent();  // no action set: nothing happens
}

TEST_F(HotKeysTest, EveryKeyOfACombinationMustAnswer) {
  manager->hotKeyEvents.push_back(Counting({{KeyCode::LeftControl, HotKeyEventType::Hold}, {KeyCode::D, HotKeyEventType::Down}}));
  drive.KeyDown(KeyCode::D);
  Frame();
  EXPECT_EQ(fired, 0);
  // D has to be let go first: Down answers only on the frame of a new press, so a D held since
  // before Ctrl would never complete the shortcut.
  drive.KeyUp(KeyCode::D);
  drive.KeyDown(KeyCode::LeftControl);
  Frame();
  drive.KeyDown(KeyCode::D);
  Frame();
  EXPECT_EQ(fired, 1);
}

TEST_F(HotKeysTest, NothingFiresWhileInputIsDisabled) {
  manager->hotKeyEvents.push_back(Counting({{KeyCode::D, HotKeyEventType::Down}}));
  // Set before the press, so the frame that would answer Down is already blocked.
  CustomInput::disable = true;
  drive.KeyDown(KeyCode::D);
  Frame();
  EXPECT_EQ(fired, 0);
}

TEST_F(HotKeysTest, TheDefaultTableIsCheckedEveryFrameAndNamesEachShortcut) {
  // An empty table would let the loop below pass without checking anything.
  ASSERT_FALSE(manager->HotKeysEvents().empty());
  for (const HotKeyEvent& e : manager->HotKeysEvents()) {
    EXPECT_FALSE(e.name.empty());
    EXPECT_FALSE(e.description.empty());
    // A shortcut with an empty key list would fire on every frame.
    EXPECT_FALSE(e.HotKeys.empty()) << e.name;
  }
  RoomObject* box = Box("box", {0, 0.5f, 0});
  // The arrow moves the selection, so without this line the box would stay at x = 0 and no command
  // would be recorded.
  editor->SelectRoomObject(box);
  drive.KeyDown(KeyCode::RightArrow);
  Frame();
  EXPECT_NEAR(box->GetTransform().GetPosition().x, 0.01f, 1e-6f);
  EXPECT_EQ(stack.Count("move"), 1);
}

TEST_F(HotKeysTest, WhileCtrlOrAltIsHeldOnlyShortcutsNamingThatKeyFire) {
  // The default shortcuts go, so that only the two counting ones answer. Both raise the same
  // counter, which is why the expected values below add up: 0, then 1 for Ctrl+D, then 2 for Z.
  manager->hotKeyEvents.clear();
  manager->hotKeyEvents.push_back(Counting({{KeyCode::Z, HotKeyEventType::Down}}));
  manager->hotKeyEvents.push_back(Counting({{KeyCode::LeftControl, HotKeyEventType::Hold}, {KeyCode::D, HotKeyEventType::Down}}));
  // One control key and one alt key, from opposite sides of the keyboard. Each is held a frame
  // before Z goes down, and both are released with a frame to spare, so no state leaks into the
  // next round.
  for (KeyCode chord : {KeyCode::LeftControl, KeyCode::RightAlt}) {
    drive.KeyDown(chord);
    Frame();
    drive.KeyDown(KeyCode::Z);
    Frame();
    drive.KeyUp(KeyCode::Z);
    drive.KeyUp(chord);
    Frame();
  }
  EXPECT_EQ(fired, 0) << "Ctrl+Z and Alt+Z are not Z";
  drive.KeyDown(KeyCode::LeftControl);
  Frame();
  drive.KeyDown(KeyCode::D);
  Frame();
  EXPECT_EQ(fired, 1) << "a shortcut of Ctrl and a key still fires";
  drive.KeyUp(KeyCode::D);
  drive.KeyUp(KeyCode::LeftControl);
  Frame();
  drive.KeyDown(KeyCode::Z);
  Frame();
  EXPECT_EQ(fired, 2) << "Z alone fires";
}

TEST_F(HotKeysTest, StepMovesGoOneCentimetreAlongTheWorldAxesWithOneCommandEach) {
  RoomObject* box = Box("box", {1, 0.5f, 1});
  editor->SelectRoomObject(box);
  HotKeysManager* keys = manager;
  struct Case {
    std::function<void()> action;
    Vector3 delta;
  };
  const std::vector<Case> cases{{[keys] { keys->MoveLeft(); }, {-0.01f, 0, 0}},
                                {[keys] { keys->MoveRight(); }, {0.01f, 0, 0}},
                                {[keys] { keys->MoveForward(); }, {0, 0, 0.01f}},
                                {[keys] { keys->MoveBackward(); }, {0, 0, -0.01f}},
                                {[keys] { keys->MoveUp(); }, {0, 0.01f, 0}},
                                {[keys] { keys->MoveDown(); }, {0, -0.01f, 0}}};
  for (const Case& c : cases) {
    // The box is not put back between cases, so each step is measured from where the last one left
    // it.
    const Vector3 before = box->GetTransform().GetPosition();
    c.action();
    testing_support::ExpectNear(box->GetTransform().GetPosition() - before, c.delta, 1e-5f);
    ASSERT_FALSE(stack.commands.empty());
    EXPECT_EQ(stack.commands.back()->kind, "move");
    // The command must carry the same shift as the box made: its goal minus its start, not merely
    // the right kind.
    EXPECT_NEAR((stack.commands.back()->goal - stack.commands.back()->start - c.delta).Magnitude(), 0, 1e-5f);
  }
  // Six steps give six commands; steps in a row are not merged, even when one takes back the one
  // before.
  EXPECT_EQ(stack.Count("move"), 6);
}

// Each action is called with nothing selected and has to return without a command or a panel
// request.
TEST_F(HotKeysTest, SelectionActionsDoNothingWithoutASelection) {
  manager->FlipX();
  manager->FlipZ();
  manager->ShowAlternativesPanel();
  manager->MoveLeft();
  manager->SelectComplexObject();
  EXPECT_TRUE(alternatives.shown.empty());
  EXPECT_TRUE(stack.commands.empty());
}

TEST_F(HotKeysTest, TheAlternativesPanelOpensForTheSelectionsItem) {
  RoomObject* box = Box("box", {0, 0.5f, 0});
  box->furnitureController->furnitureModel = &chairItem;
  editor->SelectRoomObject(box);
  manager->ShowAlternativesPanel();
  // Stops the test before the index below could read an empty list.
  ASSERT_EQ(alternatives.shown.size(), 1u);
  EXPECT_EQ(alternatives.shown[0], &chairItem);
}

TEST_F(HotKeysTest, SelectComplexObjectSelectsTheKitOfTheSelection) {
  ComplexObject* kit = room->CreateNewComplexObject(kObjectsLayer);
  RoomObject* box = Box("module", {0, 0.5f, 0});
  // Only the link from the part to its kit is set; the action follows it and replaces the selected
  // part with the kit.
  box->parentComplexObj = kit;
  editor->SelectRoomObject(box);
  manager->SelectComplexObject();
  EXPECT_EQ(editor->CurrentRoomObject.Get(), kit);
}

// The two pairs work in opposite senses: enabling the drag sets its flag, while enabling selection
// clears a lock.
TEST_F(HotKeysTest, ThePointerInputFlagsFollowTheirActions) {
  manager->EnableDragByLeftCLick();
  EXPECT_TRUE(input->selectByLeftDown);
  manager->DisableDragByleftClick();
  EXPECT_FALSE(input->selectByLeftDown);
  manager->DisableSelectObjectsByleftClick();
  EXPECT_TRUE(input->lockLeftButtonSelection);
  manager->EnableSelectObjectsByLeftCLick();
  EXPECT_FALSE(input->lockLeftButtonSelection);
}

}  // namespace
}  // namespace editor_test

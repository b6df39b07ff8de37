// The plan mode's bottom panel and draw modes as the start scene builds them, without a plan: the
// bottom panel gives way to another panel of the bottom slot unless forced; the draw modes' switch
// opens and closes them in the right slot and goes off quietly when another panel takes the slot;
// every switch raises its own event; the manager skips owners that are missing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/MetricsUnits.h"
#include "engine/core/Settings.h"
#include "engine/core/SettingsStore.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "plan/PlanManager.h"
#include "plan/PlanWall.h"
#include "ui/panels/BottomPanelManager.h"
#include "ui/panels/DrawModesManager.h"
#include "ui/panels/DrawModesPanel.h"
#include "ui/panels/PlanBottomPanel.h"
#include "ui/panels/PlanModePanels.h"
#include "ui/panels/RightPanelManager.h"
#include "ui/panels/SlotPanel.h"
#include "ui/toolkit/SizeValueInput.h"

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;

// The smallest SlotPanel that can be made, with a name and no behaviour of its own. It plays the
// rival that takes a slot from the panel under test.
class OtherPanel : public SlotPanel {
 public:
  std::string GetPanelName() override { return "Other"; }
};

class PlanModePanelsTest : public ::testing::Test {
 protected:
  // The members are built before this body runs, so a world stands before the first SceneObject is
  // created. The in-memory store goes in ahead of everything else, and the bottom slot is made
  // before BuildPlanModePanels because that call takes it.
  PlanModePanelsTest() {
    engine::Settings::SetStore(engine::SettingsStore::OpenInMemory());
    world.Step(0.02f);
    canvas = SceneObject::Create("Canvas")->AddComponent<engine::ui::Canvas>();
    slotObject = &engine::ui::CreateUIObject("BottomPanel", &canvas->GetTransform());
    slot = slotObject->AddComponent<BottomPanelManager>();
    right = SceneObject::Create("Right")->AddComponent<RightPanelManager>();
    managers = SceneObject::Create("Managers");
    panels = BuildPlanModePanels(*managers, slot);
    world.Step(0.02f);
  }
  // The parent decides where the panel hangs in the scene; the tests put it into a slot themselves
  // with ShowCurrentPanel.
  OtherPanel& Other(const std::string& name, SceneObject& parent) {
    return *engine::ui::CreateUIObject(name, &parent.GetTransform()).AddComponent<OtherPanel>();
  }

  engine::World world;
  // The raw pointers own nothing and the fixture deletes none of them. They refer to objects of
  // the scene above.
  engine::ui::Canvas* canvas = nullptr;
  SceneObject* slotObject = nullptr;
  BottomPanelManager* slot = nullptr;
  RightPanelManager* right = nullptr;
  SceneObject* managers = nullptr;
  PlanModePanels panels;
};

TEST_F(PlanModePanelsTest, TheBottomPanelStandsInTheBottomSlotAndGivesWayUnlessForced) {
  PlanBottomPanel* bottom = panels.bottomPanel;
  ASSERT_NE(bottom, nullptr);
  EXPECT_EQ(PlanBottomPanel::inst(), bottom);
  // The managers object is the build's first argument, yet the panel hangs under the slot that was
  // passed second.
  EXPECT_EQ(bottom->GetTransform().GetParent(), &slotObject->GetTransform());
  EXPECT_FALSE(bottom->GetSceneObject().ActiveSelf()) << "hidden until the plan shows it";
  ASSERT_TRUE(bottom->wallsWidth.Exists());
  ASSERT_TRUE(bottom->wallsHeight.Exists());

  OtherPanel& wall = Other("WallPanel", *slotObject);
  slot->ShowCurrentPanel(&wall);
  bottom->ShowPanel(false);
  EXPECT_TRUE(slot->currentPanel.Is(&wall)) << "another bottom panel is visible";
  EXPECT_FALSE(bottom->GetSceneObject().ActiveSelf());
  // Forcing must do two things at once: put this panel into the slot and hide the wall panel that
  // was there.
  bottom->ShowPanel(true);
  EXPECT_TRUE(slot->currentPanel.Is(bottom));
  EXPECT_TRUE(bottom->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(wall.GetSceneObject().ActiveSelf());
  // Hiding has to empty the slot as well. If the slot still held the panel, the unforced call
  // below would not be a test of an empty slot.
  bottom->HidePanel();
  EXPECT_FALSE(slot->currentPanel);
  EXPECT_FALSE(bottom->GetSceneObject().ActiveSelf());
  // With nothing visible in the slot it comes unforced.
  bottom->ShowPanel(false);
  EXPECT_TRUE(slot->currentPanel.Is(bottom));
  // It is the 2D view's default panel: back when another panel leaves the slot in 2D, not in 3D.
  for (const PlanViewMode mode : {PlanViewMode::_2D, PlanViewMode::_3D}) {
    // The mode is static and outlives the test, so it is put back to 3D after the loop. In the 2D
    // pass the wall's leaving brings the panel back; the 3D pass then starts with it visible,
    // loses it to the wall and must not get it back.
    PlanManager::currentViewMode = mode;
    slot->ShowCurrentPanel(&wall);
    EXPECT_FALSE(bottom->GetSceneObject().ActiveSelf());
    slot->HidePanel(&wall);
    EXPECT_EQ(bottom->GetSceneObject().ActiveSelf(), mode == PlanViewMode::_2D);
  }
  PlanManager::currentViewMode = PlanViewMode::_3D;
}

// Typed in millimetres (the default units): kept within the wall panel's range; a text that reads
// no number changes nothing.
TEST_F(PlanModePanelsTest, ATypedThicknessIsKeptInItsRangeAndNoNumberChangesNothing) {
  PlanBottomPanel* bottom = panels.bottomPanel;
  // The default width and the active units are static and shared with other tests, so both are
  // saved here and restored at the end. The checks between are EXPECTs, which do not leave the
  // test, so a failed one still reaches the restoring lines.
  const float before = PlanArea::Wall::defaultWallWidth;
  const Units units = MetricsUnits::currentActiveUnits;
  MetricsUnits::currentActiveUnits = Units::Millimeter;
  struct Case {
    const char* typed;
    float width;  // metres; negative: unchanged
  };
  // In millimetres 120 is 0.12 m. Both 0 and -120 rise to the lower limit of 0.005 m, and 9000,
  // which would be 9 m, comes down to 3 m.
  const Case cases[] = {{"120", 0.12f}, {"0", 0.005f}, {"-120", 0.005f}, {"9000", 3.0f}, {"abc", -1}, {"", -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Each case starts from the same width. Without this the 3 m left by "9000" would be the width
    // that "abc" is expected to leave alone.
    PlanArea::Wall::defaultWallWidth = before;
    bottom->ShowPanel(true);
    bottom->FillInputs();
    bottom->wallsWidth->input->SetText(c.typed);
    // Setting the text alone is not taken as an entry here; the handler is called by hand to stand
    // for the user finishing the input.
    bottom->wallsWidth->OnInputEntered(*bottom->wallsWidth->input);
    const float expected = c.width < 0 ? before : c.width;
    EXPECT_NEAR(PlanArea::Wall::defaultWallWidth, expected, 1e-5f);
    EXPECT_NEAR(bottom->wallsWidth->GetCurrentVal(), expected, 1e-5f) << "the field shows the width in force";
  }
  // A typed zero becomes 0.005 m, but a zero passed straight to the setter leaves the width as it
  // was. The last case left it at the saved value.
  bottom->SetDefaultWallWidth(0);
  EXPECT_NEAR(PlanArea::Wall::defaultWallWidth, before, 1e-5f) << "zero is refused also when called";
  PlanArea::Wall::defaultWallWidth = before;
  MetricsUnits::currentActiveUnits = units;
}

TEST_F(PlanModePanelsTest, TheDrawModesSwitchOpensAndClosesThePanelAndGoesOffQuietlyWhenAnotherTakesTheSlot) {
  DrawModesPanel* modes = panels.drawModesPanel;
  ASSERT_NE(modes, nullptr);
  ASSERT_TRUE(modes->_toggleButton.Exists());
  engine::ui::Toggle& toggle = *modes->_toggleButton;
  // The switch hangs on the bottom panel although the panel it opens belongs to the right slot.
  EXPECT_EQ(&toggle.GetSceneObject().GetTransform().GetParent()->GetSceneObject(), &panels.bottomPanel->GetSceneObject());
  EXPECT_FALSE(modes->GetSceneObject().ActiveSelf());
  toggle.SetIsOn(true);
  EXPECT_TRUE(modes->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(right->currentPanel.Is(modes));
  EXPECT_EQ(modes->GetRectTransform(), engine::ui::RectTransform::Of(modes->GetSceneObject()));
  toggle.SetIsOn(false);
  EXPECT_FALSE(modes->GetSceneObject().ActiveSelf());

  toggle.SetIsOn(true);
  int reported = 0;
  // The listener joins when the toggle is already on, so the count holds nothing but what the
  // takeover below raises.
  toggle.onValueChanged.AddListener([&](bool) { ++reported; });
  OtherPanel& other = Other("Other", *SceneObject::Create("OtherCanvas"));
  right->ShowCurrentPanel(&other);
  EXPECT_FALSE(modes->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(toggle.GetIsOn());
  EXPECT_EQ(reported, 0) << "set off without reporting";
}

TEST_F(PlanModePanelsTest, EverySwitchRaisesItsOwnEventAndTheManagerSkipsMissingOwners) {
  DrawModesPanel* modes = panels.drawModesPanel;
  ASSERT_NE(panels.drawModesManager, nullptr);
  EXPECT_EQ(panels.drawModesManager->modesPanel.Get(), modes);
  struct Case {
    // Pointers to members pair each switch with the event it must raise, so one loop can walk them
    // all and crossed wiring shows up by its index.
    engine::Handle<engine::ui::Toggle> DrawModesPanel::*toggle;
    engine::Event<bool> DrawModesPanel::*event;
    bool initiallyOn;
  };
  const Case cases[] = {
      {&DrawModesPanel::_wallsUI, &DrawModesPanel::onToggleWallsUI, true},
      {&DrawModesPanel::_nodesUI, &DrawModesPanel::onToggleNodesUI, true},
      {&DrawModesPanel::_roomsUI, &DrawModesPanel::onToggleRoomsUI, true},
      {&DrawModesPanel::_wallsSize, &DrawModesPanel::onToggleWallsSize, true},
      {&DrawModesPanel::_objectsSize, &DrawModesPanel::onToggleObjectsSize, false},
      {&DrawModesPanel::_whitePanel, &DrawModesPanel::onToggleWhitePanel, false},
      {&DrawModesPanel::_grid, &DrawModesPanel::onToggleGrid, true},
  };
  modes->ShowPanel();
  std::vector<std::vector<bool>> heard(std::size(cases));
  std::vector<engine::Subscription> subscriptions;
  // All events are subscribed before any switch moves, so each change is checked against every
  // event. The index is captured by value because the loop variable changes, and the subscriptions
  // are kept in a vector that lives through the checks.
  for (std::size_t i = 0; i < std::size(cases); ++i)
    subscriptions.push_back((modes->*cases[i].event).Subscribe([&heard, i](bool on) { heard[i].push_back(on); }));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    engine::ui::Toggle* toggle = (modes->*cases[i].toggle).Get();
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->GetIsOn(), cases[i].initiallyOn);
    EXPECT_EQ(toggle->graphic->IsEnabled(), cases[i].initiallyOn) << "the mark shows the state";
    // For index 4 the switch starts off, so heard[4] must become exactly {true} while the six
    // other lists stay empty.
    toggle->SetIsOn(!cases[i].initiallyOn);  // no plan, grid or metrics here: the manager skips them
    for (std::size_t j = 0; j < std::size(cases); ++j)
      EXPECT_EQ(heard[j], j == i ? std::vector<bool>{!cases[i].initiallyOn} : std::vector<bool>{}) << j;
    // The next pass expects this list to be empty again.
    heard[i].clear();
  }
}

}  // namespace

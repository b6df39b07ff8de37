/*
 * Drives toggle buttons, indicator tabs and state buttons by simulated mouse input or direct
 * calls, and checks their events, colours and texts. The shared fixture sets up a canvas and an
 * event system, places elements at known pixels and gathers events as strings in one log, so that
 * their order is compared as well as their number. Two further fixtures add a row of three tabs or
 * a button with three states. The log is often cleared just before the step under study, and an
 * empty log shows that a call changed things silently.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputDriver.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "tests/support/LogCapture.h"
#include "ui/toolkit/StateButton.h"
#include "ui/toolkit/TabWithIndicator.h"
#include "ui/toolkit/TabWithIndicatorManager.h"
#include "ui/toolkit/ToggleButton.h"

namespace {

using namespace DuduverudIzeriv;
using engine::Color;
using engine::SceneObject;

const Color kOn{0, 1, 0, 1}, kOff{0.5f, 0.5f, 0.5f, 1};

class Widgets : public ::testing::Test {
 protected:
  // The canvas and event system made here are needed by Ui() and Click(), so a derived SetUp()
  // must call this one first.
  void SetUp() override {
    world.Step(0.02f);
    canvas = SceneObject::Create("Canvas")->AddComponent<engine::ui::Canvas>();
    SceneObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
  }
  // Anchors and pivot sit at the parent's (0, 0) corner, so the rectangle's position is the plain
  // offset from it. In a parent at (0, 0), an element at {200, 0, 100, 100} is hit by a click at
  // (250, 50).
  SceneObject& Ui(const std::string& name, SceneObject* parent = nullptr, engine::Rect r = {0, 0, 100, 100}) {
    SceneObject& o = engine::ui::CreateUIObject(name, parent ? &parent->GetTransform() : &canvas->GetTransform());
    auto* rt = o.GetComponent<engine::ui::RectTransform>();
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetPivot({0, 0});
    rt->SetAnchoredPosition(r.position());
    rt->SetSizeDelta(r.size());
    return o;
  }
  ToggleButton* Toggle(const std::string& name, SceneObject* parent, engine::Rect r) {
    SceneObject& o = Ui(name, parent, r);
    auto* button = o.AddComponent<ToggleButton>();
    button->target = o.AddComponent<engine::ui::Image>();
    button->enabledColor = kOn;
    button->disabledColor = kOff;
    // The name is captured by value, because the listener outlives this call and the parameter is
    // a reference.
    button->toggleEvent.AddListener([this, name](bool on) { log.push_back(name + (on ? " on" : " off")); });
    return button;
  }
  // Press and release fall in separate frames, so the event system sees both changes. Move the
  // pointer first: the press goes to whatever lies under it.
  void Click(engine::Vector2 at, int mouseButton = 0) {
    drive.MoveMouse(at);
    drive.MouseDown(mouseButton);
    world.Step(0.02f);
    drive.MouseUp(mouseButton);
    world.Step(0.02f);
  }
  engine::World world;
  engine::InputDriver drive;
  engine::ui::Canvas* canvas = nullptr;
  std::vector<std::string> log;
};

TEST_F(Widgets, ToggleGroupEventOrder) {
  SceneObject& bar = Ui("Bar", nullptr, {0, 0, 400, 100});
  bar.AddComponent<ToggleButtonGroup>();
  ToggleButton* a = Toggle("A", &bar, {0, 0, 100, 100});
  ToggleButton* b = Toggle("B", &bar, {200, 0, 100, 100});
  // Set directly, so nothing is raised here; the report comes with the button's first frame.
  a->isOn = true;
  world.Step(0.02f);  // first run: A reports its start state once
  EXPECT_EQ(log, (std::vector<std::string>{"A on"}));
  EXPECT_EQ(a->target->GetColor(), kOn);
  // Since isOn was set by hand, the test names A as the group's current button itself. The log is
  // cleared afterwards, so an event from this call would not count.
  a->group->SetCurrentButton(a);
  log.clear();
  Click({250, 50});  // press B
  // The old button must report off before the new one reports on, so a listener does not see two
  // buttons on at once.
  EXPECT_EQ(log, (std::vector<std::string>{"A off", "B on"}));
  EXPECT_FALSE(a->IsOn());
  EXPECT_EQ(a->target->GetColor(), kOff);
  log.clear();
  Click({250, 50});  // pressing the on button turns it off: none is on
  EXPECT_EQ(log, (std::vector<std::string>{"B off"}));
  EXPECT_FALSE(a->IsOn());
  EXPECT_FALSE(b->IsOn());
}

TEST_F(Widgets, ToggleStateChangesAndEvents) {
  ToggleButton* t = Toggle("T", nullptr, {0, 0, 100, 100});
  // Suppresses the report of the start state that the group test above receives.
  t->sendEventAtStart = false;
  t->isOn = true;
  world.Step(0.02f);
  EXPECT_TRUE(log.empty());
  t->SetIsOn(true);  // no change: nothing
  // SetActive() and Toggle() change the state without an event: off here, on again in the next
  // line, and the log stays empty.
  t->SetActive(false);
  t->Toggle();
  EXPECT_TRUE(log.empty());
  t->TurnOn();  // raises even though it was on
  t->TurnOff();
  // The button was just turned off, so this toggles it on and, unlike Toggle(), raises the event.
  t->ToggleAndRiseEvent();
  EXPECT_EQ(log, (std::vector<std::string>{"T on", "T off", "T on"}));
  // Texts and sprites follow the state.
  t->targetText = Ui("Label", &t->GetSceneObject()).AddComponent<engine::ui::Text>();
  t->enabledText = "Вкл";
  t->disabledText = "Выкл";
  t->applyColorToText = true;
  // The button is on at this point, so this is a real change and has to bring over the off text
  // and off colour.
  t->SetActive(false);
  EXPECT_EQ(t->targetText->GetText(), "Выкл");
  EXPECT_EQ(t->targetText->GetColor(), kOff);
}

TEST_F(Widgets, HoverColour) {
  ToggleButton* t = Toggle("T", nullptr, {0, 0, 100, 100});
  world.Step(0.02f);
  drive.MoveMouse({50, 50});
  world.Step(0.02f);
  EXPECT_EQ(t->target->GetColor(), t->hoverColor);
  drive.MoveMouse({500, 500});
  world.Step(0.02f);
  EXPECT_EQ(t->target->GetColor(), kOff);
  t->hoverColor.a = 0;  // hovering off
  drive.MoveMouse({50, 50});
  world.Step(0.02f);
  EXPECT_EQ(t->target->GetColor(), kOff);
  // The pointer is still over the button, so it is moved away and back to make a fresh enter after
  // the button is switched on.
  t->hoverColor.a = 1;
  t->SetActive(true);
  drive.MoveMouse({500, 500});
  world.Step(0.02f);
  drive.MoveMouse({50, 50});
  world.Step(0.02f);
  EXPECT_EQ(t->target->GetColor(), kOn);  // an on button never takes the hover colour
}

TEST_F(Widgets, HiddenGroupSwitchesItsButtonOff) {
  SceneObject& bar = Ui("Bar");
  auto* group = bar.AddComponent<ToggleButtonGroup>();
  group->deactivateOnHide = true;
  ToggleButton* a = Toggle("A", &bar, {0, 0, 10, 10});
  world.Step(0.02f);
  a->TurnOn();
  log.clear();
  // The event must come during this call, since no frame is stepped before the log is read.
  bar.SetActive(false);
  EXPECT_EQ(log, (std::vector<std::string>{"A off"}));
}

class Tabs : public Widgets {
 protected:
  void SetUp() override {
    Widgets::SetUp();
    row = &Ui("Row", nullptr, {0, 0, 600, 100});
    manager = row->AddComponent<TabWithIndicatorManager>();
    // Longer than one 0.02 s frame, so a test can catch the bar between two tabs.
    manager->tweenIndicatorDuration = 0.2f;
    manager->indicator = Ui("Bar", row, {0, 0, 100, 4}).GetComponent<engine::ui::RectTransform>();
    for (int i = 0; i < 3; ++i) {
      // The tabs lie at x = 0, 200 and 400, so the bar's x tells which tab it is under.
      SceneObject& o = Ui("Tab" + std::to_string(i), row, {i * 200.0f, 0, 100, 100});
      auto* tab = o.AddComponent<TabWithIndicator>();
      tab->image = o.AddComponent<engine::ui::Image>();
      tab->activeColor = kOn;
      tab->inactiveColor = kOff;
      tab->duration = 0.1f;
      tab->onClick.AddListener([this, i] { log.push_back("click" + std::to_string(i)); });
      tab->onDeactivate.AddListener([this, i] { log.push_back("off" + std::to_string(i)); });
      tabs.push_back(tab);
    }
    world.Step(0.02f);
    world.Step(0.02f);  // the tabs' start tasks paint them inactive
    log.clear();
  }
  // Reads the bar's place within the row, in the same units as the tabs' own positions.
  float BarX() const { return manager->indicator->GetAnchoredPosition().x; }
  SceneObject* row = nullptr;
  TabWithIndicatorManager* manager = nullptr;
  std::vector<TabWithIndicator*> tabs;
};

TEST_F(Tabs, FirstSelectionAfterEnableDoesNotAnimate) {
  tabs[1]->Select();
  // Checked with no frame stepped: the bar has to jump to the tab at once.
  EXPECT_EQ(BarX(), 200);
  EXPECT_EQ(manager->CurrentTab(), tabs[1]);
  EXPECT_EQ(log, (std::vector<std::string>{"click1"}));
  tabs[2]->Select();
  world.Step(0.02f);
  // After one frame of the move the bar must lie strictly between the old tab at 200 and the new
  // one at 400.
  EXPECT_GT(BarX(), 200);
  EXPECT_LT(BarX(), 400);
  // 15 frames of 0.02 s make 0.3 s, enough for both the 0.2 s bar move and the 0.1 s colour
  // change.
  for (int i = 0; i < 15; ++i) world.Step(0.02f);
  EXPECT_EQ(BarX(), 400);
  EXPECT_EQ(tabs[2]->image->GetColor(), kOn);
  EXPECT_EQ(tabs[1]->image->GetColor(), kOff);
  // Hidden and shown again: the next selection is instant once more.
  row->SetActive(false);
  row->SetActive(true);
  tabs[0]->Select();
  EXPECT_EQ(BarX(), 0);
}

TEST_F(Tabs, ReselectingTheCurrentTab) {
  tabs[0]->Select();
  log.clear();
  tabs[0]->Select();
  // Select() on the current tab runs the full round, off and then click, while SetActive() on it
  // does nothing.
  EXPECT_EQ(log, (std::vector<std::string>{"off0", "click0"}));
  log.clear();
  tabs[0]->SetActive();
  EXPECT_TRUE(log.empty());
  // SetActive() on another tab raises the old tab's off event but no click, so code can move the
  // selection without running a click action.
  tabs[1]->SetActive();
  EXPECT_EQ(log, (std::vector<std::string>{"off0"}));
  EXPECT_EQ(manager->CurrentTab(), tabs[1]);
  tabs[1]->SetInactive();
  // Switching off the current tab leaves the manager with no tab at all rather than falling back
  // to another.
  EXPECT_EQ(manager->CurrentTab(), nullptr);
  EXPECT_EQ(tabs[1]->image->GetColor(), kOff);
}

TEST_F(Tabs, HiddenIndicatorAndSelectionByIndex) {
  tabs[0]->Select();
  manager->HideIndicator();
  tabs[1]->Select();
  EXPECT_FALSE(manager->indicator->GetSceneObject().ActiveSelf());
  // With this set, the next selection brings the hidden bar back.
  manager->verticalIndicator = true;
  tabs[2]->Select();
  EXPECT_TRUE(manager->indicator->GetSceneObject().ActiveSelf());
  log.clear();
  // Outside the three tabs: the call is ignored and raises nothing.
  manager->SelectTab(7);
  EXPECT_TRUE(log.empty());
  manager->SelectTab(0);
  EXPECT_EQ(manager->CurrentTab(), tabs[0]);
  // Hides the signs of the selection, not the selection itself: the tab is painted inactive and
  // the bar goes, but CurrentTab() still returns it.
  manager->HideSelected();
  EXPECT_EQ(manager->CurrentTab(), tabs[0]);
  EXPECT_EQ(tabs[0]->image->GetColor(), kOff);
  EXPECT_FALSE(manager->indicator->GetSceneObject().ActiveSelf());
}

TEST_F(Tabs, ATabWithoutManagerLogsAndRaisesNothing) {
  // Placed under the canvas, not under the row, so the tab finds no manager above it. The error
  // names the object.
  SceneObject& lone = Ui("Lone");
  auto* tab = lone.AddComponent<TabWithIndicator>();
  bool clicked = false;
  tab->onClick.AddListener([&] { clicked = true; });
  testing_support::LogCapture logs;
  tab->Select();
  EXPECT_FALSE(clicked);
  EXPECT_TRUE(logs.Has(engine::LogType::Error, "Lone::"));
}

TEST_F(Tabs, ActiveOnStartSelectsAfterOneFrame) {
  SceneObject& o = Ui("Late", row, {0, 0, 10, 10});
  auto* tab = o.AddComponent<TabWithIndicator>();
  tab->activeOnStart = true;
  world.Step(0.02f);
  // The selection comes one frame after the tab's first, so code that reads CurrentTab() after a
  // single step does not see it yet.
  EXPECT_NE(manager->CurrentTab(), tab);
  world.Step(0.02f);
  EXPECT_EQ(manager->CurrentTab(), tab);
}

class States : public Widgets {
 protected:
  void SetUp() override {
    Widgets::SetUp();
    SceneObject& o = Ui("State", nullptr, {0, 0, 100, 100});
    button = o.AddComponent<StateButton>();
    button->targetImage = o.AddComponent<engine::ui::Image>();
    button->targetText = Ui("Label", &o).AddComponent<engine::ui::Text>();
    const char* texts[] = {"Сетка", "Без сетки", ""};
    // State 0 is opaque black, state 1 has red 0.1, and state 2 has no text and a fully clear
    // colour, the case in which label and colours are left as they were.
    for (int i = 0; i < 3; ++i) {
      auto state = std::make_shared<StateButtonDescription>();
      state->text = texts[i];
      state->color = i == 2 ? Color{0, 0, 0, 0} : Color{0.1f * i, 0, 0, 1};
      state->onSelect.AddListener([this, i] { log.push_back("state" + std::to_string(i)); });
      button->states.push_back(state);
    }
    // State 1 alone has a message, so a toast shows that this state was run and not just
    // displayed.
    button->states[1]->activateMessage = "Сетка выключена";
    button->onClick.AddListener([this] { log.push_back("click"); });
    world.Step(0.02f);
    // The dialog manager is reached through a shared instance, so a toast left by an earlier test
    // is cleared before checks for a null one.
    engine::ui::DialogManager::Instance().ClearToasts();
  }
  StateButton* button = nullptr;
};

TEST_F(States, ClicksCycleAndRunTheNewState) {
  // Shows the last state without running it, so the next click has to wrap round from 2 to 0.
  button->SetVisiualState(2);
  EXPECT_TRUE(log.empty());
  Click({50, 50});
  EXPECT_EQ(button->CurrentStateIndex(), 0);
  // The new state's own action runs before the button's general click event.
  EXPECT_EQ(log, (std::vector<std::string>{"state0", "click"}));
  Click({50, 50});
  EXPECT_EQ(button->targetText->GetText(), "Без сетки");
  ASSERT_NE(engine::ui::DialogManager::Instance().CurrentToast(), nullptr);
  EXPECT_EQ(engine::ui::DialogManager::Instance().CurrentToast()->text, "Сетка выключена");
  // An empty text and a clear colour keep the label and colours.
  const Color before = button->targetImage->GetColor();
  Click({50, 50});
  EXPECT_EQ(button->targetText->GetText(), "Без сетки");
  EXPECT_EQ(button->targetImage->GetColor(), before);
}

TEST_F(States, InvokeCurrentThenShowNext) {
  // Reverses the usual order: the click runs the state on show, 0, and then displays state 1
  // without running it.
  button->invokeCurrentStateThenNext = true;
  button->OnClick();
  EXPECT_EQ(log, (std::vector<std::string>{"state0", "click"}));
  EXPECT_EQ(button->CurrentStateIndex(), 1);
  EXPECT_EQ(button->targetText->GetText(), "Без сетки");
  EXPECT_EQ(engine::ui::DialogManager::Instance().CurrentToast(), nullptr);  // shown, not run
}

TEST_F(States, TextsInteractableAndRightClick) {
  EXPECT_EQ(button->GetStateText(1), "Без сетки");
  EXPECT_EQ(button->GetStateText(3), "");
  EXPECT_EQ(button->GetStateText(-1), "");
  // With false as the third argument no toast appears, although state 1 has a message.
  button->SetState(1, true, false);
  EXPECT_EQ(engine::ui::DialogManager::Instance().CurrentToast(), nullptr);
  button->SetInteractable(false);
  // Turning interaction off also dims both image and text to an alpha of 0.5.
  EXPECT_FLOAT_EQ(button->targetImage->GetColor().a, 0.5f);
  EXPECT_FLOAT_EQ(button->targetText->GetColor().a, 0.5f);
  log.clear();
  Click({50, 50});
  EXPECT_TRUE(log.empty());
  button->SetState(9, true);  // outside the list: nothing
  EXPECT_EQ(button->CurrentStateIndex(), 1);
  // Index 9 is ignored; removing index 2 leaves two of the three states.
  button->RemoveState(9);
  button->RemoveState(2);
  EXPECT_EQ(button->states.size(), 2u);
}

TEST_F(States, PanelOfStates) {
  // Placed at x = 200, clear of the button at 0 to 100, so the opened panel does not cover the
  // click point.
  SceneObject& panelObject = Ui("Panel", nullptr, {200, 0, 100, 300});
  auto* panel = panelObject.AddComponent<StateButtonsPanel>();
  panel->buttonsManager = panelObject.AddComponent<TabWithIndicatorManager>();
  SceneObject& templateObject = Ui("Template", &panelObject, {0, 0, 100, 30});
  auto* templ = templateObject.AddComponent<TabWithIndicator>();
  templ->image = templateObject.AddComponent<engine::ui::Image>();
  templ->description = Ui("Text", &templateObject).AddComponent<engine::ui::Text>();
  // The template stays hidden and unchanged; the panel's buttons are copies that take the state
  // texts, as the empty template text below confirms.
  templateObject.SetActive(false);
  panel->buttonTemplate = templ;
  panel->container = &panelObject.GetTransform();
  button->stateButtonsPanel = panel;
  button->InitStateButtonsPanel();
  // A second call must not add buttons: 3, not 6. Building also leaves the panel hidden.
  button->InitStateButtonsPanel();  // built once
  ASSERT_EQ(panel->buttons.size(), 3u);
  EXPECT_EQ(panel->buttons[1]->description->GetText(), "Без сетки");
  EXPECT_EQ(templ->description->GetText(), "");
  EXPECT_FALSE(panelObject.ActiveSelf());
  button->SetVisiualState(1);
  Click({50, 50}, 1);  // the right button opens the list at the current state
  EXPECT_TRUE(panelObject.ActiveSelf());
  EXPECT_EQ(panel->buttonsManager->CurrentTab(), panel->buttons[1].Get());
  // Opening the list marks the current state's tab but runs neither a state action nor the click
  // event.
  EXPECT_TRUE(log.empty());
  panel->buttons[2]->Select();
  EXPECT_EQ(button->CurrentStateIndex(), 2);
  // Picking from the list runs the state's action, without the click event that an ordinary press
  // adds.
  EXPECT_EQ(log, (std::vector<std::string>{"state2"}));
}

}  // namespace

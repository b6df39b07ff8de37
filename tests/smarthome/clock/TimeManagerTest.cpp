// The simulated clock and its panel: speed bounds, one step per gathered second (the rest
// dropped), the wrap at midnight, rewinds, subscribers, the device's local time; the panel's typed
// time corrected and set, its buttons, the light sync and the window editor.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Clock.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "materials/lighting/AutoIntensity.h"
#include "smarthome/SmartHomeInstaller.h"
#include "smarthome/clock/TimeManager.h"
#include "smarthome/clock/TimeOfDayView.h"
#include "tests/support/LogCapture.h"

namespace DuduverudIzeriv {
namespace {

class TimeManagerTest : public ::testing::Test {
 protected:
  // The overrides are static, so a time set by one test would otherwise reach the next.
  void TearDown() override { engine::Clock::ClearOverrides(); }
  engine::World world;
  // Initialised after the world, in the order of declaration, so the component is created while
  // the world exists.
  TimeManager& clock = *engine::SceneObject::Create("TimeManager")->AddComponent<TimeManager>();
};

TEST_F(TimeManagerTest, TheSpeedStaysWithinItsBounds) {
  EXPECT_EQ(clock.Speed(), 1);
  // Nine steps lead from 1 to 10; the other six must change nothing.
  for (int i = 0; i < 15; ++i) clock.SpeedUp();
  EXPECT_EQ(clock.Speed(), 10);
  for (int i = 0; i < 15; ++i) clock.SlowDown();
  EXPECT_EQ(clock.Speed(), 1);
  // Zero can be set directly, though SlowDown stops at 1. Values outside 0 to 10 are clamped, not
  // refused.
  clock.SetSpeed(0);
  EXPECT_EQ(clock.Speed(), 0);
  clock.SetSpeed(99);
  EXPECT_EQ(clock.Speed(), 10);
  clock.SetSpeed(-3);
  EXPECT_EQ(clock.Speed(), 0);
}

TEST_F(TimeManagerTest, ItStepsOncePerGatheredSecondOnlyWhilePlaying) {
  int steps = 0;
  TimeOfDay* seen = nullptr;
  clock.AddListener([&](TimeOfDay& t) {
    ++steps;
    seen = &t;
  });
  EXPECT_FALSE(clock.TickTime()) << "paused at start";
  clock.Advance(5);
  EXPECT_EQ(steps, 0);
  clock.Play();
  clock.Advance(0.6f);
  EXPECT_EQ(steps, 0);
  // 0.6 and 0.6 gather to 1.2 seconds, enough for one step, which moves the clock by the speed,
  // here 1.
  clock.Advance(0.6f);
  EXPECT_EQ(steps, 1);
  EXPECT_EQ(clock.CurrentTimeInSeconds(), 1);
  EXPECT_EQ(seen, &clock.timeOfDay) << "subscribers get the clock's own record";
  clock.Advance(2.5f);  // one step; the remaining 1.5 s are dropped
  EXPECT_EQ(steps, 2);
  // Had the 1.5 seconds been kept, this half second would bring a third step. Now the gathered
  // time is 0.5 and the step comes with the next call.
  clock.Advance(0.5f);
  EXPECT_EQ(steps, 2);
  clock.SetSpeed(0);
  clock.Advance(1);
  EXPECT_EQ(steps, 3) << "speed 0 steps without moving";
  EXPECT_EQ(clock.CurrentTimeInSeconds(), 2);
  clock.Pause();
  clock.Advance(3);
  EXPECT_EQ(steps, 3);
}

TEST_F(TimeManagerTest, TheDayWrapsAtMidnightAndRewindsWrapBothWays) {
  clock.Play();
  // 23:59:59 is second 86399; one more gives 86400, which wraps to 0.
  clock.SetTime(23, 59, 59);
  clock.Advance(1);
  EXPECT_EQ(clock.CurrentTimeInSeconds(), 0);
  EXPECT_EQ(clock.timeOfDay.Hours, 0);
  clock.SetTime(23, 59, 55);
  clock.SetSpeed(10);
  // 86395 + 10 = 86405, which is second 5 of the next day.
  clock.Advance(1);
  EXPECT_EQ(clock.CurrentTimeInSeconds(), 5) << "the seconds beyond midnight carry over";
  clock.RewindBackward();  // 60 s back past midnight
  EXPECT_EQ(clock.CurrentTimeInSeconds(), 86345);
  EXPECT_EQ(clock.timeOfDay.Hours, 0) << "the record follows at the next step";
  // 86345 + 100 = 86445, which wraps to 45.
  clock.RewindForward(100);
  EXPECT_EQ(clock.CurrentTimeInSeconds(), 45);
  // More than two days back: 45 - 172850 = -172805, and adding three days of 86400 gives 86395, or
  // 23:59:55. Adding a single day would leave the time negative.
  clock.RewindBackward(86400 * 2 + 50);
  EXPECT_EQ(clock.CurrentTimeInSeconds(), 86395);
  EXPECT_EQ(clock.GetCurrentTime().hour, 23);
  EXPECT_EQ(clock.GetCurrentTime().second, 55);
  EXPECT_DOUBLE_EQ(clock.GetCurrentTimeSpan().count(), 86395);
}

TEST_F(TimeManagerTest, ListenersLeaveAndTheLocalTimeIsTaken) {
  int steps = 0;
  // Kept in a variable because the same listener has to be given to both calls.
  const TimeManager::Listener listener([&](TimeOfDay&) { ++steps; });
  clock.AddListener(listener);
  clock.RemoveListener(listener);
  clock.Play();
  clock.Advance(1);
  EXPECT_EQ(steps, 0);
  // 03:04:05.5 UTC plus 180 minutes is 06:04:05.5 local time. The running time keeps the half
  // second, while the record holds whole seconds.
  engine::Clock::SetUtcOffsetMinutes(180);
  engine::Clock::SetUtcNow({2026, 5, 4, 3, 4, 5, 500});
  clock.ApplyComputerLocalRealTime();
  EXPECT_FLOAT_EQ(clock.CurrentTimeInSeconds(), 6 * 3600 + 4 * 60 + 5.5f);
  EXPECT_EQ(clock.timeOfDay.Hours, 6);
  EXPECT_EQ(clock.timeOfDay.Minutes, 4);
  EXPECT_EQ(clock.timeOfDay.Seconds, 5);
}

TEST(TimeFieldTest, TextsAreReadAsWholeNumbersWithinTheirRange) {
  // Whole numbers are clamped to 0 up to the maximum, so "-4" reads as 0, and a number too long
  // for an integer type reads as the maximum instead of failing. Blanks around the digits are
  // accepted; empty text, letters and fractions are not read.
  struct Case {
    const char* text;
    int max;
    bool read;
    int value;
  } cases[] = {{"25", 23, true, 23}, {"70", 59, true, 59}, {"5", 59, true, 5},     {"-4", 59, true, 0},
               {" 7 ", 23, true, 7}, {"abc", 23, false, 0}, {"", 23, false, 0},   {"1.5", 23, false, 0},
               {"99999999999999999999", 59, true, 59}};
  for (const Case& c : cases) {
    int value = 0;
    EXPECT_EQ(ReadTimeField(c.text, c.max, value), c.read) << c.text;
    if (c.read) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
  EXPECT_EQ(TwoDigits(5), "05");
  EXPECT_EQ(TwoDigits(0), "00");
  EXPECT_EQ(TwoDigits(10), "10");
  EXPECT_FLOAT_EQ(DayPhaseOfSeconds(43200), 0.275f);
  // Midnight gives the phase of second 1 and not 0, unlike noon, where 43200 / 86400 * 0.55 =
  // 0.275.
  EXPECT_FLOAT_EQ(DayPhaseOfSeconds(0), 0.55f / 86400);
}

class ClockPanelTest : public TimeManagerTest {
 protected:
  // The device time is fixed before the panel is built and activated, because the panel takes the
  // local time when it starts. The short step lets it do so; the clock is paused and does not
  // move.
  void SetUp() override {
    engine::Clock::SetUtcOffsetMinutes(0);
    engine::Clock::SetUtcNow({2026, 1, 2, 9, 8, 7, 0});
    canvas = engine::SceneObject::Create("Canvas");
    controller = &BuildClockPanel(*canvas, clock);
    view = controller->view.Get();
    controller->GetSceneObject().SetActive(true);
    world.Step(0.02f);
  }
  std::string Shown() const {
    return view->_inputFieldHours->GetText() + ":" + view->_inputFieldMinutes->GetText() + ":" +
           view->_inputFieldSeconds->GetText();
  }
  // Fills all three fields before reporting the input once, so the panel reads them as one time.
  void Type(const char* h, const char* m, const char* s) {
    view->_inputFieldHours->SetText(h);
    view->_inputFieldMinutes->SetText(m);
    view->_inputFieldSeconds->SetText(s);
    view->OnInputTime();
  }
  void Click(const char* name) {
    engine::Transform* found = controller->GetSceneObject().GetTransform().Find(name);
    // A failed ASSERT leaves this helper but not the calling test, which goes on with its next
    // line.
    ASSERT_NE(found, nullptr) << name;
    auto* button = found->GetSceneObject().GetComponent<engine::ui::Button>();
    ASSERT_NE(button, nullptr) << name;
    button->onClick.Invoke();
  }
  engine::SceneObject* canvas = nullptr;
  TimeOfDayController* controller = nullptr;
  TimeOfDayView* view = nullptr;
};

TEST_F(ClockPanelTest, ThePanelShowsTheLocalTimePausedAndCorrectsTypedTime) {
  EXPECT_EQ(Shown(), "09:08:07");
  EXPECT_FALSE(clock.TickTime());
  // 25 is cut to 23 and 70 to 59, and 5 is shown with two digits, which makes 86345 seconds.
  Type("25", "70", "5");
  EXPECT_EQ(Shown(), "23:59:05");
  EXPECT_EQ(clock.CurrentTimeInSeconds(), 23 * 3600 + 59 * 60 + 5);
  // Each field is judged alone: hours and seconds keep 23 and 5 while the minutes become 7, so the
  // clock stands at 83225.
  Type("abc", "7", "");  // no number: the last value shows again
  EXPECT_EQ(Shown(), "23:07:05");
  EXPECT_EQ(clock.CurrentTimeInSeconds(), 23 * 3600 + 7 * 60 + 5);
}

TEST_F(ClockPanelTest, TheButtonsPlayPauseAndChangeTheSpeed) {
  Type("10", "00", "00");
  Click("Play");
  EXPECT_TRUE(clock.TickTime());
  clock.Advance(1);
  EXPECT_EQ(Shown(), "10:00:01");
  Click("Faster");
  Click("Faster");
  EXPECT_EQ(clock.Speed(), 3);
  Click("Slower");
  EXPECT_EQ(clock.Speed(), 2);
  // 10:00:00 is second 36000, and the one step taken at speed 1 made it 36001.
  EXPECT_EQ(clock.CurrentTimeInSeconds(), 36001) << "the speed buttons do not move the time";
  Click("Pause");
  EXPECT_FALSE(clock.TickTime());
}

TEST_F(ClockPanelTest, WithLightSyncTheSkyPhaseFollowsTheClock) {
  testing_support::LogCapture log;
  controller->SyncLight();  // no sky controller: nothing happens
  // Created after the panel, so the controller has to find the sky later than at its own start.
  auto* sky = engine::SceneObject::Create("Sun")->AddComponent<AutoIntensity>();
  view->lightSyncToggle->SetIsOn(true);
  Type("12", "00", "00");
  EXPECT_NEAR(sky->Phase(), 0.275f, 1e-6);
  clock.Play();
  clock.Advance(1);
  // One second moves the phase by about 0.0000064, more than the tolerance, so a sky left at noon
  // would fail here.
  EXPECT_NEAR(sky->Phase(), 43201.0f / 86400 * 0.55f, 1e-6);
  view->lightSyncToggle->SetIsOn(false);
  Type("00", "00", "00");
  // The clock is back at midnight, but the phase is still that of 12:00:01.
  EXPECT_NEAR(sky->Phase(), 43201.0f / 86400 * 0.55f, 1e-6) << "without sync the sky stays";
}

TEST_F(TimeManagerTest, TheWindowEditorShowsAndStoresTheWindow) {
  engine::SceneObject* parent = engine::SceneObject::Create("Canvas");
  TimerConditionView& editor = BuildTimerConditionView(*parent);
  editor.GetSceneObject().SetActive(true);
  editor.SetTimeCondition(nullptr);
  EXPECT_FALSE(editor.GetSceneObject().ActiveSelf()) << "no window hides the editor";
  TimeCondition window;
  // The editor works on the caller's window and not on a copy: the edits below appear in it at
  // once.
  editor.SetTimeCondition(&window);
  EXPECT_TRUE(editor.GetSceneObject().ActiveSelf());
  EXPECT_EQ(editor.minHours->GetText(), "-1");
  // Storing a bound also switches the window on, which the test sees without having enabled it.
  editor.SetMinHours("22");
  EXPECT_EQ(window.MinHours, 22);
  EXPECT_TRUE(window.Enabled);
  editor.EnableTimeCondition(false);
  // Text without a number must neither change the bound nor switch the window on again, and the
  // field goes back to the stored value.
  editor.SetMaxMinutes("x5");
  EXPECT_EQ(window.MaxMinutes, -1) << "no number: ignored";
  EXPECT_FALSE(window.Enabled);
  EXPECT_EQ(editor.maxMinutes->GetText(), "-1");
  editor.maxHours->onEndEdit.Invoke("6");
  EXPECT_EQ(window.MaxHours, 6) << "the field's end of edit stores it";
}

}  // namespace
}  // namespace DuduverudIzeriv

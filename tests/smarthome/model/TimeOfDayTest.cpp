// The time of day and its windows: filling from seconds with the wrap at midnight both ways, the
// window test with start only, end only, both and across midnight, the setters, and the window's
// place in the saved listener condition.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/JsonUtility.h"
#include "smarthome/model/SensorRecords.h"
#include "smarthome/model/TimeOfDay.h"

namespace DuduverudIzeriv {
namespace {

// Goes through UpdateFromSeconds, so the window tests read fields filled the same way as in normal
// use. The sum needs a named variable because UpdateFromSeconds takes the value by reference and
// writes the wrapped seconds back into it. For 18:30:59 the sum is 64800 + 1800 + 59 = 66659.
TimeOfDay TimeOfDayAt(float hours, float minutes, float seconds = 0) {
  TimeOfDay t;
  float s = hours * 3600 + minutes * 60 + seconds;
  t.UpdateFromSeconds(s);
  return t;
}

// Midnight belongs to the new day: 86400 wraps to 0, while 86399 stays 23:59:59. Negative input
// counts back from midnight, so -1 becomes 86399, and several days are taken off at once: 3 *
// 86400 + 61 leaves 61, which is 0:01:01. These whole numbers are exact in a float, so the hour,
// minute and second fields can be compared with plain equality.
TEST(TimeOfDayTest, SecondsFillTheRecordAndWrapIntoTheDayBothWays) {
  struct Case {
    float seconds, wrapped, hours, minutes, secs;
  } cases[] = {
      {0, 0, 0, 0, 0},          {45296, 45296, 12, 34, 56}, {86399, 86399, 23, 59, 59},
      {86400, 0, 0, 0, 0},      {86405, 5, 0, 0, 5},        {-1, 86399, 23, 59, 59},
      {-86400 - 60, 86340, 23, 59, 0}, {3 * 86400 + 61, 61, 0, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    TimeOfDay t;
    float value = c.seconds;
    t.UpdateFromSeconds(value);
    EXPECT_FLOAT_EQ(value, c.wrapped) << "the caller's value is wrapped too";
    EXPECT_FLOAT_EQ(t.TotalSectonds, c.wrapped);
    EXPECT_EQ(t.Hours, c.hours);
    EXPECT_EQ(t.Minutes, c.minutes);
    EXPECT_EQ(t.Seconds, c.secs);
    EXPECT_FLOAT_EQ(t.GetSectonds(), c.wrapped);
  }
}

TEST(TimeOfDayTest, WindowsPassAsTheirBoundsSay) {
  TimeCondition endOnly;
  endOnly.Enabled = true;
  // SetTimeAfter fills the Max pair and leaves the Min pair at -1. With that pair alone the window
  // passes from 18:30 on and fails earlier in the day, as the rows for 18:29 and 10:00 show.
  endOnly.SetTimeAfter(18, 30);
  TimeCondition startOnly;
  startOnly.Enabled = true;
  // The mirror case: SetTimeBefore fills the Min pair, and the window passes up to and including
  // 07:00.
  startOnly.SetTimeBefore(7, 0);
  TimeCondition day;
  day.Enabled = true;
  day.SetTimeBetween(8, 15, 17, 45);
  TimeCondition night;  // across midnight: from the start to midnight and from midnight to the end
  night.Enabled = true;
  night.SetTimeBetween(22, 0, 6, 0);
  TimeCondition moment;  // a start equal to its end: that minute only
  moment.Enabled = true;
  moment.SetTimeBetween(12, 0, 12, 0);
  // Noon lies outside the night window, so the row that expects a pass at noon can succeed only
  // because Enabled is false.
  TimeCondition disabled = night;
  disabled.Enabled = false;
  // Both pairs keep their default of -1, which means no bound on that side, so an enabled window
  // without bounds passes.
  TimeCondition unbounded;
  unbounded.Enabled = true;
  struct Case {
    const char* name;
    const TimeCondition* window;
    float hours, minutes;
    bool passes;
  } cases[] = {
      {"end 18:30 at 18:30", &endOnly, 18, 30, true},   {"end at 19:00", &endOnly, 19, 0, true},
      {"end at 18:29", &endOnly, 18, 29, false},        {"end at 10:00", &endOnly, 10, 0, false},
      {"start 07:00 at 06:59", &startOnly, 6, 59, true}, {"start at 07:00", &startOnly, 7, 0, true},
      {"start at 07:01", &startOnly, 7, 1, false},      {"day at 08:15", &day, 8, 15, true},
      {"day at 12:00", &day, 12, 0, true},              {"day at 17:45", &day, 17, 45, true},
      {"day at 08:14", &day, 8, 14, false},             {"day at 17:46", &day, 17, 46, false},
      {"night at 22:00", &night, 22, 0, true},          {"night at 23:30", &night, 23, 30, true},
      {"night at 00:00", &night, 0, 0, true},           {"night at 06:00", &night, 6, 0, true},
      {"night at 06:01", &night, 6, 1, false},          {"night at 12:00", &night, 12, 0, false},
      {"night at 21:59", &night, 21, 59, false},        {"disabled at noon", &disabled, 12, 0, true},
      {"no bounds", &unbounded, 3, 0, true},            {"moment at 12:00", &moment, 12, 0, true},
      {"moment at 12:01", &moment, 12, 1, false},       {"moment at 11:59", &moment, 11, 59, false},
  };
  // Asking at second 59 shows that bounds are compared by the minute and include the whole of it:
  // the day window still passes at 17:45:59 and fails at 17:46:59. A comparison by total seconds
  // would fail the rows that stand on an end bound.
  for (const Case& c : cases) EXPECT_EQ(c.window->CheckTimeCondition(TimeOfDayAt(c.hours, c.minutes, 59)), c.passes) << c.name;
}

// Both pairs are filled first, so a setter that wrote its own pair and forgot to put the other
// back to -1 would leave 3:04 or 5:06 behind and be caught.
TEST(TimeOfDayTest, SettersSetTheirBoundsAndClearTheOthers) {
  TimeCondition w;
  w.SetTimeBetween(1, 2, 3, 4);
  w.SetTimeBefore(5, 6);
  EXPECT_EQ(w.MinHours, 5);
  EXPECT_EQ(w.MinMinutes, 6);
  EXPECT_EQ(w.MaxHours, -1);
  EXPECT_EQ(w.MaxMinutes, -1);
  w.SetTimeAfter(7, 8);
  EXPECT_EQ(w.MinHours, -1);
  EXPECT_EQ(w.MinMinutes, -1);
  EXPECT_EQ(w.MaxHours, 7);
  EXPECT_EQ(w.MaxMinutes, 8);
  w.Enabled = true;
  w.ResetCondition();
  EXPECT_TRUE(w.Enabled) << "a reset keeps the window in force";
  EXPECT_EQ(w.MaxHours, -1);
  EXPECT_EQ(w.MaxMinutes, -1);
}

TEST(TimeOfDayTest, TheConditionRecordCarriesItsWindow) {
  ListenerCondition condition;
  // The whole text is compared, so a renamed, added or reordered key breaks this check.
  // ConditionResult has no key in it, and an unset window is written with its -1 values.
  EXPECT_EQ(engine::JsonUtility::ToJson(condition),
            R"({"predicate":0,"paramName":"","paramValue":0,"predicateValue":0,"listenerId":"","paramToListen":"",)"
            R"("timeCondition":{"Enabled":false,"MinHours":-1,"MinMinutes":-1,"MaxHours":-1,"MaxMinutes":-1}})");
  condition.listenerId = "lamp";
  condition.timeCondition.Enabled = true;
  condition.timeCondition.SetTimeBetween(22, 0, 6, 30);
  // Set to true so that the false read back below shows the field was left out of the text and
  // took its default.
  condition.ConditionResult = true;
  SesnorSerializeData record;
  record.listenerConditions.push_back(condition);
  const auto back = engine::JsonUtility::FromJson<SesnorSerializeData>(engine::JsonUtility::ToJson(record));
  ASSERT_EQ(back.listenerConditions.size(), 1u);
  const TimeCondition& w = back.listenerConditions[0].timeCondition;
  EXPECT_TRUE(w.Enabled);
  EXPECT_EQ(w.MinHours, 22);
  EXPECT_EQ(w.MaxMinutes, 30);
  EXPECT_FALSE(back.listenerConditions[0].ConditionResult) << "the last outcome is not written";
  EXPECT_TRUE(SesnorSerializeData{}.IsEmpty());
}

}  // namespace
}  // namespace DuduverudIzeriv

/*
 * Folds a seconds count into one day, splits it into clock fields and sets the bounds of a time
 * window. The setters mark an unused bound with -1, the exact value CheckTimeCondition tests for,
 * and leave Enabled alone.
 */
#include "smarthome/model/TimeOfDay.h"

#include <cmath>

namespace DuduverudIzeriv {

float WrapDaySeconds(float seconds) {
  if (!std::isfinite(seconds)) return 0;
  if (seconds >= 0 && seconds < kSecondsPerDay) return seconds;
  // fmod keeps the sign of its input: -10 stays -10 and becomes 86390 below, while 90000 gives
  // 3600.
  float wrapped = std::fmod(seconds, kSecondsPerDay);
  if (wrapped < 0) wrapped += kSecondsPerDay;
  // A tiny negative value rounds up to a whole day.
  return wrapped >= kSecondsPerDay ? 0 : wrapped;
}

void TimeOfDay::UpdateFromSeconds(float& seconds) {
  seconds = WrapDaySeconds(seconds);
  // The fraction is dropped for the clock fields only: 3725.5 gives 1, 2 and 5, and TotalSectonds
  // keeps 3725.5.
  const int whole = static_cast<int>(seconds);
  Hours = static_cast<float>(whole / 3600);
  Minutes = static_cast<float>(whole / 60 % 60);
  Seconds = static_cast<float>(whole % 60);
  TotalSectonds = seconds;
}

void TimeCondition::SetTimeBefore(float minHours, float minMinutes) {
  MinHours = minHours;
  MinMinutes = minMinutes;
  MaxHours = MaxMinutes = -1;
}

void TimeCondition::SetTimeAfter(float maxHours, float maxMinutes) {
  MaxHours = maxHours;
  MaxMinutes = maxMinutes;
  MinHours = MinMinutes = -1;
}

void TimeCondition::SetTimeBetween(float minHours, float minMinutes, float maxHours, float maxMinutes) {
  MinHours = minHours;
  MinMinutes = minMinutes;
  MaxHours = maxHours;
  MaxMinutes = maxMinutes;
}

void TimeCondition::ResetCondition() { MinHours = MinMinutes = MaxHours = MaxMinutes = -1; }

}  // namespace DuduverudIzeriv

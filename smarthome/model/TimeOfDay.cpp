#include "smarthome/model/TimeOfDay.h"

#include <cmath>

namespace DuduverudIzeriv {

float WrapDaySeconds(float seconds) {
  if (!std::isfinite(seconds)) return 0;
  if (seconds >= 0 && seconds < kSecondsPerDay) return seconds;
  float wrapped = std::fmod(seconds, kSecondsPerDay);
  if (wrapped < 0) wrapped += kSecondsPerDay;
  // A tiny negative value rounds up to a whole day.
  return wrapped >= kSecondsPerDay ? 0 : wrapped;
}

void TimeOfDay::UpdateFromSeconds(float& seconds) {
  seconds = WrapDaySeconds(seconds);
  const int whole = static_cast<int>(seconds);
  Hours = static_cast<float>(whole / 3600);
  Minutes = static_cast<float>(whole / 60 % 60);
  Seconds = static_cast<float>(whole % 60);
  TotalSectonds = seconds;
}

namespace {

// Hours and minutes compared as one number of minutes.
float MinutesOf(float hours, float minutes) { return hours * 60 + minutes; }

}  // namespace

bool TimeCondition::CheckTimeCondition(const TimeOfDay& time) const {
  if (!Enabled) return true;
  const bool hasStart = MinHours != -1, hasEnd = MaxHours != -1;
  if (!hasStart && !hasEnd) return true;
  const float now = MinutesOf(time.Hours, time.Minutes);
  const float start = MinutesOf(MinHours, MinMinutes), end = MinutesOf(MaxHours, MaxMinutes);
  if (!hasEnd) return time.Hours < MinHours || (time.Hours == MinHours && time.Minutes <= MinMinutes);
  if (!hasStart) return time.Hours > MaxHours || (time.Hours == MaxHours && time.Minutes >= MaxMinutes);
  if (start <= end) return now >= start && now <= end;
  return now >= start || now <= end;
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

#pragma once
// The simulated time of day of the planner's clock and the time window a listener condition may
// carry. Seconds count from the simulated midnight and wrap modulo one day (86400) both ways.

#include <bit>
#include <cstdint>

#include "engine/core/JsonRecord.h"

namespace DuduverudIzeriv {

inline constexpr float kSecondsPerDay = 86400;

// Brings any seconds value into 0 .. 86400 (exclusive): a day later or earlier is the same time.
float WrapDaySeconds(float seconds);

struct TimeOfDay {
  float Hours = 0, Minutes = 0, Seconds = 0;  // whole numbers, hours 0..23
  float TotalSectonds = 0;                    // the seconds value it was last filled from

  // Wraps `seconds` into the day (also in the caller's variable), then fills the record.
  void UpdateFromSeconds(float& seconds);
  float GetSectonds() const { return Seconds + Hours * 3600 + Minutes * 60; }
};

// A window of hours and minutes; -1 leaves its start or its end unset. Seconds are not compared.
struct TimeCondition : engine::JsonRecord {
  bool Enabled = false;
  float MinHours = -1, MinMinutes = -1;
  float MaxHours = -1, MaxMinutes = -1;

  // Passes when disabled or unbounded. Only a start: the time is at or before it; only an end:
  // at or after it. Both: at or after the start and at or before the end; a start after the end
  // spans midnight (from the start to midnight and from midnight to the end).
  bool CheckTimeCondition(const TimeOfDay& time) const;
  void SetTimeBefore(float minHours, float minMinutes);
  void SetTimeAfter(float maxHours, float maxMinutes);
  void SetTimeBetween(float minHours, float minMinutes, float maxHours, float maxMinutes);
  void ResetCondition();

  void Fields(engine::JsonFields& f) override {
    f("Enabled", Enabled);
    f("MinHours", MinHours);
    f("MinMinutes", MinMinutes);
    f("MaxHours", MaxHours);
    f("MaxMinutes", MaxMinutes);
  }
};

inline bool TimeCondition::CheckTimeCondition(const TimeOfDay& time) const {
  // Hours and minutes are compared as one number of minutes. The kind of window (which bounds
  // are set) is a branch: a scene's windows are few kinds and mostly the same. Within a window of
  // both bounds nothing branches: whether it spans midnight differs from window to window.
  // An unset bound is exactly -1, and no other float equals -1, so its bits tell it.
  constexpr std::uint32_t unset = std::bit_cast<std::uint32_t>(-1.0f);
  const bool hasStart = std::bit_cast<std::uint32_t>(MinHours) != unset;
  const bool hasEnd = std::bit_cast<std::uint32_t>(MaxHours) != unset;
  const float now = time.Hours * 60 + time.Minutes;
  const float start = MinHours * 60 + MinMinutes, end = MaxHours * 60 + MaxMinutes;
  // At or after the start and at or before the end; a start after the end spans midnight, so
  // then either is enough. Both hold or one holds and the window spans midnight: two of three.
  const int afterStart = now >= start, beforeEnd = now <= end, acrossMidnight = start > end;
  const bool between = afterStart + beforeEnd + acrossMidnight >= 2;
  const bool startOnly = now <= start;  // at or before the start
  const bool endOnly = now >= end;      // at or after the end
  const bool passes = hasStart ? (hasEnd ? between : startOnly) : (hasEnd ? endOnly : true);
  return !Enabled | passes;
}

}  // namespace DuduverudIzeriv

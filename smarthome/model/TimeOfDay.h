#pragma once
// The simulated time of day of the planner's clock and the time window a listener condition may
// carry. Seconds count from the simulated midnight and wrap modulo one day (86400) both ways.

#include <bit>
#include <cstdint>

#if defined(__SSE2__)
#include <xmmintrin.h>
#endif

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
  if (!Enabled) return true;
  // Hours and minutes are compared as one number of minutes. The kind of window (which bounds
  // are set) is a branch: a scene's windows are few kinds and mostly the same. Within a window of
  // both bounds nothing branches: whether it spans midnight differs from window to window.
  // An unset bound is exactly -1, and no other float equals -1, so its bits tell it.
  constexpr std::uint32_t unset = std::bit_cast<std::uint32_t>(-1.0f);
  const bool hasStart = std::bit_cast<std::uint32_t>(MinHours) != unset;
  const bool hasEnd = std::bit_cast<std::uint32_t>(MaxHours) != unset;
#if defined(__SSE2__)
  // Both bounds in minutes at once, and the three tests of a window of both bounds (at or after
  // the start, the start at or before the end, at or before the end) in one compare.
  const __m128 now = _mm_set1_ps(time.Hours * 60 + time.Minutes);
  const __m128 scaled = _mm_mul_ps(_mm_setr_ps(MinHours, MinMinutes, MaxHours, MaxMinutes), _mm_setr_ps(60, 1, 60, 1));
  const __m128 bounds = _mm_add_ps(scaled, _mm_shuffle_ps(scaled, scaled, _MM_SHUFFLE(2, 3, 0, 1)));  // s s e e
  if (hasStart & hasEnd) {
    const __m128 left = _mm_shuffle_ps(bounds, now, _MM_SHUFFLE(0, 0, 0, 0));  // start, start, now, now
    const __m128 right = _mm_move_ss(_mm_shuffle_ps(bounds, bounds, _MM_SHUFFLE(2, 2, 2, 2)), now);  // now, end, end
    // Bit 0: at or after the start; bit 1: the start at or before the end (else the window spans
    // midnight); bit 2: at or before the end. Within the day it takes both tests, across
    // midnight either: the bit patterns 7, and 1, 4, 5.
    const int tests = _mm_movemask_ps(_mm_cmple_ps(left, right)) & 7;
    return (0xB2 >> tests) & 1;
  }
  const float minutes = _mm_cvtss_f32(now);
  if (hasStart) return minutes <= _mm_cvtss_f32(bounds);                          // only a start: at or before it
  if (hasEnd) return minutes >= _mm_cvtss_f32(_mm_movehl_ps(bounds, bounds));    // only an end: at or after it
  return true;
#else
  const float now = time.Hours * 60 + time.Minutes;
  const float start = MinHours * 60 + MinMinutes, end = MaxHours * 60 + MaxMinutes;
  if (hasStart & hasEnd) {
    // At or after the start and at or before the end; a start after the end spans midnight, so
    // then either is enough. Both hold, or one holds and the window spans midnight: two of the
    // three, which the sum's upper bit tells (0..3 halved).
    const unsigned afterStart = now >= start, beforeEnd = now <= end, acrossMidnight = start > end;
    return (afterStart + beforeEnd + acrossMidnight) >> 1;
  }
  if (hasStart) return now <= start;  // only a start: at or before it
  if (hasEnd) return now >= end;      // only an end: at or after it
  return true;
#endif
}

}  // namespace DuduverudIzeriv

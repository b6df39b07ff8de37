#pragma once
// Clock: the wall clock and the date texts of the orders and estimates. The present moment and
// the local offset from UTC come from the system unless set (tests set both). Dates are plain
// calendar values without time zones; ticks count 100-nanosecond intervals since 0001-01-01 00:00.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct DateTime {
  int year = 1, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0;
  int millisecond = 0;

  // 100-ns intervals since 0001-01-01 00:00:00 of the same calendar.
  std::int64_t Ticks() const;
  static DateTime FromTicks(std::int64_t ticks);
  bool operator==(const DateTime&) const = default;
  auto operator<=>(const DateTime& other) const { return Ticks() <=> other.Ticks(); }
};

class Clock {
 public:
  // The local time now: the UTC moment (the system's or the set one) plus the local offset.
  static DateTime LocalNow();
  static DateTime UtcNow();
  // Minutes east of UTC of the local time.
  static int UtcOffsetMinutes();

  // Tests: a fixed UTC moment and offset; ClearOverrides returns to the system clock.
  static void SetUtcNow(const DateTime& utc);
  static void SetUtcOffsetMinutes(int minutes);
  static void ClearOverrides();
};

// "dd/MM/yyyy".
std::string FormatDayMonthYear(const DateTime& date);
// The general date and time of the culture ru-RU: "dd.MM.yyyy H:mm:ss".
std::string FormatRuGeneral(const DateTime& date);
// "yyyy-MM-dd HH:mm:ss".
std::string FormatInvariant(const DateTime& date);
// The offset as "+03:00" / "-05:30" / "+00:00".
std::string FormatUtcOffset(int minutes);
// Exactly "yyyy-MM-dd HH:mm:ss" with a real calendar date and time; none otherwise.
std::optional<DateTime> ParseInvariant(std::string_view text);
// Exactly "dd.MM.yyyy H:mm:ss" (hours of one or two digits); none otherwise.
std::optional<DateTime> ParseRuGeneral(std::string_view text);

}  // namespace engine

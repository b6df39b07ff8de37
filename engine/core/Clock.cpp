/*
 * Converts between calendar fields and 100-nanosecond ticks, tells the present UTC and local time,
 * and writes and reads date texts. The two civil-day functions carry the calendar arithmetic for
 * the tick conversions and for the system's UTC offset. Both overrides share one mutex and take
 * precedence over the system's values. The parsers move one position through the text and check
 * the calendar last.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace engine {
namespace {

constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kTicksPerDay = kTicksPerSecond * 86400;

// Days from 0001-01-01 of the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(int y, int m, int d) {
  // Years are counted from March, so a leap day falls at the year's end; January and February
  // belong to the year before.
  y -= m <= 2;
  // An era is 400 years, or 146097 days. Subtracting 399 rounds negative years down, where plain
  // division would round toward zero.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // Five months from March have 153 days, and the formula spreads them as 31, 30, 31, 30, 31. For
  // 1 April it gives (153 * 1 + 2) / 5 = 31 days since 1 March.
  const unsigned doy = (153 * static_cast<unsigned>(m + (m > 2 ? -3 : 9)) + 2) / 5 + static_cast<unsigned>(d) - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 719162 days lie between 0001-01-01 and 1970-01-01.
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468 + 719162;
}

void CivilFromDays(std::int64_t days, int& y, int& m, int& d) {
  // Moves the origin to 0000-03-01, 306 days earlier, so day 0 becomes 306 and comes out as 1
  // January of year 1.
  const std::int64_t z = days - 719162 + 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes out the leap days before dividing by 365. On an era's last day, 146096, this is (146096
  // - 100 + 4 - 1) / 365 = 399; without the last term it would be 400.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // January and February return to the calendar year that follows their March-based one.
  y = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2));
}

int DaysInMonth(int y, int m) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (m == 2 && ((y % 4 == 0 && y % 100 != 0) || y % 400 == 0)) return 29;
  return kDays[m - 1];
}

// The month is tested before DaysInMonth uses it as a table index, so this order must stay.
bool Valid(const DateTime& t) {
  return t.year >= 1 && t.year <= 9999 && t.month >= 1 && t.month <= 12 && t.day >= 1 &&
         t.day <= DaysInMonth(t.year, t.month) && t.hour >= 0 && t.hour < 24 && t.minute >= 0 && t.minute < 60 &&
         t.second >= 0 && t.second < 60;
}

std::mutex& OverrideMutex() {
  static std::mutex m;
  return m;
}
// Returns a bare reference without locking; callers hold OverrideMutex while they use it, as with
// OffsetOverride.
std::optional<DateTime>& UtcOverride() {
  static std::optional<DateTime> value;
  return value;
}
std::optional<int>& OffsetOverride() {
  static std::optional<int> value;
  return value;
}

// Breaks one instant down as local time and as UTC and subtracts them in minutes. Whole day counts
// keep this right across midnight: 01:00 on 1 January against 22:00 on 31 December gives 1440 + 60
// - 1320 = 180.
int SystemOffsetMinutes() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  std::tm utc{};
  localtime_r(&now, &local);
  gmtime_r(&now, &utc);
  const std::int64_t l = DaysFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) * 1440 +
                         local.tm_hour * 60 + local.tm_min;
  const std::int64_t u =
      DaysFromCivil(utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday) * 1440 + utc.tm_hour * 60 + utc.tm_min;
  return static_cast<int>(l - u);
}

// Reads exactly `count` digits (or 1..count when `atLeastOne`) at `pos`.
bool Digits(std::string_view text, std::size_t& pos, int minCount, int maxCount, int& out) {
  // A digit beyond maxCount stays unread, for the caller's next check to refuse. On failure pos
  // and out may already have changed, so callers give up at once.
  int n = 0, value = 0;
  while (pos < text.size() && n < maxCount && text[pos] >= '0' && text[pos] <= '9') {
    value = value * 10 + (text[pos] - '0');
    ++pos;
    ++n;
  }
  out = value;
  return n >= minCount;
}

bool Expect(std::string_view text, std::size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

}  // namespace

// Does not check the fields. 0001-01-02 00:00:01.005 gives 864,000,000,000 + 10,000,000 + 50,000
// ticks.
std::int64_t DateTime::Ticks() const {
  const std::int64_t days = DaysFromCivil(year, month, day);
  return days * kTicksPerDay + (static_cast<std::int64_t>(hour) * 3600 + minute * 60 + second) * kTicksPerSecond +
         static_cast<std::int64_t>(millisecond) * 10'000;
}

DateTime DateTime::FromTicks(std::int64_t ticks) {
  DateTime t;
  std::int64_t days = ticks / kTicksPerDay;
  std::int64_t rest = ticks % kTicksPerDay;
  // Division rounds toward zero, so a negative remainder borrows a day: -1 tick is the last moment
  // of the day before 0001-01-01. Anything finer than a millisecond is dropped below.
  if (rest < 0) {
    rest += kTicksPerDay;
    --days;
  }
  CivilFromDays(days, t.year, t.month, t.day);
  const std::int64_t seconds = rest / kTicksPerSecond;
  t.hour = static_cast<int>(seconds / 3600);
  t.minute = static_cast<int>(seconds / 60 % 60);
  t.second = static_cast<int>(seconds % 60);
  t.millisecond = static_cast<int>(rest % kTicksPerSecond / 10'000);
  return t;
}

DateTime Clock::UtcNow() {
  {
    // The set moment is copied out under the lock, which is released before the system clock is
    // read.
    std::lock_guard<std::mutex> lock(OverrideMutex());
    if (UtcOverride()) return *UtcOverride();
  }
  const auto now = std::chrono::system_clock::now();
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
  // 1970-01-01 in ticks.
  const std::int64_t epoch = DaysFromCivil(1970, 1, 1) * kTicksPerDay;
  return DateTime::FromTicks(epoch + static_cast<std::int64_t>(ms) * 10'000);
}

int Clock::UtcOffsetMinutes() {
  {
    std::lock_guard<std::mutex> lock(OverrideMutex());
    if (OffsetOverride()) return *OffsetOverride();
  }
  return SystemOffsetMinutes();
}

// Adding the offset in ticks carries into day, month and year: 2024-12-31 23:30 with 180 minutes
// gives 2025-01-01 02:30.
DateTime Clock::LocalNow() {
  return DateTime::FromTicks(UtcNow().Ticks() + static_cast<std::int64_t>(UtcOffsetMinutes()) * 60 * kTicksPerSecond);
}

// The moment stands still until it is set again or cleared; the offset is overridden separately.
void Clock::SetUtcNow(const DateTime& utc) {
  std::lock_guard<std::mutex> lock(OverrideMutex());
  UtcOverride() = utc;
}

void Clock::SetUtcOffsetMinutes(int minutes) {
  std::lock_guard<std::mutex> lock(OverrideMutex());
  OffsetOverride() = minutes;
}

void Clock::ClearOverrides() {
  std::lock_guard<std::mutex> lock(OverrideMutex());
  UtcOverride().reset();
  OffsetOverride().reset();
}

std::string FormatDayMonthYear(const DateTime& t) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d", t.day, t.month, t.year);
  return buffer;
}

std::string FormatRuGeneral(const DateTime& t) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%02d.%02d.%04d %d:%02d:%02d", t.day, t.month, t.year, t.hour, t.minute,
                t.second);
  return buffer;
}

// Fixed widths make texts of years 1 to 9999 sort in order of time; milliseconds are left out.
std::string FormatInvariant(const DateTime& t) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                t.second);
  return buffer;
}

std::string FormatUtcOffset(int minutes) {
  const char sign = minutes < 0 ? '-' : '+';
  // The sign is removed before dividing, so -330 gives 5 and 30 and prints as "-05:30".
  const int m = minutes < 0 ? -minutes : minutes;
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%c%02d:%02d", sign, m / 60 % 100, m % 60);
  return buffer;
}

std::optional<DateTime> ParseInvariant(std::string_view text) {
  DateTime t;
  std::size_t pos = 0;
  // Each step starts where the last one stopped. The size test refuses trailing text, and Valid
  // runs once all fields are filled; milliseconds stay 0.
  if (!Digits(text, pos, 4, 4, t.year) || !Expect(text, pos, '-') || !Digits(text, pos, 2, 2, t.month) ||
      !Expect(text, pos, '-') || !Digits(text, pos, 2, 2, t.day) || !Expect(text, pos, ' ') ||
      !Digits(text, pos, 2, 2, t.hour) || !Expect(text, pos, ':') || !Digits(text, pos, 2, 2, t.minute) ||
      !Expect(text, pos, ':') || !Digits(text, pos, 2, 2, t.second) || pos != text.size() || !Valid(t))
    return std::nullopt;
  return t;
}

std::optional<DateTime> ParseRuGeneral(std::string_view text) {
  DateTime t;
  std::size_t pos = 0;
  // Only the hour may have one digit, matching what FormatRuGeneral writes. "29.02.2023 9:05:03"
  // has the right form, but Valid refuses it because that February has 28 days.
  if (!Digits(text, pos, 2, 2, t.day) || !Expect(text, pos, '.') || !Digits(text, pos, 2, 2, t.month) ||
      !Expect(text, pos, '.') || !Digits(text, pos, 4, 4, t.year) || !Expect(text, pos, ' ') ||
      !Digits(text, pos, 1, 2, t.hour) || !Expect(text, pos, ':') || !Digits(text, pos, 2, 2, t.minute) ||
      !Expect(text, pos, ':') || !Digits(text, pos, 2, 2, t.second) || pos != text.size() || !Valid(t))
    return std::nullopt;
  return t;
}

}  // namespace engine

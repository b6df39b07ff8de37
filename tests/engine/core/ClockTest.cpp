// The wall clock and the date texts: ticks since 0001-01-01 both ways, the "dd/MM/yyyy", ru-RU
// general, invariant and offset texts, the exact invariant and ru-RU reads (wrong shapes and
// impossible dates refused), and the set moment and offset of tests.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Clock.h"

namespace {

using engine::Clock;
using engine::DateTime;

// One day is 86,400 seconds of 10,000,000 ticks, which gives the 864,000,000,000 expected for 2
// January of year 1.
TEST(Clock, TicksCountHundredNanosecondsSinceTheFirstDayOfYearOne) {
  EXPECT_EQ((DateTime{1, 1, 1, 0, 0, 0}).Ticks(), 0);
  EXPECT_EQ((DateTime{1, 1, 2, 0, 0, 0}).Ticks(), 864'000'000'000LL);
  EXPECT_EQ((DateTime{2020, 1, 1, 0, 0, 0}).Ticks(), 637'134'336'000'000'000LL);
  EXPECT_EQ((DateTime{1970, 1, 1, 0, 0, 0}).Ticks(), 621'355'968'000'000'000LL);
  // The round trip covers the last millisecond of a leap day, the last day of a year, and 1 March
  // 2100, which follows 28 February because 2100 is not a leap year.
  for (const DateTime t : {DateTime{2024, 2, 29, 23, 59, 59, 999}, DateTime{1999, 12, 31, 0, 0, 1},
                           DateTime{2100, 3, 1, 12, 30, 0}, DateTime{1, 1, 1, 0, 0, 0}})
    EXPECT_EQ(DateTime::FromTicks(t.Ticks()), t) << engine::FormatInvariant(t);
  EXPECT_LT((DateTime{2026, 3, 5, 9, 0, 0}), (DateTime{2026, 3, 5, 10, 0, 0}));
}

TEST(Clock, DateTextsHaveTheirFixedShapes) {
  const DateTime march{2026, 3, 5, 9, 7, 3};
  EXPECT_EQ(engine::FormatDayMonthYear(march), "05/03/2026");
  // Only this form leaves the hour unpadded: 9 stays "9" while the minute 7 becomes "07".
  EXPECT_EQ(engine::FormatRuGeneral(march), "05.03.2026 9:07:03");
  EXPECT_EQ(engine::FormatRuGeneral(DateTime{2026, 12, 28, 23, 5, 0}), "28.12.2026 23:05:00");
  EXPECT_EQ(engine::FormatInvariant(march), "2026-03-05 09:07:03");
  EXPECT_EQ(engine::FormatUtcOffset(180), "+03:00");
  EXPECT_EQ(engine::FormatUtcOffset(0), "+00:00");
  // The sign belongs to the whole offset: -330 minutes is 5 * 60 + 30 behind, so the minutes carry
  // no second minus.
  EXPECT_EQ(engine::FormatUtcOffset(-330), "-05:30");
}

TEST(Clock, TheExactReadsTakeOnlyTheirShapeAndRealDates) {
  EXPECT_EQ(engine::ParseInvariant("2026-03-05 09:07:03"), (DateTime{2026, 3, 5, 9, 7, 3}));
  EXPECT_EQ(engine::ParseInvariant("2024-02-29 00:00:00"), (DateTime{2024, 2, 29, 0, 0, 0}));
  // The last text has the right length and separators, so only a check of the digits can refuse
  // it.
  for (const char* bad : {"", "2026-03-05", "2026-3-05 09:07:03", "2026-03-05T09:07:03", "2026-03-05 09:07:03Z",
                          "2026-02-30 10:00:00", "2023-02-29 10:00:00", "2026-13-01 10:00:00", "2026-03-05 24:00:00",
                          "2026-03-05 9:07:03", " 2026-03-05 09:07:03", "abcd-ef-gh ij:kl:mn"})
    EXPECT_FALSE(engine::ParseInvariant(bad)) << bad;
  // The hour may have one or two digits here, but day and month need two, and the list below
  // refuses a three-digit hour.
  EXPECT_EQ(engine::ParseRuGeneral("05.03.2026 9:07:03"), (DateTime{2026, 3, 5, 9, 7, 3}));
  EXPECT_EQ(engine::ParseRuGeneral("28.12.2026 23:05:00"), (DateTime{2026, 12, 28, 23, 5, 0}));
  for (const char* bad : {"5.03.2026 9:07:03", "05.03.2026 123:07:03", "05/03/2026 9:07:03", "31.04.2026 9:00:00"})
    EXPECT_FALSE(engine::ParseRuGeneral(bad)) << bad;
  const DateTime t{2026, 12, 28, 7, 8, 9};
  EXPECT_EQ(engine::ParseRuGeneral(engine::FormatRuGeneral(t)), t) << "the shown text reads back to the moment";
}

TEST(Clock, ASetMomentAndOffsetGiveTheLocalTime) {
  // The moment and offset are state of the Clock class itself, so they outlive this test unless
  // ClearOverrides runs.
  Clock::SetUtcNow(DateTime{2026, 12, 31, 22, 30, 0});
  Clock::SetUtcOffsetMinutes(180);
  EXPECT_EQ(Clock::UtcNow(), (DateTime{2026, 12, 31, 22, 30, 0}));
  EXPECT_EQ(Clock::LocalNow(), (DateTime{2027, 1, 1, 1, 30, 0})) << "three hours east passes midnight";
  // Ten hours back from 22:30 is 12:30 on the same day, so a negative offset is subtracted from
  // the same UTC moment.
  Clock::SetUtcOffsetMinutes(-600);
  EXPECT_EQ(Clock::LocalNow(), (DateTime{2026, 12, 31, 12, 30, 0}));
  Clock::ClearOverrides();
  const DateTime now = Clock::UtcNow();
  EXPECT_GE(now.year, 2024) << "the system clock is back";
}

}  // namespace

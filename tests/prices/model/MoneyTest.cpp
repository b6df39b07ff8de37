// Money: prices taken to the kopeck, summed exactly and written without an exponent, a sum with its
// currency after a space.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "prices/model/Money.h"

namespace DuduverudIzeriv {
namespace {

// Works through an amount held as a whole number of kopecks: conversion from rubles, text, sums
// and the upper bound. Values enter by FromRubles, are added as integers and leave by ToText,
// Rubles or SumText, so rounding happens once, on entry.
TEST(Money, APriceIsTakenToTheKopeckAndWrittenInFullWithADecimalComma) {
  struct Case {
    double rubles;
    std::int64_t kopecks;
    const char* text;
  };
  // Rubles are rounded, not cut: 0.005 is half a kopeck and becomes 1, while 0.004 becomes 0.
  // Values that are not finite give 0, and huge finite ones stop at the bound on their own side of
  // zero.
  const Case cases[] = {
      {0, 0, "0"},
      {1200, 120000, "1200"},
      {1200.5, 120050, "1200,5"},
      {3.05, 305, "3,05"},
      {-3.05, -305, "-3,05"},
      {0.004, 0, "0"},
      {0.005, 1, "0,01"},
      {42731220, 4273122000, "42731220"},
      {42731220.37, 4273122037, "42731220,37"},
      {1e13, 1'000'000'000'000'000, "10000000000000"},
      {std::numeric_limits<double>::quiet_NaN(), 0, "0"},
      {std::numeric_limits<double>::infinity(), 0, "0"},
      {1e300, Money::kMaxKopecks, "90000000000000"},
      {-1e300, -Money::kMaxKopecks, "-90000000000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const Money m = Money::FromRubles(c.rubles);
    EXPECT_EQ(m.Kopecks(), c.kopecks);
    EXPECT_EQ(m.ToText(), c.text);
  }
}

TEST(Money, SumsAreExactWhereFloatsDrift) {
  Money tenth;
  // Each 0.1 becomes exactly 10 kopecks before it is added, so a thousand of them make 10000.
  for (int i = 0; i < 1000; ++i) tenth += Money::FromRubles(0.1);
  EXPECT_EQ(tenth.Kopecks(), 10000);
  float drifting = 0;
  for (int i = 0; i < 1000; ++i) drifting += 0.1f;
  EXPECT_NE(drifting, 100.0f) << "the float sum the amount replaces";

  // Floats of this size lie 4 apart, so a float sum would lose the half ruble.
  Money big = Money::FromRubles(42731220) + Money::FromRubles(0.5);
  EXPECT_EQ(big.ToText(), "42731220,5");
  EXPECT_DOUBLE_EQ(big.Rubles(), 42731220.5);
  // Held at the bound instead of wrapping around.
  Money most = Money::FromKopecks(Money::kMaxKopecks);
  most += most;
  EXPECT_EQ(most.Kopecks(), Money::kMaxKopecks);
}

TEST(Money, ASumIsWrittenWithASpaceBeforeItsCurrency) {
  struct Case {
    std::string amount, currency, text;
  };
  const Case cases[] = {
      {"72710", "руб.", "72710 руб."},
      {"1200,5", "руб.", "1200,5 руб."},
      {"0", "руб.", "0 руб."},
      {"350", "", "350"},
      {"", "руб.", ""},  // no price: no lone currency
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount + "|" + c.currency);
    EXPECT_EQ(SumText(c.amount, c.currency), c.text);
  }
  // The overload for an amount writes it by the same rules: 26500 + 1150 gives 27650.
  EXPECT_EQ(SumText(Money::FromRubles(26500) + Money::FromRubles(1150), "руб."), "27650 руб.");
}

}  // namespace
}  // namespace DuduverudIzeriv

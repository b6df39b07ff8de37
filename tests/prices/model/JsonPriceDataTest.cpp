// Prices read from texts and from the price-list envelope: invariant numbers with "." or ",";
// numbers that are no price (not finite, negative) are refused with a reason.

#include <gtest/gtest.h>

#include <string>

#include "prices/model/JsonPriceData.h"

namespace DuduverudIzeriv {
namespace {

// Feeds single texts to the price parser and whole envelopes to TryRead, and expects both to hold
// to the same idea of a price. Each target is filled with a marker value beforehand, so a write
// made during a refused read would show.
TEST(PriceTexts, OnlyFiniteNumbersOfZeroOrMoreArePrices) {
  struct Case {
    const char* text;
    bool taken;
    float price;
  };
  // 1e39 is finite as a double but above the largest float, about 3.4e38, so it is refused. A unit
  // after the number refuses the text too, while blanks around it do not.
  const Case cases[] = {
      {"1200", true, 1200},   {" 12,5 ", true, 12.5f}, {"+3.25", true, 3.25f}, {"0", true, 0},
      {"NaN", false, 0},      {"nan", false, 0},       {"Infinity", false, 0}, {"inf", false, 0},
      {"-inf", false, 0},     {"-5", false, 0},        {"1e39", false, 0},     {"", false, 0},
      {"12 руб.", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // No accepted case expects 7, so a price still at 7 proves that nothing was written.
    float price = 7;
    EXPECT_EQ(ParseInvariantPrice(c.text, price), c.taken);
    EXPECT_FLOAT_EQ(price, c.taken ? c.price : 7.0f) << "a refused text leaves the price as it was";
  }
}

TEST(PriceTexts, AnEnvelopeWithAPriceThatIsNoPriceIsRefusedWithItsKey) {
  const char* refused[] = {
      R"({"pricesDictionary":{"Стол":"NaN"}})",
      R"({"pricesDictionary":{"Стол":"-inf"}})",
      R"({"pricesDictionary":{"Стол":-100}})",
      R"({"pricesDictionary":{"Стол":1e300}})",
  };
  for (const char* text : refused) {
    SCOPED_TRACE(text);
    JsonPriceData data;
    data.title = "kept";
    std::string error;
    EXPECT_FALSE(JsonPriceData::TryRead(text, data, error));
    // Searched with its quotes, so the error must name the key itself.
    EXPECT_NE(error.find("\"Стол\""), std::string::npos) << error;
    EXPECT_EQ(data.title, "kept");
  }
  JsonPriceData data;
  std::string error;
  // Values may be text or numbers, and a null gives 0 instead of a refusal.
  ASSERT_TRUE(JsonPriceData::TryRead(R"({"pricesDictionary":{"Стол":"1500,5","Стул":300,"Полка":null}})", data, error))
      << error;
  EXPECT_FLOAT_EQ(data.pricesDictionary.at("Стол"), 1500.5f);
  EXPECT_FLOAT_EQ(data.pricesDictionary.at("Стул"), 300);
  EXPECT_FLOAT_EQ(data.pricesDictionary.at("Полка"), 0);
}

}  // namespace
}  // namespace DuduverudIzeriv

// Device requests (the query value put into the address), conditions and their predicates, the
// predicates' display names and the text predicates.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "smarthome/model/sensors/EnumToNameHelper.h"
#include "smarthome/model/sensors/FloatPredicate.h"
#include "smarthome/model/sensors/SensorCondition.h"
#include "smarthome/model/sensors/SensorParam.h"
#include "smarthome/model/sensors/SmartHomeServerHttpRequest.h"
#include "tests/support/LogCapture.h"

namespace DuduverudIzeriv::SensorModel {
namespace {

// A pair ends at "&" and its name ends at the first "=", so the whole of "a=b" in "value=a=b&x" is
// replaced, and "x" without a sign is left as it was. A repeated name is rewritten at each place
// within the query, but the text from a second "?" on is copied untouched, which is why the last
// "value=9" there survives.
TEST(SmartHomeServerHttpRequest, SetRequestParamRewritesOnlyTheNamedPairs) {
  struct Case {
    const char* url;
    const char* name;
    const char* value;
    const char* expected;
  } cases[] = {
      {"http://lamp.local/set?value=0", "value", "30", "http://lamp.local/set?value=30"},
      {"http://lamp.local/set?dev=lamp1&value=0", "value", "30", "http://lamp.local/set?dev=lamp1&value=30"},
      {"http://lamp.local/set?value=1&value=2", "value", "3", "http://lamp.local/set?value=3&value=3"},
      {"http://lamp.local/set?dev=lamp1", "value", "30", "http://lamp.local/set?dev=lamp1"},  // no pair is added
      {"http://lamp.local/set?Value=1", "value", "30", "http://lamp.local/set?Value=1"},     // letter case counts
      {"http://lamp.local/set?value=a=b&x", "value", "1", "http://lamp.local/set?value=1&x"},
      // An address without a query stays as it is: no bare "?".
      {"http://lamp.local/set", "value", "30", "http://lamp.local/set"},
      // What follows a second "?" is kept.
      {"http://h/set?value=0?tail=1&value=9", "value", "5", "http://h/set?value=5?tail=1&value=9"},
      // The value is percent-encoded, so it cannot add pairs of its own.
      {"http://h/set?name=x&on=1", "name", "a&on=0", "http://h/set?name=a%26on%3D0&on=1"},
      {"http://h/set?c=0", "c", "RGBA(0.100, 0.200, 0.300, 1.000)", "http://h/set?c=RGBA%280.100%2C%200.200%2C%200.300%2C%201.000%29"},
      {"http://h/set?t=0", "t", "Кухня", "http://h/set?t=%D0%9A%D1%83%D1%85%D0%BD%D1%8F"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    SmartHomeServerHttpRequest request;
    request.url = c.url;
    request.SetRequestParam(c.name, c.value);
    EXPECT_EQ(request.url, c.expected);
  }
}

// The parameter's own value goes in under httpRequest.paramName and the extra pairs under their
// own names. Both replace pairs the address already has, so "mode" must stand in the address for
// the extra to have an effect. The callback receives the finished address; no network is involved.
TEST(SensorParam, MakeHttpRequestPutsTheValueInInvariantFormAndKeepsTheAddress) {
  SensorFloatParam p;
  p.httpRequest.url = "http://lamp.local/set?dev=1&value=0&mode=x";
  p.httpRequest.paramName = "value";
  p.maxValue = 100;
  p.SetValue(0.5f);
  std::vector<std::string> sent;
  const std::vector<std::pair<std::string, std::string>> extra = {{"mode", "ночь"}};
  p.MakeHttpRequest([&](const std::string& url) { sent.push_back(url); }, &extra, true);
  // A decimal point, never the Russian comma, on the wire.
  ASSERT_EQ(sent, std::vector<std::string>{"http://lamp.local/set?dev=1&value=0.5&mode=%D0%BD%D0%BE%D1%87%D1%8C"});
  EXPECT_EQ(p.httpRequest.url, sent[0]);  // the next request starts from it
  // No extras are passed this time, yet the address sent still carries the encoded mode, because
  // the first call stored its result in httpRequest.url.
  p.MakeHttpRequest([&](const std::string& url) { sent.push_back(url); }, nullptr, false);
  EXPECT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1], sent[0]);

  SensorBoolParam none;  // no address: no request
  none.MakeHttpRequest([&](const std::string& url) { sent.push_back(url); }, nullptr, true);
  EXPECT_EQ(sent.size(), 2u);
}

// This is the text that goes into a request before percent-encoding, so it must not depend on the
// locale. A colour is written with three decimals for each component, which gives the very string
// used in the RGBA row of the address test above.
TEST(SensorValue, InvariantTexts) {
  EXPECT_EQ(InvariantText(0.5f), "0.5");
  EXPECT_EQ(InvariantText(std::int32_t{-3}), "-3");
  EXPECT_EQ(InvariantText(true), "True");
  EXPECT_EQ(InvariantText(false), "False");
  EXPECT_EQ(InvariantText(engine::Color(0.1f, 0.2f, 0.3f, 1)), "RGBA(0.100, 0.200, 0.300, 1.000)");
}

// The linked parameter stands on the left of the comparison and the argument on the right: More
// with 2 and 1 means 2 > 1. There is no tolerance, so 1.0000001f, the next float above 1, is not
// equal to 1. None and a number outside the enumeration fail. Were the stored 99 compared instead
// of the parameter, the row for More with 1 and 1 would pass.
TEST(SesnorFloatCondition, ComparesTheLinkedParameterExactly) {
  struct Case {
    SensorPredicates predicate;
    float value, reference;
    bool expected;
  } cases[] = {
      {SensorPredicates::None, 1, 1, false},          {SensorPredicates::Equal, 1, 1, true},
      {SensorPredicates::Equal, 1, 1.0000001f, false}, {SensorPredicates::NotEqual, 1, 2, true},
      {SensorPredicates::More, 2, 1, true},           {SensorPredicates::More, 1, 1, false},
      {SensorPredicates::Less, 1, 2, true},           {SensorPredicates::EqualsAndMore, 1, 1, true},
      {SensorPredicates::EqualsAndLess, 1, 1, true},  {SensorPredicates::EqualsAndLess, 2, 1, false},
      {static_cast<SensorPredicates>(7), 1, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.predicate));
    SensorFloatParam p;
    p.floatValue = c.value;
    SesnorFloatCondition condition;
    condition.SetPredicates(c.predicate, &p);
    condition.SetValue(99.0f);  // stored, not compared
    EXPECT_EQ(condition.CompareCondition(c.reference), c.expected);
  }
}

TEST(SesnorFloatCondition, ALinkedParameterOfAnotherKindIsLoggedAndFails) {
  testing_support::LogCapture log;
  // The condition keeps a pointer to the parameter it is given, so the parameter is declared first
  // and outlives it.
  SensorBoolParam flag;
  SesnorFloatCondition condition;
  condition.SetPredicates(SensorPredicates::Equal, &flag);
  EXPECT_FALSE(condition.CompareCondition(0.0f));
  EXPECT_TRUE(log.Has(engine::LogType::Error, "compares a float parameter"));
  // A plain condition has no comparison of its own and answers false. Its listeners hear about a
  // check that is passed true and not about one passed false, so two checks give one call.
  SensorCondition plain;
  EXPECT_FALSE(plain.CompareCondition(1.0f));
  int completed = 0;
  plain.AddListener([&] { ++completed; });
  plain.CheckCondition(false);
  plain.CheckCondition(true);
  EXPECT_EQ(completed, 1);
}

// The predicate's integer value is the index into this table, so the order of the names and of the
// enumeration must change together. Seven names cover 0 to 6; the values 7 and -1 on either side
// give an empty string and not a read outside the table.
TEST(EnumToNameHelper, NamesStandAtTheirPredicatesValue) {
  const auto& names = EnumToNameHelper::GetSensorPredicatesNames();
  ASSERT_EQ(names.size(), 7u);
  EXPECT_EQ(names[3], "Больше");
  EXPECT_EQ(EnumToNameHelper::GetSensorPredicatesName(SensorPredicates::None), "Отсутствует");
  EXPECT_EQ(EnumToNameHelper::GetSensorPredicatesName(SensorPredicates::EqualsAndLess), "Меньше или равно");
  EXPECT_EQ(EnumToNameHelper::GetSensorPredicatesName(static_cast<SensorPredicates>(7)), "");
  EXPECT_EQ(EnumToNameHelper::GetSensorPredicatesName(static_cast<SensorPredicates>(-1)), "");
}

// An empty text sets no limit and passes. The rows that expect false tell the most, since a text
// whose number cannot be read passes too, as the next test shows: "<=20" must refuse 20.5 and
// "<20" must refuse 20 itself.
TEST(FloatPredicate, ComparesWithTheSignAndNumberOfItsText) {
  struct Case {
    const char* predicate;
    float value;
    bool expected;
  } cases[] = {
      {"", 5, true},       {"<=20", 20, true},   {"<=20", 20.5f, false}, {"<20", 20, false},
      {"<20", 19.5f, true}, {">=5", 5, true},     {">5", 5, false},       {"=3", 3, true},
      {"3", 3.5f, false},  {"<=2,5", 2.5f, true}, {"< 10", 9, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.predicate);
    const FloatPredicate p{c.predicate};
    EXPECT_EQ(p.CompareWithPredicate(c.value), c.expected);
    EXPECT_EQ(p.CompareWithPredicate(c.value), c.expected);  // the text is not changed by asking
    EXPECT_EQ(p.predicate, c.predicate);
  }
}

// Three ways to have no usable number: letters, nothing after the sign, and trailing text after a
// valid start. Reading "=1.2.3" as 1.2 would make -100 fail, so the pass shows that the whole text
// has to be a number. One error is logged for each text, hence 3.
TEST(FloatPredicate, AnUnreadableNumberIsLoggedAndPasses) {
  testing_support::LogCapture log;
  for (const char* text : {"<=abc", ">", "=1.2.3"}) {
    SCOPED_TRACE(text);
    EXPECT_TRUE(FloatPredicate{text}.CompareWithPredicate(-100));
  }
  EXPECT_EQ(log.Count(engine::LogType::Error, "Incorrect Value"), 3);
}

}  // namespace
}  // namespace DuduverudIzeriv::SensorModel

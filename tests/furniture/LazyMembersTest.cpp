// Tests of the members a piece of furniture makes on first use: LazyEvent (an event made with its
// first handler) and LazyValue (a value made when first set).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "furniture/LazyEvent.h"
#include "furniture/LazyValue.h"

namespace DuduverudIzeriv {
namespace {

TEST(LazyEvent, RunsAddsAndRemovesLikeAnEventAndIsEmptyUntilItsFirstHandler) {
  LazyEvent<int> event;
  EXPECT_TRUE(event.Empty());
  event.Invoke(1);  // nothing to run, nothing made
  std::vector<int> seen;
  const LazyEvent<int>::Handler twice([&](int v) { seen.push_back(2 * v); });
  event += [&](int v) { seen.push_back(v); };
  event.Add(twice);
  event.Add(twice);
  EXPECT_EQ(event.Count(), 3u);
  EXPECT_TRUE(event.Contains(twice));
  event(5);
  EXPECT_EQ(seen, (std::vector<int>{5, 10, 10}));
  EXPECT_TRUE(event.Remove(twice));  // one occurrence
  event -= twice;
  EXPECT_FALSE(event.Remove(twice));
  seen.clear();
  event.Invoke(3);
  EXPECT_EQ(seen, (std::vector<int>{3}));
  event.Set(twice);
  EXPECT_EQ(event.Count(), 1u);
  event.Set({});
  EXPECT_TRUE(event.Empty());
}

TEST(LazyEvent, ACopyStartsWithoutListenersAndAMoveTakesThem) {
  LazyEvent<> event;
  int runs = 0;
  event.Add([&] { ++runs; });
  LazyEvent<> copy(event);
  copy.Invoke();
  EXPECT_EQ(runs, 0);
  copy = event;
  EXPECT_TRUE(copy.Empty());
  LazyEvent<> moved(std::move(event));
  moved.Invoke();
  EXPECT_EQ(runs, 1);
}

TEST(LazyEvent, ASubscriptionRemovesItsHandlerAndOutlivesTheEvent) {
  int runs = 0;
  auto event = std::make_unique<LazyEvent<>>();
  {
    engine::Subscription s = event->Subscribe([&] { ++runs; });
    event->Invoke();
    EXPECT_TRUE(s.Active());
  }
  event->Invoke();
  EXPECT_EQ(runs, 1);
  engine::Subscription late = event->Subscribe([&] { ++runs; });
  event.reset();
  EXPECT_FALSE(late.Active());
  late.Reset();  // the event is gone: nothing to remove
}

TEST(LazyValue, ReadsSeeADefaultWithoutMakingItAndSetsCopyTheValue) {
  struct Named {
    std::string name;
    int count = 7;
  };
  LazyValue<Named> value;
  EXPECT_EQ(value->count, 7);
  EXPECT_TRUE(value->name.empty());
  const Named& read = value;
  EXPECT_EQ(read.count, 7);
  EXPECT_FALSE(value.IsSet());

  value = Named{"Велюр", 2};
  EXPECT_TRUE(value.IsSet());
  EXPECT_EQ((*value).name, "Велюр");
  value.Edit().count = 3;
  LazyValue<Named> copy(value);
  value.Edit().name = "Кожа";
  EXPECT_EQ(copy->name, "Велюр");
  EXPECT_EQ(copy->count, 3);
  copy = LazyValue<Named>();
  EXPECT_FALSE(copy.IsSet());
  EXPECT_EQ(copy->count, 7);
  // Another value's default is not changed by an edit.
  EXPECT_EQ(LazyValue<Named>()->name, "");
}

}  // namespace
}  // namespace DuduverudIzeriv

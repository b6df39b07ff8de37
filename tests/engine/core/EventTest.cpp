/*
 * Checks the order and number of handler calls in Event, ActionList and the log's message event.
 * Handlers append to a local list or raise a counter, and the test compares that record after each
 * call. An Event keeps its handlers between calls and runs those present when the call began,
 * while an ActionList drops its actions once they have run. The log test uses the same
 * subscription mechanism to show that a nested message is delivered later.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "tests/support/LogCapture.h"

using engine::ActionList;
using engine::Event;
using engine::Subscription;

namespace {

// A plain function can capture nothing, so FreeHandler reaches the list through this pointer. It
// must be set before the event runs, as FreeHandler does not check for null.
std::vector<std::string>* gCalls = nullptr;
void FreeHandler(int v) { gCalls->push_back("free" + std::to_string(v)); }

// The list and the event are borrowed and must outlive the listener's use. RemoveSelf needs the
// event pointer, which stays null unless given.
struct Listener {
  std::vector<std::string>* calls;
  Event<int>* event = nullptr;
  void OnValue(int v) { calls->push_back("member" + std::to_string(v)); }
  void RemoveSelf(int) {
    calls->push_back("self");
    // A newly built handler matches the registered one because object and method are equal; the
    // removal happens while the event is still calling.
    event->Remove(Event<int>::Handler(this, &Listener::RemoveSelf));
  }
};

TEST(Event, DuplicatesAllowedAndRemoveTakesOneOccurrence) {
  std::vector<std::string> calls;
  gCalls = &calls;
  Event<int> ev;
  ev += &FreeHandler;
  ev += &FreeHandler;
  ev(1);
  EXPECT_EQ(calls.size(), 2u);
  EXPECT_TRUE(ev.Remove(&FreeHandler));
  calls.clear();
  ev(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"free2"}));
  EXPECT_TRUE(ev.Remove(&FreeHandler));
  EXPECT_FALSE(ev.Remove(&FreeHandler));
  EXPECT_TRUE(ev.Empty());
  ev(3);  // an empty event is a no-op
  // The list is a local of this test, so the global pointer must not outlast it.
  gCalls = nullptr;
}

TEST(Event, MemberHandlersCompareByObjectAndMethod) {
  std::vector<std::string> calls;
  Listener a{&calls}, b{&calls};
  Event<int> ev;
  ev += Event<int>::Handler(&a, &Listener::OnValue);
  ev += Event<int>::Handler(&b, &Listener::OnValue);
  ev -= Event<int>::Handler(&a, &Listener::OnValue);
  ev(5);
  EXPECT_EQ(calls, (std::vector<std::string>{"member5"}));
  EXPECT_TRUE(ev.Contains(Event<int>::Handler(&b, &Listener::OnValue)));
}

TEST(Event, LambdaIdentityIsTheDelegateItself) {
  int n = 0;
  Event<> ev;
  Event<>::Handler h([&n] { ++n; });
  ev += h;
  ev += [&n] { n += 10; };
  EXPECT_FALSE(ev.Remove(Event<>::Handler([&n] { ++n; })));  // a new lambda is another handler
  EXPECT_TRUE(ev.Remove(h));
  ev();
  // Had h stayed registered, the result would be 11.
  EXPECT_EQ(n, 10);
}

// The first call runs the two handlers registered at its start and leaves the adder followed by
// OnValue. The second call therefore gives "adder" and "member2", and the OnValue added during it
// waits again.
TEST(Event, SnapshotLetsHandlerRemoveItselfAndAddOthers) {
  std::vector<std::string> calls;
  Event<int> ev;
  Listener self{&calls, &ev};
  Listener other{&calls};
  ev += Event<int>::Handler(&self, &Listener::RemoveSelf);
  ev += [&](int) {
    calls.push_back("adder");
    ev += Event<int>::Handler(&other, &Listener::OnValue);
  };
  ev(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"self", "adder"}));  // the added one waits
  calls.clear();
  ev(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"adder", "member2"}));
}

TEST(Event, SetReplacesAllAndCopiesStartEmpty) {
  int a = 0, b = 0;
  Event<> ev;
  ev += [&a] { ++a; };
  ev.Set([&b] { ++b; });
  // The copy takes no handlers, so calling both events raises b once, not twice.
  Event<> copy = ev;
  ev();
  copy();
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 1);
  EXPECT_TRUE(copy.Empty());
}

TEST(Event, GuardedInvokeLogsAndContinues) {
  testing_support::LogCapture logs;
  int after = 0;
  Event<> ev;
  ev += [] { throw std::runtime_error("handler broke"); };
  ev += [&after] { ++after; };
  ev.InvokeGuarded("test event");
  EXPECT_EQ(after, 1);
  EXPECT_TRUE(logs.Has(engine::LogType::Exception, "handler broke"));
  // Plain Invoke lets the same handler's exception reach the caller.
  EXPECT_THROW(ev.Invoke(), std::runtime_error);
}

TEST(Event, SubscriptionRemovesOnDestructionAndSurvivesEvent) {
  int n = 0;
  auto ev = std::make_unique<Event<>>();
  {
    // The subscription needs a name: an unnamed one would end with this statement and remove the
    // handler before the call.
    Subscription s = ev->Subscribe([&n] { ++n; });
    (*ev)();
  }
  (*ev)();
  EXPECT_EQ(n, 1);
  Subscription late = ev->Subscribe([&n] { ++n; });
  ev.reset();
  late.Reset();  // the event is gone: nothing happens
  EXPECT_FALSE(late.Active());
}

TEST(ActionList, RunsOnceAndLateAdditionsWait) {
  ActionList list;
  std::vector<int> ran;
  list += [&] {
    ran.push_back(1);
    // The action added during the first run stays for the second, which leaves the list empty, so
    // the third run adds nothing.
    list += [&] { ran.push_back(2); };
  };
  list.Invoke();
  EXPECT_EQ(ran, (std::vector<int>{1}));
  list.Invoke();
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  list.Invoke();
  EXPECT_EQ(ran.size(), 2u);
}

TEST(Log, HandlerThatLogsGetsItsMessageAfterTheCurrentOne) {
  std::vector<std::string> seen;
  bool logged = false;
  auto sub = engine::Log::OnMessage().Subscribe([&](const std::string& m, const std::string&, engine::LogType) {
    seen.push_back(m);
    // Without this flag each delivered message would log another one, without end.
    if (!logged) {
      logged = true;
      engine::Log::Info("from handler");
      seen.push_back("after nested log call");
    }
  });
  engine::Log::Warning("first");
  // The middle entry shows that the nested Info call returned before its own message was
  // delivered.
  EXPECT_EQ(seen, (std::vector<std::string>{"first", "after nested log call", "from handler"}));
}

}  // namespace

// An order sent from the estimate window as a person sends it: a chair dropped in the room,
// «Смета» → «Оформить заказ», the buyer's fields typed in, «Отправить»; the person is told the
// order is sent where it can be read (over the windows), and the demo server keeps it.

#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <optional>
#include <string>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"
#include "tools/demo_server/lib/DemoServer.h"

namespace {

using namespace std::chrono_literals;
using Json = nlohmann::json;

// Two views of one order are checked: what the screen tells the person, and what the server lists
// over its own API. Steps that later ones depend on are ASSERTs and end the test; a missed message
// is only an EXPECT, so the server is still asked whether the order arrived.
TEST(EstimateOrderPersonTest, AnOrderSentFromTheEstimateIsToldAsSentOverTheWindows) {
  if (const std::string why = person::PersonSession::Unavailable(); !why.empty()) GTEST_SKIP() << why;
  person::ServedDemoServer demo;
  std::string error;
  ASSERT_TRUE(demo.Start(error)) << error;
  // Declared after the demo server, so it is destroyed first and the server outlives the program
  // that talks to it.
  person::PersonSession session(demo.Session());
  ASSERT_TRUE(session.Start(error)) << error;
  ASSERT_TRUE(session.WaitForText("Гостиная", 120s));
  ASSERT_TRUE(person::LogInAsDemo(session, demo.Options())) << session.Log();
  const std::optional<person::Box> chair = person::OpenTheChairs(session);
  ASSERT_TRUE(chair) << "the catalog's chairs";
  person::DragCardAtCaption(session, *chair, session.ScreenWidth() / 2, session.ScreenHeight() / 2);
  session.WaitFrames(30);
  session.Key("Escape");
  session.WaitFrames(10);

  ASSERT_TRUE(session.ClickText("Смета"));
  ASSERT_TRUE(session.WaitForText("Итого по смете", 20s));
  ASSERT_TRUE(session.WaitForText("Оформить заказ", 20s)) << "the estimate's order button";
  ASSERT_TRUE(session.ClickText("Оформить заказ"));
  ASSERT_TRUE(session.WaitForText("Адрес доставки", 20s)) << "the order form";
  session.WaitFrames(10);
  ASSERT_TRUE(person::TypeIntoOrderField(session, "Фамилия", "Petrov"));
  ASSERT_TRUE(person::TypeIntoOrderField(session, "Имя", "Ivan"));
  ASSERT_TRUE(person::TypeIntoOrderField(session, "Отчество", "Sergeevich"));
  ASSERT_TRUE(person::TypeIntoOrderField(session, "Телефон", "79001234567"));
  ASSERT_TRUE(person::TypeIntoOrderField(session, "Email", "ivan@example.org"));
  ASSERT_TRUE(person::TypeIntoOrderField(session, "Адрес доставки", "Moskva"));
  session.Screenshot(session.WorkDir() / "order-form.png");
  ASSERT_TRUE(person::ClickRightmostText(session, "Отправить"));

  // The message is seen: shown, and nothing drawn after it covers it.
  bool told = false;
  // The returned boxes are dropped, so only the flag set inside the predicate tells a match from a
  // timeout.
  session.WaitForBoxes([&](const person::UiBoxes& b) {
    const person::UiBox* message = b.FindText("Заказ отправлен", true);
    if (!message || message->Seen().Empty()) return false;
    // Compared by address: the message must be the very box from this snapshot, not another one
    // with the same text.
    for (const person::Overlap& c : person::Covered(b))
      if (c.a == message) return false;
    told = true;
    return true;
  }, 30s);
  // Taken before the check below, so a failed run leaves its picture too.
  session.Screenshot(session.WorkDir() / "order-told.png");
  EXPECT_TRUE(told) << "the person is told the order is sent, over the windows";

  httplib::SSLClient client("127.0.0.1", demo.Server().Port());
  client.set_ca_cert_path(demo.Server().CaFile().c_str());
  client.enable_server_certificate_verification(true);
  // A login separate from the program's, with the same demo account, so the list asked for below
  // is that account's.
  auto login = client.Post("/api/v2/auth/login", httplib::Params{{"email", demo.Options().demoEmail},
                                                                 {"password", demo.Options().demoPassword}});
  ASSERT_TRUE(login && login->status == 200);
  const httplib::Headers bearer{{"Authorization", "Bearer " + Json::parse(login->body)["access_token"].get<std::string>()}};
  Json orders;
  EXPECT_TRUE(person::WaitUntil([&] {
    auto res = client.Get("/api/v2/orders", bearer);
    // A failed request becomes an empty array, and an unparsable body a discarded value instead of
    // an exception; neither passes the next line, so polling goes on. Exactly one order is wanted:
    // if the form were sent twice, the size would be 2 and the wait would run out.
    orders = res && res->status == 200 ? Json::parse(res->body, nullptr, false) : Json::array();
    return orders.is_array() && orders.size() == 1;
  }, 60s)) << orders.dump() << session.Log();
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

}  // namespace

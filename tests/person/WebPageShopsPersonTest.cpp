// A web-page shop as a person meets it in this desktop build, which no web page hosts: the program
// on the demo factory's companies root, served by the demo server; «Демо Mokvirs» chosen with the
// pointer, a growing table dragged into the room, «Смета» → «Оформить заказ», the buyer typed into
// the order form and «Отправить»: the retailer's cart is on its site, so the program says the
// order is not in the cart instead of keeping silent.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"
#include "tests/support/TempDir.h"
#include "tools/demo_server/lib/DemoServer.h"

namespace {

using namespace std::chrono_literals;

TEST(WebPageShopsPersonTest, AMokvirsOrderWithoutTheRetailersPageIsToldNotToBeInTheCart) {
  if (const std::string why = person::PersonSession::Unavailable(); !why.empty()) GTEST_SKIP() << why;
  const std::filesystem::path content = person::PersonSession().ContentDir();
  ASSERT_FALSE(content.empty());
  testing_support::TempDir serverData;
  demo_server::DemoServerOptions serverOptions;
  serverOptions.content = content / "Companies";
  serverOptions.data = serverData.Path();
  demo_server::DemoServer server(serverOptions);
  std::string error;
  ASSERT_TRUE(server.Start(error)) << error;
  person::SessionOptions options;
  options.args = {"--content", server.Url(), "--trust-ca", server.CaFile().string()};
  options.readyText = "Подтвердить";
  person::PersonSession session(options);
  ASSERT_TRUE(session.Start(error)) << error;

  // The catalog's one subcatalog opens with it: the retailer's cards.
  ASSERT_TRUE(person::ChooseCompanyAndOpenCatalog(session, "Демо Mokvirs", "Детская мебель Mokvirs", "Стол растущий"))
      << session.Log();
  session.Wait(1s);
  ASSERT_TRUE(person::DragCardByCaption(session, "Стол растущий", session.ScreenWidth() / 2,
                                        session.ScreenHeight() * 42 / 100));
  session.Wait(2s);

  ASSERT_TRUE(session.ClickText("Смета"));
  ASSERT_TRUE(session.WaitForText("Оформить заказ", 20s)) << "the estimate window's online order";
  session.WaitFrames(10);
  ASSERT_TRUE(session.ClickText("Оформить заказ"));
  ASSERT_TRUE(session.WaitForText("Адрес доставки", 20s)) << "the order form opens";
  session.WaitFrames(10);
  ASSERT_TRUE(person::TypeIntoOrderField(session, "Фамилия", "Petrov"));
  ASSERT_TRUE(person::TypeIntoOrderField(session, "Имя", "Ivan"));
  ASSERT_TRUE(person::TypeIntoOrderField(session, "Отчество", "Ivanovich"));
  ASSERT_TRUE(person::TypeIntoOrderField(session, "Телефон", "+79001234567"));
  ASSERT_TRUE(person::TypeIntoOrderField(session, "Email", "ivan@example.org"));
  ASSERT_TRUE(person::TypeIntoOrderField(session, "Адрес доставки", "Moscow"));
  session.Screenshot(session.WorkDir() / "order-form.png");
  ASSERT_TRUE(session.ClickText("Отправить"));

  ASSERT_TRUE(session.WaitForText("Заказ не отправлен в корзину", 30s)) << session.Log();
  session.WaitFrames(10);
  session.Screenshot(session.WorkDir() / "not-in-cart.png");
  EXPECT_EQ(session.Boxes().FindText("Заказ отправлен в корзину", true), nullptr) << "never the cart's own message";
}

}  // namespace

// «Демо Halvorkasten» as a person meets it: the program on the demo factory's companies root,
// served by the demo server, which also stands in for the retailer's site. The company chosen with
// the pointer, its three tabletops (straight, corner, radius) dragged into the room; the shop has
// fetched the retailer's catalog, so «Смета» shows the catalog's prices (not the cards' older
// ones) and their sum. «Оформить заказ», the order form and «Отправить»: the retailer's cart is on
// its site, which does not host this program, and the program says so.

#include <gtest/gtest.h>

#include <chrono>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"
#include "tests/support/TempDir.h"
#include "tools/demo_server/lib/DemoServer.h"

namespace {

using namespace std::chrono_literals;

// The cards' captions show the first word of the names, "Столешница": the `index`-th shown card
// caption of that word in the catalog's order (left to right, row by row) is dragged by its
// picture to the point of the room; false when there are not so many.
bool DragTabletopCard(person::PersonSession& session, std::size_t index, int x, int y) {
  const auto captionsOf = [](const person::UiBoxes& boxes) {
    std::vector<const person::UiBox*> captions;
    for (const person::UiBox* t : boxes.Texts())
      if (t->text.rfind("Столешница", 0) == 0 && t->path.find("/Cards/") != std::string::npos && !t->Seen().Empty())
        captions.push_back(t);
    return captions;
  };
  const person::UiBoxes boxes =
      session.WaitForBoxes([&](const person::UiBoxes& b) { return captionsOf(b).size() > index; }, 60s);
  std::vector<const person::UiBox*> captions = captionsOf(boxes);
  std::sort(captions.begin(), captions.end(), [](const person::UiBox* a, const person::UiBox* b) {
    return a->Seen().y / 20 != b->Seen().y / 20 ? a->Seen().y < b->Seen().y : a->Seen().x < b->Seen().x;
  });
  if (index >= captions.size()) return false;
  person::DragCardAtCaption(session, captions[index]->Seen(), x, y);
  return true;
}

TEST(HalvorkastenPersonTest, TheTabletopsOfTheThreeShapesCostTheRetailersCatalogPrices) {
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
  options.screenWidth = 1600;
  options.screenHeight = 900;
  options.args = {"--content", server.Url(), "--trust-ca", server.CaFile().string()};
  options.readyText = "Подтвердить";
  person::PersonSession session(options);
  ASSERT_TRUE(session.Start(error)) << error;

  ASSERT_TRUE(person::ChooseCompanyAndOpenCatalog(session, "Демо Halvorkasten", "Магазин Halvorkasten", "Столешница"))
      << session.Log();
  session.Wait(1s);
  const int w = session.ScreenWidth(), h = session.ScreenHeight();
  // Straight, corner, radius, as the catalog lists them.
  ASSERT_TRUE(DragTabletopCard(session, 0, w * 40 / 100, h * 40 / 100));
  session.Wait(1s);
  ASSERT_TRUE(DragTabletopCard(session, 1, w * 55 / 100, h * 55 / 100));
  session.Wait(1s);
  ASSERT_TRUE(DragTabletopCard(session, 2, w * 70 / 100, h * 40 / 100));
  session.Wait(2s);
  session.Screenshot(session.WorkDir() / "tabletops-placed.png");

  // The retailer's catalog, asked for with the company, may still be on its way on a loaded machine.
  ASSERT_TRUE(session.WaitForLog("the retailer's tabletops are in the tabletop router", 60s)) << session.Log();
  ASSERT_TRUE(session.ClickText("Смета"));
  ASSERT_TRUE(session.WaitForText("Итого по смете", 30s)) << session.Log();
  // The catalog's prices and their sum, not the cards' 3900, 6400 and 5200.
  for (const char* price : {"4200", "6900", "5600", "16700"}) EXPECT_TRUE(session.WaitForText(price, 20s)) << price;
  session.Screenshot(session.WorkDir() / "estimate.png");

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
  ASSERT_TRUE(session.ClickText("Отправить"));
  ASSERT_TRUE(session.WaitForText("Заказ не отправлен в корзину", 30s)) << session.Log();
  session.WaitFrames(10);
  session.Screenshot(session.WorkDir() / "not-in-cart.png");
}

}  // namespace

// The demo companies' sets of modules as a person reaches them in the program's window: the
// demo content's companies root served by the test server; a company chosen and confirmed, its
// catalog opened, its set's card dragged into the room and opened with "Редактировать"; the kitchen
// mode's menu lists the set's modules and a click on each places it; the kitchen kept with "ДА".
// «Смета» then shows each module at the price its company's router gives from the builder's rows:
// the module's carcass colour, front colour (through Vanta's colour aliases), worktop decor and
// fronts, and the set's name as the module's system, all reach the router from the placed module.

#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"
#include "tests/support/LocalHttpServer.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// The shown box whose text reads `text` once its line breaks are taken for blanks (a catalog's
// name wraps in the browser's list), or null.
const person::UiBox* KitSetsFindWrapped(const person::UiBoxes& boxes, const std::string& text) {
  for (const person::UiBox& b : boxes.boxes) {
    if (!b.IsText() || b.Seen().Empty()) continue;
    std::string flat = b.text;
    std::replace(flat.begin(), flat.end(), '\n', ' ');
    if (flat == text) return &b;
  }
  return nullptr;
}

struct KitSetCase {
  const char* label;     // the screenshots' prefix
  const char* company;   // as the company choice lists it
  const char* catalog;   // the company's catalog in the browser
  const char* set;       // the set's card
  std::vector<const char*> modules;  // the kitchen menu's modules, clicked in this order
  std::vector<const char*> prices;   // the estimate's prices of the modules (and pieces)
  std::vector<const char*> pieces = {};  // the set catalog's own pieces, dragged in beside the set
  // The price list window's chooser: the category it shows first, the one then chosen in it, and
  // the estimate's prices after that.
  const char* shownCategory = nullptr;
  const char* category = nullptr;
  std::vector<const char*> categoryPrices = {};
};

// The shown control named `name`, or null.
const person::UiBox* KitSetsControl(const person::UiBoxes& boxes, const std::string& name) {
  for (const person::UiBox& box : boxes.boxes)
    if (box.name == name && box.IsControl() && !box.Seen().Empty()) return &box;
  return nullptr;
}

// The text shown inside the control named `name`.
std::string KitSetsCaption(person::PersonSession& session, const std::string& name) {
  const person::UiBoxes boxes = session.Boxes();
  const person::UiBox* control = KitSetsControl(boxes, name);
  if (!control) return {};
  for (const person::UiBox& box : boxes.boxes)
    if (box.IsText() && !box.Seen().Empty() && box.Within(*control)) return box.text;
  return {};
}

// Closes the estimate window when it is shown.
void KitSetsCloseEstimate(person::PersonSession& session) {
  session.Key("Escape");
  session.WaitFrames(10);
  if (session.Boxes().FindText("Итого по смете")) person::ClickRightmostText(session, "Закрыть");
  session.WaitFrames(10);
}

void PrintTo(const KitSetCase& c, std::ostream* out) { *out << c.label; }

class KitchenSetsPersonTest : public ::testing::TestWithParam<KitSetCase> {};

TEST_P(KitchenSetsPersonTest, TheCompanysSetIsMadeInTheKitchenModeAndItsModulesArePricedByItsRouter) {
  if (const std::string why = person::PersonSession::Unavailable(); !why.empty()) GTEST_SKIP() << why;
  const KitSetCase& c = GetParam();
  const fs::path built = person::PersonSession().ContentDir();
  ASSERT_FALSE(built.empty());
  const fs::path root = built / "Companies";

  // The test server: the companies root as content and API server.
  testing_support::LocalHttpServer server(testing_support::LocalHttpServer::Mode::Tls);
  person::ServeCompaniesRoot(server, root);
  server.Start();

  person::SessionOptions options = person::CompanyServerOptions(server);
  person::PersonSession session(options);
  std::string error;
  ASSERT_TRUE(session.Start(error)) << error;
  const std::string shot = std::string(c.label) + "-";

  // The company, confirmed; its catalog opened.
  ASSERT_TRUE(session.WaitForText(c.company, 120s)) << session.Log();
  ASSERT_TRUE(session.ClickText(c.company));
  session.WaitFrames(10);
  ASSERT_TRUE(session.ClickText("Подтвердить"));
  {
    const person::UiBoxes boxes = session.WaitForBoxes(
        [&](const person::UiBoxes& b) { return KitSetsFindWrapped(b, c.catalog) != nullptr; }, 90s);
    ASSERT_NE(KitSetsFindWrapped(boxes, c.catalog), nullptr) << c.catalog << session.Log();
    session.WaitFrames(20);
    const person::UiBoxes settled = session.Boxes();
    const person::UiBox* catalog = KitSetsFindWrapped(settled, c.catalog);
    ASSERT_NE(catalog, nullptr) << c.catalog;
    session.Click(catalog->Seen().CenterX(), catalog->Seen().CenterY());
  }
  ASSERT_TRUE(session.WaitForText(c.set, 30s)) << "the set's card";
  session.Wait(1s);
  session.Screenshot(session.WorkDir() / (shot + "catalog.png"));

  // The set's card dragged into the room; its ring's edit button opens the kitchen mode.
  ASSERT_TRUE(person::DragCardByCaption(session, c.set, session.ScreenWidth() / 2, session.ScreenHeight() * 5 / 8));
  ASSERT_TRUE(person::OpenDroppedSetInKitchenMode(session)) << "the kitchen mode with its menu";

  // The menu's modules, each placed by a click.
  for (const char* const& module : c.modules) {
    ASSERT_TRUE(session.WaitForText(module, 30s)) << module << " in the kitchen menu";
    ASSERT_TRUE(person::ClickKitchenMenuRow(session, module)) << module;
    session.Wait(3s);
    session.Screenshot(session.WorkDir() / (shot + "module-" + std::to_string(&module - c.modules.data()) + ".png"));
  }
  session.Screenshot(session.WorkDir() / (shot + "kitchen-mode.png"));

  // The kitchen panel's own "Закрыть" asks whether to keep it: "ДА".
  ASSERT_TRUE(person::KeepKitchen(session)) << "the kitchen kept and its mode closed";
  session.Wait(2s);
  session.Screenshot(session.WorkDir() / (shot + "placed.png"));

  // The catalog's own pieces beside the set. Leaving the kitchen mode lets go of the set, and with
  // it of its module list: the browser shows again the cards the set was dragged from (else the
  // catalog is opened again, as a person would, so the road goes on).
  int offset = 260;
  if (!c.pieces.empty()) {
    const bool back = session.WaitForText(c.pieces.front(), 20s);
    EXPECT_TRUE(back) << "the cards of «" << c.catalog << "» back after the kitchen mode";
    if (!back) {
      ASSERT_TRUE(session.ClickText(c.catalog)) << "the browser offers the catalog again\n" << session.Log();
    }
  }
  for (const char* piece : c.pieces) {
    ASSERT_TRUE(session.WaitForText(piece, 20s)) << piece;
    ASSERT_TRUE(person::DragCardByCaption(session, piece, session.ScreenWidth() / 2 + offset, session.ScreenHeight() * 5 / 8)) << piece;
    session.Wait(2s);
    session.Key("Escape");
    session.WaitFrames(10);
    offset += 200;
  }

  // «Смета»: each module at its router's price.
  ASSERT_TRUE(session.ClickText("Смета"));
  ASSERT_TRUE(session.WaitForText("Итого по смете", 30s));
  for (const char* module : c.modules) EXPECT_TRUE(session.WaitForText(module, 10s)) << module << " in the estimate";
  for (const char* price : c.prices) EXPECT_TRUE(session.WaitForText(price, 20s)) << price;
  session.Screenshot(session.WorkDir() / (shot + "estimate.png"));
  // Each group's table totals the priced modules it lists, also when the set's own row is not
  // among them.
  {
    const person::UiBoxes shown = session.Boxes();
    const person::UiBox* zero = shown.FindText("0 руб.", true);
    EXPECT_TRUE(zero == nullptr || zero->Seen().Empty()) << person::Describe(*zero);
  }

  // The price list window's category chooser: the router's categories; the one picked reprices
  // the placed modules.
  if (c.category) {
    KitSetsCloseEstimate(session);
    if (!session.Boxes().FindText("Список цен", true)) {
      ASSERT_TRUE(session.ClickText("Цены"));
    }
    ASSERT_TRUE(session.WaitForText("Список цен", 20s));
    session.WaitFrames(5);
    ASSERT_TRUE(session.ClickText("Список цен"));
    ASSERT_TRUE(session.WaitForBoxes([](const person::UiBoxes& b) { return KitSetsControl(b, "PriceCategories") != nullptr; }, 20s)
                    .boxes.size() > 0);
    session.WaitFrames(10);
    EXPECT_EQ(KitSetsCaption(session, "PriceCategories"), c.shownCategory);
    {
      const person::UiBoxes boxes = session.Boxes();
      const person::UiBox* dropdown = KitSetsControl(boxes, "PriceCategories");
      ASSERT_NE(dropdown, nullptr) << "the category chooser";
      session.Click(dropdown->Seen().CenterX(), dropdown->Seen().CenterY());
      session.WaitFrames(10);
    }
    ASSERT_TRUE(session.WaitForText(c.category, 10s)) << c.category;
    session.Screenshot(session.WorkDir() / (shot + "categories.png"));
    ASSERT_TRUE(session.ClickText(c.category));
    session.WaitFrames(20);
    EXPECT_EQ(KitSetsCaption(session, "PriceCategories"), c.category);
    ASSERT_TRUE(person::ClickRightmostText(session, "Закрыть"));
    session.WaitFrames(10);
    ASSERT_TRUE(session.ClickText("Смета"));
    ASSERT_TRUE(session.WaitForText("Итого по смете", 30s));
    for (const char* price : c.categoryPrices) EXPECT_TRUE(session.WaitForText(price, 20s)) << price << " in " << c.category;
    session.Screenshot(session.WorkDir() / (shot + "estimate-" + c.category + ".png"));
  }
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

// Vanta: the wall cabinet in the front colour the alias file names (6200), the table cabinet and
// its worktop in the decor «Бетон» (5100 + 2600). Tarvik: the carcass 6450, the front «Графит
// софт» 3120,5 and the worktop 2990, made whole half to even. Vrenka: the kitchen Lirana's floor
// module, known by its "Комплексный" (the elements catalog's name, which holds the kitchen's), its
// carcass 6400 and its two lower fronts 1300 each. Trellhaven: the carcass 4300 and the lower front 2100; the wall cabinet
// has no row and its estimate line says "Нет цены". Zelto: the living room's collection module 14300, and the
// sliding-door wardrobe of the same catalog 34900. Kelvadrino: the
// collection «Ривьера Люкс» priced as «Ривьера» through the alias file (retail prices), the picture
// and the clock by their sizes, then in wholesale prices once «Опт» is chosen in the price list
// window. Mokvirs: the collection «Лучик»'s chest in the front colour «Аква», which the retailer's
// colour mapper calls "аква / белый" within the collection: that offer of the product list, 23900;
// the growing table beside it in «Белый», 15900. Brisko: the third generation's floor module with its facade set
// and worktop (5400 + 3100 + 2600), the 848 mm high module a fifth dearer (6600 × 1.2); the second generation and the
// first router at "опт" with the nearer tabletop row (the 600 mm worktop between rows of 400 and
// 1000 mm takes the 400 row's 1700), then at "суперопт" chosen in the price list window.
INSTANTIATE_TEST_SUITE_P(
    Companies, KitchenSetsPersonTest,
    ::testing::Values(KitSetCase{"vanta", "Демо Vanta", "Кухни Vanta", "Кухня Милана", {"ШН-600", "ПНД-400"}, {"6200", "7700"}},
                      KitSetCase{"tarvik", "Демо Tarvik", "Мебель Tarvik", "Кухня Лофт", {"ШН 600"}, {"12560"}},
                      KitSetCase{"vrenka", "Демо Vrenka", "Шкафы Vrenka", "Кухня Лирана", {"Н 600"}, {"9000"}},
                      KitSetCase{"zelto", "Демо Zelto", "Гостиные Zelto", "Гостиная Вента", {"Витрина ВТ-1"}, {"14300", "34900"},
                                 {"Шкаф Кварн"}},
                      KitSetCase{"trellhaven", "Демо Trellhaven", "Мебель Trellhaven", "Кухня Сольвей",
                                 {"ШН 600", "ШВ 600"}, {"6400", "Нет цены"}},
                      KitSetCase{"kelvadrino", "Демо Kelvadrino", "Мебель и декор Kelvadrino", "Ривьера Люкс",
                                 {"Комод Ривьера", "Картина Лес", "Часы"}, {"15400", "4500", "2100"}, {}, "Розница", "Опт",
                                 {"11000", "3200", "1500"}},
                      KitSetCase{"mokvirs", "Демо Mokvirs", "Детская мебель Mokvirs", "Лучик", {"Комод"}, {"23900", "15900"},
                                 {"Стол растущий"}},
                      KitSetCase{"brisko", "Демо Brisko", "Кухни Brisko", "Кухня Альта", {"ШН 600", "ШН 400"},
                                 {"11100", "7920"}},
                      KitSetCase{"brisko2", "Демо Brisko 2", "Кухни Brisko 2", "Кухня Альта", {"ШН 600", "ШН 400"},
                                 {"9700", "6100"}, {}, "опт", "суперопт", {"8900", "5500"}},
                      KitSetCase{"brisko1", "Демо Brisko 1", "Кухни Brisko 1", "Кухня Альта", {"ШН 600", "ШН 400"},
                                 {"9500", "5900"}, {}, "опт", "суперопт", {"8700", "5300"}}),
    [](const ::testing::TestParamInfo<KitSetCase>& info) { return std::string(info.param.label); });

}  // namespace

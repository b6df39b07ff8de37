// «Демо Brisko» as a person reaches it in the program's window: the program started against the
// demo server serving the companies root, the company chosen by clicks. The router takes the
// factory's price file from the server and fetches its parse configuration from beside it;
// «Список цен» lists the list's prices under the router's listing keys. «Демо Brisko (старый
// прайс)»: the factory's older reader has a workbook this system does not read, so its router is
// not counted as working, its piece has no price and the log names the list it could not read.
// The kitchen «Альта» dropped in the room, its options beside the room's side panel of the set,
// and made in the kitchen mode, that side panel, the room's camera panel and quick buttons and the
// set's own menu put away while it is made; «Смета» shows its floor module with its facade set and its worktop (the
// worktop laid over it leaves it a module of standard size, and its row names that size), and the 848 mm high module a fifth
// dearer; «Выгрузка сметы» posts the nomenclature lines, the surcharged ones named with their
// non-standard size, and stores the workbook.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TempDir.h"
#include "tools/demo_server/lib/DemoServer.h"

namespace {

using namespace std::chrono_literals;

std::string BriskoShown(const person::UiBoxes& boxes) {
  std::string out;
  for (const person::UiBox* t : boxes.Texts())
    if (!t->Seen().Empty()) out += t->text + "\n";
  return out;
}

bool BriskoShows(const person::UiBoxes& boxes, const std::string& text) {
  for (const person::UiBox* t : boxes.Texts()) {
    if (t->Seen().Empty()) continue;
    std::string line = t->text;
    for (char& c : line)
      if (c == '\n') c = ' ';
    if (line.find(text) != std::string::npos) return true;
  }
  return false;
}

// «Демо Brisko» chosen and confirmed, «Кухни Brisko» opened and the kitchen «Альта»'s card dropped
// in the room in front of the start view.
void BriskoDropTheKitchen(person::PersonSession& session) {
  ASSERT_TRUE(session.ClickText("Демо Brisko"));
  session.WaitFrames(5);
  ASSERT_TRUE(session.ClickText("Подтвердить"));
  {
    const person::UiBoxes menu = session.WaitForBoxes(
        [](const person::UiBoxes& b) { return person::CatalogListEntry(b, "Кухни Brisko") != nullptr; }, 120s);
    ASSERT_NE(person::CatalogListEntry(menu, "Кухни Brisko"), nullptr) << BriskoShown(menu) << session.Log();
    session.WaitFrames(20);
    const person::UiBoxes settled = session.Boxes();
    const person::UiBox* catalog = person::CatalogListEntry(settled, "Кухни Brisko");
    ASSERT_NE(catalog, nullptr);
    session.Click(catalog->Seen().CenterX(), catalog->Seen().CenterY());
  }
  ASSERT_TRUE(session.WaitForText("Кухня Альта", 30s)) << "the kitchen's card";
  session.Wait(1s);
  ASSERT_TRUE(person::DragCardByCaption(session, "Кухня Альта", session.ScreenWidth() / 2, session.ScreenHeight() * 5 / 8));
}

// The dropped set's options and the room's side panel of the set both shown, side by side: no
// part of either over the other, each inside the window, the side panel's «Закрепить» and the
// options' controls seen and not covered by anything drawn after them.
void BriskoOptionsBesideTheSidePanel(person::PersonSession& session, const std::string& shot) {
  const person::UiBoxes dropped = session.WaitForBoxes(
      [](const person::UiBoxes& b) { return BriskoShows(b, "Глубина столешницы") && BriskoShows(b, "Закрепить"); }, 30s);
  session.Screenshot(session.WorkDir() / shot);
  const person::UiBox* options = nullptr;
  const person::UiBox* side = nullptr;
  const person::UiBox* lock = nullptr;
  for (const person::UiBox& b : dropped.boxes) {
    if (b.name == "KitchenOptionsPanel" && !b.Seen().Empty()) options = &b;
    if (b.name == "DescriptionMenu" && !b.Seen().Empty()) side = &b;
    if (b.IsText() && b.text == "Закрепить" && !b.Seen().Empty()) lock = &b;
  }
  ASSERT_NE(options, nullptr) << BriskoShown(dropped);
  ASSERT_NE(side, nullptr) << "the room's side panel of the set\n" << BriskoShown(dropped);
  ASSERT_NE(lock, nullptr) << "the side panel's «Закрепить»";
  const person::Box screen{0, 0, dropped.screenWidth, dropped.screenHeight};
  EXPECT_FALSE(options->Seen().Overlaps(side->Seen())) << options->Seen() << " over " << side->Seen();
  EXPECT_TRUE(options->Seen().Inside(screen)) << options->Seen();
  EXPECT_TRUE(side->Seen().Inside(screen)) << side->Seen();
  EXPECT_TRUE(lock->Seen().Inside(side->Seen())) << lock->Seen() << " " << side->Seen();
  for (const person::Overlap& c : person::Covered(dropped)) {
    EXPECT_FALSE(c.a->Within(*options)) << person::Describe(*c.a) << "\n  under " << person::Describe(*c.b);
    EXPECT_FALSE(c.a == lock) << "«Закрепить» under " << person::Describe(*c.b);
  }
  for (const person::UiBox* control : dropped.Controls())
    if (control->Within(*options)) {
      EXPECT_TRUE(control->Seen().Inside(options->Seen())) << person::Describe(*control);
    }
}

TEST(BriskoPersonTest, TheFactorysListIsReadFromTheServerWithItsParseConfigurationAndListedUnderItsKeys) {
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
  options.readyText = "Демо Brisko";
  person::PersonSession session(options);
  ASSERT_TRUE(session.Start(error)) << error;

  // The company chosen and confirmed; its catalog shown.
  ASSERT_TRUE(session.ClickText("Демо Brisko"));
  session.WaitFrames(5);
  ASSERT_TRUE(session.ClickText("Подтвердить"));
  const person::UiBoxes menu = session.WaitForBoxes(
      [](const person::UiBoxes& b) { return person::CatalogListEntry(b, "Кухни Brisko") != nullptr; }, 120s);
  ASSERT_NE(person::CatalogListEntry(menu, "Кухни Brisko"), nullptr) << BriskoShown(menu) << session.Log();

  // «Список цен»: the list read from the factory's price file, under the router's keys.
  ASSERT_TRUE(session.ClickText("Цены"));
  ASSERT_TRUE(session.WaitForText("Список цен", 20s));
  ASSERT_TRUE(session.ClickText("Список цен"));
  ASSERT_TRUE(session.WaitForText("Итоговая цена", 20s));
  const person::UiBoxes list = session.WaitForBoxes(
      [](const person::UiBoxes& b) { return BriskoShows(b, "корпус шн 600"); }, 30s);
  EXPECT_TRUE(BriskoShows(list, "корпус шн 600")) << BriskoShown(list);
  EXPECT_TRUE(BriskoShows(list, "5400")) << "the carcass шн 600";
  session.Screenshot(session.WorkDir() / "brisko-prices.png");
  // The parse configuration was fetched from beside the price file on the content server.
  const std::string log = session.Log();
  EXPECT_NE(log.find("The parse configuration is read from"), std::string::npos) << log;
  EXPECT_NE(log.find("CatalogsJson/BriskoDemoRouter.json"), std::string::npos);
  EXPECT_EQ(log.find("Error load parse config from server"), std::string::npos);
  EXPECT_EQ(session.Stop(), 0);
}

TEST(BriskoPersonTest, TheOlderReadersUnreadListLeavesItsPiecesWithoutPriceAndIsNamedInTheLog) {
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
  // The company choice's card shows the whole name, in a smaller size where it is long.
  options.readyText = "Демо Brisko (старый прайс)";
  person::PersonSession session(options);
  ASSERT_TRUE(session.Start(error)) << error;

  ASSERT_TRUE(session.ClickText("Демо Brisko (старый прайс)"));
  session.WaitFrames(5);
  ASSERT_TRUE(session.ClickText("Подтвердить"));
  // The catalog's title is cut after "(старый" as well.
  ASSERT_TRUE(session.WaitForText("Кухни Brisko", 120s)) << session.Log();
  session.WaitFrames(20);
  {
    // The catalog list's entry, its title wrapped over two lines.
    const person::UiBoxes shown = session.Boxes();
    const person::UiBox* catalog = nullptr;
    for (const person::UiBox* t : shown.Texts()) {
      std::string flat = t->text;
      for (char& c : flat)
        if (c == '\n') c = ' ';
      if (flat == "Кухни Brisko (старый" && !t->Seen().Empty()) catalog = t;
    }
    ASSERT_NE(catalog, nullptr) << BriskoShown(shown);
    session.Click(catalog->Seen().CenterX(), catalog->Seen().CenterY());
  }
  ASSERT_TRUE(session.WaitForText("ШН 600", 30s));
  ASSERT_TRUE(person::DragCardByCaption(session, "ШН 600", 800, 400));
  session.Key("Escape");
  session.WaitFrames(10);

  ASSERT_TRUE(session.ClickText("Смета"));
  ASSERT_TRUE(session.WaitForText("Итого по смете", 30s));
  session.Wait(2s);
  const person::UiBoxes estimate = session.Boxes();
  session.Screenshot(session.WorkDir() / "brisko-old-estimate.png");
  EXPECT_TRUE(BriskoShows(estimate, "ШН 600")) << BriskoShown(estimate);
  // No price from the reader (the card beside it shows the catalog's 8000): the estimate's total is 0.
  bool zero = false;
  for (const person::UiBox* t : estimate.Texts())
    if (!t->Seen().Empty() && t->text == "0 руб.") zero = true;
  EXPECT_TRUE(zero) << BriskoShown(estimate);
  // The list the reader could not read is named in the log, and the reader is not counted working.
  const std::string log = session.Log();
  EXPECT_NE(log.find("Prices/BriskoOldDemoRouter.xls"), std::string::npos) << log;
  EXPECT_EQ(log.find("Цены считаны из кеша для BriskoOldDemoRouter"), std::string::npos);
  EXPECT_EQ(log.find("[exception]"), std::string::npos) << log;
  EXPECT_EQ(session.Stop(), 0);
}

constexpr const char* kBriskoWorkbook = "PK\x03\x04 Brisko kitchen workbook";

TEST(BriskoPersonTest, TheKitchensModulesArePricedInTheEstimateAndTheirLinesExported) {
  if (const std::string why = person::PersonSession::Unavailable(); !why.empty()) GTEST_SKIP() << why;
  const std::filesystem::path content = person::PersonSession().ContentDir();
  ASSERT_FALSE(content.empty());
  // The test server: the companies root as content, API and estimate server; it keeps the
  // estimate exports and answers them with a workbook.
  person::ShopExportServer exports(kBriskoWorkbook, content / "Companies");

  const person::SessionOptions options = person::ServedCompaniesRootOptions(exports, 1600, 900, "Демо Brisko");
  person::PersonSession session(options);
  std::string error;
  ASSERT_TRUE(session.Start(error)) << error;

  ASSERT_NO_FATAL_FAILURE(BriskoDropTheKitchen(session));
  ASSERT_NO_FATAL_FAILURE(BriskoOptionsBesideTheSidePanel(session, "brisko-kit-dropped.png"));
  ASSERT_TRUE(person::OpenDroppedSetInKitchenMode(session)) << "the kitchen mode with its menu";
  for (const char* module : {"ШН 600", "ШН 400"}) {
    ASSERT_TRUE(session.WaitForText(module, 30s)) << module << " in the kitchen menu";
    ASSERT_TRUE(person::ClickKitchenMenuRow(session, module)) << module;
    session.Wait(3s);
  }
  session.Screenshot(session.WorkDir() / "brisko-kit-kitchen-mode.png");
  {
    // The kitchen mode shows its own menus only: the room's camera panel and quick buttons are put
    // away, the room's set leaves its menu behind, and the module's fixed menu has one
    // «Редактировать», each button with its symbol.
    const person::UiBoxes mode = session.Boxes();
    for (const char* roomControl : {"Шаг перемещения", "Сетка: видна", "Стены: целиком"})
      EXPECT_FALSE(BriskoShows(mode, roomControl)) << roomControl << " over the kitchen mode";
    int edits = 0;
    for (const person::UiBox* t : mode.Texts()) {
      if (t->Seen().Empty() || t->path.find("ContextMenuStatic/") == std::string::npos) continue;
      if (t->text == "Редактировать") ++edits;
      if (t->path.size() > 6 && t->path.compare(t->path.size() - 6, 6, "/Glyph") == 0) {
        EXPECT_FALSE(t->text.empty()) << t->path;
      }
    }
    EXPECT_LE(edits, 1) << BriskoShown(mode);
  }
  {
    // The room's side panel of the set stays out of the kitchen mode: none of its controls is
    // seen in the kitchen panel's place.
    const person::UiBoxes mode = session.Boxes();
    for (const char* roomControl : {"Закрепить", "Замена"})
      for (const person::UiBox* t : mode.Texts())
        EXPECT_FALSE(t->text == roomControl && !t->Seen().Empty()) << roomControl << " seen at " << t->Seen();
  }
  // The kitchen's editor draws the selected module's bounds in colours of its own.
  EXPECT_FALSE(session.LogContains("No bounds colours")) << session.Log();
  ASSERT_TRUE(person::KeepKitchen(session)) << "the kitchen kept and its mode closed";
  session.Wait(2s);
  session.Screenshot(session.WorkDir() / "brisko-kit-kept.png");
  // Back in the room, its camera panel is back.
  EXPECT_TRUE(session.WaitForText("Шаг перемещения", 10s)) << "the room's camera panel after the kitchen mode";

  // «Смета»: the floor module with its facade set and its 38 mm worktop in «Бетон» (5400 + 3100 +
  // 2600), the 848 mm high one a fifth dearer ((4300 + 2300) × 1.2).
  ASSERT_TRUE(session.ClickText("Смета"));
  ASSERT_TRUE(session.WaitForText("Итого по смете", 30s));
  EXPECT_TRUE(session.WaitForText("11100", 20s)) << session.Log();
  EXPECT_TRUE(session.WaitForText("7920", 20s));
  // Each row names the size it is priced at: the floor module's carcass, without its worktop.
  {
    const person::UiBoxes estimate = session.Boxes();
    EXPECT_TRUE(BriskoShows(estimate, "Размер: 600x850x560")) << BriskoShown(estimate);
    EXPECT_TRUE(BriskoShows(estimate, "Размер: 400x848x560")) << BriskoShown(estimate);
    EXPECT_FALSE(BriskoShows(estimate, "Размер: 601x")) << "the bounds with the worktop";
  }
  session.Screenshot(session.WorkDir() / "brisko-kit-estimate.png");
  ASSERT_TRUE(person::CloseEstimate(session));

  // «Выгрузка сметы»: one line per priced part (the worktop's among them), without markup; the
  // workbook stored.
  const std::filesystem::path stored = session.DataDir() / "Estimate" / "Выгрузка сметы.xlsx";
  ASSERT_TRUE(person::ClickEstimateExport(session));
  ASSERT_TRUE(person::WaitUntil(
      [&] { return std::filesystem::exists(stored) && person::ReadWholeFile(stored) == kBriskoWorkbook; }, 60s))
      << session.Log();
  EXPECT_TRUE(session.WaitForText("сохранен", 20s)) << "the program says where the workbook is";
  session.Screenshot(session.WorkDir() / "brisko-kit-exported.png");
  const std::vector<std::string> posted = exports.Posted();
  ASSERT_EQ(posted.size(), 1u);
  const nlohmann::json lines = nlohmann::json::parse(person::FormField(posted[0], "data"), nullptr, false);
  ASSERT_TRUE(lines.is_array()) << posted[0];
  std::map<std::string, double> prices;
  for (const nlohmann::json& line : lines) {
    EXPECT_EQ(line["amount"], 1) << line.dump();
    EXPECT_EQ(line["moduleSystem"], "кухня альта") << line.dump();
    prices[line["name"].get<std::string>()] = line["price"].get<double>();
  }
  const std::map<std::string, double> expected{{"шн 600", 5400},
                                               {"альта шн 600 белый", 3100},
                                               {"столешница 38 600 Бетон", 2600},
                                               {"шн 400 (нестандарт: 400x850x560)", 5160},
                                               {"альта шн 400 (нестандарт: 400x850x560) белый", 2760}};
  EXPECT_EQ(prices, expected) << lines.dump(1);
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

// On a 1280 × 720 screen too the dropped kitchen's options stand beside its side panel.
TEST(BriskoPersonTest, TheDroppedKitchensOptionsStandBesideItsSidePanelOnASmallScreen) {
  if (const std::string why = person::PersonSession::Unavailable(); !why.empty()) GTEST_SKIP() << why;
  const std::filesystem::path content = person::PersonSession().ContentDir();
  ASSERT_FALSE(content.empty());
  person::ShopExportServer exports(kBriskoWorkbook, content / "Companies");
  const person::SessionOptions options = person::ServedCompaniesRootOptions(exports, 1280, 720, "Демо Brisko");
  person::PersonSession session(options);
  std::string error;
  ASSERT_TRUE(session.Start(error)) << error;
  ASSERT_NO_FATAL_FAILURE(BriskoDropTheKitchen(session));
  ASSERT_NO_FATAL_FAILURE(BriskoOptionsBesideTheSidePanel(session, "brisko-kit-dropped-small.png"));
  // No module is placed yet, so no tabletop: its depth field shows no depth rather than 0.
  const person::UiBoxes shown = session.Boxes();
  bool field = false;
  for (const person::UiBox& b : shown.boxes) {
    if (b.control == "InputField" && b.path.find("/Глубина столешницы/Input") != std::string::npos &&
        !b.Seen().Empty())
      field = true;
    if (b.IsText() && b.path.find("/Глубина столешницы/Input/") != std::string::npos) {
      EXPECT_NE(b.text, "0") << b.path;
      EXPECT_TRUE(b.text.empty() || std::strtod(b.text.c_str(), nullptr) > 0) << b.text;
    }
  }
  EXPECT_TRUE(field) << "the tabletop's depth field is shown";
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

}  // namespace

// «Демо Trellhaven»'s ready kitchen «Бренна» as a person reaches it in the program's window: the
// demo content's companies root served by the test server as content, API and estimate server,
// the company chosen by clicks, the set's card dragged into the room and opened in the kitchen
// mode, its wall and floor modules placed from the menu and the set kept. The kept set is priced
// as a whole by the company's router: «Смета» shows the set's line at the sum of its carcasses,
// the kits of its upper and lower fronts and, while tabletops are priced (as they are at the
// start), its tabletop, measured over its floor module's «Столешница», which the kitchen mode's
// module holds among its model's parts (the modules at 0: they are sold with the set), and that
// sum as the total; «Выгрузка сметы» posts the set's four lines. The second road takes the
// tabletop out of the price and into it again by the panel's «Столешница в цене»: «Смета» follows
// the switch and the export posts the tabletop's line with the set's. The third road, on a
// 1280 × 720 screen, reads the set's price in its panel as the switch changes it and the set's
// whole description in the estimate. The fourth prices the bedroom «Мира», the hallway «Лорен» and
// the ready kitchen together in one room, each line numbered under its own set, and exports all
// their lines. The fifth exports before anything is placed and then with the estimate server
// failing, and reads the alert and the note of each.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"
#include "tests/support/LocalHttpServer.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr const char* kReadySetWorkbook = "PK\x03\x04 Trellhaven ready set workbook";
constexpr const char* kReadySet = "Кухня Бренна";
constexpr const char* kReadySetModules[] = {"ВМ 600", "НМ 600"};
// The set's lines but its tabletop's, as the estimate names them and the export posts them.
struct Line {
  const char* name;
  double price;
  const char* kind;
};
constexpr Line kReadySetLines[] = {{"Комплект фасадов Бренна 1,2 м, верх", 5200, "Facade"},
                                   {"Комплект фасадов Бренна 1,2 м, низ", 6300, "Facade"},
                                   {"Кухня Бренна 1,2 м, корпуса", 18000, "Other"}};
constexpr Line kTabletopLine = {"Столешница Бренна 0,6 м, 38 мм", 2900, "TabletopTH"};

// Drops the card `set` at (x, y), opens it in the kitchen mode, places `modules` from its menu and
// keeps it.
void PlaceSet(person::PersonSession& session, const char* set, const std::vector<const char*>& modules, int x, int y,
              const std::string& shot) {
  ASSERT_TRUE(person::DragCardByCaption(session, set, x, y)) << set;
  ASSERT_TRUE(person::OpenDroppedSetInKitchenMode(session)) << set << ": the kitchen mode with its menu";
  for (const char* module : modules) {
    ASSERT_TRUE(session.WaitForText(module, 30s)) << module << " in the menu";
    ASSERT_TRUE(person::ClickKitchenMenuRow(session, module)) << module;
    session.Wait(3s);
  }
  session.Screenshot(session.WorkDir() / (shot + "-kitchen-mode.png"));
  ASSERT_TRUE(person::KeepKitchen(session)) << set << " kept and its mode closed";
  session.Wait(2s);
}

// Opens «Смета», waits for every text of `shown` and for the total, checks that no line misses a
// price and that none of `absent` is shown; closes it again.
void ExpectEstimate(person::PersonSession& session, const std::vector<std::string>& shown, const std::string& total,
                    const std::vector<std::string>& absent, const std::string& shot) {
  ASSERT_TRUE(session.ClickText("Смета"));
  ASSERT_TRUE(session.WaitForText("Итого по смете", 30s));
  for (const std::string& text : shown) EXPECT_TRUE(session.WaitForText(text, 20s)) << text << "\n" << session.Log();
  EXPECT_TRUE(session.WaitForText(total + " руб.", 20s)) << "the estimate's total " << total;
  const person::UiBoxes boxes = session.Boxes();
  for (const person::UiBox* t : boxes.Texts()) {
    if (t->Seen().Empty()) continue;
    EXPECT_EQ(t->text.find("Нет цены"), std::string::npos) << t->text;
    for (const std::string& text : absent) EXPECT_EQ(t->text.find(text), std::string::npos) << t->text;
  }
  session.Screenshot(session.WorkDir() / shot);
  ASSERT_TRUE(person::CloseEstimate(session));
}

// Shows the selected piece's panel unless it is shown (it shows the switch `caption`); false when
// it does not come.
bool ShowPanel(person::PersonSession& session, const std::string& caption) {
  // The panel of the selected set opens from its ring's «Элементы, фурнитура, фасады» (its caption
  // on three lines under the button).
  if (session.WaitForText(caption, 5s)) return true;
  const person::UiBoxes ring = session.Boxes();
  const person::UiBox* parts = ring.FindName("AdditionalPartsButton");
  if (!parts || parts->Seen().Empty()) return false;
  session.Click(parts->Seen().CenterX(), parts->Seen().CenterY());
  return session.WaitForText(caption, 20s);
}

// Clicks the caption `caption` of a switch of the selected piece's panel; false when it is not shown.
bool ClickSwitch(person::PersonSession& session, const std::string& caption) {
  if (!ShowPanel(session, caption)) return false;
  session.Wait(1s);
  const person::UiBoxes boxes = session.Boxes();
  const person::UiBox* box = boxes.FindText(caption, true);
  if (!box) return false;
  // The switch's box stands left of its caption.
  session.Click(box->Seen().x - 14, box->Seen().CenterY());
  session.Wait(2s);
  return true;
}

// The panel's switches beside «Закрепить» read whole, each inside the window and clear of the others.
void ExpectSwitchesReadable(person::PersonSession& session) {
  const person::UiBoxes boxes = session.Boxes();
  std::vector<const person::UiBox*> shown;
  for (const char* caption : {"Закрепить", "Столешница в цене", "Единая столешница"}) {
    const person::UiBox* box = boxes.FindText(caption, true);
    if (!box || box->Seen().Empty()) {
      ADD_FAILURE() << caption << " is not shown whole";
      continue;
    }
    EXPECT_FALSE(box->textCut) << caption;
    EXPECT_LE(box->Seen().Right(), boxes.screenWidth) << caption;
    for (const person::UiBox* other : shown)
      EXPECT_FALSE(box->Seen().Overlaps(other->Seen())) << caption << " over " << other->text;
    shown.push_back(box);
  }
}

// Whether the switch `row` of the piece's panel shows its mark (the mark is drawn while it is on).
bool SwitchMarked(person::PersonSession& session, const std::string& row) {
  const std::string mark = "/" + row + "/Box/Checkmark";
  const person::UiBoxes boxes = session.Boxes();
  for (const person::UiBox& b : boxes.boxes)
    if (b.path.size() >= mark.size() && b.path.compare(b.path.size() - mark.size(), mark.size(), mark) == 0)
      return !b.Seen().Empty();
  return false;
}

// Exports the estimate and answers the posted lines.
nlohmann::json ExportLines(person::PersonSession& session, person::ShopExportServer& exports) {
  const fs::path stored = session.DataDir() / "Estimate" / "Выгрузка сметы.xlsx";
  EXPECT_TRUE(person::ClickEstimateExport(session));
  EXPECT_TRUE(person::WaitUntil([&] { return fs::exists(stored) && person::ReadWholeFile(stored) == kReadySetWorkbook; }, 60s))
      << session.Log();
  const std::vector<std::string> posted = exports.Posted();
  EXPECT_EQ(posted.size(), 1u);
  if (posted.empty()) return nlohmann::json();
  return nlohmann::json::parse(person::FormField(posted.back(), "data"), nullptr, false);
}

const nlohmann::json* LineNamed(const nlohmann::json& lines, const std::string& name) {
  for (const nlohmann::json& l : lines)
    if (l.value("name", std::string()) == name) return &l;
  return nullptr;
}

void ExpectLine(const nlohmann::json& lines, const std::string& name, double price, const std::string& kind) {
  const nlohmann::json* line = LineNamed(lines, name);
  ASSERT_NE(line, nullptr) << name << "\n" << lines.dump();
  EXPECT_EQ((*line)["amount"], 1) << name;
  EXPECT_DOUBLE_EQ((*line)["price"].get<double>(), price) << name;
  EXPECT_EQ((*line)["exportModuleType"], kind) << name;
}

// What «Смета» shows of the set: its name and price (the export names its parts).
std::vector<std::string> ReadySetTexts(const char* price) { return {kReadySet, price}; }

// Drops «Демо Trellhaven»'s ready kitchen in front of the start view and assembles it.
void PlaceReadySet(person::PersonSession& session, int x, const std::string& shot) {
  ASSERT_TRUE(person::ChooseCompanyAndOpenCatalog(session, "Демо Trellhaven", "Мебель Trellhaven", kReadySet))
      << "the ready set's card\n" << session.Log();
  session.Wait(1s);
  PlaceSet(session, kReadySet, {std::begin(kReadySetModules), std::end(kReadySetModules)}, x,
           session.ScreenHeight() * 5 / 8, shot);
}

TEST(TrellhavenReadySetPersonTest, TheReadyKitchenIsPricedAsItsSetAndKitsAndExported) {
  if (const std::string why = person::PersonSession::Unavailable(); !why.empty()) GTEST_SKIP() << why;
  const fs::path built = person::PersonSession().ContentDir();
  ASSERT_FALSE(built.empty());

  person::ShopExportServer exports(kReadySetWorkbook, built / "Companies");
  const person::SessionOptions options = person::ServedCompaniesRootOptions(exports);
  person::PersonSession session(options);
  std::string error;
  ASSERT_TRUE(session.Start(error)) << error;

  PlaceReadySet(session, session.ScreenWidth() / 2, "trellhaven-ready-set");
  if (HasFatalFailure()) return;
  session.Screenshot(session.WorkDir() / "trellhaven-ready-set-room.png");

  // The kits, the set's carcasses and its tabletop: 5200 + 6300 + 18000 + 2900.
  ExpectEstimate(session, ReadySetTexts("32400"), "32400", {}, "trellhaven-ready-set-estimate.png");
  if (HasFatalFailure()) return;

  const nlohmann::json lines = ExportLines(session, exports);
  ASSERT_TRUE(lines.is_array()) << lines.dump();
  EXPECT_EQ(lines.size(), std::size(kReadySetLines) + 1) << lines.dump();
  for (const Line& l : kReadySetLines) ExpectLine(lines, l.name, l.price, l.kind);
  ExpectLine(lines, kTabletopLine.name, kTabletopLine.price, kTabletopLine.kind);
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

TEST(TrellhavenReadySetPersonTest, TheSetsTabletopIsPricedWhileTheSwitchIsOn) {
  if (const std::string why = person::PersonSession::Unavailable(); !why.empty()) GTEST_SKIP() << why;
  const fs::path built = person::PersonSession().ContentDir();
  ASSERT_FALSE(built.empty());

  person::ShopExportServer exports(kReadySetWorkbook, built / "Companies");
  const person::SessionOptions options = person::ServedCompaniesRootOptions(exports);
  person::PersonSession session(options);
  std::string error;
  ASSERT_TRUE(session.Start(error)) << error;

  PlaceReadySet(session, session.ScreenWidth() / 2, "trellhaven-ready-set-tabletop");
  if (HasFatalFailure()) return;
  // 29500 and the tabletop's 2900.
  ExpectEstimate(session, ReadySetTexts("32400"), "32400", {}, "trellhaven-ready-set-tabletop-estimate.png");
  if (HasFatalFailure()) return;
  ASSERT_TRUE(ClickSwitch(session, "Столешница в цене")) << "the set's panel with its tabletop switch";
  session.Screenshot(session.WorkDir() / "trellhaven-ready-set-switch-off.png");
  ExpectSwitchesReadable(session);
  EXPECT_FALSE(SwitchMarked(session, "UseTabletopInPrice")) << "the switch shows it is off";
  ExpectEstimate(session, ReadySetTexts("29500"), "29500", {}, "trellhaven-ready-set-estimate-without-tabletop.png");
  if (HasFatalFailure()) return;
  ASSERT_TRUE(ClickSwitch(session, "Столешница в цене"));
  session.Screenshot(session.WorkDir() / "trellhaven-ready-set-switch-on.png");
  EXPECT_TRUE(SwitchMarked(session, "UseTabletopInPrice")) << "the switch shows it is on";
  ExpectEstimate(session, ReadySetTexts("32400"), "32400", {}, "trellhaven-ready-set-estimate-again.png");
  if (HasFatalFailure()) return;

  const nlohmann::json lines = ExportLines(session, exports);
  ASSERT_TRUE(lines.is_array()) << lines.dump();
  EXPECT_EQ(lines.size(), std::size(kReadySetLines) + 1) << lines.dump();
  for (const Line& l : kReadySetLines) ExpectLine(lines, l.name, l.price, l.kind);
  ExpectLine(lines, kTabletopLine.name, kTabletopLine.price, kTabletopLine.kind);
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

// The part of a box's path before its first "/": the canvas it is drawn on.
std::string CanvasOf(const person::UiBox& box) { return box.path.substr(0, box.path.find('/')); }

// The shown text that contains `part`, read whole: not cut, and clear of every other shown text
// of its canvas but those inside it.
void ExpectWholeAndClear(const person::UiBoxes& boxes, const std::string& part) {
  const person::UiBox* box = boxes.FindText(part);
  ASSERT_NE(box, nullptr) << part;
  const std::string canvas = CanvasOf(*box);
  ASSERT_FALSE(box->Seen().Empty()) << part;
  EXPECT_FALSE(box->textCut) << box->text;
  EXPECT_LE(box->Seen().Right(), boxes.screenWidth) << box->text;
  EXPECT_LE(box->Seen().Bottom(), boxes.screenHeight) << box->text;
  for (const person::UiBox* other : boxes.Texts()) {
    if (other == box || other->Seen().Empty() || other->text.empty() || other->Within(*box)) continue;
    if (CanvasOf(*other) != canvas) continue;
    EXPECT_FALSE(box->Seen().Overlaps(other->Seen(), 1)) << box->text << "\nover: " << other->text;
  }
}

// On a 1280 × 720 screen: the set's panel shows the set's price as the estimate does, with its
// tabletop while «Столешница в цене» is on and without it while it is off; the estimate shows the
// set's description whole and names the floor module's tabletop by the set's 38 mm.
TEST(TrellhavenReadySetPersonTest, ThePanelsPriceFollowsTheSwitchAndTheEstimateShowsTheSetWhole) {
  if (const std::string why = person::PersonSession::Unavailable(); !why.empty()) GTEST_SKIP() << why;
  const fs::path built = person::PersonSession().ContentDir();
  ASSERT_FALSE(built.empty());

  person::ShopExportServer exports(kReadySetWorkbook, built / "Companies");
  const person::SessionOptions options = person::ServedCompaniesRootOptions(exports, 1280, 720);
  person::PersonSession session(options);
  std::string error;
  ASSERT_TRUE(session.Start(error)) << error;

  PlaceReadySet(session, session.ScreenWidth() / 2, "trellhaven-ready-set-720");
  if (HasFatalFailure()) return;
  ASSERT_TRUE(ShowPanel(session, "Столешница в цене")) << "the set's panel\n" << session.Log();
  EXPECT_TRUE(session.WaitForText("Цена: 32400 руб.", 20s)) << "the panel's price with the tabletop";
  session.Screenshot(session.WorkDir() / "trellhaven-ready-set-720-panel.png");
  ExpectWholeAndClear(session.Boxes(), "Готовая кухня Trellhaven");

  ExpectEstimate(session, {kReadySet, "32400", "Столешница 38 мм - Мрамор"}, "32400", {"Столешница 0 мм"},
                 "trellhaven-ready-set-720-estimate.png");
  if (HasFatalFailure()) return;
  // Read once more with the estimate open: the set's line shows its whole description.
  ASSERT_TRUE(session.ClickText("Смета"));
  ASSERT_TRUE(session.WaitForText("Итого по смете", 30s));
  ASSERT_TRUE(session.WaitForText("Столешница - Мрамор", 20s)) << "the set's description to its last entry";
  ExpectWholeAndClear(session.Boxes(), "Столешница - Мрамор");
  ASSERT_TRUE(person::CloseEstimate(session));

  ASSERT_TRUE(ClickSwitch(session, "Столешница в цене"));
  EXPECT_TRUE(session.WaitForText("Цена: 29500 руб.", 20s)) << "the panel's price without the tabletop";
  session.Screenshot(session.WorkDir() / "trellhaven-ready-set-720-panel-without-tabletop.png");
  ExpectEstimate(session, ReadySetTexts("29500"), "29500", {"Столешница 0 мм"},
                 "trellhaven-ready-set-720-estimate-without-tabletop.png");
  if (HasFatalFailure()) return;
  ASSERT_TRUE(ClickSwitch(session, "Столешница в цене"));
  EXPECT_TRUE(session.WaitForText("Цена: 32400 руб.", 20s)) << "the panel's price with the tabletop again";
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

// «Выгрузка сметы» of «Демо Trellhaven» before any of its pieces is placed says to load the prices
// first, titled "Цены не найдены", and posts nothing; with the ready kitchen placed and the
// estimate server failing, it posts the lines, says "Ошибка выгрузки сметы" and stores no workbook.
TEST(TrellhavenReadySetPersonTest, TheExportWithoutLinesOrWithTheServerFailingSaysSo) {
  if (const std::string why = person::PersonSession::Unavailable(); !why.empty()) GTEST_SKIP() << why;
  const fs::path built = person::PersonSession().ContentDir();
  ASSERT_FALSE(built.empty());

  testing_support::LocalHttpServer server(testing_support::LocalHttpServer::Mode::Tls);
  std::atomic<int> posted = 0;
  server.Routes().Post("/api/v2/export/shop/xlsx", [&posted](const httplib::Request&, httplib::Response& res) {
    ++posted;
    res.status = 500;
    res.set_content("failure", "text/plain");
  });
  person::ServeCompaniesRoot(server, built / "Companies");
  server.Start();
  person::SessionOptions options;
  options.screenWidth = 1280;
  options.screenHeight = 720;
  options.args = {"--content", server.HttpUrl(), "--trust-ca", server.CaFile().string()};
  options.readyText = "Подтвердить";
  person::PersonSession session(options);
  std::string error;
  ASSERT_TRUE(session.Start(error)) << error;

  ASSERT_TRUE(person::ChooseCompanyAndOpenCatalog(session, "Демо Trellhaven", "Мебель Trellhaven", kReadySet))
      << "the ready set's card\n" << session.Log();
  ASSERT_TRUE(person::ClickEstimateExport(session));
  ASSERT_TRUE(session.WaitForText("Сначала необходимо загрузить цены в программу.", 30s)) << session.Log();
  const person::UiBoxes alert = session.Boxes();
  EXPECT_NE(alert.FindText("Цены не найдены", true), nullptr) << "the alert's title";
  ExpectWholeAndClear(alert, "Сначала необходимо загрузить цены в программу.");
  session.Screenshot(session.WorkDir() / "trellhaven-export-without-lines.png");
  EXPECT_EQ(posted.load(), 0);
  ASSERT_TRUE(session.ClickText("OK"));
  EXPECT_TRUE(person::WaitUntil(
      [&] {
        const person::UiBoxes now = session.Boxes();
        const person::UiBox* text = now.FindText("Сначала необходимо загрузить цены в программу.");
        return !text || text->Seen().Empty();
      },
      20s))
      << "the alert closes";

  session.Wait(1s);
  PlaceSet(session, kReadySet, {std::begin(kReadySetModules), std::end(kReadySetModules)}, session.ScreenWidth() / 2,
           session.ScreenHeight() * 5 / 8, "trellhaven-export-failing");
  if (HasFatalFailure()) return;
  ASSERT_TRUE(person::ClickEstimateExport(session));
  EXPECT_TRUE(session.WaitForText("Ошибка выгрузки сметы", 60s)) << session.Log();
  session.Screenshot(session.WorkDir() / "trellhaven-export-failed.png");
  EXPECT_EQ(posted.load(), 1) << "the lines went to the server";
  EXPECT_FALSE(fs::exists(session.DataDir() / "Estimate" / "Выгрузка сметы.xlsx")) << "no workbook stored";
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

// The bedroom's chest, the hallway's wardrobe and the ready kitchen in one room: each priced by its
// own rule, together in one estimate and one export.
TEST(TrellhavenReadySetPersonTest, TheBedroomTheHallwayAndTheReadyKitchenArePricedAndExportedTogether) {
  if (const std::string why = person::PersonSession::Unavailable(); !why.empty()) GTEST_SKIP() << why;
  const fs::path built = person::PersonSession().ContentDir();
  ASSERT_FALSE(built.empty());

  person::ShopExportServer exports(kReadySetWorkbook, built / "Companies");
  const person::SessionOptions options = person::ServedCompaniesRootOptions(exports);
  person::PersonSession session(options);
  std::string error;
  ASSERT_TRUE(session.Start(error)) << error;

  const int w = session.ScreenWidth(), h = session.ScreenHeight();
  PlaceReadySet(session, w / 2, "trellhaven-mixed-ready-set");
  if (HasFatalFailure()) return;
  // The catalogs' column beside the cards: the room sets' catalog under its picture, its caption
  // on two lines.
  ASSERT_TRUE(session.WaitForText("прихожие", 30s)) << "the room sets' catalog";
  session.WaitFrames(20);
  ASSERT_TRUE(session.ClickText("прихожие", false)) << "the room sets' catalog";
  ASSERT_TRUE(session.WaitForText("Спальня Мира", 30s)) << "the bedroom's card";
  session.Wait(1s);
  PlaceSet(session, "Спальня Мира", {"КР-80"}, w / 2 - 220, h * 5 / 8, "trellhaven-mixed-bedroom");
  if (HasFatalFailure()) return;
  ASSERT_TRUE(session.WaitForText("Прихожая Лорен", 30s)) << "the hallway's card";
  PlaceSet(session, "Прихожая Лорен", {"Шкаф Ш-2"}, w / 2 + 220, h * 5 / 8, "trellhaven-mixed-hallway");
  if (HasFatalFailure()) return;
  session.Screenshot(session.WorkDir() / "trellhaven-mixed-room.png");

  // 32400 + 9000 + 5600; the table's total is the estimate's, and the chest and the wardrobe are
  // lines of their own (their sets have none), not parts of the kitchen's line.
  std::vector<std::string> shown = ReadySetTexts("32400");
  for (const char* text : {"КР-80", "9000", "Шкаф Ш-2", "5600", "47000 руб."}) shown.emplace_back(text);
  ExpectEstimate(session, shown, "47000", {"1,03", "1,04"}, "trellhaven-mixed-estimate.png");
  if (HasFatalFailure()) return;

  const nlohmann::json lines = ExportLines(session, exports);
  ASSERT_TRUE(lines.is_array()) << lines.dump();
  EXPECT_EQ(lines.size(), std::size(kReadySetLines) + 3) << lines.dump();
  for (const Line& l : kReadySetLines) ExpectLine(lines, l.name, l.price, l.kind);
  ExpectLine(lines, kTabletopLine.name, kTabletopLine.price, kTabletopLine.kind);
  ExpectLine(lines, "Комод КР-080 Мира", 9000, "Other");
  ExpectLine(lines, "Шкаф Ш-2 Лорен белый", 5600, "Other");
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

}  // namespace

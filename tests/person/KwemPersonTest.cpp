// «Демо Kwem» as a person meets it in the program's window: the demo content's companies root
// served by the test server as content, API and estimate server, the company chosen by clicks and
// its catalog opened. The bar module БС-1 dragged into the room; the kitchen «Сарвел», one of the
// factory's exclusive module systems, dropped beside it and made in the kitchen mode of its floor
// module ШН 600 and its facade panel БФП 720; the ready kitchen «Ормизана 1,8м» dropped and made
// of its wall and floor modules. A markup of 10 % typed into «Список цен»: «Смета» shows each at
// the factory's price with the markup (ШН 600 at the carcass and front its kitchen maps it to, the
// ready kitchen as a whole by its fronts' colour, its modules at 0) and their sum; «Выгрузка
// сметы» posts the factory's rows by their vendor codes, without the markup, and stores the
// answered workbook.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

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

constexpr const char* kKwemWorkbook = "PK\x03\x04 Kwem estimate workbook";

// Whether a shown text holds `part`.
bool KwemShows(const person::UiBoxes& boxes, const std::string& part) {
  for (const person::UiBox* t : boxes.Texts())
    if (!t->Seen().Empty() && t->text.find(part) != std::string::npos) return true;
  return false;
}

// Lets go of the kitchen just kept, which stays selected in its ring, as a person does: with the
// ring's «Сбросить выделение объекта» (Escape keeps it selected). The ring and its «Положение и
// размер» panel go, so that nothing of them lies where the next card is dropped or over the
// room's picture. (A piece just dropped from the catalog shows the panel only, not the ring.)
void DropKwemSelection(person::PersonSession& session) {
  const auto shown = [](const person::UiBoxes& b) {
    const person::UiBox* reset = b.FindName("ResetObject");
    return reset && !reset->Seen().Empty();
  };
  ASSERT_TRUE(shown(session.WaitForBoxes(shown, 20s))) << "the ring's button dropping the selection";
  ASSERT_TRUE(person::ClickNamed(session, "ResetObject"));
  EXPECT_TRUE(person::WaitUntil([&] { return !KwemShows(session.Boxes(), "Положение и размер"); }, 20s))
      << "the selection dropped";
  session.WaitFrames(10);
}

// Drops the set's card `set` at (x, y), opens it in the kitchen mode, places `modules` from its
// menu, keeps it and lets go of it. A long name («Кухня Ормизана 1,8м») is wrapped on two lines
// of its card.
void PlaceKwemSet(person::PersonSession& session, const char* set, const std::vector<const char*>& modules, int x, int y,
                  const std::string& shot) {
  ASSERT_NE(person::FindWrappedText(
                session.WaitForBoxes([&](const person::UiBoxes& b) { return person::FindWrappedText(b, set) != nullptr; }, 30s),
                set),
            nullptr)
      << set << "'s card";
  session.Wait(1s);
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
  session.Screenshot(session.WorkDir() / (shot + "-placed.png"));
  DropKwemSelection(session);
}

TEST(KwemPersonTest, TheKitchensAndTheBarModuleArePricedWithTheMarkupAndExportedByVendorCode) {
  if (const std::string why = person::PersonSession::Unavailable(); !why.empty()) GTEST_SKIP() << why;
  const fs::path built = person::PersonSession().ContentDir();
  ASSERT_FALSE(built.empty());

  person::ShopExportServer exports(kKwemWorkbook, built / "Companies");
  person::PersonSession session(person::ServedCompaniesRootOptions(exports));
  std::string error;
  ASSERT_TRUE(session.Start(error)) << error;
  const int w = session.ScreenWidth(), h = session.ScreenHeight();

  ASSERT_TRUE(person::ChooseCompanyAndOpenCatalog(session, "Демо Kwem", "Кухни Kwem", "БС-1"))
      << "the bar module's card\n" << session.Log();
  session.Wait(1s);
  session.Screenshot(session.WorkDir() / "kwem-catalog.png");

  // The bar module on the left, the two kitchens right of it.
  ASSERT_TRUE(person::DragCardByCaption(session, "БС-1", w / 2 - 200, h * 5 / 8));
  ASSERT_TRUE(session.WaitForText("Положение", 60s)) << "the bar module set down and selected";
  session.WaitFrames(10);
  session.Screenshot(session.WorkDir() / "kwem-bar-module.png");
  PlaceKwemSet(session, "Кухня Сарвел", {"ШН 600", "БФП 720"}, w / 2 - 60, h * 5 / 8, "kwem-sarvel");
  if (HasFatalFailure()) return;
  PlaceKwemSet(session, "Кухня Ормизана 1,8м", {"ВМ 600", "НМ 600"}, w / 2 + 240, h * 5 / 8, "kwem-ready-set");
  if (HasFatalFailure()) return;
  // The three pieces seen in the room as a person looks at them, the walls cut low so that the
  // pieces standing by the near wall show.
  ASSERT_TRUE(session.ClickText("Стены: целиком"));
  EXPECT_TRUE(session.WaitForText("Стены: срез", 10s));
  session.WaitFrames(10);
  session.Screenshot(session.WorkDir() / "kwem-room.png");

  // «Цены» → «Список цен»: the factory's rows; a markup of 10 % typed into its field.
  ASSERT_TRUE(session.ClickText("Цены"));
  ASSERT_TRUE(session.WaitForText("Список цен", 20s));
  ASSERT_TRUE(session.ClickText("Список цен"));
  const person::UiBoxes list = session.WaitForBoxes(
      [](const person::UiBoxes& b) {
        const person::UiBox* field = b.FindName("Markup");
        return field && !field->Seen().Empty() && KwemShows(b, "KW-BS-001");
      },
      30s);
  EXPECT_TRUE(KwemShows(list, "KW-BS-001")) << "the list's rows under their vendor codes";
  const person::UiBox* markup = list.FindName("Markup");
  ASSERT_NE(markup, nullptr) << "the markup field";
  person::TypeIntoField(session, list, *markup, "10");
  EXPECT_TRUE(person::WaitUntil([&] { return KwemShows(session.Boxes(), "8140"); }, 20s)) << "7400 with 10 %";
  session.Screenshot(session.WorkDir() / "kwem-price-list.png");
  ASSERT_TRUE(person::ClickRightmostText(session, "Закрыть")) << "the list's own, right of the prices panel's";
  session.WaitFrames(10);
  if (session.Boxes().FindText("Итоговая цена")) {
    session.Key("Escape");
    session.WaitFrames(10);
  }

  // «Смета»: the factory's prices with the markup. БС-1 7400, ШН 600 5600 + 3200, БФП 720 1900
  // and the ready kitchen 48000, each a tenth dearer.
  ASSERT_TRUE(session.ClickText("Смета"));
  ASSERT_TRUE(session.WaitForText("Итого по смете", 30s));
  for (const char* text : {"БС-1", "ШН 600", "БФП 720", "Кухня Ормизана 1,8м", "8140", "9680", "2090", "52800"})
    EXPECT_TRUE(session.WaitForText(text, 20s)) << text << "\n" << session.Log();
  EXPECT_TRUE(session.WaitForText("72710 руб.", 20s)) << "the estimate's total";
  const person::UiBoxes estimate = session.Boxes();
  for (const person::UiBox* t : estimate.Texts())
    if (!t->Seen().Empty()) {
      EXPECT_EQ(t->text.find("Нет цены"), std::string::npos) << t->text;
    }
  // The tables' «Итого» rows write their sums as the window's total does: "72710 руб.".
  const std::vector<const person::UiBox*> totals = person::EstimateTotalRowPrices(estimate);
  EXPECT_FALSE(totals.empty()) << "the «Итого» rows";
  for (const person::UiBox* t : totals) {
    const std::string suffix = " руб.";
    EXPECT_TRUE(t->text.size() > suffix.size() && t->text.compare(t->text.size() - suffix.size(), suffix.size(), suffix) == 0 &&
                t->text[t->text.size() - suffix.size() - 1] >= '0' && t->text[t->text.size() - suffix.size() - 1] <= '9')
        << t->text;
  }
  for (const person::UiBox* t : person::SumsRunIntoTheirCurrency(estimate)) ADD_FAILURE() << person::Describe(*t);
  session.Screenshot(session.WorkDir() / "kwem-estimate.png");
  ASSERT_TRUE(person::CloseEstimate(session));

  // «Выгрузка сметы»: the rows the pieces took, one line each under its vendor code at the list's
  // price; the workbook the server answers stored.
  const fs::path stored = session.DataDir() / "Estimate" / "Выгрузка сметы.xlsx";
  ASSERT_TRUE(person::ClickEstimateExport(session));
  ASSERT_TRUE(person::WaitUntil([&] { return fs::exists(stored) && person::ReadWholeFile(stored) == kKwemWorkbook; }, 60s))
      << session.Log();
  session.Screenshot(session.WorkDir() / "kwem-exported.png");
  const std::vector<std::string> posted = exports.Posted();
  ASSERT_EQ(posted.size(), 1u);
  const nlohmann::json lines = nlohmann::json::parse(person::FormField(posted[0], "data"), nullptr, false);
  ASSERT_TRUE(lines.is_array()) << posted[0];
  const struct {
    const char* code;
    const char* name;
    double price;
  } expected[] = {{"KW-BS-001", "Барный модуль БС-001 дуб", 7400},
                  {"KW-SRV-C600", "Корпус Сарвел ШН 600 белый", 5600},
                  {"KW-SRV-F600", "Фасад Сарвел ШН 600 белый", 3200},
                  {"KW-SRV-P720", "Фасадная панель Сарвел БФП 720 белый", 1900},
                  {"KW-ORM-18", "Кухня Ормизана 1,8м белый", 48000}};
  EXPECT_EQ(lines.size(), std::size(expected)) << lines.dump();
  for (const auto& e : expected) {
    const nlohmann::json* line = nullptr;
    for (const nlohmann::json& l : lines)
      if (l.value("vendorCode", std::string()) == e.code) line = &l;
    ASSERT_NE(line, nullptr) << e.code << "\n" << lines.dump();
    EXPECT_EQ((*line)["name"].get<std::string>().rfind(e.name, 0), 0u) << lines.dump();
    EXPECT_EQ((*line)["amount"], 1) << e.code;
    EXPECT_DOUBLE_EQ((*line)["price"].get<double>(), e.price) << e.code;
  }
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

}  // namespace

// «Демо Trellhaven» as a person reaches it in the program's window: the program started against
// the demo server serving the companies root, the company chosen by clicks, the table, the kitchen
// chair and the bed dragged from their cards onto the floor. «Список цен» lists every priced row
// kind of the retailer's list and takes the typed markup; «Смета» shows each piece's price from its
// rows with the markup, and the chair's seat, which the list has only in its fabric colours, as a
// part without a price on the chair's line only.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"
#include "tests/support/TempDir.h"
#include "tools/demo_server/lib/DemoServer.h"

namespace {

using namespace std::chrono_literals;

// The shown text equal to `text` nearest below and right of `anchor` (in the same window).
const person::UiBox* Near(const person::UiBoxes& boxes, const person::UiBox& anchor, const std::string& text) {
  const person::UiBox* best = nullptr;
  int bestDistance = 1 << 30;
  for (const person::UiBox* t : boxes.Texts()) {
    if (t->text != text || t->Seen().Empty()) continue;
    const int dx = t->Seen().x - anchor.Seen().x, dy = t->Seen().y - anchor.Seen().y;
    if (dx < 0 || dy < -10) continue;
    if (dx + 2 * dy < bestDistance) {
      bestDistance = dx + 2 * dy;
      best = t;
    }
  }
  return best;
}

// The text of every shown box, one a line (for messages).
std::string Shown(const person::UiBoxes& boxes) {
  std::string out;
  for (const person::UiBox* t : boxes.Texts())
    if (!t->Seen().Empty()) out += t->text + "\n";
  return out;
}

// A box's text with its line breaks as blanks (long texts are wrapped).
std::string OneLine(std::string text) {
  for (char& c : text)
    if (c == '\n') c = ' ';
  return text;
}

bool ShowsText(const person::UiBoxes& boxes, const std::string& text) {
  for (const person::UiBox* t : boxes.Texts())
    if (!t->Seen().Empty() && OneLine(t->text).find(text) != std::string::npos) return true;
  return false;
}

// Drags the card of `name` onto the floor at (x, y) in real-time steps.
void DragCard(person::PersonSession& session, const std::string& name, int x, int y) {
  const person::UiBoxes boxes =
      session.WaitForBoxes([&](const person::UiBoxes& b) { return person::ShownCard(b, name) != nullptr; }, 60s);
  const person::UiBox* card = person::ShownCard(boxes, name);
  ASSERT_NE(card, nullptr) << name << "\n" << Shown(boxes);
  const person::Box seen = card->Seen();
  const int x0 = seen.CenterX(), y0 = seen.y + seen.h / 3;
  session.Move(x0, y0);
  session.WaitFrames(2);
  session.Press(1);
  for (int step = 1; step <= 14; ++step) {
    session.Move(x0 + (x - x0) * step / 14, y0 + (y - y0) * step / 14);
    person::PersonSession::Wait(80ms);
  }
  session.WaitFrames(3);
  session.Release(1);
  ASSERT_TRUE(session.WaitForText("Положение", 90s)) << name << " is set down and selected";
  session.WaitFrames(20);
}

TEST(TrellhavenPersonTest, TheRetailersPiecesArePricedFromItsRowsWithTheTypedMarkupAndTheMissingSeatIsShown) {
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
  options.readyText = "Демо Trellhaven";
  person::PersonSession session(options);
  ASSERT_TRUE(session.Start(error)) << error;

  // The company chosen and confirmed; its catalog opened.
  ASSERT_TRUE(session.ClickText("Демо Trellhaven"));
  session.WaitFrames(5);
  ASSERT_TRUE(session.ClickText("Подтвердить"));
  const person::UiBoxes menu =
      session.WaitForBoxes([](const person::UiBoxes& b) { return person::CatalogListEntry(b, "Мебель Trellhaven") != nullptr; }, 120s);
  const person::UiBox* entry = person::CatalogListEntry(menu, "Мебель Trellhaven");
  ASSERT_NE(entry, nullptr) << Shown(menu) << session.Log();
  session.Click(entry->Seen().CenterX(), entry->Seen().CenterY());

  // The table, the chair and the bed onto the floor.
  DragCard(session, "Стол СТЖ-00", 770, 420);
  DragCard(session, "Стул кухонный", 990, 395);
  DragCard(session, "Кровать Нестра", 880, 470);
  if (HasFailure()) return;

  // «Список цен»: every priced row kind; the markup typed into its field.
  ASSERT_TRUE(session.ClickText("Цены"));
  ASSERT_TRUE(session.WaitForText("Список цен", 20s));
  ASSERT_TRUE(session.ClickText("Список цен"));
  ASSERT_TRUE(session.WaitForText("Итоговая цена", 20s));
  person::UiBoxes list = session.Boxes();
  const person::UiBox* title = list.FindText("Итоговая цена", true);
  ASSERT_NE(title, nullptr);
  const person::UiBox* listTitle = nullptr;
  for (const person::UiBox* t : list.Texts())
    if (t->text == "Список цен" && t->Seen().y < title->Seen().y && t->Seen().x > 300) listTitle = t;
  ASSERT_NE(listTitle, nullptr) << Shown(list);
  const person::UiBox listWindow = *listTitle;  // kept: the boxes are read again below
  // The texts the list shows from its top to its end, scrolled down over its rows (the list holds
  // more rows than its window), then back to its top.
  const auto listTexts = [&session, x = title->Seen().CenterX(), y = title->Seen().Bottom() + 80] {
    std::string seen;
    const auto collect = [&] {
      std::string now;
      const person::UiBoxes shown = session.Boxes();
      for (const person::UiBox* t : shown.Texts())
        if (!t->Seen().Empty()) now += OneLine(t->text) + "\n";
      seen += now;
      return now;
    };
    // Down until the list stands still at its end (two views alike), however many rows it holds.
    std::string last = collect();
    int steps = 0;
    for (; steps < 20; ++steps) {
      session.Scroll(x, y, -3);
      session.WaitFrames(5);
      const std::string now = collect();
      if (now == last) break;
      last = now;
    }
    session.Scroll(x, y, 3 * (steps + 2));
    session.WaitFrames(5);
    return seen;
  };
  {
    const std::string seen = listTexts();
    for (const char* row : {"Стол СТЖ-00 Кесмо", "стул каркас хром", "сидение для стула", "табурет каркас хром",
                            "сидение для табурета", "Кровать Нестра 1600", "Шкаф-купе Сарво Люкс"})
      EXPECT_NE(seen.find(row), std::string::npos) << row << "\n" << seen;
  }
  const person::UiBox* markup = Near(list, listWindow, "0");
  ASSERT_NE(markup, nullptr) << Shown(list);
  session.Click(markup->Seen().CenterX(), markup->Seen().CenterY());
  session.WaitFrames(3);
  session.Key("ctrl+a");
  session.Key("BackSpace");
  session.Type("10");
  session.Key("Return");
  // The marked-up prices, wherever their rows stand in the list (the kitchen's rows come first).
  session.WaitForBoxes([](const person::UiBoxes& b) { return ShowsText(b, "3410"); }, 30s);
  const std::string marked = listTexts();
  EXPECT_NE(marked.find("9790"), std::string::npos) << "the table's 8900 with 10 %\n" << marked;
  EXPECT_NE(marked.find("35090"), std::string::npos) << "the wardrobe's 31900 with 10 %\n" << marked;
  session.Screenshot(session.WorkDir() / "trellhaven-prices.png");
  list = session.Boxes();
  const person::UiBox* close = Near(list, listWindow, "Закрыть");
  ASSERT_NE(close, nullptr);
  session.Click(close->Seen().CenterX(), close->Seen().CenterY());
  session.WaitFrames(10);

  // «Смета»: the pieces' prices from their rows with the markup; the seat missing on the chair only.
  ASSERT_TRUE(session.ClickText("Смета"));
  ASSERT_TRUE(session.WaitForText("Итого по смете", 30s));
  const person::UiBoxes estimate = session.WaitForBoxes(
      [](const person::UiBoxes& b) { return ShowsText(b, "9790") && ShowsText(b, "26950"); }, 30s);
  session.Screenshot(session.WorkDir() / "trellhaven-estimate.png");
  EXPECT_TRUE(ShowsText(estimate, "9790")) << "the table\n" << Shown(estimate);
  EXPECT_TRUE(ShowsText(estimate, "2640")) << "the chair's frame; its seat has no price";
  EXPECT_TRUE(ShowsText(estimate, "26950")) << "the bed";
  EXPECT_TRUE(ShowsText(estimate, "39380")) << "the sum: 9790 + 2640 + 26950";
  int missing = 0;
  for (const person::UiBox* t : estimate.Texts())
    if (!t->Seen().Empty() && OneLine(t->text).find("Нет цены для: корпус сидение для стула") != std::string::npos)
      ++missing;
  EXPECT_EQ(missing, 1) << "the missing seat is shown on the chair's line, and on no other\n" << Shown(estimate);
  int marks = 0;
  for (const person::UiBox* t : estimate.Texts())
    if (!t->Seen().Empty() && t->text == "!") ++marks;
  EXPECT_EQ(marks, 1) << "one line is marked as missing a price";
  EXPECT_EQ(session.Stop(), 0);
}

}  // namespace

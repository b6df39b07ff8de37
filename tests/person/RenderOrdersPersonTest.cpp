// A person's own room drawn by the render service, as they reach it in the program's window with
// the demo server as the service: logged in as the demo account, they drop a bed from the
// catalog into the room, open «3D», «Снимок», order a render («Заказать рендер») and a panorama
// from the room's centre («Из центра комнаты», «Заказать панораму»), each queued alert answered;
// «Баланс» shows the balance less the two orders' cost. Once the service has drawn them, the
// render opened from the projects window's «Рендеры» tab fills the viewer with the drawn room
// (the bed among its walls: many colours, not the stand-in's two), and the panorama opened from
// its panel shows the room around its centre, turning with a drag. Every screen is written to
// the session folder.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

// Clicks the rightmost shown text equal to `text` (a list's row rather than the icon column's
// label); false when none is shown.
bool RenderOrdersClickRow(person::PersonSession& session, const std::string& text) {
  const person::UiBoxes boxes = session.Boxes();
  const person::UiBox* row = nullptr;
  for (const person::UiBox& b : boxes.boxes)
    if (b.IsText() && b.text == text && !b.Seen().Empty() && (!row || b.Seen().x > row->Seen().x)) row = &b;
  if (!row) return false;
  session.Click(row->Seen().CenterX(), row->Seen().CenterY());
  return true;
}

// The colours (4 bits a channel) of the middle three fifths of a screenshot, every 6th pixel.
std::size_t RenderOrdersColours(const person::Image& shot) {
  std::set<int> colours;
  for (int y = shot.height / 5; y < shot.height * 4 / 5; y += 6)
    for (int x = shot.width / 5; x < shot.width * 4 / 5; x += 6) {
      const std::uint8_t* p = shot.At(x, y);
      colours.insert((p[0] >> 4) << 8 | (p[1] >> 4) << 4 | (p[2] >> 4));
    }
  return colours.size();
}

// The samples (every 6th pixel of the middle three fifths) of warm, wood-like colour (the bed's
// light wooden head): the room's walls and floor are greys and whites.
int RenderOrdersWarm(const person::Image& shot) {
  int warm = 0;
  for (int y = shot.height / 5; y < shot.height * 4 / 5; y += 6)
    for (int x = shot.width / 5; x < shot.width * 4 / 5; x += 6) {
      const std::uint8_t* p = shot.At(x, y);
      if (p[0] >= p[1] && p[0] > p[2] + 40) ++warm;
    }
  return warm;
}

// The number the render panel shows in its row named `name` («Стоимость:» "Cost", «Баланс:»
// "Balance"), or -1.
int RenderOrdersFigure(const person::UiBoxes& boxes, const std::string& name) {
  for (const person::UiBox& b : boxes.boxes)
    if (b.IsText() && b.name == name && !b.Seen().Empty() && b.path.find("OctaneRenderPanel") != std::string::npos &&
        !b.text.empty())
      return std::atoi(b.text.c_str());
  return -1;
}

TEST(RenderOrdersPerson, ARoomWithABedIsOrderedAsARenderAndAPanoramaAndBothShowTheDrawnRoom) {
  if (const std::string why = person::PersonSession::Unavailable(); !why.empty()) GTEST_SKIP() << why;
  person::ServedDemoServer demo;
  std::string error;
  ASSERT_TRUE(demo.Start(error)) << error;
  person::PersonSession session(demo.Session());
  ASSERT_TRUE(session.Start(error)) << error;
  ASSERT_TRUE(session.WaitForText("Спальня", 120s));
  ASSERT_TRUE(person::LogInAsDemo(session, demo.Options())) << session.Log();

  // A bed from the bedroom catalog, dropped on the far half of the floor (the near half lies
  // behind the front wall in the start view).
  ASSERT_TRUE(RenderOrdersClickRow(session, "Спальня"));
  ASSERT_TRUE(session.WaitForText("Разное", 20s));
  ASSERT_TRUE(person::WaitUntilTextStill(session, "Разное"));
  ASSERT_TRUE(RenderOrdersClickRow(session, "Разное"));
  ASSERT_TRUE(person::DragCardByCaption(session, "Кровать", session.ScreenWidth() / 2, session.ScreenHeight() * 2 / 5));
  session.WaitFrames(60);
  const person::Image dropped = session.Screenshot(session.WorkDir() / "bed-dropped.png");
  ASSERT_FALSE(dropped.Empty());
  ASSERT_GT(RenderOrdersWarm(dropped), 5) << "the bed's wooden frame shows in the room";

  ASSERT_TRUE(session.ClickText("3D"));
  session.WaitFrames(20);
  ASSERT_TRUE(session.ClickText("Снимок"));
  ASSERT_TRUE(session.WaitForText("Заказать рендер", 30s));
  ASSERT_TRUE(session.WaitForText("Стоимость:", 30s));
  session.WaitFrames(10);
  session.Screenshot(session.WorkDir() / "render-panel.png");
  const person::UiBoxes panel = session.Boxes();
  const int cost = RenderOrdersFigure(panel, "Cost"), balance = RenderOrdersFigure(panel, "Balance");
  ASSERT_GT(cost, 0);
  ASSERT_GE(balance, cost);
  ASSERT_TRUE(session.ClickText("Заказать рендер"));
  ASSERT_TRUE(session.WaitForText("Рендер поставлен в очередь", 60s));
  ASSERT_TRUE(session.ClickText("OK"));
  // «Баланс» shows what the render cost.
  const person::UiBoxes paid = session.WaitForBoxes(
      [&](const person::UiBoxes& b) { return RenderOrdersFigure(b, "Balance") == balance - cost; }, 30s);
  EXPECT_EQ(RenderOrdersFigure(paid, "Balance"), balance - cost);
  session.Screenshot(session.WorkDir() / "render-paid.png");
  ASSERT_TRUE(session.WaitForText("Заказать панораму", 30s)) << "the company offers server panoramas";
  ASSERT_TRUE(session.ClickText("Из центра комнаты"));
  session.WaitFrames(5);
  ASSERT_TRUE(session.ClickText("Заказать панораму"));
  ASSERT_TRUE(session.WaitForText("Рендер поставлен в очередь", 60s));
  session.Screenshot(session.WorkDir() / "panorama-ordered.png");
  ASSERT_TRUE(session.ClickText("OK"));
  ASSERT_TRUE(person::WaitUntil([&] { return std::filesystem::exists(demo.OrderPicture("demo-render-1")); }, 240s))
      << "the service draws the render";
  ASSERT_TRUE(person::WaitUntil([&] { return std::filesystem::exists(demo.OrderPicture("demo-panorama-1")); }, 240s))
      << "and then the panorama";

  // The panorama from its panel, once the panel's list has it finished (its preview shows).
  auto previewShown = [](const person::UiBoxes& b) {
    for (const person::UiBox& box : b.boxes)
      if (box.name == "Icon" && box.path.find("demo-panorama-1") != std::string::npos && !box.Seen().Empty()) return true;
    return false;
  };
  ASSERT_TRUE(previewShown(session.WaitForBoxes(previewShown, 150s))) << "the finished panorama's preview";
  session.Screenshot(session.WorkDir() / "panorama-listed.png");
  ASSERT_TRUE(session.ClickText("Панорама 1"));
  ASSERT_TRUE(session.WaitForText("Копировать ссылку", 30s)) << "the panorama viewer's bar";
  session.WaitFrames(60);
  const person::Image around = session.Screenshot(session.WorkDir() / "panorama-viewer.png");
  ASSERT_FALSE(around.Empty());
  EXPECT_GT(RenderOrdersColours(around), 12u) << "the drawn room around its centre";
  session.Drag(150, 450, 1450, 450, 1, 20);
  session.WaitFrames(20);
  const person::Image turned = session.Screenshot(session.WorkDir() / "panorama-turned.png");
  ASSERT_FALSE(turned.Empty());
  int changed = 0, sampled = 0;
  for (int y = around.height / 5; y < around.height * 4 / 5; y += 12)
    for (int x = around.width / 5; x < around.width * 4 / 5; x += 12, ++sampled) {
      const std::uint8_t *a = around.At(x, y), *b = turned.At(x, y);
      if (std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 30) ++changed;
    }
  EXPECT_GT(changed * 10, sampled) << "the drag turned the view round the room";
  ASSERT_TRUE(session.ClickText("Закрыть"));
  ASSERT_TRUE(session.WaitForText("Каркас", 30s)) << "the menus are back";

  // The render from the projects window's «Рендеры» tab, the «Снимок» panel closed first.
  ASSERT_TRUE(session.WaitForText("Снимок", 10s));
  if (session.Boxes().FindText("Заказать рендер")) {
    ASSERT_TRUE(session.ClickText("Снимок"));
  }
  ASSERT_TRUE(session.WaitForBoxes([](const person::UiBoxes& b) { return !b.FindText("Заказать рендер"); }, 10s)
                  .FindText("Заказать рендер") == nullptr);
  ASSERT_TRUE(session.ClickText("Файл"));
  ASSERT_TRUE(session.WaitForText("Открыть проект", 20s));
  ASSERT_TRUE(session.ClickText("Открыть проект"));
  ASSERT_TRUE(session.WaitForText("Рендеры", 20s));
  ASSERT_TRUE(session.ClickText("Рендеры"));
  ASSERT_TRUE(session.WaitForText("Рендер 1", 30s)) << "the tab lists the drawn render";
  ASSERT_TRUE(session.ClickText("Рендер 1"));
  ASSERT_TRUE(session.WaitForText("Открыть проект", 20s)) << "the viewer's buttons";
  ASSERT_TRUE(session.WaitForBoxes([](const person::UiBoxes& b) { return !b.FindText("Загрузка..."); }, 30s)
                  .FindText("Загрузка...") == nullptr)
      << "the picture is downloaded";
  session.WaitFrames(20);
  const person::Image shown = session.Screenshot(session.WorkDir() / "render-viewer.png");
  ASSERT_FALSE(shown.Empty());
  EXPECT_GT(RenderOrdersColours(shown), 12u) << "the drawn room, not a two-tone stand-in";
  EXPECT_GT(RenderOrdersWarm(shown), 5) << "with the bed the person put in it";
  // The picture reaches a fifth in from the left and right: it fills the viewer.
  for (int fx : {1, 4}) {
    const std::uint8_t* p = shown.At(shown.width * fx / 5, shown.height / 2);
    EXPECT_GT(p[0] + p[1] + p[2], 3 * 40) << "the picture at " << fx << "/5 across";
  }
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

}  // namespace

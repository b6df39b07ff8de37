// Photo renders as a person reaches them in the program's window, the demo server as the render
// service: the demo account logged in, «3D», «Снимок» shows the render panel with the service's
// qualities and their cost; «Заказать рендер» queues a render, which the service draws from the
// project the program sent. The projects window's «Рендеры» tab lists it once drawn; its item
// opens the viewer, which downloads the picture and shows it over most of the screen; «Сохранить» and the item's «Скачать» put two pictures into
// the gallery folder; the item's delete button asks and the item goes. Each screen is written to
// the session folder and its texts checked to be readable and clear of each other.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"
#include "tests/support/TempDir.h"

namespace {

using namespace std::chrono_literals;

// Clicks the shown text `text` that lies inside `root` (an object path part).
bool RenderListsClickIn(person::PersonSession& session, const std::string& root, const std::string& text) {
  const person::UiBoxes boxes = session.Boxes();
  for (const person::UiBox& box : boxes.boxes) {
    if (box.text != text || box.Seen().Empty() || box.path.find(root) == std::string::npos) continue;
    session.Click(box.Seen().CenterX(), box.Seen().CenterY());
    return true;
  }
  return false;
}

// Every shown text inside `root` (an object path part) is whole and runs into no other text a
// person can see (what a full-screen view covers is not seen).
void RenderListsTextsClear(const person::UiBoxes& all, const std::string& root) {
  const person::UiBoxes boxes = person::Uncovered(all);
  for (const person::UiBox& text : boxes.boxes) {
    if (!text.IsText() || text.text.empty() || text.Seen().Empty() || text.path.find(root) == std::string::npos)
      continue;
    EXPECT_FALSE(text.textCut) << text.text << " is cut";
    for (const person::UiBox& other : boxes.boxes) {
      if (&other == &text || !other.IsText() || other.text.empty() || other.Seen().Empty()) continue;
      EXPECT_FALSE(text.Seen().Overlaps(other.Seen(), 1)) << text.text << " runs into " << other.text;
    }
  }
}

int RenderListsPicturesIn(const std::filesystem::path& folder) {
  int count = 0;
  std::error_code ec;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ec))
    count += entry.path().extension() == ".png" ? 1 : 0;
  return count;
}

// Whether the picture (not the viewer's near-black backdrop) shows at points a fifth and four
// fifths across and down the upper part of the screen, and holds more than a few colours.
bool RenderListsPictureSpans(const person::Image& shot) {
  std::set<int> colours;
  int picture = 0;
  for (int fy : {1, 2, 3})
    for (int fx : {1, 2, 3, 4}) {
      const std::uint8_t* p = shot.At(shot.width * fx / 5, shot.height * fy / 5);
      if (p[0] + p[1] + p[2] > 3 * 40) ++picture;
    }
  for (int y = shot.height / 5; y < shot.height * 4 / 5; y += 7)
    for (int x = shot.width / 5; x < shot.width * 4 / 5; x += 7) {
      const std::uint8_t* p = shot.At(x, y);
      colours.insert((p[0] >> 4) << 8 | (p[1] >> 4) << 4 | (p[2] >> 4));
    }
  return picture == 12 && colours.size() > 12;
}

TEST(RenderListsPerson, ARenderIsOrderedRefreshedListedOpenedSavedDownloadedAndDeleted) {
  if (const std::string why = person::PersonSession::Unavailable(); !why.empty()) GTEST_SKIP() << why;
  testing_support::TempDir pictures;
  // The program's gallery is this folder (the session's environment is the test's).
  setenv("XDG_PICTURES_DIR", pictures.Path().c_str(), 1);
  person::ServedDemoServer demo;
  std::string error;
  ASSERT_TRUE(demo.Start(error)) << error;
  person::PersonSession session(demo.Session());
  ASSERT_TRUE(session.Start(error)) << error;
  ASSERT_TRUE(session.WaitForText("Гостиная", 120s));
  ASSERT_TRUE(person::LogInAsDemo(session, demo.Options())) << session.Log();

  // The render panel offers the service's products and their cost against the balance.
  ASSERT_TRUE(session.ClickText("3D"));
  session.WaitFrames(20);
  ASSERT_TRUE(session.ClickText("Снимок"));
  ASSERT_TRUE(session.WaitForText("Заказать рендер", 30s));
  ASSERT_TRUE(session.WaitForText("Низкое", 30s)) << "the quality dropdown holds the products' names";
  EXPECT_TRUE(session.WaitForText("Стоимость:", 30s)) << "the cost against the balance";
  const person::UiBoxes panel = session.Boxes();
  session.Screenshot(session.WorkDir() / "render-panel.png");
  RenderListsTextsClear(panel, "OctaneRenderPanel");

  // The balance and the order's cost as the panel shows them.
  const auto panelText = [](const person::UiBoxes& b, const char* name) -> std::string {
    for (const person::UiBox& box : b.boxes)
      if (box.IsText() && box.path.find("OctaneRenderPanel") != std::string::npos && box.name == name && !box.Seen().Empty())
        return box.text;
    return {};
  };
  const int balanceBefore = std::atoi(panelText(panel, "Balance").c_str());
  const int cost = std::atoi(panelText(panel, "Cost").c_str());
  EXPECT_GT(balanceBefore, 0) << "the balance shown: «" << panelText(panel, "Balance") << "»";
  EXPECT_GT(cost, 0) << "the cost shown: «" << panelText(panel, "Cost") << "»";

  ASSERT_TRUE(session.ClickText("Заказать рендер"));
  ASSERT_TRUE(session.WaitForText("Рендер поставлен в очередь", 60s));
  session.Screenshot(session.WorkDir() / "ordered.png");
  ASSERT_TRUE(session.ClickText("OK"));
  ASSERT_TRUE(person::WaitUntil([&] { return std::filesystem::exists(demo.OrderPicture("demo-render-1")); }, 180s))
      << "the service draws the render";
  session.WaitFrames(30);
  // The order is paid: the panel's balance is the cost less.
  const person::UiBoxes paid = session.WaitForBoxes([&](const person::UiBoxes& b) {
    return std::atoi(panelText(b, "Balance").c_str()) == balanceBefore - cost;
  }, 30s);
  EXPECT_EQ(std::atoi(panelText(paid, "Balance").c_str()), balanceBefore - cost) << "the balance after the order";
  session.Screenshot(session.WorkDir() / "paid.png");

  // The projects window's «Рендеры» tab, the «Снимок» panel closed first.
  ASSERT_TRUE(session.ClickText("Снимок"));
  ASSERT_TRUE(session.WaitForBoxes([](const person::UiBoxes& b) { return !b.FindText("Заказать рендер"); }, 10s)
                  .FindText("Заказать рендер") == nullptr);
  ASSERT_TRUE(session.ClickText("Файл"));
  ASSERT_TRUE(session.WaitForText("Открыть проект", 20s));
  ASSERT_TRUE(session.ClickText("Открыть проект"));
  ASSERT_TRUE(session.WaitForText("Рендеры", 20s));
  ASSERT_TRUE(session.ClickText("Рендеры"));
  ASSERT_TRUE(session.WaitForText("Рендер 1", 30s)) << "the tab lists the render";
  ASSERT_TRUE(session.WaitForText("Скачать", 10s)) << "the item's download button";
  session.WaitFrames(60);
  const person::UiBoxes tab = session.Boxes();
  session.Screenshot(session.WorkDir() / "renders-tab.png");
  RenderListsTextsClear(tab, "demo-render-1");

  ASSERT_TRUE(session.ClickText("Рендер 1"));
  ASSERT_TRUE(session.WaitForText("Открыть проект", 20s)) << "the viewer's buttons";
  ASSERT_TRUE(session.WaitForBoxes([](const person::UiBoxes& b) { return !b.FindText("Загрузка..."); }, 30s)
                  .FindText("Загрузка...") == nullptr)
      << "the picture is downloaded";
  session.WaitFrames(20);
  const person::UiBoxes viewer = session.Boxes();
  const person::Image shown = session.Screenshot(session.WorkDir() / "viewer.png");
  RenderListsTextsClear(viewer, "OctaneRenderViewer");
  ASSERT_FALSE(shown.Empty());
  // The drawn room covers the screen above the buttons, not a patch in the middle of the dark
  // viewer: points a fifth in from each side show the picture.
  EXPECT_TRUE(RenderListsPictureSpans(shown)) << "the render's picture fills the viewer";

  ASSERT_TRUE(RenderListsClickIn(session, "OctaneRenderViewer", ">"));
  session.WaitFrames(20);
  ASSERT_TRUE(RenderListsClickIn(session, "OctaneRenderViewer", "Сохранить"));
  ASSERT_TRUE(session.WaitForText("Снимок экрана сохранен в галерею", 20s));
  EXPECT_EQ(RenderListsPicturesIn(pictures.Path()), 1);
  ASSERT_TRUE(RenderListsClickIn(session, "OctaneRenderViewer", "Закрыть"));
  session.WaitFrames(20);

  ASSERT_TRUE(RenderListsClickIn(session, "/Download", "Скачать"));
  const auto downloaded = std::chrono::steady_clock::now() + 30s;
  while (RenderListsPicturesIn(pictures.Path()) < 2 && std::chrono::steady_clock::now() < downloaded)
    person::PersonSession::Wait(200ms);
  EXPECT_EQ(RenderListsPicturesIn(pictures.Path()), 2) << "the download is a second picture beside the first";

  ASSERT_TRUE(RenderListsClickIn(session, "/Delete", "×"));
  ASSERT_TRUE(session.WaitForText("Рендер будет полностью удален", 20s));
  session.Screenshot(session.WorkDir() / "delete-question.png");
  ASSERT_TRUE(session.ClickText("Да"));
  ASSERT_TRUE(session.WaitForBoxes([](const person::UiBoxes& b) { return !b.FindText("Рендер 1"); }, 30s)
                  .FindText("Рендер 1") == nullptr)
      << "the deleted render's item goes";
  session.Screenshot(session.WorkDir() / "deleted.png");
  EXPECT_EQ(session.Stop(), 0) << session.Log();
  unsetenv("XDG_PICTURES_DIR");
}

}  // namespace

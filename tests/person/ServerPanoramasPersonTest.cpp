// The render service's panoramas as a person reaches them in the program's window, the demo server
// as the service: the demo account logged in, «3D», «Снимок» shows the panorama panel beside the
// render panel; «Из центра комнаты» and «Заказать панораму» order one, the queued alert answered,
// the panorama listed and, once the service has drawn it, shown with its preview; its item opens the panorama viewer with its bar of controls, the
// menus hidden; a drag turns the view (the picture's colour ahead changes); «Закрыть» brings the
// menus back. Each screen is written to the session folder and its texts checked to be readable
// and clear of each other.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

// Every shown text inside `root` (an object path part) is whole and runs into no other shown text
// (a text under a panel drawn over it, such as the camera menu under the panels of the right edge,
// is not seen).
void ServerPanoramasTextsClear(const person::UiBoxes& all, const std::string& root) {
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

TEST(ServerPanoramasPerson, APanoramaIsOrderedAtTheRoomCentreListedOpenedTurnedAndClosed) {
  if (const std::string why = person::PersonSession::Unavailable(); !why.empty()) GTEST_SKIP() << why;
  person::ServedDemoServer demo;
  std::string error;
  ASSERT_TRUE(demo.Start(error)) << error;
  person::PersonSession session(demo.Session());
  ASSERT_TRUE(session.Start(error)) << error;
  ASSERT_TRUE(session.WaitForText("Гостиная", 120s));
  ASSERT_TRUE(person::LogInAsDemo(session, demo.Options())) << session.Log();

  ASSERT_TRUE(session.ClickText("3D"));
  session.WaitFrames(20);
  ASSERT_TRUE(session.ClickText("Снимок"));
  ASSERT_TRUE(session.WaitForText("Заказать панораму", 30s)) << "the company offers server panoramas";
  ASSERT_TRUE(session.ClickText("Из центра комнаты"));
  session.WaitFrames(5);
  ASSERT_TRUE(session.ClickText("Заказать панораму"));
  ASSERT_TRUE(session.WaitForText("Рендер поставлен в очередь", 60s));
  session.Screenshot(session.WorkDir() / "ordered.png");
  ASSERT_TRUE(session.ClickText("OK"));
  ASSERT_TRUE(session.WaitForText("Панорама 1", 60s)) << "the ordered panorama is listed";
  ASSERT_TRUE(person::WaitUntil([&] { return std::filesystem::exists(demo.OrderPicture("demo-panorama-1")); }, 180s))
      << "the service draws the panorama";
  // The panel reloads its list every minute while a panorama is unfinished: once drawn, the item
  // shows its preview.
  auto previewShown = [](const person::UiBoxes& b) {
    for (const person::UiBox& box : b.boxes)
      if (box.name == "Icon" && box.path.find("demo-panorama-1") != std::string::npos && !box.Seen().Empty()) return true;
    return false;
  };
  ASSERT_TRUE(previewShown(session.WaitForBoxes(previewShown, 150s))) << "the finished panorama's preview";
  session.WaitFrames(30);
  const person::UiBoxes panel = session.Boxes();
  session.Screenshot(session.WorkDir() / "panel.png");
  ServerPanoramasTextsClear(panel, "OctanePanoramaPanel");

  ASSERT_TRUE(session.ClickText("Панорама 1"));
  ASSERT_TRUE(session.WaitForText("Копировать ссылку", 30s)) << "the viewer's bar";
  session.WaitFrames(60);
  const person::UiBoxes viewer = session.Boxes();
  const person::Image ahead = session.Screenshot(session.WorkDir() / "viewer.png");
  ServerPanoramasTextsClear(viewer, "PanoramaViewerOverlay");
  for (const char* text : {"Каркас", "Текстуры", "Файл", "Смета", "Снимок экрана", "Шаг перемещения", "Сохранить вид", "3D"})
    EXPECT_EQ(viewer.FindText(text, true), nullptr) << text << ": the viewer fills the screen";
  ASSERT_FALSE(ahead.Empty());
  const int cx = ahead.width / 3, cy = ahead.height / 2;
  const std::uint8_t* before = ahead.At(cx, cy);
  const int r0 = before[0], g0 = before[1], b0 = before[2];

  session.Drag(150, 450, 1450, 450, 1, 20);  // about 91°: past a quarter of the picture
  session.WaitFrames(20);
  const person::Image turned = session.Screenshot(session.WorkDir() / "turned.png");
  ASSERT_FALSE(turned.Empty());
  const std::uint8_t* after = turned.At(cx, cy);
  EXPECT_GT(std::abs(after[0] - r0) + std::abs(after[1] - g0) + std::abs(after[2] - b0), 40)
      << "the drag turned the view to another quarter of the picture";

  ASSERT_TRUE(session.ClickText("Закрыть"));
  ASSERT_TRUE(session.WaitForText("Каркас", 30s)) << "the menus are back";
  EXPECT_TRUE(session.WaitForText("Снимок экрана", 10s)) << "and the panel the panorama was opened from";
  session.Screenshot(session.WorkDir() / "closed.png");
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

}  // namespace

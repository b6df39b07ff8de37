// The panels down the screen's right edge as a person meets them while a company's logo shows at
// the top right («Демо Trellhaven» chosen at start): each panel a person opens from the top rows
// (and the panels those open) begins under the logo, stands wholly inside the window, and its
// controls and texts lie on the panel and clear of the logo.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

struct WindowSize {
  int width, height;
};

// A panel and the way to it: the buttons clicked in turn (each the rightmost shown text of that
// name: a panel's own button rather than a top-row one), from the room's screen with no panel open.
struct PanelCase {
  const char* panel;
  std::vector<const char*> clicks;
  bool ownClose;  // it has its own «Закрыть» among its last rows
  // A part of the path of the switch that closes it; none: its «Закрыть», else the first click.
  const char* closer = nullptr;
};

const PanelCase kPanels[] = {
    {"AdvancedTexturesPanel", {"Текстуры"}, true},
    {"TexturesItemsPanel", {"Текстуры", "Каталог текстур"}, false},
    {"SettingsPanel", {"Настройки"}, true},
    {"GraphicMenuPanel", {"Настройки", "Графика"}, true},
    {"RoomFurnituresList", {"Мебель"}, false},
    {"LightSettingsPanel", {"Освещение"}, true},
    {"Постобработка", {"Освещение", "Настроить"}, true},
    {"ScreenshotPanel/Shot", {"Снимок"}, false},
    // The plan's sizes, closed by the toolbar's toggle that opened it.
    {"MetricsControlPanel", {"Размеры"}, false, "MetricsButton"},
    // The plan's display modes, switched on under the plan (the last: the plan stays open).
    {"DrawModesPanel", {"2D", "Режимы отображения"}, false, "DrawModesToggle"},
};

// The shown logo of the company, or null.
const person::UiBox* Logo(const person::UiBoxes& boxes) {
  for (const person::UiBox& b : boxes.boxes)
    if (b.path.rfind("PricesCanvas/CompanyLogo/", 0) == 0 && b.name == "Logo" && !b.Seen().Empty()) return &b;
  return nullptr;
}

// The shown box of the panel (the object whose path ends with `name`), or null.
const person::UiBox* Panel(const person::UiBoxes& boxes, const std::string& name) {
  const std::string end = "/" + name;
  for (const person::UiBox& b : boxes.boxes)
    if (b.path.size() >= end.size() && b.path.compare(b.path.size() - end.size(), end.size(), end) == 0 &&
        !b.Seen().Empty())
      return &b;
  return nullptr;
}

// Clicks the rightmost shown text `text` (a panel's own «Закрыть» or button before a top row's).
bool ClickRightmost(person::PersonSession& session, const std::string& text) {
  const person::UiBoxes boxes = session.Boxes();
  const person::UiBox* best = nullptr;
  for (const person::UiBox* t : boxes.Texts())
    if (t->text == text && !t->Seen().Empty() && (!best || t->Seen().x > best->Seen().x)) best = t;
  if (!best) return false;
  session.Click(best->Seen().CenterX(), best->Seen().CenterY());
  return true;
}

class RightEdgePanelsPersonTest : public ::testing::TestWithParam<WindowSize> {};

TEST_P(RightEdgePanelsPersonTest, EachPanelBeginsUnderTheCompanysLogoInsideTheWindow) {
  const WindowSize size = GetParam();
  if (const std::string why = person::PersonSession::Unavailable(); !why.empty()) GTEST_SKIP() << why;
  const fs::path built = person::PersonSession().ContentDir();
  ASSERT_FALSE(built.empty());
  person::ShopExportServer exports("PK\x03\x04 right edge", built / "Companies");
  person::PersonSession session(person::ServedCompaniesRootOptions(exports, size.width, size.height));
  std::string error;
  ASSERT_TRUE(session.Start(error)) << error;
  const std::string shot = "right-edge-" + std::to_string(size.width) + "x" + std::to_string(size.height);
  ASSERT_TRUE(person::ChooseCompanyAndOpenCatalog(session, "Демо Trellhaven", "Мебель Trellhaven", "Кухня Сольвей"))
      << session.Log();
  ASSERT_NE(Logo(session.WaitForBoxes([](const person::UiBoxes& b) { return Logo(b) != nullptr; }, 30s)), nullptr)
      << "the company's logo";
  const person::Box window{0, 0, session.ScreenWidth(), session.ScreenHeight()};

  for (const PanelCase& c : kPanels) {
    SCOPED_TRACE(c.panel);
    for (const char* click : c.clicks) {
      ASSERT_TRUE(ClickRightmost(session, click)) << "no «" << click << "» on the way to " << c.panel;
      session.WaitFrames(10);
      // A guest asked to log in for the lists of their renders: not now.
      if (session.Boxes().FindText("Необходима авторизация")) {
        ASSERT_TRUE(session.ClickText("Нет"));
        session.WaitFrames(10);
      }
    }
    const std::string name = c.panel;
    std::string file = name;
    for (char& ch : file)
      if (ch == '/') ch = '-';
    person::WaitUntilStill(session, [&](const person::UiBoxes& b) { return Panel(b, name); });
    const person::UiBoxes shown = session.Boxes();
    session.Screenshot(session.WorkDir() / (shot + "-" + file + ".png"));
    const person::UiBox* panel = Panel(shown, name);
    ASSERT_NE(panel, nullptr) << name << " not shown";
    const person::UiBox* logo = Logo(shown);
    ASSERT_NE(logo, nullptr) << "the company's logo gone with " << name;
    const person::Box place = panel->Seen();
    EXPECT_TRUE(place.Inside(window)) << person::Describe(*panel);
    EXPECT_FALSE(place.Overlaps(logo->Seen())) << person::Describe(*panel) << " over " << person::Describe(*logo);
    EXPECT_GE(place.y, logo->Seen().Bottom()) << "begins under the logo: " << person::Describe(*panel);
    // Its controls and texts: on the panel, so inside the window, and clear of the logo.
    for (const person::UiBox& b : shown.boxes) {
      if (&b == panel || !b.Within(*panel) || b.Seen().Empty() || (!b.IsControl() && !b.IsText())) continue;
      EXPECT_TRUE(b.Seen().Inside(place)) << person::Describe(b) << " off " << person::Describe(*panel);
      EXPECT_FALSE(b.Seen().Overlaps(logo->Seen())) << person::Describe(b) << " over " << person::Describe(*logo);
    }
    // Its rows scrolled to their end by the wheel over the panel's margin (a tall panel under the
    // logo clips what does not fit): the panel stays in its place, and its lowest row, its own
    // «Закрыть» where it has one, comes wholly into view.
    session.Scroll(place.x + 3, place.CenterY(), -12);
    session.WaitFrames(10);
    const person::UiBoxes scrolled = session.Boxes();
    session.Screenshot(session.WorkDir() / (shot + "-" + file + "-scrolled.png"));
    const person::UiBox* again = Panel(scrolled, name);
    ASSERT_NE(again, nullptr) << name << " gone with the wheel";
    EXPECT_EQ(again->Seen().y, place.y) << "the panel stays under the logo as its rows scroll";
    EXPECT_EQ(again->Seen().Bottom(), place.Bottom());
    for (const person::UiBox& b : scrolled.boxes)
      if (&b != again && b.Within(*again) && !b.Seen().Empty() && (b.IsControl() || b.IsText())) {
        EXPECT_TRUE(b.Seen().Inside(again->Seen())) << person::Describe(b) << " off " << person::Describe(*again);
      }
    if (c.ownClose) {
      const person::UiBox* close = nullptr;
      for (const person::UiBox* t : scrolled.Texts())
        if (t->text == "Закрыть" && t->Within(*again) && !t->Seen().Empty()) close = t;
      ASSERT_NE(close, nullptr) << "«Закрыть» of " << name << " out of reach";
      EXPECT_EQ(close->Seen().h, close->textBox.h) << "«Закрыть» cut: " << person::Describe(*close);
    }
    // Closed again, and whatever panel of the edge its way opened: their own «Закрыть», else the
    // first button of the way once more.
    for (int attempt = 0; attempt < 4; ++attempt) {
      const person::UiBoxes now = session.Boxes();
      const person::UiBox* open = nullptr;
      for (const PanelCase& any : kPanels)
        if (const person::UiBox* p = Panel(now, any.panel)) open = p;
      if (!open) break;
      const person::UiBox* close = nullptr;
      for (const person::UiBox* t : now.Texts())
        if (c.closer ? t->path.find(c.closer) != std::string::npos
                     : t->text == "Закрыть" && t->Within(*open) && !t->Seen().Empty())
          close = t;
      if (close)
        session.Click(close->Seen().CenterX(), close->Seen().CenterY());
      else
        ASSERT_TRUE(ClickRightmost(session, c.clicks.front()));
      session.WaitFrames(15);
    }
    ASSERT_EQ(Panel(session.Boxes(), name), nullptr) << name << " stays open";
  }
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, RightEdgePanelsPersonTest,
                         ::testing::Values(WindowSize{1600, 900}, WindowSize{1280, 720}),
                         [](const ::testing::TestParamInfo<WindowSize>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace

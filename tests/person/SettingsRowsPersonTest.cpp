// The settings panel and its graphics menu as a person reads them: every row starts at the panel's
// one left margin, the rows that hold their caption and list in a row object of their own («Сетка»,
// «Разрешение», the switches shown or hidden by the graphics settings) as the others.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The panel's controls and its captions (the texts named "...Title"), shown.
std::vector<const person::UiBox*> RowStarts(const person::UiBoxes& boxes, const std::string& panel) {
  std::vector<const person::UiBox*> out;
  const std::string prefix = "/" + panel + "/";
  for (const person::UiBox& b : boxes.boxes) {
    if (b.path.find(prefix) == std::string::npos || b.Seen().Empty()) continue;
    if (b.IsControl() || (b.IsText() && EndsWith(b.name, "Title") && b.name != "Title")) out.push_back(&b);
  }
  return out;
}

struct Panel {
  const char* name;  // the panel's object
  std::vector<const char*> clicks;  // the rightmost shown texts clicked in turn to open it
  const char* row;   // a row of its own that must be among the rows checked
};

const Panel kPanels[] = {
    {"SettingsPanel", {"Настройки"}, "GridTitle"},
    {"GraphicMenuPanel", {"Графика"}, "ResolutionTitle"},
};

TEST(SettingsRowsPersonTest, EveryRowOfTheSettingsStartsAtThePanelsMargin) {
  person::SessionOptions options;
  options.screenWidth = 1280;
  options.screenHeight = 720;
  PERSON_SESSION_OR_SKIP(session, options);
  ASSERT_TRUE(session.WaitForText("Гостиная")) << session.Log();
  for (const Panel& panel : kPanels) {
    SCOPED_TRACE(panel.name);
    for (const char* click : panel.clicks) ASSERT_TRUE(person::ClickRightmostText(session, click)) << click;
    const person::UiBoxes boxes = session.WaitForBoxes(
        [&](const person::UiBoxes& b) {
          for (const person::UiBox* r : RowStarts(b, panel.name))
            if (r->name == panel.row) return true;
          return false;
        },
        20s);
    session.Screenshot(session.WorkDir() / (std::string(panel.name) + ".png"));
    const std::vector<const person::UiBox*> rows = RowStarts(boxes, panel.name);
    ASSERT_GE(rows.size(), 4u) << "the panel's rows";
    // The panel's own title row sets the margin.
    const person::UiBox* title = nullptr;
    for (const person::UiBox& b : boxes.boxes)
      if (b.IsText() && b.name == "Title" && b.path.find("/" + std::string(panel.name) + "/Title") != std::string::npos)
        title = &b;
    ASSERT_NE(title, nullptr) << "the panel's title";
    bool rowSeen = false;
    for (const person::UiBox* r : rows) {
      rowSeen = rowSeen || r->name == panel.row;
      EXPECT_NEAR(r->rect.x, title->rect.x, 1) << person::Describe(*r) << "\n  starts off the margin of "
                                               << person::Describe(*title);
    }
    EXPECT_TRUE(rowSeen) << panel.row;
  }
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

}  // namespace

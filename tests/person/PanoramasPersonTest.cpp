// The panorama list in a real window as a person sees it: «Панорамы» at the bottom middle opens
// the list of the plan's panoramas (one per room), readable and clear of the other controls, and
// closes it again. A second room drawn in the plan gets its own panorama; the project saved and
// opened in the next run of the program lists the same two panoramas under the same names (their
// ids follow from the rooms' walls), the start room's panorama gone with the start plan.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/support/TempDir.h"

namespace {

using namespace std::chrono_literals;

bool PanoramaEntryShown(const person::UiBoxes& boxes) {
  for (const person::UiBox& box : boxes.boxes)
    if (box.IsText() && box.text.rfind("Panorama_", 0) == 0 && !box.Seen().Empty()) return true;
  return false;
}

TEST(PanoramasPerson, TheButtonOpensTheListOfTheRoomsPanoramasClearOfOtherControls) {
  person::SessionOptions options;
  options.screenWidth = 1280;
  options.screenHeight = 720;
  PERSON_SESSION_OR_SKIP(session, options);
  ASSERT_TRUE(session.WaitForText("Панорамы")) << session.Log();
  ASSERT_TRUE(session.ClickText("Панорамы"));
  const person::UiBoxes boxes = session.WaitForBoxes(PanoramaEntryShown, 30s);
  ASSERT_TRUE(PanoramaEntryShown(boxes)) << "the list opens";
  session.Screenshot(session.WorkDir() / "panoramas.png");
  int entries = 0;
  for (const person::UiBox& entry : boxes.boxes) {
    if (!entry.IsText() || entry.text.rfind("Panorama_", 0) != 0) continue;
    ++entries;
    EXPECT_FALSE(entry.textCut) << entry.text << " is cut";
    // No other text and no control outside the panorama panel lies under or over the entry.
    for (const person::UiBox& other : boxes.boxes) {
      if (other.path.find("PanoramaUI") != std::string::npos || other.Seen().Empty()) continue;
      if (!other.IsText() && !other.IsControl()) continue;
      EXPECT_FALSE(entry.Seen().Overlaps(other.Seen(), 1)) << entry.text << " runs into " << other.path;
    }
  }
  EXPECT_EQ(entries, 1) << "the start room's panorama";
  ASSERT_TRUE(session.ClickText("Панорамы"));
  const person::UiBoxes closed = session.WaitForBoxes([](const person::UiBoxes& b) { return !PanoramaEntryShown(b); }, 30s);
  EXPECT_FALSE(PanoramaEntryShown(closed)) << "the list closes";
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

// The names of the panorama entries the list shows.
std::set<std::string> PanoramaEntryNames(const person::UiBoxes& boxes) {
  std::set<std::string> names;
  for (const person::UiBox& box : boxes.boxes)
    if (box.IsText() && box.text.rfind("Panorama_", 0) == 0 && !box.Seen().Empty()) names.insert(box.text);
  return names;
}

// A menu of the top row opened and one of its rows clicked.
bool PanoramasMenuRow(person::PersonSession& session, const std::string& menu, const std::string& row) {
  const person::UiBoxes boxes = session.Boxes();
  const person::UiBox* button = nullptr;
  for (const person::UiBox& b : boxes.boxes)
    if (b.IsText() && b.text == menu && !b.Seen().Empty() && (!button || b.Seen().y < button->Seen().y)) button = &b;
  if (!button) return false;
  session.Click(button->Seen().CenterX(), button->Seen().CenterY());
  if (!session.WaitForText(row, 20s)) return false;
  session.WaitFrames(5);
  return session.ClickText(row);
}

// «Панорамы» opens the list; the entries once `count` of them are shown (the list then closed).
std::set<std::string> PanoramasListed(person::PersonSession& session, std::size_t count, const std::string& shot) {
  EXPECT_TRUE(session.ClickText("Панорамы"));
  const person::UiBoxes boxes =
      session.WaitForBoxes([count](const person::UiBoxes& b) { return PanoramaEntryNames(b).size() >= count; }, 30s);
  session.Screenshot(session.WorkDir() / shot);
  for (const person::UiBox& entry : boxes.boxes)
    if (entry.IsText() && entry.text.rfind("Panorama_", 0) == 0 && !entry.Seen().Empty()) {
      EXPECT_FALSE(entry.textCut) << entry.text << " is cut";
    }
  const std::set<std::string> names = PanoramaEntryNames(boxes);
  EXPECT_TRUE(session.ClickText("Панорамы"));
  session.WaitForBoxes([](const person::UiBoxes& b) { return !PanoramaEntryShown(b); }, 30s);
  return names;
}

TEST(PanoramasPerson, ASecondRoomGetsItsPanoramaAndTheReopenedProjectKeepsBothNames) {
  testing_support::TempDir data;
  std::set<std::string> names;
  {
    person::SessionOptions options;
    options.screenWidth = 1920;
    options.screenHeight = 1080;
    options.dataDir = data.Path();
    PERSON_SESSION_OR_SKIP(session, options);
    ASSERT_TRUE(session.WaitForText("Панорамы")) << session.Log();
    const std::set<std::string> start = PanoramasListed(session, 1, "panoramas-start.png");
    ASSERT_EQ(start.size(), 1u) << "the start room's panorama";
    // Four walls drawn in the walls mode close a second room beside the start room.
    ASSERT_TRUE(session.ClickText("Стены"));
    session.WaitFrames(20);
    session.Drag(1420, 430, 1820, 430, 1, 16);
    session.WaitFrames(10);
    session.Drag(1740, 430, 1740, 130, 1, 16);
    session.WaitFrames(10);
    session.Drag(1740, 230, 1500, 230, 1, 16);
    session.WaitFrames(10);
    session.Drag(1580, 230, 1580, 430, 1, 16);
    session.WaitFrames(20);
    session.Screenshot(session.WorkDir() / "two-rooms.png");
    ASSERT_TRUE(session.ClickText("3D"));
    session.WaitFrames(30);
    names = PanoramasListed(session, 2, "panoramas-two-rooms.png");
    ASSERT_EQ(names.size(), 2u) << "one panorama per room";
    EXPECT_EQ(names.count(*start.begin()), 1u) << "the start room keeps its panorama";
    ASSERT_TRUE(PanoramasMenuRow(session, "Файл", "Сохранить проект"));
    ASSERT_TRUE(session.WaitForText("Название проекта", 20s));
    ASSERT_TRUE(session.ClickText("Название проекта"));
    session.Type("Komnaty");
    session.WaitFrames(3);
    ASSERT_TRUE(session.ClickText("Да", true));
    ASSERT_TRUE(session.WaitForText("сохранен", 30s)) << session.Log();
    session.WaitFrames(30);
    EXPECT_EQ(session.Stop(), 0) << session.Log();
  }
  person::SessionOptions options;
  options.screenWidth = 1920;
  options.screenHeight = 1080;
  options.dataDir = data.Path();
  PERSON_SESSION_OR_SKIP(session, options);
  ASSERT_TRUE(session.WaitForText("Панорамы")) << session.Log();
  session.WaitFrames(20);
  if (!session.WaitForText("Komnaty", 5s)) {
    ASSERT_TRUE(PanoramasMenuRow(session, "Файл", "Открыть проект"));
  }
  ASSERT_TRUE(session.WaitForText("Komnaty", 30s)) << "the projects window lists the project";
  session.WaitFrames(5);
  const person::UiBoxes boxes = session.Boxes();
  const person::UiBox* tile = nullptr;
  for (const person::UiBox& b : boxes.boxes)
    if (b.IsText() && b.text == "Komnaty" && !b.Seen().Empty() && (!tile || b.Seen().y > tile->Seen().y)) tile = &b;
  ASSERT_NE(tile, nullptr);
  session.Click(tile->Seen().CenterX(), tile->Seen().CenterY());
  if (session.WaitForText("Сохранить текущий проект?", 3s)) {
    ASSERT_TRUE(session.ClickText("НЕТ"));
  }
  person::PersonSession::Wait(5s);
  session.WaitFrames(60);
  if (!session.WaitForText("Панорамы", 5s)) {
    ASSERT_TRUE(session.ClickText("3D"));
  }
  session.WaitFrames(20);
  EXPECT_EQ(PanoramasListed(session, 2, "panoramas-reopened.png"), names) << "the same rooms, the same ids";
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

}  // namespace

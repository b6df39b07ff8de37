// A free-standing sliding-door set as a person makes and edits it: «Спальня» → «Двери-купе», the
// card dragged into the room makes a set of three doors standing on the floor, selected; its menu's
// «Редактировать» opens the side panel, whose tab «Двери» lists one editor per door («Дверь 1» …);
// a door count typed into «Дверей» rebuilds the doors, and the one-panel system «Цельная дверь»
// leaves every door a single panel («Секция 1» only).
#include <chrono>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

const person::UiBox* ShownEndingWith(const person::UiBoxes& boxes, const std::string& end) {
  for (const person::UiBox& b : boxes.boxes)
    if (!b.Seen().Empty() && b.path.size() >= end.size() && b.path.compare(b.path.size() - end.size(), end.size(), end) == 0)
      return &b;
  return nullptr;
}

// The titles of the door and panel editors that show in the side panel's doors section now
// («Дверь 1», «Секция 2» …; what is scrolled out of its view is not drawn).
std::set<std::string> ShownTitles(const person::UiBoxes& boxes) {
  std::set<std::string> titles;
  for (const person::UiBox* t : boxes.Texts())
    if (!t->Seen().Empty() && t->path.find("DescriptionMenu/Content/DoorsSection/") != std::string::npos &&
        (t->text.rfind("Дверь ", 0) == 0 || t->text.rfind("Секция ", 0) == 0))
      titles.insert(t->text);
  return titles;
}

// Where the doors section's shown texts stand.
std::string SectionLayout(const person::UiBoxes& boxes) {
  std::string at;
  for (const person::UiBox* t : boxes.Texts())
    if (!t->Seen().Empty() && t->path.find("DescriptionMenu/Content/DoorsSection/") != std::string::npos)
      at += t->text + "@" + std::to_string(t->rect.y) + ";";
  return at;
}

// The wheel turned over the side panel's lower part, a few clicks at a time, until the doors
// section no longer moves: every editor title shown on the way.
std::set<std::string> TitlesWhileScrolling(person::PersonSession& session, int direction) {
  std::set<std::string> all;
  person::UiBoxes boxes = session.Boxes();
  for (int step = 0; step < 60; ++step) {
    const std::set<std::string> now = ShownTitles(boxes);
    all.insert(now.begin(), now.end());
    const person::UiBox* panel = boxes.FindName("DescriptionMenu");
    if (!panel) break;
    const std::string before = SectionLayout(boxes);
    for (int i = 0; i < 6; ++i) session.Scroll(panel->Seen().CenterX(), panel->Seen().Bottom() - 80, direction);
    boxes = session.WaitForBoxes([&](const person::UiBoxes& b) { return SectionLayout(b) != before; }, 3s);
    if (SectionLayout(boxes) == before) break;
  }
  return all;
}

TEST(SlidingDoorsSetPersonTest, TheDoorsTabChangesTheCountAndTheSystemOfASetPutInTheRoom) {
  person::SessionOptions options;
  options.screenWidth = 1600;
  options.screenHeight = 900;
  PERSON_SESSION_OR_SKIP(session, options);
  ASSERT_TRUE(person::OpenCatalogListEntries(session, "Спальня", "Двери-купе")) << session.Log();
  ASSERT_TRUE(session.WaitForBoxes([](const person::UiBoxes& b) { return person::ShownCard(b, "Двери-купе") != nullptr; }, 30s)
                  .FindText("Двери-купе") != nullptr);
  const int dropX = session.ScreenWidth() / 2, dropY = session.ScreenHeight() / 2;
  // The card's caption (the subcatalog's title above the cards reads «Двери-купе» too).
  const person::UiBoxes cards = session.Boxes();
  const person::UiBox* caption = nullptr;
  for (const person::UiBox* t : cards.Texts())
    if (t->text.find("Двери-купе") != std::string::npos && t->path.find("/Cards/") != std::string::npos &&
        !t->Seen().Empty())
      caption = t;
  ASSERT_NE(caption, nullptr) << "the set's card";
  person::DragCardAtCaption(session, caption->Seen(), dropX, dropY);
  session.Screenshot(session.WorkDir() / "dropped.png");
  ASSERT_TRUE(session.WaitForText("Положение", 60s)) << session.Log();
  session.Screenshot(session.WorkDir() / "set-made.png");

  // The new set comes selected with its ring and menu; «Редактировать» opens the side panel.
  person::UiBoxes boxes =
      session.WaitForBoxes([](const person::UiBoxes& b) { return person::RingMenuControl(b, "SettingsButton") != nullptr; }, 20s);
  const person::UiBox* edit = person::RingMenuControl(boxes, "SettingsButton");
  ASSERT_NE(edit, nullptr) << "the set's ring";
  session.Click(edit->Seen().CenterX(), edit->Seen().CenterY());
  ASSERT_TRUE(session.WaitForText("Двери", 20s)) << "the side panel's doors tab";
  ASSERT_TRUE(person::ClickRightmostText(session, "Двери"));
  boxes = session.WaitForBoxes([](const person::UiBoxes& b) { return ShownTitles(b).count("Дверь 1") > 0; }, 20s);
  session.Screenshot(session.WorkDir() / "doors-tab.png");
  ASSERT_TRUE(ShownTitles(boxes).count("Секция 1")) << "the first door's panels";
  // The section ends at the side panel's foot: what lies lower is scrolled to.
  const person::UiBox* panel = boxes.FindName("DescriptionMenu");
  ASSERT_NE(panel, nullptr);
  for (const person::UiBox* t : boxes.Texts()) {
    if (t->path.find("DoorsSection/") != std::string::npos && !t->Seen().Empty()) {
      EXPECT_LE(t->Seen().Bottom(), panel->Seen().Bottom() + 1) << person::Describe(*t);
    }
  }
  std::set<std::string> titles = TitlesWhileScrolling(session, -1);
  session.Screenshot(session.WorkDir() / "doors-scrolled.png");
  EXPECT_TRUE(titles.count("Дверь 3")) << "three doors";
  EXPECT_FALSE(titles.count("Дверь 4")) << "three doors";
  TitlesWhileScrolling(session, 1);

  // Four doors typed into «Дверей».
  boxes = session.Boxes();
  const person::UiBox* count = ShownEndingWith(boxes, "DoorsSection/CupboardDoorsPanel/Дверей/Input");
  ASSERT_NE(count, nullptr) << "the door count field";
  person::TypeIntoField(session, boxes, *count, "4");
  boxes = session.WaitForBoxes([](const person::UiBoxes& b) {
    const person::UiBox* c = ShownEndingWith(b, "Дверей/Input/Text");
    return c && c->text == "4";
  }, 20s);
  titles = TitlesWhileScrolling(session, -1);
  session.Screenshot(session.WorkDir() / "four-doors.png");
  EXPECT_TRUE(titles.count("Дверь 4")) << "the typed count rebuilds the doors";
  EXPECT_TRUE(titles.count("Секция 2")) << "of several panels each";
  TitlesWhileScrolling(session, 1);

  // «Система» → «Цельная дверь»: a single panel each.
  boxes = session.Boxes();
  const person::UiBox* system = ShownEndingWith(boxes, "DoorsSection/CupboardDoorsPanel/Система/Dropdown");
  ASSERT_NE(system, nullptr) << "the sliding systems' list";
  session.Click(system->Seen().CenterX(), system->Seen().CenterY());
  ASSERT_TRUE(session.WaitForText("Цельная дверь", 10s)) << "the list opens with the item's systems";
  ASSERT_TRUE(person::ClickRightmostText(session, "Цельная дверь"));
  boxes = session.WaitForBoxes([](const person::UiBoxes& b) {
    const person::UiBox* c = ShownEndingWith(b, "Система/Dropdown/Text");
    return c && c->text == "Цельная дверь" && !ShownTitles(b).count("Секция 2");
  }, 20s);
  titles = TitlesWhileScrolling(session, -1);
  session.Screenshot(session.WorkDir() / "one-panel-doors.png");
  EXPECT_TRUE(titles.count("Дверь 4")) << "the count kept";
  EXPECT_FALSE(titles.count("Секция 2")) << "one panel a door";
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

}  // namespace

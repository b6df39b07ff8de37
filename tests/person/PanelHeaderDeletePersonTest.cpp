// The × in the header of a piece's side panel as a person meets it: read beside the panel's title
// it may pass for "close", so it asks first; «НЕТ» keeps the piece, «ДА» deletes it.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

// The shown × of the side panel's header, or null.
const person::UiBox* HeaderCross(const person::UiBoxes&& boxes) = delete;
const person::UiBox* HeaderCross(const person::UiBoxes& boxes) {
  for (const person::UiBox* t : boxes.Texts())
    if (t->text == "×" && t->path.find("DescriptionMenu") != std::string::npos && t->path.find("DeleteButton") != std::string::npos &&
        !t->Seen().Empty())
      return t;
  return nullptr;
}

TEST(PanelHeaderDeletePersonTest, TheHeadersCrossAsksBeforeItDeletesThePiece) {
  person::SessionOptions options;
  options.screenWidth = 1600;
  options.screenHeight = 900;
  PERSON_SESSION_OR_SKIP(session, options);
  const std::optional<person::Box> chair = person::OpenTheChairs(session);
  ASSERT_TRUE(chair) << "the catalog's chairs";
  // On the floor's middle, seen over the front wall from the start view.
  ASSERT_TRUE(person::DragCardByCaption(session, "Стул", 800, 380));
  session.WaitFrames(20);
  // A click on the placed chair selects it; the selection menu's «Редактировать» (⚙) opens its
  // side panel.
  session.Click(800, 362);
  session.WaitFrames(20);
  session.Screenshot(session.WorkDir() / "ring.png");
  {
    const person::UiBoxes ring = session.Boxes();
    const person::UiBox* settings = nullptr;
    for (const person::UiBox* c : ring.Controls())
      if (c->path.find("ContextMenuStatic/") != std::string::npos && c->path.find("SettingsButton") != std::string::npos &&
          !c->Seen().Empty())
        settings = c;
    ASSERT_NE(settings, nullptr) << "the selection menu's settings button";
    session.Click(settings->Seen().CenterX(), settings->Seen().CenterY());
  }
  const person::UiBoxes dropped =
      session.WaitForBoxes([](const person::UiBoxes& b) { return HeaderCross(b) != nullptr; }, 20s);
  session.Screenshot(session.WorkDir() / "panel.png");
  const person::UiBox* cross = HeaderCross(dropped);
  ASSERT_NE(cross, nullptr) << "the side panel's header with its ×";
  const person::Box at = cross->Seen();

  session.Click(at.CenterX(), at.CenterY());
  ASSERT_TRUE(session.WaitForText("Удалить «Стул»?", 10s)) << "the × asks first";
  session.Screenshot(session.WorkDir() / "asked.png");
  ASSERT_TRUE(session.ClickText("НЕТ"));
  session.WaitFrames(20);
  {
    const person::UiBoxes kept = session.Boxes();
    EXPECT_EQ(kept.FindText("Удалить «Стул»?"), nullptr) << "the question is gone";
    EXPECT_NE(HeaderCross(kept), nullptr) << "«НЕТ» keeps the chair and its panel";
  }

  session.Click(at.CenterX(), at.CenterY());
  ASSERT_TRUE(session.WaitForText("Удалить «Стул»?", 10s));
  ASSERT_TRUE(session.ClickText("ДА"));
  EXPECT_EQ(session.WaitForBoxes([](const person::UiBoxes& b) { return HeaderCross(b) == nullptr; }, 10s).FindText("×"),
            nullptr);
  // The estimate has nothing left.
  ASSERT_TRUE(session.ClickText("Смета"));
  ASSERT_TRUE(session.WaitForText("Итого по смете", 20s));
  const person::UiBoxes estimate = session.WaitForBoxes([](const person::UiBoxes& b) { return b.FindText("0 руб.", true) != nullptr; }, 20s);
  session.Screenshot(session.WorkDir() / "deleted.png");
  EXPECT_NE(estimate.FindText("0 руб.", true), nullptr) << "«ДА» deletes the chair";
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

}  // namespace

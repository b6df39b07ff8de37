// A corner sofa, whose model mirrors itself, as a person turns it to the other hand: «Гостиная» →
// «Разное», the card «Угловой диван» dragged into the room and clicked; its menu's «Редактировать» opens the
// side panel, which offers «Отразить X» for it; a press mirrors the sofa in the view.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

const person::UiBox* FlipButton(const person::UiBoxes& boxes) {
  for (const person::UiBox& b : boxes.boxes)
    if (b.IsControl() && b.path.find("DescriptionMenu/Content/Flip/") != std::string::npos && !b.Seen().Empty()) {
      for (const person::UiBox* t : boxes.Texts())
        if (t->Within(b) && t->text == "Отразить X") return &b;
    }
  return nullptr;
}

TEST(CornerSofaFlipPersonTest, TheSidePanelsMirrorButtonTurnsTheCornerSofaToTheOtherHand) {
  person::SessionOptions options;
  options.screenWidth = 1600;
  options.screenHeight = 900;
  PERSON_SESSION_OR_SKIP(session, options);
  // The pictures are compared once the start's quality check has set the shadows it keeps.
  ASSERT_TRUE(session.WaitForLog("[AutoGraphicQualityResult]", 120s)) << session.Log();
  ASSERT_TRUE(person::OpenCatalogListEntries(session, "Гостиная", "Разное")) << session.Log();
  ASSERT_TRUE(session.WaitForBoxes([](const person::UiBoxes& b) { return person::ShownCard(b, "Угловой диван") != nullptr; }, 30s)
                  .FindText("Угловой диван") != nullptr)
      << "the sofa's card";
  session.Wait(1s);  // its picture comes in
  const int dropX = session.ScreenWidth() / 2, dropY = session.ScreenHeight() / 2 - 40;
  ASSERT_TRUE(person::DragCardByCaption(session, "Угловой диван", dropX, dropY));
  ASSERT_TRUE(session.WaitForText("Положение", 90s)) << "the sofa placed";
  session.Screenshot(session.WorkDir() / "placed.png");
  // A click on the sofa selects it: its menu shows.
  session.Click(dropX, dropY);
  person::UiBoxes boxes =
      session.WaitForBoxes([](const person::UiBoxes& b) { return person::RingMenuControl(b, "SettingsButton") != nullptr; }, 20s);
  const person::UiBox* edit = person::RingMenuControl(boxes, "SettingsButton");
  ASSERT_NE(edit, nullptr) << "the sofa's menu";
  session.Click(edit->Seen().CenterX(), edit->Seen().CenterY());
  boxes = session.WaitForBoxes([](const person::UiBoxes& b) { return FlipButton(b) != nullptr; }, 20s);
  const person::UiBox* flip = FlipButton(boxes);
  ASSERT_NE(flip, nullptr) << "«Отразить X» for a model that mirrors itself";
  const int flipX = flip->Seen().CenterX(), flipY = flip->Seen().CenterY();
  session.Move(flipX, flipY);
  session.WaitFrames(5);
  const person::Image before = session.Screenshot(session.WorkDir() / "before-flip.png");
  ASSERT_FALSE(before.Empty());
  session.Click(flipX, flipY);
  // The sofa in the middle of the view, drawn mirrored.
  const int x0 = dropX - 260, y0 = dropY - 180, x1 = dropX + 260, y1 = dropY + 200;
  const auto end = std::chrono::steady_clock::now() + 20s;
  person::Image after = session.Screenshot();
  while (person::ChangedPixels(before, after, x0, y0, x1, y1) < 500 && std::chrono::steady_clock::now() < end) {
    const long long pictures = session.Pictures();
    person::WaitUntil([&] { return session.Pictures() > pictures; }, 2s);
    after = session.Screenshot();
  }
  session.Screenshot(session.WorkDir() / "after-flip.png");
  EXPECT_GE(person::ChangedPixels(before, after, x0, y0, x1, y1), 500) << "the sofa mirrored";
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

}  // namespace

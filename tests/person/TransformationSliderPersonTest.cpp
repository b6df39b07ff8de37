// The extending table as a person opens it: «Гостиная» → «Разное», the card «Раздвижной стол»
// dragged into the room and clicked; its menu's «Редактировать» opens the side panel, whose
// «Расположение» offers the table's «Трансформация» slider; the slider dragged to its right end
// slides the leaf out of the table in the view, and back to its left end slides it in again.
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

const person::UiBox* TransformationNamed(const person::UiBoxes& boxes, const std::string& name) {
  for (const person::UiBox& b : boxes.boxes)
    if (b.name == name && b.path.find("DescriptionMenu/Content/ObjectTransformation/") != std::string::npos &&
        !b.Seen().Empty())
      return &b;
  return nullptr;
}

std::string TransformationValue(const person::UiBoxes& boxes) {
  const person::UiBox* v = TransformationNamed(boxes, "TransformationSliderValue");
  return v ? v->text : std::string();
}

// The screen once the region differs from `from` by at least `least` pixels (or as it is when
// that does not come within the time), each look after a new picture.
person::Image TransformationPictureWhen(person::PersonSession& session, const person::Image& from, int least, bool differs,
                                        int x0, int y0, int x1, int y1) {
  const auto end = std::chrono::steady_clock::now() + 20s;
  person::Image now = session.Screenshot();
  while ((person::ChangedPixels(from, now, x0, y0, x1, y1) >= least) != differs &&
         std::chrono::steady_clock::now() < end) {
    const long long pictures = session.Pictures();
    person::WaitUntil([&] { return session.Pictures() > pictures; }, 2s);
    now = session.Screenshot();
  }
  return now;
}

TEST(TransformationSliderPersonTest, TheSlidersRightEndSlidesTheTablesLeafOutAndItsLeftEndBackIn) {
  person::SessionOptions options;
  options.screenWidth = 1600;
  options.screenHeight = 900;
  PERSON_SESSION_OR_SKIP(session, options);
  // The pictures are compared once the start's quality check has set the shadows it keeps.
  ASSERT_TRUE(session.WaitForLog("[AutoGraphicQualityResult]", 120s)) << session.Log();
  ASSERT_TRUE(person::OpenCatalogListEntries(session, "Гостиная", "Разное")) << session.Log();
  session.WaitForBoxes([](const person::UiBoxes& b) { return person::ShownCard(b, "Раздвижной стол") != nullptr; }, 30s);
  ASSERT_TRUE(person::ScrollToCard(session, "Раздвижной стол")) << "the table's card";
  session.Wait(1s);  // its picture comes in
  const int dropX = session.ScreenWidth() / 2 - 100, dropY = session.ScreenHeight() / 2 - 110;
  ASSERT_TRUE(person::DragCardByCaption(session, "Раздвижной стол", dropX, dropY));
  ASSERT_TRUE(session.WaitForText("Положение", 90s)) << "the table placed";
  // A click on the table selects it: its menu shows; «Редактировать» opens the side panel.
  session.Click(dropX, dropY);
  person::UiBoxes boxes = session.WaitForBoxes(
      [](const person::UiBoxes& b) { return person::RingMenuControl(b, "SettingsButton") != nullptr; }, 20s);
  const person::UiBox* edit = person::RingMenuControl(boxes, "SettingsButton");
  ASSERT_NE(edit, nullptr) << "the table's menu";
  session.Click(edit->Seen().CenterX(), edit->Seen().CenterY());
  ASSERT_TRUE(session.WaitForText("Расположение", 20s)) << "the side panel's tab";
  session.WaitFrames(10);
  ASSERT_TRUE(session.ClickText("Расположение"));
  boxes = session.WaitForBoxes([](const person::UiBoxes& b) { return TransformationNamed(b, "TransformationSlider") != nullptr; },
                               20s);
  const person::UiBox* track = TransformationNamed(boxes, "TransformationSlider");
  ASSERT_NE(track, nullptr) << "«Трансформация» for the extending table";
  EXPECT_NE(boxes.FindText("Трансформация"), nullptr);
  EXPECT_EQ(TransformationValue(boxes), "0") << "the leaf in";
  const person::Box at = track->Seen();
  // The table in the view, left of the side panel.
  const int x0 = dropX - 300, y0 = dropY - 220, x1 = dropX + 300, y1 = dropY + 260;
  session.Move(at.x + 2, at.CenterY());
  session.WaitFrames(5);
  const person::Image in = session.Screenshot(session.WorkDir() / "leaf-in.png");
  ASSERT_FALSE(in.Empty());

  // The knob dragged to the track's right end: the leaf slides out.
  session.Drag(at.x + 2, at.CenterY(), at.x + at.w + 20, at.CenterY(), 1, 16);
  boxes = session.WaitForBoxes([](const person::UiBoxes& b) { return TransformationValue(b) == "1"; }, 10s);
  EXPECT_EQ(TransformationValue(boxes), "1") << "the slider at its right end";
  session.Move(700, 150);
  const person::Image out = TransformationPictureWhen(session, in, 800, true, x0, y0, x1, y1);
  session.Screenshot(session.WorkDir() / "leaf-out.png");
  EXPECT_GE(person::ChangedPixels(in, out, x0, y0, x1, y1), 800) << "the leaf out of the table";

  // And back to its left end: the leaf goes in again, the table as it was.
  session.Drag(at.x + at.w - 2, at.CenterY(), at.x - 20, at.CenterY(), 1, 16);
  boxes = session.WaitForBoxes([](const person::UiBoxes& b) { return TransformationValue(b) == "0"; }, 10s);
  EXPECT_EQ(TransformationValue(boxes), "0") << "the slider at its left end";
  session.Move(at.x + 2, at.CenterY());
  const person::Image back = TransformationPictureWhen(session, in, 800, false, x0, y0, x1, y1);
  session.Screenshot(session.WorkDir() / "leaf-back.png");
  EXPECT_LT(person::ChangedPixels(in, back, x0, y0, x1, y1), 800) << "the leaf in again";
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_FALSE(session.LogContains("[ObjectTransformation]No tween animation")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

}  // namespace

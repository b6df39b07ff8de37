// The 3D room in a real window as a person sees it: the start room readable (little of the view's
// middle clipped to white) once the program has chosen its quality level, and a bed dragged from
// the catalog on a first run drawn with its textures, not in one flat pale colour.
#include <algorithm>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

// The share of pixels of the rectangle with a channel at 250 or above.
double ClippedShare(const person::Image& shot, int x0, int y0, int x1, int y1) {
  int clipped = 0, all = 0;
  for (int y = y0; y < y1; y += 2)
    for (int x = x0; x < x1; x += 2) {
      const std::uint8_t* p = shot.At(x, y);
      ++all;
      if (std::max({p[0], p[1], p[2]}) >= 250) ++clipped;
    }
  return all ? static_cast<double>(clipped) / all : 0.0;
}

// The share of pixels of the rectangle that differ from their right-hand neighbour by more than
// 40 in a channel: a patterned cover or wood grain has many, a face drawn in one flat colour (a
// model without its pictures) none.
double EdgeShare(const person::Image& shot, int x0, int y0, int x1, int y1) {
  int edges = 0, all = 0;
  for (int y = std::max(y0, 0); y < std::min(y1, shot.height); ++y)
    for (int x = std::max(x0, 0); x + 1 < std::min(x1, shot.width); ++x) {
      const std::uint8_t* p = shot.At(x, y);
      const std::uint8_t* q = shot.At(x + 1, y);
      ++all;
      if (std::abs(p[0] - q[0]) > 40 || std::abs(p[1] - q[1]) > 40 || std::abs(p[2] - q[2]) > 40) ++edges;
    }
  return all ? static_cast<double>(edges) / all : 0.0;
}

TEST(RoomPicturePerson, TheStartRoomIsNotWashedOutOnceTheQualityIsChosen) {
  person::SessionOptions options;
  options.screenWidth = 1280;
  options.screenHeight = 720;
  PERSON_SESSION_OR_SKIP(session, options);
  // The automatic quality measures the frame rate for a few seconds, then sets its level.
  ASSERT_TRUE(session.WaitForLog("[AutoGraphicQualityResult]", 120s)) << session.Log();
  session.WaitFrames(10);
  const person::Box window = session.Window();
  const person::Image shot = session.Screenshot(session.WorkDir() / "room.png");
  ASSERT_FALSE(shot.Empty());
  const double clipped = ClippedShare(shot, window.w / 4, window.h / 4, 3 * window.w / 4, 3 * window.h / 4);
  EXPECT_LT(clipped, 0.2) << "the view's middle clipped to white; picture in " << (session.WorkDir() / "room.png");
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

TEST(RoomPicturePerson, ABedDraggedFromTheCatalogOnAFirstRunShowsItsTextures) {
  person::SessionOptions options;
  options.screenWidth = 1280;
  options.screenHeight = 720;
  PERSON_SESSION_OR_SKIP(session, options);
  // A row of the catalog browser's list (not the category strip's tab nor the list's header).
  auto clickRow = [&](const std::string& text) {
    const person::UiBoxes boxes = session.WaitForBoxes([&](const person::UiBoxes& b) {
      for (const person::UiBox& box : b.boxes)
        if (box.IsText() && box.text == text && box.path.find("CategoryPanel") == std::string::npos &&
            box.path.find("/Title/") == std::string::npos)
          return true;
      return false;
    });
    for (const person::UiBox& box : boxes.boxes)
      if (box.IsText() && box.text == text && box.path.find("CategoryPanel") == std::string::npos &&
          box.path.find("/Title/") == std::string::npos) {
        session.Click(box.Seen().CenterX(), box.Seen().CenterY());
        return true;
      }
    return false;
  };
  ASSERT_TRUE(clickRow("Спальня")) << "the catalogs' rows";
  // The bedroom's list slides in; its rows are clicked once they stand still.
  ASSERT_TRUE(person::WaitUntilStill(session, [](const person::UiBoxes& b) -> const person::UiBox* {
    for (const person::UiBox& box : b.boxes)
      if (box.IsText() && box.text == "Разное" && box.path.find("CategoryPanel") == std::string::npos &&
          box.path.find("/Title/") == std::string::npos)
        return &box;
    return nullptr;
  })) << "the bedroom's list comes to rest";
  ASSERT_TRUE(clickRow("Разное")) << "the bedroom's rows";
  ASSERT_TRUE(session.WaitForText("Тумбочка")) << "the bedroom's cards";
  session.WaitFrames(10);
  const person::UiBoxes boxes = session.Boxes();
  const person::UiBox* card = boxes.FindText("Кровать", true);
  ASSERT_NE(card, nullptr);
  // The room's floor in the start view; the bed lands with its cover around the drop point.
  const person::Box window = session.Window();
  const int dropX = window.w / 2, dropY = window.h * 5 / 12;
  const int x0 = dropX - 35, y0 = dropY - 25, x1 = dropX + 35, y1 = dropY + 25;
  const person::Image before = session.Screenshot();
  session.Drag(card->Seen().CenterX(), card->Seen().CenterY() - 40, dropX, dropY);
  // The model and its pictures come from the pack; a person waits a few seconds at most.
  double edges = 0;
  for (int attempt = 0; attempt < 30 && edges < 0.05; ++attempt) {
    session.Wait(1s);
    edges = EdgeShare(session.Screenshot(session.WorkDir() / "bed.png"), x0, y0, x1, y1);
  }
  EXPECT_LT(EdgeShare(before, x0, y0, x1, y1), 0.01) << "the floor where the bed goes";
  EXPECT_GE(edges, 0.05) << "the bed's cover shows its pattern; picture in " << (session.WorkDir() / "bed.png");
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

}  // namespace

// The 3D view in a real window is drawn again only when something in it changes, as a person
// meets it: a window left alone shows its kept picture frame after frame (the program counts the
// frames that drew the view), while a bed set down from the catalog shows its textures once they
// are in, the bed dragged elsewhere shows at its new place, and the view zoomed and turned shows
// at once, each in the very next frames.
#include <algorithm>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

// The room in the start view at 1280 × 720, clear of the panels; the bed is set down at its
// middle, and the ground at kEmptyGround holds no furniture.
constexpr int kViewX0 = 240, kViewY0 = 70, kViewX1 = 1080, kViewY1 = 580;
constexpr int kDropX = 640, kDropY = 300;
constexpr int kMovedX = 720, kMovedY = 300;  // a little to the right, still on the room's floor
constexpr int kEmptyGroundX = 1000, kEmptyGroundY = 450;

// The share of pixels of the box around (x, y) that differ from their right-hand neighbour by
// more than 40 in a channel: the bed's patterned cover has many, the bare floor none.
double EdgeShare(const person::Image& shot, int cx, int cy) {
  int edges = 0, all = 0;
  for (int y = std::max(cy - 25, 0); y < std::min(cy + 25, shot.height); ++y)
    for (int x = std::max(cx - 35, 0); x + 1 < std::min(cx + 35, shot.width); ++x) {
      const std::uint8_t* p = shot.At(x, y);
      const std::uint8_t* q = shot.At(x + 1, y);
      ++all;
      if (std::abs(p[0] - q[0]) > 40 || std::abs(p[1] - q[1]) > 40 || std::abs(p[2] - q[2]) > 40) ++edges;
    }
  return all ? static_cast<double>(edges) / all : 0.0;
}

// Pixels of the view that differ between two screenshots by more than 24 in a channel.
int ViewChanged(const person::Image& a, const person::Image& b) {
  int changed = 0;
  for (int y = kViewY0; y < kViewY1 && y < a.height && y < b.height; ++y)
    for (int x = kViewX0; x < kViewX1 && x < a.width && x < b.width; ++x) {
      const std::uint8_t* p = a.At(x, y);
      const std::uint8_t* q = b.At(x, y);
      if (std::abs(p[0] - q[0]) > 24 || std::abs(p[1] - q[1]) > 24 || std::abs(p[2] - q[2]) > 24) ++changed;
    }
  return changed;
}

// Over `time` left alone: the frames the program finished and those of them that drew the view.
struct Idle {
  long long frames = 0, pictures = 0;
};
Idle LeftAlone(person::PersonSession& session, std::chrono::milliseconds time) {
  const long long f0 = session.Frames(), p0 = session.Pictures();
  person::PersonSession::Wait(time);
  return {session.Frames() - f0, session.Pictures() - p0};
}

TEST(KeptPicturePersonTest, TheViewIsDrawnAgainOnlyWhenSomethingInItChanges) {
  PERSON_SESSION_OR_SKIP(session);
  ASSERT_TRUE(session.WaitForLog("[AutoGraphicQualityResult]", 120s)) << session.Log();
  ASSERT_TRUE(session.WaitForText("Спальня")) << session.Log();
  session.WaitFrames(20);
  ASSERT_GE(session.Pictures(), 1) << "the program counts the frames that drew the view";

  // Nothing changes: the kept picture is shown under the interface.
  const Idle start = LeftAlone(session, 3s);
  ASSERT_GE(start.frames, 10) << session.Log();
  EXPECT_LE(start.pictures * 4, start.frames) << "an idle window draws its view " << start.pictures << " times in "
                                              << start.frames << " frames";

  // A bed from the catalog: its textures show once they are in.
  for (const char* entry : {"Спальня", "Разное"}) {
    const person::UiBoxes boxes = session.WaitForBoxes(
        [&](const person::UiBoxes& b) { return person::CatalogListEntry(b, entry) != nullptr; }, 30s);
    const person::UiBox* e = person::CatalogListEntry(boxes, entry);
    ASSERT_NE(e, nullptr) << entry << "\n" << session.Log();
    session.Click(e->Seen().CenterX(), e->Seen().CenterY());
  }
  session.WaitForBoxes([&](const person::UiBoxes& b) { return person::ShownCard(b, "Кровать") != nullptr; }, 60s);
  person::PersonSession::Wait(2s);  // the cards' pictures come in
  session.WaitFrames(5);
  const person::Image floor = session.Screenshot(session.WorkDir() / "floor.png");
  EXPECT_LT(EdgeShare(floor, kDropX, kDropY), 0.01) << "the floor where the bed goes";
  ASSERT_TRUE(person::DragCardByCaption(session, "Кровать", kDropX, kDropY)) << session.Log();
  double edges = 0;
  for (int attempt = 0; attempt < 60 && edges < 0.05; ++attempt) {
    person::PersonSession::Wait(500ms);
    edges = EdgeShare(session.Screenshot(session.WorkDir() / "bed.png"), kDropX, kDropY);
  }
  EXPECT_GE(edges, 0.05) << "the bed's cover shows its pattern; picture in " << (session.WorkDir() / "bed.png");
  // The set-down bed stays selected; the view comes to rest.
  session.WaitFrames(30);

  // The bed dragged elsewhere shows there in the very next frames.
  const person::Image beforeMove = session.Screenshot();
  long long pictures = session.Pictures();
  session.Drag(kDropX, kDropY, kMovedX, kMovedY);
  session.WaitFrames(3);
  const person::Image moved = session.Screenshot(session.WorkDir() / "moved.png");
  EXPECT_GT(session.Pictures(), pictures) << "the drag drew the view";
  EXPECT_GT(ViewChanged(beforeMove, moved), 500) << "the bed moved; picture in " << (session.WorkDir() / "moved.png");
  EXPECT_GE(EdgeShare(moved, kMovedX, kMovedY), 0.05) << "the bed at its new place; picture in "
                                                      << (session.WorkDir() / "moved.png");
  session.WaitFrames(30);

  // The view zoomed with the wheel, then turned by a drag over the empty ground.
  const person::Image beforeZoom = session.Screenshot();
  pictures = session.Pictures();
  session.Scroll(kEmptyGroundX, kEmptyGroundY, 2);
  session.WaitFrames(3);
  const person::Image zoomed = session.Screenshot(session.WorkDir() / "zoomed.png");
  EXPECT_GT(session.Pictures(), pictures) << "the zoom drew the view";
  EXPECT_GT(ViewChanged(beforeZoom, zoomed), 2000) << "the zoomed view; picture in " << (session.WorkDir() / "zoomed.png");
  session.WaitFrames(30);
  const person::Image beforeTurn = session.Screenshot();
  pictures = session.Pictures();
  session.Drag(kEmptyGroundX, kEmptyGroundY, kEmptyGroundX - 150, kEmptyGroundY);
  session.WaitFrames(3);
  const person::Image turned = session.Screenshot(session.WorkDir() / "turned.png");
  EXPECT_GT(session.Pictures(), pictures) << "the turn drew the view";
  EXPECT_GT(ViewChanged(beforeTurn, turned), 2000) << "the turned view; picture in " << (session.WorkDir() / "turned.png");

  // Left alone again once the view has come to rest: the kept picture again.
  session.WaitFrames(60);
  const Idle end = LeftAlone(session, 3s);
  ASSERT_GE(end.frames, 10);
  EXPECT_LE(end.pictures * 4, end.frames) << "an idle window draws its view " << end.pictures << " times in "
                                          << end.frames << " frames";
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

}  // namespace

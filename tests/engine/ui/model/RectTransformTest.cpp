/*
 * Checks how anchors, pivot, offsets and size delta turn into a rectangle on an 800 x 600 screen,
 * and how screen points map back into it. The fixture makes a root canvas and its helper adds
 * plain child rectangles to any transform. Tests set values through the setters and read the
 * screen rectangle at once; only a change of screen size needs a frame to pass.
 */
#include <gtest/gtest.h>

#include "engine/input/InputDriver.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

// The screen size is set and a frame is run before the canvas exists, so the canvas is created on
// the 800 x 600 screen.
struct UiFixture : ::testing::Test {
  World world;
  Canvas* canvas = nullptr;
  void SetUp() override {
    InputDriver drive;
    drive.SetScreen(800, 600);
    world.Step(0.016f);
    canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
  }
  RectTransform& Child(Transform* parent) { return *CreateUIObject("child", parent).GetComponent<RectTransform>(); }
};

TEST_F(UiFixture, RootCanvasCoversTheScreenInScaledUnits) {
  RectTransform& root = canvas->GetRectTransform();
  // The local rectangle is measured from the centred pivot, hence the start at (-400, -300).
  EXPECT_EQ(root.GetRect(), Rect(-400, -300, 800, 600));
  EXPECT_EQ(root.GetScreenRect(), Rect(0, 0, 800, 600));
  // Scale 2 makes one canvas unit cover two pixels, so the local size halves to 400 x 300 while
  // the canvas still fills the screen.
  canvas->SetScaleFactor(2);
  EXPECT_EQ(root.GetRect(), Rect(-200, -150, 400, 300));
  EXPECT_EQ(root.GetScreenRect(), Rect(0, 0, 800, 600));

  InputDriver drive;  // the canvas follows a new screen size at the end of the frame
  drive.SetScreen(1000, 500);
  world.Step(0.016f);
  EXPECT_EQ(root.GetScreenRect(), Rect(0, 0, 1000, 500));
}

TEST_F(UiFixture, AnchorsAndPivotsPlaceTheRect) {
  struct Case {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect screenRect;
  };
  // The size is the anchor span plus the size delta, so stretching with margins gives 800 - 20 =
  // 780 by 600 - 40 = 560. The pivot is the point of the rectangle that lands on the anchored
  // position. For the top-right case that is (800 - 5, 600 - 5) = (795, 595), and a pivot of (1,
  // 1) puts the lower-left corner 40 further back, at (755, 555).
  const Case cases[] = {
      {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, Rect(350, 275, 100, 50)},
      {"bottom-left pivot", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, Rect(10, 20, 100, 50)},
      {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {40, 40}, Rect(755, 555, 40, 40)},
      {"stretch with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, Rect(10, 20, 780, 560)},
      {"stretch width, top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 60}, Rect(0, 540, 800, 60)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform& rt = Child(&canvas->GetTransform());
    rt.SetAnchorMin(c.anchorMin);
    rt.SetAnchorMax(c.anchorMax);
    rt.SetPivot(c.pivot);
    rt.SetAnchoredPosition(c.anchoredPosition);
    rt.SetSizeDelta(c.sizeDelta);
    EXPECT_EQ(rt.GetScreenRect(), c.screenRect);
  }
}

TEST_F(UiFixture, OffsetsAndSizeWithCurrentAnchors) {
  RectTransform& rt = Child(&canvas->GetTransform());
  rt.SetAnchorMin({0, 0});
  rt.SetAnchorMax({1, 1});
  // Offsets run from the anchored corners, so the maximum ones are negative to move inwards: 800 -
  // 10 - 30 = 760 and 600 - 20 - 40 = 540.
  rt.SetOffsetMin({10, 20});
  rt.SetOffsetMax({-30, -40});
  EXPECT_EQ(rt.GetScreenRect(), Rect(10, 20, 760, 540));
  EXPECT_EQ(rt.GetOffsetMin(), Vector2(10, 20));
  EXPECT_EQ(rt.GetOffsetMax(), Vector2(-30, -40));
  // The anchors stay stretched over 800, so a width of 200 has to be stored as a delta of 200 -
  // 800 = -600.
  rt.SetSizeWithCurrentAnchors(Axis::Horizontal, 200);
  EXPECT_FLOAT_EQ(rt.GetRect().width, 200);
  EXPECT_FLOAT_EQ(rt.GetSizeDelta().x, -600);

  // A child follows when its parent changes.
  RectTransform& inner = Child(&rt.GetTransform());
  inner.SetAnchorMin({0, 0});
  inner.SetAnchorMax({0, 0});
  inner.SetPivot({0, 0});
  inner.SetSizeDelta({10, 10});
  const Rect before = inner.GetScreenRect();
  // Only the parent moves; the child's stored values are untouched and its screen position must
  // still shift by the same amount.
  rt.SetAnchoredPosition(rt.GetAnchoredPosition() + Vector2(5, 7));
  EXPECT_EQ(inner.GetScreenRect(), Rect(before.x + 5, before.y + 7, 10, 10));
}

TEST_F(UiFixture, ScreenPointToLocalPointAndContainment) {
  RectTransform& rt = Child(&canvas->GetTransform());
  rt.SetSizeDelta({100, 100});  // centred: screen 350..450, 250..350
  Vector2 local;
  // Local points are relative to the pivot, here at screen (400, 300), so (360, 340) becomes (-40,
  // 40).
  ASSERT_TRUE(rt.ScreenPointToLocalPoint({360, 340}, local));
  EXPECT_EQ(local, Vector2(-40, 40));
  EXPECT_TRUE(rt.ContainsScreenPoint({350, 250}));   // min edge inside
  EXPECT_FALSE(rt.ContainsScreenPoint({450, 300}));  // max edge outside
  // Scaling about the centre widens the span to 300..500 on x, which now takes in 310.
  rt.GetTransform().SetLocalScale({2, 2, 1});
  EXPECT_TRUE(rt.ContainsScreenPoint({310, 300}));
  rt.GetTransform().SetLocalEulerAngles({0, 90, 0});  // edge-on to the screen
  // The rectangle's plane now runs along the viewing direction, so there is no point to return and
  // the call reports failure.
  EXPECT_FALSE(rt.ScreenPointToLocalPoint({400, 300}, local));
}

}  // namespace
}  // namespace engine::ui

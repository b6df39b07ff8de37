// The ruler: points picked on surfaces, the label and the line, the input lock while measuring
// and its release (0.5 s after hiding, at once when the ruler is switched off in the middle).
#include "editor/tools/Ruler.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/editor/InputFixture.h"
#include "ui/toolkit/ToggleButton.h"

namespace editor_test {
namespace {

// Each test starts with the ruler shown and enabled, nothing measured and its drawing hidden.
class RulerTest : public InputTest {
 protected:
  RulerTest() {
    canvas = SceneObject::Create("Canvas")->AddComponent<engine::ui::Canvas>();
    SceneObject& host = engine::ui::CreateUIObject("Ruler", &canvas->GetTransform());
    // The markers, line and label hang under this child, so the drawing can be hidden while the
    // object that carries the ruler stays active.
    SceneObject& group = engine::ui::CreateUIObject("RulerGO", &host.GetTransform());
    ruler = host.AddComponent<Ruler>();
    ruler->rulerGO = &group;
    ruler->point1 = engine::ui::RectTransform::Of(engine::ui::CreateUIObject("p1", &group.GetTransform()));
    ruler->point2 = engine::ui::RectTransform::Of(engine::ui::CreateUIObject("p2", &group.GetTransform()));
    ruler->line = engine::ui::RectTransform::Of(engine::ui::CreateUIObject("line", &group.GetTransform()));
    // Width 4 must survive a measurement; only the height follows the distance.
    ruler->line->SetSizeDelta({4, 10});
    label = engine::ui::CreateUIObject("label", &group.GetTransform()).AddComponent<engine::ui::Text>();
    ruler->text = label;
    toggle = SceneObject::Create("Switch")->AddComponent<ToggleButton>();
    toggle->sendEventAtStart = false;
    // Starts on, so that the end of a measurement can be seen switching it off.
    toggle->isOn = true;
    ruler->switcher = toggle;
    group.SetActive(false);
    ruler->SetEnabled(false);
    ceiling->SetActive(false);  // the top of the screen looks into empty space
    Frame();
    // Show takes effect a frame later, so the first frame enables the ruler and the second lets it
    // run before any press.
    ruler->Show();
    Frame();
    Frame();
  }
  ~RulerTest() override { CustomInput::disable = false; }
  // Pointer positions over the wall (z = 5) and over the sky above it.
  void Press(engine::Vector2 at) {
    // The pointer moves before the button changes, so the press is seen at this place and not at
    // the last one.
    drive.MoveMouse(at);
    drive.MouseDown(0);
    Frame();
  }
  void Release(engine::Vector2 at) {
    drive.MoveMouse(at);
    drive.MouseUp(0);
    Frame();
  }
  void Wait(float seconds) {
    // Counts a frame as 1/60 s: 0.3 s is about 18 frames.
    for (float t = 0; t < seconds; t += 1.0f / 60) Frame();
  }

  engine::ui::Canvas* canvas = nullptr;
  Ruler* ruler = nullptr;
  engine::ui::Text* label = nullptr;
  ToggleButton* toggle = nullptr;
  const engine::Vector2 onWall{500, 400}, onWallRight{700, 400}, sky{500, 790};
};

TEST(RulerLabel, ShowsThreeDecimalsWithoutTrailingZerosAndAUnit) {
  struct Case {
    float meters;
    const char* text;
  };
  // The decimal mark is a comma. 1.23456 rounds up to 1,235; 0.0004 rounds to 0,000 and loses
  // zeros and comma alike; 10 keeps its zero, which stands before the comma.
  for (const Case c : {Case{2.5f, "2,5m"}, Case{1.23456f, "1,235m"}, Case{0, "0m"}, Case{10, "10m"}, Case{0.0004f, "0m"}})
    EXPECT_EQ(Ruler::DistanceText(c.meters), c.text) << c.meters;
}

// Zero is straight up, because the line's length is its height; turning right is negative.
TEST(RulerLine, TurnsByTheAngleOfTheMarkerVector) {
  EXPECT_NEAR(Ruler::LineAngle({0, 10}), 0, 1e-4f);
  EXPECT_NEAR(Ruler::LineAngle({10, 0}), -90, 1e-4f);
  EXPECT_NEAR(Ruler::LineAngle({-10, 0}), 90, 1e-4f);
}

TEST_F(RulerTest, ShowEnablesTheRulerOneFrameLater) {
  // The fixture has already shown the ruler, so it is switched off again to see Show work from the
  // start.
  ruler->SetEnabled(false);
  ruler->Show();
  EXPECT_FALSE(ruler->IsEnabled());
  Frame();
  EXPECT_TRUE(ruler->IsEnabled());
}

TEST_F(RulerTest, APressAndDragMeasureAndLockTheInput) {
  Press(onWall);
  EXPECT_TRUE(ruler->Measuring());
  EXPECT_TRUE(ruler->rulerGO->ActiveSelf());
  EXPECT_TRUE(CustomInput::disable);
  drive.MoveMouse(onWallRight);
  Frame();
  // The label gives the distance between the points hit in the scene, whereas the line is measured
  // between the markers on the canvas; the two lengths are not the same number.
  const float d = (ruler->Hit2() - ruler->Hit1()).Magnitude();
  EXPECT_GT(d, 0.5f);
  EXPECT_EQ(label->GetText(), Ruler::DistanceText(d));
  const engine::Vector2 a = ruler->point1->GetAnchoredPosition(), b = ruler->point2->GetAnchoredPosition();
  EXPECT_GT(b.x, a.x);
  EXPECT_NEAR(ruler->line->GetSizeDelta().y, (b - a).Magnitude(), 1e-3f);
  EXPECT_NEAR(ruler->line->GetSizeDelta().x, 4, 1e-6f);
  EXPECT_NEAR(ruler->line->GetAnchoredPosition().x, (a.x + b.x) / 2, 1e-3f);
  EXPECT_FALSE(CustomInput::GetMouseButton(0));  // the editor and camera see nothing
}

TEST_F(RulerTest, AReleaseOnASurfaceEndsAndHalfASecondLaterInputWorksAgain) {
  Press(onWall);
  Release(onWallRight);
  EXPECT_FALSE(ruler->Measuring());
  EXPECT_FALSE(ruler->rulerGO->ActiveSelf());
  EXPECT_FALSE(ruler->IsEnabled());
  EXPECT_FALSE(toggle->IsOn());
  EXPECT_TRUE(CustomInput::disable);
  // The two waits lie on either side of the half second: still locked at 0.3 s, free at 0.6 s. The
  // countdown has to go on although the ruler is disabled by now.
  Wait(0.3f);
  EXPECT_TRUE(CustomInput::disable);
  Wait(0.3f);
  EXPECT_FALSE(CustomInput::disable);
}

TEST_F(RulerTest, AReleaseOverEmptySpaceKeepsTheMeasurementUntilTheNextPress) {
  Press(onWall);
  Release(sky);
  EXPECT_TRUE(ruler->Measuring());
  EXPECT_TRUE(ruler->rulerGO->ActiveSelf());
  // While a measurement is open, a press ends it and does not begin another.
  Press(onWallRight);
  EXPECT_FALSE(ruler->Measuring());
  EXPECT_FALSE(ruler->rulerGO->ActiveSelf());
}

TEST_F(RulerTest, AFirstPressOverEmptySpaceSetsNoPoint) {
  Press(sky);
  EXPECT_FALSE(ruler->Measuring());
  EXPECT_TRUE(ruler->IsEnabled());
  EXPECT_FALSE(CustomInput::disable);
}

TEST_F(RulerTest, AReleaseWithoutAPressSeenByTheRulerDoesNothing) {
  drive.MouseDown(0);
  // Off during the frame of the press, the ruler never sees it. The release alone, though over the
  // wall, must not start or end anything.
  ruler->SetEnabled(false);
  Frame();
  ruler->SetEnabled(true);
  Release(onWall);
  EXPECT_FALSE(ruler->Measuring());
}

TEST_F(RulerTest, HidingAHiddenRulerOnlyClearsTheLockHalfASecondLater) {
  ruler->Hide();
  Frame();
  // The test sets the lock itself, so its clearing can only come from the second Hide.
  CustomInput::disable = true;
  ruler->Hide();
  Wait(0.6f);
  EXPECT_FALSE(CustomInput::disable);
  EXPECT_FALSE(ruler->IsEnabled());
}

TEST_F(RulerTest, SwitchedOffMidMeasurementTheInputIsNotLeftOff) {
  Press(onWall);
  ASSERT_TRUE(CustomInput::disable);
  // No frame follows: the lock must be gone when this call returns, not after the half second. The
  // next two tests ask the same of the other ways to go.
  ruler->SetEnabled(false);
  EXPECT_FALSE(CustomInput::disable);
}

TEST_F(RulerTest, DeactivatedMidMeasurementTheInputIsNotLeftOff) {
  Press(onWall);
  ASSERT_TRUE(CustomInput::disable);
  // Takes the ruler's object out of the scene without touching the ruler's own enabled flag.
  ruler->GetSceneObject().SetActive(false);
  EXPECT_FALSE(CustomInput::disable);
}

TEST_F(RulerTest, DestroyedMidMeasurementTheInputIsNotLeftOff) {
  Press(onWall);
  ASSERT_TRUE(CustomInput::disable);
  engine::Object::DestroyImmediate(&ruler->GetSceneObject());
  EXPECT_FALSE(CustomInput::disable);
}

TEST_F(RulerTest, TheLockIsClearedWhenTheRulerGoesAwayDuringTheWait) {
  Press(onWall);
  Release(onWallRight);
  ASSERT_TRUE(CustomInput::disable);
  // The ruler goes while the half second is still running, so the lock cannot depend on that wait
  // being finished. The ruler pointer must not be used after this.
  engine::Object::DestroyImmediate(&ruler->GetSceneObject());
  Frame();
  EXPECT_FALSE(CustomInput::disable);
}

}  // namespace
}  // namespace editor_test

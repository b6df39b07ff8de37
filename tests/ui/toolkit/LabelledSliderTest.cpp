/*
 * Checks a slider that carries a fill, a knob and a text of its value, built whole by Create in
 * one test and attached to a panel's existing track in another. Both set the slider, step the
 * world a frame and then read the parts. The fill's and knob's anchors hold the value's share of
 * the range, (value - min) / (max - min), while the text holds the value itself with a decimal
 * comma.
 */
#include "tests/ui/toolkit/ScreenFixture.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/toolkit/LabelledSlider.h"

namespace small_widgets_test {

TEST(LabelledSliderText, ValuesShowWithACommaAndNoTrailingZeros) {
  struct Case {
    float value;
    int decimals;
    const char* text;
  };
  // Rounding comes before the zeros are dropped: 12.96 at one decimal becomes 13,0 and shows as
  // 13. A negative that rounds to nothing must lose its sign too, so -0.01 shows as 0.
  const Case cases[] = {{15, 1, "15"},   {7.5f, 1, "7,5"}, {0.25f, 2, "0,25"}, {0.2f, 2, "0,2"},
                        {12.96f, 1, "13"}, {3.14159f, 0, "3"}, {-0.01f, 1, "0"},  {-2.5f, 1, "-2,5"}};
  for (const Case& c : cases) EXPECT_EQ(LabelledSlider::ValueText(c.value, c.decimals), c.text) << c.value;
}

TEST_F(Screen, ALabelledSliderShowsItsFillKnobAndValueAndFollowsQuietAndDraggedChanges) {
  SceneObject& panel = Ui("Panel", nullptr, {100, 100, 400, 70});
  LabelledSlider& labelled = LabelledSlider::Create(panel, "Step", {190, -10}, {148, 18}, 44, 14);
  auto* slider = labelled.GetComponent<engine::ui::Slider>();
  ASSERT_NE(slider, nullptr);
  slider->SetRange(1, 20);
  slider->SetValueWithoutNotify(15);
  world.Step(0.02f);
  auto anchorX = [](const engine::Handle<SceneObject>& o) {
    return engine::ui::RectTransform::Of(*o)->GetAnchorMax().x;
  };
  // The range 1 to 20 spans 19 and the value 15 lies 14 above its minimum.
  const float t = 14.0f / 19;
  EXPECT_NEAR(anchorX(labelled.fill), t, 1e-4f) << "the fill reaches the value";
  EXPECT_NEAR(anchorX(labelled.handle), t, 1e-4f) << "the knob stands on the value";
  EXPECT_EQ(labelled.valueLabel->GetText(), "15");
  // The fill and knob lie on the track, the label right of it, all inside the panel.
  const engine::Rect track = engine::ui::RectTransform::Of(labelled.GetSceneObject())->GetScreenRect();
  const engine::Rect knob = engine::ui::RectTransform::Of(*labelled.handle)->GetScreenRect();
  const engine::Rect label = engine::ui::RectTransform::Of(labelled.valueLabel->GetSceneObject())->GetScreenRect();
  const engine::Rect box = engine::ui::RectTransform::Of(panel)->GetScreenRect();
  EXPECT_NEAR(knob.x + knob.width / 2, track.x + t * track.width, 0.5f);
  EXPECT_GE(label.x, track.x + track.width);
  EXPECT_LE(label.x + label.width, box.x + box.width);
  EXPECT_GT(label.width, labelled.valueLabel->PreferredWidth());

  // A value set without notice shows on the next frame.
  slider->SetValueWithoutNotify(7.5f);
  world.Step(0.02f);
  EXPECT_EQ(labelled.valueLabel->GetText(), "7,5");
  // 7.5 lies 6.5 above the minimum of 1, about a third of the track.
  EXPECT_NEAR(anchorX(labelled.fill), 6.5f / 19, 1e-4f);

  // A press on the track's left quarter sets the value there, and it shows.
  engine::ui::PointerEventData press;
  // The press goes straight to the slider, so the event system's routing plays no part. A quarter
  // of the track stands for 1 + 19 / 4 = 5.75.
  press.position = {track.x + track.width / 4, track.y + track.height / 2};
  slider->OnPointerDown(press);
  world.Step(0.02f);
  EXPECT_NEAR(slider->GetValue(), 1 + 19.0f / 4, 0.05f);
  // The expected text comes from the value the slider really took: the tolerance above lets it lie
  // on either side of 5.75, where one decimal could read 5,7 or 5,8.
  EXPECT_EQ(labelled.valueLabel->GetText(), LabelledSlider::ValueText(slider->GetValue(), 1));
  EXPECT_NEAR(anchorX(labelled.handle), 0.25f, 0.01f);
}

// A panel's own slider track (placed by its panel, its caption just above) given a fill, a knob and
// the panel's value text: they follow the value, and the knob keeps to the track's height.
TEST_F(Screen, AnAttachedSliderShowsItsFillKnobAndValueOnItsOwnTrack) {
  SceneObject& panel = Ui("Panel", nullptr, {100, 100, 300, 60});
  SceneObject& track = Ui("Track", &panel, {110, 130, 200, 12});
  auto* slider = track.AddComponent<engine::ui::Slider>();
  slider->SetRange(0, 3);
  slider->SetValueWithoutNotify(0.68f);
  SceneObject& value = Ui("TrackValue", &panel, {330, 110, 60, 18});
  auto* text = value.AddComponent<engine::ui::Text>();
  LabelledSlider& labelled = LabelledSlider::Attach(track, text);
  // Attach must take up the slider already on the track, since the range and value were set on
  // that one.
  EXPECT_EQ(labelled.slider.Get(), slider) << "the track's own slider";
  world.Step(0.02f);
  const float t = 0.68f / 3;
  EXPECT_NEAR(engine::ui::RectTransform::Of(*labelled.fill)->GetAnchorMax().x, t, 1e-4f) << "the fill reaches the value";
  EXPECT_EQ(text->GetText(), "0,7");
  const engine::Rect bar = engine::ui::RectTransform::Of(track)->GetScreenRect();
  const engine::Rect knob = engine::ui::RectTransform::Of(*labelled.handle)->GetScreenRect();
  EXPECT_NEAR(knob.x + knob.width / 2, bar.x + t * bar.width, 0.5f) << "the knob stands on the value";
  // Position and height are both compared, as a knob of another height could still share the
  // track's lower edge.
  EXPECT_NEAR(knob.y, bar.y, 0.5f) << "the knob does not rise into the caption above";
  EXPECT_NEAR(knob.height, bar.height, 0.5f);
  slider->SetValueWithoutNotify(3);
  world.Step(0.02f);
  EXPECT_EQ(text->GetText(), "3");
  EXPECT_NEAR(engine::ui::RectTransform::Of(*labelled.fill)->GetAnchorMax().x, 1, 1e-4f);
}

}  // namespace small_widgets_test

// The forms' switch row: a box with its mark and a caption, the whole row one click target whose
// mark shows exactly while the switch is on.
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/ui/toolkit/ScreenFixture.h"
#include "ui/toolkit/FormControls.h"

namespace small_widgets_test {

namespace {

class FormSwitchRow : public Screen {
 protected:
  // A click at `at` (pixels from the bottom left, as the pointer counts).
  void Click(Vector2 at) {
    drive.MoveMouse(at);
    world.Step(0.02f);
    drive.MouseDown(0);
    world.Step(0.02f);
    drive.MouseUp(0);
    world.Step(0.02f);
  }
};

TEST_F(FormSwitchRow, TheWholeRowSwitchesAndItsMarkFollows) {
  SceneObject& panel = canvas->GetSceneObject();
  bool last = false;
  int changes = 0;
  engine::ui::Toggle& off = form::SwitchRow(panel, "Walls", "Размеры стен", {100, 100}, 200);
  off.onValueChanged.AddListener([&](bool on) {
    last = on;
    ++changes;
  });
  engine::ui::Toggle& on = form::SwitchRow(panel, "Grid", "Сетка", {100, 140}, 200, true, 12);
  world.Step(0.02f);
  ASSERT_NE(off.graphic.Get(), nullptr);
  EXPECT_FALSE(off.GetIsOn());
  EXPECT_FALSE(off.graphic->IsEnabled()) << "no mark while off";
  EXPECT_TRUE(on.GetIsOn());
  EXPECT_TRUE(on.graphic->IsEnabled()) << "a row made on shows its mark";
  EXPECT_EQ(changes, 0) << "made without raising its change";
  const engine::ui::Text* caption = on.GetSceneObject().GetComponentInChildren<engine::ui::Text>(true);
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->GetText(), "Сетка");
  EXPECT_EQ(caption->fontSize, 12);
  // The caption's far end (y up from the bottom: the row's top is 100 under the top of 600).
  Click({260, 600 - 114});
  EXPECT_TRUE(off.GetIsOn());
  EXPECT_TRUE(last);
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(off.graphic->IsEnabled()) << "the mark shows once it is on";
  Click({110, 600 - 114});  // on the box
  EXPECT_FALSE(off.GetIsOn());
  EXPECT_FALSE(off.graphic->IsEnabled());
  EXPECT_TRUE(on.GetIsOn()) << "the row below keeps its state";
}

}  // namespace

}  // namespace small_widgets_test

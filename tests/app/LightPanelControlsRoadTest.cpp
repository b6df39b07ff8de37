// The light settings window's sun ring and the right slot's fold arrow through the program itself
// (its start scene, headless): a press on the left of the ring turns the sun to 270 degrees about
// the vertical and puts the ring's handle there, a drag across to its right turns it to 90; the
// window shown in the right slot turns the slot's arrow open (pointing down).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "materials/lighting/AutoIntensity.h"
#include "materials/lighting/LightSettings.h"
#include "ui/panels/RightPanelManager.h"
#include "ui/toolkit/UICircleSlider.h"
#include "tests/support/start/ScriptedInput.h"
#include "tests/support/start/StartSceneFixture.h"
#include "tests/support/TempDir.h"

// This file's own names, apart from the other files compiled in its unit.
namespace app_light_panel_controls_road_test_file {

namespace {

using namespace DuduverudIzeriv;
using testing_support::StartSceneFixture;

std::string Click(const std::string& path) { return testing_support::ClickUnder("TexturesCanvas", path); }

// Where the arrow's picture (a chevron drawn pointing right) points on the screen.
engine::Vector3 ArrowPoints(const ArrowAnimation& arrow) {
  return arrow.GetTransform().GetRotation() * engine::Vector3(1, 0, 0);
}

TEST(LightPanelControlsRoad, ThePressedAndDraggedSunRingTurnsTheSunAndTheShownWindowOpensTheSlotsArrow) {
  testing_support::TempDir data;
  StartSceneFixture program(data.Path());
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(5);
  RightPanelManager* slot = RightPanelManager::inst();
  ASSERT_NE(slot, nullptr);
  ASSERT_TRUE(slot->arrow.Exists()) << "the right slot has its fold arrow";
  ArrowAnimation& arrow = *slot->arrow;
  EXPECT_TRUE(arrow.GetSceneObject().ActiveInHierarchy());
  if (!arrow.show) {
    EXPECT_GT(ArrowPoints(arrow).y, 0.9f) << "closed, it points up";
  }

  program.Play(Click("Освещение"));
  auto* panel = program.World().FindObjectOfType<LightSettingsPanel>(true);
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->IsShown()) << "the top-panel button opens the window";
  EXPECT_TRUE(arrow.show);
  ASSERT_TRUE(testing_support::StepFramesUntil(program, [&] { return ArrowPoints(arrow).y < -0.99f; }, 5))
      << "the arrow turns open, pointing down: " << ArrowPoints(arrow).x << " " << ArrowPoints(arrow).y;

  engine::SceneObject& ring = testing_support::FoundUnder("TexturesCanvas", "LightSettingsPanel/SunDirection");
  ASSERT_TRUE(ring.ActiveInHierarchy());
  auto* slider = ring.GetComponent<UICircleSlider>();
  ASSERT_NE(slider, nullptr);
  AutoIntensity* sun = AutoIntensity::inst();
  ASSERT_NE(sun, nullptr);
  const engine::Rect r = engine::ui::RectTransform::Of(ring)->GetScreenRect();
  const engine::Vector2 centre{r.x + r.width / 2, r.y + r.height / 2};
  const engine::Vector2 left = centre - engine::Vector2(r.width * 0.4f, 0);
  const engine::Vector2 right = centre + engine::Vector2(r.width * 0.4f, 0);

  program.Play(testing_support::ClickAt(left));
  EXPECT_NEAR(sun->_vRotation, 270, 1) << "a press left of the ring's centre";
  engine::SceneObject* handle = ring.GetTransform().Find("Handle") ? &ring.GetTransform().Find("Handle")->GetSceneObject()
                                                                   : nullptr;
  ASSERT_NE(handle, nullptr);
  EXPECT_LT(engine::ui::RectTransform::Of(*handle)->GetAnchoredPosition().x, 0) << "the handle goes to the left";

  program.Play(testing_support::Gesture(left, right));
  EXPECT_NEAR(sun->_vRotation, 90, 1) << "dragged across to the right";
  EXPECT_GT(engine::ui::RectTransform::Of(*handle)->GetAnchoredPosition().x, 0) << "the handle follows the pointer";
  EXPECT_FALSE(UICircleSlider::onPressed) << "released";
  EXPECT_NEAR(slider->Rotation().EulerAngles().y, 90, 1);

  // Shown again, the window reads the sun's turn back into the ring.
  program.Play(Click("Освещение"));
  program.Play(Click("Освещение"));
  ASSERT_TRUE(panel->IsShown());
  EXPECT_NEAR(slider->Rotation().EulerAngles().y, 90, 1);
}

}  // namespace

}  // namespace app_light_panel_controls_road_test_file

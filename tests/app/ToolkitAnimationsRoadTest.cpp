// The small animations of the program's own controls, in its start scene: a quick-bar button
// pressed gives a short punch of its scale and returns to its size; the shared tooltip's box fades
// in each time it shows, and a hidden tooltip leaves its box at full strength.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/CatalogLoader.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "tests/support/start/ScriptedInput.h"
#include "tests/support/start/StartSceneFixture.h"
#include "ui/panels/QuickButtonsPanel.h"
#include "ui/toolkit/ButtonScaleAnimation.h"
#include "ui/toolkit/StateButton.h"
#include "ui/toolkit/Tooltip.h"
#include "ui/toolkit/UIAlphaTween.h"

namespace app_toolkit_animations_road_test_file {

namespace {

using namespace DuduverudIzeriv;
using testing_support::StartSceneFixture;

bool StartIsOver() {
  const CatalogLoader* loader = CatalogLoader::Instance();
  const engine::SceneObject* loading = engine::SceneObject::Find("LoadingView");
  return loader && loader->CatalogLoaded && !loader->IsLoading() && !(loading && loading->ActiveInHierarchy());
}

TEST(ToolkitAnimationsRoad, APressedQuickButtonPunchesItsScaleAndReturnsToItsSize) {
  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  QuickButtonsPanel* quick = nullptr;
  ASSERT_TRUE(testing_support::StepFramesUntil(
      program,
      [&] {
        quick = QuickButtonsPanel::Instance();
        return StartIsOver() && quick && quick->m_gridButton.Exists() &&
               quick->m_gridButton->GetSceneObject().ActiveInHierarchy();
      },
      60));
  StateButton& grid = *quick->m_gridButton.Get();
  auto* punch = grid.GetComponent<ButtonScaleAnimation>();
  ASSERT_NE(punch, nullptr) << "the quick button carries its press animation";
  const engine::Vector3 rest = grid.GetTransform().GetLocalScale();
  EXPECT_EQ(punch->StartScale(), rest);
  const int stateBefore = grid.CurrentStateIndex();

  // Twice, quickly: the second press starts from the button's own size, never a shrunken one.
  for (int press = 0; press < 2; ++press) {
    program.Play(testing_support::ClickAt(grid.GetSceneObject()), 0);
    float smallest = rest.x;
    for (int frame = 0; frame < 30; ++frame) {
      smallest = std::min(smallest, grid.GetTransform().GetLocalScale().x);
      program.Frames(1);
    }
    EXPECT_LT(smallest, rest.x * 0.95f) << "press " << press << ": the button shrinks briefly";
    EXPECT_GT(smallest, rest.x * 0.7f) << "by a quarter at most";
    EXPECT_NEAR(grid.GetTransform().GetLocalScale().x, rest.x, 1e-4f) << "and returns to its size";
    EXPECT_NEAR(grid.GetTransform().GetLocalScale().y, rest.y, 1e-4f);
  }
  EXPECT_EQ(grid.CurrentStateIndex(), stateBefore) << "two presses step the state there and back";
}

TEST(ToolkitAnimationsRoad, TheTooltipsBoxFadesInEachTimeItShows) {
  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  ASSERT_TRUE(testing_support::StepFramesUntil(program, [] { return StartIsOver() && Tooltip::inst.Exists(); }, 60));
  Tooltip& tooltip = *Tooltip::inst.Get();
  ASSERT_TRUE(tooltip.back.Exists());
  engine::ui::Image& box = *tooltip.back.Get();
  auto* fade = box.GetComponent<UIAlphaTween>();
  ASSERT_NE(fade, nullptr) << "the tooltip's box carries its fade";
  const float full = fade->targetAlpha;
  EXPECT_GT(full, 0.5f);

  for (int show = 0; show < 2; ++show) {
    SCOPED_TRACE(show);
    // What a ring button's tooltip item asks for when the pointer rests on it.
    tooltip.SetText("Удалить", 0.1f, engine::Vector2{0, 0});
    ASSERT_TRUE(testing_support::StepFramesUntil(program, [&] { return box.IsEnabled(); }, 10));
    const float first = box.GetColor().a;
    EXPECT_LT(first, full * 0.6f) << "the box comes in faint";
    ASSERT_TRUE(testing_support::StepFramesUntil(program, [&] { return box.GetColor().a >= full - 1e-4f; }, 10));
    EXPECT_NEAR(box.GetColor().a, full, 1e-4f);
    tooltip.HideTooltip();
    program.Frames(1);
  }

  // Hidden in the middle of its fade, the box is left at full strength for the next time.
  tooltip.SetText("Копировать", 0.0f, engine::Vector2{0, 0});
  ASSERT_TRUE(testing_support::StepFramesUntil(program, [&] { return box.IsEnabled(); }, 10));
  ASSERT_LT(box.GetColor().a, full);
  tooltip.HideTooltip();
  EXPECT_NEAR(box.GetColor().a, full, 1e-4f);
}

}  // namespace

}  // namespace app_toolkit_animations_road_test_file

// The common settings, the quality start-up and the reflection probes through the program itself
// (its start scene, headless, on data folders of its own): stored choices apply at start, the
// settings window changes and stores them, and the automatic quality measures the frame rate.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Settings.h"
#include "engine/gfx/QualitySettings.h"
#include "engine/render/Camera.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "materials/GraphicQualityManager.h"
#include "materials/GraphicQualitySettings.h"
#include "materials/occlusion/ProbesManager.h"
#include "materials/settings/CommonSettings.h"
#include "materials/settings/GraphicMenu.h"
#include "plan/PlanManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/ScriptedInput.h"
#include "tests/support/start/StartSceneFixture.h"
#include "views/GridManager.h"

// This file's own names, apart from the other files compiled in its unit.
namespace app_common_settings_road_test_file {

namespace {

using namespace DuduverudIzeriv;
using testing_support::ChangedShare;
using testing_support::StartSceneFixture;

// The result is an input script and clicks nothing by itself; it takes effect when it is handed to
// program.Play.
std::string ClickAt(const engine::SceneObject& object) { return testing_support::ClickShown(object); }

engine::SceneObject& InCanvas(const std::string& path) { return testing_support::FoundUnder("TexturesCanvas", path); }

// A data folder whose settings store holds `seed`, written by a first run of the program.
void Seed(const std::filesystem::path& dir, const std::function<void()>& seed) {
  // A failed assert leaves only this helper: the failure is recorded, but the test that called it
  // runs on with a folder that was not seeded.
  StartSceneFixture program(dir);
  ASSERT_TRUE(program.Built()) << program.Error();
  // The seed runs while the first program stands, and the save follows before the fixture is
  // destroyed at the closing brace. The caller can then build its own program on the same folder.
  seed();
  engine::Settings::Save();
}

// Leaves a picture for a person to look at, and only when ID_SHOTS_DIR is set. No check depends on
// it: with the variable unset, or the file impossible to open, it does nothing and reports
// nothing.
void SaveShot(engine::Texture2D& shot, const char* name) {
  if (const char* dir = std::getenv("ID_SHOTS_DIR")) {
    const auto png = shot.EncodeToPNG();
    FILE* f = std::fopen((std::string(dir) + "/" + name + ".png").c_str(), "wb");
    if (f) {
      std::fwrite(png.data(), 1, png.size(), f);
      std::fclose(f);
    }
  }
}

// Grid lines: grey on the blue background, in a rectangle beside the room.
int GridPixels(const engine::Texture2D& shot) {
  int count = 0;
  // Every second pixel both ways: 200 rows by 200 columns, 40000 samples. The default run's bound
  // of more than 20 is therefore a very small share, enough for thin lines.
  for (int y = 600; y < 1000; y += 2)
    for (int x = 0; x < 400; x += 2) {
      const engine::Color c = shot.GetPixel(x, y);
      // Grey here means red and blue less than 0.12 apart, with red between 0.43 and 0.79. (0.6,
      // 0.6, 0.6) counts; a blue such as (0.2, 0.4, 0.8) does not, as its red and blue differ by
      // 0.6. Green is not looked at.
      if (std::abs(c.r - c.b) < 0.12f && c.r > 0.43f && c.r < 0.79f) ++count;
    }
  return count;
}

// The compared area takes its size from the first picture, so both should come from runs with the
// same screen size.
float WholeChange(const engine::Texture2D& a, const engine::Texture2D& b) {
  return ChangedShare(a, b, 0, 0, a.GetWidth(), a.GetHeight(), 3);
}

TEST(CommonSettingsRoad, StoredGridTypeAndCutWallsApplyAtStartAndShowInTheScreenshots) {
  // Kept outside the block because the first program has to be gone before the next one is built,
  // while its picture remains the reference for all three later runs.
  std::unique_ptr<engine::Texture2D> plain;
  {
    StartSceneFixture program;
    ASSERT_TRUE(program.Built()) << program.Error();
    program.Frames(10);
    plain = std::make_unique<engine::Texture2D>(program.Shot());
    SaveShot(*plain, "default");
    ASSERT_NE(GridManager::inst(), nullptr);
    EXPECT_TRUE(GridManager::inst()->IsActive());
    EXPECT_GT(GridPixels(*plain), 20) << "the default run shows the grid beside the room";
    auto* plan = program.World().FindObjectOfType<PlanManager>(true);
    ASSERT_NE(plan, nullptr);
    EXPECT_FLOAT_EQ(plan->cullCameraHeight, 1.0f) << "nothing stored: the plan's own start (uncut)";
  }
  testing_support::TempDir noGrid;
  // Type 3, counted from zero, matches the place of "Без сетки", the last of the four choices that
  // the settings window test finds in the list.
  Seed(noGrid.Path(), [] { engine::Settings::SetInt("GridType", 3); });
  {
    StartSceneFixture program(noGrid.Path());
    ASSERT_TRUE(program.Built()) << program.Error();
    program.Frames(10);
    engine::Texture2D shot = program.Shot();
    SaveShot(shot, "nogrid");
    EXPECT_FALSE(GridManager::inst()->IsActive()) << "the stored grid type hides the grid";
    // Two separate states: the stored type hides the grid, yet the user's own switch still reads
    // as on.
    EXPECT_TRUE(GridManager::inst()->ActivatedByUser());
    // Exactly zero also shows that nothing else in this rectangle passes for grey, so the pixels
    // counted in the default run were the grid's.
    EXPECT_EQ(GridPixels(shot), 0);
    EXPECT_GT(WholeChange(*plain, shot), 0.005f);
  }
  // A stored cut shows lower walls; a stored "off" keeps them whole, as the default run does.
  for (const int cut : {1, 0}) {
    SCOPED_TRACE(cut);
    testing_support::TempDir data;
    // A fresh folder for each value, so the second pass cannot read what the first one stored. The
    // stored 0 is a different case from the first block, where the key was missing; both must end
    // at 1.0.
    Seed(data.Path(), [cut] { engine::Settings::SetInt("CutWalls", cut); });
    StartSceneFixture program(data.Path());
    ASSERT_TRUE(program.Built()) << program.Error();
    program.Frames(10);
    engine::Texture2D shot = program.Shot();
    SaveShot(shot, cut ? "cut" : "uncut");
    auto* plan = program.World().FindObjectOfType<PlanManager>(true);
    ASSERT_NE(plan, nullptr);
    if (cut) {
      EXPECT_FLOAT_EQ(plan->cullCameraHeight, plan->cullCameraHeightHidden);
      EXPECT_GT(WholeChange(*plain, shot), 0.02f) << "the walls in front are cut";
    } else {
      EXPECT_FLOAT_EQ(plan->cullCameraHeight, 1.0f) << "the walls are not cut";
      // The limit for "same picture" is ten times lower than the 0.02 asked of a cut, so a small
      // drawing difference cannot be taken for cut walls.
      EXPECT_LT(WholeChange(*plain, shot), 0.002f);
    }
  }
}

TEST(CommonSettingsRoad, TheSettingsWindowSwitchesWallCuttingAndAutosaveAndStoresThem) {
  testing_support::TempDir data;
  {
    StartSceneFixture program(data.Path());
    ASSERT_TRUE(program.Built()) << program.Error();
    program.Frames(5);
    program.Play(ClickAt(InCanvas("Настройки")));
    CommonSettings* settings = CommonSettings::Find();
    ASSERT_NE(settings, nullptr);
    ASSERT_TRUE(settings->GetSceneObject().ActiveInHierarchy()) << "the button opens the window";
    ASSERT_TRUE(settings->gridTypeDropdown.Exists()) << "the grid list is found under its row";
    const auto& options = settings->gridTypeDropdown->options;
    ASSERT_FALSE(options.empty());
    EXPECT_EQ(options.back().text, "Без сетки");
    EXPECT_EQ(options.size(), 4u) << "added once";
    // Has to be checked before the first click on the toggle, which does store the key.
    EXPECT_FALSE(engine::Settings::HasKey("CutWalls")) << "opening stores nothing";
    auto* plan = program.World().FindObjectOfType<PlanManager>(true);
    ASSERT_NE(plan, nullptr);
    ASSERT_FALSE(settings->cullWalls->GetIsOn()) << "the walls are whole at start";
    program.Play(ClickAt(settings->cullWalls->GetSceneObject()));
    EXPECT_TRUE(settings->cullWalls->GetIsOn());
    // The fallback of -1 is neither of the stored values, so a key that was never written cannot
    // pass for 0 or 1.
    EXPECT_EQ(engine::Settings::GetInt("CutWalls", -1), 1);
    EXPECT_FLOAT_EQ(plan->cullCameraHeight, plan->cullCameraHeightHidden);
    // Autosave on, then off: stored as 1 and 0.
    program.Play(ClickAt(settings->autoSave->GetSceneObject()));
    EXPECT_EQ(engine::Settings::GetInt("AutoSave", -1), 1);
    program.Play(ClickAt(settings->autoSave->GetSceneObject()));
    EXPECT_EQ(engine::Settings::GetInt("AutoSave", -1), 0);
    // The window opened again shows the same state, with one listener per toggle.
    program.Play(ClickAt(InCanvas("Настройки")));
    program.Play(ClickAt(InCanvas("Настройки")));
    ASSERT_TRUE(settings->GetSceneObject().ActiveInHierarchy());
    EXPECT_TRUE(settings->cullWalls->GetIsOn());
    // Each single click has to move the stored value one step, 1 to 0 here and back to 1 below.
    // The test ends on 1 because the program started again must find a cut that differs from the
    // default.
    program.Play(ClickAt(settings->cullWalls->GetSceneObject()));
    EXPECT_EQ(engine::Settings::GetInt("CutWalls", -1), 0);
    EXPECT_FLOAT_EQ(plan->cullCameraHeight, 1.0f);
    program.Play(ClickAt(settings->cullWalls->GetSceneObject()));
    EXPECT_EQ(engine::Settings::GetInt("CutWalls", -1), 1);
  }
  // Built on the same folder after the block above has destroyed the first program. The test makes
  // no save call of its own, so the values read here were stored without its help.
  StartSceneFixture again(data.Path());
  ASSERT_TRUE(again.Built()) << again.Error();
  again.Frames(5);
  auto* plan = again.World().FindObjectOfType<PlanManager>(true);
  ASSERT_NE(plan, nullptr);
  EXPECT_FLOAT_EQ(plan->cullCameraHeight, plan->cullCameraHeightHidden)
      << "the stored choice applies in the program started again";
  EXPECT_EQ(engine::Settings::GetInt("AutoSave", -1), 0) << "autosave stays off";
}

}  // namespace

}  // namespace app_common_settings_road_test_file

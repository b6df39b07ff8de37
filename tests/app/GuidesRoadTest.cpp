// The first-run guides through the program's own start scene (headless, on the demo pack): with
// the company's price tutorial on, the first switch of the plan to 3D («2D», then «3D») shows the
// price guide's card; «Понятно» puts it away and later switches do not bring it back in the run;
// «Больше не показывать» is kept in the settings, so the next run never shows it. Without the
// company's tutorial the card never comes.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/CatalogLoader.h"
#include "core/shell/GuidesManager.h"
#include "core/shell/PriceGuideView.h"
#include "engine/core/Settings.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "tests/support/DemoContentPack.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/ContentRootScope.h"
#include "tests/support/start/ScriptedInput.h"
#include "tests/support/start/StartSceneFixture.h"

// This file's own names, apart from the other files compiled in its unit.
namespace app_guides_road_test_file {

namespace {

using namespace DuduverudIzeriv;
using testing_support::DemoContentPack;
using testing_support::StartSceneFixture;

bool Started(StartSceneFixture& program) {
  if (!testing_support::StepFramesUntil(program, [] {
        const CatalogLoader* loader = CatalogLoader::Instance();
        return loader && loader->CatalogLoaded && !loader->IsLoading();
      }, 120))
    return false;
  program.Frames(30);
  return true;
}

bool CardShown() {
  PriceGuideView* view = engine::World::Current().FindObjectOfType<PriceGuideView>(true);
  return view && view->GetSceneObject().ActiveInHierarchy();
}

// «2D», then «3D», as a person presses them.
void ToTheRoomIn3d(StartSceneFixture& program) {
  program.Play(testing_support::ClickButton("2D"), 10);
  program.Play(testing_support::ClickButton("3D"), 10);
}

TEST(GuidesRoad, ThePriceGuideComesOnceOnTheFirstSwitchTo3dAndItsRefusalIsKept) {
  ASSERT_FALSE(DemoContentPack::Folder().empty()) << DemoContentPack::Error();
  testing_support::ContentRootScope root(DemoContentPack::Folder().string());
  ASSERT_FALSE(::testing::Test::HasFailure());
  testing_support::TempDir data;
  {
    StartSceneFixture program(data.Path());
    ASSERT_TRUE(program.Built()) << program.Error();
    ASSERT_TRUE(Started(program));
    GuidesManager* guides = program.World().FindObjectOfType<GuidesManager>(true);
    ASSERT_NE(guides, nullptr) << "no guides in the start scene";
    EXPECT_FALSE(CardShown());
    // As the company's configuration does when it asks for the price tutorial.
    guides->SetActivePriceGuide(true);
    ToTheRoomIn3d(program);
    ASSERT_TRUE(CardShown()) << "the price guide did not come on the switch to 3D";
    if (const char* shots = std::getenv("ROAD_SHOTS")) {
      const std::vector<std::uint8_t> png = program.Shot(true).EncodeToPNG();
      std::ofstream(std::filesystem::path(shots) / "price-guide.png", std::ios::binary)
          .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    program.Play(testing_support::ClickButton("Понятно"), 5);
    EXPECT_FALSE(CardShown()) << "«Понятно» left the card";
    ToTheRoomIn3d(program);
    EXPECT_FALSE(CardShown()) << "the guide came twice in a run";
    EXPECT_FALSE(engine::Settings::HasKey("PriceGuide"));
  }
  {
    StartSceneFixture program(data.Path());
    ASSERT_TRUE(program.Built()) << program.Error();
    ASSERT_TRUE(Started(program));
    GuidesManager* guides = program.World().FindObjectOfType<GuidesManager>(true);
    ASSERT_NE(guides, nullptr);
    guides->SetActivePriceGuide(true);
    ToTheRoomIn3d(program);
    ASSERT_TRUE(CardShown()) << "a new run shows the guide again";
    program.Play(testing_support::ClickUnder("GuidesCanvas", "PriceGuideView/Больше не показывать"), 3);
    EXPECT_EQ(engine::Settings::GetInt("PriceGuide", -1), 1);
    program.Play(testing_support::ClickButton("Понятно"), 5);
  }
  {
    StartSceneFixture program(data.Path());
    ASSERT_TRUE(program.Built()) << program.Error();
    ASSERT_TRUE(Started(program));
    GuidesManager* guides = program.World().FindObjectOfType<GuidesManager>(true);
    ASSERT_NE(guides, nullptr);
    guides->SetActivePriceGuide(true);
    ToTheRoomIn3d(program);
    EXPECT_FALSE(CardShown()) << "the stored refusal did not hold";
  }
}

TEST(GuidesRoad, WithoutTheCompanysTutorialNoGuideComes) {
  ASSERT_FALSE(DemoContentPack::Folder().empty()) << DemoContentPack::Error();
  testing_support::ContentRootScope root(DemoContentPack::Folder().string());
  ASSERT_FALSE(::testing::Test::HasFailure());
  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  ASSERT_TRUE(Started(program));
  ToTheRoomIn3d(program);
  EXPECT_FALSE(CardShown());
}

}  // namespace

}  // namespace app_guides_road_test_file

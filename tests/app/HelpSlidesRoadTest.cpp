// The help slides through the program itself (its start scene, headless): the planner's set comes
// from the demo pack at start-up; the wardrobe mode switches the help to the wardrobe's own set,
// downloaded the first time only, and the menu's «Помощь» then opens on its first slide.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "catalog/model/registry/FurnitureData.h"
#include "content/CatalogLoader.h"
#include "core/app/ProjectManager.h"
#include "core/shell/FAQToggleGenerator.h"
#include "core/shell/FAQToggleItem.h"
#include "core/shell/FAQToggleSelection.h"
#include "core/shell/FAQPanelEnter.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "tests/support/DemoContentPack.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/ContentRootScope.h"
#include "tests/support/start/StartSceneFixture.h"
#include "tools/demo_factory/lib/DemoHelpSlides.h"
#include "ui/panels/ShowupMenu.h"

// This file's own names, apart from the other files compiled in its unit.
namespace app_help_slides_road_test_file {

namespace {

using namespace DuduverudIzeriv;
using testing_support::StartSceneFixture;

// Frames until `done`, for a minute at most: the downloads run on their own threads, which a
// busy machine slows down whatever the number of frames.
bool FramesUntil(StartSceneFixture& program, const std::function<bool()>& done) {
  return StepFramesUntil(program, done, 60);
}

std::vector<std::string> SlideNames(const FAQToggleGenerator& help) {
  std::vector<std::string> names;
  for (const auto& slide : help.Slides) names.push_back(slide.Exists() ? slide->GetName() : std::string("?"));
  return names;
}

// Runs the «Общее» row «Помощь» as its click does.
void ClickTheHelpRow() {
  ShowupMenuConfig* config = ShowupMenuConfig::Instance();
  ASSERT_NE(config, nullptr);
  ShowupMenuConfigGroup* common = config->GetShowupMenuConfig("CommonButton");
  ASSERT_NE(common, nullptr);
  for (ShowupMenuConfigItem& item : common->items)
    if (item.id == "HelpSlidesButton") {
      EXPECT_EQ(item.name, "Помощь");
      item.clickedEvent->Invoke();
      return;
    }
  FAIL() << "no «Помощь» in «Общее»";
}

TEST(HelpSlidesRoad, TheWardrobeModeSwitchesTheHelpToTheWardrobesSetDownloadedOnce) {
  ASSERT_FALSE(testing_support::DemoContentPack::Folder().empty()) << testing_support::DemoContentPack::Error();
  testing_support::ContentRootScope root(testing_support::DemoContentPack::Folder().string());
  testing_support::TempDir data;
  StartSceneFixture program(data.Path());
  ASSERT_TRUE(program.Built()) << program.Error();
  ASSERT_TRUE(FramesUntil(program, [] {
    const FAQToggleGenerator* g = FAQToggleGenerator::inst();
    return g && g->faqObjects.size() == 1;
  })) << "the planner's set at start-up";
  FAQToggleGenerator* help = FAQToggleGenerator::inst();
  EXPECT_EQ(help->currentFAQ, FAQType::Planer);
  EXPECT_EQ(SlideNames(*help), (std::vector<std::string>(std::begin(demo_factory::kPlanerHelpSlides),
                                                        std::end(demo_factory::kPlanerHelpSlides))));
  EXPECT_EQ(help->toggles.size(), 3u);

  Furniture* item = FurnitureData::inst()->CreateFurnitureForCupboard("Шкаф-купе", 7);
  item->loadFromJson = false;
  ProjectManager* modes = ProjectManager::inst();
  ASSERT_NE(modes, nullptr);
  modes->ShowCupboardManager(item);
  ASSERT_TRUE(FramesUntil(program, [&] { return help->faqObjects.size() == 2; })) << "the wardrobe's set is downloaded";
  EXPECT_EQ(help->currentFAQ, FAQType::Cupboard);
  EXPECT_EQ(SlideNames(*help), (std::vector<std::string>(std::begin(demo_factory::kCupboardHelpSlides),
                                                        std::end(demo_factory::kCupboardHelpSlides))));
  EXPECT_EQ(help->toggles.size(), 2u) << "the toggles follow the set on show";

  ClickTheHelpRow();
  program.Frames(2);
  FAQToggleSelection* selection = help->FAQToggleSelection.Get();
  ASSERT_NE(selection, nullptr);
  ASSERT_EQ(selection->items.size(), 2u);
  ASSERT_TRUE(selection->currentItem.Exists());
  ASSERT_TRUE(selection->currentItem->slide.Exists());
  EXPECT_EQ(selection->currentItem->slide->GetName(), demo_factory::kCupboardHelpSlides[0]);
  EXPECT_TRUE(selection->currentItem->slide->ActiveInHierarchy()) << "the wardrobe's first slide is on the screen";

  // The wardrobe opened again keeps its loaded set: nothing is downloaded twice.
  modes->ShowCupboardManager(item);
  program.Frames(10);
  EXPECT_EQ(help->faqObjects.size(), 2u);
  EXPECT_EQ(help->currentFAQ, FAQType::Cupboard);
}

constexpr const char* kManualQuestion = "Руководство будет открыто в текущей вкладке. Убедитесь, что сохранили проект.";

bool ManualOffered() {
  auto* dialogs = engine::ui::DialogManager::InstanceOrNull();
  if (!dialogs) return false;
  for (engine::ui::DialogAlert* alert : dialogs->OpenDialogs())
    if (alert->GetBody() == kManualQuestion && alert->GetTitle() == "Внимание!") return true;
  return false;
}

// Without a content server the planner's set cannot come: the start does not ask for it (the
// catalog's own message tells of the server), and the help asked for then closes and offers the
// online manual.
TEST(HelpSlidesRoad, ASetThatCannotComeClosesTheHelpAndOffersTheManualOnlyWhenAskedFor) {
  testing_support::TempDir data;
  testing_support::LogCapture log;
  StartSceneFixture program(data.Path());
  ASSERT_TRUE(program.Built()) << program.Error();
  ASSERT_TRUE(FramesUntil(program, [] { return CatalogLoader::Instance() && CatalogLoader::Instance()->MainConfigLoaded; }));
  program.Frames(10);
  EXPECT_FALSE(ManualOffered()) << "the start presses no manual on the person";
  EXPECT_FALSE(log.Has(engine::LogType::Error, "Fail to load from URL")) << "no help is asked of a missing server";

  ClickTheHelpRow();
  FAQToggleGenerator* help = FAQToggleGenerator::inst();
  ASSERT_NE(help, nullptr) << "the help wakes when asked for";
  ASSERT_TRUE(FramesUntil(program, ManualOffered)) << "asked for, the help offers the manual";
  EXPECT_TRUE(log.Has(engine::LogType::Error, "Fail to load from URL"));
  EXPECT_TRUE(help->faqObjects.empty());
  ASSERT_NE(help->fAQPanelEnter.Get(), nullptr);
  EXPECT_FALSE(help->fAQPanelEnter->IsShowen()) << "the empty help closes";
}

}  // namespace

}  // namespace app_help_slides_road_test_file

/*
 * Checks the plan mode and the feature flags in small scenes built for the test. The plan mode
 * tests replace the plan and the editor with counters, call Show, Hide or SetActive, and read back
 * the title, the current saver, the enabled parts and the number of rooms built. The flag tests
 * parse JSON into a configuration, pass it to the flags manager or raise the loader's event, and
 * then look at the getters and the objects that follow them. Part of that state is static and
 * outlives a test's world, so some tests put values back at the end.
 */
#include <gtest/gtest.h>

#include "content/CatalogLoader.h"
#include "content/TexturesLoader.h"
#include "core/app/FunctionalityManager.h"
#include "core/app/PlanProjectManager.h"
#include "core/app/ProgramConfigurationManager.h"
#include "core/app/StartController.h"
#include "core/projects/ProjectsManager.h"
#include "core/projects/RoomSaver.h"
#include "editor/RoomTestGUI.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Settings.h"
#include "engine/core/SettingsStore.h"
#include "engine/scene/World.h"
#include "core/app/AppConfigManager.h"
#include "plan/PlanManager.h"
#include "prices/OrderPanel.h"
#include "tests/support/LogCapture.h"
#include "ui/catalog/ElementsGroupPanels.h"
#include "ui/catalog/SubcatalogItemsPanel.h"
#include "ui/panels/RightPanelTitle.h"
#include "ui/panels/TemplateSelection.h"
#include "ui/panels/TopPanelButtonsManager.h"
#include "smarthome/ui/SensorsPanel.h"
#include "smarthome/ui/SensorsViewManager.h"
#include "views/NetworkManager.h"
#include "views/RoomCamera.h"

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;

// The plan and the editor cannot build rooms yet; they count what they were asked to do.
class CountingPlan : public PlanManager {
 public:
  int created = 0, cleared = 0;
  void CreateRoom() override { ++created; }
  void ClearRoom() override { ++cleared; }
};
class CountingEditor : public RoomTestGUI {
 public:
  int clearedObjects = 0;
  void ClearRoomObjects() override { ++clearedObjects; }
};

// Scene for the plan mode with the parts it drives already linked. The template selection and the
// start controller are left out; a test that needs the launch flow adds them before Show.
class PlanMode : public ::testing::Test {
 protected:
  PlanMode() {
    plan = SceneObject::Create("plan")->AddComponent<CountingPlan>();
    editor = SceneObject::Create("editor")->AddComponent<CountingEditor>();
    camera = SceneObject::Create("camera")->AddComponent<RoomCamera>();
    title = SceneObject::Create("title")->AddComponent<RightPanelTitle>();
    projects = SceneObject::Create("projects")->AddComponent<ProjectsManager>();
    saver = SceneObject::Create("saver")->AddComponent<ProjectSaver::RoomSaver>();
    mode = SceneObject::Create("mode")->AddComponent<PlanProjectManager>();
    mode->planManager = plan;
    mode->roomController = editor;
    mode->roomCamera = camera;
    mode->modesButtons = SceneObject::Create("modes");
    // One frame passes before a test body runs, so the parts have been stepped once when Show is
    // called.
    world.Step(0.02f);
  }

  engine::World world;
  testing_support::LogCapture log;
  CountingPlan* plan;
  CountingEditor* editor;
  RoomCamera* camera;
  RightPanelTitle* title;
  ProjectsManager* projects;
  ProjectSaver::RoomSaver* saver;
  PlanProjectManager* mode;
};

TEST_F(PlanMode, ShowTitlesTheProjectAndMakesTheRoomSaverCurrent) {
  struct Case {
    const char* roomName;
    const char* title;
  };
  for (const Case& c : {Case{"", "Помещение 1"}, Case{"Дача", "Дача"}}) {
    SCOPED_TRACE(c.title);
    plan->roomName = c.roomName;
    // Hide comes first in each round, so the checks after Show see a change from off to on, in the
    // second round as well.
    mode->Hide();
    EXPECT_FALSE(plan->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(editor->IsEnabled());
    mode->Show();
    EXPECT_EQ(title->GetName(), c.title);
    EXPECT_TRUE(title->IsEditable());
    EXPECT_EQ(projects->CurrentSaver(), static_cast<ISaver*>(saver));
    EXPECT_TRUE(plan->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(plan->Is2dMode());
    EXPECT_TRUE(editor->IsEnabled());
    EXPECT_TRUE(camera->IsEnabled());
    EXPECT_EQ(editor->roomManager.Get(), plan);
  }
  // Without a template selection the plan is built instead of the launch flow.
  EXPECT_EQ(plan->created, 2);
}

TEST_F(PlanMode, RenderServerBuildsA3dRoomWithoutTheLaunchFlow) {
  mode->renderServer = true;
  // With a selection linked, the unset callback at the end shows that the launch flow was bypassed
  // and not merely unavailable.
  auto* selection = SceneObject::Create("selection")->AddComponent<TemplateSelection>();
  mode->templateSelection = selection;
  mode->Show();
  EXPECT_FALSE(plan->Is2dMode());
  EXPECT_EQ(plan->created, 1);
  EXPECT_FALSE(static_cast<bool>(selection->onSelectTemplate));
}

TEST_F(PlanMode, ShowStartsOneLaunchCheckAndTakesTheChosenTemplate) {
  auto* selection = SceneObject::Create("selection")->AddComponent<TemplateSelection>();
  auto* start = SceneObject::Create("start")->AddComponent<StartController>();
  mode->templateSelection = selection;
  mode->startController = start;
  mode->Show();
  mode->Show();  // the second check replaces the first, which is still waiting
  EXPECT_EQ(plan->created, 0);
  // Calling an empty std::function throws, so the test stops here if Show has set no callback.
  ASSERT_TRUE(static_cast<bool>(selection->onSelectTemplate));

  // Clears counted so far are dropped, so the 1 below belongs to the template callback alone.
  editor->clearedObjects = 0;
  title->SetName("Старый", false);
  selection->onSelectTemplate(3);
  EXPECT_EQ(title->GetName(), "Помещение 1");
  EXPECT_EQ(plan->cleared, 1);
  EXPECT_EQ(editor->clearedObjects, 1);
  EXPECT_EQ(plan->currentTemplate, 3);
  EXPECT_EQ(plan->created, 1);
}

// SetActive turns the parts back on and stops there. Show would also build a room and make the
// room saver current, so the zero count and the null saver tell the two apart. The title given
// before Hide has to survive.
TEST_F(PlanMode, SetActiveRestoresTheModeWithoutRebuilding) {
  title->SetName("Мой проект", true);
  mode->Hide();
  mode->SetActive();
  EXPECT_TRUE(plan->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(editor->IsEnabled());
  EXPECT_TRUE(camera->IsEnabled());
  EXPECT_EQ(title->GetName(), "Мой проект");
  EXPECT_EQ(plan->created, 0);
  EXPECT_EQ(projects->CurrentSaver(), nullptr);
}

class FeatureFlags : public ::testing::Test {
 protected:
  // Settings written by a test, such as the current app configuration below, go to an in-memory
  // store made anew for each test.
  FeatureFlags() { engine::Settings::SetStore(engine::SettingsStore::OpenInMemory()); }
  engine::World world;
};

TEST_F(FeatureFlags, RecordDefaultsAndThePersonalPriceCompanies) {
  struct Case {
    const char* name;
    const char* json;
    const char* company;
    // Expected getters. The personal value is true if either the sellers flag or a marker in the
    // company name asks for it: the second row has the flag false and still expects true.
    bool smartHome, personal, online;
  };
  const Case cases[] = {
      {"only smartHome", R"({"smartHome":true,"unknownKey":5})", "Мебель", true, false, false},
      {"Cyrillic company marker", R"({"personalPricesForSellers":false})", "Фабрика НРХ", false, true, false},
      {"Latin company marker", R"({"onlineMode":true})", "NRX group", false, true, true},
      {"sellers flag", R"({"personalPricesForSellers":true})", "", false, true, false},
  };
  auto* loader = SceneObject::Create("loader")->AddComponent<CatalogLoader>();
  auto* top = SceneObject::Create("top")->AddComponent<TopPanelButtonsManager>();
  auto* order = SceneObject::Create("order")->AddComponent<OrderPanel>();
  auto* online = SceneObject::Create("online");
  auto* flags = SceneObject::Create("flags")->AddComponent<FunctionalityManager>();
  flags->_topPanelButtonsManager = top;
  flags->_onlineGo = online;
  // The smart-home button opens the sensors panel.
  SceneObject* sensorsPanel = SceneObject::Create("SensorsUI");
  // The smart-home button is offered when such a panel exists, so with it in place the rows can
  // expect the button to follow the flag.
  SceneObject::Create("sensors")->AddComponent<SensorsViewManager>()->sensorsPanel = sensorsPanel;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The company name is in place before SetConfig, whose personal price result depends on it.
    loader->mainConfig = MainConfig{};
    loader->mainConfig->companyName = c.company;
    flags->SetConfig(engine::JsonUtility::FromJson<FunctionalityConfig>(c.json));
    // The rows run against one manager, so they also check that a configuration replaces the
    // previous one: online mode is on after the third row and must be off after the fourth, which
    // does not mention it.
    EXPECT_EQ(FunctionalityManager::SmartHome(), c.smartHome);
    EXPECT_EQ(top->_smartHomeButtonAvailable, c.smartHome);
    // Neither key appears in the JSON above, so true is the default for these two, while
    // ServerRenderer and UpdateCatalogsFromProject below default to false.
    EXPECT_TRUE(FunctionalityManager::EstimateRepair());
    EXPECT_TRUE(FunctionalityManager::EstimateConstructors());
    EXPECT_EQ(FunctionalityManager::CanDownloadPersonPrice(), c.personal);
    EXPECT_EQ(FunctionalityManager::CanUpdateePersonalPricFromJson(), c.personal);
    EXPECT_EQ(FunctionalityManager::OnlineMode(), c.online);
    // Online mode can be seen in three places, the getter, this static and the linked object's
    // active state, and they have to agree.
    EXPECT_EQ(NetworkManager::onLineMode, c.online);
    EXPECT_EQ(online->ActiveSelf(), c.online);
    EXPECT_FALSE(FunctionalityManager::ServerRenderer());
    EXPECT_FALSE(FunctionalityManager::UpdateCatalogsFromProject());
    EXPECT_FALSE(SubcatalogItemsPanel::checkBundles);
    EXPECT_TRUE(order->PriceButtonsInitialized());  // found in the scene
  }
}

TEST_F(FeatureFlags, TheSmartHomeButtonWaitsForASensorsPanel) {
  auto* loader = SceneObject::Create("loader")->AddComponent<CatalogLoader>();
  loader->mainConfig = MainConfig{};
  auto* top = SceneObject::Create("top")->AddComponent<TopPanelButtonsManager>();
  auto* flags = SceneObject::Create("flags")->AddComponent<FunctionalityManager>();
  flags->_topPanelButtonsManager = top;
  flags->SetConfig(engine::JsonUtility::FromJson<FunctionalityConfig>(R"({"smartHome":true})"));
  EXPECT_TRUE(FunctionalityManager::SmartHome());
  EXPECT_FALSE(top->_smartHomeButtonAvailable) << "no sensors panel in the scene";
  SceneObject::Create("sensors")->AddComponent<SensorsViewManager>()->sensorsPanel = SceneObject::Create("SensorsUI");
  // The same configuration is applied again after the panel appears, and this time the button
  // becomes available.
  flags->SetConfig(engine::JsonUtility::FromJson<FunctionalityConfig>(R"({"smartHome":true})"));
  EXPECT_TRUE(top->_smartHomeButtonAvailable);
  flags->SetConfig(engine::JsonUtility::FromJson<FunctionalityConfig>(R"({"smartHome":false})"));
  EXPECT_FALSE(top->_smartHomeButtonAvailable);
}

// The button shows when two conditions hold: the set of top buttons last shown names it, and the
// smart-home flag is on. The test changes one condition at a time, starting with the set shown
// while the flag is still off.
TEST_F(FeatureFlags, TheSensorsPanelsEquipmentButtonsFollowTheirOwnFlagsAndTheButtonItsSet) {
  auto* loader = SceneObject::Create("loader")->AddComponent<CatalogLoader>();
  loader->mainConfig = MainConfig{};
  auto* top = SceneObject::Create("top")->AddComponent<TopPanelButtonsManager>();
  SceneObject* button = SceneObject::Create("SensorsButton");
  // One object stands in both lists, so the outcome does not depend on which of them is used.
  top->topButtons.emplace_back(button);
  top->mobileTopButtons.emplace_back(button);
  top->smartHomeButton = button;
  top->ShowTopButtons({"SensorsButton"});
  EXPECT_FALSE(button->ActiveSelf()) << "not offered before the company's flag";
  auto* views = SceneObject::Create("sensors")->AddComponent<SensorsViewManager>();
  SensorsPanel& panel = BuildSensorsPanel(nullptr, {});
  views->sensorsPanel = &panel.GetSceneObject();
  auto* flags = SceneObject::Create("flags")->AddComponent<FunctionalityManager>();
  struct Case {
    const char* json;
    bool data, config, compile;
  };
  // The last row names none of the three equipment flags and so checks that buttons shown by
  // earlier rows are hidden again.
  for (const Case& c : {Case{R"({"smartHome":true,"exportSmartHomeData":true})", true, false, false},
                        Case{R"({"smartHome":true,"exportSmartHomeConfig":true,"solutionCompilation":true})", false,
                             true, true},
                        Case{R"({"smartHome":true})", false, false, false}}) {
    SCOPED_TRACE(c.json);
    flags->SetConfig(engine::JsonUtility::FromJson<FunctionalityConfig>(c.json));
    EXPECT_EQ(panel.ExportSensorsButton->ActiveSelf(), c.data);
    EXPECT_EQ(panel.ExportSensorsServerButton->ActiveSelf(), c.config);
    EXPECT_EQ(panel.CompilationButton->ActiveSelf(), c.compile);
    EXPECT_TRUE(button->ActiveSelf()) << "the set shown holds it and the company has the smart home";
  }
  flags->SetConfig(engine::JsonUtility::FromJson<FunctionalityConfig>(R"({"smartHome":false})"));
  EXPECT_FALSE(button->ActiveSelf());
  // With an empty set, turning the flag back on must not bring the button back.
  top->ShowTopButtons({});
  flags->SetConfig(engine::JsonUtility::FromJson<FunctionalityConfig>(R"({"smartHome":true})"));
  EXPECT_FALSE(button->ActiveSelf()) << "not in the set shown";
}

TEST_F(FeatureFlags, CatalogsLoadedAppliesTheLoadersConfiguration) {
  testing_support::LogCapture log;
  auto* loader = SceneObject::Create("loader")->AddComponent<CatalogLoader>();
  SceneObject::Create("flags")->AddComponent<FunctionalityManager>();
  world.Step(0.02f);  // subscribes
  loader->OnLoaded.Invoke();  // no configuration yet: nothing applied, a warning
  EXPECT_TRUE(log.Has(engine::LogType::Warning, "no main configuration"));
  // The second event finds a configuration, and its functionalityConfig part is applied without a
  // direct SetConfig call.
  loader->mainConfig = engine::JsonUtility::FromJson<MainConfig>(
      R"({"functionalityConfig":{"hideNotFoundBundles":true,"enableUpdateCatalogsFromProject":true,"defaultRetailPrice":true}})");
  loader->OnLoaded.Invoke();
  EXPECT_TRUE(SubcatalogItemsPanel::checkBundles);
  EXPECT_TRUE(FunctionalityManager::UpdateCatalogsFromProject());
  EXPECT_TRUE(FunctionalityManager::DefaultRetailPrice());
  // The flags and checkBundles are static, so the defaults are put back for the tests that run
  // after this one.
  FunctionalityManager::Instance()->SetConfig(FunctionalityConfig{});
}

TEST_F(FeatureFlags, ProgramSettingsFromTheMainConfiguration) {
  auto* loader = SceneObject::Create("loader")->AddComponent<CatalogLoader>();
  auto* panels = SceneObject::Create("panels")->AddComponent<ElementsGroupPanels>();
  SceneObject::Create("app")->AddComponent<AppConfigManager>();
  auto* program = SceneObject::Create("program")->AddComponent<ProgramConfigurationManager>();
  world.Step(0.02f);
  program->SetConfiguration(nullptr);  // nothing
  loader->mainConfig = engine::JsonUtility::FromJson<MainConfig>(
      R"({"companyName":"Фабрика","appConfig":{"inited":true},)"
      R"("programSettingsConfig":{"collapseItemsPanels":true,"disableTextureMipmapInWeb":true}})");
  loader->onMainConfigLoaded.Invoke();
  EXPECT_TRUE(panels->CollapsAllPanelsByDefault);
  // The setting is worded the other way round: disableTextureMipmapInWeb true gives useMipmapWeb
  // false.
  EXPECT_FALSE(TexturesLoader::useMipmapWeb);
  EXPECT_EQ(engine::Settings::GetString("CurrentAppConfig"), "Фабрика");
  // This is static as well, and is put back by hand so later tests find mipmaps on.
  TexturesLoader::useMipmapWeb = true;
  AppConfigManager::ForgetAppConfig();
}

}  // namespace

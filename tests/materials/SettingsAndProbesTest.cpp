// The common settings' stored choices and company defaults, the reflection probes' levels and
// refresh, the automatic quality's frame-rate bands and measurement, resolution scaling bands,
// the memory limits and the names of quality levels and resolutions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/Provider.h"
#include "engine/core/Settings.h"
#include "engine/core/SettingsStore.h"
#include "engine/gfx/QualitySettings.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/scene/FrameRateCounter.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "materials/GraphicQualityManager.h"
#include "materials/GraphicQualitySettings.h"
#include "materials/occlusion/ProbesManager.h"
#include "materials/settings/AllocatedMemory.h"
#include "materials/settings/CommonSettings.h"
#include "materials/settings/GraphicDpiManager.h"
#include "materials/settings/GraphicMenu.h"
#include "materials/settings/ICommonSettingsHost.h"
#include "plan/PlanManager.h"
#include "plan/PlanRoom.h"
#include "plan/PlanRoomMono.h"
#include "tests/plan/PlanFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace DuduverudIzeriv;

// Records what the settings ask of the layers above them.
class RecordingSettingsHost : public ICommonSettingsHost {
 public:
  // The starting values make a call visible: -1 is an index no test sends, so finding it means the
  // setter was not called, and a rate of 0 means no autosave period was set.
  float rate = 0, defaultRate = 180;
  int units = -1, bounds = -1, grid = -1;
  bool disableSelectWall = false, handleGizmo = true, alignment = false, collisions = true, metrics = false;
  bool sceneGizmo = true, alt = false, quick = true, shop = true;

  bool HasSaver() const override { return true; }
  float AutoSaveRate() const override { return rate; }
  // Copies defaultRate, so the default being asked for shows up in a test as a rate of 180.
  void SetDefaultAutoSaveRate() override { rate = defaultRate; }
  void SetAutoSaveRate(float seconds) override { rate = seconds; }
  bool HasBottomCameraPanel() const override { return false; }
  bool BottomCameraPanelActive() const override { return false; }
  // The bottom camera panel is reported as missing, so a request to show it is not recorded.
  void SetActiveBottomCameraPanelPermanently(bool) override {}
  bool HasQuickButtonsPanel() const override { return true; }
  bool QuickButtonsPanelActive() const override { return quick; }
  void SetActiveQuickButtonsPanel(bool active) override { quick = active; }
  bool HasTopPanel() const override { return true; }
  void SetActiveShopButton(bool active) override { shop = active; }
  bool HasContextMenu() const override { return false; }
  bool UseCirclePointer() const override { return false; }
  bool UseStaticContextMenu() const override { return false; }
  void SetGlobalUnits(int index) override { units = index; }
  void SetBoundsMetricsType(int type) override { bounds = type; }
  bool ObjectsMetricsPermanent() const override { return metrics; }
  void SetActiveObjectsMetricsPermanent(bool active) override { metrics = active; }
  bool DisableSelectWall() const override { return disableSelectWall; }
  void SetDisableSelectWall(bool disable) override { disableSelectWall = disable; }
  bool HandleGizmoEnabled() const override { return handleGizmo; }
  void SetEnableHandleGizmo(bool enable) override { handleGizmo = enable; }
  bool AlignmentPanelEnabled() const override { return alignment; }
  void SetEnableAlignmentPanel(bool enable) override { alignment = enable; }
  bool ObjectsCollisionsEnabled() const override { return collisions; }
  void SetEnableObjectsCollisions(bool enable) override { collisions = enable; }
  bool HasAnimationRaycast() const override { return true; }
  void SetRaycastWithAlt(bool value) override { alt = value; }
  bool HasSceneGizmo() const override { return true; }
  bool SceneGizmoActive() const override { return sceneGizmo; }
  void SetActiveSceneGizmo(bool active) override { sceneGizmo = active; }
  void SetGridQuality(int index) override { grid = index; }
};

// The settings reach the recorder through a provider shared by the whole process, so the fixture
// registers its own host on entry and clears it on exit.
class CommonSettingsTest : public ::testing::Test {
 protected:
  CommonSettingsTest() {
    engine::Settings::SetStore(engine::SettingsStore::OpenInMemory());
    Provider<ICommonSettingsHost>::Set([this]() -> ICommonSettingsHost* { return &host; });
    plan = engine::SceneObject::Create("PlanManager")->AddComponent<PlanManager>();
    // A height of 1 stands for uncut walls in these tests: cutting lowers it and switching the cut
    // off must bring it back to 1.
    plan->cullCameraHeight = 1;
  }
  // The registered function captures this fixture, so it must be removed before the fixture is
  // gone, or a later lookup would call into a destroyed object.
  ~CommonSettingsTest() override { Provider<ICommonSettingsHost>::Set({}); }

  // The panel as the start scene makes it: its grid list under a row named "GridType".
  CommonSettings* Panel() {
    engine::SceneObject& panel = engine::ui::CreateUIObject("SettingsPanel", nullptr);
    panel.SetActive(false);
    auto* settings = panel.AddComponent<CommonSettings>();
    engine::SceneObject& row = engine::ui::CreateUIObject("GridType", &panel.GetTransform());
    // The list is not assigned to gridTypeDropdown; the settings have to find it below the row by
    // themselves. It gets three items, and start-up adds the fourth.
    engine::ui::CreateUIObject("List", &row.GetTransform()).AddComponent<engine::ui::Dropdown>()->AddOptions(
        {"Линии", "Простая", "Текстурная"});
    settings->cullWalls = engine::ui::CreateUIObject("Cut", &panel.GetTransform()).AddComponent<engine::ui::Toggle>();
    settings->autoSave = engine::ui::CreateUIObject("Auto", &panel.GetTransform()).AddComponent<engine::ui::Toggle>();
    settings->altRaycastToggle =
        engine::ui::CreateUIObject("Alt", &panel.GetTransform()).AddComponent<engine::ui::Toggle>();
    return settings;
  }

  engine::World world;
  RecordingSettingsHost host;
  PlanManager* plan = nullptr;
};

TEST_F(CommonSettingsTest, WithNothingStoredStartChangesOnlyTheGridListAndTheCutHeight) {
  // A hidden height different from the current one shows that start-up takes note of it without
  // applying it: DefaultCullCameraHeight gives 0.4 while the plan stays at 1.
  plan->cullCameraHeightHidden = 0.4f;
  CommonSettings* settings = Panel();
  settings->InitDefaulValues();
  // The dropdown has to exist before its options are read on the next line.
  ASSERT_TRUE(settings->gridTypeDropdown.Exists());
  ASSERT_EQ(settings->gridTypeDropdown->options.size(), 4u);
  EXPECT_EQ(settings->gridTypeDropdown->options.back().text, "Без сетки");
  EXPECT_FLOAT_EQ(settings->DefaultCullCameraHeight(), 0.4f);
  EXPECT_FLOAT_EQ(plan->cullCameraHeight, 1.0f);
  // Still -1, so an unset choice was not passed on as some default index.
  EXPECT_EQ(host.grid, -1);
  EXPECT_EQ(host.units, -1);
  EXPECT_EQ(host.rate, 0.0f);
  for (const char* key : {"CutWalls", "HideWalls", "AutoSave", "GridType", "GlobalUnits", "SceneGizmo"})
    EXPECT_FALSE(engine::Settings::HasKey(key)) << key;
}

TEST_F(CommonSettingsTest, StoredChoicesApplyAtStart) {
  // Each case names one stored key, its value and a check on the host or the plan. The value
  // always asks for something other than the recorder's starting state: the handle gizmo starts
  // on, for example, so it is stored as 0 and must end up off.
  struct Case {
    const char* key;
    int value;
    std::function<bool(const RecordingSettingsHost&, const PlanManager&)> applied;
  } cases[] = {
      {"CutWalls", 1, [](auto&, const PlanManager& p) { return p.cullCameraHeight == p.cullCameraHeightHidden; }},
      {"CutWalls", 0, [](auto&, const PlanManager& p) { return p.cullCameraHeight == 1.0f; }},
      {"AutoSave", 1, [](const RecordingSettingsHost& h, auto&) { return h.rate == 180; }},
      {"GridType", 3, [](const RecordingSettingsHost& h, auto&) { return h.grid == 3; }},
      {"GlobalUnits", 2, [](const RecordingSettingsHost& h, auto&) { return h.units == 2; }},
      {"BoundsMetricsType", 4, [](const RecordingSettingsHost& h, auto&) { return h.bounds == 4; }},
      {"DisableSelectWall", 1, [](const RecordingSettingsHost& h, auto&) { return h.disableSelectWall; }},
      {"EnableDefaultHandleGizmo", 0, [](const RecordingSettingsHost& h, auto&) { return !h.handleGizmo; }},
      {"SceneGizmo", 0, [](const RecordingSettingsHost& h, auto&) { return !h.sceneGizmo; }},
      {"ShowObjectsMetrics", 1, [](const RecordingSettingsHost& h, auto&) { return h.metrics; }},
      {"EnableAlignmentPanel", 1, [](const RecordingSettingsHost& h, auto&) { return h.alignment; }},
      {"EnableObjectsCollisions", 0, [](const RecordingSettingsHost& h, auto&) { return !h.collisions; }},
      {"QuickButtonsPanel", 0, [](const RecordingSettingsHost& h, auto&) { return !h.quick; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + "=" + std::to_string(c.value));
    // Clearing the store and replacing the host keeps one case from passing on the effects of the
    // one before.
    engine::Settings::DeleteAll();
    host = RecordingSettingsHost{};
    // The height starts at 0.5 so that CutWalls=0, which expects 1, cannot pass by doing nothing.
    plan->cullCameraHeight = 0.5f;
    engine::Settings::SetInt(c.key, c.value);
    CommonSettings* settings = Panel();
    settings->InitDefaulValues();
    EXPECT_TRUE(c.applied(host, *plan));
    // Reading with a fallback of -1 also catches a key that start-up deleted.
    EXPECT_EQ(engine::Settings::GetInt(c.key, -1), c.value) << "kept as stored";
  }
}

// Three states are told apart here: 1 for on, 0 for switched off by the user, and -1 or no key for
// never chosen. The rate is set back to 180 before each start, so the result shows whether the
// stored value was applied: 0 overrides it, while -1 leaves it alone.
TEST_F(CommonSettingsTest, AutosaveOffIsStoredAsZeroAndAppliedWhileAnEarlierMinusOneStillMeansNeverChosen) {
  CommonSettings* settings = Panel();
  host.rate = 180;
  settings->EnableAutoSave(false);
  EXPECT_EQ(engine::Settings::GetInt("AutoSave", -1), 0);
  EXPECT_EQ(host.rate, 0.0f);
  host.rate = 180;  // the next start: the projects manager's default
  settings->InitDefaulValues();
  EXPECT_EQ(host.rate, 0.0f) << "the user's off holds";
  engine::Settings::SetInt("AutoSave", -1);
  host.rate = 180;
  settings->InitDefaulValues();
  EXPECT_EQ(host.rate, 180.0f) << "a stored -1 is not applied";
}

TEST_F(CommonSettingsTest, TemporarySwitchesRespectAStoredOffAndCompanyDefaultsOnlyFillWhatIsUnset) {
  CommonSettings* settings = Panel();
  settings->InitDefaulValues();
  // This call stores the user's choice, while SetActiveCutWalls on the next line is only a
  // temporary request and has to give way to it.
  settings->EnableCutWalls(false);
  settings->SetActiveCutWalls(true);
  EXPECT_FLOAT_EQ(plan->cullCameraHeight, 1.0f) << "the user's off holds";
  // From a height of 0.3, a temporary switch-off must still return to 1, the uncut height.
  plan->cullCameraHeight = 0.3f;
  settings->SetActiveCutWalls(false);
  EXPECT_FLOAT_EQ(plan->cullCameraHeight, 1.0f);
  settings->SetUnits(1);
  // A default is used only where nothing is stored. SetUnits(1) has already stored a choice, so
  // the 2 is dropped.
  settings->SetDefaultUnits(2);
  EXPECT_EQ(host.units, 1);
  // Nothing is stored for this key yet, so the default is applied and also saved, and from then on
  // it counts as chosen.
  settings->SetDefaultEnableObjectsMetrics(true);
  EXPECT_TRUE(host.metrics);
  EXPECT_EQ(engine::Settings::GetInt("ShowObjectsMetrics", -1), 1);
  // The first call works because no choice is stored. Once EnableDisableWallsSelection(false) has
  // stored one, the same call leaves the host at false.
  settings->DisableWallsSelection();
  EXPECT_TRUE(host.disableSelectWall);
  settings->EnableDisableWallsSelection(false);
  settings->DisableWallsSelection();
  EXPECT_FALSE(host.disableSelectWall) << "stored: not overridden";
  // The user's switch and the temporary one are separate calls, and the stored off from the first
  // outranks the second.
  settings->SwitchSceneGizmo(false);
  settings->EnableSceneGizmo(true);
  EXPECT_FALSE(host.sceneGizmo) << "a gizmo the user switched off stays off";
  // The type goes to both the store and the host just as given.
  settings->SetBoundsMetricsType(7);
  EXPECT_EQ(engine::Settings::GetInt("BoundsMetricsType", -1), 7);
  EXPECT_EQ(host.bounds, 7);
}

TEST_F(CommonSettingsTest, TextFlagsAreWrittenTrueFalseAndReadInAnyCaseAndOpeningTwiceKeepsOneListener) {
  // Written before the panel opens, since opening is when the toggle takes its value from the
  // store. The capitals check that reading ignores case.
  engine::Settings::SetString("ObjectAnimationRaycastAlt", "TRUE");
  CommonSettings* settings = Panel();
  settings->GetSceneObject().SetActive(true);
  EXPECT_TRUE(settings->altRaycastToggle->GetIsOn());
  // Closing and reopening runs the opening code a second time on the same controls.
  settings->GetSceneObject().SetActive(false);
  settings->GetSceneObject().SetActive(true);
  int changes = 0;
  settings->cullWalls->onValueChanged.AddListener([&](bool) { ++changes; });
  settings->cullWalls->SetIsOn(true);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(engine::Settings::GetInt("CutWalls", -1), 1);
  settings->altRaycastToggle->SetIsOn(false);
  // These flags are kept as the words True and False and not as 1 and 0, so reading one with
  // GetInt would not give its state.
  EXPECT_EQ(engine::Settings::GetString("ObjectAnimationRaycastAlt"), "False");
  settings->SwitchShopPanel(true);
  EXPECT_EQ(engine::Settings::GetString("ShopButton"), "True");
}

/* REFLECTION PROBES */

class ProbesTest : public plan_testing::PlanFixture {
 protected:
  // Draws a square room of 4 by 4 and steps the plan so that the room and its reflection probe
  // exist before a test begins. Realtime probes are switched on in the quality settings first.
  ProbesTest() {
    engine::Settings::SetStore(engine::SettingsStore::OpenInMemory());
    engine::QualitySettings::SetRealtimeReflectionProbes(true);
    Ring({engine::Vector2(0, 0), engine::Vector2(4, 0), engine::Vector2(4, 4), engine::Vector2(0, 4)});
    Step();
    Step();
    // The bounds-checked at throws if the ring produced no room, so a failed setup shows up here
    // and not as a bad pointer later.
    probe = floor->Rooms().at(0)->RoomMono()->ReflectProbe();
  }
  // Plan and menu are set while the object is inactive, because activation already reads the
  // stored level, applies it to the probes and moves the slider.
  ProbesManager* Make(GraphicMenu* menu = nullptr) {
    engine::SceneObject* object = engine::SceneObject::Create("ProbesManager");
    object->SetActive(false);
    auto* probes = object->AddComponent<ProbesManager>();
    probes->planArea = area;
    probes->graphicMenu = menu;
    object->SetActive(true);
    return probes;
  }
  // Counts 0.02 s for each Step, so Run(2.6f) makes about 130 steps.
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += 0.02f) Step();
  }
  engine::ReflectionProbe* probe = nullptr;
};

TEST_F(ProbesTest, AStoredLevelGivesItsResolutionAndPeriodAndTheSliderShowsIt) {
  ASSERT_NE(probe, nullptr);
  // Stored before Make, so the level comes from the saved setting and not from a call. Level 2
  // means a resolution of 256 and a refresh every 2.5 s.
  engine::Settings::SetInt(ProbesManager::kSettingsKey, 2);
  auto* menu = engine::SceneObject::Create("Menu")->AddComponent<GraphicMenu>();
  menu->probesSlider = engine::ui::CreateUIObject("Probes", nullptr).AddComponent<engine::ui::Slider>();
  // The range covers levels 0 to 3. It is set before the manager starts, so the stored 2 fits the
  // slider when it is shown there.
  menu->probesSlider->SetRange(0, 3);
  menu->probesSlider->SetWholeNumbers(true);
  ProbesManager* probes = Make(menu);
  EXPECT_EQ(probes->reflectionResolution, 256);
  EXPECT_FLOAT_EQ(probes->autoUpdate, 2.5f);
  EXPECT_FLOAT_EQ(menu->probesSlider->GetValue(), 2.0f);
  EXPECT_EQ(probe->GetResolution(), 256);
  const int renders = probe->RenderCount();
  // 2.6 s lies just past the first refresh at 2.5 s and well before the second at 5 s, so exactly
  // one more render is expected.
  Run(2.6f);
  EXPECT_EQ(probe->RenderCount(), renders + 1) << "one refresh in 2.5 s";
  // Moving the slider goes all the way through: the new level reaches the probe and is saved.
  menu->probesSlider->SetValue(3);
  EXPECT_EQ(probe->GetResolution(), 512);
  EXPECT_EQ(engine::Settings::GetInt(ProbesManager::kSettingsKey, -1), 3);
}

TEST_F(ProbesTest, LevelsTruncateAndLevelZeroSwitchesEverythingOff) {
  ProbesManager* probes = Make();
  probes->SetQuality(1);
  EXPECT_EQ(probes->reflectionResolution, 128);
  EXPECT_FLOAT_EQ(probes->autoUpdate, 5.0f);
  // The slider gives a float, and its fraction is cut off, not rounded: 2.9 counts as level 2.
  probes->SetQuality(2.9f);
  EXPECT_EQ(probes->currentLevel, 2);
  EXPECT_EQ(probes->reflectionResolution, 256);
  // A level outside the known ones is remembered in currentLevel, but the resolution stays at 256
  // and the store keeps 2, so the next start reads a usable level.
  probes->SetQuality(7);
  EXPECT_EQ(probes->currentLevel, 7);
  EXPECT_EQ(probes->reflectionResolution, 256) << "an unknown level changes nothing else";
  EXPECT_EQ(engine::Settings::GetInt(ProbesManager::kSettingsKey, -1), 2);
  // Level 0 is the off state: the component is disabled, its refresh task ends and the room's own
  // probe goes off too.
  probes->SetQuality(0);
  EXPECT_FALSE(probes->IsEnabled());
  EXPECT_FALSE(probes->enableReflectionProbe);
  EXPECT_EQ(probes->RefreshTasks(), 0);
  EXPECT_FALSE(probe->IsEnabled()) << "the room probe is off";
  // Enabling runs the current level again, and that level is 0, so everything goes straight back
  // off. Only choosing a level above 0 brings the probes back, as the next call does.
  probes->SetEnable(true);
  EXPECT_FALSE(probes->IsEnabled()) << "enabling applies the current level, 0";
  probes->SetQuality(2);
  // Unlike level 0, this leaves the level at 2, so the later SetEnable(true) has something to
  // return to and starts one refresh task.
  probes->SetEnable(false);
  EXPECT_FALSE(probe->IsEnabled());
  probes->SetEnable(true);
  EXPECT_TRUE(probes->IsEnabled());
  EXPECT_TRUE(probe->IsEnabled());
  EXPECT_EQ(probes->RefreshTasks(), 1);
}

TEST_F(ProbesTest, SwitchingOnAndOffOftenLeavesOneRefreshTaskAndNoPlanIsANoOp) {
  ProbesManager* probes = Make();
  probes->SetQuality(3);
  // Each switch-on starts a refresh task. If switching off did not end the previous one, five
  // would be running, and each would render the probe on its own schedule.
  for (int i = 0; i < 5; ++i) {
    probes->SetEnabled(false);
    probes->SetEnabled(true);
  }
  EXPECT_EQ(probes->RefreshTasks(), 1);
  const int renders = probe->RenderCount();
  Run(2.6f);
  EXPECT_EQ(probe->RenderCount(), renders + 1);

  probes->planArea = nullptr;
  // Takes away the plan itself after the manager's pointer to it is cleared, so the calls below
  // find no plan by either way and must simply return.
  engine::Object::DestroyImmediate(&area->GetSceneObject());
  probes->UpdateProbes();
  probes->RebakeProbes();
  probes->SetQuality(1);
  // Switching the probes off is saved as level 0, even without a plan, replacing the 1 just asked
  // for.
  probes->SetEnableRefalectionProbe(false);
  EXPECT_EQ(engine::Settings::GetInt(ProbesManager::kSettingsKey, -1), 0);
}

/* AUTOMATIC QUALITY AND RESOLUTION SCALING */

TEST(AutomaticQuality, FrameRateBandsGiveTheLevelsIn3dAnd2d) {
  // The cases sit on both sides of each limit: 60, 50, 40, 30 and 20 frames a second still belong
  // to the better band. In 2D the level is one higher than in 3D, so 59 gives 1 and 2, except that
  // 60 and above stays at 0 and nothing goes beyond 5.
  struct Case {
    int fps, level3d, level2d;
  } cases[] = {{120, 0, 0}, {60, 0, 0}, {59, 1, 2}, {50, 1, 2}, {49, 2, 3}, {40, 2, 3},
               {39, 3, 4},  {30, 3, 4}, {29, 4, 5}, {20, 4, 5}, {19, 5, 5}, {0, 5, 5}};
  for (const Case& c : cases) {
    EXPECT_EQ(GraphicQualityManager::LevelForFps(c.fps, false), c.level3d) << c.fps;
    EXPECT_EQ(GraphicQualityManager::LevelForFps(c.fps, true), c.level2d) << c.fps;
  }
}

TEST(AutomaticQuality, AMeasurementReadsTheCounterLogsTheLevelStoresAutoQualityAndSwitchesTheCounterOff) {
  engine::Settings::SetStore(engine::SettingsStore::OpenInMemory());
  engine::World world;
  engine::SceneObject* object = engine::SceneObject::Create("Quality");
  auto* counter = object->AddComponent<engine::FrameRateCounter>();
  // The counter starts out visible, so finding it off at the end shows that the measurement
  // switches it off and does not restore the earlier mode.
  counter->SetMode(engine::FrameRateCounter::Visible);
  auto* quality = object->AddComponent<GraphicQualityManager>();
  quality->timeComputation = 2;
  quality->settleSeconds = 0.5f;
  // Three patterns allow the indices 0 to 2, just enough for the level 2 that 40 frames a second
  // gives.
  quality->patterns.resize(3);
  // Frames of 1/40 s of real time each.
  double now = 0;
  // The measurement takes its time from this function, which reads now by reference, so the loop
  // below decides how long each frame lasts and the result does not depend on the speed of the
  // machine.
  quality->realClock = [&now] { return now; };
  testing_support::LogCapture log;
  quality->LaucnchFpsCounter();
  quality->LaucnchFpsCounter();  // a second start replaces the first
  // 130 frames of 1/40 s make 3.25 s, more than the 0.5 s of settling and 2 s of measuring
  // together.
  for (int i = 0; i < 130; ++i) {
    // The clock moves before the step, so each frame already sees its own duration.
    now += 1.0 / 40;
    world.Step(1.0f / 40);
  }
  EXPECT_FALSE(quality->measuring);
  EXPECT_EQ(quality->fps, 40);
  EXPECT_EQ(counter->GetMode(), engine::FrameRateCounter::Off) << "off even though it was showing";
  // Exactly one line, although the measurement was started twice: the first run was replaced and
  // must not report.
  EXPECT_EQ(log.Count(engine::LogType::Log, "[AutoGraphicQualityResult] fps: 40 level: 2"), 1);
  EXPECT_EQ(quality->currentPattren, 2);
  EXPECT_EQ(engine::Settings::GetInt(GraphicQualityManager::kAutoQualityKey, -1), 1);
  EXPECT_TRUE(quality->inited);
  // An index past the end becomes the last one: 9 gives 2 with three patterns.
  quality->SetPattern(9);
  EXPECT_EQ(quality->currentPattren, 2) << "clamped into the list";
}

TEST(AutomaticQuality, TheRateIsTheMedianOfTheRealFrameTimes) {
  // The median is the middle of the sorted times. In the third case that is 1/59 s, giving 59,
  // while the mean of about 0.29 s would give only 3. With the four times of the next case the
  // middle is 0.1 s, so 10. An empty list and frames of zero length give 0 instead of dividing by
  // zero.
  struct Case {
    std::vector<double> seconds;
    int fps;
  } cases[] = {{{}, 0},
               {{1.0 / 60}, 60},
               // A few long frames (a model arriving) do not move the rate of the others.
               {{0.5, 1.0 / 59, 1.0 / 59, 0.9, 1.0 / 59}, 59},
               {{0.1, 0.1, 0.1, 0.01}, 10},
               {{0, 0, 0}, 0}};
  for (const Case& c : cases) EXPECT_EQ(GraphicQualityManager::FpsOfFrameTimes(c.seconds), c.fps) << c.seconds.size();
}

TEST(ResolutionScaling, BandsAndTheWaitAfterStart) {
  GraphicDpiManager::DpiOptions options;
  // A band includes its lower end and excludes its upper one, so 20 belongs to the second band and
  // gives 0.85, while 19.9 still gives 0.7. At 40 no band matches: GetDpiOption returns null and
  // GetDpi falls back to full scale, 1.
  options.options = {{{0, 20}, 0.7f}, {{20, 40}, 0.85f}};
  EXPECT_FLOAT_EQ(options.GetDpi(20), 0.85f);
  EXPECT_FLOAT_EQ(options.GetDpi(19.9f), 0.7f);
  EXPECT_FLOAT_EQ(options.GetDpi(40), 1.0f);
  EXPECT_EQ(options.GetDpiOption(40), nullptr);
}

TEST(MemoryLimits, TheMobileLimitCountsFromItsOwnValue) {
  engine::World world;
  auto* memory = engine::SceneObject::Create("AllocatedMemory")->AddComponent<AllocatedMemory>();
  // The limit is reached at the value itself: 1249 is still below it and 1250 already counts.
  EXPECT_FALSE(memory->IsMemoryLimit(1249));
  EXPECT_TRUE(memory->IsMemoryLimit(1250));
  EXPECT_GE(AllocatedMemory::GetAllocatedMemory(), 0);
  EXPECT_TRUE(memory->IsMemoryEnought(0)) << "a test process holds less than the machine";
}

TEST(QualityNames, ResolutionsAndLevelsAreNamedAsShown) {
  EXPECT_EQ(GraphicQualitySettings::ResolutionName({1920, 1080, 60}), "1920x1080 60Hz");
  engine::World world;
  auto* menu = engine::SceneObject::Create("Menu")->AddComponent<GraphicMenu>();
  menu->rusQualityName = {{"High", "Высокое"}};
  EXPECT_EQ(menu->GetQualityName("High"), "Высокое");
  // A level with no entry in the table keeps its own name, so a missing translation never leaves
  // the text empty.
  EXPECT_EQ(menu->GetQualityName("Ultra"), "Ultra");
  // The quality settings have six names, and 6 - 3 gives index 3. The size is unsigned, so with
  // fewer than three names the subtraction would wrap to a huge number and not go negative.
  EXPECT_EQ(engine::QualitySettings::GetNames().size() - 3, 3u) << "the level shown when none is stored";
}

}  // namespace

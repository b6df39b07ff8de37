// Graphics quality through the program itself (its start scene, headless): a stored quality level
// and probe level come back at start and show in the graphics menu, a fresh data folder measures
// the frame rate once, and the dynamic occlusion reads its depth image back and keeps what is
// seen drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>

#include "engine/core/Settings.h"
#include "engine/gfx/QualitySettings.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "materials/GraphicQualityManager.h"
#include "materials/GraphicQualitySettings.h"
#include "materials/occlusion/DepthTextureOcclusion.h"
#include "materials/occlusion/ProbesManager.h"
#include "materials/postprocessing/AntiAliasingController.h"
#include "materials/postprocessing/ColorCorrectionController.h"
#include "materials/settings/GraphicDpiManager.h"
#include "materials/settings/GraphicMenu.h"
#include "plan/PlanArea.h"
#include "plan/PlanFloor.h"
#include "plan/PlanManager.h"
#include "plan/PlanRoom.h"
#include "plan/PlanRoomMono.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/ScriptedInput.h"
#include "tests/support/start/StartSceneFixture.h"

namespace {

using namespace DuduverudIzeriv;
using testing_support::StartSceneFixture;

// Steps frames until `done`, at most `seconds` of wall time.
bool FramesUntil(StartSceneFixture& program, const std::function<bool()>& done, double seconds = 600) {
  // The steady clock keeps the limit right if the system time is changed. The condition is tested
  // before the time, so one that already holds costs no frame, and a last frame that fulfils it
  // late still counts as success.
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    program.Frames(1);
  }
  return true;
}

// Gives the input script for a click, not the click itself; nothing happens until the text is
// passed to Play. The object should already be on screen when this is called.
std::string ClickAt(const engine::SceneObject& object) { return testing_support::ClickShown(object); }

// Goes from the plan to its selected floor, that floor's first room and the room's probe, with
// null if a step is missing. The test calls it again for each look instead of keeping the pointer,
// so it follows a room that is rebuilt.
engine::ReflectionProbe* RoomProbe(StartSceneFixture& program) {
  auto* plan = program.World().FindObjectOfType<PlanManager>(true);
  PlanArea::PlanFloor* floor = plan && plan->planArea.Exists() ? plan->planArea->SelectedFloor() : nullptr;
  if (!floor || floor->Rooms().empty()) return nullptr;
  PlanRoomMono* mono = floor->Rooms().front()->RoomMono();
  return mono ? mono->ReflectProbe() : nullptr;
}

TEST(QualityRoad, StoredQualityAndProbeLevelsReturnAtStartAndTheMenuShowsThem) {
  testing_support::TempDir data;
  {
    // The first program is there only to write the settings into the folder. Save is called while
    // it still runs, and the block ends it before the second one starts.
    StartSceneFixture program(data.Path());
    ASSERT_TRUE(program.Built()) << program.Error();
    engine::Settings::SetInt("Quality", 1);
    engine::Settings::SetInt(ProbesManager::kSettingsKey, 2);
    engine::Settings::SetInt(GraphicQualityManager::kAutoQualityKey, 1);
    engine::Settings::Save();
  }
  // The quality level is static and survives the first program. Without the reset, the level 1
  // found below could be left over instead of read from the folder.
  engine::QualitySettings::Reset();
  StartSceneFixture program(data.Path());
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(5);
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1);
  EXPECT_EQ(engine::QualitySettings::GetAntiAliasing(), 0);
  engine::Camera* main = engine::Camera::GetMain();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->GetClearFlags(), engine::CameraClearFlags::SolidColor) << "below level 2: a solid colour";
  GraphicQualitySettings* quality = GraphicQualitySettings::Instance();
  ASSERT_NE(quality, nullptr);
  GraphicMenu* menu = quality->graphicMenu.Get();
  ASSERT_NE(menu, nullptr);
  // Six entries are the levels 0 to 5, which is why 5 is picked below as the highest.
  ASSERT_EQ(menu->qualitiesDropdown->options.size(), 6u);
  EXPECT_EQ(menu->qualitiesDropdown->GetValue(), 1);
  EXPECT_EQ(menu->qualitiesDropdown->options[1].text, "Низкое");
  ASSERT_FALSE(menu->resolutionsDropdown->options.empty());
  EXPECT_EQ(menu->resolutionsDropdown->options[0].text, "1920x1080 60Hz") << "headless: one mode";
  // The stored probe level 2 must arrive in both places: on the menu's slider, and in the probes
  // manager as a resolution of 256 and a refresh period of 2.5 seconds.
  EXPECT_FLOAT_EQ(menu->probesSlider->GetValue(), 2.0f);
  ProbesManager* probes = ProbesManager::Find();
  ASSERT_NE(probes, nullptr);
  EXPECT_EQ(probes->reflectionResolution, 256);
  EXPECT_FLOAT_EQ(probes->autoUpdate, 2.5f);
  // The room made after the start bakes its probe at 128 px; the next refresh (2.5 s) redraws it
  // at the stored level's 256.
  ASSERT_NE(RoomProbe(program), nullptr);
  EXPECT_TRUE(FramesUntil(program, [&] { return RoomProbe(program)->GetResolution() == 256; }));
  // The frame number bounds the wait. At 1/60 s a frame, 2.5 seconds are 150 frames; the 5 stepped
  // above come on top, and 10 are left as slack.
  EXPECT_LE(program.Frame(), 5 + 160) << "within one refresh period";

  // The user opens the graphics menu from the settings window and picks the highest level.
  engine::SceneObject* canvas = engine::SceneObject::Find("TexturesCanvas");
  ASSERT_NE(canvas, nullptr);
  // The two clicks are played one after the other because the second button lies in the panel the
  // first one opens. Its script is built only once that panel is on screen.
  program.Play(ClickAt(canvas->GetTransform().Find("Настройки")->GetSceneObject()));
  program.Play(ClickAt(canvas->GetTransform().Find("SettingsPanel/Графика")->GetSceneObject()));
  ASSERT_TRUE(menu->GetSceneObject().ActiveInHierarchy()) << "the graphics menu opens from the settings window";
  // Setting the dropdown's value runs its listeners as a user's choice would: the level changes,
  // it is stored at once, and the camera goes back from the solid colour to the skybox.
  menu->qualitiesDropdown->SetValue(5);
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 5);
  EXPECT_EQ(engine::Settings::GetInt("Quality", -1), 5);
  EXPECT_EQ(main->GetClearFlags(), engine::CameraClearFlags::Skybox);
  // The level is static, so it is put back for whatever test runs next in this process.
  engine::QualitySettings::Reset();
}

TEST(QualityRoad, TheGraphicsMenuHasItsSyncAndScalingRowsAndShowsAChosenPattern) {
  testing_support::TempDir data;
  {
    StartSceneFixture program(data.Path());
    ASSERT_TRUE(program.Built()) << program.Error();
    engine::Settings::SetInt(GraphicQualityManager::kAutoQualityKey, 1);  // no measurement at start
    engine::Settings::Save();
  }
  engine::QualitySettings::Reset();
  StartSceneFixture program(data.Path());
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(5);
  GraphicQualitySettings* quality = GraphicQualitySettings::Instance();
  ASSERT_NE(quality, nullptr);
  GraphicMenu* menu = quality->graphicMenu.Get();
  ASSERT_NE(menu, nullptr);
  // Both rows are built; the settings keep them hidden on this platform.
  ASSERT_TRUE(menu->vSyncLine.Exists());
  ASSERT_TRUE(menu->toggleVSync.Exists());
  ASSERT_TRUE(menu->dpiAccelerationLine.Exists());
  ASSERT_TRUE(menu->toggleDpiAcceleration.Exists());
  EXPECT_FALSE(menu->vSyncLine->ActiveSelf());
  EXPECT_FALSE(menu->dpiAccelerationLine->ActiveSelf());
  EXPECT_FALSE(GraphicQualityManager::IsLiteVersion()) << "a desktop-class device";
  ASSERT_TRUE(menu->materialsQualityLine.Exists());
  EXPECT_TRUE(menu->materialsQualityLine->ActiveSelf()) << "offered outside the lite version";

  // The scaling toggle follows the level's wish without storing it; the user's choice is stored.
  // A short measurement, started at once.
  GraphicDpiManager* dpi = GraphicDpiManager::Instance();
  ASSERT_NE(dpi, nullptr);
  // Both values must be set before the dropdown is changed, as that change starts the measurement
  // which reads them.
  dpi->startTimeout = 0;
  dpi->computationTimeWebGl2 = 0.75f;  // past one counting window
  menu->qualitiesDropdown->SetValue(2);
  EXPECT_TRUE(menu->toggleDpiAcceleration->GetIsOn());
  // With scaling on, the quality change measures the frame rate for the scaling state.
  EXPECT_TRUE(dpi->optimizationEnabled);
  ASSERT_TRUE(dpi->Measuring());
  // The program is stepped until the measurement ends by itself; changing the level again too
  // early would disturb the figures checked next.
  ASSERT_TRUE(FramesUntil(program, [&] { return !dpi->Measuring(); }, 300));
  EXPECT_FLOAT_EQ(dpi->currentFPS, 60) << "the program steps frames of 1/60 s";
  EXPECT_FLOAT_EQ(dpi->currentDpi, 1) << "no band holds 60";
  menu->qualitiesDropdown->SetValue(3);
  EXPECT_FALSE(menu->toggleDpiAcceleration->GetIsOn());
  // The toggle has by now been switched on by level 2 and off by level 3, and still no key exists.
  // Only the direct changes that follow may write one, so a level's wish never passes for the
  // user's choice.
  EXPECT_FALSE(engine::Settings::HasKey("DpiOptimization"));
  menu->toggleDpiAcceleration->SetIsOn(true);
  EXPECT_EQ(engine::Settings::GetInt("DpiOptimization", -1), 1);
  menu->toggleDpiAcceleration->SetIsOn(false);
  EXPECT_EQ(engine::Settings::GetInt("DpiOptimization", -1), 0);

  // The guide's choices: the menu shows the applied pattern, its listeners apply it.
  GraphicQualityManager* automatic = GraphicQualityManager::Find();
  ASSERT_NE(automatic, nullptr);
  // With at least two patterns the first and the last are different entries, and the two halves of
  // this check do not test the same one.
  ASSERT_GE(automatic->patterns.size(), 2u);
  // Read before the pattern is applied, since applying it can change the flag; the check below
  // depends on the shader set that was in force beforehand.
  const bool phoneShaders = GraphicQualitySettings::UseDiffuseShaders;
  automatic->SetQualityLevel(0);
  const GraphicQualityPattern& best = automatic->patterns.front();
  EXPECT_EQ(menu->qualitiesDropdown->GetValue(), best.graphicQuality);
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), best.graphicQuality);
  // Shadows belong to the levels above 1: a pattern with quality 1 must leave the toggle off, one
  // with quality 2 must switch it on.
  EXPECT_EQ(menu->toggleShadows->GetIsOn(), best.graphicQuality > 1);
  EXPECT_FLOAT_EQ(menu->probesSlider->GetValue(), static_cast<float>(best.probesLevel));
  if (phoneShaders && best.shadersLevel != 0) {
    EXPECT_TRUE(menu->toggleDefaultSkybox->GetIsOn()) << "the phone set in force: the menu offers the desktop look";
  }
  automatic->SetQualityLevel(6);  // past the list: its last pattern
  const GraphicQualityPattern& last = automatic->patterns.back();
  // An index past the end is held to the last pattern: with six patterns, 6 becomes 5.
  EXPECT_EQ(automatic->currentPattren, static_cast<int>(automatic->patterns.size()) - 1);
  EXPECT_EQ(menu->qualitiesDropdown->GetValue(), last.graphicQuality);
  EXPECT_EQ(menu->toggleShadows->GetIsOn(), last.graphicQuality > 1);
  // The menu's toggle could agree with the pattern while the renderer does not, so the engine's
  // own shadow setting is checked as well.
  EXPECT_EQ(engine::QualitySettings::GetShadows() != engine::ShadowQuality::Disable, last.graphicQuality > 1);
  if (last.shadersLevel == 0) {
    EXPECT_FALSE(menu->toggleDefaultSkybox->GetIsOn()) << "the phone look";
  }
  engine::ui::DialogManager::Instance().HideAll();
  // Ends the guide's counting, which must leave it initialised and not measuring.
  automatic->DisableFPSCounter();
  EXPECT_TRUE(automatic->inited);
  EXPECT_FALSE(automatic->measuring);
  engine::QualitySettings::Reset();
}

// What the program picks must stay a readable room: the sun's shadows, the post layer's colour
// grading and its fast anti-aliasing.
void ExpectAReadablePicture(const char* when) {
  // The label goes into every failure below, as the same checks run at several moments. An ASSERT
  // here leaves only this function; the calling test goes on.
  SCOPED_TRACE(when);
  EXPECT_NE(engine::QualitySettings::GetShadows(), engine::ShadowQuality::Disable);
  EXPECT_GE(engine::QualitySettings::GetQualityLevel(), 2) << "the post layer on";
  GraphicQualitySettings* quality = GraphicQualitySettings::Instance();
  ASSERT_NE(quality, nullptr);
  ASSERT_TRUE(quality->toneMapping.Exists());
  EXPECT_TRUE(quality->toneMapping->Enabled());
  ASSERT_TRUE(quality->antialising.Exists());
  EXPECT_GE(quality->antialising->CurrentLevel(), 1);
  GraphicMenu* menu = quality->graphicMenu.Get();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->toggleShadows->GetIsOn());
}

// Frames stepped until `done`, each taking `frameSeconds` of the measurement's real clock.
bool TimedFramesUntil(StartSceneFixture& program, double& now, const std::function<double()>& frameSeconds,
                      const std::function<bool()>& done, int most = 3000) {
  // The bound is a number of frames, not wall time, so a slow machine gets the same run. At 1/8 s
  // a frame the default 3000 frames are 375 seconds on the test's clock.
  for (int i = 0; i < most && !done(); ++i) {
    // The clock moves before the frame, so the measurement sees this frame's duration while it is
    // stepped. The duration is asked for each time, because it may depend on the time already
    // reached.
    now += frameSeconds();
    program.Frames(1);
  }
  // Asked once more, since the last permitted frame may be the one that fulfilled the condition.
  return done();
}

TEST(QualityRoad, AFreshStartMeasuresTheSettledRealFrameRateOnceAndStoresAutoQuality) {
  // The program's start: slow frames while it settles (15 fps for two seconds of models arriving
  // and first uploads), then 59 fps; and a slow machine at 8 fps throughout.
  struct Case {
    const char* name;
    std::function<double(double)> frame;  // the frame's real seconds at a real time
    // The rate expected in the log and the index of the pattern it leads to. In the first case 2
    // seconds at 15 fps are about 30 slow frames; if they were counted, the result would fall
    // below 59.
    int fps, pattern;
  } cases[] = {{"settling, then 59 fps", [](double t) { return t < 2 ? 1.0 / 15 : 1.0 / 59; }, 59, 1},
               {"8 fps throughout", [](double) { return 1.0 / 8; }, 8, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Declared before the program so that it also records what is logged during the start.
    testing_support::LogCapture log;
    StartSceneFixture program;
    ASSERT_TRUE(program.Built()) << program.Error();
    EXPECT_FALSE(engine::Settings::HasKey(GraphicQualityManager::kAutoQualityKey));
    GraphicQualityManager* automatic = GraphicQualityManager::Find();
    ASSERT_NE(automatic, nullptr);
    program.Frames(1);
    // The start itself must have begun a measurement, before the test launches its own below.
    ASSERT_TRUE(automatic->measuring) << "measured at start";
    // The measurement on this test's clock from here on.
    double now = 0;
    // The clock reads the local variable by reference. It has to be cleared before that variable
    // goes, since the program is destroyed later than it.
    automatic->realClock = [&now] { return now; };
    // Started anew so that its beginning is taken from the test's clock too; otherwise the start
    // time and the later readings would come from different clocks.
    automatic->LaucnchFpsCounter();
    ASSERT_TRUE(TimedFramesUntil(program, now, [&] { return c.frame(now); },
                                 [&] { return engine::Settings::HasKey(GraphicQualityManager::kAutoQualityKey); }));
    // The result may not be stored before the settling time and the full counting time have both
    // passed.
    EXPECT_GE(now, automatic->settleSeconds + automatic->timeComputation);
    EXPECT_EQ(engine::Settings::GetInt(GraphicQualityManager::kAutoQualityKey, -1), 1);
    // For the first case this is "[AutoGraphicQualityResult] fps: 59 level: 1". A count of exactly
    // one shows that the frame rate was measured a single time.
    const std::string line =
        "[AutoGraphicQualityResult] fps: " + std::to_string(c.fps) + " level: " + std::to_string(c.pattern);
    EXPECT_EQ(log.Count(engine::LogType::Log, line), 1) << line;
    EXPECT_EQ(automatic->currentPattren, c.pattern);
    // A level that was measured, not chosen, stays tied to the scene, so a later growth can cause
    // a new measurement.
    EXPECT_TRUE(automatic->FollowsScene());
    ExpectAReadablePicture("after the measurement");
    // Seconds later, at 59 fps, the room keeps its look.
    program.Frames(120);
    ExpectAReadablePicture("two seconds later");
    automatic->realClock = nullptr;
    // Each case needs a clean start, as the pattern applied in this one would otherwise carry over
    // to the next.
    engine::QualitySettings::Reset();
  }
}

TEST(QualityRoad, AMeasuredLevelIsMeasuredAgainWhenTheSceneGrowsAndAChosenOneStays) {
  testing_support::LogCapture log;
  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  GraphicQualityManager* automatic = GraphicQualityManager::Find();
  ASSERT_NE(automatic, nullptr);
  program.Frames(1);
  // The frame's duration is a variable that the lambdas below read by reference, so assigning to
  // it is enough to slow the following frames.
  double now = 0, frame = 1.0 / 59;
  automatic->realClock = [&now] { return now; };
  automatic->LaucnchFpsCounter();
  ASSERT_TRUE(TimedFramesUntil(program, now, [&] { return frame; }, [&] { return !automatic->measuring; }));
  EXPECT_EQ(automatic->currentPattren, 1);
  // The number of renderers at the time of the measurement is the base against which growth is
  // judged, and the number of new pieces is derived from it.
  const int measuredAt = automatic->MeasuredRenderers();
  EXPECT_GT(measuredAt, 0);

  // A project of many pieces arrives: the frames slow down to 25 fps.
  const int added = std::max(automatic->growthMinimum, measuredAt) + 10;
  // The count is above both the minimum growth and the number measured. With a minimum of 200 and
  // 300 renderers measured, 310 pieces are added, which more than doubles the scene.
  for (int i = 0; i < added; ++i)
    engine::SceneObject::Create("Piece " + std::to_string(i))->AddComponent<engine::MeshRenderer>();
  frame = 1.0 / 25;
  // First the new measurement must begin, then, in a second wait, end. Waiting only for the end
  // would succeed at once, before the growth was noticed. The 200 frames are 8 seconds at 25 fps.
  ASSERT_TRUE(TimedFramesUntil(program, now, [&] { return frame; }, [&] { return automatic->measuring; }, 200))
      << "measured again within a second or so of the growth";
  EXPECT_GE(log.Count(engine::LogType::Log, "the scene grew from"), 1);
  ASSERT_TRUE(TimedFramesUntil(program, now, [&] { return frame; }, [&] { return !automatic->measuring; }));
  // The first result was logged with 59 fps and so does not count here; one line with 25 means one
  // repeated measurement.
  EXPECT_EQ(log.Count(engine::LogType::Log, "[AutoGraphicQualityResult] fps: 25 level: 4"), 1);
  EXPECT_EQ(automatic->currentPattren, 4);
  ExpectAReadablePicture("measured again");

  // The user picks a level in the graphics menu: more growth leaves it as chosen.
  GraphicQualitySettings* quality = GraphicQualitySettings::Instance();
  ASSERT_NE(quality, nullptr);
  // The choice goes through the dropdown because its listeners are what mark the level as the
  // user's.
  quality->graphicMenu->qualitiesDropdown->SetValue(5);
  // Three times the earlier number exceeds everything counted so far, the first renderers and the
  // added pieces together, so a level that still followed the scene would have reason to be
  // measured again.
  for (int i = 0; i < 3 * added; ++i)
    engine::SceneObject::Create("More " + std::to_string(i))->AddComponent<engine::MeshRenderer>();
  // The result is not used: running through all 200 frames is the expected course, and the next
  // line checks that no measurement began.
  TimedFramesUntil(program, now, [&] { return frame; }, [&] { return automatic->measuring; }, 200);
  EXPECT_FALSE(automatic->measuring);
  EXPECT_FALSE(automatic->FollowsScene());
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 5);
  // The default of -1 tells a missing key from a stored 0; the choice must have been written, so
  // that it also counts as chosen at the next start.
  EXPECT_EQ(engine::Settings::GetInt(GraphicQualityManager::kMeasuredQualityKey, -1), 0);
  automatic->realClock = nullptr;
  engine::QualitySettings::Reset();
}

TEST(QualityRoad, TheDynamicOcclusionReadsItsDepthImageAndKeepsTheSeenWallsDrawn) {
  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  // Set before the first frame is stepped, so the key is already there when the frames run.
  engine::Settings::SetInt(GraphicQualityManager::kAutoQualityKey, 1);
  program.Frames(3);
  GraphicQualitySettings* quality = GraphicQualitySettings::Instance();
  ASSERT_NE(quality, nullptr);
  DepthTextureOcclusion* occlusion = DepthTextureOcclusion::Instance();
  ASSERT_NE(occlusion, nullptr) << "made at start, switched off";
  EXPECT_FALSE(occlusion->GetSceneObject().ActiveSelf());
  // The queue must be filled while the occlusion is still off; its entries are the renderers
  // examined at the end.
  EXPECT_GE(occlusion->Queue().size(), 4u) << "the room's walls registered";
  quality->SetEnabledDynamicOcclusion(true);
  // The depth image is drawn and read back over several frames, so it is not looked at directly
  // after switching on.
  program.Frames(6);
  const std::vector<engine::Color32>& depths = occlusion->TextureDepths();
  ASSERT_EQ(depths.size(), 256u * 128u);
  int near = 0, far = 0;
  // The red channel is split at 250: 249 counts as near, 250 as far. Asking for more than 500 of
  // each among the 32768 pixels rules out an image that is all one value.
  for (const engine::Color32& p : depths) (p.r < 250 ? near : far)++;
  EXPECT_GT(near, 500) << "the room is nearer than the far plane";
  EXPECT_GT(far, 500) << "the background reads as far";
  // A handle may have lost its renderer, hence the null check. Inactive objects are left out, as
  // they are not drawn in any case; an active one found disabled here would be a wall missing from
  // the picture.
  for (const auto& handle : occlusion->Queue()) {
    engine::Renderer* r = handle.Get();
    if (r && r->GetSceneObject().ActiveInHierarchy()) {
      EXPECT_TRUE(r->IsEnabled()) << r->GetSceneObject().GetName();
    }
  }
  quality->SetEnabledDynamicOcclusion(false);
}

}  // namespace

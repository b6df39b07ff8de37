/*
 * Chooses a quality pattern and applies it to the engine, the effect controllers, the probes and
 * the graphics menu. A measurement runs as a task: it collects frame durations, turns their median
 * into a rate, maps the rate to a level and ends in SetGraphicQuality, the same place a chosen
 * level reaches. OnUpdate then watches the renderer count and may start the task again. Measuring
 * switches picture reuse off, so each way out of it, finished or stopped, has to switch reuse on
 * again.
 */
#include "materials/GraphicQualityManager.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/gfx/GraphicsContext.h"
#include "engine/gfx/QualitySettings.h"
#include "engine/gfx/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/FrameRateCounter.h"
#include "engine/scene/World.h"
#include "engine/ui/Slider.h"
#include "materials/GraphicQualitySettings.h"
#include "materials/MaterialsManager.h"
#include "materials/settings/GraphicMenu.h"
#include "materials/occlusion/ProbesManager.h"
#include "materials/postprocessing/AmbientOcclusionController.h"
#include "materials/postprocessing/AntiAliasingController.h"
#include "materials/postprocessing/BloomController.h"
#include "materials/postprocessing/ColorCorrectionController.h"
#include "materials/postprocessing/LensAbberationController.h"
#include "materials/postprocessing/ScreenSpaceReflectionController.h"

namespace DuduverudIzeriv {

// The device type is asked for again as long as it reads Null, and the first real answer is kept
// for the rest of the process. Until then the result is false unless isLiteVersion is set.
bool GraphicQualityManager::IsLiteVersion() {
  if (isLiteVersion) return true;
  static engine::GraphicsDeviceType device = engine::GraphicsDeviceType::Null;
  if (device == engine::GraphicsDeviceType::Null) device = engine::GraphicsContext::CurrentDeviceType();
  return device == engine::GraphicsDeviceType::OpenGLES2;
}

GraphicQualityManager* GraphicQualityManager::Find() {
  engine::World* world = engine::World::CurrentOrNull();
  return world ? world->FindObjectOfType<GraphicQualityManager>(true) : nullptr;
}

void GraphicQualityManager::OnCreate() {
  // -1 stands for no stored value and keeps the default; of the stored values, 1 means true and
  // others mean false.
  const int unload = engine::Settings::GetInt("IsMeshesAndTexturesUnload", -1);
  if (unload != -1) IsMeshesAndTexturesUnload = unload == 1;
}

void GraphicQualityManager::OnStart() {
  if (measureAtStart && !engine::Settings::HasKey(kAutoQualityKey)) {
    LaucnchFpsCounter();
  } else if (engine::Settings::GetInt(kMeasuredQualityKey, 0) == 1) {
    // A level measured in an earlier run: it follows this run's scene from what the start shows.
    followsScene_ = true;
    appliedEngineLevel_ = engine::Settings::GetInt("Quality", -1);
    measuredRenderers_ = CountRenderers();
  }
}

double GraphicQualityManager::RealNow() const {
  if (realClock) return realClock();
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

int GraphicQualityManager::CountRenderers() {
  engine::World* world = engine::World::CurrentOrNull();
  return world ? static_cast<int>(world->FindObjectsOfType<engine::Renderer>(false).size()) : 0;
}

void GraphicQualityManager::OnUpdate() {
  if (!followsScene_ || measuring) return;
  // About once a second at the program's rate: counting the renderers walks a list of them.
  if (--framesToGrowthCheck_ > 0) return;
  framesToGrowthCheck_ = 60;
  // The user picked another level in the graphics menu: that choice stays.
  if (engine::QualitySettings::GetQualityLevel() != appliedEngineLevel_) {
    followsScene_ = false;
    engine::Settings::SetInt(kMeasuredQualityKey, 0);
    return;
  }
  const int renderers = CountRenderers();
  // Both conditions must hold, so the larger threshold counts. With the defaults 1.5 and 50, a
  // scene measured at 40 renderers is measured again from 90 (not 60), and one measured at 400
  // from 600 (not 450). A scene that shrinks does not trigger it.
  const double grown = std::max(static_cast<double>(measuredRenderers_) * growthFactor,
                                static_cast<double>(measuredRenderers_ + growthMinimum));
  if (static_cast<double>(renderers) < grown) return;
  engine::Log::Info("[AutoGraphicQuality] the scene grew from " + std::to_string(measuredRenderers_) + " to " +
                    std::to_string(renderers) + " renderers: measuring again");
  LaucnchFpsCounter();
}

engine::FrameRateCounter* GraphicQualityManager::Counter() {
  // Looks the counter up again once the handle is empty or its object is gone; the result can
  // still be null.
  if (!counter.Exists()) counter = engine::FrameRateCounter::Find();
  return counter.Get();
}

namespace {

// While the frame rate is measured every frame draws the 3D view: an unchanged frame shows the
// kept picture at a fraction of the cost, and the level must be picked for the frames that draw.
void DrawEveryFrame(bool on) {
  if (engine::RenderSystem* render = engine::RenderSystem::Current()) render->SetPictureReuse(!on);
}

}  // namespace

// A level set here ends the following of the scene, in this run and, through the stored 0, in
// later ones. The running task is stopped before the pattern is applied, as it would otherwise put
// its own level over this one.
void GraphicQualityManager::SetQualityLevel(int level) {
  // Has to come before measuring is cleared, which is the only sign that picture reuse is off.
  if (measuring) DrawEveryFrame(false);
  inited = true;
  followsScene_ = false;
  engine::Settings::SetInt(kMeasuredQualityKey, 0);
  engine::Settings::SetInt(kAutoQualityKey, 1);
  StopTask(getFPSCounter_);
  measuring = false;
  qualityLevel = level;
  SetPattern(level);
}

void GraphicQualityManager::LaucnchFpsCounter() {
  // Stops an earlier task first, so two measurements never write their results one after the
  // other.
  StopTask(getFPSCounter_);
  measuring = true;
  DrawEveryFrame(true);
  getFPSCounter_ = StartTask(GetFPSCounter());
}

// Takes the list by value because nth_element reorders it. For 0.016, 0.017 and 0.2 s the median
// 0.017 gives 59, where the mean would give 13. With an even number of frames the upper of the two
// middle values is used: 0.016 and 0.020 give 50.
int GraphicQualityManager::FpsOfFrameTimes(std::vector<double> seconds) {
  if (seconds.empty()) return 0;
  const auto middle = seconds.begin() + static_cast<std::ptrdiff_t>(seconds.size() / 2);
  std::nth_element(seconds.begin(), middle, seconds.end());
  const double median = *middle;
  // Guards the division; written as a negation, it also catches a value that is not a number.
  if (!(median > 0)) return 0;
  return static_cast<int>(std::lround(1.0 / median));
}

// The rate comes from RealNow differences between frames, not from the counter, which may be
// missing without harm to the result.
engine::Task GraphicQualityManager::GetFPSCounter() {
  if (engine::FrameRateCounter* c = Counter()) {
    c->SetMode(engine::FrameRateCounter::Background);
    c->SetMeasureEnabled(true);
  }
  // Real frame durations, after the frames that still settle (the first ones after start-up or
  // after the scene grew carry its loading). At least one frame is measured.
  co_await engine::NextFrame();
  const double start = RealNow();
  while (RealNow() - start < static_cast<double>(settleSeconds)) co_await engine::NextFrame();
  std::vector<double> frameSeconds;
  double last = RealNow();
  const double measureStart = last;
  // The loop tests at its end, so even a timeComputation of 0 yields one frame and FpsOfFrameTimes
  // does not get an empty list.
  do {
    co_await engine::NextFrame();
    const double now = RealNow();
    frameSeconds.push_back(now - last);
    last = now;
  } while (last - measureStart < static_cast<double>(timeComputation));
  fps = FpsOfFrameTimes(std::move(frameSeconds));
  // Fetched again instead of kept from the start, since the counter may have gone during the
  // frames waited for.
  if (engine::FrameRateCounter* c = Counter()) c->SetMode(engine::FrameRateCounter::Off);
  SwitchGraphicQualityLevel();
  measuring = false;
  DrawEveryFrame(false);
  engine::Settings::SetInt(kAutoQualityKey, 1);
  engine::Settings::SetInt(kMeasuredQualityKey, 1);
  inited = true;
  followsScene_ = true;
  // Read back from the engine, because OnUpdate compares engine levels and the pattern's index can
  // differ from them. The renderers are counted anew too, so growth during the measurement does
  // not set off another one.
  appliedEngineLevel_ = engine::QualitySettings::GetQualityLevel();
  measuredRenderers_ = CountRenderers();
  framesToGrowthCheck_ = 60;
}

// Bands of ten frames, with 2D one level lower in quality than 3D for the same rate: 45 gives 2 in
// 3D and 3 in 2D. Level 0 needs 60 or more, 59 already gives 1, and below 20 both give 5.
int GraphicQualityManager::LevelForFps(int fps, bool in2d) {
  if (fps > 59) return 0;
  if (fps >= 50) return in2d ? 2 : 1;
  if (fps >= 40) return in2d ? 3 : 2;
  if (fps >= 30) return in2d ? 4 : 3;
  if (fps >= 20) return in2d ? 5 : 4;
  return 5;
}

void GraphicQualityManager::SwitchGraphicQualityLevel() {
  const int level = LevelForFps(fps, while2d);
  qualityLevel = level;
  SetPattern(level);
  engine::Log::Info("[AutoGraphicQualityResult] fps: " + std::to_string(fps) + " level: " + std::to_string(level));
}

void GraphicQualityManager::SetPattern(int level) {
  if (patterns.empty()) return;
  // With four patterns, level 5 selects index 3 and a negative level index 0. qualityLevel keeps
  // the number before clamping.
  currentPattren = std::clamp(level, 0, static_cast<int>(patterns.size()) - 1);
  SetPattern(patterns[static_cast<std::size_t>(currentPattren)]);
}

void GraphicQualityManager::SetPattern(const GraphicQualityPattern& p) {
  SetGraphicQuality(p.graphicQuality, p.antialiasingLevel, p.probesLevel, p.toneMappingLevel, p.bloomLevel,
                    p.lensAbbetrationLevel, p.ambientOcclusionLevel, p.screenSpaceReflectionLevel, p.shadersLevel);
}

namespace {

// A menu slider set to `value` runs its listeners (the controller's handler and the menu's update).
void SetSlider(const engine::Handle<engine::ui::Slider>& slider, int value) {
  if (engine::ui::Slider* s = slider.Get()) s->SetValue(static_cast<float>(value));
}

}  // namespace

// Settings, menu, controllers and probes may each be missing; the parts that exist are still set.
// The menu is brought in line with the values given to the controllers.
void GraphicQualityManager::SetGraphicQuality(int graphicQuality, int antialiasingLevel, int probesLevel, bool toneMapping,
                                              bool bloom, bool lensAbbetration, int ambientOcclusionLevel,
                                              int screenSpaceReflectionLevel, int shadersLevel) {
  GraphicQualitySettings* settings = GraphicQualitySettings::Instance();
  GraphicMenu* menu = settings ? settings->graphicMenu.Get() : nullptr;
  const bool shadows = graphicQuality > 1;
  // settings->SetQualityLevel further down calls UpdateShadowsLevel, which puts a stored "Shadows"
  // value over the mode set here.
  engine::QualitySettings::SetShadows(shadows ? engine::ShadowQuality::All : engine::ShadowQuality::Disable);
  if (menu) menu->SetShadowsToggle(shadows);
  if (settings) settings->SetQualityLevel(graphicQuality);
  if (menu) menu->SetQuality(graphicQuality);
  if (settings) {
    // Comes before the single effects: it also clears the flag under which the settings' own
    // Enable methods leave their controllers alone.
    settings->EnableAllPostEffects(true);
    if (AntiAliasingController* c = settings->antialising.Get()) c->SetQuality(static_cast<float>(antialiasingLevel));
    if (AmbientOcclusionController* c = settings->ambientOcclusion.Get())
      c->SetQuality(static_cast<float>(ambientOcclusionLevel));
    if (ColorCorrectionController* c = settings->toneMapping.Get()) c->SetEnable(toneMapping);
    if (BloomController* c = settings->bloom.Get()) c->SetEnable(bloom);
    if (LensAbberationController* c = settings->lensAbbetration.Get()) c->SetEnable(lensAbbetration);
    if (ScreenSpaceReflectionController* c = settings->ssr.Get())
      c->SetQuality(static_cast<float>(screenSpaceReflectionLevel));
  }
  if (ProbesManager* probes = ProbesManager::Find()) probes->SetQuality(static_cast<float>(probesLevel));
  if (menu) {
    SetSlider(menu->antialisingSlider, antialiasingLevel);
    SetSlider(menu->probesSlider, probesLevel);
    SetSlider(menu->ambientOcclusionSlider, ambientOcclusionLevel);
    menu->SetTonemappingToggle(toneMapping);
    menu->SetBloomToggle(bloom);
    menu->SetLensAberrationToggle(lensAbbetration);
    SetSlider(menu->screenSpaceRefalection, screenSpaceReflectionLevel);
  }
  if (shadersLevel == 0) {
    // The phone look: the default materials with the phone shaders, no grid.
    if (menu) menu->SetDefaultSkybox(false);
    if (MaterialsManager* materials = MaterialsManager::Instance()) materials->SetMobileDefaultMaterials();
    if (settings) settings->SetGridQuality(3);
  } else if (GraphicQualitySettings::UseDiffuseShaders && menu) {
    menu->SetDefaultSkybox(true);
  }
}

void GraphicQualityManager::SetActiveFPSCounter(bool active) {
  if (engine::FrameRateCounter* c = Counter())
    c->SetMode(active ? engine::FrameRateCounter::Visible : engine::FrameRateCounter::Off);
}

// Writes no setting, so the stored keys keep their values. Picture reuse is restored only if a
// measurement was running, hence the test before measuring is cleared.
void GraphicQualityManager::DisableFPSCounter() {
  SetActiveFPSCounter(false);
  inited = true;
  followsScene_ = false;
  StopTask(getFPSCounter_);
  if (measuring) DrawEveryFrame(false);
  measuring = false;
}

void GraphicQualityManager::ResetAutoGraphicsFlag() {
  engine::Settings::SetInt(kAutoQualityKey, 0);
  inited = false;
}

}  // namespace DuduverudIzeriv

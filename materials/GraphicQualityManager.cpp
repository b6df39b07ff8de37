#include "materials/GraphicQualityManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/gfx/QualitySettings.h"
#include "engine/scene/FrameRateCounter.h"
#include "engine/scene/World.h"
#include "materials/GraphicQualitySettings.h"
#include "materials/occlusion/ProbesManager.h"
#include "materials/postprocessing/AmbientOcclusionController.h"
#include "materials/postprocessing/AntiAliasingController.h"
#include "materials/postprocessing/BloomController.h"
#include "materials/postprocessing/ColorCorrectionController.h"
#include "materials/postprocessing/LensAbberationController.h"
#include "materials/postprocessing/ScreenSpaceReflectionController.h"

namespace DuduverudIzeriv {

GraphicQualityManager* GraphicQualityManager::Find() {
  engine::World* world = engine::World::CurrentOrNull();
  return world ? world->FindObjectOfType<GraphicQualityManager>(true) : nullptr;
}

void GraphicQualityManager::OnCreate() {
  const int unload = engine::Settings::GetInt("IsMeshesAndTexturesUnload", -1);
  if (unload != -1) IsMeshesAndTexturesUnload = unload == 1;
}

void GraphicQualityManager::OnStart() {
  if (measureAtStart && !engine::Settings::HasKey(kAutoQualityKey)) LaucnchFpsCounter();
}

engine::FrameRateCounter* GraphicQualityManager::Counter() {
  if (!counter.Exists()) counter = engine::FrameRateCounter::Find();
  return counter.Get();
}

void GraphicQualityManager::SetQualityLevel(int level) {
  inited = true;
  engine::Settings::SetInt(kAutoQualityKey, 1);
  StopTask(getFPSCounter_);
  measuring = false;
  qualityLevel = level;
  SetPattern(level);
}

void GraphicQualityManager::LaucnchFpsCounter() {
  StopTask(getFPSCounter_);
  measuring = true;
  getFPSCounter_ = StartTask(GetFPSCounter());
}

engine::Task GraphicQualityManager::GetFPSCounter() {
  if (engine::FrameRateCounter* c = Counter()) {
    c->SetMode(engine::FrameRateCounter::Background);
    c->SetMeasureEnabled(true);
  }
  co_await engine::WaitForSeconds(timeComputation);
  if (engine::FrameRateCounter* c = Counter()) {
    fps = c->LastFps();
    c->SetMode(engine::FrameRateCounter::Off);
  }
  SwitchGraphicQualityLevel();
  measuring = false;
  engine::Settings::SetInt(kAutoQualityKey, 1);
  inited = true;
}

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
  currentPattren = std::clamp(level, 0, static_cast<int>(patterns.size()) - 1);
  const GraphicQualityPattern& p = patterns[static_cast<std::size_t>(currentPattren)];
  GraphicQualitySettings* settings = GraphicQualitySettings::Instance();
  engine::QualitySettings::SetShadows(p.graphicQuality > 1 ? engine::ShadowQuality::All
                                                           : engine::ShadowQuality::Disable);
  if (settings) settings->SetQualityLevel(p.graphicQuality);
  if (settings) {
    if (AntiAliasingController* c = settings->antialising.Get()) c->SetQuality(static_cast<float>(p.antialiasingLevel));
    if (AmbientOcclusionController* c = settings->ambientOcclusion.Get())
      c->SetQuality(static_cast<float>(p.ambientOcclusionLevel));
    if (ColorCorrectionController* c = settings->toneMapping.Get()) c->SetEnable(p.toneMappingLevel);
    if (BloomController* c = settings->bloom.Get()) c->SetEnable(p.bloomLevel);
    if (LensAbberationController* c = settings->lensAbbetration.Get()) c->SetEnable(p.lensAbbetrationLevel);
    if (ScreenSpaceReflectionController* c = settings->ssr.Get())
      c->SetQuality(static_cast<float>(p.screenSpaceReflectionLevel));
    if (p.shadersLevel == 0) settings->SetGridQuality(3);
  }
  if (ProbesManager* probes = ProbesManager::Find()) probes->SetQuality(static_cast<float>(p.probesLevel));
}

void GraphicQualityManager::ResetAutoGraphicsFlag() {
  engine::Settings::SetInt(kAutoQualityKey, 0);
  inited = false;
}

}  // namespace DuduverudIzeriv

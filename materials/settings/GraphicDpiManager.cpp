/*
 * Turns a measured frame rate into a resolution factor. Launch stops a running measurement and
 * starts a new one, so a single task at a time writes currentFPS, currentDpi and updateTime; the
 * factor comes from the bands in dpiOptions.
 */
#include "materials/settings/GraphicDpiManager.h"

#include "engine/scene/FrameRateCounter.h"
#include "engine/scene/Time.h"

namespace DuduverudIzeriv {

const GraphicDpiManager::DpiOption* GraphicDpiManager::DpiOptions::GetDpiOption(float fps) const {
  for (const DpiOption& option : options)
    if (option.minMaxFps.x <= fps && fps < option.minMaxFps.y) return &option;
  return nullptr;
}

float GraphicDpiManager::DpiOptions::GetDpi(float fps) const {
  const DpiOption* option = GetDpiOption(fps);
  return option ? option->dpiValue : 1.0f;
}

engine::FrameRateCounter* GraphicDpiManager::Counter() {
  if (!counter.Exists()) counter = engine::FrameRateCounter::Find();
  return counter.Get();
}

// With the defaults a call 4 s after startup gives 10 + 2 = 12 s, and one at 15 s gives 2 s.
float GraphicDpiManager::MeasurementWait() const {
  return engine::Time::RealtimeSinceStartup() < startTimeout ? startTimeout + computationTimeWebGl2
                                                              : computationTimeWebGl2;
}

void GraphicDpiManager::Launch() {
  updateTime = engine::Time::GetTime();
  StopFpsCounter();
  getFPSCounter_ = StartTask(GetFPSCounter());
}

void GraphicDpiManager::StopFpsCounter() { StopTask(getFPSCounter_); }

engine::Task GraphicDpiManager::GetFPSCounter() {
  const float wait = MeasurementWait();
  if (engine::FrameRateCounter* c = Counter(); c && c->GetMode() == engine::FrameRateCounter::Off)
    c->SetMode(engine::FrameRateCounter::Background);
  co_await engine::WaitForSeconds(wait);
  // The counter is looked up again because it may have gone during the wait; currentFPS then keeps
  // its last value. Only Background mode is switched off, so a counter in another mode stays as it
  // was.
  if (engine::FrameRateCounter* c = Counter()) {
    currentFPS = static_cast<float>(c->LastFps());
    if (c->GetMode() == engine::FrameRateCounter::Background) c->SetMode(engine::FrameRateCounter::Off);
  }
  UpdateDpi();
  updateTime = engine::Time::GetTime();
}

void GraphicDpiManager::SetEnableDpiAcceleration(bool value) {
  optimizationEnabled = value;
  if (!value)
    currentDpi = 1;
  else
    inited = true;
}

}  // namespace DuduverudIzeriv

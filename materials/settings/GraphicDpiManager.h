#pragma once
// GraphicDpiManager: the state of frame-rate driven resolution scaling. A measurement (Launch)
// waits `computationTimeWebGl2` seconds (plus `startTimeout` while the program is younger than
// that), reads the frame-rate counter and looks up the band's factor; nothing applies the factor
// to the rendering resolution. Uses the MonoSingleton creation step.

#include <vector>

#include "core/base/MonoSingleton.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"

namespace engine {
class FrameRateCounter;
}

namespace DuduverudIzeriv {

class GraphicDpiManager : public MonoSingleton<GraphicDpiManager> {
 public:
  struct DpiOption {
    engine::Vector2 minMaxFps;  // x inclusive, y exclusive
    float dpiValue = 1;
  };
  struct DpiOptions {
    std::vector<DpiOption> options;
    // The first option whose band holds fps, or null.
    const DpiOption* GetDpiOption(float fps) const;
    // Its factor, 1 without one.
    float GetDpi(float fps) const;
  };

  float computationTime = 3, computationTimeWebGl2 = 2;
  int targetFPS = 30;
  float minDpi = 0.8f, totalDuration = 30, minFullscreenDpi = 0.6f, dpiDecreaseValueWebGl2 = 0.1f;
  float startTimeout = 10, updateWebgl2DpiRate = 10;
  DpiOptions dpiOptions;
  float currentMinDpi = 0.8f;
  float currentFPS = 0;
  float currentDpi = 1;
  float updateTime = 0;
  bool optimizationEnabled = true;
  bool inited = false;
  engine::Handle<engine::FrameRateCounter> counter;  // the world's counter when not set

  void Launch();
  void StopFpsCounter();
  void UpdateDpi() { currentDpi = dpiOptions.GetDpi(currentFPS); }
  void OnQualityUpdated() {
    if (optimizationEnabled) Launch();
  }
  void SetEnableDpiAcceleration(bool value);
  void InitFulsccreenSettings(bool fullScreen) { currentMinDpi = fullScreen ? minFullscreenDpi : minDpi; }
  void SetFixedDPI(float value) { (void)value; }
  // The seconds a measurement started now waits.
  float MeasurementWait() const;
  bool Measuring() const { return getFPSCounter_.IsRunning(); }

 protected:
  void OnStart() override { inited = true; }

 private:
  engine::Task GetFPSCounter();
  engine::FrameRateCounter* Counter();
  engine::TaskHandle getFPSCounter_;
};

}  // namespace DuduverudIzeriv

#pragma once
// GraphicQualityManager: chooses the graphics quality level, by hand or by measuring the frame
// rate; so far it keeps the chosen level and the measuring state.

#include "engine/core/Settings.h"
#include "engine/scene/Component.h"

namespace DuduverudIzeriv {

class GraphicQualityManager : public engine::Component {
 public:
  // The light version runs with reduced graphics.
  static inline bool isLiteVersion = false;
  static bool IsLiteVersion() { return isLiteVersion; }

  float timeComputation = 5;  // seconds of the frame-rate measurement
  bool initialized = false;
  int qualityLevel = -1;
  bool measuring = false;

  void SetQualityLevel(int level) {
    initialized = true;
    engine::Settings::SetInt("AutoQuality", 1);
    measuring = false;
    qualityLevel = level;
  }
  // Starts the frame-rate measurement again; it picks the level when it ends.
  void LaucnchFpsCounter() { measuring = true; }
};

}  // namespace DuduverudIzeriv

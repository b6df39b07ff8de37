#pragma once
// GraphicQualityManager: picks a quality pattern, either from a level the user chose or from the
// frame rate measured over `timeComputation` seconds (the frame-rate counter counts in the
// background meanwhile and is switched off afterwards). A measurement logs
// "[AutoGraphicQualityResult] fps: {0} level: {1}" and stores "AutoQuality" = 1.
// Lifecycle: OnCreate reads "IsMeshesAndTexturesUnload"; OnStart measures once when
// `measureAtStart` and no level was ever chosen ("AutoQuality" absent).

#include <string>
#include <vector>

#include "engine/core/Settings.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"

namespace engine {
class FrameRateCounter;
}

namespace DuduverudIzeriv {

// One complete set of graphics settings.
struct GraphicQualityPattern {
  int graphicQuality = 0;  // engine quality level; shadows on above 1
  int antialiasingLevel = 0;
  int probesLevel = 0;
  bool toneMappingLevel = false;
  bool bloomLevel = false;
  bool lensAbbetrationLevel = false;
  int ambientOcclusionLevel = 0;
  int screenSpaceReflectionLevel = 0;
  int shadersLevel = 2;  // 0: no grid
};

class GraphicQualityManager : public engine::Component {
 public:
  // The light version runs with reduced graphics: when asked for, or on an OpenGL ES 2 class
  // device (read from the drawing context once one is current).
  static inline bool isLiteVersion = false;
  static bool IsLiteVersion();
  // Whether meshes and textures are unloaded when no longer needed.
  static inline bool IsMeshesAndTexturesUnload = true;
  static constexpr const char* kAutoQualityKey = "AutoQuality";

  float timeComputation = 5;  // seconds of the frame-rate measurement
  std::vector<GraphicQualityPattern> patterns;  // best first
  int fps = 0;
  int currentPattren = -1;
  bool inited = false;
  bool while2d = false;
  bool measureAtStart = false;
  engine::Handle<engine::FrameRateCounter> counter;  // the world's counter when not set
  // The level last chosen (-1 none) and whether a measurement runs.
  int qualityLevel = -1;
  bool measuring = false;

  static GraphicQualityManager* Find();

  // Marks the choice made, stores "AutoQuality" = 1, stops a measurement and applies the pattern.
  void SetQualityLevel(int level);
  // Stops a running measurement and starts a new one.
  void LaucnchFpsCounter();
  // The pattern index for `fps` (see the band table) applied and logged.
  void SwitchGraphicQualityLevel();
  static int LevelForFps(int fps, bool in2d);
  // Clamped into the pattern list; nothing without patterns.
  void SetPattern(int level);
  void SetPattern(const GraphicQualityPattern& pattern);
  // The pattern's values applied and shown by the graphics menu: shadows above level 1, the
  // engine level, all post effects on, the effects' levels and switches, and for shaders level 0
  // the phone default materials without the grid.
  void SetGraphicQuality(int graphicQuality, int antialiasingLevel, int probesLevel, bool toneMapping, bool bloom,
                         bool lensAbbetration, int ambientOcclusionLevel, int screenSpaceReflectionLevel, int shadersLevel);
  // The frame-rate counter shown (normal mode) or off.
  void SetActiveFPSCounter(bool active);
  // Off for good: the counter disabled, the choice marked made, a measurement stopped.
  void DisableFPSCounter();
  void ResetAutoGraphicsFlag();

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  engine::Task GetFPSCounter();
  engine::FrameRateCounter* Counter();
  engine::TaskHandle getFPSCounter_;
};

}  // namespace DuduverudIzeriv

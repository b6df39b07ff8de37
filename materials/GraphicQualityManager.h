#pragma once
// GraphicQualityManager: picks a quality pattern, either from a level the user chose or from the
// frame rate measured over `timeComputation` seconds (the frame-rate counter counts in the
// background meanwhile and is switched off afterwards). A measurement logs
// "[AutoGraphicQualityResult] fps: {0} level: {1}" and stores "AutoQuality" = 1.
// The frame rate is read from the frames' real durations (the process's clock, not the world's
// stepped time, which a scripted run steps in fixed 1/60 s): the first `settleSeconds` of a
// measurement are left out (start-up's model arrivals and first uploads), then the median frame
// of `timeComputation` seconds gives the rate, so single slow frames do not pick a lower level.
// A level picked by measurement follows the scene: once the renderers grow by `growthFactor`
// (and at least `growthMinimum`) past the count measured at, the rate is measured again; a level
// the user chose (the guide or the graphics menu) stays as chosen.
// Lifecycle: OnCreate reads "IsMeshesAndTexturesUnload"; OnStart measures once when
// `measureAtStart` and no level was ever chosen ("AutoQuality" absent); OnUpdate watches the
// scene's growth.

#include <functional>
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
  // 1 while the stored level is the measured one (it follows the scene's growth), 0 once chosen.
  static constexpr const char* kMeasuredQualityKey = "AutoQualityMeasured";

  float timeComputation = 5;  // seconds of the frame-rate measurement
  float settleSeconds = 3;    // real seconds left out at the start of a measurement
  float growthFactor = 1.5f;  // renderers grown by this factor since the measurement: measured again
  int growthMinimum = 50;     // … and by at least this many
  // Real seconds (the process's steady clock when empty); a test hands its own.
  std::function<double()> realClock;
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
  // The rounded rate of the median of real frame durations (seconds); 0 for none.
  static int FpsOfFrameTimes(std::vector<double> seconds);
  // Whether the level in force is a measured one that follows the scene's growth.
  bool FollowsScene() const { return followsScene_; }
  // The renderers counted when the level was last measured.
  int MeasuredRenderers() const { return measuredRenderers_; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  engine::Task GetFPSCounter();
  engine::FrameRateCounter* Counter();
  double RealNow() const;
  static int CountRenderers();
  engine::TaskHandle getFPSCounter_;
  bool followsScene_ = false;
  int measuredRenderers_ = 0;
  int appliedEngineLevel_ = -1;
  int framesToGrowthCheck_ = 0;
};

}  // namespace DuduverudIzeriv

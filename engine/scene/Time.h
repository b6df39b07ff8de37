#pragma once
// Time of the current world: game time (scaled), unscaled time, fixed steps and real time.
// All values are seconds and advance only when the world steps a frame.

#include <cstdint>

namespace engine {

struct TimeState {
  double time = 0;             // game time at the start of this frame
  float deltaTime = 0;         // game seconds of this frame (real delta × time scale)
  float timeScale = 1;
  double unscaledTime = 0;
  float unscaledDeltaTime = 0;
  double fixedTime = 0;        // start of the latest fixed step
  float fixedDeltaTime = 0.02f;
  double realtimeSinceStartup = 0;
  std::int64_t frameCount = 0;
  bool inFixedStep = false;
};

class Time {
 public:
  static float GetTime();
  static double GetTimeAsDouble();
  static float DeltaTime();
  static float TimeScale();
  static void SetTimeScale(float scale);
  static float UnscaledTime();
  static float UnscaledDeltaTime();
  static float FixedTime();
  static float FixedDeltaTime();
  static float RealtimeSinceStartup();
  static std::int64_t FrameCount();
};

}  // namespace engine

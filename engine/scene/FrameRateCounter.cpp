/*
 * Counts frames and sums their unscaled time until the window is full, then stores the rate and
 * begins again.
 */
#include "engine/scene/FrameRateCounter.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace engine {

FrameRateCounter* FrameRateCounter::Find() {
  World* world = World::CurrentOrNull();
  return world ? world->FindObjectOfType<FrameRateCounter>(true) : nullptr;
}

void FrameRateCounter::SetMode(int mode) {
  const int next = mode == Background || mode == Visible ? mode : Off;
  // Switching between Background and Visible keeps the running window.
  if (mode_ == Off && next != Off) Restart();
  mode_ = next;
}

void FrameRateCounter::SetMeasureEnabled(bool enabled) {
  if (enabled && !measure_) Restart();
  measure_ = enabled;
}

void FrameRateCounter::Restart() {
  frames_ = 0;
  elapsed_ = 0;
}

void FrameRateCounter::OnUpdate() {
  if (mode_ == Off || !measure_) return;
  ++frames_;
  elapsed_ += Time::UnscaledDeltaTime();
  const double window = std::max(0.05, static_cast<double>(windowSeconds));
  if (elapsed_ < window) return;
  // Divided by the time really summed, since the last frame can overshoot the window: 30 frames in
  // 0.512 s give 58.6, kept as 59.
  lastFps_ = static_cast<int>(std::lround(frames_ / elapsed_));
  Restart();
}

}  // namespace engine

/*
 * Answers time queries from the current world's TimeState, which the single setter also writes.
 */
#include "engine/scene/Time.h"

#include "engine/scene/World.h"

namespace engine {

namespace {
// With no current world, readers get the defaults: time 0, scale 1, fixed step 0.02.
const TimeState& State() {
  static const TimeState kNone;
  World* w = World::CurrentOrNull();
  return w ? w->GetTimeState() : kNone;
}
}  // namespace

float Time::GetTime() { return static_cast<float>(State().time); }
double Time::GetTimeAsDouble() { return State().time; }
// Inside a fixed step this is the fixed step's length, so the same movement code works in both.
float Time::DeltaTime() { return State().inFixedStep ? State().fixedDeltaTime : State().deltaTime; }
float Time::TimeScale() { return State().timeScale; }
void Time::SetTimeScale(float scale) {
  // A negative scale is stored as 0; without a world the call does nothing.
  if (World* w = World::CurrentOrNull()) w->GetTimeState().timeScale = scale < 0 ? 0 : scale;
}
float Time::UnscaledTime() { return static_cast<float>(State().unscaledTime); }
float Time::UnscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::FixedTime() { return static_cast<float>(State().fixedTime); }
float Time::FixedDeltaTime() { return State().fixedDeltaTime; }
float Time::RealtimeSinceStartup() { return static_cast<float>(State().realtimeSinceStartup); }
std::int64_t Time::FrameCount() { return State().frameCount; }

}  // namespace engine

#include "renders/orders/OctaneServerTimer.h"

#include <cmath>

#include "engine/scene/Time.h"

bool OctaneServerTimer::ReadyToShutDown(float time) {
  const float minutes = time / 60;
  const float hours = std::trunc(minutes / 60);
  const float remaining = hours * 60 - minutes + 60;  // minutes to the next full hour of running time
  return remaining <= minutesBeforeHour;
}

bool OctaneServerTimer::ReadyToShutDown() { return ReadyToShutDown(engine::Time::RealtimeSinceStartup()); }

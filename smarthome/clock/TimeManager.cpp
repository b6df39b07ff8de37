/*
 * Keeps the simulated time as a count of seconds and moves it once per gathered real second.
 * Advance runs from the frame callback, adds the speed to the count, refreshes the shared
 * timeOfDay record from it and hands that record to the subscribers. Setting or rewinding the time
 * changes the state without notifying anyone.
 */
#include "smarthome/clock/TimeManager.h"

#include <algorithm>

#include "engine/scene/Time.h"

namespace DuduverudIzeriv {

// The inner max keeps the upper bound at 1 or more even if _maxSpeedUp is 0 or negative, since
// std::clamp needs ordered bounds.
void TimeManager::SpeedUp() { _speedUp = std::clamp(_speedUp + 1, 1, std::max(1, _maxSpeedUp)); }

void TimeManager::SlowDown() { _speedUp = std::clamp(_speedUp - 1, 1, std::max(1, _maxSpeedUp)); }

// Unlike the stepping methods this accepts 0: the ticks and notifications go on, but the time
// stands still.
void TimeManager::SetSpeed(int value) { _speedUp = std::clamp(value, 0, std::max(0, _maxSpeedUp)); }

void TimeManager::SetTime(float hours, float minutes, float seconds) {
  timeOfDay.Hours = hours;
  timeOfDay.Minutes = minutes;
  timeOfDay.Seconds = seconds;
  _currentTimeInSeconds = WrapDaySeconds(hours * 3600 + minutes * 60 + seconds);
}

void TimeManager::ApplyComputerLocalRealTime() {
  const engine::DateTime now = engine::Clock::LocalNow();
  _currentTimeInSeconds =
      static_cast<float>(now.hour * 3600 + now.minute * 60 + now.second) + static_cast<float>(now.millisecond) / 1000;
  timeOfDay.UpdateFromSeconds(_currentTimeInSeconds);
}

void TimeManager::RewindForward(float rewindInSeconds) {
  _currentTimeInSeconds = WrapDaySeconds(_currentTimeInSeconds + rewindInSeconds);
}

void TimeManager::RewindBackward(float rewindInSeconds) {
  _currentTimeInSeconds = WrapDaySeconds(_currentTimeInSeconds - rewindInSeconds);
}

std::chrono::duration<double> TimeManager::GetCurrentTimeSpan() const {
  return std::chrono::duration<double>(_currentTimeInSeconds);
}

engine::DateTime TimeManager::GetCurrentTime() const {
  return engine::DateTime::FromTicks(static_cast<std::int64_t>(static_cast<double>(_currentTimeInSeconds) * 1e7));
}

void TimeManager::Advance(float frameSeconds) {
  if (!_tickTime) return;
  _deltaTime += frameSeconds;
  if (_deltaTime < 1) return;
  _deltaTime = 0;
  _currentTimeInSeconds += static_cast<float>(_speedUp);
  timeOfDay.UpdateFromSeconds(_currentTimeInSeconds);
  onUpdateTime.Invoke(timeOfDay);
}

void TimeManager::OnUpdate() { Advance(engine::Time::DeltaTime()); }

}  // namespace DuduverudIzeriv

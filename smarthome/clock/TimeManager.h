#pragma once
// TimeManager: the planner's simulated clock, one per scene. It starts paused at midnight; while
// it runs, each gathered real second moves it by the speed (1 .. _maxSpeedUp simulated seconds)
// and tells its subscribers the new time of day, always the same TimeOfDay record. The time wraps
// around midnight both ways. Main thread only; steps in the frame callbacks of its scene object.

#include <chrono>

#include "core/base/Singleton.h"
#include "engine/core/Clock.h"
#include "engine/core/Event.h"
#include "smarthome/model/TimeOfDay.h"

namespace DuduverudIzeriv {

class TimeManager : public Singleton<TimeManager> {
 public:
  using Listener = engine::Delegate<void(TimeOfDay&)>;

  int _rewindStep = 60;   // seconds moved by the rewinds without argument
  int _maxSpeedUp = 10;   // the highest speed
  int _speedUpValue = 60;  // a scene setting nothing reads

  TimeOfDay timeOfDay;  // the current time of day; the record every step hands out
  engine::Event<TimeOfDay&> onUpdateTime;

  bool TickTime() const { return _tickTime; }
  float CurrentTimeInSeconds() const { return _currentTimeInSeconds; }
  int Speed() const { return _speedUp; }

  void Play() { _tickTime = true; }
  void Pause() { _tickTime = false; }
  void SpeedUp();
  void SlowDown();
  void SetSpeed(int value);
  void SetTime(float hours, float minutes, float seconds);
  void ApplyComputerLocalRealTime();
  void RewindForward() { RewindForward(static_cast<float>(_rewindStep)); }
  void RewindBackward() { RewindBackward(static_cast<float>(_rewindStep)); }
  void RewindForward(float rewindInSeconds);
  void RewindBackward(float rewindInSeconds);
  void AddListener(const Listener& callback) { onUpdateTime.Add(callback); }
  void RemoveListener(const Listener& callback) { onUpdateTime.Remove(callback); }
  std::chrono::duration<double> GetCurrentTimeSpan() const;
  // The simulated time on the calendar's first day.
  engine::DateTime GetCurrentTime() const;

  // One frame of `frameSeconds`: a step once a whole second has gathered (the rest is dropped).
  void Advance(float frameSeconds);

 protected:
  void OnUpdate() override;

 private:
  float _currentTimeInSeconds = 0;
  bool _tickTime = false;
  float _deltaTime = 0;
  int _speedUp = 1;
};

}  // namespace DuduverudIzeriv

#pragma once
// OctaneServerTimer: for render nodes billed by the hour, whether the node may shut down now: at
// most minutesBeforeHour minutes are left of the running hour.

class OctaneServerTimer {
 public:
  OctaneServerTimer() = delete;

  static inline float minutesBeforeHour = 5;

  // `time`: seconds of running time.
  static bool ReadyToShutDown(float time);
  // With the real seconds since the start.
  static bool ReadyToShutDown();
};

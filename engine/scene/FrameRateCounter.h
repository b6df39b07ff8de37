#pragma once
// FrameRateCounter: counts the frames of its world over half-second windows of unscaled time and
// keeps the last frame rate as a whole number. Modes: off (0; counts nothing), counting in the
// background (1) and counting with display (2; a caller may show LastFps). Lifecycle: OnUpdate
// counts while the mode is not off and measurement is enabled.

#include "engine/scene/Component.h"

namespace engine {

class FrameRateCounter final : public Component {
 public:
  enum Mode { Off = 0, Background = 1, Visible = 2 };

  // The world's counter (the first one found), or null.
  static FrameRateCounter* Find();

  int GetMode() const { return mode_; }
  // Values outside 0..2 are taken as off. Switching on starts a fresh window.
  void SetMode(int mode);
  bool IsMeasureEnabled() const { return measure_; }
  void SetMeasureEnabled(bool enabled);
  // The frames per second of the last whole window, rounded; 0 before the first.
  int LastFps() const { return lastFps_; }
  // Length of one window in seconds (at least 0.05).
  float windowSeconds = 0.5f;

 protected:
  void OnUpdate() override;

 private:
  void Restart();
  int mode_ = Off;
  bool measure_ = true;
  int lastFps_ = 0;
  int frames_ = 0;
  double elapsed_ = 0;
};

}  // namespace engine

#pragma once
// SdlEvents: turns SDL input events into the input state's raw events — keys, mouse buttons
// 0 left / 1 right / 2 middle, mouse positions with the origin at the bottom left, wheel notches,
// typed UTF-8 text and touches with finger ids numbered from 0.

#include <unordered_map>

#include "engine/input/InputState.h"

union SDL_Event;

namespace engine {

class SdlEvents {
 public:
  // The drawable size in pixels (mouse y is flipped against the height).
  void SetSize(int width, int height) {
    width_ = width;
    height_ = height;
  }
  // False for an event that carries no input.
  bool Translate(const SDL_Event& event, InputState& state);

 private:
  int FingerIndex(long long fingerId, bool create);
  int width_ = 1, height_ = 1;
  std::unordered_map<long long, int> fingers_;
};

}  // namespace engine

#pragma once
// InputDriver: sends raw input to the current world's input state, as a device would. What it
// sends takes effect at the next frame's input phase (world.Step).
#include <string_view>

#include "engine/input/InputState.h"

namespace engine {

class InputDriver {
 public:
  InputDriver();
  explicit InputDriver(InputState& state) : state_(&state) {}

  void KeyDown(KeyCode key) { state_->QueueKey(key, true); }
  void KeyUp(KeyCode key) { state_->QueueKey(key, false); }
  // Down and up in the same frame.
  void Tap(KeyCode key);
  void MouseDown(int button) { state_->QueueMouseButton(button, true); }
  void MouseUp(int button) { state_->QueueMouseButton(button, false); }
  void MoveMouse(Vector2 position) {
    mouse_ = position;
    state_->QueueMouseMove(position);
  }
  void MoveMouseBy(Vector2 delta);
  void Scroll(float notches) { state_->QueueWheel(notches); }
  void Type(std::string_view utf8) { state_->QueueText(utf8); }
  void TouchDown(int fingerId, Vector2 position) { state_->QueueTouch(fingerId, position, TouchPhase::Began); }
  void TouchMove(int fingerId, Vector2 position) { state_->QueueTouch(fingerId, position, TouchPhase::Moved); }
  void TouchUp(int fingerId, Vector2 position) { state_->QueueTouch(fingerId, position, TouchPhase::Ended); }
  // Two fingers 0 and 1 placed symmetrically about `center` at `distance` apart (horizontal),
  // then, at each later call of PinchTo, moved to the new distance.
  void PinchBegin(Vector2 center, float distance);
  void PinchTo(Vector2 center, float distance);
  void PinchEnd(Vector2 center, float distance);
  void SetScreen(int width, int height, float dpi = 96) { state_->QueueScreenSize(width, height, dpi); }
  void SetSafeArea(Rect area) { state_->QueueSafeArea(area); }
  // A device with a gyroscope that reports `attitude`; SetNoGyroscope: a device without one.
  void SetGyroscope(Quaternion attitude) { state_->QueueGyroscope(true, attitude); }
  void SetNoGyroscope() { state_->QueueGyroscope(false, Quaternion::Identity()); }

 private:
  InputState* state_;
  Vector2 mouse_;
};

}  // namespace engine

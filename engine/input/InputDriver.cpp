/*
 * Builds taps, relative mouse moves and two-finger pinches from the single-event calls, which only
 * queue.
 */
#include "engine/input/InputDriver.h"

#include "engine/input/Input.h"

namespace engine {

InputDriver::InputDriver() : state_(&Input::State()) {
  const Vector3 p = state_->MousePosition();
  mouse_ = {p.x, p.y};
}

void InputDriver::Tap(KeyCode key) {
  KeyDown(key);
  KeyUp(key);
}

// Adds to mouse_, since queued moves have not reached the state yet: two calls of (5, 0) from x
// 100 end at 110.
void InputDriver::MoveMouseBy(Vector2 delta) {
  mouse_ = mouse_ + delta;
  MoveMouse(mouse_);
}

void InputDriver::PinchBegin(Vector2 center, float distance) {
  // Distance 100 about x 200 puts the fingers at 150 and 250.
  TouchDown(0, center - Vector2(distance * 0.5f, 0));
  TouchDown(1, center + Vector2(distance * 0.5f, 0));
}

void InputDriver::PinchTo(Vector2 center, float distance) {
  TouchMove(0, center - Vector2(distance * 0.5f, 0));
  TouchMove(1, center + Vector2(distance * 0.5f, 0));
}

void InputDriver::PinchEnd(Vector2 center, float distance) {
  TouchUp(0, center - Vector2(distance * 0.5f, 0));
  TouchUp(1, center + Vector2(distance * 0.5f, 0));
}

}  // namespace engine

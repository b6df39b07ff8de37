/*
 * Forwards static calls to the InputState that Input::State() finds, so callers need no reference
 * to a world. Screen and Cursor go through the same call and hold no data of their own. Reads give
 * what the last BeginFrame left, while the setters here change the state at once instead of going
 * through the event queue.
 */
#pragma once
// Input: static reads of the current world's input state for this frame.
#include <string>
#include <string_view>

#include "engine/input/InputState.h"

namespace engine {

class Input {
 public:
  // The referenced state is a member of the InputSystem component and lives only as long as that
  // component.
  static InputState& State();
  static bool GetKey(KeyCode key) { return State().GetKey(key); }
  static bool GetKeyDown(KeyCode key) { return State().GetKeyDown(key); }
  static bool GetKeyUp(KeyCode key) { return State().GetKeyUp(key); }
  static bool AnyKey() { return State().AnyKey(); }
  static bool AnyKeyDown() { return State().AnyKeyDown(); }
  static bool GetMouseButton(int button) { return State().GetMouseButton(button); }
  static bool GetMouseButtonDown(int button) { return State().GetMouseButtonDown(button); }
  static bool GetMouseButtonUp(int button) { return State().GetMouseButtonUp(button); }
  static Vector3 MousePosition() { return State().MousePosition(); }
  static Vector2 MouseScrollDelta() { return State().MouseScrollDelta(); }
  static float GetAxis(std::string_view name) { return State().GetAxis(name); }
  // Same value as GetAxis: InputState does no smoothing in either.
  static float GetAxisRaw(std::string_view name) { return State().GetAxisRaw(name); }
  static bool GetButton(std::string_view name) { return State().GetButton(name); }
  static bool GetButtonDown(std::string_view name) { return State().GetButtonDown(name); }
  static bool GetButtonUp(std::string_view name) { return State().GetButtonUp(name); }
  // The next BeginFrame clears this string, so copy it to keep the text longer.
  static const std::string& InputString() { return State().InputString(); }
  static int TouchCount() { return State().TouchCount(); }
  // An index out of range gives a default Touch, whose phase is Began; compare with TouchCount
  // first.
  static Touch GetTouch(int index) { return State().GetTouch(index); }
  static const TouchGestures& Gestures() { return State().Gestures(); }
  static const Gyroscope& Gyro() { return State().Gyro(); }
  static void SetGyroEnabled(bool enabled) { State().SetGyroEnabled(enabled); }
};

class Screen {
 public:
  static int Width() { return Input::State().ScreenWidth(); }
  static int Height() { return Input::State().ScreenHeight(); }
  static float Dpi() { return Input::State().Dpi(); }
  // The whole screen while no area of positive width has been applied.
  static Rect SafeArea() { return Input::State().SafeArea(); }
  static bool ResizedThisFrame() { return Input::State().ScreenResizedThisFrame(); }
};

class Cursor {
 public:
  static bool IsVisible() { return Input::State().CursorVisible(); }
  static void SetVisible(bool visible) { Input::State().SetCursorVisible(visible); }
  static void SetCursor(Handle<Object> texture, Vector2 hotSpot, CursorMode mode) {
    Input::State().SetCursor(std::move(texture), hotSpot, mode);
  }
  static void SetSystemCursor(SystemCursor shape) { Input::State().SetSystemCursor(shape); }
  static SystemCursor GetSystemCursor() { return Input::State().GetSystemCursor(); }
};

}  // namespace engine

#pragma once
// InputState: keys, mouse, axes, virtual buttons, typed text, touches, gestures, screen and
// cursor of one world. Raw events are queued between frames and applied by BeginFrame in the
// input phase, so "down" and "up" hold for exactly one frame.
#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"

namespace engine {

enum class CursorMode { Auto, ForceSoftware };
// The desktop's own pointer shapes, shown while no cursor texture is set.
enum class SystemCursor { Arrow, Hand, IBeam, SizeAll, Crosshair };

// The device's gyroscope: whether the device has one, whether the program switched it on, and the
// device's orientation it reports (identity while none is reported).
struct Gyroscope {
  bool supported = false;
  bool enabled = false;
  Quaternion attitude = Quaternion::Identity();
};

inline constexpr float kMouseAxisScale = 0.1f;  // "Mouse X"/"Mouse Y" per pixel of movement
inline constexpr float kWheelAxisScale = 0.1f;  // "Mouse ScrollWheel" per notch

class InputState {
 public:
  InputState();

  /* FRAME */
  // Applies the queued events: the input phase of each frame calls it.
  void BeginFrame();

  /* QUERIES (this frame) */
  // Held now, or went down this frame: a key pressed and released between two frames still
  // counts as held in the frame that sees it, so a quick chord (Ctrl down, Z down, Ctrl up)
  // is not lost.
  bool GetKey(KeyCode key) const { return held_.contains(key) || down_.contains(key); }
  bool GetKeyDown(KeyCode key) const { return down_.contains(key); }
  bool GetKeyUp(KeyCode key) const { return up_.contains(key); }
  // Any key or mouse button held / went down this frame.
  bool AnyKey() const;
  bool AnyKeyDown() const;
  bool GetMouseButton(int button) const;
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButtonUp(int button) const;
  Vector3 MousePosition() const { return {mousePosition_.x, mousePosition_.y, 0}; }
  Vector2 MouseDelta() const { return mouseDelta_; }
  // (0, notches) scrolled this frame.
  Vector2 MouseScrollDelta() const { return {0, wheelNotches_}; }
  bool MousePresent() const { return true; }
  // "Mouse X", "Mouse Y", "Mouse ScrollWheel", "Horizontal", "Vertical"; unknown names log an
  // error and give 0.
  float GetAxis(std::string_view name) const;
  float GetAxisRaw(std::string_view name) const { return GetAxis(name); }
  // Virtual buttons by name; unknown names log an error and give false.
  bool GetButton(std::string_view name) const;
  bool GetButtonDown(std::string_view name) const;
  bool GetButtonUp(std::string_view name) const;
  // Maps a virtual button to keys and mouse buttons (replacing an earlier mapping).
  void SetButton(std::string name, std::vector<KeyCode> keys, std::vector<int> mouseButtons = {});
  // UTF-8 text typed this frame.
  const std::string& InputString() const { return inputString_; }
  int TouchCount() const { return static_cast<int>(touches_.size()); }
  // Touch `index` of this frame; a default touch when out of range.
  Touch GetTouch(int index) const;
  const std::vector<Touch>& Touches() const { return touches_; }
  const TouchGestures& Gestures() const { return gestures_; }
  // The mouse acts as a single touch when no finger touches (phone profile).
  bool MouseAsTouch() const { return mouseAsTouch_; }
  void SetMouseAsTouch(bool on) { mouseAsTouch_ = on; }

  /* GYROSCOPE */
  const Gyroscope& Gyro() const { return gyro_; }
  bool SupportsGyroscope() const { return gyro_.supported; }
  // The program switches the gyroscope on or off; it stays off without one.
  void SetGyroEnabled(bool enabled) { gyro_.enabled = enabled && gyro_.supported; }

  /* SCREEN */
  int ScreenWidth() const { return screenWidth_; }
  int ScreenHeight() const { return screenHeight_; }
  float Dpi() const { return dpi_; }
  Rect SafeArea() const { return safeArea_.width > 0 ? safeArea_ : Rect(0, 0, float(screenWidth_), float(screenHeight_)); }
  // True in the frame whose BeginFrame saw a new screen size.
  bool ScreenResizedThisFrame() const { return resized_; }

  /* CURSOR */
  bool CursorVisible() const { return cursorVisible_; }
  void SetCursorVisible(bool visible) { cursorVisible_ = visible; }
  // Texture (empty: the system cursor), hot spot in texture pixels, mode.
  void SetCursor(Handle<Object> texture, Vector2 hotSpot, CursorMode mode);
  const Handle<Object>& CursorTexture() const { return cursorTexture_; }
  Vector2 CursorHotSpot() const { return cursorHotSpot_; }
  CursorMode GetCursorMode() const { return cursorMode_; }
  // The system pointer shape asked for; the window shows it.
  void SetSystemCursor(SystemCursor shape) { systemCursor_ = shape; }
  SystemCursor GetSystemCursor() const { return systemCursor_; }

  /* RAW EVENTS (queued until the next BeginFrame; the input driver sends them) */
  void QueueKey(KeyCode key, bool pressed);
  void QueueMouseButton(int button, bool pressed);
  void QueueMouseMove(Vector2 position);
  void QueueWheel(float notches);
  void QueueText(std::string_view utf8);
  // Finger down, move or up; a finger id that is not down ignores moves and ups.
  void QueueTouch(int fingerId, Vector2 position, TouchPhase phase);
  void QueueScreenSize(int width, int height, float dpi);
  void QueueSafeArea(Rect area);
  // The device has a gyroscope (or not) and reports this orientation; without one it is off.
  void QueueGyroscope(bool supported, Quaternion attitude);

 private:
  struct RawEvent {
    enum class Kind { Key, MouseButton, MouseMove, Wheel, Text, Touch, Screen, SafeArea, Gyro };
    Kind kind = Kind::Key;
    KeyCode key = KeyCode::None;
    int index = 0;  // mouse button or finger id
    bool pressed = false;
    Vector2 position;
    float value = 0;
    std::string text;
    TouchPhase phase = TouchPhase::Began;
    Rect rect;
    Quaternion rotation = Quaternion::Identity();
  };
  struct Finger {
    int id;
    Vector2 position;
    Vector2 previous;
    TouchPhase phase;
  };
  struct ButtonMap {
    std::vector<KeyCode> keys;
    std::vector<int> mouse;
  };
  void ApplyTouch(const RawEvent& e);
  void BuildTouches();
  void ComputeGestures(const std::vector<Finger>& previous);
  const ButtonMap* FindButton(std::string_view name) const;
  bool GetButtonHeldBefore(const ButtonMap& map) const;

  std::vector<RawEvent> queue_;
  std::set<KeyCode> held_, down_, up_;
  std::array<bool, 3> mouseHeld_{}, mouseDown_{}, mouseUp_{};
  Vector2 mousePosition_, mouseDelta_;
  bool mouseKnown_ = false;  // a position has been reported
  float wheelNotches_ = 0;
  std::string inputString_;
  std::map<std::string, ButtonMap, std::less<>> buttons_;
  std::vector<Finger> fingers_;
  std::vector<Touch> touches_;
  TouchGestures gestures_;
  bool mouseAsTouch_ = true;
  bool mousePressFromTouch_ = false;
  int screenWidth_ = 1920, screenHeight_ = 1080;
  float dpi_ = 96;
  Rect safeArea_;
  bool resized_ = false;
  Gyroscope gyro_;
  bool cursorVisible_ = true;
  Handle<Object> cursorTexture_;
  Vector2 cursorHotSpot_;
  CursorMode cursorMode_ = CursorMode::Auto;
  SystemCursor systemCursor_ = SystemCursor::Arrow;
};

}  // namespace engine

/*
 * Turns queued raw events into one frame's answers to input queries. The Queue methods only append
 * to queue_; BeginFrame clears the last frame's edges, replays the events in order, then derives
 * the mouse delta, the touches and the gestures, in that order because each needs the one before.
 * Fingers and mouse feed each other: the first finger presses the left mouse button, and a held
 * left button can stand in as a touch.
 */
#include "engine/input/InputState.h"

#include <cmath>
#include <set>
#include <utility>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

bool ValidMouseButton(int button) { return button >= 0 && button < 3; }

// Either key of a side counts once and opposite sides cancel: RightArrow with D gives 1, D with A
// gives 0.
float KeyAxis(const std::set<KeyCode>& held, KeyCode plus1, KeyCode plus2, KeyCode minus1, KeyCode minus2) {
  float v = 0;
  if (held.contains(plus1) || held.contains(plus2)) v += 1;
  if (held.contains(minus1) || held.contains(minus2)) v -= 1;
  return v;
}

// Names already reported as unknown, so that a per-frame poll logs once.
bool FirstReport(std::string_view name) {
  // One set serves axes and buttons of every InputState, so a name is logged once per run.
  // std::less<> allows the lookup by string_view without building a string.
  static std::set<std::string, std::less<>> reported;
  if (reported.contains(name)) return false;
  reported.emplace(name);
  return true;
}

}  // namespace

InputState::InputState() {
  // Keys come first, then mouse buttons; any one of them presses the virtual button. As the first
  // finger presses mouse button 0, a touch also triggers Fire1.
  buttons_["Fire1"] = {{KeyCode::LeftControl}, {0}};
  buttons_["Fire2"] = {{KeyCode::LeftAlt}, {1}};
  buttons_["Fire3"] = {{KeyCode::LeftShift}, {2}};
  buttons_["Submit"] = {{KeyCode::Return}, {}};
  buttons_["Cancel"] = {{KeyCode::Escape}, {}};
  buttons_["Jump"] = {{KeyCode::Space}, {}};
}

void InputState::BeginFrame() {
  down_.clear();
  up_.clear();
  mouseDown_ = {};
  mouseUp_ = {};
  wheelNotches_ = 0;
  inputString_.clear();
  resized_ = false;
  const Vector2 previousMouse = mousePosition_;
  const bool mouseWasKnown = mouseKnown_;

  // Fingers lifted last frame are gone; the others start the frame still.
  std::erase_if(fingers_, [](const Finger& f) { return f.phase == TouchPhase::Ended || f.phase == TouchPhase::Canceled; });
  for (Finger& f : fingers_) {
    // Set once per frame, so several moves in one batch add up in the touch's delta: 10 to 12 to
    // 15 gives 5.
    f.previous = f.position;
    f.phase = TouchPhase::Stationary;
  }
  // Taken after lifted fingers are gone and before new ones land, so ComputeGestures can tell
  // which fingers were already down.
  const std::vector<Finger> previousFingers = fingers_;

  std::vector<RawEvent> events;
  // The swap leaves queue_ empty, so events put back below keep their place ahead of whatever is
  // queued later.
  events.swap(queue_);
  // A pointer move away from where a mouse press of the same batch went down waits for the next
  // frame, with all that comes after it: the frame of a press sees the pointer where the button
  // went down, also when the hand moved on at once (a quick drag started on a piece picks the
  // piece). A report of the pointer where it already is changes nothing and is taken at once, so
  // a click whose window system repeats the position after the press stays a click of one frame.
  bool pressedThisBatch = false;
  for (auto it = events.begin(); it != events.end(); ++it) {
    const RawEvent& e = *it;
    if (e.kind == RawEvent::Kind::MouseMove && pressedThisBatch && (e.position - mousePosition_).SqrMagnitude() > 0) {
      // Example: press at (100, 100), move to (110, 100), release. This frame ends with the button
      // held at (100, 100); the next one sees a delta of 10 and the release.
      queue_.insert(queue_.begin(), it, events.end());
      break;
    }
    switch (e.kind) {
      case RawEvent::Kind::Key:
        if (e.pressed) {
          // Only a change of held_ makes an edge, so repeated presses of a held key give no second
          // down. A press and release in one batch leave the key in both down_ and up_.
          if (held_.insert(e.key).second) down_.insert(e.key);
        } else if (held_.erase(e.key) > 0) {
          up_.insert(e.key);
        }
        break;
      case RawEvent::Kind::MouseButton:
        if (e.pressed && !mouseHeld_[e.index]) {
          mouseHeld_[e.index] = true;
          mouseDown_[e.index] = true;
          pressedThisBatch = true;
        } else if (!e.pressed && mouseHeld_[e.index]) {
          mouseHeld_[e.index] = false;
          mouseUp_[e.index] = true;
        }
        break;
      case RawEvent::Kind::MouseMove:
        mousePosition_ = e.position;
        mouseKnown_ = true;
        break;
      case RawEvent::Kind::Wheel:
        wheelNotches_ += e.value;
        break;
      case RawEvent::Kind::Text:
        inputString_ += e.text;
        break;
      case RawEvent::Kind::Touch:
        ApplyTouch(e);
        break;
      case RawEvent::Kind::Screen:
        if (e.index != screenWidth_ || static_cast<int>(e.value) != screenHeight_) resized_ = true;
        screenWidth_ = e.index;
        screenHeight_ = static_cast<int>(e.value);
        if (e.rect.width > 0) dpi_ = e.rect.width;
        break;
      case RawEvent::Kind::SafeArea:
        safeArea_ = e.rect;
        break;
      case RawEvent::Kind::Gyro:
        gyro_.supported = e.pressed;
        gyro_.attitude = e.pressed ? e.rotation : Quaternion::Identity();
        if (!e.pressed) gyro_.enabled = false;
        break;
    }
  }
  // The first position reported is where the pointer is, not a movement from the origin: a drag
  // that starts the pointer's life moves the view by what the pointer moved, no more.
  mouseDelta_ = mouseWasKnown ? mousePosition_ - previousMouse : Vector2::Zero();
  // A lifted finger stays in fingers_ for its last frame, so the flag falls in the frame after.
  // From then on a press made by a real mouse is not taken for a finger's.
  if (fingers_.empty()) mousePressFromTouch_ = false;
  BuildTouches();
  ComputeGestures(previousFingers);
}

// Applies one finger event. The finger at the front of fingers_ is the primary one and also drives
// the mouse position. A lifted finger stays listed until the next BeginFrame, so its Ended phase
// can be read for one frame.
void InputState::ApplyTouch(const RawEvent& e) {
  auto it = std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.id == e.index; });
  const bool primary = !fingers_.empty() && it == fingers_.begin();
  if (e.phase == TouchPhase::Began) {
    if (it != fingers_.end()) return;
    const bool first = fingers_.empty();
    fingers_.push_back(Finger{e.index, e.position, e.position, TouchPhase::Began});
    if (first) {  // the first finger also presses the left mouse button
      mousePosition_ = e.position;
      mouseKnown_ = true;
      // A button already held by the mouse stays the mouse's: the flag is not set, and lifting the
      // finger does not release it.
      if (!mouseHeld_[0]) {
        mouseHeld_[0] = mouseDown_[0] = true;
        mousePressFromTouch_ = true;
      }
    }
    return;
  }
  if (it == fingers_.end() || it->phase == TouchPhase::Ended || it->phase == TouchPhase::Canceled) return;
  it->position = e.position;
  if (e.phase == TouchPhase::Moved || e.phase == TouchPhase::Stationary) {
    // Began wins over Moved within a frame, so a finger that lands and moves at once still shows
    // its landing.
    if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
  } else {
    it->phase = e.phase;
  }
  if (primary) {
    mousePosition_ = e.position;
    mouseKnown_ = true;
    const bool lifted = e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled;
    if (lifted && mousePressFromTouch_ && mouseHeld_[0]) {
      mouseHeld_[0] = false;
      mouseUp_[0] = true;
    }
  }
}

// Real fingers take precedence; without them the left button becomes touch 0 if mouseAsTouch_ is
// on. mouseUp_ is tested too, because on release mouseHeld_ is already false and the Ended touch
// would be missing.
void InputState::BuildTouches() {
  touches_.clear();
  if (!fingers_.empty()) {
    for (const Finger& f : fingers_) touches_.push_back(Touch{f.id, f.position, f.position - f.previous, f.phase});
    return;
  }
  if (!mouseAsTouch_ || !(mouseHeld_[0] || mouseUp_[0])) return;
  TouchPhase phase = mouseDown_[0] ? TouchPhase::Began
                     : mouseUp_[0] ? TouchPhase::Ended
                     : mouseDelta_.SqrMagnitude() > 0 ? TouchPhase::Moved
                                                      : TouchPhase::Stationary;
  // Zero in the frame of the press: the pointer's way to the press point is not part of a drag.
  touches_.push_back(Touch{0, mousePosition_, mouseDown_[0] ? Vector2::Zero() : mouseDelta_, phase});
}

void InputState::ComputeGestures(const std::vector<Finger>& previous) {
  gestures_ = TouchGestures{};
  if (touches_.empty()) return;
  Vector2 sum;
  for (const Touch& t : touches_) sum = sum + t.deltaPosition;
  // Fingers moving apart evenly cancel out: -50 and 50 give a mean of 0, so a pure pinch does not
  // drag.
  gestures_.dragDelta = sum / static_cast<float>(touches_.size());
  gestures_.scaledDragDelta = screenHeight_ > 0 ? gestures_.dragDelta / static_cast<float>(screenHeight_) : Vector2::Zero();
  if (touches_.size() == 1) {
    gestures_.singlePointerDistance = touches_[0].deltaPosition.Magnitude();
    return;
  }
  // Pinch and twist need the first two fingers in both frames.
  auto was = [&](int id) { return std::any_of(previous.begin(), previous.end(), [id](const Finger& f) { return f.id == id; }); };
  const Touch& a = touches_[0];
  const Touch& b = touches_[1];
  if (!was(a.fingerId) || !was(b.fingerId)) return;
  const Vector2 now = b.position - a.position;
  // Last frame's separation, recovered by taking each finger's delta back. Going from 100 to 200
  // pixels apart gives a pinchScale of 2; fingers that coincided before keep the neutral 1.
  const Vector2 before = (b.position - b.deltaPosition) - (a.position - a.deltaPosition);
  const float beforeLength = before.Magnitude();
  if (beforeLength > 0) gestures_.pinchScale = now.Magnitude() / beforeLength;
  // Atan2 jumps at half a turn: a pair going from 179 to -179 degrees gives a raw -358, which
  // DeltaAngle brings to 2.
  const float turn = Mathf::Atan2(now.y, now.x) - Mathf::Atan2(before.y, before.x);
  gestures_.twistAngle = Mathf::DeltaAngle(0, turn * Mathf::kRad2Deg);
}

bool InputState::AnyKey() const {
  return !held_.empty() || !down_.empty() || mouseHeld_[0] || mouseHeld_[1] || mouseHeld_[2];
}

bool InputState::AnyKeyDown() const {
  return !down_.empty() || mouseDown_[0] || mouseDown_[1] || mouseDown_[2];
}

bool InputState::GetMouseButton(int button) const { return ValidMouseButton(button) && mouseHeld_[button]; }
bool InputState::GetMouseButtonDown(int button) const { return ValidMouseButton(button) && mouseDown_[button]; }
bool InputState::GetMouseButtonUp(int button) const { return ValidMouseButton(button) && mouseUp_[button]; }

float InputState::GetAxis(std::string_view name) const {
  if (name == "Mouse X") return mouseDelta_.x * kMouseAxisScale;
  if (name == "Mouse Y") return mouseDelta_.y * kMouseAxisScale;
  if (name == "Mouse ScrollWheel") return wheelNotches_ * kWheelAxisScale;
  if (name == "Horizontal") return KeyAxis(held_, KeyCode::RightArrow, KeyCode::D, KeyCode::LeftArrow, KeyCode::A);
  if (name == "Vertical") return KeyAxis(held_, KeyCode::UpArrow, KeyCode::W, KeyCode::DownArrow, KeyCode::S);
  if (FirstReport(name)) Log::Error("Input axis \"" + std::string(name) + "\" is not set up");
  return 0;
}

const InputState::ButtonMap* InputState::FindButton(std::string_view name) const {
  auto it = buttons_.find(name);
  if (it != buttons_.end()) return &it->second;
  if (FirstReport(name)) Log::Error("Input button \"" + std::string(name) + "\" is not set up");
  return nullptr;
}

bool InputState::GetButton(std::string_view name) const {
  const ButtonMap* map = FindButton(name);
  if (!map) return false;
  for (KeyCode k : map->keys)
    if (GetKey(k)) return true;
  for (int m : map->mouse)
    if (GetMouseButton(m)) return true;
  return false;
}

// Several inputs act as one button: with LeftControl already held for Fire1, a click of mouse
// button 0 gives no second down.
bool InputState::GetButtonDown(std::string_view name) const {
  const ButtonMap* map = FindButton(name);
  if (!map || GetButtonHeldBefore(*map)) return false;
  for (KeyCode k : map->keys)
    if (GetKeyDown(k)) return true;
  for (int m : map->mouse)
    if (GetMouseButtonDown(m)) return true;
  return false;
}

// Tests held_ rather than GetKey, which is also true for a key in down_ and would hide the release
// of a quick tap.
bool InputState::GetButtonUp(std::string_view name) const {
  const ButtonMap* map = FindButton(name);
  if (!map) return false;
  // Still held at the end of the frame's events: not up (a tap within the frame is both).
  for (KeyCode k : map->keys)
    if (held_.contains(k)) return false;
  for (int m : map->mouse)
    if (GetMouseButton(m)) return false;
  for (KeyCode k : map->keys)
    if (GetKeyUp(k)) return true;
  for (int m : map->mouse)
    if (GetMouseButtonUp(m)) return true;
  return false;
}

bool InputState::GetButtonHeldBefore(const ButtonMap& map) const {
  // Held last frame by an input that neither went down nor up this frame.
  for (KeyCode k : map.keys)
    if (GetKey(k) && !GetKeyDown(k)) return true;
  for (int m : map.mouse)
    if (GetMouseButton(m) && !GetMouseButtonDown(m)) return true;
  return false;
}

void InputState::SetButton(std::string name, std::vector<KeyCode> keys, std::vector<int> mouseButtons) {
  std::erase_if(mouseButtons, [](int b) { return !ValidMouseButton(b); });
  buttons_[std::move(name)] = ButtonMap{std::move(keys), std::move(mouseButtons)};
}

Touch InputState::GetTouch(int index) const {
  if (index < 0 || index >= TouchCount()) return Touch{};
  return touches_[static_cast<std::size_t>(index)];
}

void InputState::SetCursor(Handle<Object> texture, Vector2 hotSpot, CursorMode mode) {
  cursorTexture_ = std::move(texture);
  cursorHotSpot_ = hotSpot;
  cursorMode_ = mode;
}

void InputState::QueueKey(KeyCode key, bool pressed) {
  RawEvent e;
  e.kind = RawEvent::Kind::Key;
  e.key = key;
  e.pressed = pressed;
  queue_.push_back(std::move(e));
}

void InputState::QueueMouseButton(int button, bool pressed) {
  // BeginFrame indexes its three-element arrays with this number unchecked, so other values must
  // stop here.
  if (!ValidMouseButton(button)) return;
  RawEvent e;
  e.kind = RawEvent::Kind::MouseButton;
  e.index = button;
  e.pressed = pressed;
  queue_.push_back(std::move(e));
}

void InputState::QueueMouseMove(Vector2 position) {
  RawEvent e;
  e.kind = RawEvent::Kind::MouseMove;
  e.position = position;
  queue_.push_back(std::move(e));
}

void InputState::QueueWheel(float notches) {
  RawEvent e;
  e.kind = RawEvent::Kind::Wheel;
  e.value = notches;
  queue_.push_back(std::move(e));
}

void InputState::QueueText(std::string_view utf8) {
  RawEvent e;
  e.kind = RawEvent::Kind::Text;
  // Copied, as the caller's text may be gone by the next BeginFrame.
  e.text = std::string(utf8);
  queue_.push_back(std::move(e));
}

void InputState::QueueTouch(int fingerId, Vector2 position, TouchPhase phase) {
  RawEvent e;
  e.kind = RawEvent::Kind::Touch;
  e.index = fingerId;
  e.position = position;
  e.phase = phase;
  queue_.push_back(std::move(e));
}

// Width travels in index, height in value and dpi in rect.width. A dpi of 0 or less leaves the
// earlier one in force, while a size that is not positive drops the whole event.
void InputState::QueueScreenSize(int width, int height, float dpi) {
  if (width <= 0 || height <= 0) return;
  RawEvent e;
  e.kind = RawEvent::Kind::Screen;
  e.index = width;
  e.value = static_cast<float>(height);
  e.rect.width = dpi;
  queue_.push_back(std::move(e));
}

// An area of width 0 or less makes SafeArea() return the whole screen again.
void InputState::QueueSafeArea(Rect area) {
  RawEvent e;
  e.kind = RawEvent::Kind::SafeArea;
  e.rect = area;
  queue_.push_back(std::move(e));
}

}  // namespace engine

namespace engine {

// The supported flag travels in pressed; when it is false, BeginFrame stores identity instead of
// the attitude and switches the gyroscope off.
void InputState::QueueGyroscope(bool supported, Quaternion attitude) {
  RawEvent e;
  e.kind = RawEvent::Kind::Gyro;
  e.pressed = supported;
  e.rotation = attitude;
  queue_.push_back(std::move(e));
}

}  // namespace engine

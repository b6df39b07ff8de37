/*
 * Turns one SDL event at a time into queued input. Translate picks the event kind, maps keys and
 * buttons through the two helper tables, flips y to a bottom-left origin and queues the result.
 * Touches pass through FingerIndex, whose map lives from finger down to finger up. SetSize must be
 * kept current, because the flip and the touch scaling use the stored size.
 */
#include "engine/gfx/SdlEvents.h"

#include <SDL.h>

namespace engine {
namespace {

// The three ranges are mapped by offset, so KeyCode must number its letters, digits and function
// keys in a row as SDL does: SDLK_c is A plus 2. Keys without an entry give None and are not
// queued.
KeyCode KeyOf(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
  if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
  switch (k) {
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_RETURN: case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_MINUS: case SDLK_KP_MINUS: return KeyCode::Minus;
    case SDLK_PERIOD: return KeyCode::Period;
    case SDLK_EQUALS: case SDLK_KP_EQUALS: return KeyCode::Equals;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RALT: return KeyCode::RightAlt;
    case SDLK_LALT: return KeyCode::LeftAlt;
    default: return KeyCode::None;
  }
}

int ButtonOf(Uint8 b) {
  switch (b) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

}  // namespace

// Numbers are reused: with fingers 0 and 1 down, lifting 0 lets the next finger take 0 while the
// other keeps 1.
int SdlEvents::FingerIndex(long long fingerId, bool create) {
  if (auto it = fingers_.find(fingerId); it != fingers_.end()) return it->second;
  if (!create) return -1;
  // The lowest number no finger down uses.
  int index = 0;
  for (bool taken = true; taken;) {
    // The map has no order, so each candidate number is checked against the whole map again.
    taken = false;
    for (const auto& [id, i] : fingers_)
      if (i == index) taken = true;
    if (taken) ++index;
  }
  fingers_[fingerId] = index;
  return index;
}

bool SdlEvents::Translate(const SDL_Event& e, InputState& state) {
  const float h = static_cast<float>(height_);
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Auto-repeat is consumed without queueing, so a held key gives one press.
      if (e.key.repeat) return true;
      if (KeyCode k = KeyOf(e.key.keysym.sym); k != KeyCode::None) state.QueueKey(k, e.type == SDL_KEYDOWN);
      return true;
    case SDL_TEXTINPUT: state.QueueText(e.text.text); return true;
    case SDL_MOUSEMOTION:
      // SDL's mouse copies of touches are dropped, as the same contact arrives as finger events.
      if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
      state.QueueMouseMove({static_cast<float>(e.motion.x), h - static_cast<float>(e.motion.y)});
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID) return true;
      // The position goes first, so the button change applies where the click happened.
      state.QueueMouseMove({static_cast<float>(e.button.x), h - static_cast<float>(e.button.y)});
      if (int b = ButtonOf(e.button.button); b >= 0) state.QueueMouseButton(b, e.type == SDL_MOUSEBUTTONDOWN);
      return true;
    case SDL_MOUSEWHEEL: {
      float notches = static_cast<float>(e.wheel.y);
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
      state.QueueWheel(notches);
      return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // SDL gives touches as fractions from the top left: (0.25, 0.25) on 800 x 600 becomes (200,
      // 450).
      const Vector2 p{e.tfinger.x * static_cast<float>(width_), (1.0f - e.tfinger.y) * h};
      const auto id = static_cast<long long>(e.tfinger.fingerId);
      const int index = FingerIndex(id, e.type == SDL_FINGERDOWN);
      // A move or lift of a finger whose press was not recorded has no number and is dropped.
      if (index < 0) return true;
      const TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                               : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                        : TouchPhase::Moved;
      state.QueueTouch(index, p, phase);
      if (e.type == SDL_FINGERUP) fingers_.erase(id);
      return true;
    }
    default: return false;
  }
}

}  // namespace engine

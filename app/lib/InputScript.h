#pragma once
// InputScript: pointer input for a run of the program, read from a text file, so that a headless
// run can be driven like a user would (--input FILE). One event a line, before the frame given:
//   <frame> move <x> <y>        pointer to pixel (x, y), origin bottom-left
//   <frame> move-by <dx> <dy>   pointer moved by (dx, dy) pixels
//   <frame> down <button>       mouse button 0 (left), 1 (right) or 2 (middle) pressed
//   <frame> up <button>         released
//   <frame> scroll <notches>    wheel turned
//   <frame> key-down <key>      key pressed: a..z, 0..9, ctrl, shift, alt, delete, backspace,
//   <frame> key-up <key>        return, escape, space, tab, up, down, left, right; released
//   <frame> text <text>         the rest of the line typed (UTF-8)
//   <frame> size <w> <h>        the window resized to w × h pixels
// Frames count from 0; blank lines and lines starting with '#' are skipped.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputDriver.h"

namespace interior {

class InputScript {
 public:
  enum class Kind { Move, MoveBy, Down, Up, Scroll, KeyDown, KeyUp, Text, Size };
  struct Event {
    long long frame = 0;
    Kind kind = Kind::Move;
    float x = 0, y = 0;  // position, delta or notches (x)
    int button = 0;
    engine::KeyCode key = engine::KeyCode::None;
    std::string text;
  };

  // Nothing, with `error` naming the line, for text that is not a script.
  static std::optional<InputScript> Parse(std::string_view text, std::string& error);
  // Sends the events of `frame` to the input state; they take effect in that frame.
  void Send(long long frame, engine::InputDriver& drive) const;
  const std::vector<Event>& Events() const { return events_; }

 private:
  std::vector<Event> events_;
};

}  // namespace interior

#pragma once
// InputScript: input for a run of the program, read from a text file, so that a headless run can
// be driven as a user would (--input FILE). One step a line; a line may start with the frame it
// happens in (frames count from 0, the events take effect in that frame), else it happens at the
// frame of the line before it (0 at the start):
//   [<frame>] move <x> <y>            pointer to pixel (x, y), origin bottom-left
//   [<frame>] move-by <dx> <dy>       pointer moved by (dx, dy) pixels
//   [<frame>] down <button>           mouse button 0 (left), 1 (right) or 2 (middle) pressed
//   [<frame>] up <button>             released
//   [<frame>] scroll <notches>        wheel turned
//   [<frame>] drag <button> <x0> <y0> <x1> <y1> [<frames>]
//                                     pointer to (x0, y0), pressed, moved to (x1, y1) in
//                                     <frames> steps (6 by default), one a frame, released
//   [<frame>] key-down <key>          a key pressed; key-up <key> released
//   [<frame>] tap <key>...            keys pressed and released in the same frame, in order
//                                     (a chord: "tap lctrl z" presses Ctrl, Z, then lets go)
//   [<frame>] hold <key> <frames>     a key pressed now and released that many frames later
//   [<frame>] text <text>             text typed (the rest of the line, UTF-8)
//   [<frame>] size <w> <h>            the window resized to w × h pixels
//   [<frame>] shot <name>             after that frame, a screenshot to <name> (".png" added
//                                     when missing; a relative name is in the script's folder)
//   wait <frames> | wait <seconds>s   the next line without a frame happens that much later
// Keys: a–z, 0–9, space, return, escape, backspace, tab, delete, up, down, left, right, home,
// end, f1–f12, lshift, rshift, lctrl, rctrl, lalt, ralt (shift, ctrl and alt are the left ones),
// minus, equals, period.
// Blank lines and lines starting with '#' are skipped.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputDriver.h"
#include "engine/input/KeyCode.h"

namespace interior {

class InputScript {
 public:
  enum class Kind { Move, MoveBy, Down, Up, Scroll, KeyDown, KeyUp, Text, Size, Shot };
  struct Event {
    long long frame = 0;
    Kind kind = Kind::Move;
    float x = 0, y = 0;  // position, delta or notches (x)
    int button = 0;
    engine::KeyCode key = engine::KeyCode::None;
    std::string text;  // typed text, or the screenshot's file
  };

  // The frames a second of the script counts ("wait 0.5s").
  static constexpr int kFramesPerSecond = 60;

  // Nothing, with `error` naming the line, for text that is not a script. Relative screenshot
  // names are taken in `folder`.
  static std::optional<InputScript> Parse(std::string_view text, std::string& error,
                                          const std::filesystem::path& folder = {});
  // Sends the input events of `frame` to the input state; they take effect in that frame.
  void Send(long long frame, engine::InputDriver& drive) const;
  // The screenshots to write after `frame`.
  std::vector<std::filesystem::path> ShotsAfter(long long frame) const;
  const std::vector<Event>& Events() const { return events_; }
  // The last frame any step happens in (-1 for an empty script).
  long long LastFrame() const;

  // The key a script names; None for a name it does not know.
  static engine::KeyCode KeyNamed(std::string_view name);

 private:
  std::vector<Event> events_;
};

}  // namespace interior

/*
 * Turns the text of an input script into a list of events sorted by frame, then hands them out one
 * frame at a time. Parse walks the lines with a running frame, which a leading number replaces and
 * wait and drag move on, and stops at the first bad line. Compound commands are broken into plain
 * presses, moves and releases here, so Send has one simple action for each event. Send passes a
 * frame's input on, while ShotsAfter returns the pictures due after that same frame. Both only
 * read the list, so any frame can be asked for again.
 */
#include "app/lib/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>
#include <utility>

#include "engine/gfx/RenderSystem.h"

namespace interior {

namespace {

using engine::KeyCode;

// The whole word must be a finite number: "12px" fails because reading stops before the end, and
// "inf" or "nan" fail the last test. `out` may already be changed when this returns false.
bool ToNumber(const std::string& word, float& out) {
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, out);
  return ec == std::errc() && ptr == end && std::isfinite(out);
}

// A number too large for long long fails through `ec`, a negative one through the last test.
bool ToFrame(const std::string& word, long long& out) {
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, out);
  return ec == std::errc() && ptr == end && out >= 0;
}

// Digits only, so a sign is refused here even where ToFrame would take it, as in "-0".
bool IsFrame(const std::string& word) {
  return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Frames to wait: a whole number of frames, or seconds with an "s" (rounded up to whole frames).
bool ToWait(const std::string& word, long long& out) {
  // A bare "s" is too short for this branch and fails in ToFrame.
  if (word.size() > 1 && word.back() == 's') {
    float seconds = 0;
    if (!ToNumber(word.substr(0, word.size() - 1), seconds) || seconds < 0 || seconds > 1e6f) return false;
    // The small amount taken off keeps a product that lands a hair above a whole number from
    // costing one more frame. "0.5s" gives 29.9999, so 30 frames; "0.01s" gives about 0.6, so 1;
    // "0s" stays 0.
    out = static_cast<long long>(std::ceil(seconds * static_cast<float>(InputScript::kFramesPerSecond) - 1e-4f));
    return true;
  }
  return ToFrame(word, out);
}

using Event = InputScript::Event;
using Kind = InputScript::Kind;

Event PointerEvent(Kind kind, float x, float y) {
  Event e;
  e.kind = kind;
  e.x = x;
  e.y = y;
  return e;
}

Event ButtonEvent(Kind kind, int button) {
  Event e;
  e.kind = kind;
  e.button = button;
  return e;
}

// The frame matters only to a caller that stores the event itself, as hold does; Parse's `add`
// overwrites it.
Event KeyEvent(Kind kind, KeyCode key, long long frame = 0) {
  Event e;
  e.frame = frame;
  e.kind = kind;
  e.key = key;
  return e;
}

Event TextEvent(Kind kind, std::string text) {
  Event e;
  e.kind = kind;
  e.text = std::move(text);
  return e;
}

}  // namespace

// Names are matched in lower case only. Letters, digits and function keys are found by offset,
// which relies on their KeyCode values being consecutive.
KeyCode InputScript::KeyNamed(std::string_view name) {
  if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z')
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (name[0] - 'a'));
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (name[0] - '0'));
  // A lone "f" was already taken as the letter. "f13" fails the range test, is not in the table
  // either, and ends as None.
  if (name.size() >= 2 && name.size() <= 3 && name[0] == 'f') {
    int n = 0;
    auto [ptr, ec] = std::from_chars(name.data() + 1, name.data() + name.size(), n);
    if (ec == std::errc() && ptr == name.data() + name.size() && n >= 1 && n <= 12)
      return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + n - 1);
  }
  static const std::pair<std::string_view, KeyCode> kNamed[] = {
      {"space", KeyCode::Space},        {"return", KeyCode::Return},       {"escape", KeyCode::Escape},
      {"backspace", KeyCode::Backspace}, {"tab", KeyCode::Tab},             {"delete", KeyCode::Delete},
      {"up", KeyCode::UpArrow},          {"down", KeyCode::DownArrow},      {"left", KeyCode::LeftArrow},
      {"right", KeyCode::RightArrow},    {"home", KeyCode::Home},           {"end", KeyCode::End},
      {"lshift", KeyCode::LeftShift},    {"rshift", KeyCode::RightShift},   {"lctrl", KeyCode::LeftControl},
      {"rctrl", KeyCode::RightControl},  {"lalt", KeyCode::LeftAlt},        {"ralt", KeyCode::RightAlt},
      {"shift", KeyCode::LeftShift},     {"ctrl", KeyCode::LeftControl},    {"alt", KeyCode::LeftAlt},
      {"minus", KeyCode::Minus},         {"equals", KeyCode::Equals},       {"period", KeyCode::Period},
  };
  for (const auto& [n, key] : kNamed)
    if (n == name) return key;
  return KeyCode::None;
}

std::optional<InputScript> InputScript::Parse(std::string_view text, std::string& error,
                                              const std::filesystem::path& folder) {
  InputScript script;
  std::istringstream lines{std::string(text)};
  std::string line;
  long long at = 0;  // the frame of a line without one
  for (int number = 1; std::getline(lines, line); ++number) {
    // Splitting into words would drop the '\r' of a Windows line end anyway, but text takes its
    // characters from the raw line and would type it.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    if (w.empty() || w.front().starts_with('#')) continue;
    auto fail = [&](const std::string& why) {
      error = "input script line " + std::to_string(number) + ": " + why;
      return std::nullopt;
    };
    static const std::vector<std::string_view> kCommands = {"move", "move-by", "down",   "up",   "scroll",
                                                            "drag", "key-down", "key-up", "tap",  "hold",
                                                            "text", "size",     "shot",   "wait"};
    std::size_t first = 0;
    // A first word that is no command has to be a frame number. So a misspelt "jump" is reported
    // as a bad frame number, while "10 jump" gets as far as the unknown command error at the end
    // of the chain.
    if (std::find(kCommands.begin(), kCommands.end(), w[0]) == kCommands.end()) {
      if (!IsFrame(w[0]) || !ToFrame(w[0], at)) return fail("\"" + w[0] + "\" is not a frame number");
      first = 1;
    }
    if (first == w.size()) return fail("a frame with no command");
    const std::string& command = w[first];
    const std::vector<std::string> a(w.begin() + static_cast<std::ptrdiff_t>(first) + 1, w.end());
    // Stamps the event with the running frame, whatever frame it carried before.
    auto add = [&](Event e) {
      e.frame = at;
      script.events_.push_back(std::move(e));
    };
    auto key = [&](const std::string& name, KeyCode& out) {
      out = KeyNamed(name);
      return out != KeyCode::None;
    };
    Event e;
    if (command == "wait") {
      long long frames = 0;
      if (first != 0) return fail("wait takes no frame number");
      if (a.size() != 1 || !ToWait(a[0], frames)) return fail("wait needs a number of frames or of seconds (\"0.5s\")");
      // Adds no event, only moves the running frame: two "wait 10" lines in a row make 20. A later
      // line with its own frame number replaces the sum.
      at += frames;
    } else if (command == "move" || command == "move-by") {
      e.kind = command == "move" ? Kind::Move : Kind::MoveBy;
      if (a.size() != 2 || !ToNumber(a[0], e.x) || !ToNumber(a[1], e.y)) return fail(command + " needs two numbers");
      add(e);
    } else if (command == "down" || command == "up") {
      e.kind = command == "down" ? Kind::Down : Kind::Up;
      if (a.size() != 1 || (a[0] != "0" && a[0] != "1" && a[0] != "2")) return fail(command + " needs a button 0, 1 or 2");
      e.button = a[0][0] - '0';
      add(e);
    } else if (command == "scroll") {
      e.kind = Kind::Scroll;
      if (a.size() != 1 || !ToNumber(a[0], e.x)) return fail("scroll needs a number of notches");
      add(e);
    } else if (command == "drag") {
      // "10 drag 0 0 0 60 0" moves to the start at frame 10, presses at 11, moves at 12 to 17 with
      // x at 10, 20 and so on to 60, and releases at 18. The running frame stays at 18, so a next
      // line without a number happens in the frame of the release.
      float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
      long long steps = 6;
      const bool ok = (a.size() == 5 || a.size() == 6) && (a[0] == "0" || a[0] == "1" || a[0] == "2") &&
                      ToNumber(a[1], x0) && ToNumber(a[2], y0) && ToNumber(a[3], x1) && ToNumber(a[4], y1) &&
                      (a.size() == 5 || (ToFrame(a[5], steps) && steps >= 1 && steps <= 10000));
      if (!ok) return fail("drag needs a button 0, 1 or 2, two points and a number of steps from 1 to 10000");
      const int button = a[0][0] - '0';
      add(PointerEvent(Kind::Move, x0, y0));
      ++at;
      add(ButtonEvent(Kind::Down, button));
      for (long long i = 1; i <= steps; ++i) {
        ++at;
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        add(PointerEvent(Kind::Move, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t));
      }
      ++at;
      add(ButtonEvent(Kind::Up, button));
    } else if (command == "key-down" || command == "key-up") {
      e.kind = command == "key-down" ? Kind::KeyDown : Kind::KeyUp;
      if (a.size() != 1 || !key(a[0], e.key)) return fail(command + " needs a key name");
      add(e);
    } else if (command == "size") {
      e.kind = Kind::Size;
      if (a.size() != 2 || !ToNumber(a[0], e.x) || !ToNumber(a[1], e.y) || e.x < 1 || e.y < 1 || e.x > 16384 ||
          e.y > 16384)
        return fail("size needs a width and a height of 1 to 16384 pixels");
      add(e);
    } else if (command == "tap") {
      if (a.empty()) return fail("tap needs at least one key name");
      // All names are read before any event is added; the releases then go in reverse order, so
      // the key pressed first is let go last.
      std::vector<KeyCode> keys;
      for (const std::string& name : a) {
        KeyCode k = KeyCode::None;
        if (!key(name, k)) return fail("\"" + name + "\" is not a key name");
        keys.push_back(k);
      }
      for (KeyCode k : keys) add(KeyEvent(Kind::KeyDown, k));
      for (auto k = keys.rbegin(); k != keys.rend(); ++k) add(KeyEvent(Kind::KeyUp, *k));
    } else if (command == "hold") {
      long long frames = 0;
      if (a.size() != 2 || !key(a[0], e.key) || !ToFrame(a[1], frames) || frames < 1)
        return fail("hold needs a key name and a number of frames");
      add(KeyEvent(Kind::KeyDown, e.key));
      // Stored without `add`, since the release belongs to a later frame while the running frame
      // stays. "5 hold lshift 30" presses at 5 and releases at 35, and a following line without a
      // number still happens at 5, with the key down.
      script.events_.push_back(KeyEvent(Kind::KeyUp, e.key, at + frames));
    } else if (command == "text") {
      // The rest of the line after the command word, as it stands.
      const std::size_t start = line.find(command, first ? line.find(w[0]) + w[0].size() : 0) + command.size();
      // Skips exactly one separator after the command word, so further spaces are typed: "text
      // hi" types " hi". The min covers a line that ends right at the command, where start + 1
      // lies past the end and substr would throw.
      std::string typed = line.substr(std::min(line.size(), start + 1));
      if (typed.empty()) return fail("text needs something to type");
      add(TextEvent(Kind::Text, std::move(typed)));
    } else if (command == "shot") {
      if (a.size() != 1) return fail("shot needs one file name");
      std::filesystem::path file = a[0];
      // The ending is appended, not swapped, so "v1.2" becomes "v1.2.png". The comparison is
      // case-sensitive.
      if (file.extension() != ".png") file += ".png";
      if (file.is_relative() && !folder.empty()) file = folder / file;
      add(TextEvent(Kind::Shot, file.string()));
    } else {
      return fail("unknown command \"" + command + "\"");
    }
  }
  // Frames can be out of order here, from a hold's later release or a line with a smaller number.
  // The sort must be stable: a tap's presses and releases share one frame and have to stay in
  // script order. LastFrame relies on the sorting too.
  std::stable_sort(script.events_.begin(), script.events_.end(),
                   [](const Event& l, const Event& r) { return l.frame < r.frame; });
  return script;
}

void InputScript::Send(long long frame, engine::InputDriver& drive) const {
  for (const Event& e : events_) {
    if (e.frame != frame) continue;
    switch (e.kind) {
      case Kind::Move: drive.MoveMouse({e.x, e.y}); break;
      case Kind::MoveBy: drive.MoveMouseBy({e.x, e.y}); break;
      case Kind::Down: drive.MouseDown(e.button); break;
      case Kind::Up: drive.MouseUp(e.button); break;
      case Kind::Scroll: drive.Scroll(e.x); break;
      case Kind::KeyDown: drive.KeyDown(e.key); break;
      case Kind::KeyUp: drive.KeyUp(e.key); break;
      case Kind::Text: drive.Type(e.text); break;
      // The window size goes to the render system, not to the input driver; fractions of a pixel
      // are cut off.
      case Kind::Size: engine::RenderSystem::SetScreenSize(static_cast<int>(e.x), static_cast<int>(e.y)); break;
      // Left to ShotsAfter, as the picture is due only after the frame.
      case Kind::Shot: break;
    }
  }
}

std::vector<std::filesystem::path> InputScript::ShotsAfter(long long frame) const {
  std::vector<std::filesystem::path> shots;
  for (const Event& e : events_)
    if (e.frame == frame && e.kind == Kind::Shot) shots.emplace_back(e.text);
  return shots;
}

// A wait at the end of the script does not count, having no event; a hold's release does.
long long InputScript::LastFrame() const { return events_.empty() ? -1 : events_.back().frame; }

}  // namespace interior

#include "app/lib/InputScript.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace interior {

namespace {

bool ToNumber(const std::string& word, float& out) {
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, out);
  return ec == std::errc() && ptr == end && std::isfinite(out);
}

bool ToFrame(const std::string& word, long long& out) {
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, out);
  return ec == std::errc() && ptr == end && out >= 0;
}

}  // namespace

std::optional<InputScript> InputScript::Parse(std::string_view text, std::string& error) {
  InputScript script;
  std::istringstream lines{std::string(text)};
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    if (w.empty() || w.front().starts_with('#')) continue;
    auto fail = [&](const std::string& why) {
      error = "input script line " + std::to_string(number) + ": " + why;
      return std::nullopt;
    };
    Event e;
    if (!ToFrame(w[0], e.frame)) return fail("\"" + w[0] + "\" is not a frame number");
    const std::string command = w.size() > 1 ? w[1] : std::string();
    const std::size_t args = w.size() - std::min<std::size_t>(w.size(), 2);
    if (command == "move" || command == "move-by") {
      e.kind = command == "move" ? Kind::Move : Kind::MoveBy;
      if (args != 2 || !ToNumber(w[2], e.x) || !ToNumber(w[3], e.y)) return fail(command + " needs two numbers");
    } else if (command == "down" || command == "up") {
      e.kind = command == "down" ? Kind::Down : Kind::Up;
      if (args != 1 || (w[2] != "0" && w[2] != "1" && w[2] != "2")) return fail(command + " needs a button 0, 1 or 2");
      e.button = w[2][0] - '0';
    } else if (command == "scroll") {
      e.kind = Kind::Scroll;
      if (args != 1 || !ToNumber(w[2], e.x)) return fail("scroll needs a number of notches");
    } else {
      return fail("unknown command \"" + command + "\"");
    }
    script.events_.push_back(e);
  }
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
    }
  }
}

}  // namespace interior

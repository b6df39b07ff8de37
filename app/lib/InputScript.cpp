#include "app/lib/InputScript.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <utility>

#include "engine/gfx/RenderSystem.h"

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

engine::KeyCode ToKey(const std::string& name) {
  using engine::KeyCode;
  if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') return static_cast<KeyCode>(name[0]);
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') return static_cast<KeyCode>(name[0]);
  static const std::pair<const char*, KeyCode> kNames[] = {
      {"ctrl", KeyCode::LeftControl}, {"shift", KeyCode::LeftShift},   {"alt", KeyCode::LeftAlt},
      {"delete", KeyCode::Delete},    {"backspace", KeyCode::Backspace}, {"return", KeyCode::Return},
      {"escape", KeyCode::Escape},    {"space", KeyCode::Space},       {"tab", KeyCode::Tab},
      {"up", KeyCode::UpArrow},       {"down", KeyCode::DownArrow},    {"left", KeyCode::LeftArrow},
      {"right", KeyCode::RightArrow}};
  for (const auto& [word, key] : kNames)
    if (name == word) return key;
  return KeyCode::None;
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
    } else if (command == "key-down" || command == "key-up") {
      e.kind = command == "key-down" ? Kind::KeyDown : Kind::KeyUp;
      if (args != 1 || (e.key = ToKey(w[2])) == engine::KeyCode::None) return fail(command + " needs a key name");
    } else if (command == "text") {
      e.kind = Kind::Text;
      // The line after the command word, as it stands.
      const std::size_t at = line.find("text", line.find(w[0]) + w[0].size()) + 4;
      e.text = line.substr(std::min(line.size(), at + 1));
      if (e.text.empty()) return fail("text needs something to type");
    } else if (command == "size") {
      e.kind = Kind::Size;
      if (args != 2 || !ToNumber(w[2], e.x) || !ToNumber(w[3], e.y) || e.x < 1 || e.y < 1 || e.x > 16384 ||
          e.y > 16384)
        return fail("size needs a width and a height of 1 to 16384 pixels");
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
      case Kind::KeyDown: drive.KeyDown(e.key); break;
      case Kind::KeyUp: drive.KeyUp(e.key); break;
      case Kind::Text: drive.Type(e.text); break;
      case Kind::Size: engine::RenderSystem::SetScreenSize(static_cast<int>(e.x), static_cast<int>(e.y)); break;
    }
  }
}

}  // namespace interior

#include "app/lib/UiBoxesFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/ui/DrawnBoxes.h"

namespace interior {
namespace {

// The file is asked for many times a second while a test drives the program, some hundred boxes
// each time: it is written straight into one text, without a JSON document in between.

void AppendNumber(std::string& out, double v) {
  if (!std::isfinite(v)) {
    out += "null";
    return;
  }
  char buffer[64];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
  const std::string_view digits(buffer, ec == std::errc() ? static_cast<std::size_t>(end - buffer) : 0);
  out += digits;
  // A whole number stays a number with a fraction, as the coordinates are.
  if (digits.find_first_of(".e") == std::string_view::npos) out += ".0";
}

void AppendInteger(std::string& out, long long v) {
  char buffer[24];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
  if (ec == std::errc()) out.append(buffer, end);
}

// The length of the UTF-8 sequence at the start of `s` and whether it is well formed. One that is
// not is as long as its part that could still have begun a character (at least its first byte):
// that part becomes one U+FFFD and the byte after it is read anew, as the general JSON writer does.
std::pair<std::size_t, bool> Utf8Sequence(std::string_view s) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char c = byte(0);
  std::size_t n = 0;
  unsigned char low = 0x80, high = 0xBF;  // the bounds of the second byte
  if (c < 0x80) return {1, true};
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    if (c == 0xE0) low = 0xA0;
    if (c == 0xED) high = 0x9F;  // no surrogates
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    if (c == 0xF0) low = 0x90;
    if (c == 0xF4) high = 0x8F;
  } else {
    return {1, false};
  }
  std::size_t i = 1;
  for (; i < n && i < s.size(); ++i) {
    const unsigned char b = byte(i);
    if (i == 1 ? (b < low || b > high) : (b & 0xC0) != 0x80) break;
  }
  return {i, i == n};
}

void AppendString(std::string& out, std::string_view s) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  while (!s.empty()) {
    const unsigned char c = static_cast<unsigned char>(s[0]);
    std::size_t n = 1;
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          out += "\\u00";
          out += kHex[c >> 4];
          out += kHex[c & 0xF];
        } else {
          const auto [length, wellFormed] = Utf8Sequence(s);
          n = length;
          if (wellFormed) out.append(s.data(), n);
          else out += "\xEF\xBF\xBD";
        }
    }
    s.remove_prefix(n);
  }
  out += '"';
}

void AppendRect(std::string& out, const engine::Rect& r) {
  out += '[';
  AppendNumber(out, r.x);
  out += ',';
  AppendNumber(out, r.y);
  out += ',';
  AppendNumber(out, r.width);
  out += ',';
  AppendNumber(out, r.height);
  out += ']';
}

// Writes `bytes` beside `file` and renames it over it: a reader sees the whole text or none. Not
// synced to the disk: the file is for another process to read now, not to be kept.
bool WriteWhole(const std::filesystem::path& file, std::string_view bytes, std::string& error) {
  std::error_code code;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), code);
  if (code) {
    error = code.message();
    return false;
  }
  const std::filesystem::path part = file.string() + ".part";
  const int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  bool written = true;
  while (written && !bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) written = false;
    else bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  if (!written) error = std::strerror(errno);
  if (::close(fd) != 0 && written) {
    error = std::strerror(errno);
    written = false;
  }
  if (written && ::rename(part.c_str(), file.c_str()) != 0) {
    error = std::strerror(errno);
    written = false;
  }
  if (!written) ::unlink(part.c_str());
  return written;
}

}  // namespace

std::string UiBoxesJson(const std::vector<engine::ui::DrawnBox>& boxes, long long frame, int screenWidth,
                        int screenHeight) {
  std::string out;
  out.reserve(256 + boxes.size() * 400);
  out += "{\"frame\":";
  AppendInteger(out, frame);
  out += ",\"screen\":[";
  AppendInteger(out, screenWidth);
  out += ',';
  AppendInteger(out, screenHeight);
  out += "],\"boxes\":[";
  bool first = true;
  for (const engine::ui::DrawnBox& b : boxes) {
    if (!std::exchange(first, false)) out += ',';
    out += "{\"name\":";
    AppendString(out, b.name);
    out += ",\"path\":";
    AppendString(out, b.path);
    out += ",\"key\":";
    AppendString(out, b.key);
    out += ",\"type\":";
    AppendString(out, b.type);
    out += ",\"control\":";
    AppendString(out, b.control);
    out += ",\"rect\":";
    AppendRect(out, b.rect);
    out += ",\"shown\":";
    AppendRect(out, b.shown);
    if (b.type == "Text") {
      out += ",\"text\":";
      AppendString(out, b.text);
      out += ",\"textBox\":";
      AppendRect(out, b.textBox);
      out += ",\"textShown\":";
      AppendRect(out, b.textShown);
      out += ",\"textCut\":";
      out += b.textCut ? "true" : "false";
    }
    out += ",\"interactable\":";
    out += b.interactable ? "true" : "false";
    out += ",\"raycastTarget\":";
    out += b.raycastTarget ? "true" : "false";
    out += ",\"order\":";
    AppendInteger(out, b.order);
    out += '}';
  }
  out += "]}";
  return out;
}

std::string UiBoxesJson(const engine::World& world, long long frame, int screenWidth, int screenHeight) {
  return UiBoxesJson(engine::ui::CollectDrawnBoxes(world, screenHeight), frame, screenWidth, screenHeight);
}

bool WriteUiBoxesWhenAsked(const std::filesystem::path& file, const engine::World& world, long long frame,
                           int screenWidth, int screenHeight) {
  std::error_code code;
  if (std::filesystem::exists(file, code) || code) return !code;
  std::string error;
  if (!WriteWhole(file, UiBoxesJson(world, frame, screenWidth, screenHeight), error)) {
    engine::Log::Error("The interface boxes could not be written to " + file.string() + ": " + error);
    return false;
  }
  return true;
}

}  // namespace interior

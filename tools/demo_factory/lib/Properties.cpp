/*
 * Turns the text of a Java properties file into a map of UTF-8 strings in two passes. The first
 * pass cuts the text at line ends, drops blank and comment lines and joins continued ones into
 * logical lines. The second splits each logical line into key and value while the escapes are
 * still in place, and only then decodes both parts into code points and writes them as UTF-8.
 */
#include "tools/demo_factory/lib/Properties.h"

#include <cstdint>
#include <vector>

#include "engine/core/Utf8.h"

namespace demo_factory {

namespace {

// One logical line's escapes decoded into code points.
std::vector<std::uint32_t> Decode(const std::string& line) {
  std::vector<std::uint32_t> out;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(line[i]);
    if (c != '\\' || i + 1 >= line.size()) {
      out.push_back(c);  // ISO-8859-1
      continue;
    }
    const char e = line[++i];
    if (e == 'u') {
      std::uint32_t v = 0;
      bool ok = true;
      for (std::size_t k = 1; ok && k <= 4; ++k) {
        const int h = i + k < line.size() ? engine::Utf8::HexDigit(line[i + k]) : -1;
        if (h < 0) ok = false;
        else v = v * 16 + static_cast<std::uint32_t>(h);
      }
      if (ok) {
        i += 4;
        out.push_back(v);
        continue;
      }
      out.push_back('u');
    } else if (e == 't') {
      out.push_back('\t');
    } else if (e == 'n') {
      out.push_back('\n');
    } else if (e == 'r') {
      out.push_back('\r');
    } else if (e == 'f') {
      out.push_back('\f');
    } else {
      out.push_back(static_cast<unsigned char>(e));
    }
  }
  return out;
}

std::string ToUtf8(const std::vector<std::uint32_t>& cps, std::size_t from, std::size_t to) {
  std::string out;
  for (std::size_t i = from; i < to; ++i) {
    std::uint32_t cp = cps[i];
    if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < to && cps[i + 1] >= 0xDC00 && cps[i + 1] < 0xE000) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (cps[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= 0xD800 && cp < 0xE000) {
      cp = 0xFFFD;
    }
    engine::Utf8::Append(out, cp);
  }
  return out;
}

bool Blank(std::uint32_t c) { return c == ' ' || c == '\t' || c == '\f'; }

}  // namespace

std::map<std::string, std::string> ParseProperties(const std::string& text) {
  std::map<std::string, std::string> out;
  std::vector<std::string> lines;
  std::string current;
  bool continued = false;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) end = text.size();
    std::string raw = text.substr(start, end - start);
    start = end + 1;
    if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ++start;
    // Leading blanks go from continuation lines too, so "a=1," continued by an indented "2" gives
    // "1,2".
    std::size_t first = 0;
    while (first < raw.size() && (raw[first] == ' ' || raw[first] == '\t' || raw[first] == '\f')) ++first;
    raw.erase(0, first);
    // While a line is being continued, an empty line or one starting with # or ! is content and
    // not skipped.
    if (!continued && (raw.empty() || raw[0] == '#' || raw[0] == '!')) {
      if (end >= text.size()) break;
      continue;
    }
    // An odd number of trailing backslashes continues the line.
    std::size_t slashes = 0;
    while (slashes < raw.size() && raw[raw.size() - 1 - slashes] == '\\') ++slashes;
    const bool goesOn = slashes % 2 == 1;
    if (goesOn) raw.pop_back();
    current += raw;
    continued = goesOn;
    if (!continued) {
      lines.push_back(std::move(current));
      current.clear();
    }
    if (end >= text.size()) break;
  }
  if (!current.empty()) lines.push_back(std::move(current));

  for (const std::string& line : lines) {
    // The key ends at the first unescaped '=', ':' or blank.
    std::size_t keyEnd = 0;
    while (keyEnd < line.size()) {
      const char c = line[keyEnd];
      if (c == '\\') {
        // Steps over the escaped character, so a\=b=c has the key "a=b".
        keyEnd += 2;
        continue;
      }
      if (c == '=' || c == ':' || c == ' ' || c == '\t' || c == '\f') break;
      ++keyEnd;
    }
    keyEnd = std::min(keyEnd, line.size());
    std::size_t valueStart = keyEnd;
    while (valueStart < line.size() && Blank(static_cast<unsigned char>(line[valueStart]))) ++valueStart;
    // Takes one separator at most: "a = = b" has the value "= b".
    if (valueStart < line.size() && (line[valueStart] == '=' || line[valueStart] == ':')) ++valueStart;
    while (valueStart < line.size() && Blank(static_cast<unsigned char>(line[valueStart]))) ++valueStart;
    const std::vector<std::uint32_t> key = Decode(line.substr(0, keyEnd));
    const std::vector<std::uint32_t> value = Decode(line.substr(valueStart));
    // A repeated key keeps its last value.
    out[ToUtf8(key, 0, key.size())] = ToUtf8(value, 0, value.size());
  }
  return out;
}

}  // namespace demo_factory

#include "prices/factories/router/RouterKit.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "core/utils/UtilsGeometry.h"
#include "engine/core/TextCase.h"
#include "prices/factories/router/TextFind.h"

namespace DuduverudIzeriv::router_kit {

namespace {

// The length of the UTF-8 white space at `at` (0 when none): the ASCII blanks, U+0085, U+00A0,
// U+1680, U+2000–U+200A, U+2028, U+2029, U+202F, U+205F and U+3000.
std::size_t WhiteSpaceAt(std::string_view text, std::size_t at) {
  const auto c = static_cast<unsigned char>(text[at]);
  if (c == ' ' || (c >= 0x09 && c <= 0x0D)) return 1;
  if (c == 0xC2 && at + 1 < text.size()) {
    const auto d = static_cast<unsigned char>(text[at + 1]);
    return d == 0x85 || d == 0xA0 ? 2 : 0;
  }
  if (c == 0xE1 && at + 2 < text.size())
    return static_cast<unsigned char>(text[at + 1]) == 0x9A && static_cast<unsigned char>(text[at + 2]) == 0x80 ? 3 : 0;
  if (c == 0xE2 && at + 2 < text.size()) {
    const auto d = static_cast<unsigned char>(text[at + 1]);
    const auto e = static_cast<unsigned char>(text[at + 2]);
    if (d == 0x80 && (e <= 0x8A || e == 0xA8 || e == 0xA9 || e == 0xAF)) return 3;
    if (d == 0x81 && e == 0x9F) return 3;
    return 0;
  }
  if (c == 0xE3 && at + 2 < text.size())
    return static_cast<unsigned char>(text[at + 1]) == 0x80 && static_cast<unsigned char>(text[at + 2]) == 0x80 ? 3 : 0;
  return 0;
}

}  // namespace

namespace {
std::size_t FindFrom(std::string_view text, std::string_view part, std::size_t from = 0) {
  return FindText(text, part, from);
}
}  // namespace

/* TEXTS */

std::string Lower(std::string_view text) { return engine::TextCase::ToLower(text); }

std::string Trim(std::string_view text) { return std::string(engine::TextCase::Trim(text)); }

std::string Norm(std::string_view text) { return engine::TextCase::LowerTrim(text); }

bool NormTo(std::string_view text, std::string& out) { return engine::TextCase::ToLower(engine::TextCase::Trim(text), out); }

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  if (from.empty()) return std::string(text);
  if (from.size() == 1 && to.size() == 1) {
    std::string out(text);
    for (char& c : out)
      if (c == from[0]) c = to[0];
    return out;
  }
  std::string out;
  out.reserve(text.size());
  std::size_t at = 0;
  for (std::size_t found = FindFrom(text, from); found != std::string_view::npos; found = FindFrom(text, from, at)) {
    out.append(text.substr(at, found - at));
    out.append(to);
    at = found + from.size();
  }
  out.append(text.substr(at));
  return out;
}

void ReplaceAllIn(std::string& text, std::string_view from, std::string_view to) {
  if (from.empty() || FindFrom(text, from) == std::string_view::npos) return;
  text = ReplaceAll(text, from, to);
}

std::string RemoveAll(std::string_view text, std::string_view what) { return ReplaceAll(text, what, {}); }

void BytePairs::Fill(std::string_view text) {
  for (auto& word : bits_) word = 0;
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  for (std::size_t i = 1; i < text.size(); ++i) {
    const unsigned slot = Slot(s[i - 1], s[i]);
    bits_[slot >> 6] |= 1ull << (slot & 63u);
  }
}

bool BytePairs::MayHold(std::string_view part) const {
  const auto* s = reinterpret_cast<const unsigned char*>(part.data());
  for (std::size_t i = 1; i < part.size(); ++i) {
    const unsigned slot = Slot(s[i - 1], s[i]);
    if (!(bits_[slot >> 6] & (1ull << (slot & 63u)))) return false;
  }
  return true;
}

void RemoveEach(std::string& text, std::initializer_list<std::string_view> words) {
  BytePairs pairs(text);
  RemoveEach(text, pairs, words);
}

void RemoveEach(std::string& text, BytePairs& pairs, std::initializer_list<std::string_view> words) {
  // The words that cannot be in the text are passed over by the sieve of its byte pairs; each
  // removal adds the pairs its joins make.
  for (const std::string_view what : words) {
    if (what.empty() || !pairs.MayHold(what)) continue;
    std::size_t found = FindFrom(text, what);
    if (found == std::string_view::npos) continue;
    // The kept pieces move left over the removed ones; the search goes on in the part not yet
    // moved, so it sees the text as it was, as RemoveAll does.
    std::size_t out = found;
    std::size_t in = found + what.size();
    while (true) {
      found = FindFrom(text, what, in);
      const std::size_t end = found == std::string_view::npos ? text.size() : found;
      std::memmove(text.data() + out, text.data() + in, end - in);
      if (out > 0 && end > in) pairs.Add(text[out - 1], text[out]);
      out += end - in;
      if (found == std::string_view::npos) break;
      in = found + what.size();
    }
    text.resize(out);
  }
}

std::string CollapseWhiteSpace(std::string_view text) {
  std::string out;
  CollapseWhiteSpaceTo(text, out);
  return out;
}

void CollapseWhiteSpaceTo(std::string_view text, std::string& out) {
  out.clear();
  out.reserve(text.size());
  // The bytes white space can start with (WhiteSpaceAt's first bytes); the bytes between them
  // are copied a run at a time.
  const auto mayStart = [](char ch) {
    const auto c = static_cast<unsigned char>(ch);
    return c == ' ' || (c >= 0x09 && c <= 0x0D) || c == 0xC2 || (c >= 0xE1 && c <= 0xE3);
  };
  bool blank = false;
  const std::size_t n = text.size();
  for (std::size_t i = 0; i < n;) {
    if (const std::size_t w = WhiteSpaceAt(text, i); w > 0) {
      blank = true;
      i += w;
      continue;
    }
    std::size_t end = i + 1;
    while (end < n && !mayStart(text[end])) ++end;
    if (blank && !out.empty()) out.push_back(' ');
    blank = false;
    out.append(text.data() + i, end - i);
    i = end;
  }
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  if (separator.empty()) {
    pieces.emplace_back(text);
    return pieces;
  }
  std::size_t at = 0;
  for (std::size_t found = FindFrom(text, separator); found != std::string_view::npos;
       found = FindFrom(text, separator, at)) {
    pieces.emplace_back(text.substr(at, found - at));
    at = found + separator.size();
  }
  pieces.emplace_back(text.substr(at));
  return pieces;
}

std::vector<std::string> Words(std::string_view text) { return Split(text, " "); }

bool Contains(std::string_view text, std::string_view part) { return FindFrom(text, part) != std::string_view::npos; }

std::string ColourText(std::string_view text) {
  // Removed in place: a colour without the file ending keeps its normalised text.
  std::string colour = Norm(text);
  ReplaceAllIn(colour, ".png", {});
  return colour;
}

/* NUMBERS */

float RoundHalfToEven(float value) {
  // Between 0 and 2^23 the sum with 2^23 is rounded to a whole number, halves to even (the
  // default rounding), and taking 2^23 away again is exact.
  constexpr float kWhole = 8388608.0f;
  if (value > 0.0f && value < kWhole) return (value + kWhole) - kWhole;
  if (!std::isfinite(value)) return value;
  const float floor = std::floor(value);
  const float diff = value - floor;
  if (diff < 0.5f) return floor;
  if (diff > 0.5f) return floor + 1.0f;
  return std::fmod(floor, 2.0f) == 0.0f ? floor : floor + 1.0f;
}

bool ParseInt(std::string_view text, int& value) {
  const std::string_view trimmed = engine::TextCase::Trim(text);
  std::string_view digits = trimmed;
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  if (digits.empty() || digits.front() == '+' || (digits.data() != trimmed.data() && digits.front() == '-'))
    return false;
  int parsed = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), parsed);
  if (ec != std::errc() || end != digits.data() + digits.size()) return false;
  value = parsed;
  return true;
}

bool ParseDecimal(std::string_view text, float& value, bool acceptComma) {
  static constexpr double kTens[16] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  // The usual price, up to fifteen digits with at most one point (or comma) between them, read in
  // one pass with nothing to trim or copy: the quotient the reading below gives it.
  if (const std::size_t n = text.size(); n != 0 && n <= 15 && digit(text.front()) && digit(text.back())) {
    std::uint64_t whole = 0;
    std::size_t point = std::string_view::npos;
    std::size_t at = 0;
    for (; at < n; ++at) {
      const char c = text[at];
      if (digit(c)) whole = whole * 10 + static_cast<unsigned>(c - '0');
      else if ((c == '.' || (acceptComma && c == ',')) && point == std::string_view::npos) point = at;
      else break;
    }
    if (at == n) {
      value = static_cast<float>(static_cast<double>(whole) / kTens[point == std::string_view::npos ? 0 : n - 1 - point]);
      return true;
    }
  }
  const std::string_view view = engine::TextCase::Trim(text);
  // A comma is read as the point in a copy: on the stack when the text is short.
  char small[64];
  std::string large;
  const char* data = view.data();
  if (acceptComma && FindText(view, ",") != std::string_view::npos) {
    char* copy = small;
    if (view.size() > sizeof small) {
      large.assign(view);
      copy = large.data();
    } else {
      std::memcpy(small, view.data(), view.size());
    }
    for (std::size_t i = 0; i < view.size(); ++i)
      if (copy[i] == ',') copy[i] = '.';
    data = copy;
  }
  const std::string_view trimmed(data, view.size());
  std::string_view digits = trimmed;
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  if (digits.empty() || digits.front() == '+' || (digits.data() != trimmed.data() && digits.front() == '-'))
    return false;
  // Digits with at most one point between digits, fifteen digits at most: the whole number of the
  // digits and the power of ten it is divided by are exact doubles, so their quotient is the
  // double nearest the text, the one the full reading gives.
  {
    const bool negative = digits.front() == '-';
    std::size_t at = negative ? 1 : 0;
    std::uint64_t whole = 0;
    std::size_t count = 0, point = std::string_view::npos;
    for (; at < digits.size(); ++at) {
      const char c = digits[at];
      if (c >= '0' && c <= '9') {
        whole = whole * 10 + static_cast<unsigned>(c - '0');
        ++count;
      } else if (c == '.' && point == std::string_view::npos && count > 0) {
        point = count;
      } else {
        break;
      }
    }
    if (at == digits.size() && count > 0 && count <= 15 && point != count) {
      const double magnitude =
          static_cast<double>(whole) / kTens[point == std::string_view::npos ? 0 : count - point];
      value = static_cast<float>(negative ? -magnitude : magnitude);
      return true;
    }
  }
  double parsed = 0.0;
  const auto [end, ec] =
      std::from_chars(digits.data(), digits.data() + digits.size(), parsed, std::chars_format::fixed);
  if (ec != std::errc() || end != digits.data() + digits.size()) return false;
  if (!std::isfinite(parsed) || std::fabs(parsed) > std::numeric_limits<float>::max()) return false;
  value = static_cast<float>(parsed);
  return true;
}

std::string DefaultFloatText(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (value == 0.0f) return "0";
  char buffer[64];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : std::string();
}

float AddPercentToValue(float value, float percent) { return UtilsGeometry::AddPercentToValue(value, percent); }

/* RULE FAILURES */

const std::string* Find(const PartsDictionary& parts, std::string_view key) {
  // Compared as views: a key given as a literal makes no text. Keys of one length mostly differ
  // in their last byte (the parts' names are Cyrillic, their first bytes alike): it is compared
  // before the rest.
  if (key.empty()) {
    for (const auto& [name, value] : parts)
      if (name.empty()) return &value;
    return nullptr;
  }
  const char last = key.back();
  for (const auto& [name, value] : parts)
    if (name.size() == key.size() && name.back() == last && std::string_view(name) == key) return &value;
  return nullptr;
}

const std::string& Need(const PartsDictionary& parts, std::string_view key) {
  const std::string* value = Find(parts, key);
  if (!value) throw PriceRuleError("the parts have no \"" + std::string(key) + "\"");
  return *value;
}

std::string NeedPiece(std::string_view text, std::string_view separator, std::size_t index) {
  // Split's piece `index`, found without making the other pieces.
  const auto missing = [&] {
    return PriceRuleError("\"" + std::string(text) + "\" has no piece " + std::to_string(index + 1) + " between \"" +
                          std::string(separator) + "\"");
  };
  if (separator.empty()) {
    if (index > 0) throw missing();
    return std::string(text);
  }
  std::size_t at = 0;
  for (std::size_t i = 0; i < index; ++i) {
    const std::size_t found = FindFrom(text, separator, at);
    if (found == std::string_view::npos) throw missing();
    at = found + separator.size();
  }
  const std::size_t end = FindFrom(text, separator, at);
  return std::string(text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
}

bool IsChosen(const PartsDictionary& parts, std::string_view key) {
  const std::string* value = Find(parts, key);
  return value && !Contains(*value, "Отсутствует");
}

}  // namespace DuduverudIzeriv::router_kit

/*
 * Converts text byte by byte between its plain form and two wire forms, percent-encoding and
 * UTF-16LE. Input that does not fit is never an error: PercentDecode passes malformed sequences
 * through, and the UTF-16 functions put the replacement character in their place. The functions
 * share no changing state, and PercentEncodePath builds on PercentEncode.
 */
#include "engine/net/UrlEncoding.h"

#include <cstdint>

#include "engine/core/Utf8.h"

namespace engine {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

constexpr std::uint32_t kReplacement = 0xFFFD;

}  // namespace

std::string PercentEncode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // The unsigned type matters: bytes from 0x80 up would otherwise be negative and index outside
  // kHex.
  for (unsigned char c : text) {
    const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                            c == '.' || c == '_' || c == '~';
    if (unreserved) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::string PercentEncodePath(std::string_view path) {
  std::string out;
  out.reserve(path.size());
  std::size_t start = 0;
  while (true) {
    const std::size_t slash = path.find('/', start);
    // Empty segments survive, so "a//b c/" becomes "a//b%20c/".
    out += PercentEncode(path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
    if (slash == std::string_view::npos) return out;
    out += '/';
    start = slash + 1;
  }
}

std::string PercentDecode(std::string_view text, bool plusIsSpace) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Two characters must follow the "%", so a "%4" at the end is copied as it is.
    if (c == '%' && i + 2 < text.size()) {
      const int high = Utf8::HexDigit(text[i + 1]), low = Utf8::HexDigit(text[i + 2]);
      if (high >= 0 && low >= 0) {
        out += static_cast<char>(high * 16 + low);
        // Decoded bytes are not looked at again: "%2541" gives "%41", and "%2B" gives "+" even
        // when plusIsSpace is set.
        i += 2;
        continue;
      }
    }
    out += plusIsSpace && c == '+' ? ' ' : c;
  }
  return out;
}

std::string Utf8ToUtf16Le(std::string_view utf8) {
  // A UTF-8 sequence never gives more code units than it has bytes, so two bytes per input byte
  // always suffice; the text is written through a pointer and cut to its length at the end.
  std::string out(utf8.size() * 2, '\0');
  auto* o = reinterpret_cast<unsigned char*>(out.data());
  const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
  const std::size_t n = utf8.size();
  auto put = [&o](std::uint32_t unit) {
    o[0] = static_cast<unsigned char>(unit & 0xFF);
    o[1] = static_cast<unsigned char>(unit >> 8);
    o += 2;
  };
  std::size_t i = 0;
  while (i < n) {
    // The common case: a run of ASCII, one unit per byte (the high bytes are already zero).
    while (i < n && p[i] < 0x80) {
      o[0] = p[i++];
      o += 2;
    }
    if (i >= n) break;
    const unsigned char b = p[i];
    // Unless a branch below accepts a whole sequence, one byte is replaced and the scan resumes at
    // the next. E2 82 41 thus gives U+FFFD twice, then "A".
    std::uint32_t cp = kReplacement;
    std::size_t length = 1;
    auto continuation = [&](std::size_t k) { return i + k < n && (p[i + k] & 0xC0) == 0x80; };
    // C0 and C1 could only start overlong forms of ASCII, so two-byte sequences begin at C2.
    if (b >= 0xC2 && b <= 0xDF && continuation(1)) {
      cp = ((b & 0x1Fu) << 6) | (p[i + 1] & 0x3Fu);
      length = 2;
    } else if (b >= 0xE0 && b <= 0xEF && continuation(1) && continuation(2)) {
      const std::uint32_t v = ((b & 0x0Fu) << 12) | ((p[i + 1] & 0x3Fu) << 6) | (p[i + 2] & 0x3Fu);
      // Refuses overlong forms and the surrogate range, which UTF-8 may not encode.
      if (v >= 0x800 && (v < 0xD800 || v > 0xDFFF)) {
        cp = v;
        length = 3;
      }
    } else if (b >= 0xF0 && b <= 0xF4 && continuation(1) && continuation(2) && continuation(3)) {
      const std::uint32_t v = ((b & 0x07u) << 18) | ((p[i + 1] & 0x3Fu) << 12) | ((p[i + 2] & 0x3Fu) << 6) |
                              (p[i + 3] & 0x3Fu);
      if (v >= 0x10000 && v <= 0x10FFFF) {
        cp = v;
        length = 4;
      }
    }
    // Code points past 0xFFFF take a surrogate pair: U+1F600 leaves 0xF600, whose upper and lower
    // ten bits give D83D and DE00.
    if (cp >= 0x10000) {
      const std::uint32_t v = cp - 0x10000;
      put(0xD800 + (v >> 10));
      put(0xDC00 + (v & 0x3FF));
    } else {
      put(cp);
    }
    i += length;
  }
  out.resize(static_cast<std::size_t>(o - reinterpret_cast<unsigned char*>(out.data())));
  return out;
}

std::string Utf16LeToUtf8(std::string_view utf16le) {
  std::string out;
  out.reserve(utf16le.size() / 2);
  const auto* p = reinterpret_cast<const unsigned char*>(utf16le.data());
  const std::size_t units = utf16le.size() / 2;
  for (std::size_t i = 0; i < units; ++i) {
    const std::uint32_t unit = p[2 * i] | (p[2 * i + 1] << 8);
    // A high surrogate counts only with a low one right after it; otherwise it is replaced alone
    // and the next unit is read afresh.
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units) {
      const std::uint32_t next = p[2 * i + 2] | (p[2 * i + 3] << 8);
      if (next >= 0xDC00 && next <= 0xDFFF) {
        Utf8::Append(out, 0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00));
        ++i;
        continue;
      }
    }
    Utf8::Append(out, unit >= 0xD800 && unit <= 0xDFFF ? kReplacement : unit);
  }
  if (utf16le.size() % 2) Utf8::Append(out, kReplacement);
  return out;
}

}  // namespace engine

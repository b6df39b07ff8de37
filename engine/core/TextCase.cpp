#include "engine/core/TextCase.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

namespace engine::TextCase {

namespace {

std::string LowerWithIcu(std::string_view text) {
  icu::UnicodeString u = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
  u.toLower(icu::Locale::getRoot());
  std::string out;
  u.toUTF8String(out);
  return out;
}

}  // namespace

std::string ToLower(std::string_view text) {
  std::string out;
  ToLower(text, out);
  return out;
}

void ToLower(std::string_view text, std::string& out) {
  out.resize(text.size());
  const auto* in = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  for (std::size_t i = 0; i < n;) {
    unsigned char c = in[i];
    if (c < 0x80) {
      out[i] = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
      ++i;
      continue;
    }
    // Two-byte sequences of U+0400..U+04FF: lead 0xD0..0xD3.
    if ((c == 0xD0 || c == 0xD1) && i + 1 < n && (in[i + 1] & 0xC0) == 0x80) {
      unsigned cp = ((c & 0x1Fu) << 6) | (in[i + 1] & 0x3Fu);
      if (cp >= 0x0410 && cp <= 0x042F) {
        cp += 0x20;
      } else if (cp >= 0x0400 && cp <= 0x040F) {
        cp += 0x50;
      } else if (cp < 0x0430 || cp > 0x045F) {
        out = LowerWithIcu(text);
        return;
      }
      out[i] = static_cast<char>(0xC0 | (cp >> 6));
      out[i + 1] = static_cast<char>(0x80 | (cp & 0x3F));
      i += 2;
      continue;
    }
    out = LowerWithIcu(text);
    return;
  }
}

std::string_view Trim(std::string_view text) {
  const auto* s = reinterpret_cast<const uint8_t*>(text.data());
  const int32_t length = static_cast<int32_t>(text.size());
  int32_t begin = 0;
  while (begin < length) {
    int32_t next = begin;
    UChar32 cp;
    U8_NEXT(s, next, length, cp);
    if (cp < 0 || !u_isUWhiteSpace(cp)) break;
    begin = next;
  }
  int32_t end = length;
  while (end > begin) {
    int32_t prev = end;
    UChar32 cp;
    U8_PREV(s, begin, prev, cp);
    if (cp < 0 || !u_isUWhiteSpace(cp)) break;
    end = prev;
  }
  return text.substr(static_cast<std::size_t>(begin), static_cast<std::size_t>(end - begin));
}

std::string LowerTrim(std::string_view text) { return ToLower(Trim(text)); }

std::string TrimEnd(std::string text) {
  const std::size_t last = text.find_last_not_of(" \t\r\n\v\f");
  text.erase(last == std::string::npos ? 0 : last + 1);
  return text;
}

}  // namespace engine::TextCase

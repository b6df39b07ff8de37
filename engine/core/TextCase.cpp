#include "engine/core/TextCase.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::TextCase {

namespace {

std::string LowerWithIcu(std::string_view text) {
  icu::UnicodeString u = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
  u.toLower(icu::Locale::getRoot());
  std::string out;
  u.toUTF8String(out);
  return out;
}

// White space below U+0080: U+0009..U+000D and the blank.
bool IsAsciiWhiteSpace(uint8_t c) { return c == ' ' || (c >= 0x09 && c <= 0x0D); }

// Whether a character led by this byte may be white space: every white space character above
// U+007F (U+0085, U+00A0, U+1680, U+2000..U+200A, U+2028, U+2029, U+202F, U+205F, U+3000) starts
// with one of these bytes; bytes below 0x80 are told by IsAsciiWhiteSpace.
bool MayLeadWhiteSpace(uint8_t c) { return c == 0xC2 || c == 0xE1 || c == 0xE2 || c == 0xE3; }

}  // namespace

std::string ToLower(std::string_view text) {
  std::string out;
  ToLower(text, out);
  return out;
}

bool ToLower(std::string_view text, std::string& out) {
  // A text in lower case already (most of the names compared are) is copied as it is.
  if (IsLower(text)) {
    out.assign(text);
    return true;
  }
  const std::size_t n = text.size();
  out.resize(n);
  const auto* in = reinterpret_cast<const unsigned char*>(text.data());
  auto* o = reinterpret_cast<unsigned char*>(out.data());
  // A Cyrillic letter U+0400..U+045F is two bytes led by 0xD0 or 0xD1. After 0xD0 the second byte
  // tells the letter's lower case: Ѐ..Џ (0x80..0x8F) become ѐ..џ (0xD1, +0x10), А..П (0x90..0x9F)
  // а..п (+0x20), Р..Я (0xA0..0xAF) р..я (0xD1, -0x20), а..п (0xB0..0xBF) stay; after 0xD1
  // (р..я, ѐ..џ, 0x80..0x9F) it stays. Any other letter sends the whole text to ICU.
  const auto secondAfterD0 = [](unsigned char d) -> unsigned char {
    switch (d & 0xF0) {
      case 0x80: return static_cast<unsigned char>(d + 0x10);
      case 0x90: return static_cast<unsigned char>(d + 0x20);
      case 0xA0: return static_cast<unsigned char>(d - 0x20);
      default: return d;
    }
  };
  std::size_t i = 0;
#if defined(__SSE2__)
  // Sixteen bytes at a time, each with the bytes before and after it, as IsLower tests them: a
  // block is right when each byte is ASCII, or a lead byte 0xD0 followed by 0x80..0xBF, or a lead
  // byte 0xD1 followed by 0x80..0x9F, or a byte after a lead byte. Each byte then gets what its
  // own byte and its neighbours tell: a capital +0x20, a lead 0xD0 +1 where its letter moves to
  // 0xD1 (a second byte 0x8_ or 0xA_), a byte after 0xD0 its move above.
  if (n >= 17) {
    const auto load = [](const unsigned char* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); };
    const __m128i d0 = _mm_set1_epi8(static_cast<char>(0xD0)), d1 = _mm_set1_epi8(static_cast<char>(0xD1));
    const __m128i highNibble = _mm_set1_epi8(static_cast<char>(0xF0));
    const __m128i high2 = _mm_set1_epi8(static_cast<char>(0xC0)), high3 = _mm_set1_epi8(static_cast<char>(0xE0));
    const __m128i x80 = _mm_set1_epi8(static_cast<char>(0x80)), x90 = _mm_set1_epi8(static_cast<char>(0x90));
    const __m128i xA0 = _mm_set1_epi8(static_cast<char>(0xA0)), xD0 = _mm_set1_epi8(static_cast<char>(0xD0));
    const __m128i beforeA = _mm_set1_epi8('A' - 1), afterZ = _mm_set1_epi8('Z' + 1);
    const __m128i one = _mm_set1_epi8(1), plus10 = _mm_set1_epi8(0x10), plus20 = _mm_set1_epi8(0x20);
    const __m128i minus20 = _mm_set1_epi8(static_cast<char>(0xE0));
    // The block at `at` lowered into `o`; false when one of its letters is none of those.
    const auto lowerBlock = [&](std::size_t at) {
      const __m128i bytes = load(in + at);
      const __m128i next = load(in + at + 1);
      const __m128i prev = at == 0 ? _mm_slli_si128(bytes, 1) : load(in + at - 1);
      const int nonAscii = _mm_movemask_epi8(bytes);
      // Signed compares: the bytes from 0x80 up are negative, never capitals.
      const __m128i capital = _mm_and_si128(_mm_cmpgt_epi8(bytes, beforeA), _mm_cmplt_epi8(bytes, afterZ));
      __m128i delta = _mm_and_si128(capital, plus20);
      if (nonAscii != 0) {
        const __m128i isD0 = _mm_cmpeq_epi8(bytes, d0);
        const __m128i leadA = _mm_and_si128(isD0, _mm_cmpeq_epi8(_mm_and_si128(next, high2), x80));
        const __m128i leadR = _mm_and_si128(_mm_cmpeq_epi8(bytes, d1), _mm_cmpeq_epi8(_mm_and_si128(next, high3), x80));
        const __m128i afterD0 = _mm_cmpeq_epi8(prev, d0);
        const __m128i afterLead = _mm_or_si128(afterD0, _mm_cmpeq_epi8(prev, d1));
        const int right = (~nonAscii & 0xFFFF) | _mm_movemask_epi8(_mm_or_si128(leadA, leadR)) |
                          (nonAscii & _mm_movemask_epi8(afterLead));
        if (right != 0xFFFF) return false;
        // A lead 0xD0 whose second byte is 0x8_ or 0xA_ (those & 0xD0 give 0x80) becomes 0xD1.
        const __m128i moves = _mm_cmpeq_epi8(_mm_and_si128(next, xD0), x80);
        delta = _mm_or_si128(delta, _mm_and_si128(_mm_and_si128(leadA, moves), one));
        const __m128i nibble = _mm_and_si128(bytes, highNibble);
        const __m128i second = _mm_or_si128(
            _mm_or_si128(_mm_and_si128(_mm_cmpeq_epi8(nibble, x80), plus10), _mm_and_si128(_mm_cmpeq_epi8(nibble, x90), plus20)),
            _mm_and_si128(_mm_cmpeq_epi8(nibble, xA0), minus20));
        delta = _mm_or_si128(delta, _mm_and_si128(afterD0, second));
      }
      _mm_storeu_si128(reinterpret_cast<__m128i*>(o + at), _mm_add_epi8(bytes, delta));
      return true;
    };
    bool right = true;
    for (; right && i + 17 <= n; i += 16) right = lowerBlock(i);
    // The bytes left but the last are those of a block that ends before the last byte (its bytes
    // before them written again as they were).
    if (right && i + 1 < n) {
      right = lowerBlock(n - 17);
      i = n - 1;
    }
    if (!right) {
      out = LowerWithIcu(text);
      return IsLower(out);
    }
    // A letter across the last block's end was tested, and its lead written, with the block: its
    // second byte is written here.
    if (in[i - 1] == 0xD0) {
      o[i] = secondAfterD0(in[i]);
      ++i;
    } else if (in[i - 1] == 0xD1) {
      o[i] = in[i];
      ++i;
    }
  }
#endif
  for (; i < n;) {
    const unsigned char c = in[i];
    if (c < 0x80) {
      o[i] = static_cast<unsigned char>(c + (static_cast<unsigned>(c - 'A') < 26u ? 32 : 0));
      ++i;
      continue;
    }
    const unsigned char d = i + 1 < n ? in[i + 1] : 0;
    if (c == 0xD0 && d >= 0x80 && d <= 0xBF) {
      o[i] = (d & 0xD0) == 0x80 ? 0xD1 : 0xD0;
      o[i + 1] = secondAfterD0(d);
      i += 2;
      continue;
    }
    if (c == 0xD1 && d >= 0x80 && d <= 0x9F) {  // р..я, ѐ..џ
      o[i] = c;
      o[i + 1] = d;
      i += 2;
      continue;
    }
    out = LowerWithIcu(text);
    return IsLower(out);
  }
  return true;
}

bool IsLower(std::string_view text) {
  const auto* in = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  std::size_t i = 0;
#if defined(__SSE2__)
  // Sixteen bytes at a time, each with the bytes before and after it: a byte is right when it is
  // ASCII and no capital, or a lead byte 0xD0 followed by 0xB0..0xBF, or a lead byte 0xD1 followed
  // by 0x80..0x9F, or a byte after a lead byte (the lead's own test tells whether it belongs
  // there). That is the walk below, a letter at a time, for the sixteen places at once.
  if (n >= 17) {
    const auto load = [](const unsigned char* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); };
    const __m128i d0 = _mm_set1_epi8(static_cast<char>(0xD0)), d1 = _mm_set1_epi8(static_cast<char>(0xD1));
    const __m128i high4 = _mm_set1_epi8(static_cast<char>(0xF0)), high3 = _mm_set1_epi8(static_cast<char>(0xE0));
    const __m128i b0 = _mm_set1_epi8(static_cast<char>(0xB0)), x80 = _mm_set1_epi8(static_cast<char>(0x80));
    const __m128i beforeA = _mm_set1_epi8('A' - 1), afterZ = _mm_set1_epi8('Z' + 1);
    for (; i + 17 <= n; i += 16) {
      const __m128i bytes = load(in + i);
      const __m128i next = load(in + i + 1);
      const __m128i prev = i == 0 ? _mm_slli_si128(bytes, 1) : load(in + i - 1);
      const int nonAscii = _mm_movemask_epi8(bytes);
      // Signed compares: the bytes from 0x80 up are negative, never capitals.
      const __m128i capital = _mm_and_si128(_mm_cmpgt_epi8(bytes, beforeA), _mm_cmplt_epi8(bytes, afterZ));
      if (nonAscii == 0) {
        if (_mm_movemask_epi8(capital) != 0) return false;
        continue;
      }
      const __m128i leadA = _mm_and_si128(_mm_cmpeq_epi8(bytes, d0), _mm_cmpeq_epi8(_mm_and_si128(next, high4), b0));
      const __m128i leadR = _mm_and_si128(_mm_cmpeq_epi8(bytes, d1), _mm_cmpeq_epi8(_mm_and_si128(next, high3), x80));
      const __m128i afterLead = _mm_or_si128(_mm_cmpeq_epi8(prev, d0), _mm_cmpeq_epi8(prev, d1));
      const int right = (~nonAscii & ~_mm_movemask_epi8(capital) & 0xFFFF) |
                        _mm_movemask_epi8(_mm_or_si128(leadA, leadR)) | (nonAscii & _mm_movemask_epi8(afterLead));
      if (right != 0xFFFF) return false;
    }
    // A letter across the last block's end was tested with its lead byte: the walk goes on after it.
    if (in[i - 1] == 0xD0 || in[i - 1] == 0xD1) ++i;
  }
#endif
  for (; i < n;) {
    const unsigned char c = in[i];
    if (c < 0x80) {
      if (static_cast<unsigned>(c - 'A') < 26u) return false;
      ++i;
      continue;
    }
    if (i + 1 >= n) return false;
    const unsigned char d = in[i + 1];
    // а..п (U+0430..U+043F) and р..я, ѐ..џ (U+0440..U+045F) stay as they are.
    const bool lowerA = (c == 0xD0) & (static_cast<unsigned>(d - 0xB0) < 0x10u);
    const bool lowerR = (c == 0xD1) & (static_cast<unsigned>(d - 0x80) < 0x20u);
    if (!(lowerA | lowerR)) return false;
    i += 2;
  }
  return true;
}

std::string_view Trim(std::string_view text) {
  const auto* s = reinterpret_cast<const uint8_t*>(text.data());
  const int32_t length = static_cast<int32_t>(text.size());
  int32_t begin = 0;
  while (begin < length) {
    if (const uint8_t c = s[begin]; c < 0x80 || !MayLeadWhiteSpace(c)) {
      if (!IsAsciiWhiteSpace(c)) break;
      ++begin;
      continue;
    }
    int32_t next = begin;
    UChar32 cp;
    U8_NEXT(s, next, length, cp);
    if (cp < 0 || !u_isUWhiteSpace(cp)) break;
    begin = next;
  }
  int32_t end = length;
  while (end > begin) {
    if (const uint8_t c = s[end - 1]; c < 0x80) {
      if (!IsAsciiWhiteSpace(c)) break;
      --end;
      continue;
    }
    // The lead byte of the last character decides whether it may be white space at all.
    int32_t lead = end - 1;
    while (lead > begin && (s[lead] & 0xC0) == 0x80) --lead;
    if (!MayLeadWhiteSpace(s[lead])) break;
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

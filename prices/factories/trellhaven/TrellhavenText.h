#pragma once
// Texts of the Trellhaven router's naming: the retailer's codes in upper case, and the in-place
// edits the naming of a shop catalog's elements and the colours make.

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "prices/factories/router/RouterKit.h"
#include "prices/factories/router/TextFind.h"

namespace DuduverudIzeriv::trellhaven_text {

using router_kit::FindText;
using router_kit::Words;

// Upper case of the letters of the retailer's codes: Latin and Cyrillic (ё included), byte by
// byte. Each letter keeps its length, so the text is written in place of `out`'s bytes.
inline void UpperCodesBytesTo(std::string_view text, std::string& out) {
  const std::size_t n = text.size();
  out.resize(n);
  const auto* in = reinterpret_cast<const unsigned char*>(text.data());
  auto* o = reinterpret_cast<unsigned char*>(out.data());
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned char c = in[i];
    if (c >= 'a' && c <= 'z') {
      o[i] = static_cast<unsigned char>(c - 'a' + 'A');
    } else if ((c == 0xD0 || c == 0xD1) && i + 1 < n) {
      std::uint32_t cp = ((c & 0x1Fu) << 6) | (in[i + 1] & 0x3Fu);
      if (cp >= 0x430 && cp <= 0x44F) cp -= 0x20;
      else if (cp >= 0x450 && cp <= 0x45F) cp -= 0x50;
      o[i] = static_cast<unsigned char>(0xC0 | (cp >> 6));
      o[i + 1] = static_cast<unsigned char>(0x80 | (cp & 0x3F));
      ++i;
    } else {
      o[i] = c;
    }
  }
}

// The same, sixteen bytes at a time for a text of ASCII and of letters U+0400..U+047F (a lead
// 0xD0 or 0xD1 and a second byte 0x80..0xBF): each byte gets what it and its neighbours tell. A
// Latin small letter -0x20; after 0xD0 а..п (0xB0..0xBF) -0x20; a lead 0xD1 whose second byte is
// 0x80..0x9F becomes 0xD0, and that second byte р..я (0x8_) +0x20, ѐ..џ (0x9_) -0x10. Any other
// text (another lead, a lone byte) goes byte by byte, which pairs its bytes as it meets them.
inline void UpperCodesTo(std::string_view text, std::string& out) {
#if defined(__SSE2__)
  constexpr std::size_t kPadded = 256;
  const std::size_t n = text.size();
  if (n == 0 || n > kPadded) return UpperCodesBytesTo(text, out);
  // The text between blocks of zeros, so that each block reads its neighbours in place; a zero is
  // no second byte, so a lead at either end is not taken for a letter.
  alignas(16) unsigned char padded[kPadded + 48];
  unsigned char* const s = padded + 16;
  std::memset(padded, 0, 16);
  std::memcpy(s, text.data(), n);
  std::memset(s + n, 0, 32);
  const auto load = [](const unsigned char* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); };
  const auto set = [](unsigned v) { return _mm_set1_epi8(static_cast<char>(v)); };
  const __m128i d0 = set(0xD0), d1 = set(0xD1), c0 = set(0xC0), e0 = set(0xE0), f0 = set(0xF0);
  const __m128i x80 = set(0x80), x90 = set(0x90), xB0 = set(0xB0);
  const __m128i beforeA = set('a' - 1), afterZ = set('z' + 1);
  const __m128i one = set(1), plus20 = set(0x20), minus20 = set(0xE0), minus10 = set(0xF0);
  alignas(16) unsigned char upper[kPadded + 16];
  for (std::size_t at = 0; at < n; at += 16) {
    const __m128i bytes = load(s + at), next = load(s + at + 1), prev = load(s + at - 1);
    const __m128i small = _mm_and_si128(_mm_cmpgt_epi8(bytes, beforeA), _mm_cmplt_epi8(bytes, afterZ));
    __m128i delta = _mm_and_si128(small, minus20);
    if (const int nonAscii = _mm_movemask_epi8(bytes); nonAscii != 0) {
      const __m128i isD1 = _mm_cmpeq_epi8(bytes, d1);
      const __m128i lead = _mm_or_si128(_mm_cmpeq_epi8(bytes, d0), isD1);
      const __m128i afterD0 = _mm_cmpeq_epi8(prev, d0), afterD1 = _mm_cmpeq_epi8(prev, d1);
      const __m128i second = _mm_cmpeq_epi8(_mm_and_si128(bytes, c0), x80);
      const __m128i secondNext = _mm_cmpeq_epi8(_mm_and_si128(next, c0), x80);
      const int right = _mm_movemask_epi8(_mm_or_si128(_mm_and_si128(lead, secondNext),
                                                       _mm_and_si128(second, _mm_or_si128(afterD0, afterD1))));
      if ((nonAscii & ~right) != 0) return UpperCodesBytesTo(text, out);
      const __m128i nibble = _mm_and_si128(bytes, f0);
      const __m128i leadMoves = _mm_and_si128(isD1, _mm_cmpeq_epi8(_mm_and_si128(next, e0), x80));
      delta = _mm_or_si128(delta, _mm_and_si128(leadMoves, _mm_sub_epi8(_mm_setzero_si128(), one)));
      delta = _mm_or_si128(delta, _mm_and_si128(_mm_and_si128(afterD0, _mm_cmpeq_epi8(nibble, xB0)), minus20));
      delta = _mm_or_si128(delta, _mm_and_si128(_mm_and_si128(afterD1, _mm_cmpeq_epi8(nibble, x80)), plus20));
      delta = _mm_or_si128(delta, _mm_and_si128(_mm_and_si128(afterD1, _mm_cmpeq_epi8(nibble, x90)), minus10));
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(upper + at), _mm_add_epi8(bytes, delta));
  }
  if (n > out.size()) {
    out.assign(reinterpret_cast<const char*>(upper), n);
  } else {
    std::memcpy(out.data(), upper, n);
    out.erase(n);
  }
#else
  UpperCodesBytesTo(text, out);
#endif
}

// ReplaceAll(text, "  ", " ") done in place: each pair, searched for from the end of the one
// before, becomes one blank, and the text between pairs moves left.
inline void HalveDoubleBlanksIn(std::string& text) {
  std::size_t found = FindText(text, "  ");
  if (found == std::string::npos) return;
  std::size_t out = found;
  while (true) {
    text[out++] = ' ';
    const std::size_t in = found + 2;
    found = FindText(text, "  ", in);
    const std::size_t end = found == std::string::npos ? text.size() : found;
    std::memmove(text.data() + out, text.data() + in, end - in);
    out += end - in;
    if (found == std::string::npos) break;
  }
  text.erase(out);
}

// Every byte `from` made `to`, in place (every byte written, so that the loop is vectorised).
inline void ReplaceByteIn(std::string& text, char from, char to) {
  for (char& c : text) c = c == from ? to : c;
}

// The text cut before its first `mark`, in place (as it is when there is none).
inline void CutBefore(std::string& text, std::string_view mark) {
  if (const std::size_t at = FindText(text, mark); at != std::string::npos) text.erase(at);
}

// White space at both ends dropped, in place.
inline void TrimIn(std::string& text) {
  const std::string_view trimmed = engine::TextCase::Trim(text);
  if (trimmed.size() == text.size()) return;
  const auto from = static_cast<std::size_t>(trimmed.data() - text.data());
  const std::size_t length = trimmed.size();
  std::memmove(text.data(), text.data() + from, length);
  text.erase(length);
}

// The first two words swapped (further words dropped); the text itself when it has one word.
inline std::string SwapFirstWords(const std::string& text) {
  const std::vector<std::string> words = Words(text);
  if (words.size() < 2) return text;
  return words[1] + " " + words[0];
}

}  // namespace DuduverudIzeriv::trellhaven_text

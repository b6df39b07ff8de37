#pragma once
// FindText: the search of a part in a text that the routers' text helpers and their name
// parsers share, inline, for the short texts of names and codes searched many times each.

#include <cstddef>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace DuduverudIzeriv::router_kit {

// The first `part` in `text` at or after `from`, as std::string_view::find gives it (npos when
// none; an empty part is found at `from`).
inline std::size_t FindText(std::string_view text, std::string_view part, std::size_t from = 0) {
  // The longest text searched in place: names, codes and the texts of a rule's tests.
  constexpr std::size_t kShortText = 256;
  if (from > text.size()) return std::string_view::npos;
  const std::size_t m = part.size();
  if (m == 0) return from;
  if (text.size() - from < m) return std::string_view::npos;
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  const char* const s = begin + from;
  const std::size_t n = text.size() - from;
  const char last = part[m - 1];
#if defined(__SSE2__)
  // One byte: sixteen places at a time too (the library's search for longer texts), the places
  // after the last whole block the last ones of a block that ends with the text.
  if (m == 1 && n >= 16 && n <= 64) {
    const __m128i bytes = _mm_set1_epi8(last);
    const auto block = [&](std::size_t at, unsigned skip) {
      const __m128i places = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + at));
      return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(places, bytes))) & (~0u << skip);
    };
    std::size_t i = 0;
    for (; i + 16 <= n; i += 16)
      if (const unsigned mask = block(i, 0)) return from + i + static_cast<std::size_t>(__builtin_ctz(mask));
    if (i < n)
      if (const unsigned mask = block(n - 16, static_cast<unsigned>(i - (n - 16))))
        return from + n - 16 + static_cast<std::size_t>(__builtin_ctz(mask));
    return std::string_view::npos;
  }
#endif
  if (m == 1) {
    if (n > 64) return text.find(last, from);
    for (std::size_t i = 0; i < n; ++i)
      if (s[i] == last) return from + i;
    return std::string_view::npos;
  }
#if defined(__SSE2__)
  // Sixteen places at a time are tested for the part's first and last bytes together (in Cyrillic
  // texts one of two lead bytes starts every letter, so the first byte alone lets almost every
  // letter through, while the last bytes vary); only the places both let through are compared.
  // The places after the last whole block are the last ones of a block that ends with the text.
  // A long text goes to the library's search for the last byte, faster over many blocks.
  if (m - 1 + 16 <= n && n <= kShortText) {
    const __m128i firstBytes = _mm_set1_epi8(part[0]);
    const __m128i lastBytes = _mm_set1_epi8(last);
    // The first place of the block at `at`, from its place `skip` on, where the part is.
    const auto block = [&](std::size_t at, unsigned skip) -> const char* {
      const __m128i starts = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + at));
      const __m128i ends = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + at + m - 1));
      auto mask = static_cast<unsigned>(
          _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(starts, firstBytes), _mm_cmpeq_epi8(ends, lastBytes))));
      mask &= ~0u << skip;
      while (mask != 0) {
        const char* start = s + at + static_cast<std::size_t>(__builtin_ctz(mask));
        std::size_t k = 1;
        while (k + 1 < m && start[k] == part[k]) ++k;
        if (k + 1 >= m) return start;
        mask &= mask - 1;
      }
      return nullptr;
    };
    const std::size_t places = n - m + 1;
    std::size_t i = 0;
    for (; i + 16 <= places; i += 16)
      if (const char* found = block(i, 0)) return static_cast<std::size_t>(found - begin);
    if (i < places)
      if (const char* found = block(places - 16, static_cast<unsigned>(i - (places - 16))))
        return static_cast<std::size_t>(found - begin);
    return std::string_view::npos;
  }
#endif
  if (n <= kShortText) {
    // A short text is searched in place: the library calls per candidate cost more than the
    // search. The candidates are the places of the part's last byte.
    for (const char* at = s + m - 1; at < end; ++at) {
      if (*at != last) continue;
      const char* start = at - (m - 1);
      std::size_t k = 0;
      while (k + 1 < m && start[k] == part[k]) ++k;
      if (k + 1 >= m) return static_cast<std::size_t>(start - begin);
    }
    return std::string_view::npos;
  }
  for (const char* at = s + m - 1; at < end; ++at) {
    at = static_cast<const char*>(std::memchr(at, last, static_cast<std::size_t>(end - at)));
    if (!at) break;
    const char* start = at - (m - 1);
    if (std::memcmp(start, part.data(), m - 1) == 0) return static_cast<std::size_t>(start - begin);
  }
  return std::string_view::npos;
}

}  // namespace DuduverudIzeriv::router_kit

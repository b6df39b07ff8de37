/*
 * Turns the bytes of a text into UTF-8. DecodeCp1251OrBom asks DetectBom for a leading mark, cuts
 * it off and sends the rest one of three ways: through the code page table, through the UTF-8
 * repair, or through an ICU conversion for UTF-16 and UTF-32. The table is itself filled by that
 * ICU conversion, on first use, and is only read afterwards.
 */
#include "engine/core/TextEncoding.h"

#include <unicode/ucnv.h>
#include <unicode/utf8.h>

#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

namespace engine::TextEncoding {

namespace {

struct ConverterCloser {
  void operator()(UConverter* c) const { ucnv_close(c); }
};

// `bytes` in the ICU converter `name` to UTF-8; unmapped bytes become U+FFFD.
std::string Convert(const char* name, std::string_view bytes) {
  // Empty input returns before any converter is opened, so it gives an empty text whatever the
  // name.
  if (bytes.empty()) return {};
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<UConverter, ConverterCloser> from(ucnv_open(name, &status));
  if (U_FAILURE(status)) throw std::runtime_error(std::string("no text converter for ") + name);
  std::unique_ptr<UConverter, ConverterCloser> to(ucnv_open("UTF-8", &status));
  if (U_FAILURE(status)) throw std::runtime_error("no UTF-8 text converter");
  // Three bytes of UTF-8 for each input byte, plus a little, so a second round is rarely needed.
  std::string out(bytes.size() * 3 + 16, '\0');
  for (;;) {
    // Each round converts from the start. ICU does nothing when it is handed a failed status, and
    // the call moves both pointers and leaves state in the converters, so all of these are set
    // anew.
    status = U_ZERO_ERROR;
    char* target = out.data();
    const char* source = bytes.data();
    ucnv_resetToUnicode(from.get());
    ucnv_resetFromUnicode(to.get());
    // With null pivot pointers ICU uses a buffer of its own, which requires the whole input in one
    // call: hence the reset and flush flags are both true.
    ucnv_convertEx(to.get(), from.get(), &target, out.data() + out.size(), &source, bytes.data() + bytes.size(),
                   nullptr, nullptr, nullptr, nullptr, true, true, &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
      out.resize(out.size() * 2);
      continue;
    }
    if (U_FAILURE(status)) throw std::runtime_error(std::string("text conversion from ") + name + " failed");
    out.resize(static_cast<std::size_t>(target - out.data()));
    return out;
  }
}

// Windows code page 1251 has one byte per character: the UTF-8 form of each of its 128 upper
// bytes is asked of ICU's converter once, and texts are decoded through that table.
struct Cp1251Table {
  // Not null-terminated: `length` tells how many of the four bytes count.
  char bytes[128][4];
  unsigned char length[128];
};

const Cp1251Table& Cp1251() {
  // Built once, even with several threads. If the filling throws, the table stays unbuilt and the
  // next call tries again.
  static const Cp1251Table table = [] {
    Cp1251Table t{};
    for (int b = 0x80; b <= 0xFF; ++b) {
      const char byte = static_cast<char>(b);
      const std::string utf8 = Convert("windows-1251", std::string_view(&byte, 1));
      // Guarantees a length of 1 to 4 for each entry, which the buffer arithmetic of FromCp1251
      // relies on.
      if (utf8.empty() || utf8.size() > 4) throw std::runtime_error("windows-1251: a byte without its character");
      std::memcpy(t.bytes[b - 0x80], utf8.data(), utf8.size());
      t.length[b - 0x80] = static_cast<unsigned char>(utf8.size());
    }
    return t;
  }();
  return table;
}

}  // namespace

Bom DetectBom(std::string_view b, std::size_t& length) {
  // substr stops at the end of `b`, so a text shorter than the mark simply compares unequal.
  auto starts = [&](std::string_view mark) { return b.substr(0, mark.size()) == mark; };
  using namespace std::string_view_literals;
  if (starts("\xEF\xBB\xBF"sv)) return length = 3, Bom::Utf8;
  // Must be tested before UTF-16 LE, whose mark FF FE is the beginning of this one. The sv
  // literals keep the zero bytes in the marks.
  if (starts("\xFF\xFE\x00\x00"sv)) return length = 4, Bom::Utf32Le;
  if (starts("\x00\x00\xFE\xFF"sv)) return length = 4, Bom::Utf32Be;
  if (starts("\xFF\xFE"sv)) return length = 2, Bom::Utf16Le;
  if (starts("\xFE\xFF"sv)) return length = 2, Bom::Utf16Be;
  length = 0;
  return Bom::None;
}

std::string FromCp1251(std::string_view bytes) {
  if (bytes.empty()) return {};
  const Cp1251Table& table = Cp1251();
  const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size();
  // The text's length first, so that only what it needs is made (and cleared): one byte beyond,
  // as the upper bytes' forms are copied four at a time.
  std::size_t length = 0;
  for (std::size_t i = 0; i < n; ++i) length += in[i] < 0x80 ? 1u : table.length[in[i] - 0x80];
  // The last copy writes four bytes for a form that may be one byte long, so it can reach three
  // bytes past the text.
  std::string out(length + 3, '\0');
  char* o = out.data();
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned char c = in[i];
    if (c < 0x80) {
      *o++ = static_cast<char>(c);
      continue;
    }
    // A copy of fixed size; the bytes beyond the form are overwritten by the next character or cut
    // off by the final resize.
    std::memcpy(o, table.bytes[c - 0x80], 4);
    o += table.length[c - 0x80];
  }
  out.resize(static_cast<std::size_t>(o - out.data()));
  return out;
}

std::string DecodeCp1251OrBom(std::string_view bytes) {
  std::size_t length = 0;
  Bom bom = DetectBom(bytes, length);
  std::string_view rest = bytes.substr(length);
  switch (bom) {
    case Bom::None: return FromCp1251(rest);
    case Bom::Utf8: return SanitizeUtf8(rest);
    case Bom::Utf16Le: return Convert("UTF-16LE", rest);
    case Bom::Utf16Be: return Convert("UTF-16BE", rest);
    case Bom::Utf32Le: return Convert("UTF-32LE", rest);
    case Bom::Utf32Be: return Convert("UTF-32BE", rest);
  }
  return FromCp1251(rest);
}

bool IsValidUtf8(std::string_view bytes) {
  const auto* s = reinterpret_cast<const uint8_t*>(bytes.data());
  int32_t length = static_cast<int32_t>(bytes.size());
  int32_t i = 0;
  while (i < length) {
    if (s[i] < 0x80) {
      ++i;
      continue;
    }
    UChar32 c;
    // Moves `i` past the sequence and gives a negative `c` for an ill-formed one, including one
    // cut short by the end of the text.
    U8_NEXT(s, i, length, c);
    if (c < 0) return false;
  }
  return true;
}

std::string SanitizeUtf8(std::string_view bytes) {
  if (IsValidUtf8(bytes)) return std::string(bytes);
  const auto* s = reinterpret_cast<const uint8_t*>(bytes.data());
  int32_t length = static_cast<int32_t>(bytes.size());
  std::string out;
  out.reserve(bytes.size() + 8);
  int32_t i = 0;
  while (i < length) {
    int32_t start = i;
    UChar32 c;
    U8_NEXT(s, i, length, c);
    // One replacement for each ill-formed step: 61 FF 62 becomes 61 EF BF BD 62.
    if (c < 0) out += "\xEF\xBF\xBD";
    else out.append(bytes.data() + start, static_cast<std::size_t>(i - start));
  }
  return out;
}

}  // namespace engine::TextEncoding

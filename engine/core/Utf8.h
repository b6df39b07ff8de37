#pragma once
// UTF-8 building blocks shared by the text decoders: a code point written as UTF-8 and a hex
// digit's value.

#include <string>

namespace engine::Utf8 {

// Appends `codePoint` to `out` as one to four UTF-8 bytes.
void Append(std::string& out, char32_t codePoint);

// The value of a hex digit (either case), or -1.
inline int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace engine::Utf8

#pragma once
// Decoding of price-list files written by office programs: Windows code page 1251 (the usual
// encoding of Russian CSV files) unless the file starts with a byte-order mark, which then names
// the encoding (UTF-8, UTF-16 LE/BE, UTF-32 LE/BE). Decoding goes through ICU's converters (code
// page 1251 through a table of its 128 upper bytes that ICU's converter fills once); a byte that
// does not map becomes U+FFFD, so a caller can tell a damaged text. The result is always
// well-formed UTF-8.

#include <string>
#include <string_view>

namespace engine::TextEncoding {

// The encodings a byte-order mark can name.
enum class Bom { None, Utf8, Utf16Le, Utf16Be, Utf32Le, Utf32Be };

// The byte-order mark `bytes` starts with, and its length in `length`.
Bom DetectBom(std::string_view bytes, std::size_t& length);

// `bytes` as UTF-8: by the byte-order mark when there is one (the mark dropped), otherwise read
// as Windows code page 1251.
std::string DecodeCp1251OrBom(std::string_view bytes);

// Windows code page 1251 to UTF-8.
std::string FromCp1251(std::string_view bytes);

// Whether `bytes` is well-formed UTF-8 (no stray, truncated, overlong or surrogate sequences).
bool IsValidUtf8(std::string_view bytes);

// `bytes` with every ill-formed UTF-8 sequence replaced by U+FFFD.
std::string SanitizeUtf8(std::string_view bytes);

}  // namespace engine::TextEncoding

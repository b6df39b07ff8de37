#pragma once
// Text encodings of the wire: percent-encoding of URL pieces and form fields (UTF-8), and UTF-8 to
// UTF-16LE (two bytes per code unit, no byte-order mark) and back.

#include <string>
#include <string_view>

namespace engine {

// Every byte but the unreserved ones (A-Z a-z 0-9 - . _ ~) as %XX: one path segment or query value.
std::string PercentEncode(std::string_view text);
// A relative path with each of its "/"-separated segments percent-encoded; the slashes stay.
std::string PercentEncodePath(std::string_view path);
// %XX sequences decoded (a malformed one stays as it is); with `plusIsSpace`, "+" is a space (forms).
std::string PercentDecode(std::string_view text, bool plusIsSpace = false);

// Code units of the UTF-8 text, little-endian. A byte that is no valid UTF-8 becomes U+FFFD.
std::string Utf8ToUtf16Le(std::string_view utf8);
// The reverse; an odd last byte and unpaired surrogates become U+FFFD.
std::string Utf16LeToUtf8(std::string_view utf16le);

}  // namespace engine

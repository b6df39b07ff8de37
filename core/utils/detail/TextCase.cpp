// Lower-casing: plain ASCII directly, anything else through ICU.
#include "core/utils/detail/TextCase.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace DuduverudIzeriv::detail {

// ASCII text avoids the conversion to UTF-16 and back. Other text must be UTF-8, and its byte
// length may change.
std::string ToLowerText(std::string_view text) {
  bool ascii = true;
  for (const char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) ascii = false;
  if (ascii) {
    std::string out(text);
    for (char& c : out)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
  }
  icu::UnicodeString u = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
  // The root locale keeps results independent of the device's language; Turkish rules, for
  // example, would lower "I" to a dotless letter.
  u.toLower(icu::Locale::getRoot());
  std::string out;
  u.toUTF8String(out);
  return out;
}

}  // namespace DuduverudIzeriv::detail

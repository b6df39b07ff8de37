#include "net/UserProfile.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace DuduverudIzeriv {

std::string UserProfile::GetShortName() const {
  if (name.empty()) return "";
  const icu::UnicodeString text = icu::UnicodeString::fromUTF8(name);
  const int32_t end = text.countChar32() >= 2 ? text.moveIndex32(0, 2) : text.length();
  icu::UnicodeString first(text, 0, end);
  first.toUpper(icu::Locale("ru"));
  std::string out;
  first.toUTF8String(out);
  return out;
}

}  // namespace DuduverudIzeriv

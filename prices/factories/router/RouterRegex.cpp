/*
 * Compiles one ICU pattern per object and runs it over UTF-8 texts: each text is converted to
 * UTF-16, matched there, and the pieces found are converted back. The compiled pattern stays with
 * the object, while every call makes its own matcher, so the const methods keep no state between
 * calls. A failed compile, matcher or replacement throws PriceRuleError, but an error during
 * Search or Matches reads as no match.
 */
#include "prices/factories/router/RouterRegex.h"

#include <unicode/regex.h>
#include <unicode/unistr.h>

#include "prices/factories/router/RouterKit.h"

namespace DuduverudIzeriv::router_kit {

struct RouterRegex::Impl {
  std::unique_ptr<icu::RegexPattern> pattern;
};

namespace {

icu::UnicodeString Utf16(std::string_view text) {
  return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
}

std::string Utf8(const icu::UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

// The matcher refers to `text` without copying it, so the string must outlive the matcher. That is
// why the callers name their subject in a local.
std::unique_ptr<icu::RegexMatcher> Matcher(const icu::RegexPattern& pattern, const icu::UnicodeString& text) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::RegexMatcher> matcher(pattern.matcher(text, status));
  if (U_FAILURE(status) || !matcher) throw PriceRuleError(std::string("regex matcher: ") + u_errorName(status));
  return matcher;
}

}  // namespace

RouterRegex::RouterRegex(std::string_view pattern, bool caseInsensitive) : impl_(std::make_unique<Impl>()) {
  UErrorCode status = U_ZERO_ERROR;
  UParseError where{};
  impl_->pattern.reset(
      icu::RegexPattern::compile(Utf16(pattern), caseInsensitive ? UREGEX_CASE_INSENSITIVE : 0, where, status));
  if (U_FAILURE(status) || !impl_->pattern)
    throw PriceRuleError("the pattern \"" + std::string(pattern) + "\" does not compile: " + u_errorName(status));
}

// Defaulted here, where Impl is complete, because unique_ptr needs the full type to delete it. A
// moved-from object has a null impl_ and must not be searched.
RouterRegex::~RouterRegex() = default;
RouterRegex::RouterRegex(RouterRegex&&) noexcept = default;
RouterRegex& RouterRegex::operator=(RouterRegex&&) noexcept = default;

bool RouterRegex::Search(std::string_view text) const {
  const icu::UnicodeString subject = Utf16(text);
  auto matcher = Matcher(*impl_->pattern, subject);
  UErrorCode status = U_ZERO_ERROR;
  const bool found = matcher->find(0, status);
  return U_SUCCESS(status) && found;
}

bool RouterRegex::Matches(std::string_view text) const {
  const icu::UnicodeString subject = Utf16(text);
  auto matcher = Matcher(*impl_->pattern, subject);
  UErrorCode status = U_ZERO_ERROR;
  const bool found = matcher->matches(status);
  return U_SUCCESS(status) && found;
}

std::vector<std::string> RouterRegex::FindAll(std::string_view text) const {
  const icu::UnicodeString subject = Utf16(text);
  auto matcher = Matcher(*impl_->pattern, subject);
  std::vector<std::string> found;
  UErrorCode status = U_ZERO_ERROR;
  while (matcher->find()) {
    const icu::UnicodeString piece = matcher->group(status);
    if (U_FAILURE(status)) break;
    // With the pattern `a*`, "baab" gives only "aa"; the empty matches around it are dropped.
    if (!piece.isEmpty()) found.push_back(Utf8(piece));
  }
  return found;
}

std::string RouterRegex::ReplaceAll(std::string_view text, std::string_view replacement) const {
  const icu::UnicodeString subject = Utf16(text);
  auto matcher = Matcher(*impl_->pattern, subject);
  UErrorCode status = U_ZERO_ERROR;
  // The replacement is literal: "$" and "\" are quoted for ICU.
  const icu::UnicodeString given = Utf16(replacement);
  // "a$1" becomes "a\$1", so ICU writes the characters "$1" and not the text of group 1. Copying
  // unit by unit keeps surrogate pairs whole, as their order does not change.
  icu::UnicodeString literal;
  for (std::int32_t i = 0; i < given.length(); ++i) {
    const char16_t c = given.charAt(i);
    if (c == u'$' || c == u'\\') literal.append(u'\\');
    literal.append(c);
  }
  const icu::UnicodeString result = matcher->replaceAll(literal, status);
  if (U_FAILURE(status)) throw PriceRuleError(std::string("regex replace: ") + u_errorName(status));
  return Utf8(result);
}

}  // namespace DuduverudIzeriv::router_kit

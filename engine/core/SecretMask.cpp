#include "engine/core/SecretMask.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <set>
#include <vector>

namespace engine {

namespace {

struct Registry {
  std::mutex mutex;
  std::set<std::string, std::less<>> secrets;  // each value and its percent-encoded form
  std::atomic<bool> any{false};
};

Registry& Secrets() {
  static Registry* registry = new Registry();  // never destroyed: logging works during exit
  return *registry;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; }
bool IsAlnum(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// `word` is lower case.
bool HasNoCase(std::string_view text, std::size_t at, std::string_view word) {
  if (at > text.size() || text.size() - at < word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i)
    if (Lower(text[at + i]) != word[i]) return false;
  return true;
}

// A quote at `at` ("\"", "'", "\\\"" inside an escaped string, "%22"): its length, or 0.
std::size_t QuoteAt(std::string_view t, std::size_t at) {
  if (at >= t.size()) return 0;
  if (t[at] == '"' || t[at] == '\'') return 1;
  if (t[at] == '\\' && at + 1 < t.size() && t[at + 1] == '"') return 2;
  return HasNoCase(t, at, "%22") ? 3 : 0;
}

std::size_t SkipSpaces(std::string_view t, std::size_t at) {
  while (at < t.size()) {
    if (t[at] == ' ' || t[at] == '\t')
      ++at;
    else if (HasNoCase(t, at, "%20"))
      at += 3;
    else
      break;
  }
  return at;
}

std::size_t SeparatorAt(std::string_view t, std::size_t at) {
  if (at >= t.size()) return 0;
  if (t[at] == '=' || t[at] == ':') return 1;
  return HasNoCase(t, at, "%3d") || HasNoCase(t, at, "%3a") ? 3 : 0;
}

// End of an unquoted value: white space, a quote, or a delimiter of a query, list or object,
// plain or percent-encoded.
std::size_t ValueEnd(std::string_view t, std::size_t at) {
  static constexpr std::string_view kStops = " \t\r\n&\"',;}])<>\\";
  static constexpr std::string_view kEncodedStops[] = {"%26", "%22", "%27", "%20", "%2c", "%3b", "%7d", "%5d", "%29"};
  for (; at < t.size(); ++at) {
    if (kStops.find(t[at]) != std::string_view::npos) break;
    if (t[at] == '%') {
      bool stop = false;
      for (std::string_view e : kEncodedStops) stop = stop || HasNoCase(t, at, e);
      if (stop) break;
    }
  }
  return at;
}

// End of a value opened by a quote of `quoteLength` at `open`; the line's end when unclosed.
std::size_t QuotedEnd(std::string_view t, std::size_t from, std::size_t open, std::size_t quoteLength) {
  for (std::size_t at = from; at < t.size(); ++at) {
    if (t[at] == '\n') return at;
    if (quoteLength == 1 && t[at] == t[open] && t[at - 1] != '\\') return at;
    if (quoteLength == 2 && t[at] == '\\' && at + 1 < t.size() && t[at + 1] == '"') return at;
    if (quoteLength == 3 && HasNoCase(t, at, "%22")) return at;
  }
  return t.size();
}

bool IsTokenChar(char c) {
  return IsAlnum(c) || c == '-' || c == '_' || c == '.' || c == '=' || c == '+' || c == '/' || c == '%' || c == '~';
}

bool IsBase64Url(char c) { return IsAlnum(c) || c == '-' || c == '_'; }

// Length of a web token "eyJ<part>.<part>.<part>" starting at `at`, or 0.
std::size_t WebTokenLength(std::string_view t, std::size_t at) {
  if (t.compare(at, 3, "eyJ") != 0) return 0;
  if (at > 0 && IsBase64Url(t[at - 1])) return 0;
  std::size_t i = at, dots = 0;
  while (i < t.size() && (IsBase64Url(t[i]) || t[i] == '.')) {
    if (t[i] == '.') ++dots;
    ++i;
  }
  return dots >= 2 ? i - at : 0;
}

// True when base64 text decodes to bytes holding a ':' ("user:password").
bool DecodesToCredentials(std::string_view b64) {
  auto value = [](char c) -> int {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
  };
  unsigned bits = 0;
  int count = 0;
  for (char c : b64) {
    if (c == '=') break;
    const int v = value(c);
    if (v < 0) return false;
    bits = (bits << 6) | static_cast<unsigned>(v);
    count += 6;
    if (count >= 8) {
      count -= 8;
      if (((bits >> count) & 0xFF) == ':') return true;
    }
  }
  return false;
}

struct Match {
  std::size_t keep;  // bytes from the match start copied as they are
  std::size_t end;   // end of the masked value
};

// key, optional closing quote, spaces, separator, spaces, optional quote, value.
bool KeyValue(std::string_view t, std::size_t at, std::string_view key, Match& m) {
  if (!HasNoCase(t, at, key)) return false;
  std::size_t j = at + key.size();
  j += QuoteAt(t, j);
  j = SkipSpaces(t, j);
  const std::size_t sep = SeparatorAt(t, j);
  if (sep == 0) return false;
  j = SkipSpaces(t, j + sep);
  const std::size_t quote = QuoteAt(t, j);
  std::size_t start = j + quote;
  // A header value keeps its scheme word: "Authorization: Basic ***".
  if (key == "authorization") {
    std::size_t word = start;
    while (word < t.size() && IsLetter(t[word])) ++word;
    if (word > start && word < t.size() && t[word] == ' ') start = SkipSpaces(t, word);
  }
  const std::size_t end = quote ? QuotedEnd(t, start, j, quote) : ValueEnd(t, start);
  if (end == start) return false;
  m = {start - at, end};
  return true;
}

// "Bearer <token>" or "Basic <credentials>", spaces plain, "+" or "%20".
bool SchemeValue(std::string_view t, std::size_t at, Match& m) {
  const bool bearer = HasNoCase(t, at, "bearer");
  if (!bearer && !HasNoCase(t, at, "basic")) return false;
  if (at > 0 && IsAlnum(t[at - 1])) return false;
  std::size_t j = at + (bearer ? 6 : 5);
  const std::size_t afterWord = j;
  while (j < t.size() && (t[j] == ' ' || t[j] == '+')) ++j;
  if (j == afterWord) j = SkipSpaces(t, j);
  if (j == afterWord) return false;
  std::size_t end = j;
  while (end < t.size() && IsTokenChar(t[end])) ++end;
  if (end == j) return false;
  if (!bearer && (end - j < 4 || !DecodesToCredentials(t.substr(j, end - j)))) return false;
  m = {j - at, end};
  return true;
}

// "Token <value>" without a separator, as an authorization scheme or a plain phrase: the value
// must look like a key (8 token characters at least, letters and digits both), so that words
// after "token" stay.
bool SpacedTokenValue(std::string_view t, std::size_t at, Match& m) {
  if (!HasNoCase(t, at, "token")) return false;
  std::size_t j = at + 5;
  const std::size_t afterWord = j;
  j = SkipSpaces(t, j);
  if (j == afterWord) return false;
  std::size_t end = j;
  bool letter = false, digit = false;
  while (end < t.size() && IsTokenChar(t[end])) {
    letter = letter || IsLetter(t[end]);
    digit = digit || (t[end] >= '0' && t[end] <= '9');
    ++end;
  }
  if (end - j < 8 || !letter || !digit) return false;
  m = {j - at, end};
  return true;
}

std::string PercentEncode(std::string_view s) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (char c : s) {
    if (IsAlnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out.push_back(c);
    } else {
      const auto u = static_cast<unsigned char>(c);
      out.push_back('%');
      out.push_back(kHex[u >> 4]);
      out.push_back(kHex[u & 15]);
    }
  }
  return out;
}

void MaskRegistered(std::string& text) {
  Registry& r = Secrets();
  if (!r.any.load(std::memory_order_acquire)) return;
  std::lock_guard lock(r.mutex);
  for (const std::string& secret : r.secrets)
    for (std::size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at + SecretMask::kMask.size()))
      text.replace(at, secret.size(), SecretMask::kMask);
}

}  // namespace

// The first two letters of every form, either case ("ey" only as written), as a bit per pair
// of bytes: one test per byte, so ordinary text runs through without a mispredicted branch.
constexpr auto kFirstPairs = [] {
  std::array<std::uint64_t, 1024> bits{};
  auto add = [&](char a, char b) {
    const unsigned i = static_cast<unsigned char>(a) << 8 | static_cast<unsigned char>(b);
    bits[i >> 6] |= std::uint64_t{1} << (i & 63);
  };
  auto anyCase = [&](char a, char b) {
    const char A = static_cast<char>(a - 'a' + 'A'), B = static_cast<char>(b - 'a' + 'A');
    add(a, b);
    add(a, B);
    add(A, b);
    add(A, B);
  };
  anyCase('t', 'o');
  anyCase('j', 'w');
  anyCase('p', 'a');
  anyCase('a', 'p');
  anyCase('a', 'u');
  anyCase('b', 'e');
  anyCase('b', 'a');
  add('e', 'y');
  return bits;
}();

bool StartsAForm(char a, char b) {
  const unsigned i = static_cast<unsigned char>(a) << 8 | static_cast<unsigned char>(b);
  return (kFirstPairs[i >> 6] >> (i & 63)) & 1;
}

std::string SecretMask::Apply(std::string_view input) {
  std::string out;
  ApplyTo(input, out);
  return out;
}

void SecretMask::ApplyTo(std::string_view input, std::string& out) {
  static constexpr std::string_view kKeys[] = {"token", "jwt", "password", "api_key", "apikey", "authorization"};
  std::string registered;
  if (Secrets().any.load(std::memory_order_acquire)) {
    registered.assign(input);
    MaskRegistered(registered);
    input = registered;
  }
  const std::string_view t = input;
  out.clear();
  std::size_t copied = 0;  // t[copied, i) is still to be appended
  const std::size_t last = t.empty() ? 0 : t.size() - 1;  // every form has two letters at least
  for (std::size_t i = 0; i < last;) {
    // Most text never gets past this loop.
    while (i < last && !StartsAForm(t[i], t[i + 1])) ++i;
    if (i == last) break;
    const char c = Lower(t[i]);
    Match m{};
    bool found = false;
    if (c == 'b') found = SchemeValue(t, i, m);
    for (std::size_t k = 0; !found && k < std::size(kKeys); ++k)
      if (kKeys[k][0] == c) found = KeyValue(t, i, kKeys[k], m);
    if (!found && c == 't') found = SpacedTokenValue(t, i, m);
    if (!found && c == 'e') {
      if (const std::size_t len = WebTokenLength(t, i)) {
        m = {0, i + len};
        found = true;
      }
    }
    if (!found) {
      ++i;
      continue;
    }
    out.append(t.substr(copied, i + m.keep - copied));
    out.append(kMask);
    i = copied = m.end;
  }
  out.append(t.substr(copied));
}

void SecretMask::Register(std::string_view secret) {
  if (secret.size() < 8) return;
  Registry& r = Secrets();
  std::lock_guard lock(r.mutex);
  r.secrets.emplace(secret);
  const std::string encoded = PercentEncode(secret);
  if (encoded != secret) r.secrets.insert(encoded);
  r.any.store(true, std::memory_order_release);
}

void SecretMask::Forget(std::string_view secret) {
  Registry& r = Secrets();
  std::lock_guard lock(r.mutex);
  if (auto it = r.secrets.find(secret); it != r.secrets.end()) r.secrets.erase(it);
  if (auto it = r.secrets.find(PercentEncode(secret)); it != r.secrets.end()) r.secrets.erase(it);
  r.any.store(!r.secrets.empty(), std::memory_order_release);
}

void SecretMask::ForgetAll() {
  Registry& r = Secrets();
  std::lock_guard lock(r.mutex);
  r.secrets.clear();
  r.any.store(false, std::memory_order_release);
}

}  // namespace engine

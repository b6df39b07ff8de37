// Utils: links, names in addresses and paths, platform suffixes, device checks, furniture lists.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <memory>
#include <spawn.h>
#include <sys/wait.h>

#include <string_view>
#include <thread>


#include "core/utils/Utils.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/net/WebRequest.h"
#include "engine/render/UnusedAssets.h"

// POSIX leaves it to the program to declare this variable; it hands the current environment on to
// the spawned handler.
extern char** environ;

namespace DuduverudIzeriv {
namespace {

// The desktop's default handler; the address is one argument, never seen by a shell. The
// handler may run the browser itself and stay until it closes: it is waited for on a thread of
// its own, so that the program's frames go on and no finished handler is left unreaped.
void SpawnOpener(const std::string& url) {
  const char* program = "xdg-open";
  std::string arg = url;
  // The argument list takes writable char pointers, hence the local copy of the address, and it
  // must end with a null pointer.
  char* argv[] = {const_cast<char*>(program), arg.data(), nullptr};
  pid_t pid = 0;
  // The call searches PATH for the program and returns an error number directly, 0 meaning
  // success, so errno is not consulted.
  if (posix_spawnp(&pid, program, nullptr, nullptr, argv, environ) != 0) {
    engine::Log::Warning("Cannot open the address: no default handler");
    return;
  }
  // The pid is captured by value because this function returns, and its locals end, while the
  // detached thread may still be waiting.
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
}

bool StartsWithNoCase(const std::string& text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

// Tests for a scheme, meaning a letter followed by letters, digits, '+', '-' or '.', up to the
// first colon. Most schemes also need "://" after them, while "file:" and "mailto:" (lower case
// only) pass without. "C:\x" therefore counts as plain text, as does "a/b:c", whose slash stands
// before the colon.
bool IsAbsoluteAddress(const std::string& text) {
  const auto colon = text.find(':');
  if (colon == std::string::npos || colon == 0) return false;
  if (!std::isalpha(static_cast<unsigned char>(text[0]))) return false;
  for (std::size_t i = 1; i < colon; ++i) {
    const char c = text[i];
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return false;
  }
  return text.compare(colon, 3, "://") == 0 || text.compare(0, colon + 1, "file:") == 0 ||
         text.compare(0, colon + 1, "mailto:") == 0;
}

// Returns 0 to 15, or -1 for a character that is no hex digit, which PercentDecode uses to
// recognise a malformed escape.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string PercentDecode(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Both digits must be present and valid, else the '%' is kept as it stands: "%20" becomes 2 *
    // 16 + 0 = 32, a space, while "100%" stays unchanged.
    if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
      out.push_back(static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2])));
      // Skips the two digits; the loop's own increment passes the '%'.
      i += 2;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

std::string RectText(const engine::Rect& r) {
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, "(x:%.2f, y:%.2f, width:%.2f, height:%.2f)", r.x, r.y, r.width, r.height);
  return buffer;
}

}  // namespace

bool UtilsUrls::IsOpenableAddress(const std::string& url) {
  // No control character anywhere (a line break would start a new line in whatever logs or hands
  // the address on).
  const bool plain = std::none_of(url.begin(), url.end(), [](char c) {
    // Without the cast, bytes of UTF-8 text could be negative where char is signed, and would be
    // taken for control characters.
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7f;
  });
  if (!plain) return false;
  // A mail link names its address after the scheme.
  if (StartsWithNoCase(url, "mailto:")) return url.size() > 7 && url[7] != '-';
  std::size_t rest = 0;
  if (StartsWithNoCase(url, "https://"))
    rest = 8;
  else if (StartsWithNoCase(url, "http://"))
    rest = 7;
  else
    return false;
  // A host must follow.
  return url.size() > rest && url[rest] != '/';
}

void UtilsUrls::OpenUrl(const std::string& url) {
  if (url.empty()) return;
  if (!IsOpenableAddress(url)) {
    // The address itself is not logged: a link may carry a token.
    engine::Log::Warning("Cannot open the address: only web (http, https) and mail addresses are opened");
    return;
  }
  // A replacement opener is reached only after the checks above, so it never receives an empty or
  // refused address.
  if (urlOpener) {
    urlOpener(url);
    return;
  }
  SpawnOpener(url);
}

void UtilsUrls::OpenURLinNewWindow(const std::string& url) { OpenUrl(url); }

// A path "/a/My%20File.png?v=1" gives "My File.png". Text that is no absolute address returns
// early, so a plain file name keeps its '%' and '?' characters.
std::string UtilsUrls::GetFilenameFromURL(const std::string& url) {
  if (!IsAbsoluteAddress(url)) return url;
  std::string path = url.substr(url.find(':') + 1);
  // Drops the host after "//"; an address that ends with its host has no path and gives an empty
  // name.
  if (path.rfind("//", 0) == 0) {
    const auto slash = path.find('/', 2);
    path = slash == std::string::npos ? std::string() : path.substr(slash);
  }
  // The query and fragment are cut before decoding, so an encoded "%3F" in a file name is not
  // mistaken for the start of a query.
  path = path.substr(0, path.find_first_of("?#"));
  path = PercentDecode(path);
  // The split follows decoding, so an encoded slash separates too: "a%2Fb.png" gives "b.png".
  const auto last = path.rfind('/');
  return last == std::string::npos ? path : path.substr(last + 1);
}

// Unlike GetFilenameFromURL, this neither decodes nor removes a query. One backslash anywhere
// makes it the only separator, so "a\b/c.png" gives "b/c.png"; text ending in the separator gives
// an empty name.
std::string UtilsUrls::GetNameFromUrl(const std::string& url) {
  if (url.empty()) return "";
  const char separator = url.find('\\') != std::string::npos ? '\\' : '/';
  const auto last = url.rfind(separator);
  return last == std::string::npos ? url : url.substr(last + 1);
}

// Later occurrences stay: removing "_b" from "a_b_b" leaves "a_b". Text without the pattern is
// returned unchanged.
std::string UtilsUrls::RemovePattern(const std::string& text, const std::string& pattern) {
  if (pattern.empty()) return text;
  const auto at = text.find(pattern);
  if (at == std::string::npos) return text;
  std::string out = text;
  out.erase(at, pattern.size());
  return out;
}

bool UtilsUrls::IsStringKeyValueNullOrEmpty(const std::map<std::string, std::string>* dictionary, const std::string& key) {
  if (!dictionary) return false;
  const auto it = dictionary->find(key);
  return it == dictionary->end() || it->second.empty();
}

std::string UtilsUrls::GetPlatformName() { return "android"; }

// Turns "sofa_android" into "sofa". The suffix is found wherever it first occurs, so
// "sofa_android.bundle" becomes "sofa.bundle".
std::string UtilsUrls::GetNameWhioutPlatform(const std::string& name) { return RemovePattern(name, "_" + GetPlatformName()); }

// A case-sensitive search for the same marker that GetNameWhioutPlatform removes, at any position
// in the name.
bool UtilsUrls::IsFileForCurrentPlatform(const std::string& name) {
  return name.find("_" + GetPlatformName()) != std::string::npos;
}

// Converts pixels to inches per side, then applies Pythagoras: 2560 x 1600 at 320 dpi is 8 x 5
// inches, about 9.4 diagonally. The dpi must be positive, which IsTablet checks before it calls
// this.
float UtilsUrls::DeviceDiagonalSizeInInches() {
  const float dpi = engine::Screen::Dpi();
  const float w = static_cast<float>(engine::Screen::Width()) / dpi;
  const float h = static_cast<float>(engine::Screen::Height()) / dpi;
  return std::sqrt(w * w + h * h);
}

bool UtilsUrls::IsTablet() {
  // A screen that reports no dpi has no known size: not a tablet.
  if (!(engine::Screen::Dpi() > 0)) return false;
  const int w = engine::Screen::Width(), h = engine::Screen::Height();
  const int longer = std::max(w, h), shorter = std::min(w, h);
  // Guards the integer division below against a zero divisor.
  if (shorter <= 0) return false;
  // The ratio is truncated: 1920 / 1080 gives 1 and passes, 2400 / 1080 gives 2 and fails. Sorting
  // the sides first makes the answer independent of the screen's orientation.
  return DeviceDiagonalSizeInInches() > 6.5f && longer / shorter < 2;
}

bool UtilsUrls::HaveAnsafeArea() {
  const engine::Rect safe = engine::Screen::SafeArea();
  const int w = engine::Screen::Width(), h = engine::Screen::Height();
  engine::Log::Info(RectText(safe) + " " + std::to_string(w) + " " + std::to_string(h) + " FullScreenWindow " +
                    std::to_string(w) + " x " + std::to_string(h));
  // Only the sizes are compared; the safe area's x and y appear in the log but do not affect the
  // result.
  return safe.width != static_cast<float>(w) || safe.height != static_cast<float>(h);
}

void UtilsUrls::CleanAssetBundlesCache() {
  // Asked first, so that a busy cache is reported as information and no clearing is attempted;
  // only a failed ClearCache counts as an error.
  if (engine::WebRequest::IsCacheInUse()) {
    engine::Log::Info("Cache is being used.");
  } else if (engine::WebRequest::ClearCache()) {
    engine::Log::Info("Successfully cleaned the cache.");
  } else {
    engine::Log::Error("The download cache could not be cleaned.");
  }
}

void UtilsUrls::ClearUnusedMemory() { engine::UnloadUnusedAssetsAtEndOfFrame(); }


}  // namespace DuduverudIzeriv

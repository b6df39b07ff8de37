#pragma once
// UtilsUrls: links and names, platform and device checks.
// Main thread only.

#include <functional>
#include <map>
#include <string>

namespace DuduverudIzeriv {

class UtilsUrls {
 public:
  UtilsUrls() = delete;

  /* LINKS AND NAMES */
  // Ignores an empty address and refuses (with a warning) any that is not a web or mail address
  // (IsOpenableAddress): no file, program or other scheme is handed to the desktop. The default opener
  // hands the address as one argument (no shell) to the desktop's default handler (xdg-open, not
  // waited for); `urlOpener` replaces it.
  static void OpenUrl(const std::string& url);
  // An http or https address (any case) with a host, or a mail link ("mailto:" and an address),
  // with no control character.
  static bool IsOpenableAddress(const std::string& url);
  static inline std::function<void(const std::string&)> urlOpener;
  // Without a hosting page (this build) the same as OpenUrl.
  static void OpenURLinNewWindow(const std::string& url);
  // The last segment of an absolute address's decoded path; other text unchanged.
  static std::string GetFilenameFromURL(const std::string& url);
  // After the last backslash when the text has one, else after the last "/".
  static std::string GetNameFromUrl(const std::string& url);
  // The first occurrence removed.
  static std::string RemovePattern(const std::string& text, const std::string& pattern);
  // False without a dictionary; true when the key is absent or its value empty.
  static bool IsStringKeyValueNullOrEmpty(const std::map<std::string, std::string>* dictionary,
                                          const std::string& key);

  /* PLATFORM AND DEVICE */
  static constexpr bool IsMobile() { return true; }
  // "android" in the phone build.
  static std::string GetPlatformName();
  static std::string GetNameWhioutPlatform(const std::string& name);
  static bool IsFileForCurrentPlatform(const std::string& name);
  static float DeviceDiagonalSizeInInches();
  // Diagonal above 6.5 inches and long side / short side (whole numbers) below 2.
  static bool IsTablet();
  // Logs the safe area and screen; true when the safe area is not the whole screen.
  static bool HaveAnsafeArea();
  // Empties the engine's whole versioned download cache; logs "Successfully cleaned the cache.",
  // or "Cache is being used." (nothing removed) while a download fills it.
  static void CleanAssetBundlesCache();
  // Frees the pictures, cube maps, meshes and materials that nothing holds, at the end of the
  // current frame (engine::UnloadUnusedAssetsAtEndOfFrame).
  static void ClearUnusedMemory();
};

}  // namespace DuduverudIzeriv

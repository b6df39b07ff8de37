#pragma once
// Paths: the program's folders (user data, cache, read-only assets) and safe file names.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Paths {
 public:
  // The user's data folder, created on request. In order: SetPersistentDataPath (--data-dir),
  // $INTERIOR_DESIGNER_DATA_DIR, $XDG_DATA_HOME/interior-designer, ~/.local/share/interior-designer.
  static std::filesystem::path PersistentDataPath();
  // An empty path returns to the environment's choice.
  static void SetPersistentDataPath(const std::filesystem::path& path);

  // <system temp dir>/interior-designer-cache-<uid>, created on request with mode 0700; may be
  // cleared between sessions. When that name is taken by a link, a file or a folder of another user,
  // a fresh private folder is made for the session instead (and an error logged).
  static std::filesystem::path TemporaryCachePath();

  // Read-only application data: the set folder, else <executable dir>/data. Not created.
  static std::filesystem::path StreamingAssetsPath();
  static void SetStreamingAssetsPath(const std::filesystem::path& path);

  // The installation folder: the set folder, else the executable's folder. Not created.
  static std::filesystem::path ApplicationDataPath();
  static void SetApplicationDataPath(const std::filesystem::path& path);

  // One safe file name from any text: no separators, no "..", no control or reserved characters
  // (each becomes "_"), no trailing dots or spaces, at most kMaxFileNameBytes of whole UTF-8
  // characters; never empty ("_").
  static std::string SafeFileName(std::string_view name);
  // folder / SafeFileName(name): always directly inside folder.
  static std::filesystem::path SafeChildPath(const std::filesystem::path& folder, std::string_view name);
  // folder / relative for a relative path of "/"-separated names from outside (a server's file
  // name with its folders): none when it is empty or absolute, or has a ".." segment, a backslash,
  // a colon, a control character or a name longer than kMaxFileNameBytes, so the result always
  // lies below folder. "." and empty segments are skipped.
  static std::optional<std::filesystem::path> SafeRelativePath(const std::filesystem::path& folder,
                                                               std::string_view relative);

  static constexpr std::size_t kMaxFileNameBytes = 200;
};

}  // namespace engine

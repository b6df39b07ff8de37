#pragma once
// AssotiateFileExtensionUtils: registers the project file type with the desktop for the current
// user, so that a file manager shows project files as such and opens them with this program.
// Following the freedesktop rules, it writes into the user's data folder ($XDG_DATA_HOME, else
// ~/.local/share):
// - mime/packages/interior-designer.xml: the MIME type `kMimeType` for files ending in ".qzx";
// - applications/interior-designer.desktop: the program, started with the chosen file.
// Then it asks `update-mime-database` and `update-desktop-database` to refresh their caches (each
// run with an argument vector, never through a shell; a missing tool is only logged).
// Lifecycle: OnStart registers the running program, when it has a window, if its files are missing
// or differ.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace DuduverudIzeriv {

class AssotiateFileExtensionUtils : public engine::Component {
 public:
  static constexpr const char* kMimeType = "application/x-interior-designer-project";
  static constexpr const char* kPattern = "*.qzx";
  static constexpr const char* kName = "interior-designer";

  // The user's data folder: $XDG_DATA_HOME when it is an absolute path, else $HOME/.local/share;
  // empty when neither names one.
  static std::filesystem::path DataHome();
  // The MIME package and the desktop entry for `program`.
  static std::string MimePackage();
  // Empty when the path cannot stand in a desktop entry (a line break or a control character).
  static std::string DesktopEntry(const std::filesystem::path& program);
  // The program's path quoted as one argument of a desktop entry's Exec line.
  static std::string QuoteExecArgument(const std::string& argument);

  // Writes both files under `dataHome` (when they differ from what is there) and refreshes the
  // caches; false with `error` set when a file cannot be written or `program` cannot be named.
  static bool Register(const std::filesystem::path& dataHome, const std::filesystem::path& program,
                       std::string* error = nullptr);
  // Whether both files under `dataHome` are those Register writes for `program`.
  static bool IsRegistered(const std::filesystem::path& dataHome, const std::filesystem::path& program);

  // Runs a tool with its arguments (argv[0] is looked up in PATH) and gives its exit code, -1 when
  // it could not start; replaced by tests.
  static inline std::function<int(const std::vector<std::string>&)> runTool;

 protected:
  void OnStart() override;
};

}  // namespace DuduverudIzeriv

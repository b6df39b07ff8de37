/*
 * Builds two texts, a MIME package and a desktop entry, and keeps the files in the user's data
 * folder equal to them. At start the program finds its own path and the data folder, compares both
 * files with the texts, and writes only when one differs. Since the desktop entry holds the
 * program's path, a program that has moved no longer matches and is registered again. The cache
 * tools run after both files are in place, and their failure does not fail the registration.
 */
#include "core/app/AssotiateFileExtensionUtils.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "engine/core/FileUtil.h"
#include "engine/core/Log.h"
#include "engine/gfx/Desktop.h"

extern char** environ;

namespace DuduverudIzeriv {
namespace fs = std::filesystem;

namespace {

// Blocks the caller until the tool ends. The pointers in args borrow the strings of argv, so argv
// has to stay alive and unchanged during the call; the closing null marks the end of the array for
// posix_spawnp.
int SpawnAndWait(const std::vector<std::string>& argv) {
  if (argv.empty()) return -1;
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // With /dev/null on descriptors 0, 1 and 2 the tool cannot wait for terminal input or print into
  // the program's own output.
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int started = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0) return -1;
  int status = 0;
  // A signal can interrupt the wait with EINTR. Without the retry the tool's exit code would be
  // lost and the finished child left unreaped.
  while (waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return -1;
  // A tool ended by a signal has no exit code, so it gives -1 like one that did not start.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int RunTool(const std::vector<std::string>& argv) {
  return AssotiateFileExtensionUtils::runTool ? AssotiateFileExtensionUtils::runTool(argv) : SpawnAndWait(argv);
}

fs::path MimePackagePath(const fs::path& dataHome) {
  return dataHome / "mime" / "packages" / (std::string(AssotiateFileExtensionUtils::kName) + ".xml");
}

fs::path DesktopEntryPath(const fs::path& dataHome) {
  return dataHome / "applications" / (std::string(AssotiateFileExtensionUtils::kName) + ".desktop");
}

bool HoldsText(const fs::path& file, const std::string& text) {
  // The limit is one byte more than the text. For a text of 500 bytes it is 501, so a longer file
  // that begins with the same 500 bytes cannot pass as equal.
  const std::optional<std::string> held = engine::ReadRegularFile(file, text.size() + 1);
  return held && *held == text;
}

bool WriteIfDifferent(const fs::path& file, const std::string& text, std::string* error) {
  if (HoldsText(file, text)) return true;
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  std::string why;
  // A failure to make the folder skips the write, and the message takes its reason from the step
  // that failed.
  if (ec || !engine::WriteFileAtomic(file, text, &why)) {
    if (error) *error = "cannot write " + file.string() + ": " + (ec ? ec.message() : why);
    return false;
  }
  return true;
}

}  // namespace

fs::path AssotiateFileExtensionUtils::DataHome() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute()) return xdg;
  if (const char* home = std::getenv("HOME"); home && *home && fs::path(home).is_absolute())
    return fs::path(home) / ".local" / "share";
  return {};
}

std::string AssotiateFileExtensionUtils::MimePackage() {
  return std::string(
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
             "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
             "  <mime-type type=\"") +
         kMimeType +
         "\">\n"
         "    <comment>Interior Designer project</comment>\n"
         "    <comment xml:lang=\"ru\">Проект Interior Designer</comment>\n"
         "    <glob pattern=\"" +
         kPattern +
         "\"/>\n"
         "  </mime-type>\n"
         "</mime-info>\n";
}

// The path /opt/a$b becomes "/opt/a\$b" in the first pass and "/opt/a\\$b" in the second, with the
// quotes kept. Doubling first would leave the backslashes added by the quoting single.
std::string AssotiateFileExtensionUtils::QuoteExecArgument(const std::string& argument) {
  // Inside the quotes ", `, $ and \ take a backslash; then the entry's own string escape doubles
  // every backslash, and a field code's % is written twice.
  std::string quoted = "\"";
  for (const char c : argument) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    quoted += c;
  }
  quoted += '"';
  std::string escaped;
  for (const char c : quoted) {
    if (c == '\\')
      escaped += "\\\\";
    else if (c == '%')
      escaped += "%%";
    else
      escaped += c;
  }
  return escaped;
}

std::string AssotiateFileExtensionUtils::DesktopEntry(const fs::path& program) {
  const std::string path = program.string();
  if (path.empty() || !program.is_absolute()) return {};
  // The cast keeps the bytes of non-ASCII UTF-8 letters: where char is signed, 0xD0 would be -48
  // and fall below 0x20.
  for (const char c : path)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return {};
  return std::string(
             "[Desktop Entry]\n"
             "Type=Application\n"
             "Name=Interior Designer\n"
             "Name[ru]=Дизайн интерьера\n"
             "Comment=Floor plans, rooms and furniture\n"
             "Comment[ru]=Планировки, комнаты и мебель\n"
             "Exec=") +
         QuoteExecArgument(path) +
         " %f\n"
         "Terminal=false\n"
         "Categories=Graphics;\n"
         "MimeType=" +
         kMimeType + ";\n";
}

bool AssotiateFileExtensionUtils::IsRegistered(const fs::path& dataHome, const fs::path& program) {
  const std::string entry = DesktopEntry(program);
  return !entry.empty() && HoldsText(MimePackagePath(dataHome), MimePackage()) &&
         HoldsText(DesktopEntryPath(dataHome), entry);
}

bool AssotiateFileExtensionUtils::Register(const fs::path& dataHome, const fs::path& program, std::string* error) {
  if (dataHome.empty() || !dataHome.is_absolute()) {
    if (error) *error = "no user data folder";
    return false;
  }
  const std::string entry = DesktopEntry(program);
  if (entry.empty()) {
    if (error) *error = "the program's path cannot be named in a desktop entry: " + program.string();
    return false;
  }
  // Both comparisons have to come before the writes, because afterwards the files match and no
  // cache refresh would be seen as needed.
  const bool mimeChanged = !HoldsText(MimePackagePath(dataHome), MimePackage());
  const bool entryChanged = !HoldsText(DesktopEntryPath(dataHome), entry);
  if (!WriteIfDifferent(MimePackagePath(dataHome), MimePackage(), error)) return false;
  if (!WriteIfDifferent(DesktopEntryPath(dataHome), entry, error)) return false;
  if (mimeChanged && RunTool({"update-mime-database", (dataHome / "mime").string()}) != 0)
    engine::Log::Info("[AssotiateFileExtensionUtils] update-mime-database did not run; the type is known after the next refresh");
  if (entryChanged && RunTool({"update-desktop-database", (dataHome / "applications").string()}) != 0)
    engine::Log::Info("[AssotiateFileExtensionUtils] update-desktop-database did not run; the entry is read as it is");
  return true;
}

void AssotiateFileExtensionUtils::OnStart() {
  // Only a program with a window on a desktop registers itself; a headless run leaves it alone.
  if (!engine::Desktop::WindowOpen()) return;
  std::error_code ec;
  const fs::path program = fs::read_symlink("/proc/self/exe", ec);
  const fs::path dataHome = DataHome();
  if (ec || dataHome.empty() || IsRegistered(dataHome, program)) return;
  std::string error;
  if (!Register(dataHome, program, &error)) engine::Log::Warning("[AssotiateFileExtensionUtils] " + error);
}

}  // namespace DuduverudIzeriv

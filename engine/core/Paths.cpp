/*
 * Resolves the program's folders on a POSIX system and turns outside text into file names and
 * paths below a given folder. Each folder getter copies an override from one mutex-guarded state
 * and, when that is empty, falls back to the environment or the executable's location; a setter
 * therefore affects later calls, not paths already handed out. The cache folder must also pass
 * ownership and mode checks, and its substitute is remembered in the same state. The name
 * functions share no state: one repairs any text into a single name, the other refuses a doubtful
 * relative path outright.
 */
#include "engine/core/Paths.h"

#include <fcntl.h>
#include <pwd.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* kAppFolder = "interior-designer";
constexpr const char* kCacheFolder = "interior-designer-cache";
constexpr const char* kDataDirVariable = "INTERIOR_DESIGNER_DATA_DIR";

// An empty path in any field means "not set". The mutex guards every field and is held just for
// copying or assigning, so folder creation and logging run outside it.
struct PathsState {
  std::mutex mutex;
  fs::path dataPath;
  fs::path assetsPath;
  fs::path applicationPath;
  // The private folder made when the usual cache folder could not be trusted, and that folder.
  fs::path cacheWanted, cacheFallback;
};

PathsState& State() {
  static PathsState state;
  return state;
}

// An unset variable and one set to nothing look the same to callers, so both move on to the next
// choice.
std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// Empty when HOME is unset and the user database has no entry for the real user id; callers must
// handle that.
fs::path HomeFolder() {
  std::string home = Env("HOME");
  if (home.empty()) {
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) home = pw->pw_dir;
  }
  return home;
}

// Returns the folder even when creation failed; the failure is logged and the caller meets it on
// first use.
fs::path EnsureFolder(const fs::path& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) Log::Error("Не удалось создать папку " + folder.string() + ": " + ec.message());
  return folder;
}

// Makes `folder` (mode 0700) when missing and checks that it is a real folder of this user that
// no one else may enter; a folder of ours with wider rights is narrowed to 0700.
bool MakePrivateFolder(const fs::path& folder, std::string& why) {
  // Creates one level, so the parent must exist. EEXIST is no failure yet: the name may be our
  // folder from an earlier run or something foreign, and the checks below decide.
  if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    why = std::error_code(errno, std::generic_category()).message();
    return false;
  }
  // O_NOFOLLOW: a symbolic link planted under the name is refused, not followed.
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    why = errno == ELOOP || errno == ENOTDIR ? "не папка" : std::error_code(errno, std::generic_category()).message();
    return false;
  }
  // Owner and mode are read and changed through the open descriptor, so they concern the same
  // folder even if the name is replaced meanwhile. A mode of 0755 gives 0755 & 077 = 055, which
  // leads to the fchmod.
  struct stat st {};
  bool ok = fstat(fd, &st) == 0;
  if (!ok) {
    why = std::error_code(errno, std::generic_category()).message();
  } else if (st.st_uid != geteuid()) {
    why = "папка другого пользователя";
    ok = false;
  } else if ((st.st_mode & 077) != 0 && fchmod(fd, 0700) != 0) {
    why = std::error_code(errno, std::generic_category()).message();
    ok = false;
  }
  close(fd);
  return ok;
}

// When the link can't be read, the current directory stands in; the error_code overload keeps that
// from throwing.
fs::path ExecutableFolder() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return fs::current_path(ec);
  return exe.parent_path();
}

// Length of the UTF-8 sequence starting at s[i], or 0 when it is not valid UTF-8.
std::size_t Utf8Length(std::string_view s, std::size_t i) {
  const auto c = static_cast<unsigned char>(s[i]);
  std::size_t n;
  unsigned cp;
  if (c < 0x80) return 1;
  // C0 and C1 could only start overlong forms, so two-byte leads begin at C2. For C3 A9, cp starts
  // as 3 and becomes (3 << 6) | 0x29 = 0xE9.
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2, cp = c & 0x1F;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3, cp = c & 0x0F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4, cp = c & 0x07;
  } else {
    return 0;
  }
  if (i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    const auto t = static_cast<unsigned char>(s[i + k]);
    if ((t & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (t & 0x3F);
  }
  // Refuses overlong forms (E0 80 80 decodes to 0), UTF-16 surrogates and values past the last
  // Unicode code point.
  if ((n == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)))
    return 0;
  // C1 control characters.
  if (n == 2 && cp < 0xA0) return 0;
  return n;
}

bool IsReservedAscii(unsigned char c) {
  return c < 0x20 || c == 0x7F || std::string_view("<>:\"/\\|?*").find(static_cast<char>(c)) != std::string_view::npos;
}

void TrimEnd(std::string& s) {
  while (!s.empty() && (s.back() == '.' || s.back() == ' ')) s.pop_back();
}

// Device names that Windows refuses as file names, with or without an extension.
bool IsDeviceName(std::string_view name) {
  // Without a dot, find gives npos and the whole name is compared. "com1.log" matches through
  // "COM1"; "COM10" has five characters and does not.
  std::string base(name.substr(0, name.find('.')));
  std::transform(base.begin(), base.end(), base.begin(), [](unsigned char c) { return std::toupper(c); });
  static constexpr std::array<std::string_view, 4> kPlain = {"CON", "PRN", "AUX", "NUL"};
  if (std::find(kPlain.begin(), kPlain.end(), base) != kPlain.end()) return true;
  return base.size() == 4 && (base.starts_with("COM") || base.starts_with("LPT")) && base[3] >= '1' && base[3] <= '9';
}

}  // namespace

fs::path Paths::PersistentDataPath() {
  PathsState& s = State();
  fs::path folder;
  {
    std::lock_guard lock(s.mutex);
    folder = s.dataPath;
  }
  if (folder.empty()) folder = Env(kDataDirVariable);
  if (folder.empty()) {
    // Relative values of XDG_DATA_HOME are invalid and ignored.
    const fs::path xdg = Env("XDG_DATA_HOME");
    if (xdg.is_absolute()) folder = xdg / kAppFolder;
  }
  if (folder.empty()) {
    const fs::path home = HomeFolder();
    folder = home.empty() ? fs::temp_directory_path() / kAppFolder : home / ".local" / "share" / kAppFolder;
  }
  return EnsureFolder(folder);
}

void Paths::SetPersistentDataPath(const fs::path& path) {
  PathsState& s = State();
  std::lock_guard lock(s.mutex);
  s.dataPath = path;
}

fs::path Paths::TemporaryCachePath() {
  std::error_code ec;
  fs::path temp = fs::temp_directory_path(ec);
  if (ec) temp = "/tmp";
  // The user id in the name keeps users of a shared temp directory apart.
  const fs::path folder = temp / (std::string(kCacheFolder) + "-" + std::to_string(geteuid()));
  std::string why;
  if (MakePrivateFolder(folder, why)) return folder;

  PathsState& s = State();
  {
    std::lock_guard lock(s.mutex);
    // Reuses the session's substitute only while the wanted folder is the same; a changed temp
    // directory gets its own. The usual folder is tried first on every call, so it is used again
    // once it passes.
    if (s.cacheWanted == folder && !s.cacheFallback.empty()) return s.cacheFallback;
  }
  std::string pattern = folder.string() + "-XXXXXX";
  fs::path fallback;
  // mkdtemp overwrites the six X characters in place, hence the writable string, and creates the
  // folder with mode 0700.
  if (mkdtemp(pattern.data())) {
    fallback = pattern;
  } else {
    // Only this user's data folder is left.
    fallback = PersistentDataPath() / "cache";
    std::string ignored;
    MakePrivateFolder(fallback, ignored);
  }
  Log::Error("Папка кэша " + folder.string() + " не используется (" + why + "); кэш этого сеанса в " +
             fallback.string());
  std::lock_guard lock(s.mutex);
  s.cacheWanted = folder;
  s.cacheFallback = fallback;
  return fallback;
}

fs::path Paths::StreamingAssetsPath() {
  PathsState& s = State();
  {
    std::lock_guard lock(s.mutex);
    if (!s.assetsPath.empty()) return s.assetsPath;
  }
  return ExecutableFolder() / "data";
}

void Paths::SetStreamingAssetsPath(const fs::path& path) {
  PathsState& s = State();
  std::lock_guard lock(s.mutex);
  s.assetsPath = path;
}

fs::path Paths::ApplicationDataPath() {
  PathsState& s = State();
  {
    std::lock_guard lock(s.mutex);
    if (!s.applicationPath.empty()) return s.applicationPath;
  }
  return ExecutableFolder();
}

void Paths::SetApplicationDataPath(const fs::path& path) {
  PathsState& s = State();
  std::lock_guard lock(s.mutex);
  s.applicationPath = path;
}

std::string Paths::SafeFileName(std::string_view name) {
  std::string out;
  out.reserve(std::min(name.size(), kMaxFileNameBytes + 1));
  // Output may pass the limit by one character, which tells the later step that a cut is needed;
  // the rest of a huge input is never read. "a/b..c" gives "a_b.c".
  for (std::size_t i = 0; i < name.size() && out.size() <= kMaxFileNameBytes;) {
    const std::size_t n = Utf8Length(name, i);
    if (n == 0 || (n == 1 && IsReservedAscii(static_cast<unsigned char>(name[i])))) {
      out += '_';
    } else if (!(name[i] == '.' && !out.empty() && out.back() == '.')) {
      // Runs of dots collapse to one, so ".." never survives.
      out.append(name.substr(i, n));
    }
    // An invalid byte costs one "_" and one step, so decoding resumes at the very next byte.
    i += n == 0 ? 1 : n;
  }
  // Leading dots and spaces would make a hidden or odd-looking name.
  out.erase(0, std::min(out.find_first_not_of(". "), out.size()));
  // Must follow the removal of leading dots: ".nul" becomes "nul" only there, then "_nul".
  if (IsDeviceName(out)) out.insert(0, "_");
  if (out.size() > kMaxFileNameBytes) {
    // out[cut] is the first byte dropped. If a three-byte character fills bytes 199 to 201, cut
    // steps back to 199 and the whole character goes.
    std::size_t cut = kMaxFileNameBytes;
    while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) --cut;
    out.resize(cut);
  }
  // Comes after the cut, which can expose a dot or space at the end.
  TrimEnd(out);
  return out.empty() ? "_" : out;
}

// operator/ would discard the folder for an absolute right side; SafeFileName has already turned
// every slash into "_".
fs::path Paths::SafeChildPath(const fs::path& folder, std::string_view name) { return folder / SafeFileName(name); }

std::optional<fs::path> Paths::SafeRelativePath(const fs::path& folder, std::string_view relative) {
  if (relative.empty() || relative.front() == '/') return std::nullopt;
  fs::path joined = folder;
  std::size_t start = 0;
  // The last segment sets start to size + 1, which ends the loop. "a//b/./c" adds a, b and c.
  while (start <= relative.size()) {
    const std::size_t end = std::min(relative.find('/', start), relative.size());
    const std::string_view segment = relative.substr(start, end - start);
    start = end + 1;
    if (segment.empty() || segment == ".") continue;
    // A ".." is refused rather than resolved, so "a/../b" yields nothing although it would stay
    // inside.
    if (segment == ".." || segment.size() > kMaxFileNameBytes) return std::nullopt;
    // The cast matters where char is signed: UTF-8 bytes would otherwise be negative and count as
    // control characters.
    for (const char c : segment)
      if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F || c == '\\' || c == ':') return std::nullopt;
    joined /= std::string(segment);
  }
  const fs::path root = folder.lexically_normal();
  const fs::path result = joined.lexically_normal();
  // Input such as "." or "./" adds no segment and would name the folder itself.
  if (result == root) return std::nullopt;
  // Lexically below the folder: every part of the folder starts the result.
  auto r = result.begin();
  for (auto f = root.begin(); f != root.end(); ++f, ++r) {
    if (f->empty()) continue;  // the folder's trailing separator
    if (r == result.end() || *r != *f) return std::nullopt;
  }
  return result;
}

}  // namespace engine

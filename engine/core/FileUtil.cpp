#include "engine/core/FileUtil.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr std::string_view kTempMark = ".tmp-";

bool Fail(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return false;
}

std::string Errno() { return std::strerror(errno); }

// Closes the descriptor and removes the temporary file unless the write went through.
class TempFile {
 public:
  explicit TempFile(fs::path path) : path_(std::move(path)) {}
  ~TempFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!kept_) ::unlink(path_.c_str());
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  // Where the system allows, the file has no name while it is written (O_TMPFILE) and takes its
  // temporary name only once its bytes are synced, just before the rename: a process killed
  // during the write leaves nothing behind. Elsewhere it is made under its name at once.
  bool Create(mode_t mode) {
#ifdef O_TMPFILE
    if (::access("/proc/self/fd", X_OK) == 0) {
      const fs::path folder = path_.parent_path().empty() ? fs::path(".") : path_.parent_path();
      fd_ = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
      if (fd_ >= 0) {
        anonymous_ = true;
        kept_ = true;  // nothing named to remove yet
        return true;
      }
    }
#endif
    fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    kept_ = fd_ < 0;
    return fd_ >= 0;
  }
  bool Write(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
  }
  bool SyncAndClose() {
    bool synced = ::fsync(fd_) == 0;
    if (synced && anonymous_) {
      const std::string self = "/proc/self/fd/" + std::to_string(fd_);
      synced = ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path_.c_str(), AT_SYMLINK_FOLLOW) == 0;
      kept_ = !synced;  // named now: a failure after this removes it
    }
    const bool closed = ::close(fd_) == 0;
    fd_ = -1;
    return synced && closed;
  }
  void Keep() { kept_ = true; }
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
  int fd_ = -1;
  bool kept_ = true;
  bool anonymous_ = false;
};

// ".<name>.tmp-<pid>-<n>" with <name> cut at a character boundary so the whole fits NAME_MAX.
std::string TempNameFor(const std::string& name, unsigned n) {
  const std::string tail = std::string(kTempMark) + std::to_string(::getpid()) + "-" + std::to_string(n);
  std::size_t keep = name.size();
  const std::size_t room = NAME_MAX - 1 - tail.size();
  if (keep > room) {
    keep = room;
    while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
  }
  return "." + name.substr(0, keep) + tail;
}

bool AllDigits(std::string_view s) {
  return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

// The writer's process id of a temporary name, 0 when the name is not one.
long TempWriterPid(std::string_view name) {
  if (!IsAtomicWriteTempName(name)) return 0;
  const std::size_t mark = name.rfind(kTempMark);
  const std::string_view rest = name.substr(mark + kTempMark.size());
  const std::string_view pid = rest.substr(0, rest.find('-'));
  if (pid.size() > 9) return 0;
  return std::stol(std::string(pid));
}

bool ProcessAlive(long pid) { return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM); }

void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

fs::path ResolveSymlinks(const fs::path& path, std::error_code& error) {
  error.clear();
  fs::path p = path;
  // weakly_canonical stops at the first part that does not exist, a link to nothing included,
  // so the last part's links are followed first.
  for (int hops = 0; fs::is_symlink(fs::symlink_status(p, error)); ++hops) {
    if (hops == 40) {
      error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
      return path;
    }
    const fs::path target = fs::read_symlink(p, error);
    if (error) return path;
    p = target.is_absolute() ? target : p.parent_path() / target;
  }
  error.clear();
  fs::path resolved = fs::weakly_canonical(p, error);
  return error ? path : resolved;
}

bool WriteFileAtomic(const fs::path& link, std::string_view bytes, std::string* error) {
  std::error_code ec;
  // Through a symbolic link the file it names is replaced, and the link stays a link.
  fs::path file = link;
  if (fs::is_symlink(fs::symlink_status(link, ec))) {
    file = ResolveSymlinks(link, ec);
    if (ec) return Fail(error, "не удалось прочитать ссылку " + link.string() + ": " + ec.message());
  }
  const fs::path folder = file.parent_path();
  if (!folder.empty()) {
    fs::create_directories(folder, ec);
    if (ec) return Fail(error, "не удалось создать папку " + folder.string() + ": " + ec.message());
  }
  if (fs::is_directory(file, ec)) return Fail(error, "на месте файла " + file.string() + " находится папка");

  // An existing file keeps its permissions.
  mode_t mode = 0644;
  struct stat st {};
  if (::stat(file.c_str(), &st) == 0) mode = st.st_mode & 07777;

  static std::atomic<unsigned> counter{0};
  TempFile temp(folder / TempNameFor(file.filename().string(), counter.fetch_add(1)));
  if (!temp.Create(mode)) return Fail(error, "не удалось создать временный файл в " + folder.string() + ": " + Errno());
  if (!temp.Write(bytes)) return Fail(error, "не удалось записать " + temp.Path().string() + ": " + Errno());
  if (!temp.SyncAndClose()) return Fail(error, "не удалось сохранить " + temp.Path().string() + ": " + Errno());
  if (::rename(temp.Path().c_str(), file.c_str()) != 0)
    return Fail(error, "не удалось заменить " + file.string() + ": " + Errno());
  temp.Keep();
  SyncFolder(folder);
  return true;
}

bool WriteTextFile(const fs::path& file, std::string_view text, std::string* error) {
  if (text.starts_with(kBom)) text.remove_prefix(kBom.size());
  return WriteFileAtomic(file, text, error);
}

std::optional<std::string> ReadFile(const fs::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string out;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  if (st.st_size > 0) out.reserve(static_cast<std::size_t>(st.st_size));
  char buf[64 * 1024];
  while (true) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    out.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return out;
}

std::optional<std::string> ReadRegularFile(const fs::path& file, std::size_t maxBytes, std::string* error) {
  auto fail = [&](std::string text) -> std::optional<std::string> {
    if (error) *error = std::move(text);
    return std::nullopt;
  };
  // O_NONBLOCK: opening a FIFO must not wait for a writer; it is refused below anyway.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return fail("не удалось открыть " + file.string() + ": " + Errno());
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0) return fail("не удалось прочитать " + file.string() + ": " + Errno());
  if (!S_ISREG(st.st_mode)) return fail(file.string() + " не является обычным файлом");
  if (static_cast<std::uintmax_t>(st.st_size) > maxBytes)
    return fail("файл " + file.string() + " больше " + std::to_string(maxBytes) + " байт");
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  std::string out;
  out.reserve(static_cast<std::size_t>(st.st_size));
  char buf[64 * 1024];
  while (true) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return fail("не удалось прочитать " + file.string() + ": " + Errno());
    if (n == 0) break;
    // The file may grow while it is read.
    if (out.size() + static_cast<std::size_t>(n) > maxBytes)
      return fail("файл " + file.string() + " больше " + std::to_string(maxBytes) + " байт");
    out.append(buf, static_cast<std::size_t>(n));
  }
  return out;
}

bool IsAtomicWriteTempName(std::string_view name) {
  if (name.size() < 2 || name.front() != '.') return false;
  const std::size_t mark = name.rfind(kTempMark);
  if (mark == std::string_view::npos || mark < 2) return false;
  const std::string_view rest = name.substr(mark + kTempMark.size());
  const std::size_t dash = rest.find('-');
  return dash != std::string_view::npos && AllDigits(rest.substr(0, dash)) && AllDigits(rest.substr(dash + 1));
}

std::size_t RemoveStaleAtomicWriteTemps(const fs::path& folder, bool subfolders) {
  std::size_t removed = 0;
  const auto consider = [&](const fs::directory_entry& entry) {
    const std::string name = entry.path().filename().string();
    std::error_code typeError;
    if (!IsAtomicWriteTempName(name) || !entry.is_regular_file(typeError)) return;
    // Another live process may be writing it; a file of this process is a leftover, as writes
    // finish before they return.
    const long pid = TempWriterPid(name);
    if (pid != ::getpid() && ProcessAlive(pid)) return;
    std::error_code removeError;
    if (fs::remove(entry.path(), removeError)) ++removed;
  };
  std::error_code ec;
  if (subfolders) {
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) consider(*it);
  } else {
    fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) consider(*it);
  }
  return removed;
}

std::optional<std::string> ReadTextFile(const fs::path& file) {
  auto text = ReadFile(file);
  if (text && std::string_view(*text).starts_with(kBom)) text->erase(0, kBom.size());
  return text;
}

bool IsFileLocked(const fs::path& file) {
  const int fd = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return true;
  // F_GETLK reports a lock of another process that would block a write lock on the whole file.
  struct flock probe {};
  probe.l_type = F_WRLCK;
  probe.l_whence = SEEK_SET;
  probe.l_start = 0;
  probe.l_len = 0;
  const bool locked = ::fcntl(fd, F_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
  ::close(fd);
  return locked;
}

}  // namespace engine

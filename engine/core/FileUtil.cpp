#include "engine/core/FileUtil.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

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

  bool Create(mode_t mode) {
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
    const bool synced = ::fsync(fd_) == 0;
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
};

void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool WriteFileAtomic(const fs::path& file, std::string_view bytes, std::string* error) {
  const fs::path folder = file.parent_path();
  std::error_code ec;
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
  const std::string tempName = "." + file.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" +
                               std::to_string(counter.fetch_add(1));
  TempFile temp(folder / tempName);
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

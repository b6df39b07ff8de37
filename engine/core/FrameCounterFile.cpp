#include "engine/core/FrameCounterFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {
namespace {

constexpr std::size_t kSize = sizeof(std::int64_t);

}  // namespace

FrameCounterFile::~FrameCounterFile() { Close(); }

bool FrameCounterFile::Open(const std::filesystem::path& file, std::string& error) {
  Close();
  std::error_code code;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), code);
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  // Never shorter than the count while it is open: a reader's mapping of the count stays valid
  // from the file's first size on (a read past a mapped file's end is a bus error).
  if (::ftruncate(fd, static_cast<off_t>(kSize)) != 0) {
    error = std::strerror(errno);
    ::close(fd);
    return false;
  }
  void* mapped = ::mmap(nullptr, kSize, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  ::close(fd);
  if (mapped == MAP_FAILED) {
    error = std::strerror(errno);
    return false;
  }
  count_ = static_cast<std::int64_t*>(mapped);
  Set(0);
  return true;
}

void FrameCounterFile::Set(std::int64_t frames) {
  if (count_) std::atomic_ref<std::int64_t>(*count_).store(frames, std::memory_order_release);
}

std::int64_t FrameCounterFile::Get() const {
  return count_ ? std::atomic_ref<std::int64_t>(*count_).load(std::memory_order_acquire) : -1;
}

void FrameCounterFile::Close() {
  if (count_) ::munmap(count_, kSize);
  count_ = nullptr;
}

std::int64_t FrameCounterFile::Read(const std::filesystem::path& file) {
  FrameCounterView view;
  return view.Map(file) ? view.Get() : -1;
}

FrameCounterView::~FrameCounterView() { Unmap(); }

bool FrameCounterView::Map(const std::filesystem::path& file) {
  Unmap();
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || st.st_size < static_cast<off_t>(kSize)) {
    ::close(fd);
    return false;
  }
  void* mapped = ::mmap(nullptr, kSize, PROT_READ, MAP_SHARED, fd, 0);
  ::close(fd);
  if (mapped == MAP_FAILED) return false;
  count_ = static_cast<const std::int64_t*>(mapped);
  return true;
}

std::int64_t FrameCounterView::Get() const {
  // The mapping is read-only; the program's side stores with release order.
  return count_ ? std::atomic_ref<std::int64_t>(*const_cast<std::int64_t*>(count_)).load(std::memory_order_acquire)
                : -1;
}

void FrameCounterView::Unmap() {
  if (count_) ::munmap(const_cast<std::int64_t*>(count_), kSize);
  count_ = nullptr;
}

}  // namespace engine

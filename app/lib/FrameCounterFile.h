#pragma once
// The number of frames the program has finished, kept in a small file for tests that drive the
// program from outside and wait a number of its frames: the file holds one 8-byte signed integer
// in the machine's order, mapped into memory and stored after every frame, so a reader that maps
// the same file sees each new count at once, without a file written or read per frame.
#include <cstdint>
#include <filesystem>
#include <string>

namespace interior {

class FrameCounterFile {
 public:
  FrameCounterFile() = default;
  ~FrameCounterFile();
  FrameCounterFile(const FrameCounterFile&) = delete;
  FrameCounterFile& operator=(const FrameCounterFile&) = delete;

  // Makes (or empties) the file and maps it, the count at 0; false with `error` when it cannot.
  bool Open(const std::filesystem::path& file, std::string& error);
  bool IsOpen() const { return count_ != nullptr; }
  // Stores the count of finished frames; nothing when the file is not open.
  void Set(std::int64_t frames);
  // The count last stored (-1 when the file is not open).
  std::int64_t Get() const;
  void Close();

  // The count in such a file mapped on its own (a reader's view); -1 when it cannot be read.
  static std::int64_t Read(const std::filesystem::path& file);

 private:
  std::int64_t* count_ = nullptr;
};

}  // namespace interior

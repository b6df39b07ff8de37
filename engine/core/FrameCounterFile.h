#pragma once
// The number of frames the program has finished, kept in a small file for tests that drive the
// program from outside and wait a number of its frames: the file holds one 8-byte signed integer
// in the machine's order, mapped into memory and stored after every frame, so a reader that maps
// the same file sees each new count at once, without a file written or read per frame.
#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

// The program's side: makes the file and stores the count.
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

// A reader's side: maps the file once it holds a count and reads each new count from the mapping.
class FrameCounterView {
 public:
  FrameCounterView() = default;
  ~FrameCounterView();
  FrameCounterView(const FrameCounterView&) = delete;
  FrameCounterView& operator=(const FrameCounterView&) = delete;

  // Maps `file`; false (nothing mapped) while it is missing or shorter than a count (a read past
  // a mapped file's end is a bus error, and the program gives the file its size before it counts).
  bool Map(const std::filesystem::path& file);
  bool IsMapped() const { return count_ != nullptr; }
  // The count the program stored last; -1 when nothing is mapped.
  std::int64_t Get() const;
  void Unmap();

 private:
  const std::int64_t* count_ = nullptr;
};

}  // namespace engine

#pragma once
// FileJsonSaver: project files on disk (the compressed string container holding the project JSON),
// written whole through a temporary file and a rename, and the phone picker for opening one.

#include <cstddef>
#include <functional>
#include <string>

namespace DuduverudIzeriv {

class FileJsonSaver {
 public:
  FileJsonSaver() = delete;

  // Opens the phone file picker for a project file; a picked file is read and handed over as
  // (path, json), json empty when reading failed. A cancel calls nothing.
  static void DialogBinLoadMobile(std::function<void(const std::string& path, const std::string& json)> callback);
  // Largest project file read; a larger one is refused before reading.
  static constexpr std::size_t kMaxProjectFileBytes = std::size_t{256} << 20;

  // Reads a project file into `json`; false (logged) for an empty path, a missing, empty, broken
  // or oversized file, or anything that is not a regular file (a FIFO, a device).
  static bool LoadFromFile(const std::string& filePath, std::string& json);
  // Writes the project file and offers it to the phone's export dialog when there is one; a failed
  // export shows the error alert. False for an empty path; a failed write throws FileWriteError
  // and keeps the previous file.
  static bool SaveToFile(const std::string& filePath, const std::string& json);
  // Writes the project file only: no dialog, no message (backups).
  static void WriteProjectFile(const std::string& filePath, const std::string& json);
};

}  // namespace DuduverudIzeriv

#pragma once
// FileSaver: writes an estimate file under "<persistent data>/Estimate" at the end of a frame,
// tells the user and clears the stored screenshots.

#include <cstdint>
#include <string>
#include <vector>

#include "core/base/Singleton.h"
#include "engine/tasks/Task.h"

namespace DuduverudIzeriv {

class FileSaver : public Singleton<FileSaver> {
 public:
  // A task for the caller to start. The file name is made a safe single name; a failed write
  // ends the task with the error (FileWriteError). `filter` is not used.
  engine::Task SaveFile(std::string fileName, std::vector<std::uint8_t> data, std::string filter);
};

}  // namespace DuduverudIzeriv

#pragma once
// FilesMd5: the MD5 of one local file (the desktop build's program file by default), as 32
// lower-case hexadecimal digits. A scene component with no lifecycle steps of its own.

#include <string>

#include "engine/scene/Component.h"

namespace DuduverudIzeriv {

class FilesMd5 : public engine::Component {
 public:
  std::string file = "c:/Program Files (x86)/Quenvale3d/Quenvale3d.exe";

  // Reads the whole of `file`, logs the hash, a blank and the file's length in bytes, and returns
  // the hash. A missing or unreadable file throws std::runtime_error naming it.
  std::string CalculateMD5() const;
};

}  // namespace DuduverudIzeriv

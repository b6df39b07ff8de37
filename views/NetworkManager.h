#pragma once
// NetworkManager: the multi-user online mode; its managers start only while onLineMode is set.

namespace DuduverudIzeriv {

class NetworkManager {
 public:
  static inline bool onLineMode = true;
};

}  // namespace DuduverudIzeriv

#pragma once
// SystemCursors: the desktop's pointer shapes for a window, each made once (SDL's system cursors)
// and shown when the input state asks for another; freed with the window.

#include <array>
#include <cstddef>

#include "engine/input/InputState.h"

struct SDL_Cursor;

namespace engine {

class SystemCursors {
 public:
  SystemCursors() = default;
  SystemCursors(const SystemCursors&) = delete;
  SystemCursors& operator=(const SystemCursors&) = delete;
  ~SystemCursors();

  // Shows `shape` when it differs from the one shown; a shape the desktop lacks keeps the arrow.
  void Show(SystemCursor shape);

 private:
  static constexpr std::size_t kShapes = 5;
  std::array<SDL_Cursor*, kShapes> cursors_{};
  int shown_ = -1;
};

}  // namespace engine

#pragma once
// Desktop: what the program asks of the desktop it runs on besides its window's pixels and input:
// the system clipboard and minimising the window. Both need the window's video subsystem; without
// one (a headless run) they answer false and change nothing.

#include <optional>
#include <string>

namespace engine {

class Desktop {
 public:
  // Puts `text` on the system clipboard; false when there is no clipboard or it refused.
  static bool SetClipboardText(const std::string& text);
  // The clipboard's text; none when there is no clipboard or it holds no text.
  static std::optional<std::string> ClipboardText();
  // Whether the program has a window open.
  static bool WindowOpen();
  // Minimises the program's window; false when no window is open.
  static bool MinimizeWindow();
  // Whether the program's window is minimised now (false without a window).
  static bool WindowMinimized();
};

}  // namespace engine

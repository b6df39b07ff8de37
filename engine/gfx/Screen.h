#pragma once
// ScreenModes: the display modes the program may draw at and the one in force. A window lists its
// display's modes (size and refresh rate) when it opens and applies a chosen size to itself; a
// headless program has one mode, the screen size at 60 Hz. Values are process-wide.

#include <functional>
#include <vector>

namespace engine {

struct Resolution {
  int width = 0;
  int height = 0;
  int refreshRate = 0;  // Hz
  bool operator==(const Resolution&) const = default;
};

class ScreenModes {
 public:
  // The display's modes, smallest first; one entry (the screen size, 60 Hz) without a window.
  static std::vector<Resolution> GetResolutions();
  // The screen size now with the refresh rate of the matching mode (60 when none matches).
  static Resolution GetCurrentResolution();
  // Draws at this size from now on: the window takes it when there is one, else the screen size
  // changes. Sizes below 1 are ignored.
  static void SetResolution(int width, int height, bool fullScreen);
  static bool IsFullScreen() { return State().fullScreen; }

  // For the window: its display's modes and how it applies a size (empty: none).
  static void SetDisplayModes(std::vector<Resolution> modes);
  static void SetResolutionHandler(std::function<void(int width, int height, bool fullScreen)> handler);

 private:
  struct Values {
    std::vector<Resolution> modes;
    std::function<void(int, int, bool)> handler;
    bool fullScreen = false;
  };
  static Values& State();
};

}  // namespace engine

#pragma once
// Window: an SDL2 window with its OpenGL 3.3 core context. PumpEvents feeds the input state
// (keys, mouse with the origin at the bottom left, wheel, typed text, touches) and the screen size.

#include <memory>
#include <string>

#include "engine/gfx/GraphicsContext.h"
#include "engine/gfx/SdlEvents.h"
#include "engine/gfx/SystemCursors.h"
#include "engine/input/InputState.h"

struct SDL_Window;

namespace engine {

class Window final : public GraphicsContext {
 public:
  ~Window() override;

  // True when the environment names a display (DISPLAY, WAYLAND_DISPLAY or SDL_VIDEODRIVER).
  static bool DisplayAvailable();
  // A shown window of this size, or null with `error` telling why. The window fits the usable
  // bounds of the display it opens on (the screen less its panels): a size of 0 takes them whole,
  // a larger size is cut to them; it is centred in them.
  static std::unique_ptr<Window> Open(const std::string& title, int width, int height, std::string& error);

  bool MakeCurrent() override;
  void Present() override;
  bool IsHeadless() const override { return false; }

  // Sends every pending window event to `state` and sets the screen size; false once the user
  // asked to close the window.
  bool PumpEvents(InputState& state);
  // Whether the user asked to close the window since the last call; the request is taken, so
  // PumpEvents answers true again (the program may ask before it closes).
  bool TakeCloseRequest() {
    const bool requested = closeRequested_;
    closeRequested_ = false;
    return requested;
  }
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  Window() = default;
  void Resized(InputState& state, int width, int height);

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  int width_ = 0, height_ = 0;
  bool closeRequested_ = false;
  SdlEvents events_;
  // Freed first as the window closes.
  std::unique_ptr<SystemCursors> cursors_ = std::make_unique<SystemCursors>();
};

}  // namespace engine

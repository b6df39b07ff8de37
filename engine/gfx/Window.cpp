/*
 * Opens an SDL window with its OpenGL context and links it to the rest of the engine. Open starts
 * SDL video, makes window and context, then publishes the size, the display modes and a resize
 * handler; the destructor withdraws these and tears down in reverse. Each frame PumpEvents brings
 * the size up to date, drains SDL's queue into the input state and sets the pointer shape.
 */
#include "engine/gfx/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/gfx/Screen.h"
#include "engine/gfx/detail/OpenWindow.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

bool NonEmpty(const char* name) {
  const char* v = std::getenv(name);
  return v && *v;
}

SDL_Window* openWindow = nullptr;

}  // namespace

namespace detail {
SDL_Window* OpenWindow() { return openWindow; }
void SetOpenWindow(SDL_Window* window) { openWindow = window; }
}  // namespace detail

// Also runs when Open gives up halfway, hence the null checks. The context goes before its window,
// and the video subsystem last, which balances the SDL_InitSubSystem call in Open.
Window::~Window() {
  cursors_.reset();  // while the video system is up
  if (window_ && detail::OpenWindow() == window_) detail::SetOpenWindow(nullptr);
  if (window_) {
    // The handler holds the raw SDL window pointer, so it must be gone before the window is
    // destroyed.
    ScreenModes::SetResolutionHandler({});
    ScreenModes::SetDisplayModes({});
  }
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::DisplayAvailable() {
  // A driver named in the environment decides alone: "dummy" and "offscreen" mean no display, even
  // when DISPLAY is set.
  if (const char* driver = std::getenv("SDL_VIDEODRIVER"); driver && *driver)
    return std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "offscreen") != 0;
  return NonEmpty("DISPLAY") || NonEmpty("WAYLAND_DISPLAY");
}

std::unique_ptr<Window> Window::Open(const std::string& title, int width, int height, std::string& error) {
  // Touches arrive as touches; the input state makes the mouse act as a touch itself.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("SDL video could not start: ") + SDL_GetError();
    return nullptr;
  }
  std::unique_ptr<Window> w(new Window());
  // SDL reads these attributes when the window and context are created, so they must be set before
  // both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
    width = width > 0 ? std::min(width, usable.w) : usable.w;
    height = height > 0 ? std::min(height, usable.h) : usable.h;
    // On usable bounds of 1920 x 1040 at (0, 40), a request for 2560 x 720 is cut to 1920 x 720
    // and placed at (0, 200).
    x = usable.x + (usable.w - width) / 2;
    y = usable.y + (usable.h - height) / 2;
  } else {
    // A display that does not tell its bounds: the size asked, or the common laptop screen.
    if (width <= 0) width = 1280;
    if (height <= 0) height = 720;
  }
  w->window_ = SDL_CreateWindow(title.c_str(), x, y, width, height,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
  if (!w->window_) {
    error = std::string("the window could not be made: ") + SDL_GetError();
    return nullptr;
  }
  w->context_ = SDL_GL_CreateContext(w->window_);
  if (!w->context_) {
    error = std::string("no OpenGL 3.3 core context for the window: ") + SDL_GetError();
    return nullptr;
  }
  SDL_GL_SetSwapInterval(1);
  detail::SetOpenWindow(w->window_);
  // The size obtained may differ from the one asked for, so the engine is given the drawable size.
  SDL_GL_GetDrawableSize(w->window_, &w->width_, &w->height_);
  w->events_.SetSize(w->width_, w->height_);
  Camera::SetScreenSize(w->width_, w->height_);
  // The display's modes, smallest first without repeats, and the size the program chooses.
  std::vector<Resolution> modes;
  const int display = std::max(0, SDL_GetWindowDisplayIndex(w->window_));
  // SDL lists modes from largest to smallest, so the walk goes backwards. Modes that differ just
  // in pixel format become equal here and are kept once.
  for (int i = SDL_GetNumDisplayModes(display) - 1; i >= 0; --i) {
    SDL_DisplayMode mode{};
    if (SDL_GetDisplayMode(display, i, &mode) != 0) continue;
    const Resolution r{mode.w, mode.h, mode.refresh_rate};
    if (std::find(modes.begin(), modes.end(), r) == modes.end()) modes.push_back(r);
  }
  ScreenModes::SetDisplayModes(std::move(modes));
  SDL_Window* sdl = w->window_;
  ScreenModes::SetResolutionHandler([sdl](int width, int height, bool fullScreen) {
    SDL_SetWindowFullscreen(sdl, fullScreen ? SDL_WINDOW_FULLSCREEN : 0);
    SDL_SetWindowSize(sdl, width, height);
  });
  SDL_StartTextInput();
  return w;
}

bool Window::MakeCurrent() { return SDL_GL_MakeCurrent(window_, context_) == 0; }

void Window::Present() { SDL_GL_SwapWindow(window_); }

// The one place where a new size reaches the event translator, the camera and the input state
// together. The state's previous dpi is kept when the display does not tell a positive one.
void Window::Resized(InputState& state, int width, int height) {
  width_ = width;
  height_ = height;
  events_.SetSize(width, height);
  Camera::SetScreenSize(width, height);
  float dpi = state.Dpi();
  const int display = SDL_GetWindowDisplayIndex(window_);
  float ddpi = 0;
  if (display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) dpi = ddpi;
  state.QueueScreenSize(width, height, dpi);
}

bool Window::PumpEvents(InputState& state) {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  // The state's own size is compared too, so an input state that has not yet seen this window gets
  // its size before any events.
  if (w != width_ || h != height_ || state.ScreenWidth() != w || state.ScreenHeight() != h) Resized(state, w, h);
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE)) {
      // The request stays set until TakeCloseRequest takes it, and the rest of the queue is still
      // handled.
      closeRequested_ = true;
    } else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
      SDL_GL_GetDrawableSize(window_, &w, &h);
      Resized(state, w, h);
    } else {
      events_.Translate(e, state);
    }
  }
  // The pointer shape the frame before asked for.
  cursors_->Show(state.GetSystemCursor());
  return !closeRequested_;
}

}  // namespace engine

/*
 * Passes clipboard and window requests to SDL, after checking that the video subsystem runs or a
 * window is open, so a headless caller gets false or no text without a check of its own.
 */
#include "engine/gfx/Desktop.h"

#include <SDL.h>

#include "engine/gfx/detail/OpenWindow.h"

namespace engine {
namespace {

bool VideoRunning() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

}  // namespace

bool Desktop::SetClipboardText(const std::string& text) {
  if (!VideoRunning()) return false;
  return SDL_SetClipboardText(text.c_str()) == 0;
}

std::optional<std::string> Desktop::ClipboardText() {
  if (!VideoRunning() || SDL_HasClipboardText() != SDL_TRUE) return std::nullopt;
  char* text = SDL_GetClipboardText();
  if (!text) return std::nullopt;
  // SDL allocated the text, so it is copied before being given back with SDL_free.
  std::string result(text);
  SDL_free(text);
  return result;
}

bool Desktop::WindowOpen() { return detail::OpenWindow() != nullptr; }

bool Desktop::MinimizeWindow() {
  SDL_Window* window = detail::OpenWindow();
  if (!window) return false;
  SDL_MinimizeWindow(window);
  return true;
}

bool Desktop::WindowMinimized() {
  SDL_Window* window = detail::OpenWindow();
  return window && (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) != 0;
}

}  // namespace engine

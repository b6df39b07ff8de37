#pragma once
// The program's open SDL window, for the desktop calls; set by Window while it lives.

struct SDL_Window;

namespace engine::detail {

SDL_Window* OpenWindow();
void SetOpenWindow(SDL_Window* window);

}  // namespace engine::detail

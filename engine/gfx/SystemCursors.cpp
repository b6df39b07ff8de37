/*
 * Makes each pointer shape on first use, caches it by its enum value and frees the cache on
 * destruction, which needs SDL's video system still up.
 */
#include "engine/gfx/SystemCursors.h"

#include <SDL.h>

namespace engine {

namespace {

SDL_SystemCursor SdlShape(SystemCursor shape) {
  switch (shape) {
    case SystemCursor::Hand: return SDL_SYSTEM_CURSOR_HAND;
    case SystemCursor::IBeam: return SDL_SYSTEM_CURSOR_IBEAM;
    case SystemCursor::SizeAll: return SDL_SYSTEM_CURSOR_SIZEALL;
    case SystemCursor::Crosshair: return SDL_SYSTEM_CURSOR_CROSSHAIR;
    case SystemCursor::Arrow: break;
  }
  return SDL_SYSTEM_CURSOR_ARROW;
}

}  // namespace

SystemCursors::~SystemCursors() {
  for (SDL_Cursor* cursor : cursors_)
    if (cursor) SDL_FreeCursor(cursor);
}

void SystemCursors::Show(SystemCursor shape) {
  const int index = static_cast<int>(shape);
  if (index < 0 || index >= static_cast<int>(kShapes) || index == shown_) return;
  SDL_Cursor*& cursor = cursors_[static_cast<std::size_t>(index)];
  if (!cursor) cursor = SDL_CreateSystemCursor(SdlShape(shape));
  // Recorded even when creation failed, so a missing shape is not tried again until another one
  // has been shown.
  shown_ = index;
  SDL_SetCursor(cursor ? cursor : SDL_GetDefaultCursor());
}

}  // namespace engine

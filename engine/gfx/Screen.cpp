/*
 * Keeps the display modes, the full-screen flag and the window's resize handler in one static
 * record that the methods share.
 */
#include "engine/gfx/Screen.h"

#include <utility>

#include "engine/gfx/RenderSystem.h"
#include "engine/render/Camera.h"

namespace engine {

ScreenModes::Values& ScreenModes::State() {
  static Values values;
  return values;
}

std::vector<Resolution> ScreenModes::GetResolutions() {
  if (!State().modes.empty()) return State().modes;
  return {GetCurrentResolution()};
}

Resolution ScreenModes::GetCurrentResolution() {
  Resolution current{Camera::GetScreenWidth(), Camera::GetScreenHeight(), 60};
  // The loop runs on after a match, so the last one listed wins: a size listed at 60 and then 144
  // Hz reports 144.
  for (const Resolution& mode : State().modes)
    if (mode.width == current.width && mode.height == current.height) current.refreshRate = mode.refreshRate;
  return current;
}

void ScreenModes::SetResolution(int width, int height, bool fullScreen) {
  if (width < 1 || height < 1) return;
  // Recorded before the handler is consulted, so IsFullScreen tells the last accepted request even
  // without a window.
  State().fullScreen = fullScreen;
  if (State().handler)
    State().handler(width, height, fullScreen);
  else
    RenderSystem::SetScreenSize(width, height);
}

void ScreenModes::SetDisplayModes(std::vector<Resolution> modes) { State().modes = std::move(modes); }

void ScreenModes::SetResolutionHandler(std::function<void(int, int, bool)> handler) { State().handler = std::move(handler); }

}  // namespace engine

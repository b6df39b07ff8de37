/*
 * Polls the window's full-screen state every frame and passes the new state to the listeners once
 * per change.
 */
#include "core/app/FullscreenManager.h"

#include "engine/gfx/Screen.h"

namespace DuduverudIzeriv {

void FullscreenManager::RegisterCallback(Callback callback) {
  if (FullscreenManager* manager = inst()) manager->AddFullscreenUpdated(std::move(callback));
}

void FullscreenManager::OnCreate() { inst_ = this; }

bool FullscreenManager::IsWindowFullscreen() const { return engine::ScreenModes::IsFullScreen(); }

void FullscreenManager::OnUpdate() {
  const bool fullscreen = IsWindowFullscreen();
  // The stored state begins as false, so a window already in full screen is reported at the first
  // update.
  if (fullscreen == currentFullscreen) return;
  currentFullscreen = fullscreen;
  if (!onFullscreenUpdated.Empty()) onFullscreenUpdated.Invoke(fullscreen);
}

}  // namespace DuduverudIzeriv

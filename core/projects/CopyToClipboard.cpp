#include "core/projects/CopyToClipboard.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/ui/dialogs/DialogManager.h"

namespace DuduverudIzeriv {
namespace {

// The window's clipboard; without a video subsystem there is none.
bool SystemClipboard(const std::string& text) {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
  return SDL_SetClipboardText(text.c_str()) == 0;
}

}  // namespace

void CopyToClipboard::Copy(const std::string& text) {
  if (text.empty()) {
    engine::Log::Error("[CopyToClipboard] text to copy is null");
    return;
  }
  const bool copied = clipboardWriter ? clipboardWriter(text) : SystemClipboard(text);
  if (!copied) {
    engine::Log::Warning("[CopyToClipboard] the system clipboard is not available");
    return;
  }
  engine::ui::DialogManager::ShowToast("Текст скопирован в буфер обмена");
}

}  // namespace DuduverudIzeriv

/*
 * Refuses empty text, then hands the rest to a clipboard and reports a refusal in the log rather
 * than to the user.
 */
#include "core/projects/CopyToClipboard.h"

#include "engine/core/Log.h"
#include "engine/gfx/Desktop.h"
#include "engine/ui/dialogs/DialogManager.h"

namespace DuduverudIzeriv {

void CopyToClipboard::Copy(const std::string& text) {
  if (text.empty()) {
    engine::Log::Error("[CopyToClipboard] text to copy is null");
    return;
  }
  // A set `clipboardWriter` replaces the desktop call completely, and its false result ends here
  // too, so the toast appears only after a successful copy.
  const bool copied = clipboardWriter ? clipboardWriter(text) : engine::Desktop::SetClipboardText(text);
  if (!copied) {
    engine::Log::Warning("[CopyToClipboard] the system clipboard is not available");
    return;
  }
  engine::ui::DialogManager::ShowToast("Текст скопирован в буфер обмена");
}

void CopyToClipboard::CopyToClipboardPC(const std::string& text) {
  if (text.empty()) {
    engine::Log::Error("[CopyToClipboard] text to copy is null");
    return;
  }
  if (!engine::Desktop::SetClipboardText(text))
    engine::Log::Warning("[CopyToClipboard] the system clipboard is not available");
}

}  // namespace DuduverudIzeriv

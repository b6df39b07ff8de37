// ExelManager: the price files a person picks in the desktop's open dialog.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "core/base/UtilsFiles.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Log.h"
#include "engine/scene/Handle.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "prices/ExelManager.h"

namespace DuduverudIzeriv {

namespace {

// The picked price file's bytes; none (logged and told in a toast) when it cannot be read.
std::optional<std::string> ReadPickedPriceFile(const std::string& path) {
  std::string error;
  std::optional<std::string> bytes = engine::ReadRegularFile(path, ExelManager::kMaxPickedPriceFileBytes, &error);
  if (!bytes) {
    engine::Log::Error("[ExelManager] The price file " + path + " cannot be read: " + error);
    engine::ui::DialogManager::ShowToast(ExelManager::kPriceFileUnreadableText);
  }
  return bytes;
}

}  // namespace

void ExelManager::TestUpdatePriceFromJson() {
  const engine::Handle<ExelManager> self(this);
  UtilsFiles::OpenFileDialog(kJsonPriceDialogTitle, kJsonPriceDialogFilter, false, [self](const FileDialogAnswer& answer) {
    if (!answer.Chosen()) {
      ToastWhenNoFileDialog(answer);
      return;
    }
    const std::optional<std::string> text = ReadPickedPriceFile(answer.path);
    if (text && self.Exists()) self->UpdatePriceFromJson(*text);
  });
}

void ExelManager::TestUpdatePriceFromExcelRemote() {
  const engine::Handle<ExelManager> self(this);
  UtilsFiles::OpenFileDialog(kExcelPriceDialogTitle, kExcelPriceDialogFilter, false, [self](const FileDialogAnswer& answer) {
    if (!answer.Chosen()) {
      ToastWhenNoFileDialog(answer);
      return;
    }
    // Only a file that is there can be held; a missing one is told as unreadable below.
    std::error_code code;
    if (std::filesystem::is_regular_file(answer.path, code) && UtilsFiles::IsFileLocked(answer.path)) {
      engine::Log::Warning("[ExelManager] The price file " + answer.path + " is held by another program");
      engine::ui::DialogManager::ShowToast(kPriceFileLockedText);
      return;
    }
    const std::optional<std::string> bytes = ReadPickedPriceFile(answer.path);
    if (!bytes || !self.Exists()) return;
    self->UpdatePriceFromExcelRemote(
        UtilsFiles::ToBase64({reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()}), answer.path);
  });
}

}  // namespace DuduverudIzeriv

/*
 * Defers an estimate write to the end of the frame; the toast and the screenshot clearing come
 * after it, so an exception from the write skips both.
 */
#include "core/projects/FileSaver.h"

#include "core/base/UtilsFiles.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "views/ScreenshotManager.h"

namespace DuduverudIzeriv {

// By-value parameters live in the coroutine across the wait.
engine::Task FileSaver::SaveFile(std::string fileName, std::vector<std::uint8_t> data, std::string filter) {
  (void)filter;
  co_await engine::EndOfFrame();
  UtilsFiles::SaveFileAtPersistanceDatapath("Estimate", fileName, data);
  engine::ui::DialogManager::ShowToast("Файл " + fileName + " сохранен");
  if (ScreenshotManager* screenshots = ScreenshotManager::inst()) screenshots->ClearAllscreenshots();
}

}  // namespace DuduverudIzeriv

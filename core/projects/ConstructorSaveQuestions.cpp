/*
 * Asks the user whether, or under what name, to save a project, and runs the caller's callbacks
 * from the answer. AskSaveBeforeClose shows a yes/no alert, or passes everything on to the name
 * prompt of AskSaveAs. Empty callbacks are skipped.
 */
#include "core/projects/ConstructorSaveQuestions.h"

#include <algorithm>

#include "core/base/Provider.h"
#include "editor/IProjectTitle.h"
#include "engine/ui/dialogs/DialogManager.h"

namespace DuduverudIzeriv {

void AskSaveBeforeClose(const std::string& name, const SaveBeforeCloseQuestion& question, std::function<void()> save,
                        std::function<void()> onSave, std::function<void()> onCancel,
                        engine::Handle<engine::ui::DialogAlert>& lastAlert) {
  const std::vector<std::string>& names = question.storedNames;
  // A default name, or one already among the stored names, goes to the name prompt; `lastAlert` is
  // then left unchanged.
  if (name == question.defaultName || std::find(names.begin(), names.end(), name) != names.end()) {
    AskSaveAs(std::move(save), std::move(onSave), std::move(onCancel));
    return;
  }
  // Copied so that the handler does not depend on `question` outliving this call.
  const std::string toast = question.savedToast;
  lastAlert = engine::ui::DialogManager::ShowAlert(
      question.question, "ДА",
      [toast, save, onSave] {
        engine::ui::DialogManager::ShowToast(toast);
        if (save) save();
        if (onSave) onSave();
      },
      "Внимнаие", engine::ui::DialogManager::RandomIcon(), "НЕТ",
      [onCancel] {
        if (onCancel) onCancel();
      });
}

void AskSaveAs(std::function<void()> save, std::function<void()> onSave, std::function<void()> onCancel) {
  engine::ui::DialogManager::ShowPrompt(
      "Сохранить как", "", "Название проекта", "Да",
      [save, onSave](const std::string& entered) {
        // The name is set before `save` runs, so saving can use it. Without a title provider the
        // save still goes ahead.
        if (IProjectTitle* title = Provider<IProjectTitle>::Get()) title->SetName(entered, true);
        if (save) save();
        engine::ui::DialogManager::ShowToast("Проект сохранен");
        if (onSave) onSave();
      },
      "Нет",
      [onCancel] {
        if (onCancel) onCancel();
      });
}

}  // namespace DuduverudIzeriv

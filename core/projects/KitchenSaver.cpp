#include "core/projects/KitchenSaver.h"

#include <algorithm>

#include "constructors/kitchen/KitchenController.h"
#include "core/base/Provider.h"
#include "editor/IProjectTitle.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "scene/store/JsonSaverManager.h"

namespace DuduverudIzeriv {

bool KitchenSaver::Save() {
  KitchenController* kitchen = kitchenController.Get();
  return kitchen && kitchen->SaveKitchen();
}

void KitchenSaver::SaveBeforeClose(const std::string& kitchenName, std::function<void()> onSave,
                                   std::function<void()> onCancel) {
  const std::vector<std::string> names = JsonSaverManager::KitchenSaver().Names();
  if (kitchenName == GetDefaultName() || std::find(names.begin(), names.end(), kitchenName) != names.end()) {
    SaveAs(std::move(onSave), std::move(onCancel));
    return;
  }
  const engine::Handle<KitchenSaver> self(this);
  lastAlert = engine::ui::DialogManager::ShowAlert(
      "Сохранить кухню?", "ДА",
      [self, onSave] {
        engine::ui::DialogManager::ShowToast("Кухня сохранена");
        if (self.Exists()) self->Save();
        if (onSave) onSave();
      },
      "Внимнаие", engine::ui::DialogManager::RandomIcon(), "НЕТ",
      [onCancel] {
        if (onCancel) onCancel();
      });
}

void KitchenSaver::SaveAs(std::function<void()> onSave, std::function<void()> onCancel) {
  const engine::Handle<KitchenSaver> self(this);
  engine::ui::DialogManager::ShowPrompt(
      "Сохранить как", "", "Название проекта", "Да",
      [self, onSave](const std::string& entered) {
        if (IProjectTitle* title = Provider<IProjectTitle>::Get()) title->SetName(entered, true);
        if (self.Exists()) self->Save();
        engine::ui::DialogManager::ShowToast("Проект сохранен");
        if (onSave) onSave();
      },
      "Нет",
      [onCancel] {
        if (onCancel) onCancel();
      });
}

}  // namespace DuduverudIzeriv

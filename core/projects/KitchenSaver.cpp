#include "core/projects/KitchenSaver.h"

#include "constructors/kitchen/KitchenController.h"
#include "core/projects/ConstructorSaveQuestions.h"
#include "scene/store/JsonSaverManager.h"

namespace DuduverudIzeriv {

bool KitchenSaver::Save() {
  if (!kitchenController.Exists()) kitchenController = KitchenController::inst();
  KitchenController* kitchen = kitchenController.Get();
  return kitchen && kitchen->SaveKitchen();
}

void KitchenSaver::SaveBeforeClose(const std::string& kitchenName, std::function<void()> onSave,
                                   std::function<void()> onCancel) {
  const engine::Handle<KitchenSaver> self(this);
  AskSaveBeforeClose(kitchenName, {GetDefaultName(), JsonSaverManager::KitchenSaver().Names(), "Сохранить кухню?", "Кухня сохранена"},
                     [self] {
                       if (self.Exists()) self->Save();
                     },
                     std::move(onSave), std::move(onCancel), lastAlert);
}

void KitchenSaver::SaveAs(std::function<void()> onSave, std::function<void()> onCancel) {
  const engine::Handle<KitchenSaver> self(this);
  AskSaveAs(
      [self] {
        if (self.Exists()) self->Save();
      },
      std::move(onSave), std::move(onCancel));
}

}  // namespace DuduverudIzeriv

/*
 * Carries out the wardrobe project operations by combining two sources: the constructor's editor,
 * which holds the wardrobe being edited, and the JSON store of `CupboardManager`, which holds the
 * saved ones by name. Saving and opening go through the editor, while deleting and listing go
 * straight to the store. The closing questions get a callback that leads back to `Save`, so each
 * save takes the same path.
 */
#include "core/projects/CupboardSaver.h"

#include <algorithm>

#include "catalog/model/registry/FurnitureData.h"
#include "constructors/cupboard/CupboardManager.h"
#include "constructors/cupboard/CupboardTestGUI.h"
#include "core/base/Provider.h"
#include "core/projects/ConstructorSaveQuestions.h"
#include "editor/IProjectTitle.h"
#include "engine/core/Log.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "projects/RoomsListPanel.h"

namespace DuduverudIzeriv {

void RefuseSaverMember(const char* saver, const char* member) {
  engine::Log::Warning(std::string(saver) + "." + member + " is not implemented: nothing is saved or opened");
}

// Looks the singleton up again whenever the handle is unset or its object is gone; the result can
// still be null, so callers check it.
CupboardTestGUI* CupboardSaver::Editor() {
  if (!editor.Exists()) editor = CupboardTestGUI::inst();
  return editor.Get();
}

bool CupboardSaver::Save() {
  CupboardTestGUI* gui = Editor();
  if (!gui) return false;
  gui->SaveCupboard();
  return true;
}

void CupboardSaver::Load(const std::string& name) {
  CupboardTestGUI* gui = Editor();
  FurnitureData* data = FurnitureData::inst();
  if (!gui || !data) return;
  const std::vector<std::string> names = CupboardManager::JsonSaver().Names();
  const auto at = std::find(names.begin(), names.end(), name);
  // The item gets the name's position in the store: with saved names A, B, C, opening B passes 1,
  // and a name not found passes -1.
  Furniture* item = data->CreateFurnitureForCupboard(name, at == names.end() ? -1 : static_cast<int>(at - names.begin()));
  gui->Init(item, true, name, false);
}

void CupboardSaver::NewProject() {
  if (CupboardTestGUI* gui = Editor()) gui->ReInit();
}

void CupboardSaver::DeleteProject(const std::string& name) {
  CupboardManager::JsonSaver().DeleteData(name);
  // Shown again after the deletion so that the list is built from the remaining names.
  ShowProjectsPanel();
}

void CupboardSaver::ShowProjectsPanel() {
  if (RoomsListPanel* list = roomsListPanel.Get()) list->ShowRooms(CupboardManager::JsonSaver().Names(), CupboardManager::JsonSaver());
}

void CupboardSaver::AutoSave() {
  if (Save()) engine::ui::DialogManager::ShowToast("Проект сохранен");
}

void CupboardSaver::SaveBeforeClose(const std::string& name, std::function<void()> onSave,
                                    std::function<void()> onCancel) {
  // The answer may come after this saver is destroyed, so the callback holds a handle and checks
  // it before saving.
  const engine::Handle<CupboardSaver> self(this);
  AskSaveBeforeClose(name, {GetDefaultName(), CupboardManager::JsonSaver().Names(), "Сохранить текущий шкаф?", "Шкаф сохранен"},
                     [self] {
                       if (self.Exists()) self->Save();
                     },
                     std::move(onSave), std::move(onCancel), lastAlert);
}

void CupboardSaver::SaveAs(std::function<void()> onSave, std::function<void()> onCancel) {
  const engine::Handle<CupboardSaver> self(this);
  AskSaveAs(
      [self] {
        if (self.Exists()) self->Save();
      },
      std::move(onSave), std::move(onCancel));
}

}  // namespace DuduverudIzeriv

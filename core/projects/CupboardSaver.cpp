#include "core/projects/CupboardSaver.h"

#include <algorithm>

#include "catalog/model/registry/FurnitureData.h"
#include "constructors/cupboard/CupboardManager.h"
#include "constructors/cupboard/CupboardTestGUI.h"
#include "core/base/Provider.h"
#include "editor/IProjectTitle.h"
#include "engine/core/Log.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "projects/RoomsListPanel.h"

namespace DuduverudIzeriv {

void RefuseSaverMember(const char* saver, const char* member) {
  engine::Log::Warning(std::string(saver) + "." + member + " is not implemented: nothing is saved or opened");
}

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
  Furniture* item = data->CreateFurnitureForCupboard(name, at == names.end() ? -1 : static_cast<int>(at - names.begin()));
  gui->Init(item, true, name, false);
}

void CupboardSaver::NewProject() {
  if (CupboardTestGUI* gui = Editor()) gui->ReInit();
}

void CupboardSaver::DeleteProject(const std::string& name) {
  CupboardManager::JsonSaver().DeleteData(name);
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
  const std::vector<std::string> names = CupboardManager::JsonSaver().Names();
  if (name == GetDefaultName() || std::find(names.begin(), names.end(), name) != names.end()) {
    SaveAs(std::move(onSave), std::move(onCancel));
    return;
  }
  const engine::Handle<CupboardSaver> self(this);
  lastAlert = engine::ui::DialogManager::ShowAlert(
      "Сохранить текущий шкаф?", "ДА",
      [self, onSave] {
        engine::ui::DialogManager::ShowToast("Шкаф сохранен");
        if (self.Exists()) self->Save();
        if (onSave) onSave();
      },
      "Внимнаие", engine::ui::DialogManager::RandomIcon(), "НЕТ",
      [onCancel] {
        if (onCancel) onCancel();
      });
}

void CupboardSaver::SaveAs(std::function<void()> onSave, std::function<void()> onCancel) {
  const engine::Handle<CupboardSaver> self(this);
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

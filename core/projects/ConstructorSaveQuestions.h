#pragma once
// The questions a constructor's saver asks before its mode closes (the wardrobe's and the
// kitchen's): a project under the default name or a name already in its store asks for a new
// name ("Сохранить как"); any other asks whether to save it under its name.

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Handle.h"

namespace engine::ui {
class DialogAlert;
}

namespace DuduverudIzeriv {

struct SaveBeforeCloseQuestion {
  std::string defaultName;
  std::vector<std::string> storedNames;
  std::string question;    // "Сохранить текущий шкаф?", "Сохранить кухню?"
  std::string savedToast;  // shown when the answer is yes
};

// `save` runs on a yes (after the toast); then `onSave`. A no runs `onCancel`. The alert asked
// (none when a new name is asked for) is stored in `lastAlert`.
void AskSaveBeforeClose(const std::string& name, const SaveBeforeCloseQuestion& question, std::function<void()> save,
                        std::function<void()> onSave, std::function<void()> onCancel,
                        engine::Handle<engine::ui::DialogAlert>& lastAlert);
// The prompt "Название проекта" titled "Сохранить как": a name becomes the right panel's title,
// `save` runs, "Проект сохранен" is shown and `onSave` runs; "Нет" runs `onCancel`.
void AskSaveAs(std::function<void()> save, std::function<void()> onSave, std::function<void()> onCancel);

}  // namespace DuduverudIzeriv

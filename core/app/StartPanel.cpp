/*
 * Applies the caller's choice of start actions to the popup: a table pairs each button's handle
 * with its flag, and two further buttons are always switched off, with missing buttons skipped.
 */
#include "core/app/StartPanel.h"

namespace DuduverudIzeriv {

void StartPanel::SetActiveButtons(bool continueProject, bool openProject, bool showTemplates) {
  const std::pair<engine::Handle<engine::SceneObject>*, bool> buttons[] = {
      {&continueProjectButton, continueProject}, {&openProjectButton, openProject}, {&showTemplatesButton, showTemplates}};
  for (const auto& [button, flag] : buttons)
    if (flag && button->Exists()) (*button)->SetActive(true);
  if (openProjectFromDiskButton.Exists()) openProjectFromDiskButton->SetActive(false);
  if (closeButton.Exists()) closeButton->SetActive(false);
}

}  // namespace DuduverudIzeriv

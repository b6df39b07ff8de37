/*
 * Keeps two selections apart: the pattern in which groups are looked up, and the pattern and group
 * now on screen. Choosing a pattern changes nothing visible; a later SetActivePanelObjects call
 * does the switch through Show. Selections are stored as indices and range-checked at use, so
 * resizing `panels` leaves no dangling pointer.
 */
#include "ui/toolkit/layout/PanelGroups.h"

#include "ui/toolkit/layout/IGroupPanel.h"

namespace DuduverudIzeriv {

void PanelObjects::SetActive(bool active) const {
  for (const auto& object : objects)
    if (engine::SceneObject* o = object.Get()) o->SetActive(active);
  // The dynamic_cast gives null for an empty handle as well as for a component of another kind, so
  // one test skips both.
  for (const auto& panel : ipanels)
    if (auto* p = dynamic_cast<IGroupPanel*>(panel.Get())) p->SetActive(active);
}

const PanelOnjectsPatterns* PanelGroups::currentPanel() const {
  if (currentPattern_ < 0 || currentPattern_ >= static_cast<int>(panels.size())) return nullptr;
  return &panels[static_cast<std::size_t>(currentPattern_)];
}

const PanelObjects* PanelGroups::currentObjects() const {
  if (shownPattern_ < 0 || shownPattern_ >= static_cast<int>(panels.size())) return nullptr;
  const auto& groups = panels[static_cast<std::size_t>(shownPattern_)].panels;
  if (shownGroup_ < 0 || shownGroup_ >= static_cast<int>(groups.size())) return nullptr;
  return &groups[static_cast<std::size_t>(shownGroup_)];
}

void PanelGroups::SetCurrentPattern(const std::string& name) {
  // An unknown name leaves no current pattern, and SetActivePanelObjects then does nothing.
  currentPattern_ = -1;
  for (std::size_t i = 0; i < panels.size(); ++i)
    if (panels[i].name == name) {
      currentPattern_ = static_cast<int>(i);
      return;
    }
}

void PanelGroups::SetActivePanelObjects(const std::string& name) {
  const PanelOnjectsPatterns* pattern = currentPanel();
  if (!pattern) return;
  for (std::size_t i = 0; i < pattern->panels.size(); ++i)
    if (pattern->panels[i].name == name) {
      Show(currentPattern_, static_cast<int>(i));
      return;
    }
}

void PanelGroups::SetActivePanelObjects(int id) {
  const PanelOnjectsPatterns* pattern = currentPanel();
  if (!pattern || id < 0 || id >= static_cast<int>(pattern->panels.size())) return;
  Show(currentPattern_, id);
}

void PanelGroups::Show(int pattern, int group) {
  // The old group must go off before the indices change, because currentObjects reads them. Hiding
  // first also keeps an object listed in both groups active at the end.
  if (const PanelObjects* before = currentObjects()) before->SetActive(false);
  shownPattern_ = pattern;
  shownGroup_ = group;
  if (const PanelObjects* now = currentObjects()) now->SetActive(true);
}

}  // namespace DuduverudIzeriv

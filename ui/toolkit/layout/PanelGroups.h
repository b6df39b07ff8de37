#pragma once
// PanelGroups: named patterns of named object groups; shows one group of the current pattern and
// hides the group shown before. PanelObjects and PanelOnjectsPatterns are its records.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

struct PanelObjects {
  std::string name;
  std::vector<engine::Handle<engine::SceneObject>> objects;
  // Components that implement IGroupPanel; others are skipped.
  std::vector<engine::Handle<engine::Component>> ipanels;

  void SetActive(bool active) const;
};

struct PanelOnjectsPatterns {
  std::string name;
  std::vector<PanelObjects> panels;
};

class PanelGroups : public engine::Component {
 public:
  std::vector<PanelOnjectsPatterns> panels;

  // The current pattern and the group shown, or null.
  const PanelOnjectsPatterns* currentPanel() const;
  const PanelObjects* currentObjects() const;

  void SetCurrentPattern(const std::string& name);
  void SetActivePanelObjects(const std::string& name);
  void SetActivePanelObjects(int id);

 private:
  void Show(int pattern, int group);
  // Positions in `panels`; -1 for none.
  int currentPattern_ = -1;
  int shownPattern_ = -1, shownGroup_ = -1;
};

}  // namespace DuduverudIzeriv

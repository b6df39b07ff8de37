#pragma once
// BottomPanelManager: the bottom panel and its current panel.

#include "core/base/Singleton.h"
#include "views/xr/IARMenu.h"

namespace DuduverudIzeriv {

// Not built yet: the bottom panel's slot; no panel is kept, so nothing is shown, hidden or toggled.
class BottomPanelManager : public Singleton<BottomPanelManager>, public IBottomPanelSlot {
 public:
  void HideCurrentPanel() override {}
  virtual void ShowDefaultPanel() {}
  void ShowHide() override {}
};

}  // namespace DuduverudIzeriv

#pragma once
// BottomPanelManager: the bottom panel and its current panel.

#include "core/base/Singleton.h"
#include "views/xr/IARMenu.h"

namespace DuduverudIzeriv {

class BottomPanelManager : public Singleton<BottomPanelManager>, public IBottomPanelSlot {
 public:
  void HideCurrentPanel() override {}
  virtual void ShowDefaultPanel() {}
  // No panel is kept in the slot yet, so there is nothing to toggle.
  void ShowHide() override {}
};

}  // namespace DuduverudIzeriv

#pragma once
// TopPanelButtonsManager: the top panel's buttons and tabs.

#include "core/app/Singleton.h"

namespace DuduverudIzeriv {

class TopPanelButtonsManager : public Singleton<TopPanelButtonsManager> {
 public:
  bool _smartHomeButtonAvailable = false;  // the smart-home button may be shown

  virtual void ShowAll() {}
  virtual void SetActive2dTab() {}
};

}  // namespace DuduverudIzeriv

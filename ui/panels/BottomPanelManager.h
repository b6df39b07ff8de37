#pragma once
// BottomPanelManager: the bottom panel and its current panel.

#include "core/base/Singleton.h"

namespace DuduverudIzeriv {

class BottomPanelManager : public Singleton<BottomPanelManager> {
 public:
  virtual void HideCurrentPanel() {}
  virtual void ShowDefaultPanel() {}
};

}  // namespace DuduverudIzeriv

#pragma once
// RightPanelManager: the right panel slot beside the scene. It holds one panel at a time and
// remembers the one before it; nothing is cleared when a mode changes.

#include "core/base/Singleton.h"
#include "ui/panels/IPanel.h"
#include "ui/toolkit/ArrowAnimation.h"

namespace DuduverudIzeriv {

class RightPanelManager : public Singleton<RightPanelManager> {
 public:
  engine::Handle<ArrowAnimation> arrow;  // optional; opened whenever a panel is shown
  PanelRef currentPanel, previousPanel;

  void ShowCurrentPanel(IPanel* panel);
  void SetCurrentPanel(IPanel* panel);
  void ShowPreviousPanel();
  void HideCurrentPanel(IPanel* panel);
  void HideCurrentPanel();
  void ShowHide();
  void ResetCurrentPanel() { currentPanel.Set(nullptr); }
  bool IsCurrentPanel(const IPanel* panel) const { return panel && currentPanel.Is(panel); }
  bool IsCurrentPanelActive() const;
};

}  // namespace DuduverudIzeriv

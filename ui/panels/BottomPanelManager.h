#pragma once
// BottomPanelManager: the strip under the scene. It holds one panel at a time, shows the panel's
// name in its title line (right above the panel) and, while no panel is current, the default
// panel of the view mode (the 3D default while the plan's 3D view is in force, else the 2D
// default; either may be missing).
// It is also the AR menu's bottom slot (IBottomPanelSlot). Lifecycle: OnStart takes the default
// panels' components.

#include "core/base/Singleton.h"
#include "engine/ui/Text.h"
#include "ui/panels/IPanel.h"
#include "views/xr/IARMenu.h"

namespace DuduverudIzeriv {

class BottomPanelManager : public Singleton<BottomPanelManager>, public IBottomPanelSlot {
 public:
  PanelRef currentPanel;
  engine::Handle<engine::ui::Text> title;  // optional
  engine::Handle<engine::SceneObject> defaultPanel2d, defaultPanel3d;
  PanelRef _defaultPanel2d, _defaultPanel3d;
  PanelRef _currentDefaultPanel;

  virtual void ShowCurrentPanel(IPanel* panel);
  void SetCurrentPanel(IPanel* panel);
  void HidePanel(IPanel* panel);
  void HideCurrentPanel() override;
  virtual void ShowDefaultPanel() { SetActiveDefaultPanel(true); }
  void HideDefatultPanel() { SetActiveDefaultPanel(false); }
  void SetActiveDefaultPanel(bool active);
  void SetCurrentDefaultPanel(IPanel* panel, bool active);
  void ShowHide() override;
  bool AnyActivePanel() const;
  bool IsPanelShowen() const { return AnyActivePanel(); }
  void SetActiveBottomPanel(bool active) { GetSceneObject().SetActive(active); }
  void ShowBottomPanel() { SetActiveBottomPanel(true); }
  void HideBottomPanel() { SetActiveBottomPanel(false); }
  bool IsDefaultActivePanel(const IPanel* panel) const { return panel && _currentDefaultPanel.Is(panel); }
  // Only the 3D default is recognised, whatever the view mode.
  bool IsDefaultPanelForThisMode(const IPanel* panel) const;
  // The title line a panel of this name gets: a person's words for the known panels, a name that
  // is already one as it is, and nothing for any other name of the program's own (an object's or
  // a class's name is never shown).
  static std::string TitleFor(const std::string& panelName);
  // The title line's text; empty without one.
  std::string TitleText() const { return title.Exists() ? title->GetText() : std::string(); }
  // Takes the default panels' components (done once on the first frame).
  void TakeDefaultPanels();

 protected:
  void OnStart() override { TakeDefaultPanels(); }

 private:
  void SetTitle(const std::string& text);
  // Puts the title line right above the panel's top edge, so that it reads as the panel's and
  // not as a word over the view (a low panel sits at the strip's foot).
  void PlaceTitleOver(IPanel* panel);
  bool defaultsTaken_ = false;
};

}  // namespace DuduverudIzeriv

#pragma once
// IContextMenu: what the context menu manager asks of whichever menu of the selection is current
// (the ring, the list menu, the fixed panel, the objects-to-select menu). Main thread only.

#include <vector>

#include "editor/ContextMenuItem.h"
#include "engine/math/Vector3.h"

namespace DuduverudIzeriv {

class IContextMenu {
 public:
  virtual ~IContextMenu() = default;
  // Hides at once, without animation.
  virtual void ForceHide() = 0;
  virtual bool IsShown() const = 0;
  // Shows or hides with the menu's own animation.
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // Switches the menu's scene object on or off.
  virtual void ActivateContextMenu(bool activate) = 0;
  // Places the menu beside a world position; ignored while hidden.
  virtual void SetPosition(const engine::Vector3& worldPos) = 0;
  // Stops a running show or hide animation and leaves the menu hidden.
  virtual void StopTween() = 0;
  // Hides the menu's own buttons of the items that moved to the fixed panel.
  virtual void HideButtons(const std::vector<ContextMenuItem*>& contextMenuItems) = 0;
};

}  // namespace DuduverudIzeriv

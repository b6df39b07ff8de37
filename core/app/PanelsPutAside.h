#pragma once
// PanelsPutAside: panels of the room view taken off the screen while a mode is shown, each brought
// back as it was (shown or hidden) when the mode hides. A panel put aside again before the panels
// come back keeps the state it had the first time, so a mode shown twice over still restores what
// the room had; a panel destroyed meanwhile is passed over. Null panels are ignored.

#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

class PanelsPutAside {
 public:
  // Hides each panel, remembering whether it was shown the first time it is put aside.
  void PutAside(const std::vector<engine::SceneObject*>& panels);
  // Brings every panel put aside back as it was, and forgets them.
  void Restore();
  bool Holds(const engine::SceneObject* panel) const;
  bool Empty() const { return kept_.empty(); }

 private:
  struct Kept {
    engine::Handle<engine::SceneObject> object;
    bool wasActive = false;
  };
  std::vector<Kept> kept_;
};

// The room view's own panels, which no constructor mode shows: the camera panel («Шаг
// перемещения») and the quick buttons of grid, walls and ground; those not in the scene are left out.
std::vector<engine::SceneObject*> RoomViewPanels();

}  // namespace DuduverudIzeriv

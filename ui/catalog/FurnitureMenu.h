#pragma once
// FurnitureMenu: the catalog's furniture menu with its back-to-room button. Uses the Singleton
// creation step.

#include "core/base/Singleton.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

class FurnitureMenu : public Singleton<FurnitureMenu> {
 public:
  engine::Handle<engine::SceneObject> backToRoomButton;

  // Not built yet: the furniture menu itself; does nothing.
  virtual void ShowFurnitureMenu(bool show) { (void)show; }
};

}  // namespace DuduverudIzeriv

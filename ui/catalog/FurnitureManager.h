#pragma once
// FurnitureManager: the furniture viewer's stage; `furController` is the piece shown.

#include "catalog/model/Furniture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "furniture/FurnitureControllerFwd.h"

namespace DuduverudIzeriv {

class FurnitureManager : public engine::Component {
 public:
  engine::Handle<FurnitureController> furController;  // the piece shown

  // Not built yet: the single-furniture viewer; nothing is shown, loaded or hidden.
  virtual void ShowFurniture() {}
  // Meant to show the given scene object of a piece.
  virtual void ShowFurniture(engine::SceneObject* go, const Furniture* furniture) { (void)go, (void)furniture; }
  // Meant to load and show the catalog item over the next frames; ends at once.
  virtual engine::Task ShowFurnitureCoroutine(const Furniture* furniture) {
    (void)furniture;
    co_return;
  }
  virtual void HideFuniture() {}
};

}  // namespace DuduverudIzeriv

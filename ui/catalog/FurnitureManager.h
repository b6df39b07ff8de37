#pragma once
// FurnitureManager: the furniture viewer's stage, showing one piece of furniture.

#include "catalog/model/Furniture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "furniture/FurnitureController.h"

namespace DuduverudIzeriv {

class FurnitureManager : public engine::Component {
 public:
  engine::Handle<FurnitureController> furController;  // the piece shown

  virtual void ShowFurniture() {}
  // Shows the given scene object of a piece.
  virtual void ShowFurniture(engine::SceneObject* go, const Furniture* furniture) { (void)go, (void)furniture; }
  // Loads and shows the catalog item over the next frames.
  virtual engine::Task ShowFurnitureCoroutine(const Furniture* furniture) {
    (void)furniture;
    co_return;
  }
  virtual void HideFuniture() {}
};

}  // namespace DuduverudIzeriv

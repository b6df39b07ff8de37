#pragma once
// FurnitureChangeblePart: one replaceable group of a placed model (facades, handles, tabletop, sink).
// Holds the group's name and its current main model; uses no lifecycle steps yet.

#include <string>

#include "catalog/model/IPlacedFurniture.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

class FurnitureChangeblePart : public engine::Component, public IChangeablePart {
 public:
  // The group's current main model; empty when there is none.
  engine::Handle<engine::SceneObject> model;
  // When empty, the scene object's name stands for it.
  std::string groupName;

  std::string GetModelGroupName() const { return groupName.empty() ? GetSceneObject().GetName() : groupName; }
  // How many pieces of the chosen option are shown: 1 with a main model, else 0.
  int GetPartsAmount() const override { return model.Exists() ? 1 : 0; }
};

}  // namespace DuduverudIzeriv

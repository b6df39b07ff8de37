#pragma once
// FurnitureChangeblePart: one replaceable group of a placed model (facades, handles, tabletop,
// sink), as far as the furniture component uses it: its group name and main model, its facade
// attachment points, its readiness and the callback it calls when its part has loaded. Uses no
// lifecycle steps yet; loading parts comes with the part models.

#include <functional>
#include <string>
#include <vector>

#include "catalog/model/IPlacedFurniture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

struct AdditionalParts;
class IFacadeAttachment;

class FurnitureChangeblePart : public engine::Component, public IChangeablePart {
 public:
  // The group's current main model; empty when there is none.
  engine::Handle<engine::SceneObject> model;
  // When empty, the scene object's name stands for it.
  std::string groupName;
  // The group holds facades; `facades` are its attachment points (IFacadeAttachment components).
  bool isFacade = false;
  std::vector<engine::Handle<engine::Component>> facades;
  // Set by the facade side test: all facades of the part hinge on one side.
  bool SameSideFacades = false;
  // The part has finished loading (true while parts load nothing).
  bool loadedAndReady = true;
  // The chosen additional part shown by the group (owned by the catalog record); null when none.
  const AdditionalParts* additionalPart = nullptr;
  int currentAnchor = 0;

  std::string GetModelGroupName() const { return groupName.empty() ? GetSceneObject().GetName() : groupName; }
  // How many pieces of the chosen option are shown: 1 with a main model, else 0.
  int GetPartsAmount() const override { return model.Exists() ? 1 : 0; }
  bool IsFacade() const { return isFacade; }
  // The first live facade attachment point; null when none.
  IFacadeAttachment* SingleFacade() const;
  // The facade attachment points; destroyed ones read as null.
  std::vector<IFacadeAttachment*> Facades() const;
  bool LoadedAndReady() const { return loadedAndReady; }
  // Whether `object` belongs to the part: its main model or anything below the part's object.
  bool IsChangeblePart(const engine::SceneObject* object) const;
  // Called each time the part has loaded.
  void SetOnLoadedCallback(std::function<void()> callback) { onLoaded_ = std::move(callback); }
  // Marks the part loaded and calls the on-loaded callback.
  void NotifyLoaded();

 private:
  std::function<void()> onLoaded_;
};

}  // namespace DuduverudIzeriv

#pragma once
// CupboardTestGUI: the wardrobe editor. Uses the Singleton creation step.

#include <string>

#include "catalog/model/Furniture.h"
#include "core/base/Singleton.h"
#include "engine/math/Vector3.h"
#include "engine/tasks/Task.h"

namespace engine {
class Transform;
}

namespace DuduverudIzeriv {

class PlanManager;

class CupboardTestGUI : public Singleton<CupboardTestGUI> {
 public:
  const Furniture* currentFurniture = nullptr;  // the edited item

  // Builds the edit object "EditCupboard" at `position` in place of the placed wardrobe, which is
  // destroyed; returns the edit object.
  virtual engine::SceneObject* CreateCupboardInPlan(engine::Transform* bakedCpb, const Furniture* furniture,
                                                    const engine::Vector3& position, PlanManager* plan) {
    (void)bakedCpb, (void)furniture, (void)position, (void)plan;
    return nullptr;
  }
  // Sets up the editor for the item over the next frames (restored from its project when
  // `loadFromJson`).
  virtual engine::Task InitCoroutine(const Furniture* furniture, bool loadFromJson, std::string loadName,
                                     bool cupboardInPlan) {
    (void)furniture, (void)loadFromJson, (void)loadName, (void)cupboardInPlan;
    co_return;
  }
  // Stores the wardrobe under its save name with a 256 by 256 icon.
  virtual void SaveCupboard() {}
  virtual void SetCupboardCatalogMenu() {}
};

}  // namespace DuduverudIzeriv

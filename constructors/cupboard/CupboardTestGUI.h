#pragma once
// CupboardTestGUI: the entry points of the wardrobe editor. Uses the Singleton creation step.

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

// Not built yet: the wardrobe editor; nothing is built, set up or stored, and CreateCupboardInPlan
// answers null.
class CupboardTestGUI : public Singleton<CupboardTestGUI> {
 public:
  const Furniture* currentFurniture = nullptr;  // the edited item

  // Meant to build the edit object "EditCupboard" at `position` in place of the placed wardrobe;
  // answers null.
  virtual engine::SceneObject* CreateCupboardInPlan(engine::Transform* bakedCpb, const Furniture* furniture,
                                                    const engine::Vector3& position, PlanManager* plan) {
    (void)bakedCpb, (void)furniture, (void)position, (void)plan;
    return nullptr;
  }
  // Meant to set up the editor for the item (restored from its project when `loadFromJson`);
  // ends at once.
  virtual engine::Task InitCoroutine(const Furniture* furniture, bool loadFromJson, std::string loadName,
                                     bool cupboardInPlan) {
    (void)furniture, (void)loadFromJson, (void)loadName, (void)cupboardInPlan;
    co_return;
  }
  // Meant to store the wardrobe under its save name with a 256 by 256 icon.
  virtual void SaveCupboard() {}
  virtual void SetCupboardCatalogMenu() {}
};

}  // namespace DuduverudIzeriv

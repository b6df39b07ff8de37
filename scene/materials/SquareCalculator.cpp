/*
 * Adds up plank areas, turns the sum into a price, and finds the area of one part by its material.
 * Both area paths rely on BoxObject for the measuring. The material search first lists the active
 * hierarchy, then looks for a matching renderer from each object in that list.
 */
#include "scene/materials/SquareCalculator.h"

#include <functional>

#include "engine/core/TextCase.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "scene/box/BoxObject.h"

namespace DuduverudIzeriv {

namespace {

// The removal repeats, so "Oak (Instance) (Instance)" ends as "oak". Both sides of a comparison
// have to pass through here.
std::string NormalisedName(std::string name) {
  const std::string instance = " (Instance)";
  for (std::size_t at = name.find(instance); at != std::string::npos; at = name.find(instance)) name.erase(at, instance.size());
  // Unicode lower case: the material names are Russian.
  return engine::TextCase::ToLower(name);
}

}  // namespace

float SquareCalculator::CalculatePlanksSquare(const std::vector<engine::SceneObject*>* additionalPlanks) {
  float sum = BoxObject::GetPlanksSquareFromObject(&GetTransform());
  if (additionalPlanks)
    for (engine::SceneObject* go : *additionalPlanks)
      if (go)
        if (const engine::Renderer* r = go->GetComponent<engine::Renderer>())
          sum += BoxObject::СalculatePlankBoundsSquare(r, &go->GetTransform());
  return sum;
}

float SquareCalculator::CalculatePrice(float price, const std::vector<engine::SceneObject*>* additionalPlanks) {
  return CalculatePlanksSquare(additionalPlanks) * price;
}

void SquareCalculator::CalculateMaterialsSquare(const std::string& materialName, std::string& objName,
                                                float& objSquare) {
  objName.clear();
  objSquare = 0;
  const std::string wanted = NormalisedName(materialName);
  std::vector<engine::Transform*> order;
  std::function<void(engine::Transform*)> visit = [&](engine::Transform* t) {
    // An inactive object ends the walk for its whole branch; parents are listed before their
    // children.
    if (!t->GetSceneObject().ActiveInHierarchy()) return;
    order.push_back(t);
    for (std::size_t i = 0; i < t->GetChildCount(); ++i) visit(t->GetChild(i));
  };
  visit(&GetTransform());
  for (engine::Transform* t : order) {
    for (const engine::Renderer* r : t->GetSceneObject().GetComponentsInChildren<engine::Renderer>(false)) {
      const engine::Material* m = r->GetSharedMaterial();
      if (!m || NormalisedName(m->GetName()) != wanted) continue;
      // A later match overwrites this one, so a part first found from an ancestor is measured
      // again against a deeper object whose own search finds it. The break takes one renderer per
      // object.
      objName = materialName;
      objSquare = BoxObject::СalculatePlankBoundsSquare(r, t);
      break;
    }
  }
}

}  // namespace DuduverudIzeriv

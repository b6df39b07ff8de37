#pragma once
// SquareCalculator: surface areas on a piece of furniture: the planks' area, a price from it, and
// the area of the part that carries a given material (for the estimate lines). No fields and no
// lifecycle steps.

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "furniture/IFurnitureRoomObject.h"

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

class SquareCalculator : public engine::Component, public IMaterialsSquareCalculator {
 public:
  // Square metres of every "plank mesh" part with a renderer, plus every given object with one.
  float CalculatePlanksSquare(const std::vector<engine::SceneObject*>* additionalPlanks = nullptr);
  float CalculatePrice(float price, const std::vector<engine::SceneObject*>* additionalPlanks = nullptr);
  // The plank area of the part carrying `materialName` (letter case and " (Instance)" ignored);
  // the last part of the hierarchy that carries it wins. Both results are reset first, so a
  // search that finds nothing gives "" and 0 rather than the previous material's values.
  void CalculateMaterialsSquare(const std::string& materialName, std::string& objName, float& objSquare) override;
};

}  // namespace DuduverudIzeriv

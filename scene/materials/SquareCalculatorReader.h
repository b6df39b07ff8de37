#pragma once
// A furniture model's square calculator from the bundle: the root node's extras name
//   "DuduverudIzeriv.SquareCalculator"  {}  the piece measures the areas of its planks and of
//       each material's part for the estimate lines of calculators that price by area.
// The reader refuses text that is not a JSON object and a second calculator on the same object.

#include <string>

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

bool ReadSquareCalculator(engine::SceneObject& object, const std::string& json, std::string& error);
// Makes asset bundles read the calculator (the start scene calls it once).
void RegisterSquareCalculatorReader();

}  // namespace DuduverudIzeriv

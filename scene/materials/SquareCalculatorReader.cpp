/*
 * Adds a SquareCalculator to a model's object when a bundle names one; the registration ties the
 * reader to the component's name.
 */
#include "scene/materials/SquareCalculatorReader.h"

#include "engine/core/Json.h"
#include "engine/render/AssetBundle.h"
#include "engine/render/ComponentRecord.h"
#include "engine/scene/SceneObject.h"
#include "scene/materials/SquareCalculator.h"

namespace DuduverudIzeriv {

bool ReadSquareCalculator(engine::SceneObject& object, const std::string& json, std::string& error) {
  nlohmann::json record;
  // The record is parsed only to reject malformed text: its fields are not used, and on failure
  // the object stays unchanged.
  if (!engine::ParseComponentRecord(json, record, error)) return false;
  if (object.GetComponent<SquareCalculator>()) {
    error = object.GetName() + " has a square calculator already";
    return false;
  }
  object.AddComponent<SquareCalculator>();
  return true;
}

void RegisterSquareCalculatorReader() {
  engine::AssetBundle::RegisterComponentReader("DuduverudIzeriv.SquareCalculator", &ReadSquareCalculator);
}

}  // namespace DuduverudIzeriv

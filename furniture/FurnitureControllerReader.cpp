/*
 * Lets asset bundles give a loaded object its furniture component, through a registered callback
 * that validates the record's text and then adds the component.
 */
#include "furniture/FurnitureControllerReader.h"

#include "engine/core/Json.h"
#include "engine/render/AssetBundle.h"
#include "engine/render/ComponentRecord.h"
#include "engine/scene/SceneObject.h"
#include "furniture/FurnitureController.h"

namespace DuduverudIzeriv {

bool ReadFurnitureController(engine::SceneObject& object, const std::string& json, std::string& error) {
  nlohmann::json record;
  if (!engine::ParseComponentRecord(json, record, error)) return false;
  // Both checks come before AddComponent, so a failed read adds nothing to the object.
  if (object.GetComponent<FurnitureController>()) {
    error = object.GetName() + " has a furniture component already";
    return false;
  }
  object.AddComponent<FurnitureController>();
  return true;
}

void RegisterFurnitureControllerReader() {
  engine::AssetBundle::RegisterComponentReader("DuduverudIzeriv.FurnitureController", &ReadFurnitureController);
}

}  // namespace DuduverudIzeriv

/*
 * Builds a door component from its JSON record in a bundle. The checks and the reading of both
 * tags come first, and the component is added only after they pass, so a refused record leaves the
 * object as it was.
 */
#include "editor/tools/DoorAnimationControllerReader.h"

#include "editor/tools/DoorAnimationController.h"
#include "engine/core/Json.h"
#include "engine/render/AssetBundle.h"
#include "engine/render/ComponentRecord.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

bool ReadDoorAnimationController(engine::SceneObject& object, const std::string& json, std::string& error) {
  nlohmann::json record;
  if (!engine::ParseComponentRecord(json, record, error)) return false;
  // Two door components on one object would each answer the same figure.
  if (object.GetComponent<DoorAnimationController>()) {
    error = object.GetName() + " has a door component already";
    return false;
  }
  std::string player = "Player", character = "Character";
  const struct {
    const char* key;
    std::string* value;
  } tags[] = {{"palyerTag", &player}, {"characterTag", &character}};
  // The table points at the two locals: {"characterTag": "Guest"} changes character and leaves
  // player at "Player".
  for (const auto& tag : tags) {
    const nlohmann::json* value = engine::JsonMember(record, tag.key);
    if (!value) continue;
    if (!value->is_string()) {
      error = std::string(tag.key) + " is not text";
      return false;
    }
    *tag.value = value->get<std::string>();
  }
  auto* door = object.AddComponent<DoorAnimationController>();
  door->palyerTag = player;
  door->characterTag = character;
  return true;
}

void RegisterDoorAnimationControllerReader() {
  engine::AssetBundle::RegisterComponentReader("DuduverudIzeriv.DoorAnimationController", &ReadDoorAnimationController);
}

}  // namespace DuduverudIzeriv

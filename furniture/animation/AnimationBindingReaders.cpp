/*
 * Reads two kinds of component from a bundle node: the furniture's open or closed state, and the
 * calls bound to its tween's events. Both readers parse the text, refuse a second component of the
 * kind, collect the members into locals and add the component last, so a refused record adds
 * nothing. Object names are resolved to handles while reading, which means the named objects must
 * already exist at or below the node.
 */
#include "furniture/animation/AnimationBindingReaders.h"

#include <utility>
#include <vector>

#include "core/utils/UtilsHierarchy.h"
#include "engine/core/Json.h"
#include "engine/render/AssetBundle.h"
#include "engine/render/ComponentRecord.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "furniture/animation/AnimationEventBindings.h"
#include "furniture/animation/FurnitureAnimation.h"

namespace DuduverudIzeriv {

namespace {

// The calls of the list `key` of `record` (none when it is absent).
bool ReadBoundCalls(engine::SceneObject& object, const nlohmann::json& record, const char* key,
                    std::vector<AnimationEventBindings::Call>& calls, std::string& error) {
  const nlohmann::json* list = engine::JsonMember(record, key);
  // Absence counts as success with `calls` untouched, so the caller goes on with an empty list.
  if (!list) return true;
  if (!list->is_array()) {
    error = std::string(key) + " is not a list";
    return false;
  }
  for (const nlohmann::json& entry : *list) {
    if (!entry.is_object()) {
      error = std::string("a call of ") + key + " is not an object";
      return false;
    }
    const nlohmann::json* name = engine::JsonMember(entry, "target");
    if (!name || !name->is_string()) {
      error = std::string("a call of ") + key + " names no target";
      return false;
    }
    const std::string wanted = name->get<std::string>();
    // The node's own name is compared first, so it wins over a descendant of the same name.
    engine::Transform* target = wanted == object.GetName()
                                    ? &object.GetTransform()
                                    : UtilsHierarchy::FindChildWithNameRecursively(&object.GetTransform(), wanted);
    if (!target) {
      error = "no object " + wanted + " at or below " + object.GetName();
      return false;
    }
    AnimationEventBindings::Call call;
    call.target = &target->GetSceneObject();
    const nlohmann::json* operation = engine::JsonMember(entry, "call");
    // The order of the tests matters: the text is taken only once the member is known to be a
    // string, since get<std::string>() throws on another type. OperationNamed then writes the
    // operation straight into the call.
    if (!operation || !operation->is_string() ||
        !AnimationEventBindings::OperationNamed(operation->get<std::string>(), call.operation)) {
      error = std::string("a call of ") + key + " is none of PlayParticles, StopParticles and PlayLoopParticles";
      return false;
    }
    // A layer is accepted beside any operation, but AnimationEventBindings::Run passes it on for
    // PlayLoopParticles only.
    if (const nlohmann::json* layer = engine::JsonMember(entry, "layer")) {
      if (!layer->is_string()) {
        error = "layer is not a name";
        return false;
      }
      call.layer = layer->get<std::string>();
    }
    // Calls read before a bad entry are already in the list when the function returns false, so a
    // caller must drop the list on failure, as ReadAnimationEventBindings does with its locals.
    calls.push_back(std::move(call));
  }
  return true;
}

}  // namespace

bool ReadFurnitureAnimation(engine::SceneObject& object, const std::string& json, std::string& error) {
  nlohmann::json record;
  if (!engine::ParseComponentRecord(json, record, error)) return false;
  if (!engine::HasNoComponentYet<FurnitureAnimation>(object, "furniture animation", error)) return false;
  // Animator holds when the member is absent; a member that is present must spell one of the two
  // names exactly.
  AnimationSystem system = AnimationSystem::Animator;
  if (const nlohmann::json* given = engine::JsonMember(record, "animationSystem")) {
    // A value that is not a string becomes an empty name, which matches neither system and so ends
    // in the same error as an unknown one.
    const std::string name = given->is_string() ? given->get<std::string>() : std::string();
    if (name == "Tween") system = AnimationSystem::Tween;
    else if (name != "Animator") {
      error = "animationSystem is neither Tween nor Animator";
      return false;
    }
  }
  bool detach = false;
  if (const nlohmann::json* given = engine::JsonMember(record, "detachWhileAnimation")) {
    if (!given->is_boolean()) {
      error = "detachWhileAnimation is not true or false";
      return false;
    }
    detach = given->get<bool>();
  }
  auto* animation = object.AddComponent<FurnitureAnimation>();
  animation->animationSystem = system;
  animation->detachWhileAnimation = detach;
  return true;
}

bool ReadAnimationEventBindings(engine::SceneObject& object, const std::string& json, std::string& error) {
  nlohmann::json record;
  if (!engine::ParseComponentRecord(json, record, error)) return false;
  if (!engine::HasNoComponentYet<AnimationEventBindings>(object, "set of animation calls", error)) return false;
  // Both lists must be read without error before the component is added. A record with only
  // onCompleteAnimation is accepted and leaves the start list empty.
  std::vector<AnimationEventBindings::Call> onStart, onComplete;
  if (!ReadBoundCalls(object, record, "onStartAnimation", onStart, error) ||
      !ReadBoundCalls(object, record, "onCompleteAnimation", onComplete, error))
    return false;
  auto* bindings = object.AddComponent<AnimationEventBindings>();
  bindings->onStartAnimation = std::move(onStart);
  bindings->onCompleteAnimation = std::move(onComplete);
  return true;
}

void RegisterAnimationBindingReaders() {
  engine::AssetBundle::RegisterComponentReader("DuduverudIzeriv.FurnitureAnimation", &ReadFurnitureAnimation);
  engine::AssetBundle::RegisterComponentReader("DuduverudIzeriv.AnimationEventBindings", &ReadAnimationEventBindings);
}

}  // namespace DuduverudIzeriv

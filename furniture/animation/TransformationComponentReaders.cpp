/*
 * Turns the JSON text of a model node into a TweenAnimation or an ObjectTransformation component.
 * Both readers parse the record, refuse a second component of the same kind and check every member
 * into local variables; only then do they add the component and fill it. A refused record
 * therefore adds no component, and the reader returns false with the reason in error.
 * RegisterTransformationComponentReaders ties each reader to its component name in AssetBundle.
 */
#include "furniture/animation/TransformationComponentReaders.h"

#include <memory>
#include <utility>
#include <vector>

#include "core/utils/UtilsHierarchy.h"
#include "engine/core/Json.h"
#include "engine/render/AssetBundle.h"
#include "engine/render/ComponentRecord.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "furniture/animation/AnimationTarget.h"
#include "furniture/animation/ObjectTransformation.h"
#include "furniture/animation/TweenAnimation.h"

namespace DuduverudIzeriv {

namespace {

// The object called `wanted`: the node itself or one below it; null with `error` set when none is.
engine::Transform* FindMovingPart(engine::SceneObject& object, const nlohmann::json& name, std::string& error) {
  if (!name.is_string()) {
    error = "a target is not a name";
    return nullptr;
  }
  const std::string wanted = name.get<std::string>();
  // The node's own name is tried first, so it wins over an object of the same name below it.
  engine::Transform* found = wanted == object.GetName()
                                 ? &object.GetTransform()
                                 : UtilsHierarchy::FindChildWithNameRecursively(&object.GetTransform(), wanted);
  if (!found) error = "no object " + wanted + " at or below " + object.GetName();
  return found;
}

// A missing type leaves the caller's value, which is Move in ReadTweenAnimation. Names are
// compared exactly, so "move" is refused, and so are the enum's other kinds, None and
// RotateAround.
bool ReadMovingPartType(const nlohmann::json& entry, AnimationType& type, std::string& error) {
  const nlohmann::json* given = engine::JsonMember(entry, "type");
  if (!given) return true;
  if (given->is_string()) {
    const std::string name = given->get<std::string>();
    if (name == "Move") type = AnimationType::Move;
    else if (name == "Rotate") type = AnimationType::Rotate;
    else if (name == "Scale") type = AnimationType::Scale;
    else {
      error = "type " + name + " is none of Move, Rotate and Scale";
      return false;
    }
    return true;
  }
  error = "type is not a name";
  return false;
}

bool ReadVector(const nlohmann::json& entry, const char* key, engine::Vector3& value, std::string& error) {
  const nlohmann::json* given = engine::JsonMember(entry, key);
  if (!given) return true;
  // The size is tested before the elements are indexed, and value is written only after all three
  // have passed: [1, 2] and [1, "2", 3] are both refused and leave it untouched.
  if (!given->is_array() || given->size() != 3 || !(*given)[0].is_number() || !(*given)[1].is_number() ||
      !(*given)[2].is_number()) {
    error = std::string(key) + " is not three numbers";
    return false;
  }
  value = {(*given)[0].get<float>(), (*given)[1].get<float>(), (*given)[2].get<float>()};
  return true;
}

}  // namespace

bool ReadTweenAnimation(engine::SceneObject& object, const std::string& json, std::string& error) {
  nlohmann::json record;
  if (!engine::ParseComponentRecord(json, record, error)) return false;
  if (!engine::HasNoComponentYet<TweenAnimation>(object, "tween animation", error)) return false;
  float duration = 1;
  if (const nlohmann::json* given = engine::JsonMember(record, "duration")) {
    // Zero is refused along with negative numbers; a record without a duration keeps 1.
    if (!given->is_number() || given->get<float>() <= 0) {
      error = "duration is not a positive number";
      return false;
    }
    duration = given->get<float>();
  }
  TweenAnimation::TargetList targets;
  if (const nlohmann::json* list = engine::JsonMember(record, "targets")) {
    if (!list->is_array()) {
      error = "targets is not a list";
      return false;
    }
    for (const nlohmann::json& entry : *list) {
      if (!entry.is_object()) {
        error = "a target is not an object";
        return false;
      }
      const nlohmann::json* name = engine::JsonMember(entry, "target");
      if (!name) {
        error = "a target names no object";
        return false;
      }
      // FindMovingPart has already filled error when it returns null, so the caller only passes
      // the refusal on.
      engine::Transform* part = FindMovingPart(object, *name, error);
      if (!part) return false;
      AnimationType type = AnimationType::Move;
      engine::Vector3 open;
      if (!ReadMovingPartType(entry, type, error) || !ReadVector(entry, "changeValue", open, error)) return false;
      // Targets gather in the local list first, so when the third entry is bad the first two are
      // dropped with it.
      auto target = std::make_shared<AnimationTarget>(part, type);
      target->changeValue = open;
      target->duration = duration;
      targets.push_back(std::move(target));
    }
  }
  // Reporting has to be asked for: while this is false, TweenAnimation::OnStart does not connect
  // the component to the furniture animation.
  bool reports = false;
  if (const nlohmann::json* given = engine::JsonMember(record, "setCallbackAutomaticly")) {
    if (!given->is_boolean()) {
      error = "setCallbackAutomaticly is not true or false";
      return false;
    }
    reports = given->get<bool>();
  }
  auto* tween = object.AddComponent<TweenAnimation>();
  // The tweens take their length from the component's duration, so it has to be set here as well
  // as on each target.
  tween->duration = duration;
  tween->setCallbackAutomaticly = reports;
  tween->additionalAnimationTargets = std::move(targets);
  return true;
}

bool ReadObjectTransformation(engine::SceneObject& object, const std::string& json, std::string& error) {
  nlohmann::json record;
  if (!engine::ParseComponentRecord(json, record, error)) return false;
  if (!engine::HasNoComponentYet<ObjectTransformation>(object, "transformation", error)) return false;
  // Names are only resolved to transforms here. Whether the tween animation has a target for each
  // is decided in ObjectTransformation::Init, so this reader does not need the tween component to
  // exist yet.
  std::vector<engine::Handle<engine::Transform>> parts;
  if (const nlohmann::json* list = engine::JsonMember(record, "targets")) {
    if (!list->is_array()) {
      error = "targets is not a list";
      return false;
    }
    for (const nlohmann::json& name : *list) {
      engine::Transform* part = FindMovingPart(object, name, error);
      if (!part) return false;
      parts.emplace_back(part);
    }
  }
  // With true the parts are collected and locked in OnStart; with false that waits until the first
  // value is set.
  bool setAtStart = true;
  if (const nlohmann::json* given = engine::JsonMember(record, "setAtStart")) {
    if (!given->is_boolean()) {
      error = "setAtStart is not true or false";
      return false;
    }
    setAtStart = given->get<bool>();
  }
  auto* transformation = object.AddComponent<ObjectTransformation>();
  transformation->targets = std::move(parts);
  transformation->setAtStart = setAtStart;
  return true;
}

void RegisterTransformationComponentReaders() {
  // The names have to match the component names in the model's extras exactly, as they are the
  // keys that lead to the readers.
  engine::AssetBundle::RegisterComponentReader("DuduverudIzeriv.TweenAnimation", &ReadTweenAnimation);
  engine::AssetBundle::RegisterComponentReader("DuduverudIzeriv.ObjectTransformation", &ReadObjectTransformation);
}

}  // namespace DuduverudIzeriv

/*
 * Reads a furniture model's material, particles and position helper components from the JSON on
 * its bundle nodes. Each reader parses the text, refuses a second component of its kind, resolves
 * object names within the node's own hierarchy and adds the component only when nothing is left to
 * refuse. The registration at the end also brings in the related reader groups, so one call covers
 * them together.
 */
#include "furniture/animation/AnimationComponentReaders.h"

#include "core/utils/UtilsHierarchy.h"
#include "engine/animation/ParticleSystemReader.h"
#include "engine/core/Json.h"
#include "engine/render/AssetBundle.h"
#include "engine/render/ComponentRecord.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "furniture/animation/AnimationBindingReaders.h"
#include "furniture/animation/MaterialAnimation.h"
#include "furniture/animation/ObjectAnimationPositionHelper.h"
#include "furniture/animation/ParticlesAnimation.h"
#include "furniture/animation/TransformationComponentReaders.h"
#include "furniture/animation/TweenAnimation.h"

namespace DuduverudIzeriv {

namespace {

// The object named by the member `key` of `record`: the node itself or one below it; null and no
// error when the member is absent.
bool FindNamedAtOrBelow(engine::SceneObject& object, const nlohmann::json& record, const char* key,
                        engine::Transform*& found, std::string& error) {
  // Cleared first so that the result has three readable outcomes: false for an error, true with
  // null for an absent member, and true with an object for a name that was found. Each caller
  // decides whether absence is acceptable.
  found = nullptr;
  const nlohmann::json* name = engine::JsonMember(record, key);
  if (!name) return true;
  if (!name->is_string()) {
    error = std::string(key) + " is not a name";
    return false;
  }
  const std::string wanted = name->get<std::string>();
  // The node itself is tried before the search below it, so with a node \"Door\" holding a child
  // \"Door\" the node is the one returned.
  found = wanted == object.GetName() ? &object.GetTransform()
                                     : UtilsHierarchy::FindChildWithNameRecursively(&object.GetTransform(), wanted);
  if (!found) {
    error = "no object " + wanted + " at or below " + object.GetName();
    return false;
  }
  return true;
}

}  // namespace

bool ReadMaterialAnimation(engine::SceneObject& object, const std::string& json, std::string& error) {
  nlohmann::json record;
  if (!engine::ParseComponentRecord(json, record, error)) return false;
  if (!engine::HasNoComponentYet<MaterialAnimation>(object, "material animation", error)) return false;
  // Stays empty when the record has no list, and the component is then added with no targets.
  std::vector<TextureAnimationTarget> targets;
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
      engine::Transform* target = nullptr;
      // A false return has already set `error`. The null test after it catches an entry without a
      // \"target\" member, which the helper lets through but a target here cannot do without.
      if (!FindNamedAtOrBelow(object, entry, "target", target, error)) return false;
      if (!target) {
        error = "a target names no object";
        return false;
      }
      TextureAnimationTarget made;
      made.Target = &target->GetSceneObject();
      // When the member is absent, the default of TextureAnimationTarget stands.
      if (const nlohmann::json* toggle = engine::JsonMember(entry, "toggleEmission")) {
        if (!toggle->is_boolean()) {
          error = "toggleEmission is not true or false";
          return false;
        }
        made.ToggleEmission = toggle->get<bool>();
      }
      // Entries are kept in the order of the list and not merged, so two that name the same object
      // give two targets.
      targets.push_back(std::move(made));
    }
  }
  object.AddComponent<MaterialAnimation>()->Targets = std::move(targets);
  return true;
}

bool ReadParticlesAnimation(engine::SceneObject& object, const std::string& json, std::string& error) {
  // Parsed only to refuse malformed text; no member of the record is used.
  nlohmann::json record;
  if (!engine::ParseComponentRecord(json, record, error)) return false;
  if (!engine::HasNoComponentYet<ParticlesAnimation>(object, "particles animation", error)) return false;
  object.AddComponent<ParticlesAnimation>();
  return true;
}

bool ReadObjectAnimationPositionHelper(engine::SceneObject& object, const std::string& json, std::string& error) {
  nlohmann::json record;
  if (!engine::ParseComponentRecord(json, record, error)) return false;
  if (!engine::HasNoComponentYet<ObjectAnimationPositionHelper>(object, "position helper", error)) return false;
  engine::Transform* stand = nullptr;
  engine::Transform* carrier = nullptr;
  // Both names are optional, so either pointer may still be null after a successful lookup. The
  // lookups come before AddComponent so that a wrong name leaves no helper behind.
  if (!FindNamedAtOrBelow(object, record, "targetPosition", stand, error)) return false;
  if (!FindNamedAtOrBelow(object, record, "animationTarget", carrier, error)) return false;
  auto* helper = object.AddComponent<ObjectAnimationPositionHelper>();
  helper->TargetPositionTransform = stand;
  helper->AnimationTarget = carrier;
  // Takes the tween found at the time of reading, or null when the search finds none.
  helper->_tweenAnimation = object.GetComponentInChildren<TweenAnimation>(true);
  return true;
}

void RegisterAnimationComponentReaders() {
  engine::AssetBundle::RegisterComponentReader("DuduverudIzeriv.MaterialAnimation", &ReadMaterialAnimation);
  engine::AssetBundle::RegisterComponentReader("DuduverudIzeriv.ParticlesAnimation", &ReadParticlesAnimation);
  engine::AssetBundle::RegisterComponentReader("DuduverudIzeriv.ObjectAnimationPositionHelper",
                                               &ReadObjectAnimationPositionHelper);
  // These calls register further readers under their own component names, so a caller of this
  // function need not call them separately.
  RegisterTransformationComponentReaders();
  RegisterAnimationBindingReaders();
  engine::RegisterParticleSystemReader();
}

}  // namespace DuduverudIzeriv

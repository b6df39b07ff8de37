/*
 * Turns the JSON text of a bundle node into components on that node's object. Each reader parses
 * its text, overlays the fields it finds on default values, and adds the component only once
 * nothing can be refused any more, so a failed read leaves the object as it was and explains
 * itself in the error text. The field helpers share one convention: an absent key counts as
 * success and leaves the output alone. Registration ties the readers to component names, after
 * which the asset bundle can call them.
 */
#include "views/presence/CharacterModelReaders.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/render/AssetBundle.h"
#include "engine/render/ComponentRecord.h"
#include "engine/scene/SceneObject.h"
#include "views/Animator.h"
#include "views/CharacterController.h"
#include "views/presence/CharacterAnimation.h"
#include "views/presence/CharacterControllerMovement.h"
#include "views/presence/CharacterPathfindingInput.h"
#include "views/presence/HumanoidIKAnimationController.h"

namespace DuduverudIzeriv {

namespace {

// `key` into `out` when present; false with `error` set when it is not a finite number.
bool CharacterNumberField(const nlohmann::json& record, const char* key, float& out, std::string& error) {
  // The caller passes a variable that already holds the default, which is why a missing key can
  // simply return true. With a height default in place, a record without "height" keeps it, while
  // "height": "tall" stops the read.
  const nlohmann::json* value = engine::JsonMember(record, key);
  if (!value) return true;
  if (!value->is_number() || !std::isfinite(value->get<double>())) {
    error = std::string(key) + " is not a number";
    return false;
  }
  out = value->get<float>();
  return true;
}

// Same convention as the number helper. Only a JSON boolean is accepted: 1 or "true" in quotes is
// refused, not converted.
bool CharacterFlagField(const nlohmann::json& record, const char* key, bool& out, std::string& error) {
  const nlohmann::json* value = engine::JsonMember(record, key);
  if (!value) return true;
  if (!value->is_boolean()) {
    error = std::string(key) + " is not true or false";
    return false;
  }
  out = value->get<bool>();
  return true;
}

// Needs an array of exactly three finite numbers. They are gathered in a local array first, so a
// bad third element cannot leave the output half changed: [0, 0.9, "x"] fails and the old point
// stays.
bool CharacterPointField(const nlohmann::json& record, const char* key, engine::Vector3& out, std::string& error) {
  const nlohmann::json* value = engine::JsonMember(record, key);
  if (!value) return true;
  if (!value->is_array() || value->size() != 3) {
    error = std::string(key) + " is not three numbers";
    return false;
  }
  float xyz[3] = {};
  for (std::size_t i = 0; i < 3; ++i) {
    const nlohmann::json& v = (*value)[i];
    if (!v.is_number() || !std::isfinite(v.get<double>())) {
      error = std::string(key) + " is not three numbers";
      return false;
    }
    xyz[i] = v.get<float>();
  }
  out = engine::Vector3(xyz[0], xyz[1], xyz[2]);
  return true;
}

}  // namespace

// Works on local copies of every setting, and adds the component after the last check has passed.
bool ReadCharacterController(engine::SceneObject& object, const std::string& json, std::string& error) {
  nlohmann::json record;
  if (!engine::ParseComponentRecord(json, record, error)) return false;
  // A temporary controller supplies the defaults, so they are kept in one place, the component
  // itself, and a change there reaches this reader too.
  CharacterController defaults;
  engine::Vector3 center = defaults.center;
  float height = defaults.height, radius = defaults.radius, step = defaults.stepOffset, skin = defaults.skinWidth,
        minMove = defaults.minMoveDistance, slope = defaults.slopeLimit;
  if (!CharacterNumberField(record, "height", height, error) || !CharacterNumberField(record, "radius", radius, error) ||
      !CharacterPointField(record, "center", center, error) ||
      !CharacterNumberField(record, "stepOffset", step, error) ||
      !CharacterNumberField(record, "skinWidth", skin, error) ||
      !CharacterNumberField(record, "minMoveDistance", minMove, error) ||
      !CharacterNumberField(record, "slopeLimit", slope, error))
    return false;
  // A capsule has a half sphere at each end, so its height must be at least twice its radius.
  // Height 1.8 with radius 0.3 passes, as 0.6 fits in 1.8; radius 1 fails, as 2 does not. Equality
  // is allowed and gives a sphere. The test runs on the merged values, so a record that sets only
  // the radius is checked against the default height.
  if (height <= 0 || radius <= 0 || radius * 2 > height) {
    error = "the controller's height and radius do not make a capsule";
    return false;
  }
  CharacterController* cc = object.AddComponent<CharacterController>();
  cc->center = center;
  cc->height = height;
  cc->radius = radius;
  cc->stepOffset = step;
  cc->skinWidth = skin;
  cc->minMoveDistance = minMove;
  cc->slopeLimit = slope;
  return true;
}

// The defaults for absent fields are the literals here, not the component's own initial values, so
// a changed default in the component has to be repeated in this function.
bool ReadCharacterControllerMovement(engine::SceneObject& object, const std::string& json, std::string& error) {
  nlohmann::json record;
  if (!engine::ParseComponentRecord(json, record, error)) return false;
  float move = 3, rotate = 900;
  if (!CharacterNumberField(record, "moveSpeed", move, error) ||
      !CharacterNumberField(record, "rotateSpeed", rotate, error))
    return false;
  CharacterControllerMovement* movement = object.AddComponent<CharacterControllerMovement>();
  movement->moveSpeed = move;
  movement->rotateSpeed = rotate;
  return true;
}

// As with the mover, the fallback values are written out here: a stop threshold of 0.1 and
// pathfinding on. They match the initial values in the component's class and must be kept in step
// with them.
bool ReadCharacterPathfindingInput(engine::SceneObject& object, const std::string& json, std::string& error) {
  nlohmann::json record;
  if (!engine::ParseComponentRecord(json, record, error)) return false;
  float stop = 0.1f;
  bool pathfinding = true;
  if (!CharacterNumberField(record, "stopThreshold", stop, error) ||
      !CharacterFlagField(record, "m_pathfinding", pathfinding, error))
    return false;
  CharacterPathfindingInput* input = object.AddComponent<CharacterPathfindingInput>();
  input->stopThreshold = stop;
  input->m_pathfinding = pathfinding;
  return true;
}

bool ReadAnimator(engine::SceneObject& object, const std::string& json, std::string& error) {
  nlohmann::json record;
  if (!engine::ParseComponentRecord(json, record, error)) return false;
  // Everything is checked before the animator is added: a refused text adds nothing.
  const auto names = [&](const char* key, std::vector<std::string>& out) {
    // One bad or empty name refuses the whole text. Names read before it sit only in the local
    // list and are dropped with it.
    const nlohmann::json* value = engine::JsonMember(record, key);
    if (!value) return true;
    if (!value->is_array()) {
      error = std::string(key) + " is not a list of names";
      return false;
    }
    for (const nlohmann::json& name : *value) {
      if (!name.is_string() || name.get<std::string>().empty()) {
        error = std::string(key) + " is not a list of names";
        return false;
      }
      out.push_back(name.get<std::string>());
    }
    return true;
  };
  std::vector<std::string> triggers, bools;
  if (!names("triggers", triggers) || !names("bools", bools)) return false;
  std::vector<AnimationClip> clips;
  if (const nlohmann::json* value = engine::JsonMember(record, "clips")) {
    if (!value->is_array()) {
      error = "clips is not a list of [name, seconds]";
      return false;
    }
    for (const nlohmann::json& clip : *value) {
      // The order of these tests matters: the size is known before an element is indexed, and the
      // kind is known before a value is converted. A length of 0 is refused, so ["UpFromChair",
      // 0.6] passes and ["UpFromChair", 0] does not.
      if (!clip.is_array() || clip.size() != 2 || !clip[0].is_string() || clip[0].get<std::string>().empty() ||
          !clip[1].is_number() || !std::isfinite(clip[1].get<double>()) || clip[1].get<double>() <= 0) {
        error = "clips is not a list of [name, seconds]";
        return false;
      }
      clips.push_back({clip[0].get<std::string>(), clip[1].get<float>(), {}});
    }
  }
  Animator* animator = object.AddComponent<Animator>();
  // The same text serves as parameter and as state: the trigger "SitDown" leads to a state called
  // "SitDown". A bool also names the state to fall back to when it goes off.
  for (const std::string& trigger : triggers) animator->AddTriggerTransition(trigger, trigger);
  for (const std::string& parameter : bools) animator->AddBoolState(parameter, parameter, "Idle");
  for (AnimationClip& clip : clips) animator->AddClip(std::move(clip));
  return true;
}

// The component takes no settings, yet the text is still parsed, so a malformed record is reported
// instead of being ignored.
bool ReadCharacterAnimation(engine::SceneObject& object, const std::string& json, std::string& error) {
  nlohmann::json record;
  if (!engine::ParseComponentRecord(json, record, error)) return false;
  object.AddComponent<CharacterAnimation>();
  return true;
}

bool ReadHumanoidIKAnimationController(engine::SceneObject& object, const std::string& json, std::string& error) {
  nlohmann::json record;
  if (!engine::ParseComponentRecord(json, record, error)) return false;
  object.AddComponent<HumanoidIKAnimationController>();
  return true;
}

// The strings are the keys by which bundle data refers to a component. Renaming a class does not
// require changing its key, but changing a key cuts off bundles that already use it.
void RegisterCharacterModelReaders() {
  engine::AssetBundle::RegisterComponentReader("DuduverudIzeriv.CharacterController", &ReadCharacterController);
  engine::AssetBundle::RegisterComponentReader("DuduverudIzeriv.CharacterControllerMovement",
                                               &ReadCharacterControllerMovement);
  engine::AssetBundle::RegisterComponentReader("DuduverudIzeriv.CharacterPathfindingInput",
                                               &ReadCharacterPathfindingInput);
  engine::AssetBundle::RegisterComponentReader("DuduverudIzeriv.Animator", &ReadAnimator);
  engine::AssetBundle::RegisterComponentReader("DuduverudIzeriv.CharacterAnimation", &ReadCharacterAnimation);
  engine::AssetBundle::RegisterComponentReader("DuduverudIzeriv.HumanoidIKAnimationController",
                                               &ReadHumanoidIKAnimationController);
}

}  // namespace DuduverudIzeriv

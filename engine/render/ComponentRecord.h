#pragma once
// ComponentRecord: the first two checks every reader of a model's component record makes: the
// record's text is a JSON object, and the node does not carry a component of that kind already.

#include <string>

#include "engine/core/Json.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// The record's text as a JSON object; false with `error` set when it is not JSON or not an object.
bool ParseComponentRecord(const std::string& json, nlohmann::json& record, std::string& error);

// True when `object` has no `T` yet; false with `error` naming the node and the `kind` otherwise.
template <class T>
bool HasNoComponentYet(SceneObject& object, const char* kind, std::string& error) {
  if (!object.GetComponent<T>()) return true;
  error = object.GetName() + " has a " + kind + " already";
  return false;
}

}  // namespace engine

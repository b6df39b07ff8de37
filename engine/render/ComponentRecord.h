#pragma once
// ComponentRecord: the first two checks every reader of a model's component record makes: the
// record's text is a JSON object, and the node does not carry a component of that kind already;
// and the reading of an optional length.

#include <string>

#include "engine/core/Json.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// The record's text as a JSON object; false with `error` set when it is not JSON or not an object.
bool ParseComponentRecord(const std::string& json, nlohmann::json& record, std::string& error);

// The record's member `name`, a finite number of metres, into `out`; an absent member leaves `out`
// as it is; false with `error` set when it is there and not such a number.
bool ReadOptionalLength(const nlohmann::json& record, const char* name, float& out, std::string& error);

// True when `object` has no `T` yet; false with `error` naming the node and the `kind` otherwise.
template <class T>
bool HasNoComponentYet(SceneObject& object, const char* kind, std::string& error) {
  if (!object.GetComponent<T>()) return true;
  error = object.GetName() + " has a " + kind + " already";
  return false;
}

}  // namespace engine

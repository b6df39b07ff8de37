/*
 * Turns a JSON record into a resize component on the given object. Names are resolved to
 * descendants in a local PlinthsData first, and the component is added only once all of them are
 * found, so a failed read leaves the object without a new component. Registration hands this
 * reader to the asset bundles under the component's type name.
 */
#include "furniture/resize/ScalePreserverConfigReader.h"

#include <exception>

#include "core/utils/UtilsHierarchy.h"
#include "engine/core/Json.h"
#include "engine/render/AssetBundle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "furniture/resize/ScalePreserverConfig.h"

namespace DuduverudIzeriv {

bool ReadScalePreserverConfig(engine::SceneObject& object, const std::string& json, std::string& error) {
  nlohmann::json record;
  try {
    record = engine::JsonParse(json);
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
  if (!record.is_object()) {
    error = "the configuration is not an object";
    return false;
  }
  ScalePreserverConfig::PlinthsData top;
  if (const nlohmann::json* baguettes = engine::JsonMember(record, "m_topBaguettes")) {
    if (!baguettes->is_object()) {
      error = "m_topBaguettes is not an object";
      return false;
    }
    const struct {
      const char* key;
      ScalePreserverConfig::SceneObjectRef* ref;
    } parts[] = {{"m_forward", &top.m_forward}, {"m_back", &top.m_back}, {"m_left", &top.m_left}, {"m_right", &top.m_right}};
    // An absent key or an empty name leaves that part unset; a value that is not a string, or a
    // name without a match, fails the whole read.
    for (const auto& part : parts) {
      const nlohmann::json* name = engine::JsonMember(*baguettes, part.key);
      if (!name) continue;
      if (!name->is_string()) {
        error = std::string("m_topBaguettes.") + part.key + " is not a name";
        return false;
      }
      const std::string wanted = name->get<std::string>();
      if (wanted.empty()) continue;
      engine::Transform* found = UtilsHierarchy::FindChildWithNameRecursively(&object.GetTransform(), wanted);
      // The search may return the object itself, which does not count as its own part.
      if (!found || &found->GetSceneObject() == &object) {
        error = "no object " + wanted + " below " + object.GetName();
        return false;
      }
      *part.ref = &found->GetSceneObject();
    }
  }
  // Filled while the object is inactive, so that the configuration starts with its parts known.
  const bool wasActive = object.ActiveSelf();
  object.SetActive(false);
  auto* config = object.AddComponent<ScalePreserverConfig>();
  config->m_topBaguettes = top;
  // Puts back the earlier state instead of switching on, so an object that was inactive stays
  // inactive.
  object.SetActive(wasActive);
  return true;
}

void RegisterScalePreserverConfigReader() {
  engine::AssetBundle::RegisterComponentReader("DuduverudIzeriv.ScalePreserverConfig", &ReadScalePreserverConfig);
}

}  // namespace DuduverudIzeriv

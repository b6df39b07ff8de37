/*
 * Turns the JSON records of a model's nodes into components. RegisterPartComponentReaders ties
 * each type name to a reader, and the asset bundle then calls that reader with the object and its
 * text. A reader parses the record, refuses a second component of the same kind, resolves the
 * names it needs and only then adds the component. On failure it returns false with the reason in
 * error, and the object has gained no component.
 */
#include "furniture/parts/PartComponentReaders.h"

#include <vector>

#include "core/utils/UtilsHierarchy.h"
#include "engine/core/Json.h"
#include "engine/render/AssetBundle.h"
#include "engine/render/ComponentRecord.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "furniture/parts/BooleanOperatorCreator.h"
#include "furniture/parts/BoundedScale.h"
#include "furniture/parts/FlipTool.h"
#include "furniture/parts/Handles.h"
#include "furniture/parts/TextureTrimScaler.h"

namespace DuduverudIzeriv {

namespace {

// The object named `name` in the model `object` belongs to (itself included); null when none.
engine::SceneObject* ModelObjectNamed(engine::SceneObject& object, const std::string& name) {
  // The search starts at the root and not at the object, so a slot can name a place in another
  // branch of the model.
  engine::Transform& root = object.GetTransform().GetRoot();
  // The root is compared before its children, so it wins when a child has the same name.
  if (root.GetSceneObject().GetName() == name) return &root.GetSceneObject();
  engine::Transform* found = UtilsHierarchy::FindChildWithNameRecursively(&root, name);
  return found ? &found->GetSceneObject() : nullptr;
}

// A slot's facade place: the facade attachment on the named object; an absent member is none.
bool ReadSlotFacade(engine::SceneObject& object, const nlohmann::json& slot, const char* member,
                    engine::Handle<engine::Component>& out, std::string& error) {
  const nlohmann::json* name = engine::JsonMember(slot, member);
  // Success with `out` untouched: the slot then simply has no facade on that side. A member that
  // is present must resolve, or the read fails.
  if (!name) return true;
  if (!name->is_string()) {
    error = std::string(member) + " is not a name";
    return false;
  }
  engine::SceneObject* place = ModelObjectNamed(object, name->get<std::string>());
  if (!place) {
    error = "no object " + name->get<std::string>() + " in the model of " + object.GetName();
    return false;
  }
  // The first component that implements IFacadeAttachment is taken. It must already be on the
  // place when this runs, as the handle is not looked up again later.
  for (const auto& c : place->Components())
    if (dynamic_cast<IFacadeAttachment*>(c.get())) {
      out = c.get();
      return true;
    }
  error = place->GetName() + " is no facade place";
  return false;
}

}  // namespace

// The record holds no settings that are used here; it is parsed only so that malformed text is
// refused.
bool ReadTextureTrimScaler(engine::SceneObject& object, const std::string& json, std::string& error) {
  nlohmann::json record;
  if (!engine::ParseComponentRecord(json, record, error)) return false;
  if (!engine::HasNoComponentYet<TextureTrimScaler>(object, "texture trim", error)) return false;
  object.AddComponent<TextureTrimScaler>();
  return true;
}

// Like the texture trim reader: the text is checked, and the component starts with its own
// defaults.
bool ReadBoundedScale(engine::SceneObject& object, const std::string& json, std::string& error) {
  nlohmann::json record;
  if (!engine::ParseComponentRecord(json, record, error)) return false;
  if (!engine::HasNoComponentYet<BoundedScale>(object, "bounded scale", error)) return false;
  object.AddComponent<BoundedScale>();
  return true;
}

// The mesh name is resolved before anything is added, so a wrong name leaves the object unchanged.
// Without a name, SetMesh is not called.
bool ReadBooleanOperatorCreator(engine::SceneObject& object, const std::string& json, std::string& error) {
  nlohmann::json record;
  if (!engine::ParseComponentRecord(json, record, error)) return false;
  if (!engine::HasNoComponentYet<BooleanOperatorCreator>(object, "cut-out creator", error)) return false;
  engine::MeshFilter* mesh = nullptr;
  if (const nlohmann::json* name = engine::JsonMember(record, "meshFilter")) {
    if (!name->is_string()) {
      error = "meshFilter is not a name";
      return false;
    }
    const std::string wanted = name->get<std::string>();
    // The object's own name is tried first, then the objects below it. Unlike the slot names, a
    // name elsewhere in the model is not found.
    engine::Transform* found = wanted == object.GetName()
                                   ? &object.GetTransform()
                                   : UtilsHierarchy::FindChildWithNameRecursively(&object.GetTransform(), wanted);
    // An object that exists but has no MeshFilter ends in the same error as a missing one.
    mesh = found ? found->GetSceneObject().GetComponent<engine::MeshFilter>() : nullptr;
    if (!mesh) {
      error = "no mesh " + wanted + " at or below " + object.GetName();
      return false;
    }
  }
  // Added while the object is inactive, so that the cutter is made from the mesh once it starts.
  const bool wasActive = object.ActiveSelf();
  object.SetActive(false);
  auto* creator = object.AddComponent<BooleanOperatorCreator>();
  if (mesh) creator->SetMesh(mesh);
  // Gives back the state the object had, so one that was loaded inactive stays inactive. The mesh
  // has to be set before this point.
  object.SetActive(wasActive);
  return true;
}

bool ReadFlipTool(engine::SceneObject& object, const std::string& json, std::string& error) {
  nlohmann::json record;
  if (!engine::ParseComponentRecord(json, record, error)) return false;
  if (!engine::HasNoComponentYet<FlipTool>(object, "flip tool", error)) return false;
  object.AddComponent<FlipTool>();
  return true;
}

// Reads the slots in list order. For example {"topFacade": "A"} gives a slot with only the upper
// facade, no handle object and the default offsets; a record without handleSlots still adds the
// component, with an empty list.
bool ReadHandlesSlots(engine::SceneObject& object, const std::string& json, std::string& error) {
  nlohmann::json record;
  if (!engine::ParseComponentRecord(json, record, error)) return false;
  if (!engine::HasNoComponentYet<HandlesSlots>(object, "handle slots", error)) return false;
  // Filled apart from the component, so that an error in a later entry discards the earlier slots
  // too and adds nothing.
  std::vector<HandleSlot> slots;
  if (const nlohmann::json* list = engine::JsonMember(record, "handleSlots")) {
    if (!list->is_array()) {
      error = "handleSlots is not a list";
      return false;
    }
    for (const nlohmann::json& entry : *list) {
      if (!entry.is_object()) {
        error = "a handle slot is not an object";
        return false;
      }
      // The reference is valid only until the next emplace_back, so it must not be kept beyond
      // this entry.
      HandleSlot& slot = slots.emplace_back();
      // The chain stops at the first member that fails, so error describes that member and is not
      // overwritten by the next.
      if (!ReadSlotFacade(object, entry, "topFacade", slot.topFacade, error) ||
          !ReadSlotFacade(object, entry, "bottomFacade", slot.bottomFacade, error) ||
          !engine::ReadOptionalLength(entry, "topFacadeOffset", slot.topFacadeOffset, error) ||
          !engine::ReadOptionalLength(entry, "bottomFacadeOffset", slot.bottomFacadeOffset, error))
        return false;
      if (const nlohmann::json* handle = engine::JsonMember(entry, "handleGo")) {
        // A value that is not a string and a name that is not found both become null and share one
        // error.
        engine::SceneObject* go = handle->is_string() ? ModelObjectNamed(object, handle->get<std::string>()) : nullptr;
        if (!go) {
          error = "handleGo names no object of the model";
          return false;
        }
        slot.SetOffsetFromHandleGo(go);
      }
    }
  }
  object.AddComponent<HandlesSlots>()->handleSlots = std::move(slots);
  return true;
}

// The strings are the keys found in the bundles' data: changing one here without changing the data
// means its reader is no longer found under that name.
void RegisterPartComponentReaders() {
  engine::AssetBundle::RegisterComponentReader("DuduverudIzeriv.TextureTrimScaler", &ReadTextureTrimScaler);
  engine::AssetBundle::RegisterComponentReader("DuduverudIzeriv.BoundedScale", &ReadBoundedScale);
  engine::AssetBundle::RegisterComponentReader("DuduverudIzeriv.BooleanOperatorCreator", &ReadBooleanOperatorCreator);
  engine::AssetBundle::RegisterComponentReader("DuduverudIzeriv.FlipTool", &ReadFlipTool);
  engine::AssetBundle::RegisterComponentReader("DuduverudIzeriv.HandlesSlots", &ReadHandlesSlots);
}

}  // namespace DuduverudIzeriv

#include "furniture/parts/PartComponentReaders.h"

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
#include "furniture/parts/TextureTrimScaler.h"

namespace DuduverudIzeriv {

namespace {

}  // namespace

bool ReadTextureTrimScaler(engine::SceneObject& object, const std::string& json, std::string& error) {
  nlohmann::json record;
  if (!engine::ParseComponentRecord(json, record, error)) return false;
  if (!engine::HasNoComponentYet<TextureTrimScaler>(object, "texture trim", error)) return false;
  object.AddComponent<TextureTrimScaler>();
  return true;
}

bool ReadBoundedScale(engine::SceneObject& object, const std::string& json, std::string& error) {
  nlohmann::json record;
  if (!engine::ParseComponentRecord(json, record, error)) return false;
  if (!engine::HasNoComponentYet<BoundedScale>(object, "bounded scale", error)) return false;
  object.AddComponent<BoundedScale>();
  return true;
}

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
    engine::Transform* found = wanted == object.GetName()
                                   ? &object.GetTransform()
                                   : UtilsHierarchy::FindChildWithNameRecursively(&object.GetTransform(), wanted);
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

void RegisterPartComponentReaders() {
  engine::AssetBundle::RegisterComponentReader("DuduverudIzeriv.TextureTrimScaler", &ReadTextureTrimScaler);
  engine::AssetBundle::RegisterComponentReader("DuduverudIzeriv.BoundedScale", &ReadBoundedScale);
  engine::AssetBundle::RegisterComponentReader("DuduverudIzeriv.BooleanOperatorCreator", &ReadBooleanOperatorCreator);
  engine::AssetBundle::RegisterComponentReader("DuduverudIzeriv.FlipTool", &ReadFlipTool);
}

}  // namespace DuduverudIzeriv

/*
 * Turns a model's JSON text into a filled TexturesDependencies component in two stages. The text
 * is first parsed into plain records whose nesting mirrors the JSON, and picture indices and
 * target materials are checked. Only then is the component added and filled, so a refusal leaves
 * the object without a half-made component and puts the reason in `error`. Asset bundles reach the
 * reader through the component name registered at the end.
 */
#include "furniture/TexturesDependenciesReader.h"

#include <exception>
#include <vector>

#include "engine/core/JsonRecord.h"
#include "engine/core/JsonUtility.h"
#include "engine/render/AssetBundle.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "furniture/TexturesDependencies.h"

namespace DuduverudIzeriv {

namespace {

struct NameRecord : engine::JsonRecord {
  std::string name, nameWithExtension;
  void Fields(engine::JsonFields& f) override {
    f("name", name);
    f("nameWithExtension", nameWithExtension);
  }
};
struct MaterialRecord : engine::JsonRecord {
  // The -1 default lies outside the accepted index range, so a record whose textureId was never
  // set is refused instead of pointing at the first picture.
  int textureId = -1;
  std::string targetMaterial, materialProperty;
  void Fields(engine::JsonFields& f) override {
    f("textureId", textureId);
    f("targetMaterial", targetMaterial);
    f("materialProperty", materialProperty);
  }
};
struct TexturePresetRecord : engine::JsonRecord {
  int tpId = 0, textureId = -1;
  void Fields(engine::JsonFields& f) override {
    f("tpId", tpId);
    f("textureId", textureId);
  }
};
struct PresetRecord : engine::JsonRecord {
  int mpId = 0;
  std::vector<TexturePresetRecord> texturesDependencies;
  void Fields(engine::JsonFields& f) override {
    f("mpId", mpId);
    f("texturesDependencies", texturesDependencies);
  }
};
struct MillingRecord : engine::JsonRecord {
  int pressetId = 0, textureId = -1;
  void Fields(engine::JsonFields& f) override {
    f("pressetId", pressetId);
    f("textureId", textureId);
  }
};
struct DependenciesRecord : engine::JsonRecord {
  std::string texturesPath;
  std::vector<NameRecord> texturesNames;
  std::vector<MaterialRecord> materialDependencies;
  std::vector<PresetRecord> presetDependencies;
  std::vector<MillingRecord> millingDependencies;
  void Fields(engine::JsonFields& f) override {
    f("texturesPath", texturesPath);
    f("texturesNames", texturesNames);
    f("materialDependencies", materialDependencies);
    f("presetDependencies", presetDependencies);
    f("millingDependencies", millingDependencies);
  }
};

// Compares names renderer by renderer and returns the first match, so when two materials share a
// name the earlier one is used. Empty material slots are skipped; null means that no renderer
// carries the name.
engine::Material* MaterialNamed(const engine::SceneObject& object, const std::string& name) {
  for (engine::Renderer* r : object.GetComponentsInChildren<engine::Renderer>(true))
    for (engine::Material* m : r->GetSharedMaterials())
      if (m && m->GetName() == name) return m;
  return nullptr;
}

}  // namespace

bool ReadTexturesDependencies(engine::SceneObject& object, const std::string& json, std::string& error) {
  DependenciesRecord record;
  // A parse failure raised as a std::exception becomes an ordinary refusal here, with its text
  // handed to the caller.
  try {
    record = engine::JsonUtility::FromJson<DependenciesRecord>(json);
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
  const int count = static_cast<int>(record.texturesNames.size());
  // With two pictures in the list, 0 and 1 pass while -1 and 2 are refused. An empty list refuses
  // every index, so such a record can hold no dependencies on pictures.
  auto inList = [&](int id) { return id >= 0 && id < count; };
  std::vector<TexturesDependencies::MaterialDependency> materials;
  for (const MaterialRecord& m : record.materialDependencies) {
    if (!inList(m.textureId)) {
      error = "the picture " + std::to_string(m.textureId) + " is not in the list";
      return false;
    }
    // The name is resolved during the checks and the pointer kept in `materials`, so filling the
    // component later needs no second search that could fail.
    engine::Material* target = MaterialNamed(object, m.targetMaterial);
    if (!target) {
      error = "no material " + m.targetMaterial;
      return false;
    }
    materials.push_back({m.textureId, target, m.materialProperty});
  }
  // Preset and milling entries are only checked in these loops; they are copied after the
  // component exists. A preset with an empty inner list passes.
  for (const PresetRecord& p : record.presetDependencies)
    for (const TexturePresetRecord& t : p.texturesDependencies)
      if (!inList(t.textureId)) {
        error = "the picture " + std::to_string(t.textureId) + " is not in the list";
        return false;
      }
  for (const MillingRecord& m : record.millingDependencies)
    if (!inList(m.textureId)) {
      error = "the picture " + std::to_string(m.textureId) + " is not in the list";
      return false;
    }

  // Filled while the object is inactive; the bundle's own template never loads its pictures (its
  // copies, placed in the scene, do: a copy starts unloaded and linked to itself).
  const bool wasActive = object.ActiveSelf();
  object.SetActive(false);
  auto* td = object.AddComponent<TexturesDependencies>();
  td->texturesPath = record.texturesPath;
  for (const NameRecord& n : record.texturesNames) td->texturesNames.emplace_back(n.name, n.nameWithExtension);
  td->materialDependencies = std::move(materials);
  for (const PresetRecord& p : record.presetDependencies) {
    TexturesDependencies::MaterialPresetDependency& mp = td->presetDependencies.emplace_back();
    mp.mpId = p.mpId;
    // The third member starts null because the JSON carries just the two ids.
    for (const TexturePresetRecord& t : p.texturesDependencies) mp.texturesDependencies.push_back({t.tpId, t.textureId, nullptr});
  }
  for (const MillingRecord& m : record.millingDependencies) {
    TexturesDependencies::MillingDependency& md = td->millingDependencies.emplace_back();
    md.pressetId = m.pressetId;
    md.textureId = m.textureId;
  }
  // Set before the object can become active again, so that code run by the activation already sees
  // the flag.
  td->loading = true;
  // Puts back the state found on entry: a node that arrived inactive stays inactive.
  object.SetActive(wasActive);
  return true;
}

void RegisterTexturesDependenciesReader() {
  engine::AssetBundle::RegisterComponentReader("DuduverudIzeriv.TexturesDependencies", &ReadTexturesDependencies);
}

}  // namespace DuduverudIzeriv

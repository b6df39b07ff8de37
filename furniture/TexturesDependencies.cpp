/*
 * Turns lists of picture names into loader requests and routes each answer to a material property,
 * a texture preset or a milling preset. A load runs three passes in order: materials, presets,
 * milling. Each request carries a handle to the component and list indexes instead of pointers,
 * because the component or its lists may change before the picture arrives, and the callbacks
 * check both again. Records reach their furniture through back links, so LinkRecords must have run
 * since the lists last changed. Whoever takes a picture is also noted as a user of its loader
 * entry.
 */
#include "furniture/TexturesDependencies.h"

#include <algorithm>

#include "catalog/model/Furniture.h"
#include "catalog/model/MaterialPreset.h"
#include "catalog/model/TexturePreset.h"
#include "catalog/model/CatalogText.h"
#include "content/TextureContainer.h"
#include "content/TexturesLoader.h"
#include "core/base/MaterialSettings.h"
#include "core/base/Provider.h"
#include "core/utils/UtilsTextures.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "furniture/FurnitureController.h"
#include "furniture/IFurnitureMaterialContainers.h"

namespace DuduverudIzeriv {

namespace {

constexpr const char* kMetallicGlossMap = "_MetallicGlossMap";

// Null both when the entry is empty and when it holds something other than a texture; callers
// treat either as a failed picture.
engine::Texture* PictureOf(const TextureContainer& tc) { return dynamic_cast<engine::Texture*>(tc.texture.Get()); }

// Records `owner` as a user of the entry once, so the loader keeps the picture; gone users drop.
void AssignTo(TextureContainer& tc, engine::SceneObject& owner) {
  // Pruning comes before the search, so the list does not grow with dead handles as furniture
  // comes and goes.
  std::erase_if(tc.assignToObjects, [](const engine::Handle<engine::SceneObject>& o) { return !o.Exists(); });
  const engine::Handle<engine::SceneObject> handle(&owner);
  if (std::find(tc.assignToObjects.begin(), tc.assignToObjects.end(), handle) == tc.assignToObjects.end())
    tc.assignToObjects.push_back(handle);
}

// Each setting is a callable that may be unset; it is tested before the call, and an unset one
// counts as false.
bool SkipsMetallicGlossMaps() {
  return (MaterialSettings::IsLiteVersion && MaterialSettings::IsLiteVersion()) ||
         (MaterialSettings::UseDiffuseShaders && MaterialSettings::UseDiffuseShaders());
}

// Removes each occurrence, 7 characters at a time: a copy of a copy named "Sofa(Clone)(Clone)"
// becomes "Sofa".
std::string WithoutClone(std::string name) {
  for (auto at = name.find("(Clone)"); at != std::string::npos; at = name.find("(Clone)")) name.erase(at, 7);
  return name;
}

// Every material slot of the renderers under `go`, inactive ones included.
std::vector<engine::Material*> MaterialsUnder(const engine::SceneObject& go) {
  // A material used by two slots is listed twice, so the result is a list of slots and not a set
  // of materials.
  std::vector<engine::Material*> out;
  for (engine::Renderer* r : go.GetComponentsInChildren<engine::Renderer>(true))
    for (engine::Material* m : r->GetSharedMaterials())
      if (m) out.push_back(m);
  return out;
}

}  // namespace

/* RECORDS */

void TexturesDependencies::MaterialDependency::SetLoadedTexture(const TextureContainer& tc) const {
  // The picture is not tested here; RequestMaterials has already turned away a null one.
  if (engine::Material* m = targetMaterial.Get()) m->SetTexture(materialProperty, PictureOf(tc));
}

// The children store the address of this very record. Copying the records or growing their vector
// leaves those addresses pointing at the old place, so the links have to be made again afterwards.
void TexturesDependencies::MaterialPresetDependency::Initialize(TexturesDependencies* owner) {
  parentTD = owner;
  for (TexturePresetDependency& t : texturesDependencies) t.Initialize(this);
}

void TexturesDependencies::TexturePresetDependency::SetLoadedTexture(TextureContainer& tc) const {
  TexturesDependencies* owner = parent ? parent->ParentTD() : nullptr;
  FurnitureController* fc = owner ? owner->FurnController() : nullptr;
  // A missing owner, missing furniture or an index outside the furniture's current presets drops
  // the picture quietly, since the furniture may have changed while it was loading.
  if (!fc || parent->mpId < 0 || parent->mpId >= static_cast<int>(fc->materialPresets.size())) return;
  Presets::MaterialPreset& mp = fc->materialPresets[parent->mpId];
  Presets::TexturePreset* preset = mp.TryGetTexturePreset(tpId);
  engine::Texture* picture = PictureOf(tc);
  // A failed picture leaves the preset's own.
  if (!preset || !picture) return;
  // Stored before the preset is copied below, so the copy handed to the furniture already holds
  // the new picture.
  preset->texture = picture;
  if (!preset->textureName.empty()) picture->SetName(preset->textureName);
  // Copies: the furniture may change its preset lists while it passes the picture on.
  const Presets::MaterialPreset given = mp;
  const std::string textureName = preset->TextureName();
  fc->OnUpdateTexturesInPressets(parent->mpId, tpId, picture, given.materialName, &given, textureName);
  AssignTo(tc, fc->GetSceneObject());
}

void TexturesDependencies::MillingDependency::Initialize(FurnitureController* controller) { fc = controller; }

void TexturesDependencies::MillingDependency::SetLoadedTexture(TextureContainer& tc) const {
  // Held as a handle, so furniture destroyed while the picture was on its way reads as null here.
  FurnitureController* controller = fc.Get();
  if (!controller) return;
  std::vector<Presets::MillingPreset>& presets = controller->MillingPressets();
  if (pressetId < 0 || pressetId >= static_cast<int>(presets.size())) return;
  engine::Texture* picture = PictureOf(tc);
  if (!picture) return;  // a failed picture leaves the preset's own
  presets[pressetId].texture = picture;
  picture->SetWrapMode(engine::TextureWrapMode::Clamp);
  AssignTo(tc, controller->GetSceneObject());
}

/* LIFECYCLE */

TexturesDependencies::TexturesDependencies(const TexturesDependencies& other)
    : engine::Component(other),
      texturesNames(other.texturesNames),
      materialDependencies(other.materialDependencies),
      presetDependencies(other.presetDependencies),
      millingDependencies(other.millingDependencies),
      texturesPath(other.texturesPath),
      defaultTextureSettings(other.defaultTextureSettings) {
  // The copied records still point at the other component's records until this runs. The furniture
  // handle is not copied, so milling records stay without a controller until OnCreate links them
  // again.
  LinkRecords();
}

void TexturesDependencies::LinkRecords() {
  for (MaterialPresetDependency& mp : presetDependencies) mp.Initialize(this);
  for (MillingDependency& m : millingDependencies) m.Initialize(furnController.Get());
}

void TexturesDependencies::OnCreate() {
  // Must come before LinkRecords, which passes this handle's controller to the milling records.
  furnController = GetSceneObject().GetComponent<FurnitureController>();
  LinkRecords();
}

void TexturesDependencies::OnEnable() {
  // `loading` is set only once a load has found the texture loader. If there was none, the next
  // enabling tries again.
  if (!loading) StartLoad();
}

void TexturesDependencies::OnDisable() {
  // A hidden object's tasks stop: a load still waiting for its frame starts again when shown.
  loadQueued_ = false;
}

// Does not look at `loading`, so it loads again even after a finished load. If a load is already
// waiting for its frame, that one picks up the new folder, because paths are built when it runs.
void TexturesDependencies::LoadFromPath(const std::string& path) {
  texturesPath = path;
  StartLoad();
}

void TexturesDependencies::ForceLoad() { StartLoad(); }

void TexturesDependencies::StartLoad() {
  if (loadQueued_) return;
  loadQueued_ = true;
  StartTask(Load(this));
}

// Static and given a handle because the component may be destroyed during the one-frame wait; the
// pointer is taken only after resuming.
engine::Task TexturesDependencies::Load(engine::Handle<TexturesDependencies> self) {
  co_await engine::NextFrame();
  TexturesDependencies* td = self.Get();
  if (!td) co_return;
  // Cleared before the loader is looked up, so a missing loader does not block later calls to
  // StartLoad.
  td->loadQueued_ = false;
  TexturesLoader* tl = TexturesLoader::Instance();
  if (!tl) co_return;
  td->loading = true;
  // Lists given after creation are linked too.
  td->LinkRecords();
  td->LoadMaterials(*tl);
  td->LoadPresets(*tl);
  td->LoadMilling(*tl);
}

/* QUERIES */

std::map<std::string, std::string> TexturesDependencies::GetMaterialsNamesAndTexturesNames() const {
  std::map<std::string, std::string> out;
  // The map is keyed by property alone: with two materials that both name a "_MainTex" picture,
  // the later one in the list wins.
  for (const MaterialDependency& d : materialDependencies)
    if (const TextureName* t = GetTextureName(d.textureId)) out[d.materialProperty] = t->name;
  return out;
}

bool TexturesDependencies::HaveOcclusionMap() const {
  return std::any_of(materialDependencies.begin(), materialDependencies.end(), [](const MaterialDependency& d) {
    // Compared in lower case, so "_OcclusionMap" and "_occlusionmap" both count.
    return CatalogText::ToLower(d.materialProperty) == "_occlusionmap";
  });
}

int TexturesDependencies::GetTextureId(const std::string& name) const {
  for (std::size_t i = 0; i < texturesNames.size(); ++i)
    if (texturesNames[i].name == name) return static_cast<int>(i);
  return -1;
}

const TexturesDependencies::TextureName* TexturesDependencies::GetTextureName(int id) const {
  if (id < 0 || id >= static_cast<int>(texturesNames.size())) return nullptr;
  return &texturesNames[id];
}

bool TexturesDependencies::PartOfCatalogComplex(FurnitureController* fc) {
  IFurnitureRoomObject* room = fc ? fc->GetRoomObject() : nullptr;
  // Each link may be absent: no furniture, not placed, or not within a complex object. Any of
  // these answers false.
  const FurnitureController* parent = room ? room->ParentComplexFurniture() : nullptr;
  return parent && parent->furnitureModel;
}

std::string TexturesDependencies::GetTexturePath(const std::string& name) {
  FurnitureController* fc = FurnController();
  if ((!fc || !fc->GetRoomObjectComponent()) && texturesPath.empty()) {
    // Nothing names the folder of a model that is not placed.
    if (!IsDestroyed()) engine::Object::Destroy(this);
    return {};
  }
  // The first non-empty source wins. For "oak.png", an item folder "sofa1" gives
  // "Furniture/sofa1/oak.png"; an object "Sofa(Clone)" with no catalog item and outside a catalog
  // complex gives "Furniture/Sofa/oak.png".
  std::string folder = texturesPath;
  const Furniture* item = fc ? fc->furnitureModel : nullptr;
  if (folder.empty() && item) folder = item->textureFolder;
  if (folder.empty() && item) folder = item->GetTexturePath();
  if (folder.empty() && !PartOfCatalogComplex(fc)) folder = WithoutClone(GetSceneObject().GetName());
  return "Furniture/" + folder + "/" + name;
}

std::string TexturesDependencies::RemoveTga(const std::string& texture) {
  // The test is case-sensitive and matches anywhere in the name: "oak.tga" becomes "oak.png",
  // while "OAK.TGA" passes through unchanged.
  if (texture.find("tga") == std::string::npos) return texture;
  return texture.substr(0, texture.find('.')) + ".png";
}

/* PLACING PICTURES */

void TexturesDependencies::SetTexture(engine::Texture* texture, const std::string& materialName,
                                      const std::string& propertyName) {
  if (!texture) return;
  for (engine::Material* m : MaterialsUnder(GetSceneObject()))
    if (UtilsTextures::CompareMaterialsName(m->GetName(), materialName)) m->SetTexture(propertyName, texture);
}

void TexturesDependencies::CheckMaterialProperty(const engine::Material* targetMaterial, engine::Texture* texture,
                                                 const std::string& materialName, const std::string& propertyName,
                                                 FurnitureController* fc) {
  for (engine::Material* m : MaterialsUnder(GetSceneObject())) {
    // The target is told apart by identity, not by name, since it has already received the picture
    // and its namesakes are the ones wanted here.
    if (m == targetMaterial || !UtilsTextures::CompareMaterialsName(m->GetName(), materialName)) continue;
    if (fc && fc->GetSavedMaterialPresset(materialName)) continue;
    m->SetTexture(propertyName, texture);
  }
}

void TexturesDependencies::Clear() {
  // Preset and milling records stay, but their texture ids no longer find a name, so later passes
  // skip them. Answers still on their way for materials fail the index check in their callback.
  texturesNames.clear();
  materialDependencies.clear();
}

/* LOAD PASSES */

void TexturesDependencies::RequestMaterials(TexturesLoader& tl, bool forced) {
  const bool skipGloss = SkipsMetallicGlossMaps();
  for (std::size_t i = 0; i < materialDependencies.size(); ++i) {
    const MaterialDependency& d = materialDependencies[i];
    // Skipped before the request, so the gloss map is not even loaded under the lite or diffuse
    // settings.
    if (skipGloss && d.materialProperty == kMetallicGlossMap) continue;
    const TextureName* t = GetTextureName(d.textureId);
    if (!t) continue;
    const std::string path = GetTexturePath(RemoveTga(t->nameWithExtension));
    if (path.empty()) return;
    const engine::Handle<TexturesDependencies> self(this);
    tl.LoadTexture(
        path,
        [self, i, forced](TextureContainer* tc) {
          TexturesDependencies* td = self.Get();
          if (!td || !tc || i >= td->materialDependencies.size()) return;
          // A failed picture leaves the material as it is.
          engine::Texture* picture = PictureOf(*tc);
          // An entry can hold a picture and still be marked with a loading error; only a forced
          // pass puts such a picture on.
          if (!picture || (!forced && tc->loadingError)) return;
          const MaterialDependency& dep = td->materialDependencies[i];
          const engine::Material* target = dep.targetMaterial.Get();
          FurnitureController* fc = td->FurnController();
          // A texture the user gave the material (also one read back with a project) stays.
          FurnitureController* holder = fc ? fc : td->GetSceneObject().GetComponentInParent<FurnitureController>();
          // Only the main texture is guarded, so other maps still arrive on a material the user
          // has retextured. Leaving here also means the object is not recorded as a user of the
          // entry.
          if (holder && target && dep.materialProperty == "_MainTex")
            if (IFurnitureMaterialContainers* own = Provider<IFurnitureMaterialContainers>::Get();
                own && own->HoldsUserTexture(*holder, target))
              return;
          AssignTo(*tc, td->GetSceneObject());
          dep.SetLoadedTexture(*tc);
          const std::string materialName = target ? target->GetName() : std::string();
          if (fc) {
            // These maps go on even over an upholstery preset that covers the material.
            const bool force = forced || dep.materialProperty == "_OcclusionMap" || dep.materialProperty == kMetallicGlossMap;
            fc->SetLoadedTexture(picture, materialName, dep.materialProperty, force);
          }
          // Only the ordinary pass spreads the picture to other materials of the same name; a
          // forced one stops at the target and the furniture.
          if (!forced && target) td->CheckMaterialProperty(target, picture, materialName, dep.materialProperty, fc);
        },
        false, true, &defaultTextureSettings);
  }
}

void TexturesDependencies::LoadMaterials(TexturesLoader& tl) { RequestMaterials(tl, false); }

// Runs at once, without the frame wait, and leaves `loading` alone. It does not link the records
// itself, so the preset pass relies on links made by creation or an earlier load.
void TexturesDependencies::UpdateMaterials() {
  TexturesLoader* tl = TexturesLoader::Instance();
  if (!tl) return;
  RequestMaterials(*tl, true);
  LoadPresets(*tl);
}

void TexturesDependencies::LoadPresets(TexturesLoader& tl) {
  // Presets belong to the furniture component, so without one there is nowhere to put these
  // pictures.
  if (!FurnController()) return;
  for (std::size_t i = 0; i < presetDependencies.size(); ++i)
    for (std::size_t j = 0; j < presetDependencies[i].texturesDependencies.size(); ++j) {
      const TextureName* t = GetTextureName(presetDependencies[i].texturesDependencies[j].textureId);
      if (!t) continue;
      const std::string path = GetTexturePath(RemoveTga(t->nameWithExtension));
      if (path.empty()) return;
      const engine::Handle<TexturesDependencies> self(this);
      tl.LoadTexture(
          path,
          [self, i, j](TextureContainer* tc) {
            TexturesDependencies* td = self.Get();
            // Both indexes are checked in order, because the inner list can only be read once the
            // outer index is known to be valid.
            if (!td || !tc || i >= td->presetDependencies.size() ||
                j >= td->presetDependencies[i].texturesDependencies.size())
              return;
            td->presetDependencies[i].texturesDependencies[j].SetLoadedTexture(*tc);
          },
          false, true, &defaultTextureSettings);
    }
}

void TexturesDependencies::LoadMilling(TexturesLoader& tl) {
  for (std::size_t i = 0; i < millingDependencies.size(); ++i) {
    const TextureName* t = GetTextureName(millingDependencies[i].textureId);
    if (!t) continue;
    // Unlike the other passes, the file name goes in as listed, without RemoveTga, and the request
    // below carries no texture settings.
    const std::string path = GetTexturePath(t->nameWithExtension);
    if (path.empty()) return;
    const engine::Handle<TexturesDependencies> self(this);
    tl.LoadTexture(
        path,
        [self, i](TextureContainer* tc) {
          TexturesDependencies* td = self.Get();
          if (!td || !tc || i >= td->millingDependencies.size()) return;
          // The milling record finds its own furniture and checks the preset index, so this pass
          // needs no furniture test up front.
          td->millingDependencies[i].SetLoadedTexture(*tc);
        },
        false, true, nullptr);
  }
}

}  // namespace DuduverudIzeriv

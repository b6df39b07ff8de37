/*
 * Wraps the materials of a furniture's renderers in editable containers, then finds, groups, saves
 * and restores them. Building is lazy: GetMaterials runs TryInitMaterialContainers, which does
 * nothing once containers exist, while ExistingContainerOf only looks. ContainersOf sends a
 * surface to its own list, and the saved-state service goes through it for both saving and
 * restoring. A changed container is saved with its list index and restored by name and index, so
 * the build order has to stay the same between the two.
 */
#include "scene/materials/FurnitureMaterialContainers.h"

#include <algorithm>

#include "catalog/model/Furniture.h"
#include "content/TextureContainer.h"
#include "core/base/Provider.h"
#include "core/utils/UtilsTextures.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "furniture/FurnitureController.h"
#include "furniture/IFurnitureRoomObject.h"
#include "scene/room/SurfaceController.h"

namespace DuduverudIzeriv {

namespace {

bool IsDimensionLine(const engine::Renderer& r) {
  std::string name = r.GetSceneObject().GetName();
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return name.find("arrowline") != std::string::npos || name.find("capline") != std::string::npos;
}

bool AllowsCustomMaterials(const FurnitureController& fc) { return fc.EnableCustomMaterials(); }

// A surface keeps containers of its own; any other furniture keeps them here.
std::vector<MaterialContainer*> ContainersOf(FurnitureController& fc, bool includeInactive) {
  // The surface test comes first because Of would add a component to the surface's object.
  if (auto* surface = dynamic_cast<SurfaceController*>(&fc)) return surface->GetMaterials(includeInactive);
  return FurnitureMaterialContainers::Of(fc).GetMaterials(includeInactive);
}

class SavedContainers : public IFurnitureMaterialContainers {
 public:
  // The id is the index in the whole list, not among the changed containers: if only the third of
  // three changed, its record gets id 2.
  std::vector<std::string> SerializeChanged(FurnitureController& fc) override {
    std::vector<std::string> out;
    const std::vector<MaterialContainer*> list = ContainersOf(fc, true);
    for (std::size_t i = 0; i < list.size(); ++i) {
      MaterialContainer* mc = list[i];
      if (!mc || !mc->Changed) continue;
      mc->id = static_cast<std::int32_t>(i);
      out.push_back(mc->ToJson());
    }
    return out;
  }

  // A surface gets false at once. The component is looked up with GetComponent and not with Of, so
  // asking creates nothing.
  bool HoldsUserTexture(FurnitureController& fc, const engine::Material* material) override {
    if (!material || dynamic_cast<SurfaceController*>(&fc)) return false;
    const auto* containers = fc.GetSceneObject().GetComponent<FurnitureMaterialContainers>();
    const MaterialContainer* mc = containers ? containers->ExistingContainerOf(material) : nullptr;
    return mc && mc->Changed && !mc->textureUrl.empty();
  }

  void DeserializeSaved(FurnitureController& fc, const std::vector<std::string>& texts) override {
    const std::vector<MaterialContainer*> list = ContainersOf(fc, true);
    for (const std::string& text : texts) {
      if (text.empty()) continue;
      // A scratch container without a material: reading into it touches nothing in the scene, and
      // a text that throws costs only its own record.
      MaterialContainer saved;
      try {
        engine::JsonUtility::FromJsonOverwrite(text, saved);
      } catch (const std::exception& e) {
        engine::Log::Error(std::string("Saved material container skipped: ") + e.what());
        continue;
      }
      int counted = 0;
      for (MaterialContainer* mc : list) {
        if (!mc) continue;
        const int place = counted++;
        // Names may repeat, so the id picks among namesakes. With wood, metal, wood and id 2,
        // place 0 fits by name but not by id, and place 2 is taken. An id of -1 takes the first
        // namesake.
        if (!UtilsTextures::CompareMaterialsName(mc->materialName, saved.materialName)) continue;
        if (saved.id != -1 && saved.id != place) continue;
        // The setters behind this call mark the container Changed, so a restored container is
        // written again at the next save. The break keeps one record to one container.
        mc->SetProperties(saved, true);
        break;
      }
    }
  }
};

}  // namespace

FurnitureMaterialContainers& FurnitureMaterialContainers::Of(FurnitureController& fc) {
  engine::SceneObject& o = fc.GetSceneObject();
  if (auto* found = o.GetComponent<FurnitureMaterialContainers>()) return *found;
  return *o.AddComponent<FurnitureMaterialContainers>();
}

void FurnitureMaterialContainers::Register() {
  // Static, so the pointer the lambda hands out without a capture stays valid until the program
  // ends.
  static SavedContainers service;
  Provider<IFurnitureMaterialContainers>::Set([]() -> IFurnitureMaterialContainers* { return &service; });
}

FurnitureController* FurnitureMaterialContainers::Furniture() const {
  return GetSceneObject().GetComponent<FurnitureController>();
}

// Identity is tried on the whole list before names are; one mixed pass could return an earlier
// namesake of `mat`.
const MaterialContainer* FurnitureMaterialContainers::ExistingContainerOf(const engine::Material* mat) const {
  if (!mat) return nullptr;
  for (const auto& mc : materialsContainers_)
    if (mc->material.Get() == mat) return mc.get();
  // The model's own material of which the renderer holds an instance.
  for (const auto& mc : materialsContainers_)
    if (UtilsTextures::CompareMaterialsName(mc->materialName, mat->GetName())) return mc.get();
  return nullptr;
}

MaterialContainer* FurnitureMaterialContainers::AppendContainer(engine::Material* mat) {
  auto& mc = materialsContainers_.emplace_back(std::make_unique<MaterialContainer>(mat));
  // The entry sits on the heap behind a unique_ptr, so the raw pointer given to the container
  // stays good when ownTextures_ grows.
  auto& own = ownTextures_.emplace_back(std::make_unique<TextureContainer>());
  own->texture = mat ? mat->GetMainTexture() : nullptr;
  mc->SetTextureContainer(own.get(), false);
  // Added last, so the set-up above does not reach OnChangedMaterialContainer.
  mc->onChanged.Add([this](MaterialContainer* c, bool lock) { OnChangedMaterialContainer(c, lock); });
  return mc.get();
}

bool FurnitureMaterialContainers::TryInitMaterialContainers(bool includeInactive) {
  // The call that builds the containers decides with its flag whether inactive renderers count;
  // later calls stop here.
  if (!materialsContainers_.empty()) return false;
  FurnitureController* fc = Furniture();
  if (IFurnitureRoomObject* ro = fc ? fc->GetRoomObject() : nullptr)
    if (auto* own = ro->RoomComponent().GetSceneObject().GetComponent<IOwnMaterialContainers>())
      if (own->InitMaterialsContainers(*this)) return true;
  std::vector<engine::Material*> materials;
  for (engine::Renderer* r : GetSceneObject().GetComponentsInChildren<engine::Renderer>(includeInactive)) {
    if (IsDimensionLine(*r)) continue;
    // Renderers that share a material give one container, at the place of its first use. This
    // order is what the saved id refers to.
    for (engine::Material* m : r->GetMaterials())
      if (m && std::find(materials.begin(), materials.end(), m) == materials.end()) materials.push_back(m);
  }
  if (materials.empty()) return false;
  // AppendContainer runs setters that can raise Changed, so the flags are cleared afterwards;
  // otherwise untouched materials would be saved as edits.
  for (engine::Material* m : materials) AppendContainer(m);
  // Wrapping the materials is no change of the user's.
  for (const auto& mc : materialsContainers_) mc->Changed = false;
  return true;
}

std::vector<MaterialContainer*> FurnitureMaterialContainers::GetMaterials(bool includeInactive) {
  TryInitMaterialContainers(includeInactive);
  std::vector<MaterialContainer*> out;
  out.reserve(materialsContainers_.size());
  for (const auto& mc : materialsContainers_) out.push_back(mc.get());
  return out;
}

MaterialContainer* FurnitureMaterialContainers::GetFirstMaterial() {
  FurnitureController* fc = Furniture();
  const std::vector<MaterialContainer*> list = fc ? ContainersOf(*fc, true) : GetMaterials(true);
  return list.empty() ? nullptr : list.front();
}

std::vector<MaterialContainer*> FurnitureMaterialContainers::GetCustomMaterials() {
  FurnitureController* fc = Furniture();
  if (!fc) return {};
  std::vector<MaterialContainer*> own;
  const bool allowed = AllowsCustomMaterials(*fc);
  if (allowed) {
    own = ContainersOf(*fc, true);
    // A change to one applies to all.
    for (MaterialContainer* mc : own)
      for (MaterialContainer* other : own)
        if (other != mc) mc->AddRelatedMaterials(other);
  }
  const std::vector<FurnitureController*> children = fc->Childs();
  if (children.empty()) return own;
  // Example: a root with wood and steel and a child with wood and glass give wood, steel, glass,
  // and the root's wood also drives the child's wood material. The search runs over the growing
  // list, so glass in a second child joins the first child's glass. A root that allows no custom
  // materials starts the list empty.
  std::vector<MaterialContainer*> list = own;
  for (FurnitureController* child : children) {
    if (!child || !AllowsCustomMaterials(*child)) continue;
    for (MaterialContainer* mc : ContainersOf(*child, true)) {
      auto same = std::find_if(list.begin(), list.end(), [mc](const MaterialContainer* c) {
        return UtilsTextures::CompareMaterialsName(c->materialName, mc->materialName);
      });
      if (same != list.end())
        (*same)->AddRelatedMaterial(mc->material.Get());
      else
        list.push_back(mc);
    }
  }
  // Handles and not pointers, since a container may be gone by the time the cache is cleared.
  cachedCustomMaterials_.assign(list.begin(), list.end());
  return list;
}

void FurnitureMaterialContainers::ClearCachedCustomMaterials() {
  for (const auto& h : cachedCustomMaterials_)
    if (MaterialContainer* mc = h.Get()) mc->RemoveAllRelatedMaterials();
  cachedCustomMaterials_.clear();
}

void FurnitureMaterialContainers::AddMaterial(engine::Material* mat) {
  if (!mat) return;
  for (const auto& mc : materialsContainers_)
    for (const auto& related : mc->relatedMaterials)
      if (related.Raw() == mat) return;
  MaterialContainer* same = nullptr;
  for (const auto& mc : materialsContainers_)
    if (const engine::Material* m = mc->material.Get(); m && UtilsTextures::CompareMaterialsName(m->GetName(), mat->GetName())) {
      same = mc.get();
      break;
    }
  if (!same) {
    materialsContainers_.emplace_back(std::make_unique<MaterialContainer>(mat));
    return;
  }
  if (same->material.Get() != mat) same->AddRelatedMaterial(mat);
}

void FurnitureMaterialContainers::SetCustomMaterialTexture(engine::Material* mat, TextureContainer* tc) {
  if (!mat || !tc) return;
  FurnitureController* fc = Furniture();
  const std::vector<MaterialContainer*> list = fc ? ContainersOf(*fc, true) : GetMaterials(true);
  for (MaterialContainer* mc : list) {
    if (!mc || mc->material.Get() != mat) continue;
    // The recorder needs the texture from before the change, so it runs ahead of
    // SetTextureContainer.
    if (recordTextureChange) recordTextureChange(mc, tc);
    mc->SetTextureContainer(tc, false);
    return;
  }
}

}  // namespace DuduverudIzeriv

// FurnitureController: material presets, texture presets, saved single-material choices, and how
// a choice spreads between the root of a composite and its children.

#include <algorithm>

#include "catalog/model/CatalogText.h"
#include "catalog/model/CatalogTexture.h"
#include "catalog/model/SubcatalogTexture.h"
#include "catalog/model/registry/FurnitureData.h"
#include "content/TexturesLoader.h"
#include "core/base/MaterialSettings.h"
#include "core/base/Provider.h"
#include "core/undo/IRoomObjectChangeCommands.h"
#include "core/utils/UtilsTextures.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "furniture/FurnitureController.h"

namespace DuduverudIzeriv {

using Presets::MaterialPreset;
using Presets::SavedMaterialPresset;
using Presets::TexturePreset;

namespace {

bool NamesMatch(const std::string& a, const std::string& b) { return UtilsTextures::CompareMaterialsName(a, b); }

// Every renderer's own material instances, renderer by renderer, slot by slot.
std::vector<engine::Material*> Instances(const std::vector<engine::Renderer*>& renderers) {
  // The order matters to callers that stop at the first material with a matching name.
  std::vector<engine::Material*> out;
  for (engine::Renderer* r : renderers)
    for (engine::Material* m : r->GetMaterials())
      if (m) out.push_back(m);
  return out;
}

// Keeps the first occurrence of each pointer and the order of the list. Two instances with equal
// names both stay, since pointers are compared.
std::vector<engine::Material*> Distinct(std::vector<engine::Material*> list) {
  std::vector<engine::Material*> out;
  for (engine::Material* m : list)
    if (std::find(out.begin(), out.end(), m) == out.end()) out.push_back(m);
  return out;
}

// Compares the whole name, unlike NamesMatch. The pointer leads into the vector, so it must not be
// used after something is appended to or erased from that list.
MaterialPreset* FindExact(std::vector<MaterialPreset>& presets, const std::string& materialName) {
  for (MaterialPreset& p : presets)
    if (p.materialName == materialName) return &p;
  return nullptr;
}

SavedMaterialPresset* FindSavedExact(std::vector<SavedMaterialPresset>& saved, const std::string& name) {
  for (SavedMaterialPresset& s : saved)
    if (s.name == name) return &s;
  return nullptr;
}

// Gives a separate list of the children that still exist, so callers can loop over it without
// holding an iterator into childs.
std::vector<FurnitureController*> LiveChildren(const std::vector<engine::Handle<FurnitureController>>& childs) {
  std::vector<FurnitureController*> out;
  for (const auto& h : childs)
    if (FurnitureController* c = h.Get()) out.push_back(c);
  return out;
}

// The texture preset of `preset` named by the saved choice, else the one at its id, with its index.
TexturePreset* SavedTexture(MaterialPreset& preset, const SavedMaterialPresset& saved, int& index) {
  // The name wins over the id because positions can shift. A choice saved as "oak" with id 3
  // yields index 1 if "oak" now stands at 1, and id 3 is used only when the name is empty or not
  // found. The result may be null, although index is set even then.
  if (!saved.presetName.empty())
    if (TexturePreset* t = preset.TryGetTexturePreset(saved.presetName)) {
      index = preset.GetTexturePresetIndex(t);
      return t;
    }
  index = saved.id;
  return preset.TryGetTexturePreset(saved.id);
}

// Stores a downloaded texture on every texture preset of `fc` (and of its parent chain) that
// waits for that address, so that the presets keep it.
void KeepOnPresets(FurnitureController* fc, const std::string& url, engine::Texture* texture) {
  for (FurnitureController* c = fc; c; c = c->Parent())
    for (std::vector<MaterialPreset>* list : {&c->materialPresets, &c->parentPresets})
      for (MaterialPreset& mp : *list)
        for (TexturePreset* tp : mp.TexturePresets())
          if (tp->url == url && !tp->texture.Exists()) tp->texture = texture;
}

}  // namespace

/* LOCK FLAGS */

bool FurnitureController::HasLockFlag(LockModifyFlags flag) const {
  // With a mask of several bits, one common bit is enough for true.
  return (static_cast<std::int32_t>(m__lockModFalgs) & static_cast<std::int32_t>(flag)) != 0;
}

void FurnitureController::SetLockFlag(LockModifyFlags flag, bool on) {
  const auto bits = static_cast<std::int32_t>(m__lockModFalgs), f = static_cast<std::int32_t>(flag);
  // Other flags are left as they are: with bits 1 and f 4, switching on gives 5, and switching off
  // again gives 1.
  m__lockModFalgs = static_cast<LockModifyFlags>(on ? bits | f : bits & ~f);
}

/* PRESETS FROM THE TEXTURE CATALOGS */

void FurnitureController::SetTexturePressetsFromTexturesCatalog() {
  if (!furnitureModel || furnitureModel->furnitureTextures.empty()) return;
  FurnitureData* registry = FurnitureData::inst();
  for (const FurnitureTextures& entry : furnitureModel->furnitureTextures) {
    // The preset is looked up anew for each entry, because the emplace_back of an earlier entry
    // may have moved the whole list.
    MaterialPreset* preset = FindExact(materialPresets, entry.materialName);
    const bool isNew = preset == nullptr;
    if (isNew) {
      MaterialPreset made;
      made.materialName = entry.materialName;
      made.presetName = entry.materialName;
      made.hideInUI = false;
      preset = &materialPresets.emplace_back(std::move(made));
    }
    // Becomes true once a new preset has received its first texture; for a preset that existed
    // before it stays false.
    bool first = false;
    for (const FurnitureTxturesCatalogs& cat : entry.catalogs) {
      // Catalogs and subcatalogs that the registry does not know are skipped, and the rest of the
      // entry is still used.
      CatalogTexture* catalog = registry ? registry->GetTextureCatalogByName(cat.catalogName) : nullptr;
      if (!catalog) continue;
      for (const std::string& subName : cat.subcatlogsNames) {
        SubcatalogTexture* sub = catalog->GetSubcatalogByName(subName);
        if (!sub) continue;
        for (const MaterialTexture& t : sub->textures) {
          TexturePreset tp;
          tp.textureName = t.name;
          // A texture given by a hex colour gets no address, so SetTexturePreset has nothing to
          // download for it and applies just the colour and parameters.
          if (t.hexColor.empty()) tp.url = t.FullUrl();
          if (t.havePreview) tp.previewUrl = t.PreviewFullUrl();
          tp.SetTexturesCatalogName(sub->name);
          tp.color = t.GetColorFromHex();
          tp.SetSmoothness(t.smoothness);
          tp.SetMetallic(t.metallic);
          preset->AddTexturePreset(tp);
          // The first texture of a new preset is made current, so that SetMaterialPreset below has
          // a definite one to apply.
          if (isNew && !first) {
            preset->SetCurrentTextureName(t.NameWithFormat());
            first = true;
          }
        }
      }
    }
    preset->hideInUI = false;
    // Asked before anything is applied, since SetTexturePreset itself writes to
    // currentUsedMaterials. A material already recorded keeps the look it has.
    const bool recorded = currentUsedMaterials.contains(preset->materialName);
    if (first && !recorded) {
      SetMaterialPreset(preset, true);
      // SetMaterialPreset may have added a saved choice, never a preset: the pointer holds.
      preset->SetCurrentTextureName("");
    } else if (preset->CurrentTextureName().empty() && !recorded) {
      // Nothing was applied here, so the name of the texture the model already shows is taken as
      // the current one. It is empty if the material is not found or has no texture.
      const std::string name = GetMaterialTextureName(preset->materialName);
      preset->SetCurrentTextureName(name);
      currentUsedMaterials[preset->materialName] = name;
    }
  }
}

void FurnitureController::InitMaterialsPresets() {
  TexturesLoader* loader = TexturesLoader::Instance();
  if (!loader) return;
  // The callback holds a handle instead of this, since the furniture may be gone by the time the
  // picture arrives.
  engine::Handle<FurnitureController> self(this);
  for (std::size_t mi = 0; mi < materialPresets.size(); ++mi) {
    std::vector<TexturePreset*> list = materialPresets[mi].TexturePresets();
    for (std::size_t ti = 0; ti < list.size(); ++ti) {
      const TexturePreset* tp = list[ti];
      if (tp->preview.Exists() || tp->previewUrl.empty()) continue;
      // The preset is found again by position and address when the picture arrives: the lists
      // may have changed meanwhile.
      const std::string url = tp->previewUrl;
      loader->LoadTexture(
          url,
          [self, mi, ti, url](TextureContainer* tc) {
            FurnitureController* fc = self.Get();
            // The list may have become shorter since the request, so the position is checked
            // before it is used.
            if (!fc || !tc || mi >= fc->materialPresets.size()) return;
            TexturePreset* target = fc->materialPresets[mi].TryGetTexturePreset(static_cast<int>(ti));
            if (target && target->previewUrl == url)
              fc->SetTexturePresetPreview(target, dynamic_cast<engine::Texture*>(tc->texture.Get()));
          },
          false, true, nullptr);
    }
  }
}

void FurnitureController::SetTexturePresetPreview(TexturePreset* tp, engine::Texture* texture) {
  if (tp) tp->preview = texture;
}

/* APPLYING */

void FurnitureController::SetMaterialPreset(MaterialPreset* preset, bool updateRelatedMaterials) {
  // Picks the texture in three steps: the preset's current one, then the saved choice, then the
  // first in the list. The last step is skipped when there are upholstery presets, which leaves
  // the materials untouched.
  if (!preset) return;
  int index = -1;
  TexturePreset* tex = preset->TryGetCurrentTexturePreset();
  if (tex) {
    index = preset->GetTexturePresetIndex(tex);
  } else {
    // A saved choice may be filed under either name, and the preset name is tried first.
    const SavedMaterialPresset* saved = FindSavedExact(appliedMaterialsPressets, preset->presetName);
    if (!saved) saved = FindSavedExact(appliedMaterialsPressets, preset->materialName);
    if (saved) tex = SavedTexture(*preset, *saved, index);
  }
  if (!tex) {
    if (!upholsteryPresets.empty() || preset->TexturePresetsCount() == 0) return;
    tex = preset->TryGetTexturePreset(0);
  }
  // The related presets go first. Each of them passes through this method and overwrites
  // currentMaterialPresset, so the chosen preset has to be stored after them to remain the current
  // one.
  if (updateRelatedMaterials) SetRelatedMaterialPreset(tex);
  currentMaterialPresset = *preset;
  SetTexturePreset(tex, preset->materialName, preset->presetName, index);
}

void FurnitureController::SetTexturePreset(TexturePreset* tex, const std::string& materialName,
                                           const std::string& presetName, int id) {
  if (!tex) return;
  TexturesLoader* loader = TexturesLoader::Instance();
  // Every matching instance is updated, but the choice is saved below even if no renderer shows
  // the material.
  for (engine::Material* m : Instances(GetRenderes())) {
    if (!NamesMatch(m->GetName(), materialName)) continue;
    engine::Texture* loaded = tex->texture.Get();
    // When the texture is not loaded yet this sets null, and OnTextureLoaded puts the picture in
    // later.
    m->SetMainTexture(loaded);
    // This name also serves as the mark by which OnTextureLoaded recognises its request. A loaded
    // texture gives its own name; otherwise textureName is used, and presetName if that is empty.
    const std::string shown = loaded ? loaded->GetName() : !tex->textureName.empty() ? tex->textureName : presetName;
    // Recorded before the download is requested, because the callback compares against this entry.
    currentUsedMaterials[materialName] = shown;
    if (!loaded && !tex->url.empty() && loader) {
      // Only handles and copied strings go into the callback, so it does not depend on tex or this
      // staying alive.
      engine::Handle<FurnitureController> self(this);
      engine::Handle<engine::Material> mat(m);
      const std::string url = tex->url;
      loader->LoadTexture(
          url, [self, mat, url, materialName, shown](TextureContainer* tc) {
            OnTextureLoaded(self, mat, url, tc, materialName, shown);
          },
          false, true, nullptr);
    }
    MaterialSettings::SetColor(m, tex->color);
    tex->ApplyMaterialParams(m);
  }
  // There is one saved choice per material name: a later choice overwrites the earlier one. This
  // may append to appliedMaterialsPressets, which is why methods that loop over the saved choices
  // work on a copy.
  if (SavedMaterialPresset* saved = FindSavedExact(appliedMaterialsPressets, materialName)) {
    saved->presetName = tex->TextureName();
    saved->id = id;
  } else {
    SavedMaterialPresset made;
    made.name = materialName;
    made.presetName = tex->TextureName();
    made.id = id;
    appliedMaterialsPressets.push_back(std::move(made));
  }
  // Listeners are called after the choice has been saved, so they can already read the new one.
  onUpdateTexture.Invoke();
  UpdatePrice();
}

// Finishes a download begun by SetTexturePreset. Furniture and material are checked separately: if
// the furniture is gone but the material still exists, the material gets its texture and the
// bookkeeping is left out.
void FurnitureController::OnTextureLoaded(const engine::Handle<FurnitureController>& self,
                                          const engine::Handle<engine::Material>& mat, const std::string& url,
                                          TextureContainer* tc, const std::string& materialName,
                                          const std::string& textureName) {
  auto* texture = tc ? dynamic_cast<engine::Texture*>(tc->texture.Get()) : nullptr;
  if (!texture) return;  // the loader has reported the failure
  FurnitureController* fc = self.Get();
  if (fc) {
    // Another texture was chosen for the material meanwhile: this one is late.
    auto it = fc->currentUsedMaterials.find(materialName);
    // If "oak" was requested and "pine" chosen before it arrived, the record says "pine" and the
    // late "oak" is dropped.
    if (it == fc->currentUsedMaterials.end() || it->second != textureName) return;
    KeepOnPresets(fc, url, texture);
  }
  if (engine::Material* m = mat.Get()) m->SetMainTexture(texture);
  if (!fc) return;
  tc->isUsing = true;
  engine::Handle<engine::SceneObject> owner(&fc->GetSceneObject());
  // Several materials of one piece of furniture can share a container, so the owner is added only
  // once.
  if (std::find(tc->assignToObjects.begin(), tc->assignToObjects.end(), owner) == tc->assignToObjects.end())
    tc->assignToObjects.push_back(owner);
}

void FurnitureController::SetRelatedMaterialPreset(const TexturePreset* tex) {
  // No related materials is the ordinary case and changes nothing.
  if (!tex || tex->relatedMaterials.empty()) return;
  // Copies: applying the related presets may touch the lists `tex` lives in.
  const std::vector<Presets::RelatedTexturePreset> related = tex->relatedMaterials;
  const std::string ownName = tex->textureName;
  for (const Presets::RelatedTexturePreset& r : related) {
    MaterialPreset* p = FindExact(materialPresets, r.relatedMaterialName);
    if (!p) continue;
    // A relation without a texture name means the same name as the chosen texture: choosing "oak"
    // looks for "oak" in the related preset too.
    p->SetCurrentTextureName(r.relatedTextureName.empty() ? ownName : r.relatedTextureName);
    // Passing false stops the chain after one step. Two presets that name each other would
    // otherwise call each other without end.
    SetMaterialPreset(p, false);
  }
}

/* THE USER'S CHOICE AND COMPOSITES */

void FurnitureController::ChangeTextureCommand(MaterialPreset* preset) {
  if (!preset) return;
  // A copy: the chosen preset may live in a child's list that the spread below appends to.
  MaterialPreset chosen = *preset;
  // A linked preset is applied from the topmost parent, so that the whole composite changes
  // together. An unlinked one stays with this piece.
  FurnitureController* target = this;
  while (chosen.linked && target->Parent()) target = target->Parent();
  std::shared_ptr<IRoomObjectChange> change;
  if (IRoomObjectChangeCommands* commands = Provider<IRoomObjectChangeCommands>::Get())
    if (engine::Component* ro = target->GetRoomObjectComponent()) change = commands->OpenChangeRoomObjectCommand(ro);
  target->ApplyPresetToParent(chosen);
  target->ChangeTexture(&chosen);
  if (change) change->SerializeEndRoomObject();
}

void FurnitureController::ApplyPresetToParent(const MaterialPreset& preset) {
  // Only the colour and texture name are copied into the first preset with both names equal; its
  // list of textures stays as it is.
  for (MaterialPreset& p : parentPresets)
    if (p.presetName == preset.presetName && p.materialName == preset.materialName) {
      p.CurrentColor = preset.CurrentColor;
      p.SetCurrentTextureName(preset.CurrentTextureName());
      return;
    }
}

// Applies the preset here and then to the direct children. A child receives SetMaterialPreset and
// not ChangeTexture, so its own children are not reached from here.
void FurnitureController::ChangeTexture(MaterialPreset* preset) {
  if (!preset) return;
  SetMaterialPreset(preset, true);
  for (FurnitureController* child : LiveChildren(childs)) {
    MaterialPreset* own = nullptr;
    for (MaterialPreset& p : child->materialPresets)
      if (p.Equals(preset)) {
        own = &p;
        break;
      }
    if (own) {
      // The child's own entry is brought up to date as well, because the preset applied below is
      // the caller's object and not this one.
      own->SetCurrentTextureName(preset->CurrentTextureName());
      own->CurrentColor = preset->CurrentColor;
      child->SetMaterialPreset(preset, true);
    } else if (MaterialPreset* copy = child->AddMaterialPresset(preset)) {
      copy->SetCurrentTextureName(preset->CurrentTextureName());
      copy->CurrentColor = preset->CurrentColor;
      child->SetMaterialPreset(copy, true);
    }
  }
  std::erase_if(childs, [](const engine::Handle<FurnitureController>& h) { return !h.Exists(); });
}

// Returns null both for a null argument and when a preset with the same two names is already
// there. The returned pointer is valid until the list next changes, and an append can move presets
// that callers point to.
MaterialPreset* FurnitureController::AddMaterialPresset(const MaterialPreset* mpr) {
  if (!mpr) return nullptr;
  for (const MaterialPreset& p : materialPresets)
    if (p.presetName == mpr->presetName && p.materialName == mpr->materialName) return nullptr;
  MaterialPreset copy = mpr->Copy();
  return &materialPresets.emplace_back(std::move(copy));
}

void FurnitureController::ResetMaterialPresets() {
  // Clears only the current names. Saved choices and the textures on the model remain, so the next
  // SetMaterialPreset can fall back on a saved choice.
  for (MaterialPreset& p : materialPresets) p.SetCurrentTextureName("");
}

// Gathers the presets that can be offered: the own ones first, then those of the children that are
// not yet present. It is more than a query, since it also fills in missing current texture names.
// The pointers lead into the lists of this object and its children and end with changes to those
// lists.
std::vector<MaterialPreset*> FurnitureController::GetMaterialsPresets() {
  std::vector<MaterialPreset*> result;
  result.reserve(materialPresets.size());
  for (MaterialPreset& p : materialPresets) result.push_back(&p);
  const std::vector<FurnitureController*> children = LiveChildren(childs);
  const bool hasChildren = !children.empty();
  const std::vector<engine::Material*> pool =
      hasChildren ? GetMaterialsInChilds() : Distinct(Instances(GetRenderes()));
  const bool complex = furnitureModel && furnitureModel->IsComplex();
  for (MaterialPreset& p : materialPresets) {
    engine::Material* match = nullptr;
    for (engine::Material* m : pool)
      if (NamesMatch(m->GetName(), p.materialName)) {
        match = m;
        break;
      }
    if (match) {
      // A name that is already set is a choice and is kept; only an empty one is taken from the
      // shown texture.
      if (engine::Texture* t = match->GetMainTexture(); t && p.CurrentTextureName().empty())
        p.SetCurrentTextureName(t->GetName());
    } else if (!hasChildren && !complex) {
      // Without children and outside a complex model, a preset that matches no material has
      // nothing to act on. With presets A, B and C and materials for A and C, the result is A and
      // C, while materialPresets keeps all three.
      std::erase(result, &p);
    }
  }
  for (FurnitureController* child : children)
    for (MaterialPreset& cp : child->materialPresets) {
      bool present = false;
      // Children often share presets, and Equals keeps one entry for each. The first one found
      // stands for the others.
      for (const MaterialPreset* r : result) present = present || r->Equals(&cp);
      if (!present) result.push_back(&cp);
    }
  return result;
}

bool FurnitureController::HaveEditableMaterials() {
  // The cheap answers for this piece come first, and children are asked recursively only if none
  // of them holds.
  if (!GetMaterialsPresets().empty() || EnableCustomMaterials() || !upholsteryPresets.empty()) return true;
  for (FurnitureController* child : LiveChildren(childs))
    if (child->HaveEditableMaterials()) return true;
  return false;
}

/* CHOICE BY NAMES AND SAVED CHOICES */

void FurnitureController::SetMaterialTexturePreset(const std::string& materialName, const std::string& presetName) {
  // An unknown material or texture name leaves everything as it was. On success the choice is
  // applied and saved, but the preset's current texture name is not changed.
  MaterialPreset* preset = FindExact(materialPresets, materialName);
  if (!preset) return;
  TexturePreset* tex = preset->TryGetTexturePreset(presetName);
  if (!tex) return;
  SetTexturePreset(tex, materialName, presetName, preset->GetTexturePresetIndex(tex));
}

SavedMaterialPresset* FurnitureController::GetSavedMaterialPresset(const std::string& materialName) {
  // Uses the loose name comparison, whereas SetTexturePreset files choices under the exact name.
  for (SavedMaterialPresset& s : appliedMaterialsPressets)
    if (NamesMatch(s.name, materialName)) return &s;
  return nullptr;
}

// Goes from the material to its preset by loose name, then from the preset to its saved choice by
// exact name. Null means that one of these steps found nothing, for example because no texture was
// chosen yet.
TexturePreset* FurnitureController::GetTexturePresetForMaterial(const engine::Material* mat) {
  if (!mat) return nullptr;
  MaterialPreset* preset = nullptr;
  for (MaterialPreset& p : materialPresets)
    if (NamesMatch(p.materialName, mat->GetName())) {
      preset = &p;
      break;
    }
  if (!preset) return nullptr;
  const SavedMaterialPresset* saved = FindSavedExact(appliedMaterialsPressets, preset->presetName);
  if (!saved) saved = FindSavedExact(appliedMaterialsPressets, preset->materialName);
  if (!saved) return nullptr;
  int index = -1;
  return SavedTexture(*preset, *saved, index);
}

MaterialPreset* FurnitureController::ApplyCurrentMaterialPresset(int mpId) {
  if (mpId < 0 || mpId >= static_cast<int>(materialPresets.size())) return nullptr;
  MaterialPreset* preset = &materialPresets[static_cast<std::size_t>(mpId)];
  // The preset is applied only if a choice was saved for its material, but it is returned either
  // way. Null is left for an id outside the list.
  if (GetSavedMaterialPresset(preset->materialName)) SetMaterialPreset(preset, true);
  return preset;
}

void FurnitureController::InitializeMaterialPressets() {
  // The flag makes this run once: it is cleared at the end, and later calls return here until
  // someone sets it again.
  if (!HasLockFlag(LockModifyFlags::InitializeMaterialPressets)) return;
  // A copy is needed because SetMaterialPreset edits the saved choices while the loop runs.
  const std::vector<SavedMaterialPresset> snapshot = appliedMaterialsPressets;
  for (const SavedMaterialPresset& s : snapshot)
    if (MaterialPreset* p = FindExact(materialPresets, s.name)) SetMaterialPreset(p, true);
  SetLockFlag(LockModifyFlags::InitializeMaterialPressets, false);
}

// Applies the saved choices whatever the lock flag says, and leaves the flag unchanged.
void FurnitureController::ForceApplySavedMaterials() {
  const std::vector<SavedMaterialPresset> snapshot = appliedMaterialsPressets;
  for (const SavedMaterialPresset& s : snapshot) {
    MaterialPreset* preset = FindExact(materialPresets, s.name);
    if (!preset)
      if (const MaterialPreset* fromParent = FindExact(parentPresets, s.name)) preset = AddMaterialPresset(fromParent);
    if (!preset) continue;
    int index = -1;
    TexturePreset* tex = SavedTexture(*preset, s, index);
    if (!tex) continue;
    // Related materials are set first, as in SetMaterialPreset.
    SetRelatedMaterialPreset(tex);
    SetTexturePreset(tex, preset->materialName, preset->presetName, index);
    // A colour choice is remembered as CurrentColor with an empty texture name, and a texture
    // choice by its name.
    if (tex->IsColor()) {
      preset->SetCurrentTextureName("");
      preset->CurrentColor = tex->color;
    } else {
      preset->SetCurrentTextureName(tex->TextureName());
    }
  }
}

void FurnitureController::InitChild(const std::vector<MaterialPreset>& presets) {
  // Stored even if no preset fits now, because UpdateChildMaterials goes back to this list when
  // the materials have changed.
  parentPresets = presets;
  const std::vector<engine::Material*> mats = GetOnlyMaterials();
  for (const MaterialPreset& p : parentPresets) {
    bool shown = false;
    for (const engine::Material* m : mats) shown = shown || NamesMatch(m->GetName(), p.materialName);
    // "That very preset": an equal one already held counts as present.
    bool held = false;
    for (const MaterialPreset& own : materialPresets) held = held || own.Equals(&p);
    // Only presets for materials that this child really shows are taken over.
    if (shown && !held) AddMaterialPresset(&p);
  }
  InitializeMaterialPressets();
}

// Brings the own presets in line with the materials now shown: missing ones are added from the
// parent's list, then those without a material are removed. Without parent presets nothing is
// removed either.
void FurnitureController::UpdateChildMaterials() {
  if (parentPresets.empty()) return;
  const std::vector<engine::Material*> mats = GetOnlyMaterials();
  auto shown = [&](const std::string& materialName) {
    for (const engine::Material* m : mats)
      if (NamesMatch(m->GetName(), materialName)) return true;
    return false;
  };
  for (const MaterialPreset& p : parentPresets)
    if (shown(p.materialName)) AddMaterialPresset(&p);
  // Erasing shifts the presets, so pointers taken earlier from GetMaterialsPresets no longer hold.
  std::erase_if(materialPresets, [&](const MaterialPreset& p) { return !shown(p.materialName); });
  InitializeChildMaterialPressets();
}

void FurnitureController::InitializeChildMaterialPressets() {
  if (!HasLockFlag(LockModifyFlags::InitializeMaterialPressets)) return;
  const std::vector<SavedMaterialPresset> snapshot = appliedMaterialsPressets;
  for (const SavedMaterialPresset& s : snapshot)
    if (MaterialPreset* p = FindExact(materialPresets, s.name)) {
      // The saved name is written into the preset so that SetMaterialPreset finds it as the
      // current texture. A name already set takes precedence over the saved one.
      if (p->CurrentTextureName().empty()) p->SetCurrentTextureName(s.presetName);
      SetMaterialPreset(p, true);
    }
  SetLockFlag(LockModifyFlags::InitializeMaterialPressets, false);
}

/* LATE PRESET TEXTURES */

void FurnitureController::OnUpdateTexturesInPressets(int mpId, int txId, engine::Texture* texture,
                                                     const std::string& materialPresetName, const MaterialPreset* mp,
                                                     const std::string& textureName) {
  OnUpdateTexturePresset();
  if (HasCurrentPreset() && currentPreset->IsTextureIdInThisPresset(mpId, txId)) {
    // Works on a copy, so the children get the same preset whatever the first call does to
    // currentPreset.
    const Presets::UpholsteryPreset preset = *currentPreset;
    ApplyUpholsteryPreset(&preset, false);
    for (FurnitureController* child : LiveChildren(childs)) child->ApplyUpholsteryPreset(&preset, false);
  }
  // A copy: `mp` may live in a list that the calls below append to.
  std::optional<MaterialPreset> given;
  if (mp) given = *mp;
  const MaterialPreset* source = given ? &*given : nullptr;
  UpdateChildMaterialPresetTexture(materialPresetName, txId, textureName, texture, source);
  for (FurnitureController* child : LiveChildren(childs))
    child->UpdateChildMaterialPresetTexture(materialPresetName, txId, textureName, texture, source);
}

// Delivers a late texture to the preset it belongs to, and applies it only if that texture is the
// one chosen. The name passed is compared with materialName of the presets and with name of the
// saved choices.
void FurnitureController::UpdateChildMaterialPresetTexture(const std::string& materialPresetName, int txId,
                                                           const std::string& textureName, engine::Texture* texture,
                                                           const MaterialPreset* mp) {
  const SavedMaterialPresset* found = FindSavedExact(appliedMaterialsPressets, materialPresetName);
  const std::optional<SavedMaterialPresset> saved = found ? std::optional(*found) : std::nullopt;
  if (MaterialPreset* preset = FindExact(materialPresets, materialPresetName)) {
    TexturePreset* tex = preset->TryGetTexturePreset(txId);
    if (!tex) return;
    tex->texture = texture;
    // A texture that is not the current one is only stored, so its arrival does not change what is
    // shown.
    if (preset->CurrentTextureName() == textureName) {
      SetTexturePreset(tex, preset->materialName, preset->presetName, txId);
    } else if (saved && saved->presetName == textureName) {
      preset->SetCurrentTextureName(textureName);
      SetTexturePreset(tex, preset->materialName, preset->presetName, txId);
    }
    return;
  }
  // No preset yet, but the saved choice may have been waiting for it. If "wood" was saved with
  // "oak" and "oak" arrives, the given preset is added and applied; for "pine" nothing happens.
  if (!saved || saved->presetName != textureName) return;
  MaterialPreset* copy = AddMaterialPresset(mp);
  if (!copy) return;
  if (TexturePreset* tex = copy->TryGetTexturePreset(txId)) {
    copy->SetCurrentTextureName(textureName);
    SetTexturePreset(tex, copy->materialName, copy->presetName, txId);
  }
}

/* TEXTURES AND COLOURS WITHOUT PRESETS */

void FurnitureController::SetTexture(const std::vector<FurnitureTexture>& textSet) {
  for (engine::Material* m : Instances(GetRenderes()))
    for (const FurnitureTexture& entry : textSet) {
      if (!NamesMatch(m->GetName(), entry.materialName)) continue;
      // Entries may carry a texture, a colour or both. A missing texture leaves the present one,
      // and alpha 0 counts as no colour.
      if (engine::Texture* t = entry.texture.Get()) m->SetMainTexture(t);
      if (entry.color.a != 0) MaterialSettings::SetColor(m, entry.color);
    }
  UpdatePrice();
  onUpdateTexture.Invoke();
}

void FurnitureController::SetTexture(engine::Texture* texture, const std::string& materialName,
                                     const std::string& propertyName) {
  if (!texture) return;
  for (engine::Material* m : Instances(GetRenderes()))
    if (NamesMatch(m->GetName(), materialName)) m->SetTexture(propertyName, texture);
  MaterialPreset* preset = FindExact(materialPresets, materialName);
  // The name is recorded only the first time, so a texture set later does not overwrite a choice
  // already made.
  if (!preset || !preset->CurrentTextureName().empty() || currentUsedMaterials.contains(preset->materialName)) return;
  std::string name = texture->GetName();
  for (const char* ext : {".png", ".jpg", ".PNG", ".JPG", ".Png", ".Jpg"})
    for (std::size_t at = name.find(ext); at != std::string::npos; at = name.find(ext)) name.erase(at, std::string(ext).size());
  preset->SetCurrentTextureName(name);
  currentUsedMaterials[preset->materialName] = name;
}

void FurnitureController::SetLoadedTexture(engine::Texture* texture, const std::string& materialName,
                                           const std::string& propertyName, bool forceApply) {
  if (!HasCurrentPreset() || !currentPreset->ContainsMaterial(materialName) || forceApply)
    SetTexture(texture, materialName, propertyName);
}

// Requires the exact material name. Neither presets nor saved choices are updated, so applying a
// preset later can replace this colour.
void FurnitureController::ChangeColor(const engine::Color& color, const std::string& materialName) {
  for (engine::Material* m : Instances(GetRenderes()))
    if (m->GetName() == materialName) {
      m->SetColor(color);
      MaterialSettings::SetColor(m, color);
    }
}

/* QUERIES */

std::vector<engine::Renderer*> FurnitureController::GetRenderes() const {
  return GetSceneObject().GetComponentsInChildren<engine::Renderer>(true);
}

// Reads the shared materials, not the instances used for painting. The callers here need only
// their names.
std::vector<engine::Material*> FurnitureController::GetOnlyMaterials() const {
  std::vector<engine::Material*> out;
  for (engine::Renderer* r : GetRenderes())
    for (engine::Material* m : r->GetSharedMaterials())
      if (m && std::find(out.begin(), out.end(), m) == out.end()) out.push_back(m);
  return out;
}

// Collects anew on each call while the last collection had content, so materials of added children
// appear. The stored handles are returned only in the two cases named below, without those whose
// material is gone.
std::vector<engine::Material*> FurnitureController::GetMaterialsInChilds() {
  auto cached = [this] {
    std::vector<engine::Material*> out;
    for (const auto& h : materials)
      if (engine::Material* m = h.Get()) out.push_back(m);
    return out;
  };
  // Attention: once a collection came out empty it is kept; without children nothing is stored,
  // so a composite whose children arrive later still collects them.
  if ((materialsCollected_ && materials.empty()) || childs.empty()) return cached();
  std::vector<engine::Material*> found;
  for (FurnitureController* child : LiveChildren(childs))
    for (engine::Material* m : Instances(child->GetSceneObject().GetComponentsInChildren<engine::Renderer>(false)))
      if (std::find(found.begin(), found.end(), m) == found.end()) found.push_back(m);
  materials.assign(found.begin(), found.end());
  materialsCollected_ = true;
  return found;
}

// The first matching material decides. An empty result can mean that there is no such material or
// that it has no main texture.
std::string FurnitureController::GetMaterialTextureName(const std::string& name) {
  for (engine::Material* m : Instances(GetRenderes()))
    if (NamesMatch(m->GetName(), name)) {
      const engine::Texture* t = m->GetMainTexture();
      return t ? t->GetName() : std::string();
    }
  return "";
}

}  // namespace DuduverudIzeriv

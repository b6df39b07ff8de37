// FurnitureController: upholstery presets (one texture choice per material preset, dressing the
// whole piece and the children of a composite) and milling reliefs.

#include <charconv>

#include "catalog/model/CatalogText.h"
#include "core/base/MaterialSettings.h"
#include "core/utils/UtilsTextures.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "furniture/FurnitureController.h"

namespace DuduverudIzeriv {

using Presets::MaterialPreset;
using Presets::TexturePreset;
using Presets::UpholsteryPreset;

namespace {

// A whole number with nothing else but blanks around it.
bool ReadWholeNumber(std::string_view text, long long& value) {
  // Blanks are cut first because std::from_chars skips none itself, and an empty rest is no
  // number.
  text = CatalogText::Trim(text);
  if (text.empty()) return false;
  // std::from_chars takes a leading minus but no plus, so the plus is dropped by hand: "+3" reads
  // as 3.
  if (text.front() == '+') text.remove_prefix(1);
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Success needs the parse to stop at the very end: "12" passes, while "12a" stops at the "a" and
  // fails. A number too large for long long fails through ec.
  return ec == std::errc() && end == text.data() + text.size();
}

// One entry per filled material slot of each renderer. Null slots are dropped, so callers use the
// pointers unchecked.
std::vector<engine::Material*> Instances(const FurnitureController& fc) {
  std::vector<engine::Material*> out;
  for (engine::Renderer* r : fc.GetRenderes())
    for (engine::Material* m : r->GetMaterials())
      if (m) out.push_back(m);
  return out;
}

}  // namespace

void FurnitureController::InitUpholstery() {
  for (UpholsteryPreset& p : upholsteryPresets) p.SetTexturePresets(this);
}

// The default id is read as an index into upholsteryPresets or as a preset name, and a hit is
// applied through ChangeTexture. Without an id no material is altered; only currentUsedMaterials
// is filled from the material presets.
void FurnitureController::SetDefaultUpholsteryPreset() {
  if (!furnitureModel) return;
  const std::string& id = furnitureModel->defaultUpholsteryPresetId;
  if (!id.empty()) {
    if (upholsteryPresets.empty()) return;
    const UpholsteryPreset* chosen = nullptr;
    // With three presets, "2" picks the last, while "3" or "-1" picks none. An id that reads as a
    // number is never compared with the names.
    if (long long n = 0; ReadWholeNumber(id, n)) {
      if (n >= 0 && n < static_cast<long long>(upholsteryPresets.size())) chosen = &upholsteryPresets[static_cast<std::size_t>(n)];
    } else {
      // The first preset with this exact name wins over later duplicates.
      for (const UpholsteryPreset& p : upholsteryPresets)
        if (p.presetName == id) {
          chosen = &p;
          break;
        }
    }
    if (chosen) ChangeTexture(UpholsteryPreset(*chosen));
    return;
  }
  const std::vector<engine::Material*> shared = GetOnlyMaterials();
  for (MaterialPreset& mp : materialPresets) {
    const std::vector<TexturePreset*> list = mp.TexturePresets();
    for (const engine::Material* m : shared)
      for (const TexturePreset* tp : list) {
        if (tp->attachedMaterialName.empty() || !UtilsTextures::CompareMaterialsName(tp->attachedMaterialName, m->GetName()))
          continue;
        const engine::Texture* t = tp->texture.Get();
        // The loaded texture's own name goes first here, and textureName stands in while no
        // texture is loaded. A later material preset with the same attached name overwrites the
        // entry.
        currentUsedMaterials[tp->attachedMaterialName] = t ? t->GetName() : tp->textureName;
        break;
      }
  }
}

// Dresses only this controller's own materials; ChangeTexture is what carries a preset on to the
// children.
void FurnitureController::ApplyUpholsteryPreset(const UpholsteryPreset* uPreset, bool clearMaterialPressets) {
  if (!uPreset) return;
  const UpholsteryPreset preset = *uPreset;  // `uPreset` may be currentPreset itself
  const std::vector<TexturePreset*> presets = preset.GetTexturePresets();
  for (engine::Material* m : Instances(*this)) {
    const TexturePreset* tp = nullptr;
    // The first texture preset with a matching name decides; a material without a match keeps its
    // look.
    for (const TexturePreset* p : presets)
      if (UtilsTextures::CompareMaterialsName(p->attachedMaterialName, m->GetName())) {
        tp = p;
        break;
      }
    if (!tp) continue;
    engine::Texture* loaded = tp->texture.Get();
    m->SetMainTexture(loaded);
    MaterialSettings::SetColor(m, tp->color);
    tp->ApplyMaterialParams(m);
    // The preset's textureName is recorded when it has one; the loaded texture's name only fills
    // in for an empty one.
    currentUsedMaterials[tp->attachedMaterialName] = tp->textureName.empty() && loaded ? loaded->GetName() : tp->textureName;
  }
  // Stored even when no material matched. The state is updated before the event and the price
  // update, so listeners already see the new preset.
  currentPreset = preset;
  if (clearMaterialPressets) appliedMaterialsPressets.clear();
  currentMaterialPresset.reset();
  onUpdateUpholsteryPreset.Invoke();
  UpdatePrice();
}

// Material presets already applied block the call: SetUpholsteryPresetInNoAppliedMaterials acts
// only while appliedMaterialsPressets is empty.
void FurnitureController::SetUpholsteryPresetInNoAppliedMaterials(const UpholsteryPreset* uPreset) {
  if (appliedMaterialsPressets.empty()) ApplyUpholsteryPreset(uPreset, true);
}

void FurnitureController::ChangeTexture(const UpholsteryPreset& upholstery) {
  // The argument may refer to currentPreset, which ApplyUpholsteryPreset reassigns, so one copy
  // serves the root and all children.
  const UpholsteryPreset preset = upholstery;
  ResetMaterialPresets();
  ApplyUpholsteryPreset(&preset, true);
  // The preset keeps its owner (this root): each child gets the root's texture presets, matched
  // to its own materials by name.
  for (const auto& h : std::vector<engine::Handle<FurnitureController>>(childs))
    if (FurnitureController* child = h.Get()) child->ApplyUpholsteryPreset(&preset, true);
  // Handles whose child no longer exists are dropped once the loop, which walks a copy of childs,
  // is over.
  std::erase_if(childs, [](const engine::Handle<FurnitureController>& h) { return !h.Exists(); });
}

// Reaches this controller and its direct children, since SetMiling does not go further down.
void FurnitureController::ChangeMilling(const Presets::MillingPreset* milling) {
  if (!milling) return;
  SetMiling(milling);
  for (const auto& h : childs)
    if (FurnitureController* child = h.Get()) child->SetMiling(milling);
}

void FurnitureController::SetMiling(const Presets::MillingPreset* milling) {
  if (!milling) return;
  const std::string objectName = GetSceneObject().GetName();
  // Each controller filters by its own millingPressets, so the same relief can touch different
  // materials on the root and on a child.
  for (engine::Material* m : Instances(*this))
    if (millingPressets.ContainsMaterial(m->GetName())) milling->SetMilling(m, objectName);
}

// Gives a child the milling data that SetMiling later consults to choose its materials.
void FurnitureController::InitChild(const Presets::FurnitureMilling& fm) {
  millingPressets.CurrentMillingId = fm.CurrentMillingId;
  millingPressets.milling = fm.milling;
  millingPressets.materialsName = fm.materialsName;
}

}  // namespace DuduverudIzeriv

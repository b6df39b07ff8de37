/*
 * Applies a material preset's current texture choice to one element's model and keeps the list of
 * presets that fit that model. Both jobs match presets to materials by name over all renderers
 * under the object. Applying works on the materials from GetMaterials, while filtering reads the
 * shared ones and changes none of them.
 */
#include "furniture/FurnitureElementController.h"

#include <algorithm>

#include "core/utils/UtilsTextures.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

void FurnitureElementController::SetMaterialPreset(Presets::MaterialPreset* preset) {
  if (!preset) return;
  const Presets::TexturePreset* tp = preset->TryGetCurrentTexturePreset();
  if (!tp) return;
  // The materials are gathered before the first one is changed.
  std::vector<engine::Material*> materials;
  for (engine::Renderer* r : GetComponentsInChildren<engine::Renderer>(true))
    for (engine::Material* m : r->GetMaterials())
      if (m) materials.push_back(m);
  engine::Log::Info("SetMaterialPreset " + GetSceneObject().GetName());
  for (engine::Material* m : materials) {
    if (!UtilsTextures::CompareMaterialsName(m->GetName(), preset->materialName)) continue;
    // While no texture is loaded the material keeps its main texture, yet still takes the colour
    // and the other parameters.
    if (engine::Texture* t = tp->texture.Get()) m->SetMainTexture(t);
    m->SetColor(tp->color);
    tp->ApplyMaterialParams(m);
  }
}

void FurnitureElementController::SetElementMaterialPressets(const std::vector<Presets::MaterialPreset>& presets) {
  const std::vector<engine::Material*> own = GetOnlyMaterials();
  // Each call replaces the earlier list, so it ends up empty when nothing matches.
  materialPresets_.clear();
  for (const Presets::MaterialPreset& p : presets) {
    const bool matches = std::any_of(own.begin(), own.end(), [&](const engine::Material* m) {
      return UtilsTextures::CompareMaterialsName(m->GetName(), p.materialName);
    });
    // Kept presets stay in the order given, duplicates included.
    if (matches) materialPresets_.push_back(p);
  }
}

// The search before each insertion keeps first-seen order: slots A, B, A give A, B.
std::vector<engine::Material*> FurnitureElementController::GetOnlyMaterials() const {
  std::vector<engine::Material*> result;
  for (const engine::Renderer* r : GetComponentsInChildren<engine::Renderer>(true))
    for (engine::Material* m : r->GetSharedMaterials())
      if (m && std::find(result.begin(), result.end(), m) == result.end()) result.push_back(m);
  return result;
}

}  // namespace DuduverudIzeriv

/*
 * Scales a part's texture tiling by the ratio of its present world scale to the one recorded at
 * creation.
 */
#include "furniture/parts/TextureTrimScaler.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"

namespace DuduverudIzeriv {

void TextureTrimScaler::OnCreate() {
  m_startScale = GetTransform().GetLossyScale();
  m_render = GetComponent<engine::Renderer>();
  if (const engine::Renderer* r = m_render.Get())
    if (const engine::Material* shared = r->GetSharedMaterial()) m_startTiling = shared->GetMainTextureScale();
}

void TextureTrimScaler::OnRoSkinUpdated() {
  engine::Renderer* r = m_render.Get();
  if (!r) return;
  engine::Material* own = r->GetMaterial();
  if (!own) return;
  const engine::Vector3 now = GetTransform().GetLossyScale();
  // Computed from the start values, so repeated calls do not add up: start scale 1, tiling 2 and
  // scale 1.5 now give 3.
  own->SetMainTextureScale({now.x / m_startScale.x * m_startTiling.x, now.y / m_startScale.y * m_startTiling.y});
}

}  // namespace DuduverudIzeriv

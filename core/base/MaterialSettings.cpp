/*
 * Passes a colour to the correction hook or, without one, straight to the material, which then
 * must not be null.
 */
#include "core/base/MaterialSettings.h"

#include "engine/render/Material.h"

namespace DuduverudIzeriv {

void MaterialSettings::SetColor(engine::Material* material, const engine::Color& color) {
  if (SetColorWithCorrection)
    SetColorWithCorrection(material, color);
  else
    material->SetColor(color);
}

}  // namespace DuduverudIzeriv

/*
 * Switches one preset's material between its phone and desktop shaders, with built-in shaders
 * found by name standing in where the preset's own are not used.
 */
#include "materials/editor/DefaultMaterialPreset.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace DuduverudIzeriv {

void DefaultMaterialPreset::ApplyMobileShader() {
  engine::Material* m = material.Get();
  if (!m || !mobileShader.Exists()) return;
  if (useDiffuse) {
    // When the lookup finds nothing, the material keeps the shader it has.
    if (engine::Shader* shader = engine::Shader::Find(useTransparent ? "Transparent" : "Diffuse")) m->SetShader(shader);
    return;
  }
  // Taken only with useDiffuse off; useTransparent has no effect on this path.
  m->SetShader(mobileShader.Get());
}

void DefaultMaterialPreset::ApplyPCShader() {
  engine::Material* m = material.Get();
  if (!m) return;
  if (pcShader.Exists()) {
    m->SetShader(pcShader.Get());
  } else if (useStandardPCShader) {
    if (engine::Shader* shader = engine::Shader::Find("Standard")) m->SetShader(shader);
  }
}

engine::Shader* DefaultMaterialPreset::GetMobileShader() const {
  return mobileShader.Exists() ? mobileShader.Get() : engine::Shader::Find("Diffuse");
}

engine::Shader* DefaultMaterialPreset::GetPCShader() {
  // The found shader is stored, so a later ApplyPCShader uses it even when useStandardPCShader is
  // off.
  if (!pcShader.Exists()) pcShader = engine::Shader::Find("Standard");
  return pcShader.Get();
}

std::string DefaultMaterialPreset::GetMobileShaderName() const {
  return mobileShader.Exists() ? mobileShader->GetName() : name;
}

std::string DefaultMaterialPreset::GetPCShaderName() const { return pcShader.Exists() ? pcShader->GetName() : name; }

}  // namespace DuduverudIzeriv

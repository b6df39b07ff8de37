#include "materials/MaterialsManager.h"

#include "engine/render/Shader.h"

namespace DuduverudIzeriv {

void MaterialsManager::OnCreate() {
  Singleton<MaterialsManager>::OnCreate();
  MaterialSettings::ApplyColorCorrection = applyColorCorrection;
  MaterialSettings::ColorCorrectionSmoothness = colorCorrectionSmoothness;
  MaterialSettings::ColorCorrectionMetallic = colorCorrectionMetallic;
  // The getters ask the manager in force, so a destroyed one answers none.
  MaterialSettings::GetMobileTransparentShader = [] {
    const MaterialsManager* m = Instance();
    return m ? m->GetMobileTransparentShader() : nullptr;
  };
  MaterialSettings::GetMobileStandardShader = [] {
    const MaterialsManager* m = Instance();
    return m ? m->GetMobileStandardShader() : nullptr;
  };
}

}  // namespace DuduverudIzeriv

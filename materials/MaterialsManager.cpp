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

void MaterialsManager::SetOutline(bool on) {
  if (engine::Component* effect = edgeLineEffect.Get()) effect->SetEnabled(on);
}

void MaterialsManager::HideWireframeMode() {
  isActive = false;
  for2dMetrics_ = false;
  withTransparent_ = false;
  SetOutline(false);
  if (metricsShown_) {
    metricsShown_ = false;
    if (IMetricsDisplay* metrics = Provider<IMetricsDisplay>::Get()) metrics->ShowAllMetrics(false, false, true);
  }
}

void MaterialsManager::ShowWireframeModeFor2dMetricks(bool show, bool update3dMetricks) {
  if (show == for2dMetrics_) return;
  if (!show) {
    HideWireframeMode();
    return;
  }
  if (isActive) HideWireframeMode();
  isActive = true;
  for2dMetrics_ = true;
  SetOutline(true);
  metricsShown_ = true;
  if (IMetricsDisplay* metrics = Provider<IMetricsDisplay>::Get()) metrics->ShowAllMetrics(true, update3dMetricks, true);
}

void MaterialsManager::ShowWireframeWithTransparent() {
  if (isActive) HideWireframeMode();
  isActive = true;
  withTransparent_ = true;
  SetOutline(true);
  metricsShown_ = true;
  if (IMetricsDisplay* metrics = Provider<IMetricsDisplay>::Get()) metrics->ShowAllMetrics(true, true, true);
}

void MaterialsManager::ShowRooms2dMetricks(bool showInnerOutterWallsSize, bool showObjectgsMetrics) {
  if (IMetricsDisplay* metrics = Provider<IMetricsDisplay>::Get())
    metrics->UpdateRoomsMetrics(showInnerOutterWallsSize, showObjectgsMetrics);
}

void MaterialsManager::UpdateRooms2dMetricks(const engine::Camera* cam) {
  if (IMetricsDisplay* metrics = Provider<IMetricsDisplay>::Get()) metrics->UpdateLookRoomsMetrics(cam);
}

}  // namespace DuduverudIzeriv

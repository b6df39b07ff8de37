#include "materials/MaterialsManager.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "materials/GraphicQualityManager.h"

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
  MaterialSettings::SetColorWithCorrection = &MaterialsManager::SetColorWithCorrection;
  MaterialSettings::IsLiteVersion = &GraphicQualityManager::IsLiteVersion;
}

engine::Color MaterialsManager::CorrectColor(const engine::Color& c, float percent) {
  if (c.r == 1 && c.g == 1 && c.b == 1 && c.a == 1) return c;
  float p = percent;
  if (p < 0) {
    const float least = std::min({c.r, c.g, c.b});
    if (least < -p) p = -least / 2;
  } else {
    const float most = std::max({c.r, c.g, c.b});
    if (most + p > 1) p = 1 - most;
  }
  return {c.r + p, c.g + p, c.b + p, c.a};
}

bool MaterialsManager::ReplaceMaterialColorWithTexture(engine::Material* mat, const engine::Color& color) {
  if (!mat || mat->GetMainTexture()) return false;
  for (const auto& [cached, texture] : replacedColors_)
    if (cached.r == color.r && cached.g == color.g && cached.b == color.b && cached.a == color.a && texture) {
      mat->SetColor(engine::Color::White());
      mat->SetMainTexture(texture.Get());
      return true;
    }
  engine::Texture2D* texture = engine::Texture2D::Create(1, 1, engine::TextureFormat::RGB24, false);
  texture->SetPixel(0, 0, color);
  texture->Apply();
  mat->SetColor(engine::Color::White());
  mat->SetMainTexture(texture);
  // Forgetting is enough past the limit: materials still show their textures.
  if (replacedColors_.size() >= 1000) replacedColors_.clear();
  replacedColors_.emplace_back(color, texture);
  return true;
}

void MaterialsManager::ClearReplacedColors() {
  for (const auto& entry : replacedColors_)
    if (engine::Texture2D* t = entry.second.Get()) engine::Object::Destroy(t);
  replacedColors_.clear();
}

void MaterialsManager::SetColorWithCorrection(engine::Material* mat, const engine::Color& color) {
  if (!mat) return;
  MaterialsManager* manager = Instance();
  if (manager && manager->replaceColorWithTexture && manager->ReplaceMaterialColorWithTexture(mat, color)) return;
  mat->SetColor(manager && manager->applyColorCorrection ? CorrectColor(color, manager->colorCorrectionPercent) : color);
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

#include "materials/MaterialsManager.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "furniture/FurnitureController.h"
#include "scene/room/RoomObject.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "materials/GraphicQualityManager.h"

namespace DuduverudIzeriv {

void MaterialsManager::OnCreate() {
  Singleton<MaterialsManager>::OnCreate();
  Provider<IMaterialsObjects>::Set([]() -> IMaterialsObjects* { return MaterialsManager::Instance(); });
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

void MaterialsManager::OnDestroy() {
  if (Instance() == this) Provider<IMaterialsObjects>::Set(nullptr);
}

void MaterialsManager::OnAddObject(engine::SceneObject& object) {
  StartTask(OnAddObjectCoroutine(engine::Handle<MaterialsManager>(this), engine::Handle<engine::SceneObject>(&object)));
}

bool MaterialsManager::IsCreated(const engine::SceneObject& object) const {
  return std::any_of(createdObjects.begin(), createdObjects.end(),
                     [&](const engine::Handle<engine::SceneObject>& o) { return o.Get() == &object; });
}

void MaterialsManager::SetRenderers(engine::SceneObject& object, engine::Material* material, bool copyTextures) {
  if (!material) return;
  for (engine::Renderer* renderer : object.GetComponentsInChildren<engine::Renderer>(true)) {
    std::vector<engine::Material*> materials = renderer->GetSharedMaterials();
    for (engine::Material*& m : materials) {
      if (copyTextures) {
        engine::Material* copy = engine::Material::Create(*material);
        if (m) copy->SetMainTexture(m->GetMainTexture());
        m = copy;
      } else {
        m = material;
      }
    }
    renderer->SetSharedMaterials(materials);
  }
}

engine::Task MaterialsManager::OnAddObjectCoroutine(engine::Handle<MaterialsManager> self,
                                                    engine::Handle<engine::SceneObject> object) {
  co_await engine::WaitForSeconds(1);
  // The manager or the object may have gone while the task waited: each step checks again.
  if (!self.Exists() || !object.Exists()) co_return;
  self->onAddNewObject.Invoke(object.Get());
  co_await engine::WaitForSeconds(2);
  if (!self.Exists() || !object.Exists()) co_return;
  MaterialsManager& m = *self.Get();
  if (m.IsOutlineEnabled()) {
    if (!m.IsCreated(*object)) {
      m.createdObjects.emplace_back(object.Get());
      // Outline meshes of their own are not built yet: the unlit look serves both settings.
      SetRenderers(*object, m.unlitMaterial.Get(), false);
    }
  } else if (m.colorMetricsActive) {
    m.StartTask(AddNextFrame(object));
  } else if (m._2dMode) {
    SetRenderers(*object, m.simpleDiffuseMaterial.Get(), true);
  }
}

engine::Task MaterialsManager::AddNextFrame(engine::Handle<engine::SceneObject> object) {
  co_await engine::EndOfFrame();
  if (!object.Exists()) co_return;
  FurnitureController* furniture = object->GetComponentInChildren<FurnitureController>(true);
  RoomObject* room = furniture ? furniture->roomObject.Get() : nullptr;
  if (room) room->SetShowMetricsPersistent(true);
}

void MaterialsManager::ResetWarframe(bool delay, bool disable) {
  StartTask(ResetWarframeCoroutine(engine::Handle<MaterialsManager>(this), delay, disable));
}

engine::Task MaterialsManager::ResetWarframeCoroutine(engine::Handle<MaterialsManager> self, bool delay, bool disable) {
  if (delay) {
    co_await engine::NextFrame();
    co_await engine::NextFrame();
  }
  if (disable && self.Exists()) self->HideWireframeMode();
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

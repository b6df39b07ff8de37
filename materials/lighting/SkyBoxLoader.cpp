/*
 * Runs one sky box download at a time as a task spread over frames. A new request stops the
 * running task; the coroutine then replaces `container`, waits for the bundle, adapts the
 * material's shader and passes it to the sun controller. Runs share `container`, so each one first
 * removes from the bundle loader whatever the previous one left there.
 */
#include "materials/lighting/SkyBoxLoader.h"

#include "content/BundlesLoader.h"
#include "engine/core/Log.h"
#include "engine/gfx/RenderSettings.h"
#include "engine/render/Shader.h"
#include "materials/lighting/AutoIntensity.h"
#include "ui/toolkit/SmallLoader.h"

namespace DuduverudIzeriv {

SkyBoxLoader::SkyBoxLoader() { onSkyboxLoaded.Add([] {}); }

void SkyBoxLoader::OnStart() {
  if (loadAtStart) LoadSkyBox();
  if (!defaultSkyBox.Exists()) defaultSkyBox = engine::RenderSettings::GetSkybox();
}

void SkyBoxLoader::LoadSkyBox() {
  // A run stopped while waiting doesn't reach its own SmallLoader::Hide; the run that replaces it
  // hides the loader instead.
  task_.Stop();
  task_ = StartTask(LoadSkyBoxCoroutine());
}

void SkyBoxLoader::LoadSkyBox(const std::string& name) {
  skyboxName = name;
  LoadSkyBox();
}

void SkyBoxLoader::ResetDefaultSkyBox() { ResetDefaultSkyBox(static_cast<int>(engine::AmbientMode::Flat)); }

void SkyBoxLoader::ResetDefaultSkyBox(int ambientMode) {
  engine::RenderSettings::SetSkybox(defaultSkyBox.Get());
  // Other values, such as 2, still replace the sky but leave the ambient mode as it was.
  if (ambientMode == 0 || ambientMode == 1 || ambientMode == 3 || ambientMode == 4)
    engine::RenderSettings::SetAmbientMode(static_cast<engine::AmbientMode>(ambientMode));
}

void SkyBoxLoader::UpdateShaders(engine::Material* material) {
  if (!material || !material->GetShader()) return;
  std::string name = material->GetShader()->GetName();
  if (name.empty()) name = "Standard";
  // A material without "_Color" counts as opaque. With alpha 0.5, a shader whose name merely
  // contains "Standard" becomes "Transparent"; with alpha 1 it becomes "Diffuse".
  const bool seeThrough = material->HasProperty("_Color") && material->GetColor("_Color").a < 1;
  if (name.find("Standard") != std::string::npos) name = seeThrough ? "Transparent" : "Diffuse";
  engine::Shader* shader = engine::Shader::Find(name);
  if (!shader) {
    engine::Log::Warning("unable to refresh shader: " + name + " in material " + material->GetName());
    return;
  }
  material->SetShader(shader);
  if (seeThrough && material->HasProperty("_Mode")) {
    material->SetOverrideTag("RenderType", "Transparent");
    material->SetFloat("_Mode", 3);
    material->SetInt("_SrcBlend", 1);
    material->SetInt("_DstBlend", 10);
    material->SetInt("_ZWrite", 0);
    material->DisableKeyword("_ALPHATEST_ON");
    material->DisableKeyword("_ALPHABLEND_ON");
    material->EnableKeyword("_ALPHAPREMULTIPLY_ON");
    material->SetRenderQueue(3000);
  }
}

engine::Task SkyBoxLoader::LoadSkyBoxCoroutine() {
  SmallLoader::Show();
  BundlesLoader* loader = BundlesLoader::Instance();
  if (container && loader) loader->RemoveContainer(container);
  container.reset();
  if (!loader) {
    SmallLoader::Hide();
    co_return;
  }
  // The local pointer keeps this run on its own bundle across the frames of the wait, whatever
  // happens to `container`.
  const std::shared_ptr<BundleContainer> loading = loader->TryGetBundleContainer(URL(), BundlesLoader::LoadOnlyCallback{});
  container = loading;
  while (!loading->IsDone()) {
    SmallLoader::SetProgress(skyboxName, loading->loadProgress);
    co_await engine::NextFrame();
  }
  SmallLoader::Hide();
  // A failed download or a bundle without a material ends here, silently.
  auto* material = dynamic_cast<engine::Material*>(loading->MainAsset());
  // `container` still holds the bundle after such an end, so the next load removes it.
  if (!material) co_return;
  loading->persistent = true;
  UpdateShaders(material);
  if (AutoIntensity* sun = AutoIntensity::Instance()) sun->ApplySkybox(material);
  onSkyboxLoaded.Invoke();
}

}  // namespace DuduverudIzeriv

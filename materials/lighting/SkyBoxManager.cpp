#include "materials/lighting/SkyBoxManager.h"

#include <algorithm>
#include <cctype>

#include "core/base/Provider.h"
#include "engine/gfx/RenderSettings.h"

namespace DuduverudIzeriv {

namespace {

bool NamesDefault(const std::string& name) {
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower.find("default") != std::string::npos;
}

}  // namespace

void SkyBoxManager::OnCreate() {
  MonoSingleton<SkyBoxManager>::OnCreate();
  if (!defaultSkyBox.Exists()) defaultSkyBox = engine::RenderSettings::GetSkybox();
  Provider<ISkyboxManager>::Set([]() -> ISkyboxManager* { return SkyBoxManager::Instance(); });
}

void SkyBoxManager::OnDestroy() {
  if (Instance() == this) Provider<ISkyboxManager>::Set(nullptr);
}

void SkyBoxManager::LoadSkyBox(int index) {
  if (index < 0 || index >= static_cast<int>(skyboxes.size())) return;
  LoadSkyBox(skyboxes[static_cast<std::size_t>(index)]);
}

void SkyBoxManager::LoadSkyBox(const std::string& name) {
  CurrentSkybox = name;
  if (name.empty() || NamesDefault(name)) return;
  // No sky box loader is built: the bundles of named sky boxes are not fetched.
}

void SkyBoxManager::SetDefaultSkybox() {
  engine::RenderSettings::SetSkybox(defaultSkyBox.Get());
  engine::RenderSettings::SetAmbientMode(engine::AmbientMode::Flat);
}

}  // namespace DuduverudIzeriv

/*
 * Turns a sky box choice, by index or by name, into a request to the sky box loader. Creation
 * captures the starting sky and publishes the instance through Provider, the first frame finds the
 * loader and makes the optional first load, and destruction withdraws the provider.
 */
#include "materials/lighting/SkyBoxManager.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "core/base/Provider.h"
#include "engine/gfx/RenderSettings.h"
#include "engine/scene/World.h"

namespace DuduverudIzeriv {

namespace {

// The unsigned char parameter keeps std::tolower defined for bytes above 127.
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

void SkyBoxManager::OnStart() {
  if (!skyBoxLoader.Exists())
    if (engine::World* world = engine::World::CurrentOrNull()) skyBoxLoader = world->FindObjectOfType<SkyBoxLoader>(true);
  if (loadIndexAtStart != -1) LoadSkyBox(loadIndexAtStart);
}

void SkyBoxManager::AddSkyboxLoadedCallback(std::function<void()> callback) {
  // A caller may come before OnStart has looked for the loader, so the search is repeated here.
  if (!skyBoxLoader.Exists())
    if (engine::World* world = engine::World::CurrentOrNull()) skyBoxLoader = world->FindObjectOfType<SkyBoxLoader>(true);
  if (SkyBoxLoader* loader = skyBoxLoader.Get(); loader && callback) loader->onSkyboxLoaded.Add(std::move(callback));
}

void SkyBoxManager::OnDestroy() {
  // Only the current instance clears the provider, so destroying another one leaves it published.
  if (Instance() == this) Provider<ISkyboxManager>::Set(nullptr);
}

void SkyBoxManager::LoadSkyBox(int index) {
  if (index < 0 || index >= static_cast<int>(skyboxes.size())) return;
  LoadSkyBox(skyboxes[static_cast<std::size_t>(index)]);
}

void SkyBoxManager::LoadSkyBox(const std::string& name) {
  CurrentSkybox = name;
  // The name is already stored here, so a "Default" choice is remembered while the sky shown stays
  // until SetDefaultSkybox is called.
  if (name.empty() || NamesDefault(name)) return;
  if (SkyBoxLoader* loader = skyBoxLoader.Get()) loader->LoadSkyBox(name);
}

void SkyBoxManager::SetDefaultSkybox() {
  if (SkyBoxLoader* loader = skyBoxLoader.Get()) {
    // This restores the loader's own `defaultSkyBox`; the member of the same name here serves only
    // when there is no loader.
    loader->ResetDefaultSkyBox(static_cast<int>(engine::AmbientMode::Flat));
    return;
  }
  engine::RenderSettings::SetSkybox(defaultSkyBox.Get());
  engine::RenderSettings::SetAmbientMode(engine::AmbientMode::Flat);
}

void SkyBoxManager::SetActiveDefaultReflection(bool active) {
  // `defaultSkybox` is the cube map and differs only in letter case from the material
  // `defaultSkyBox`. Active without a cube map still gives the Skybox mode.
  engine::RenderSettings::SetCustomReflection(active ? defaultSkybox.Get() : nullptr);
  engine::RenderSettings::SetDefaultReflectionMode(active && defaultSkybox.Exists() ? engine::DefaultReflectionMode::Custom
                                                                                  : engine::DefaultReflectionMode::Skybox);
}

}  // namespace DuduverudIzeriv

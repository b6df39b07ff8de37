/*
 * Selects render quality presets by name, parses the render size, picks the skybox material and
 * answers for the renderer's plug-in. SetQuality stores a preset name in startProperties, and
 * ApplyCurrentProperties then passes that name to ApplyProperties, so the choice outlasts the
 * call. The size and skybox steps do not depend on the preset.
 */
#include "renders/orders/OctaneProperties.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/gfx/RenderSettings.h"

// Names match exactly, case included. With duplicate names the first preset in the list wins, and
// the caller gets a copy, so changing it leaves the list alone.
std::optional<OctanePropertiesXml> OctanePropertiesConfig::GetProperties(const std::string& name) const {
  for (const OctanePropertiesXml& preset : octanePropertiesXmls)
    if (preset.name == name) return preset;
  return std::nullopt;
}

void OctanePropertiesManager::ApplyCurrentProperties() {
  ApplyProperties(startProperties.empty() ? std::string("Low") : startProperties);
}

void OctanePropertiesManager::SetQuality(int quality) {
  engine::Log::Error("SetQuality " + std::to_string(quality));
  static const char* const kPresets[] = {"Low", "Medium", "High", "SuperHigh"};
  // An index outside 0 to 3 keeps the stored name, yet the presets are still applied again below;
  // 2 stores "High".
  if (quality >= 0 && quality < 4) startProperties = kPresets[quality];
  ApplyCurrentProperties();
}

namespace {

// A whole decimal number filling the text; 0 when it is none.
int OctaneSizePart(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check rejects trailing characters: "1080p" parses 1080 but stops at the "p", so it
  // gives 0.
  if (error != std::errc() || end != text.data() + text.size()) return 0;
  return value;
}

}  // namespace

void OctanePropertiesManager::SetResolution(const std::string& resolution) {
  // Cleared first, so each early return leaves 0 by 0 rather than the previous size or half of a
  // new one.
  resolutionWidth = resolutionHeight = 0;
  if (resolution.empty()) return;
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t x = resolution.find('x'); x != std::string::npos; x = resolution.find('x', start)) {
    parts.push_back(resolution.substr(start, x - start));
    start = x + 1;
  }
  // The tail after the last "x" is a part too: "1920x1080" gives "1920" and "1080", while "1920"
  // alone gives one part and is refused below. Parts past the second are ignored.
  parts.push_back(resolution.substr(start));
  if (parts.size() < 2) return;
  const int width = OctaneSizePart(parts[0]);
  if (width == 0) return;
  const int height = OctaneSizePart(parts[1]);
  if (height == 0) return;
  resolutionWidth = width;
  resolutionHeight = height;
}

void OctanePropertiesManager::UpdateEnviromentTarget() {
  // The ambient mode is read and, as the renderer's own setting, left to it.
  (void)engine::RenderSettings::GetAmbientMode();
}

engine::Material* OctanePropertiesManager::InitSkybox() const {
  engine::Material* sky = engine::RenderSettings::GetSkybox();
  const bool fromSky = engine::RenderSettings::GetAmbientMode() == engine::AmbientMode::Skybox;
  // Without a sky there is nothing to match; a sky that does not drive the ambient light counts
  // only when enviromentRenderTarget is set.
  if ((!fromSky && !enviromentRenderTarget) || !sky) return nullptr;
  for (const engine::Handle<engine::Material>& known : skyboxes)
    if (known.Exists() && known->GetName() == sky->GetName()) return known.Get();
  return defaulSkybox.Get();
}

// The renderer's editor plug-in is not part of this build: its library is never found, so each
// call logs that and answers false.
namespace {

bool OctanePluginMissing(const std::string& sVersion) {
  engine::Log::Error("Fail to load Octane Assembly, check version " + sVersion);
  return false;
}

}  // namespace

std::string OctaneReflectionAPI::GetEditorAssemblyName(const std::string& sVersion) {
  return "Editor, Version=" + sVersion + ", Culture=neutral, PublicKeyToken=null";
}

bool OctaneReflectionAPI::OpenRenderWindow(const std::string& sVersion) { return OctanePluginMissing(sVersion); }
bool OctaneReflectionAPI::CloseRenderWindow(const std::string& sVersion) { return OctanePluginMissing(sVersion); }
bool OctaneReflectionAPI::FocusRenderWindow(const std::string& sVersion) { return OctanePluginMissing(sVersion); }
bool OctaneReflectionAPI::IsRenderWindowOpened(const std::string& sVersion) { return OctanePluginMissing(sVersion); }
bool OctaneReflectionAPI::LoadOctane(const std::string& sVersion) { return OctanePluginMissing(sVersion); }
bool OctaneReflectionAPI::IsInitialized(const std::string& sVersion) { return OctanePluginMissing(sVersion); }

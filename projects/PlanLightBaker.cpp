/*
 * Bakes a flat lightmap for the loaded scene and writes it out with its record and the plan text.
 * Bake gathers the drawn mesh renderers and directional lights, paints one evenly coloured tile
 * per renderer, then points the live renderers and the global lightmap settings at the new
 * texture. The record is taken from those renderers, so they must be set up before it. The three
 * files go into a fresh folder, which is removed again if a write fails; the scene keeps its new
 * lightmap either way.
 */
#include "projects/PlanLightBaker.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/FileUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/gfx/RenderSettings.h"
#include "engine/render/Light.h"
#include "engine/render/LightmapSettings.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "plan/PlanManager.h"
#include "projects/LigtmapSceneData.h"

namespace fs = std::filesystem;

namespace DuduverudIzeriv {

namespace {

const char* kTag = "[PlanLightBaker] ";

// Dimension-line parts are never lit.
bool IsLinePart(const engine::Renderer& r) {
  // Parts are recognised by object name alone, so renaming these objects would bring them into the
  // bake.
  const std::string& name = r.GetSceneObject().GetName();
  return name.find("CapLine") != std::string::npos || name.find("ArrowLine") != std::string::npos;
}

// Sums the ambient light and, for each light, colour * intensity * the cosine between `up` and the
// direction to the light. With ambient 0.2 and a white light of intensity 0.8 tilted 60 degrees
// from `up`, each channel is 0.2 + 0.8 * 0.5 = 0.6. A light from below has a negative cosine and
// adds nothing.
engine::Color LightOn(const engine::Vector3& up, const std::vector<engine::Light*>& lights) {
  engine::Color sum = engine::RenderSettings::GetAmbientLight();
  for (const engine::Light* light : lights) {
    const engine::Vector3 toward = -light->GetTransform().GetForward();
    const float facing = std::max(0.0f, engine::Vector3::Dot(up.Normalized(), toward.Normalized()));
    const engine::Color c = light->GetColor();
    sum.r += c.r * light->GetIntensity() * facing;
    sum.g += c.g * light->GetIntensity() * facing;
    sum.b += c.b * light->GetIntensity() * facing;
  }
  // Several lights can add up to more than 1, which a colour channel of the texture cannot hold.
  return engine::Color(std::clamp(sum.r, 0.0f, 1.0f), std::clamp(sum.g, 0.0f, 1.0f), std::clamp(sum.b, 0.0f, 1.0f), 1);
}

nlohmann::json Numbers(std::initializer_list<float> values) {
  nlohmann::json list = nlohmann::json::array();
  for (float v : values) list.push_back(v);
  return list;
}

std::string FolderName() {
  static std::atomic<int> counter{0};
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  gmtime_r(&now, &parts);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &parts);
  // The UTC stamp has a resolution of one second; the counter keeps two bakes of the same second
  // in this process apart.
  return std::string("Baked_") + stamp + "_" + std::to_string(++counter);
}

}  // namespace

std::optional<fs::path> PlanLightBaker::Bake(const UnwrapParamRuntime& parameters, const fs::path& outRoot) {
  engine::World& world = engine::World::Current();
  std::vector<engine::Renderer*> renderers;
  for (engine::MeshRenderer* r : world.FindObjectsOfType<engine::MeshRenderer>())
    if (r->IsEnabled() && r->GetSceneObject().ActiveInHierarchy() && !IsLinePart(*r)) renderers.push_back(r);
  // This also protects the division below, as an empty list would make `grid` zero.
  if (renderers.empty()) {
    engine::Log::Error(std::string(kTag) + "The scene has nothing drawn to bake");
    return std::nullopt;
  }
  std::vector<engine::Light*> lights;
  for (engine::Light* light : world.FindObjectsOfType<engine::Light>())
    if (light->IsEnabled() && light->GetType() == engine::LightType::Directional) lights.push_back(light);

  // The smallest square grid that holds every piece. 10 pieces give a grid of 4, tiles capped at
  // 64 and a side of 256; 1025 pieces give 33, tiles of 2048 / 33 = 62 and a side of 2046.
  const int grid = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(renderers.size()))));
  const int tile = std::clamp(kMaxLightmapSide / grid, 1, kMaxTileSide);
  const int side = grid * tile;
  // The pack margin is a fraction of the whole side, turned into pixels here: 0.01 of 256 is 2.56.
  // The cap of a quarter tile leaves at least half of the tile's width for the piece.
  const float margin = std::clamp(parameters.packMargin * static_cast<float>(side), 0.0f, tile / 4.0f);
  auto* lightmap = engine::Texture2D::Create(side, side, engine::TextureFormat::RGBA32, false);
  lightmap->SetName("Lightmap-0_comp_light");
  for (std::size_t i = 0; i < renderers.size(); ++i) {
    const int column = static_cast<int>(i) % grid, row = static_cast<int>(i) / grid;
    const engine::Color lit = LightOn(renderers[i]->GetTransform().GetUp(), lights);
    // The colour fills the whole tile, margin included, so sampling slightly outside the inset
    // area still finds the piece's own colour.
    for (int y = 0; y < tile; ++y)
      for (int x = 0; x < tile; ++x) lightmap->SetPixel(column * tile + x, row * tile + y, lit);
    // Scale and offset are fractions of the side. For tile 64, margin 2.56 and side 256 the scale
    // is 58.88 / 256 = 0.23, and column 1 starts at 66.56 / 256 = 0.26.
    const float size = (static_cast<float>(tile) - 2 * margin) / static_cast<float>(side);
    renderers[i]->SetLightmapIndex(0);
    renderers[i]->SetLightmapScaleOffset({size, size, (static_cast<float>(column * tile) + margin) / static_cast<float>(side),
                                          (static_cast<float>(row * tile) + margin) / static_cast<float>(side)});
  }
  lightmap->Apply();
  // The only entry, which is why each renderer was given index 0.
  engine::LightmapSettings::SetLightmaps({engine::LightmapData{lightmap, {}, {}}});
  LigtmapSceneData record;
  record.BakeAllData(renderers);

  nlohmann::json data;
  data["m_rendererDatas"] = nlohmann::json::array();
  for (const LigtmapSceneData::RendererData& r : record.m_rendererDatas) {
    const engine::Vector3 c = r.m_bounds.center, e = r.m_bounds.extents;
    const engine::Vector4& so = r.m_lightmapScaleOffset;
    const engine::Vector4& rso = r.m_realtimeLightmapScaleOffset;
    data["m_rendererDatas"].push_back({{"m_sName", r.m_sName},
                                       {"m_bounds", {{"center", Numbers({c.x, c.y, c.z})}, {"extents", Numbers({e.x, e.y, e.z})}}},
                                       {"m_iLightmapIndex", r.m_iLightmapIndex},
                                       {"m_iRealtimeLightmapIndex", r.m_iRealtimeLightmapIndex},
                                       {"m_lightmapScaleOffset", Numbers({so.x, so.y, so.z, so.w})},
                                       {"m_realtimeLightmapScaleOffset", Numbers({rso.x, rso.y, rso.z, rso.w})}});
  }
  // Index 0 is the lightmap image; -1 stands for the direction and shadow mask images that this
  // bake does not make.
  data["m_texturesArr"] = nlohmann::json::array({{{"m_lightmapColor", 0}, {"m_lightmapDir", -1}, {"m_shadowMask", -1}}});

  const fs::path folder = outRoot / FolderName();
  std::error_code code;
  fs::create_directories(folder, code);
  const std::vector<std::uint8_t> png = lightmap->EncodeToPNG();
  // Without a plan manager the text stays empty and plan.json is still written.
  std::string plan;
  if (PlanManager* manager = PlanManager::Inst.Get()) plan = manager->SerializeToJson(false);
  std::string error;
  // The chain stops at the first failure, so `error` describes the write that failed.
  const bool written = !code && engine::WriteFileAtomic(folder / "Lightmap-0_comp_light.png", std::string(png.begin(), png.end()), &error) &&
                       engine::WriteFileAtomic(folder / "LigtmapSceneData.json", data.dump(), &error) &&
                       engine::WriteFileAtomic(folder / "plan.json", plan, &error);
  if (!written) {
    // The message is built before remove_all, which overwrites `code`.
    engine::Log::Error(std::string(kTag) + "The bake cannot be written to " + folder.string() + ": " +
                       (code ? code.message() : error));
    // Removing the partly filled folder means that a failed bake does not leave one that looks
    // complete.
    fs::remove_all(folder, code);
    return std::nullopt;
  }
  engine::Log::Info(std::string(kTag) + "Baked " + std::to_string(renderers.size()) + " pieces into " + folder.string());
  return folder;
}

std::optional<fs::path> PlanLightBaker::BakeIntoDataFolder(const UnwrapParamRuntime& parameters) {
  return Bake(parameters, engine::Paths::PersistentDataPath() / "Bakes");
}

}  // namespace DuduverudIzeriv

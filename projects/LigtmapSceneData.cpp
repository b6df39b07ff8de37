/*
 * Stores a scene's lightmap images and per-renderer settings, and gives them back to renderers
 * recognised by their bounds. Baking copies the scene's whole set in its order and then one record
 * per renderer, so the recorded indices fit the stored images without renumbering. Applying runs
 * the other way: the stored set goes into the scene first, then each renderer takes the indices,
 * scale and offset of its matching record. The data can also be read from JSON, where a failure of
 * any kind ends in a null result with a message.
 */
#include "projects/LigtmapSceneData.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/render/AssetBundle.h"
#include "engine/render/Assets.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

namespace {

bool Near(float a, float b) { return std::fabs(a - b) <= LigtmapSceneData::RendererData::DEF_TOL; }

bool Near(const engine::Vector3& a, const engine::Vector3& b) { return Near(a.x, b.x) && Near(a.y, b.y) && Near(a.z, b.z); }

using nlohmann::json;

// The shape check throws, as do get<float>() on a value that is no number and the checks in the
// helpers below; FromJson catches them all and turns them into its error text.
engine::Vector3 Vec3(const json& j, const char* what) {
  if (!j.is_array() || j.size() != 3) throw std::runtime_error(std::string(what) + " is not three numbers");
  return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
}

// A missing key keeps the fallback, while a key that is present with the wrong shape fails the
// whole read.
engine::Vector4 Vec4(const json& j, const char* key, engine::Vector4 fallback) {
  if (!j.contains(key)) return fallback;
  const json& v = j.at(key);
  if (!v.is_array() || v.size() != 4) throw std::runtime_error(std::string(key) + " is not four numbers");
  return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()};
}

// Missing and negative both mean no image, but an index past the end is an error: with 2 images, 1
// is the last valid index and 2 throws.
engine::Texture2D* Image(const json& j, const char* key, const std::vector<engine::Texture2D*>& images) {
  if (!j.contains(key)) return nullptr;
  const int index = j.at(key).get<int>();
  if (index < 0) return nullptr;
  if (index >= static_cast<int>(images.size()))
    throw std::runtime_error(std::string(key) + " names image " + std::to_string(index) + " of " +
                             std::to_string(images.size()));
  return images[static_cast<std::size_t>(index)];
}

}  // namespace

bool LigtmapSceneData::RendererData::Matches(const engine::Bounds& bounds) const {
  return Near(m_bounds.center, bounds.center) && Near(m_bounds.size(), bounds.size());
}

// Indices are written as stored, with no offset, so they fit a scene set that ApplyLightmapData
// has filled from the same data.
void LigtmapSceneData::RendererData::ApplyToRenderer(engine::Renderer& renderer) const {
  renderer.SetLightmapIndex(m_iLightmapIndex);
  renderer.SetRealtimeLightmapIndex(m_iRealtimeLightmapIndex);
  renderer.SetLightmapScaleOffset(m_lightmapScaleOffset);
  renderer.SetRealtimeLightmapScaleOffset(m_realtimeLightmapScaleOffset);
  // The mesh is replaced just when the record holds a live one, as records from AddRenderer can;
  // the null check leaves the renderer's present mesh alone otherwise.
  if (engine::Mesh* m = mesh.Get())
    if (auto* filter = renderer.GetComponent<engine::MeshFilter>()) filter->SetSharedMesh(m);
}

// The records and the image list are duplicated, but the handles in them still refer to the same
// textures and meshes.
LigtmapSceneData* LigtmapSceneData::Copy() const { return engine::Assets::Create<LigtmapSceneData>(*this); }

void LigtmapSceneData::ApplyLightmapData() const {
  if (m_texturesArr.empty()) return;
  engine::LightmapSettings::SetLightmapsMode(engine::LightmapsMode::NonDirectional);
  std::vector<engine::LightmapData> set;
  set.reserve(m_texturesArr.size());
  for (const LightmapTextures& t : m_texturesArr) set.push_back(t.ToLightmapData());
  engine::LightmapSettings::SetLightmaps(std::move(set));
}

bool LigtmapSceneData::TryApplyRenderer(engine::Renderer* rend) const {
  if (!rend) return false;
  const std::string& name = rend->GetSceneObject().GetName();
  // Checked ahead of the bounds, so a dimension line whose box happens to equal a record's box
  // stays unlit.
  if (name == "CapLine" || name == "ArrowLine") return false;
  const engine::Bounds bounds = rend->GetBounds();
  for (const RendererData& data : m_rendererDatas) {
    // Linear search in stored order: with two records for equal bounds the later one is not
    // reached, so the order of m_rendererDatas matters.
    if (!data.Matches(bounds)) continue;
    data.ApplyToRenderer(*rend);
    engine::Log::Info(std::string("Lightmap Applied to: ") + " " + rend->GetName());
    return true;
  }
  return false;
}

void LigtmapSceneData::BakeAllData(const std::vector<engine::Renderer*>& renderers) {
  // Leaves before ClearData, so a call without renderers keeps the previous bake.
  if (renderers.empty()) return;
  ClearData();
  // ClearData drops the records alone; the images are replaced by SaveLightmapData, which clears
  // its own list.
  SaveLightmapData();
  for (engine::Renderer* r : renderers) AddRenderer(r);
}

void LigtmapSceneData::AddRenderer(engine::Renderer* rend) {
  if (!rend) return;
  RendererData data;
  data.m_sName = rend->GetSceneObject().GetName();
  data.m_bounds = rend->GetBounds();
  data.m_iLightmapIndex = rend->GetLightmapIndex();
  data.m_iRealtimeLightmapIndex = rend->GetRealtimeLightmapIndex();
  data.m_lightmapScaleOffset = rend->GetLightmapScaleOffset();
  data.m_realtimeLightmapScaleOffset = rend->GetRealtimeLightmapScaleOffset();
  if (auto* filter = rend->GetComponent<engine::MeshFilter>()) data.mesh = filter->GetSharedMesh();
  m_rendererDatas.push_back(std::move(data));
}

void LigtmapSceneData::SaveLightmapData() {
  m_texturesArr.clear();
  // Entries are kept even when no given renderer uses them, because leaving one out would shift
  // the indices that AddRenderer records.
  for (const engine::LightmapData& d : engine::LightmapSettings::GetLightmaps())
    m_texturesArr.push_back({d.lightmapColor, d.lightmapDir, d.shadowMask});
}

LigtmapSceneData* LigtmapSceneData::FromJson(const std::string& text, const std::vector<engine::Texture2D*>& images,
                                             std::string& error) {
  // Filled as locals, and the asset is created after the whole text has been read, so a failed
  // read leaves no half-filled asset behind.
  std::vector<RendererData> renderers;
  std::vector<LightmapTextures> textures;
  try {
    const json j = json::parse(text);
    if (!j.is_object()) throw std::runtime_error("it is not an object");
    if (j.contains("m_rendererDatas")) {
      const json& list = j.at("m_rendererDatas");
      if (!list.is_array()) throw std::runtime_error("m_rendererDatas is not a list");
      renderers.reserve(list.size());
      for (const json& r : list) {
        if (!r.is_object()) throw std::runtime_error("a renderer record is not an object");
        RendererData data;
        // value() supplies the default for a missing key; a key holding an incompatible type
        // throws and ends in the catch below.
        data.m_sName = r.value("m_sName", std::string());
        if (r.contains("m_bounds")) {
          // Bounds may be missing altogether, but once present they need both center and extents,
          // since at() throws for an absent key. Extents are half the size: 1 on an axis describes
          // a box 2 wide.
          const json& b = r.at("m_bounds");
          data.m_bounds.center = Vec3(b.at("center"), "a bounds centre");
          data.m_bounds.extents = Vec3(b.at("extents"), "a bounds extent");
        }
        data.m_iLightmapIndex = r.value("m_iLightmapIndex", -1);
        data.m_iRealtimeLightmapIndex = r.value("m_iRealtimeLightmapIndex", -1);
        data.m_lightmapScaleOffset = Vec4(r, "m_lightmapScaleOffset", data.m_lightmapScaleOffset);
        data.m_realtimeLightmapScaleOffset = Vec4(r, "m_realtimeLightmapScaleOffset", data.m_realtimeLightmapScaleOffset);
        renderers.push_back(std::move(data));
      }
    }
    if (j.contains("m_texturesArr")) {
      const json& list = j.at("m_texturesArr");
      if (!list.is_array()) throw std::runtime_error("m_texturesArr is not a list");
      for (const json& t : list) {
        if (!t.is_object()) throw std::runtime_error("a lightmap entry is not an object");
        textures.push_back(
            {Image(t, "m_lightmapColor", images), Image(t, "m_lightmapDir", images), Image(t, "m_shadowMask", images)});
      }
    }
  } catch (const std::exception& e) {
    error = std::string("The lightmap data does not read: ") + e.what();
    return nullptr;
  }
  auto* data = engine::Assets::Create<LigtmapSceneData>();
  data->m_rendererDatas = std::move(renderers);
  data->m_texturesArr = std::move(textures);
  return data;
}

void LigtmapSceneData::RegisterBundleReader() {
  engine::AssetBundle::RegisterDataReader(
      kTypeName, [](const std::string& json, const std::vector<engine::Texture2D*>& images, std::string& error) {
        // A null from FromJson stays null through the cast, so the bundle reader sees the failure
        // together with `error`.
        return static_cast<engine::Object*>(FromJson(json, images, error));
      });
}

}  // namespace DuduverudIzeriv

/*
 * Keeps a list of named room objects with a cache of their icon textures, and stores both in the
 * settings. A save serializes the object, updates list and cache, then hands the entry to
 * OnSaveObject, which writes JSON, icon and names. A load reads the JSON by name and rebuilds the
 * object in the given area. The cache owns its textures: they are destroyed when replaced by
 * another or when the saver goes.
 */
#include "scene/store/PlanObjectsSaver.h"

#include <algorithm>
#include <optional>

#include "core/base/UtilsFiles.h"
#include "engine/core/JsonError.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/render/Texture2D.h"
#include "scene/box/BoxArea.h"
#include "scene/room/RoomObject.h"
#include "scene/store/PlayersPrefsJSONSaver.h"

namespace DuduverudIzeriv {

PlanObjectsSaver::~PlanObjectsSaver() {
  // Textures handed to icon callbacks are the cached ones, so they must not be used after the
  // saver is destroyed.
  for (auto& [name, texture] : m_dicTexturesCache)
    if (engine::Texture2D* t = texture.Get()) engine::Object::DestroyImmediate(t);
}

bool PlanObjectsSaver::ContainsName(const std::string& name) const {
  return std::any_of(m_namesList.begin(), m_namesList.end(), [&](const SerializedName& n) { return n.m_name == name; });
}

void PlanObjectsSaver::SaveObject(const std::string& name, SavedObjectCategory category, RoomObject* ro,
                                  std::span<const std::uint8_t> screenshotData) {
  // All refusals come before the first change, so a rejected save leaves the list and the cache as
  // they were.
  if (name.empty()) return;
  if (!PlayersPrefsJSONSaver::IsUsableName(name)) {
    engine::Log::Error("PlanObjectsSaver: the name is too long, nothing is saved");
    return;
  }
  if (!ro || ro->IsDestroyed()) return;
  const std::string json = ro->SerializeToJSON();
  if (json.empty()) return;
  SerializedName entry(name, category, ConstructorType::PlanConstructor);
  // Names are unique: saving under an existing one overwrites its entry in place and keeps its
  // position.
  auto it = std::find_if(m_namesList.begin(), m_namesList.end(), [&](const SerializedName& n) { return n.m_name == name; });
  if (it != m_namesList.end())
    *it = entry;
  else
    m_namesList.push_back(entry);
  const std::string icon = UtilsFiles::ToBase64(screenshotData);
  ReplaceIconInCache(name, screenshotData);
  // Called last because the settings store writes the whole names list from here, and the new
  // entry must already be in it.
  OnSaveObject(entry, json, icon);
}

RoomObject* PlanObjectsSaver::DeserializeObjectData(const std::string& name, const std::string& jsonData,
                                                    BoxArea* area) {
  if (!area) return nullptr;
  for (const SerializedName& n : m_namesList)
    if (n.m_name == name && n.m_constructor == ConstructorType::CupboardConstructor) {
      // No operation writes wardrobe entries; an old one is not rebuilt as a plain object.
      engine::Log::Error("PlanObjectsSaver: \"" + name + "\" is a wardrobe entry, which is not kept here");
      return nullptr;
    }
  return dynamic_cast<RoomObject*>(area->CreateObjectFromJSON(jsonData));
}

void PlanObjectsSaver::ReplaceIconInCache(const std::string& name, std::span<const std::uint8_t> data) {
  // Saving without a screenshot keeps the icon cached earlier.
  if (data.empty()) return;
  engine::Texture2D* tex = nullptr;
  if (auto it = m_dicTexturesCache.find(name); it != m_dicTexturesCache.end()) tex = it->second.Get();
  // A live texture is reloaded in place, so its holders see the new picture. On failure only a
  // fresh texture is destroyed, since an existing one still belongs to the cache.
  const bool fresh = tex == nullptr;
  if (fresh) tex = engine::Texture2D::Create(2, 2, engine::TextureFormat::RGB24, false);
  if (!tex->LoadImage(data)) {
    engine::Log::Warning("PlanObjectsSaver: the icon of \"" + name + "\" is not an image");
    if (fresh) engine::Object::DestroyImmediate(tex);
    return;
  }
  m_dicTexturesCache[name] = tex;
}

void PlanObjectsSaver::ReplaceIconInCache(const std::string& name, engine::Texture2D* tex) {
  if (!tex) return;
  // The cache takes ownership of `tex`. The pointer comparison keeps a texture passed in again
  // from being destroyed just before it is stored.
  if (auto it = m_dicTexturesCache.find(name); it != m_dicTexturesCache.end())
    if (engine::Texture2D* old = it->second.Get(); old && old != tex) engine::Object::DestroyImmediate(old);
  m_dicTexturesCache[name] = tex;
}

void PlanObjectsSaver::GetTextureFromCacheOrLoadRequest(const std::string& name, const IconCallback& loadCallback) {
  auto it = m_dicTexturesCache.find(name);
  // A name without a cache entry gets no callback; an entry whose texture is gone calls back with
  // null.
  if (it == m_dicTexturesCache.end()) return;
  if (loadCallback) loadCallback(it->second.Get());
}

/* SETTINGS STORE */

void PlanObjectsPlayerPrefsSaver::LoadNames() {
  const std::string text = engine::Settings::GetString(NamesKey());
  if (text.empty()) return;
  try {
    // Parsing goes into a temporary, so text that fails halfway leaves the current list untouched.
    PlanObjectsSaver read;
    engine::JsonUtility::FromJsonOverwrite(text, read);
    m_namesList = read.Names();
  } catch (const engine::JsonError& e) {
    engine::Log::Error(std::string("PlanObjectsSaver: \"") + NamesKey() + "\" does not read: " + e.what());
  }
}

void PlanObjectsPlayerPrefsSaver::SaveNames() {
  engine::Settings::SetString(NamesKey(), engine::JsonUtility::ToJson(*this));
  engine::Settings::Save();
}

void PlanObjectsPlayerPrefsSaver::OnSaveObject(const SerializedName& serName, const std::string& jsonData,
                                               const std::string& iconData) {
  if (jsonData.empty()) return;
  engine::Settings::SetString(DataKey(serName.m_name), jsonData);
  // Without new icon data the stored icon stays.
  if (!iconData.empty()) engine::Settings::SetString(IconKey(serName.m_name), iconData);
  // The names go last, after the data they refer to, and this call also saves the settings.
  SaveNames();
}

void PlanObjectsPlayerPrefsSaver::LoadObjectRequest(const std::string& name, BoxArea* area,
                                                    const ObjectCallback& loadCallback) {
  const std::string json = engine::Settings::GetString(DataKey(name));
  // Nothing stored means no callback, whereas a failed rebuild calls back with null.
  if (json.empty()) return;
  RoomObject* ro = DeserializeObjectData(name, json, area);
  if (loadCallback) loadCallback(ro);
}

void PlanObjectsPlayerPrefsSaver::OnLoadIconRequest(const std::string& name, const IconCallback& loadCallback) {
  const std::string text = engine::Settings::GetString(IconKey(name));
  if (text.empty()) return;
  const std::optional<std::vector<std::uint8_t>> bytes = UtilsFiles::FromBase64(text);
  if (!bytes || bytes->empty()) {
    engine::Log::Warning("PlanObjectsSaver: the stored icon of \"" + name + "\" is not Base64");
    return;
  }
  engine::Texture2D* tex = engine::Texture2D::Create(2, 2, engine::TextureFormat::RGB24, false);
  if (!tex->LoadImage(*bytes)) {
    engine::Log::Warning("PlanObjectsSaver: the stored icon of \"" + name + "\" is not an image");
    engine::Object::DestroyImmediate(tex);
    return;
  }
  // The cache owns the texture before the callback sees it, so the receiver must not destroy it.
  ReplaceIconInCache(name, tex);
  if (loadCallback) loadCallback(tex);
}

}  // namespace DuduverudIzeriv

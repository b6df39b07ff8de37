#pragma once
// TextureContainer: a texture entry of the texture cache, found by the texture's name (the file
// name of its address); material containers and list icons point to it. Held by handle; it tests
// as gone once the entry is released.

#include <algorithm>
#include <string>
#include <vector>

#include "catalog/model/MaterialTexture.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

class TextureContainer : public engine::Object {
 public:
  explicit TextureContainer(std::string url = {}) : engine::Object(url), url(std::move(url)) {}

  static constexpr int maxRetryCount = 2;

  std::string url;
  // Empty while loading and when the load failed; a destroyed texture counts as none.
  engine::Handle<engine::Object> texture;
  engine::Color color{0, 0, 0, 0};  // an alpha other than 0: the texture carries a tint
  float updateTime = 0;             // game time of the last use
  bool isUsing = false;
  bool isShowing = false;
  int loadRetryCounter = 0;  // failed load attempts
  bool isLoading = false;
  bool loadingError = false;
  float metalic = -1;     // negative: none
  float smoothness = -1;  // negative: none
  // Scene objects that show the texture now; an entry nobody uses or shows may be freed.
  std::vector<engine::Handle<engine::SceneObject>> assignToObjects;
  // The catalog texture the entry shows; owned by the catalog registry, none for a bare address.
  const MaterialTexture* textureData = nullptr;
  engine::Event<> onChanged;

  // The texture's name: the file name of the address.
  const std::string& Name() const {
    if (name_.empty()) name_ = NameOf(url);
    return name_;
  }
  static std::string NameOf(const std::string& address) {
    std::string path = address.substr(0, address.find_first_of("?#"));
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
  }

  bool LoadFailed() const { return !isLoading && texture.IsNull(); }
  // The catalog texture's price; 1 without one. A picture loaded by its address prices as the
  // catalog texture of that address, looked up now (the registry's records may have been replaced
  // since the picture came).
  float Price() const;
  // The catalog texture the entry shows: the kept one, else the registry's texture of `url`; none
  // for a picture of no catalog.
  const MaterialTexture* CatalogRecord() const;
  // True after more than one failed load attempt.
  bool TextureNotFound() const { return loadRetryCounter > 1; }

  void SetTexture(engine::Object* picture, float currentTime) {
    texture = picture;
    updateTime = currentTime;
    if (textureData) {
      metalic = textureData->metallic;
      smoothness = textureData->smoothness;
    }
  }
  void SetUsing(float currentTime) { updateTime = currentTime; }
  // Adds the object once and drops destroyed ones.
  void AssignToSceneObject(engine::SceneObject* go) {
    if (go && std::none_of(assignToObjects.begin(), assignToObjects.end(), [&](const auto& h) { return h.Get() == go; }))
      assignToObjects.emplace_back(go);
    std::erase_if(assignToObjects, [](const auto& h) { return !h.Exists(); });
  }
  bool HaveAssigned() const {
    return std::any_of(assignToObjects.begin(), assignToObjects.end(), [](const auto& h) { return h.Exists(); });
  }

 private:
  mutable std::string name_;
};

}  // namespace DuduverudIzeriv

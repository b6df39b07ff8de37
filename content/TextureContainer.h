#pragma once
// TextureContainer: a texture entry of the texture cache; material containers and list icons
// point to it. Held by handle; it tests as gone once the entry is released.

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

  std::string url;
  // Empty while loading and when the load failed; a destroyed texture counts as none.
  engine::Handle<engine::Object> texture;
  bool isLoading = false;
  bool isUsing = false;
  bool isShowing = false;
  // Scene objects that show the texture now; an entry nobody uses or shows may be freed.
  std::vector<engine::Handle<engine::SceneObject>> assignToObjects;
  int loadRetryCounter = 0;  // failed load attempts
  engine::Color color{0, 0, 0, 0};  // an alpha other than 0: the texture carries a tint
  float metalic = -1;               // negative: none
  float smoothness = -1;            // negative: none
  bool loadingError = false;
  // The catalog texture the entry shows; owned by the catalog registry, none for a bare address.
  const MaterialTexture* textureData = nullptr;
  engine::Event<> onChanged;

  bool LoadFailed() const { return !isLoading && texture.IsNull(); }
  // The catalog texture's price; 1 without one.
  float Price() const { return textureData ? textureData->price : 1.0f; }
  // True after more than one failed load attempt.
  bool TextureNotFound() const { return loadRetryCounter > 1; }
};

}  // namespace DuduverudIzeriv

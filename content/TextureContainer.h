#pragma once
// TextureContainer: a texture entry of the texture cache; material containers and list icons
// point to it. Held by handle; it tests as gone once the entry is released.

#include <string>
#include <vector>

#include "engine/core/Event.h"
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
  engine::Event<> onChanged;

  bool LoadFailed() const { return !isLoading && texture.IsNull(); }
  // True after more than one failed load attempt.
  bool TextureNotFound() const { return loadRetryCounter > 1; }
};

}  // namespace DuduverudIzeriv

#pragma once
// TextureContainer: a texture entry of the texture cache; material containers point to it.
// Held by handle; it tests as gone once the entry is released.

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

namespace DuduverudIzeriv {

class TextureContainer : public engine::Object {
 public:
  explicit TextureContainer(std::string url = {}) : engine::Object(url), url(std::move(url)) {}

  std::string url;
  engine::Handle<engine::Object> texture;  // empty while loading and when the load failed
  bool isLoading = false;
  bool isUsing = false;
  engine::Event<> onChanged;

  bool LoadFailed() const { return !isLoading && texture.IsNull(); }
};

}  // namespace DuduverudIzeriv

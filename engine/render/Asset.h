#pragma once
// Asset: base of meshes, materials, shaders, textures and sprites. Assets are owned by the
// asset store (Assets.h) and shared by handle; destroying one releases its data at once.

#include "engine/scene/Object.h"

namespace engine {

namespace detail {
struct AssetSlot;
struct NamedList;
}

class Asset : public Object {
 public:
  ~Asset() override;

 protected:
  Asset();
  explicit Asset(std::string name);
  // A copy is a new asset: new id, same name, not yet owned by the store.
  Asset(const Asset& other);

  // Frees the asset's data (pixels, vertices, ...); runs once, inside DestroyImmediate.
  virtual void ReleaseData() {}

 private:
  friend class Assets;
  friend struct detail::AssetSlot;
  void DestroyNow() final;

  detail::AssetSlot* slot_ = nullptr;  // the store slot that owns this asset, null if unowned
  std::size_t slotIndex_ = 0;
  detail::NamedList* namedList_ = nullptr;  // the slot's list for its type and adopted name
  std::size_t namedIndex_ = 0;  // place in the slot's list for its type and name
};

}  // namespace engine

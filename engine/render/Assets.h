#pragma once
// Assets: the store that owns every asset made at run time.
//
// Ownership: `Assets::Create<T>(...)` (and the `T::Create` helpers) give the new asset to the
// store of the current world, or to a world-less store when no world exists, and return a raw
// pointer valid for the call; code keeps `Handle<T>`. Renderers, filters and colliders refer to
// assets by handle only, so one asset can be shared by many of them.
// `Object::DestroyImmediate(asset)` releases the asset's data at once and its handles stop
// existing; the object itself is freed at the end of the world's frame (or by CollectGarbage).
// `Object::Destroy(asset)` does the same at the end of the frame. When a world goes away, every
// asset it owned is freed with it. Main thread only.

#include <memory>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/render/Asset.h"

namespace engine {

class Assets {
 public:
  template <class T, class... Args>
  static T* Create(Args&&... args) {
    static_assert(std::is_base_of_v<Asset, T>, "the asset store holds Asset types only");
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    Adopt(std::move(owned));
    return raw;
  }
  // Takes ownership of an asset made elsewhere.
  static void Adopt(std::unique_ptr<Asset> asset);

  // Live assets of the current world's store (and the world-less store), in creation order.
  template <class T>
  static std::vector<T*> FindAll() {
    std::vector<T*> out;
    for (Asset* a : All())
      if (auto* t = dynamic_cast<T*>(a)) out.push_back(t);
    return out;
  }
  static std::vector<Asset*> All();
  // Live assets whose type is exactly T and whose name is `name`, in the order FindAll gives,
  // through the stores' index by type and name: no scan of the other assets. The index keeps the
  // name an asset had when the store took it; an asset renamed afterwards is not found this way.
  template <class T>
  static std::vector<T*> FindAllNamed(std::string_view name) {
    std::vector<T*> out;
    for (Asset* a : Named(typeid(T), name)) out.push_back(static_cast<T*>(a));
    return out;
  }
  // The first of FindAllNamed, or null.
  template <class T>
  static T* FindNamed(std::string_view name) {
    return static_cast<T*>(FirstNamed(typeid(T), name));
  }
  // Number of live assets in all stores.
  static std::size_t Count();
  // Frees destroyed assets now and drops the stores of worlds that no longer exist.
  static void CollectGarbage();

 private:
  friend class Asset;
  static void Release(Asset& asset);
  static std::vector<Asset*> Named(const std::type_info& type, std::string_view name);
  static Asset* FirstNamed(const std::type_info& type, std::string_view name);
};

}  // namespace engine

#pragma once
// AssetBundle: the content server's packed assets, read from binary glTF (.glb) bytes. The kind
// is named by the asset's extras ({"kind": "model" | "material" | "cubemap" | "scene"}); without
// one, a file with nodes is a model and one with materials only is a material bundle.
//   model:    one template scene object (inactive, in the persistent scene) built from the
//             default scene's nodes: meshes with one sub-mesh per primitive, "Standard" materials
//             from the PBR factors. Its copies are made with SceneObject::Instantiate.
//   material: one material per glTF material; the shader named by the material's extras
//             "shader" (else "Standard"), its extras "floats" and "colors" set as properties.
//   cubemap:  the file's six images (PNG or JPEG, faces +x, -x, +y, -y, +z, -z) as one Cubemap.
//   scene:    the glTF scenes, added to the world as scenes of their own by LoadScene. A baked
//             scene's asset extras may list its lightmap set, {"lightmaps": [{"color": <image>,
//             "dir": <image>, "shadowMask": <image>}]}, installed by LoadScene, and a node's
//             extras its renderer's entry, {"lightmap": {"index": n, "scaleOffset": [sx, sy, ox, oy]}}.
//   data:     one record of the program, {"kind": "data", "type": "<full type name>", "json":
//             "<its JSON text>"}, made by the reader registered for that type from the text and
//             the file's images (decoded in order, within the cube map limits); the record is the
//             main asset, the images follow it. An unknown type fails the bundle.
// glTF is right-handed: x is mirrored into the engine's left-handed space (triangles reversed so
// that fronts stay fronts), and texture v runs up.
// A node's extras may carry components of the program, {"components": {"<full type name>":
// "<the component's JSON text>"}}: each is handed to the reader registered for that name once the
// model's objects exist (an unknown name is skipped with a warning, a reader's failure fails the
// bundle). Embedded images are decoded only for cube maps, within Texture2D's limits and kMaxImageSide.
// Owned by the asset store; Unload(true) also destroys what was made from it.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Asset.h"
#include "engine/render/LightmapSettings.h"
#include "engine/scene/Handle.h"

namespace engine {

class Scene;
class SceneObject;

enum class AssetBundleKind { Model, Material, Cubemap, Scene, Data };
class Texture2D;

class AssetBundle final : public Asset {
 public:
  // The largest side of a cube map face, pixels; its decoded faces are also held to kMaxImageBytes.
  static constexpr int kMaxImageSide = 8192;
  static constexpr std::size_t kMaxImageBytes = 64u << 20;

  // The bundle of `bytes`, named `name`; null with `error` set when the bytes are not a readable
  // binary glTF of a known kind (nothing is left behind then).
  static AssetBundle* LoadFromMemory(std::span<const std::uint8_t> bytes, const std::string& name,
                                     std::string* error = nullptr);

  explicit AssetBundle(std::string name) : Asset(std::move(name)) {}

  // Adds the component named `fullTypeName` to `object` from its JSON text; false with `error` set
  // when the text does not describe one. Registered by the layer that owns the component.
  using ComponentReader = std::function<bool(SceneObject& object, const std::string& json, std::string& error)>;
  static void RegisterComponentReader(const std::string& fullTypeName, ComponentReader reader);

  // Makes the record of a data bundle: an asset of the store (Assets::Create) from its JSON text and
  // the bundle's images; null with `error` set when the text does not describe one.
  using DataReader =
      std::function<Object*(const std::string& json, const std::vector<Texture2D*>& images, std::string& error)>;
  static void RegisterDataReader(const std::string& fullTypeName, DataReader reader);

  AssetBundleKind Kind() const { return kind_; }
  bool IsStreamedSceneAssetBundle() const { return kind_ == AssetBundleKind::Scene; }
  // The assets in bundle order (the main asset first); destroyed ones are left out.
  std::vector<Object*> LoadAllAssets() const;
  // The scenes of a scene bundle, by name.
  const std::vector<std::string>& GetAllScenePaths() const { return sceneNames_; }
  // Adds scene `index` of a scene bundle to the world as a new scene of that name, with active
  // copies of its objects; null when there is no such scene.
  Scene* LoadScene(int index = 0) const;
  // Releases the bundle; with `unloadAllLoadedObjects` the assets it made are destroyed too.
  void Unload(bool unloadAllLoadedObjects);

 private:
  friend struct GltfReader;
  AssetBundleKind kind_ = AssetBundleKind::Model;
  std::vector<Handle<Object>> assets_;
  // Per scene of a scene bundle, the template roots its copies are made from.
  std::vector<std::string> sceneNames_;
  std::vector<std::vector<Handle<SceneObject>>> sceneRoots_;
  // A scene bundle's lightmap set, installed by LoadScene.
  std::vector<LightmapData> lightmaps_;
};

}  // namespace engine

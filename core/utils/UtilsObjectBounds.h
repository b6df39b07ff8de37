#pragma once
// UtilsObjectBounds: boxes and corners of objects from their renderers and meshes.
// Main thread only; lengths are metres, angles degrees.

#include <array>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/utils/MeshTransform.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

namespace engine {
class Mesh;
class SceneObject;
}  // namespace engine

namespace DuduverudIzeriv {

class UtilsObjectBounds {
 public:
  UtilsObjectBounds() = delete;

  /* BOXES OF OBJECTS. An object with nothing to measure gets the smallest box: size 0.0001 at its
     world position. Renderers and meshes count on active objects only. */
  // World box of the renderers under the object, starting from the first renderer's box.
  static engine::Bounds GetGlobalBoundsOfObject(const engine::SceneObject* object);
  // Starts from the default box, so the world origin is always inside; skips renderers whose
  // object carries the ignore tag (when not empty) or whose lower-case name contains "arrowline",
  // "capline" or "arrow".
  static engine::Bounds GetGlobalBoundsOfObject(const engine::SceneObject* object, std::string_view ignoreTag);
  // The box in the object's own frame: the object is detached, reset and measured, then put back
  // exactly (parent, sibling place, local placement). Not for per-frame loops over many objects.
  static engine::Bounds GetLocalBoundsOfObject(engine::SceneObject* object);
  static engine::Bounds GetLocalBoundsOfObject(engine::SceneObject* object, bool resetScale);
  static engine::Bounds GetLocalBoundsOfObject(engine::SceneObject* object, bool resetScale, std::string_view ignoreTag);
  // World box from the meshes under the object.
  static engine::Bounds CalculateGlobalBoundsOfObject(const engine::SceneObject* object);
  static engine::Bounds CalculateGlobalBoundsOfObject(const engine::SceneObject* object, std::string_view ignoreTag);
  // Baked skinned meshes first (one cached mesh per source mesh, see skinMeshCache), then the
  // meshes of mesh filters that have a renderer on their object; hierarchy order.
  static std::vector<MeshTransform> GetObjectMeshes(const engine::SceneObject* object, std::string_view ignoreTag);
  // The object's local box as an oriented box in the world (position and rotation, no scale),
  // in the corner order above.
  static std::array<engine::Vector3, 8> GetWorldCornersOfObject(engine::SceneObject* object);

  // Source mesh id to the reusable mesh that receives a skinned renderer's baked pose. Entries
  // are never removed; a destroyed entry is made again on use.
  static inline std::unordered_map<engine::ObjectId, engine::Handle<engine::Mesh>> skinMeshCache;
};

}  // namespace DuduverudIzeriv

#pragma once
// Utils: the static helpers shared by every subsystem. One class, split over several .cpp files
// by role: UtilsGeometry (constants, tolerances, planar geometry, selections), UtilsHierarchy
// (tree walks and object creation), UtilsBounds (boxes, corners and transforms), UtilsObjectBounds
// (boxes of objects from their renderers and meshes), UtilsUI (layout tasks), UtilsUrls (links,
// names, platform and device checks).
// Main thread only; lengths are metres, angles degrees.

#include <array>
#include <cstdint>
#include <map>
#include <functional>
#include <limits>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Ray2D.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "core/utils/MeshTransform.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/tasks/Task.h"

namespace engine {
class Camera;
class Collider;
enum class QueryTriggerInteraction;
class SceneObject;
class Transform;
struct Plane;
namespace ui {
struct PointerEventData;
class RectTransform;
class ScrollRect;
}  // namespace ui
}  // namespace engine

namespace engine {
class Texture2D;
}  // namespace engine

namespace DuduverudIzeriv {

class Utils {
 public:
  Utils() = delete;

  /* CONSTANTS (metres) */
  static constexpr float DEF_TOL = 0.00001f;
  static constexpr float _1MM = 0.001f;
  static constexpr float _1SM = 0.01f;
  static constexpr float _1MIC = 0.0001f;
  // Attention: the same value as _1MM, not zero.
  static constexpr float _0MM = 0.001f;
  static constexpr const char* DEFAULT_TAG = "Untagged";

  /* FLOAT COMPARISONS */
  // a >= b - tolerance.
  static bool FGE(float a, float b, float tolerance = DEF_TOL) { return a >= b - tolerance; }
  static bool FLT(float a, float b) { return !FGE(a, b); }
  // b < a - tolerance.
  static bool FGT(float a, float b, float tolerance = DEF_TOL) { return b < a - tolerance; }
  // b - tolerance <= a <= b + tolerance.
  static bool FEQ(float a, float b, float tolerance = DEF_TOL) { return b - tolerance <= a && a <= b + tolerance; }

  /* PLAN AND SCENE VECTORS: a plan point (x, y) is the scene point (x, height, y) */
  static engine::Vector3 ToVector3SwapYZ(const engine::Vector2& v, float y = 0.0f) { return {v.x, y, v.y}; }
  static engine::Vector3 ToVector3(const engine::Vector2& v, float z = 0.0f) { return {v.x, v.y, z}; }
  static engine::Vector2 ToVector2(const engine::Vector3& v) { return {v.x, v.y}; }
  static engine::Vector2 ToVector2SwapYZ(const engine::Vector3& v) { return {v.x, v.z}; }

  /* PLANAR ANGLES AND VECTORS */
  // -180..180; positive when w is turned clockwise from v.
  static float ClockwiseAngleSign2D(const engine::Vector2& v, const engine::Vector2& w);
  // 0 up to (not including) 360.
  static float ClockwiseAngle2D(const engine::Vector2& v, const engine::Vector2& w);
  // Counter-clockwise turn.
  static engine::Vector2 RotateVector2D(const engine::Vector2& v, float angle);
  static engine::Vector2 GetPerpendicular(const engine::Vector2& v) { return {-v.y, v.x}; }
  // Unwraps at most one turn, then clamps (lower limit tested first).
  static float ClampAngle(float angle, float min, float max);
  static float GetConeRadius(float angle, float distance);
  // Degrees: 2 atan(tan(vertical fov / 2) * aspect).
  static float GetHorizontalFOV(const engine::Camera* camera);

  /* INTERSECTIONS AND CONTAINMENT (2D) */
  // Closed segments p1-p2 and p3-p4 cross or touch; false when parallel or collinear.
  static bool LineSegmentsIntersection(const engine::Vector2& p1, const engine::Vector2& p2,
                                       const engine::Vector2& p3, const engine::Vector2& p4);
  // False when an end of one segment equals an end of the other.
  static bool LineSegmentsIntersectionNotOn(const engine::Vector2& p1, const engine::Vector2& p2,
                                            const engine::Vector2& p3, const engine::Vector2& p4);
  // The crossing of the two lines (it may lie behind either origin); false and (0, 0) when parallel.
  static bool RaysIntersection2D(const engine::Ray2D& r1, const engine::Ray2D& r2, engine::Vector2& point);
  // Odd crossings of a ray to +x; fewer than 3 corners give false.
  static bool IsPointInsidePolyline(const engine::Vector2& point, std::span<const engine::Vector2> corners);
  // Inside or on an edge; false on a corner.
  static bool IsPointInsideTriangle(const engine::Vector2& point, const engine::Vector2& t1,
                                    const engine::Vector2& t2, const engine::Vector2& t3);
  static engine::Vector3 GetClosestPointOnSegment(const engine::Vector3& point, const engine::Vector3& p1,
                                                  const engine::Vector3& p2);

  /* RECTANGLES (x, y, width, height; y upwards) */
  static engine::Rect Encapsulate(const engine::Rect& r, const engine::Rect& o);
  // The parts of r left and right of s; s is not clipped to r.
  static std::vector<engine::Rect> SplitRectByVertical(const engine::Rect& r, const engine::Rect& s);
  // The parts of r below and above s; s is not clipped to r.
  static std::vector<engine::Rect> SplitRectByHorizontal(const engine::Rect& r, const engine::Rect& s);

  /* SELECTIONS */
  // The earliest element nearest to `wanted`; `wanted` itself for an empty sequence.
  static float GetNearestValue(std::span<const float> values, float wanted);
  // The first element with the smallest (largest) key; T{} for an empty sequence, an empty key
  // function, or when no key is below (above) the largest (lowest) float.
  template <class Seq>
  static std::ranges::range_value_t<Seq> GetMin(
      const Seq& values, const std::function<float(const std::ranges::range_value_t<Seq>&)>& key);
  template <class Seq>
  static std::ranges::range_value_t<Seq> GetMax(
      const Seq& values, const std::function<float(const std::ranges::range_value_t<Seq>&)>& key);
  template <class Set, class Seq>
  static void AddAll(Set& set, const Seq& values) {
    for (const auto& v : values) set.insert(v);
  }

  /* ARITHMETIC */
  static float AddPercentToValue(float value, float percent) { return percent / 100.0f * value + value; }
  static bool IsBitsInMask(int bits, int mask) { return (bits & mask) != 0; }

  /* HIERARCHY SEARCH: depth first, a child then its subtree then the next child */
  static std::vector<engine::Transform*> GetFirstLevelTransforms(engine::Transform* transform);
  // Appends every descendant (not the transform itself).
  static void GetAllChildsRecursively(engine::Transform* transform, std::vector<engine::Transform*>& list);
  // Children with the stop tag are listed, their subtrees are not.
  static void GetAllChildsRecursively(engine::Transform* transform, std::vector<engine::Transform*>& list,
                                      std::string_view stopTag);
  // The transform itself (when tagged) and every tagged descendant, each once.
  static std::vector<engine::Transform*> FindChildsWithTagRecursively(engine::Transform* transform,
                                                                      std::string_view tag);
  static void FindChildsWithTagRecursively(engine::Transform* transform, std::string_view tag,
                                           std::unordered_set<engine::Transform*>& set);
  static engine::Transform* FindChildWithTagRecursively(engine::Transform* transform, std::string_view tag);
  static engine::Transform* GetChildRecursively(engine::Transform* transform, std::string_view tag);
  // Exact, case-sensitive name.
  static engine::Transform* FindChildWithNameRecursively(engine::Transform* transform, std::string_view name);
  // `target` when it is a descendant of `transform`; null otherwise (also for the transform itself).
  static engine::Transform* FindChildRecursively(engine::Transform* transform, engine::Transform* target);
  // The object itself or a direct child whose lower-case name contains the lower-case text.
  static engine::Transform* GetChildWithName(engine::SceneObject* object, std::string_view text, bool onlyActive);
  // Topmost components of type T: a found one hides the rest of its subtree.
  template <class T>
  static std::vector<T*> GetTopComponentsInChildrens(engine::Transform* transform, bool includeInactive);
  template <class T>
  static void GetTopComponentsInChildrens(engine::Transform* transform, std::vector<T*>& list,
                                          bool includeInactive);

  /* SUBTREE CHANGES (the object itself and all descendants) */
  static void ChangeLayersRecursively(engine::Transform* transform, int layer);
  static void ChangeTagsRecursively(engine::Transform* transform, const std::string& tag);
  static void ChangeHideFlagsRecursively(engine::Transform* transform, engine::HideFlags hideFlags);
  // Destroys every child object now (callbacks included); the transform itself stays.
  static void DestroyChildrensImmidiate(engine::Transform* transform);

  /* OBJECTS */
  // True for a stored template that was loaded but not placed: no scene, or a scene without a
  // name or without root objects.
  static bool IsTemplateAsset(const engine::SceneObject* object);
  // A deep copy at the root of the original's scene.
  static engine::SceneObject* CopyRoomObject(const engine::SceneObject* object);
  // A new primitive object whose collider is destroyed at once, so physics queries miss it.
  static engine::SceneObject* CreatePrimitiveWithoutCollider(engine::PrimitiveType type);
  // A copy, at the root of the active scene, of the scene-object template stored under the path
  // in the built-in resources (engine::Resources); a new primitive of the default shape when
  // nothing or no scene object is stored there. With destroyColliders every collider on the
  // result and its active descendants is destroyed at once.
  static engine::SceneObject* LoadFromResourcesOrDefault(const std::string& path,
                                                         engine::PrimitiveType defaultType = engine::PrimitiveType::Cube,
                                                         bool destroyColliders = true);

  /* BOXES AND POINTS. Corner order: bottom ring (min y) then top ring, each ring
     (min x, min z), (max x, min z), (max x, max z), (min x, max z); corner i + 4 lies above i. */
  static std::array<engine::Vector3, 8> BoundsPoints(const engine::Bounds& box);
  // The default box for no points, else a zero-size box at the first point grown over the rest.
  static engine::Bounds BoundFromPoints(std::span<const engine::Vector3> points);
  // Local to world (position, rotation and scale).
  static std::vector<engine::Vector3> TransformPoints(const engine::Transform* transform,
                                                      std::span<const engine::Vector3> points);
  static std::vector<engine::Vector3> InverseTransformPoints(const engine::Transform* transform,
                                                             std::span<const engine::Vector3> points);
  // A box in from's local space re-expressed, axis-aligned, in to's local space.
  static engine::Bounds TransformBounds(const engine::Bounds& box, const engine::Transform* from,
                                        const engine::Transform* to);
  // The box placed by the transform's world position and rotation, scale taken as one.
  static engine::Bounds TransformBoundsWithoutScale(const engine::Bounds& box, const engine::Transform* transform);
  // Origin as a point, direction as a direction (no scale), unit length.
  static engine::Ray InverseTransformRay(const engine::Transform* transform, const engine::Ray& ray);
  // Distance from the ray's origin to where it leaves the box; 0 for a zero-size box or a miss.
  static float BoundInnerSize(const engine::Bounds& box, const engine::Ray& ray);
  // Distance from the centre to the side in the normal's direction; 0 for a zero-size box.
  // Throws std::runtime_error "Fail to apply inner bound raycast" when the probe misses.
  static float BoundInnerSize(const engine::Bounds& box, const engine::Vector3& normal);
  // 0 = x, 1 = y, 2 = z: the largest absolute component, the lower index on ties.
  static int GetMaxDimensionIdx(const engine::Vector3& direction);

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

  /* TRANSFORMS AND ROTATIONS */
  static void ResetTransform(engine::Transform* transform, bool resetScale = true);
  static void SetLocalPostitionAndScale(engine::Transform* transform, const engine::Vector3& position,
                                        const engine::Vector3& scale);
  // Needs a parent whose world scale is non-zero on every axis.
  static void SetLossyScale(engine::Transform* transform, const engine::Vector3& scale);
  static void SetScalePositive(engine::Transform* transform);
  static void ReflectTransformByX(engine::Transform* transform);
  // Mirrors the world position across the reference's local plane x = 0; without a reference
  // logs the error "Relative Trs is null" and changes nothing.
  static void ReflectRoChildByX(engine::Transform* transform, const engine::Transform* reference);
  static engine::Quaternion ToLocal(const engine::Quaternion& rotation, const engine::Quaternion& parentRotation);
  static engine::Quaternion ToGlobal(const engine::Quaternion& rotation, const engine::Quaternion& parentRotation);
  // The turn about the axis applied after the given rotation, in world terms.
  static engine::Quaternion RotateQuaternionAroundAxis(const engine::Quaternion& rotation, float angle,
                                                       const engine::Vector3& axis);
  // `orthogonal` without its component along the unit vector v.
  static engine::Vector3 SetVectorOrthogonal(const engine::Vector3& v, const engine::Vector3& orthogonal);

  /* POINTER QUERIES */
  // How far the pointer moved on the plane in this event (current hit minus previous hit), seen
  // from the event's press camera or else the main camera; zero without an event or a camera,
  // or when a ray misses the plane.
  static engine::Vector3 PlaneDragDelta(const engine::Plane& plane, const engine::ui::PointerEventData* eventData);

  /* PHYSICS QUERIES (the trigger mode is passed through) */
  // Colliders on the mask that overlap the rotated box; empty, without a query, when the half
  // extents are the zero vector (squared length below 1e-10).
  static std::vector<engine::Collider*> PlatformOverlapBox(const engine::Vector3& center,
                                                           const engine::Vector3& halfExtents,
                                                           const engine::Quaternion& rotation, int layerMask,
                                                           engine::QueryTriggerInteraction triggers);
  // The colliders within the sphere of radius |halfExtents| around the centre when anything on
  // the mask lies inside the rotated box, otherwise none.
  static std::vector<engine::Collider*> OverlapBoxOnCheckBox(const engine::Vector3& center,
                                                             const engine::Vector3& halfExtents,
                                                             const engine::Quaternion& rotation, int layerMask,
                                                             engine::QueryTriggerInteraction triggers);
  // The object hit first by a ray (at most 10000 long) from the main camera through the engine's
  // mouse position, on the mask's layers; null when nothing is hit or there is no main camera.
  static engine::SceneObject* GetRaycastObject(int layerMask = -1);

  /* TEXTURES, SHADERS AND DEFAULT MESHES (UtilsTextures; the plinth meshes are built in
     core_geometry, UtilsPlinthMeshes) */
  // 32 up to 32, 64 up to 64, ... 1024 up to 1024, else 2048.
  static int GetPowerOfTwoSize(int size);
  // Makes the texture square (larger or smaller side, optionally rounded to a power of two, then
  // limited to maxSize unless -1); true when it was resized.
  static bool EqualizeTextureSizes(engine::Texture2D* texture, bool toHigher, bool powerOfTwo, int maxSize = -1);
  // Bilinear resize in place; false (nothing changed) for no texture, the same size or a side below 2.
  static bool ResizeTextureBilinear(engine::Texture2D* texture, int width, int height);
  // PNG or JPEG file; null when the file does not exist. Undecodable bytes log the path as an
  // error and still return the (empty) texture.
  static engine::Texture2D* LoadTexture(const std::string& path);
  // ".jpg", ".png" or ".tga" (any case); other extensions log "Unsupported format " + extension.
  static void SaveTexture(const engine::Texture2D* texture, const std::string& path, const std::string& extension,
                          bool forcePng = false);
  // With forcePng the file name's extension becomes ".png".
  static void SaveTextureToPath(const engine::Texture2D* texture, const std::string& fullPath,
                                const std::string& extension, bool forcePng = false);
  // A new readable RGBA copy with mipmaps.
  static engine::Texture2D* DuplicateTexture(const engine::Texture2D* source);
  // The icon blended over the background (or a plain colour) by the icon's alpha; null without a
  // readable icon.
  static engine::Texture2D* CombineIconAndBackgroud(const engine::Texture2D* icon, const engine::Texture2D* background,
                                                    const engine::Color& color);
  // Slopes of the grey values in red and green, blue 1, alpha = green; strength limited to 0..1.
  static engine::Texture2D* NormalMap(const engine::Texture2D* source, float strength);
  // Writes the normal map as JPEG to "Assets/<texture name>.jpg" under the working folder.
  static void GenerateNormalMapAndSave(const engine::Texture2D* source, float strength);
  static engine::Material* CreateDefaultMaterialInstance();
  // Same name after removing every " (Instance)" and lower-casing.
  static bool CompareMaterialsName(const std::string& a, const std::string& b);
  // Every shared material under the object (inactive included) gets "Standard"; a colour alpha
  // below 1 switches it to transparent rendering; "_Glossiness" = smoothness.
  static void SwitchToStandardShader(engine::SceneObject* object, float smoothness = 0.0f);
  // The "Standard" transparent mode: premultiplied blending, no depth writes, queue 3000.
  static void SetTransparentRenderMode(engine::Material* material);
  static void SwitchToDiffuseShader(engine::SceneObject* object);
  static void SetDiffuceShader(engine::SceneObject* object);
  // The shared half-cube prism, built once; do not change it.
  static engine::Mesh* GetDefaultPlinthMesh();
  // A new flat-shaded L-profile plinth 0.5 thick.
  static engine::Mesh* GetDefaultBottomPlinthMesh();
  static inline engine::Handle<engine::Mesh> s_defaultPlinthMesh;

  /* UI LAYOUT TASKS (start them on a component; they stop with it) */
  // Next frame: rebuild the container's layout, apply its fitter's vertical size and switch the
  // fitter off; one frame later switch it on again. The container carries a content size fitter.
  static engine::Task RebuildLayout(engine::Handle<engine::ui::RectTransform> container);
  // After one frame, when the scroll view still exists: horizontal position at the end.
  static engine::Task ScrollToEnd(engine::Handle<engine::ui::ScrollRect> scrollRect);

  /* LINKS AND NAMES */
  // Ignores an empty address. The default opener hands the address as one argument (no shell)
  // to the desktop's default handler; `urlOpener` replaces it.
  static void OpenUrl(const std::string& url);
  static inline std::function<void(const std::string&)> urlOpener;
  // Without a hosting page (this build) the same as OpenUrl.
  static void OpenURLinNewWindow(const std::string& url);
  // The last segment of an absolute address's decoded path; other text unchanged.
  static std::string GetFilenameFromURL(const std::string& url);
  // After the last backslash when the text has one, else after the last "/".
  static std::string GetNameFromUrl(const std::string& url);
  // The first occurrence removed.
  static std::string RemovePattern(const std::string& text, const std::string& pattern);
  // False without a dictionary; true when the key is absent or its value empty.
  static bool IsStringKeyValueNullOrEmpty(const std::map<std::string, std::string>* dictionary,
                                          const std::string& key);

  /* PLATFORM AND DEVICE */
  static constexpr bool IsMobile() { return true; }
  // "android" in the phone build.
  static std::string GetPlatformName();
  static std::string GetNameWhioutPlatform(const std::string& name);
  static bool IsFileForCurrentPlatform(const std::string& name);
  static float DeviceDiagonalSizeInInches();
  // Diagonal above 6.5 inches and long side / short side (whole numbers) below 2.
  static bool IsTablet();
  // Logs the safe area and screen; true when the safe area is not the whole screen.
  static bool HaveAnsafeArea();
  // Nothing to clear until the engine has a bundle download cache and an asset sweep.
  static void CleanAssetBundlesCache();
  static void ClearUnusedMemory();
};

template <class Seq>
std::ranges::range_value_t<Seq> Utils::GetMin(
    const Seq& values, const std::function<float(const std::ranges::range_value_t<Seq>&)>& key) {
  using T = std::ranges::range_value_t<Seq>;
  T best{};
  if (!key) return best;
  float bestKey = std::numeric_limits<float>::max();
  for (const T& v : values) {
    const float k = key(v);
    if (k < bestKey) {
      bestKey = k;
      best = v;
    }
  }
  return best;
}

template <class Seq>
std::ranges::range_value_t<Seq> Utils::GetMax(
    const Seq& values, const std::function<float(const std::ranges::range_value_t<Seq>&)>& key) {
  using T = std::ranges::range_value_t<Seq>;
  T best{};
  if (!key) return best;
  float bestKey = std::numeric_limits<float>::lowest();
  for (const T& v : values) {
    const float k = key(v);
    if (k > bestKey) {
      bestKey = k;
      best = v;
    }
  }
  return best;
}

}  // namespace DuduverudIzeriv

#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

template <class T>
std::vector<T*> Utils::GetTopComponentsInChildrens(engine::Transform* transform, bool includeInactive) {
  std::vector<T*> list;
  GetTopComponentsInChildrens<T>(transform, list, includeInactive);
  return list;
}

template <class T>
void Utils::GetTopComponentsInChildrens(engine::Transform* transform, std::vector<T*>& list, bool includeInactive) {
  engine::SceneObject& object = transform->GetSceneObject();
  if (!includeInactive && !object.ActiveInHierarchy()) return;
  if (T* component = object.GetComponent<T>()) {
    list.push_back(component);
    return;
  }
  for (engine::Transform* child : transform->Children()) GetTopComponentsInChildrens<T>(child, list, includeInactive);
}

}  // namespace DuduverudIzeriv

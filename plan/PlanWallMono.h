#pragma once
// PlanWallMono: the scene component of one plan wall, on its "WallObject", whose transform is the
// wall's local frame (origin at the centre of the trimmed axis at floor level, +z from N1 toward
// N2, +y up, +x toward the bottom face). It owns the wall's two sides (WallPartMono), the shape
// (straight or curved) with its behaviour and Bezier control point, and the set of windows and
// doors in the wall; it applies the height cut of the wall, measures free distances around wall
// objects and finds the objects near the wall. Lifecycle: OnDestroy asks for an asset unload.
// Main thread only.

#include <array>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "plan/IWallMetrics.h"
#include "plan/PlanArea.h"
#include "scene/box/BoxArea.h"
#include "scene/room/IWallObject.h"

namespace engine {
class Collider;
class SceneObject;
}  // namespace engine

namespace DuduverudIzeriv {

class RoomObject;
class WallPartMono;

class PlanWallMono : public engine::Component, public IWallObjectHost {
 public:
  enum class WallShape : int { Rectangle = 0, Bezier = 1 };
  class InnerShapeBehaviour;
  class RactangleShapeBehaviour;
  class BezierShapeBehaviour;

  // The objects the wall-only view switched off, to be switched on again. Shared by all walls.
  class ObjectsDisabler {
   public:
    ObjectsDisabler() = delete;
    static void EnableDisabledObjects();
    // Hides every room object of the plan not in `objsSet` (members of group objects one by one;
    // none when objsSet is null) and every other wall of `wall`'s floor.
    static void DisableObjectsAndWallsExclude(PlanWallMono* wall, const std::unordered_set<RoomObject*>* objsSet);
    // Switches an active object off and records it; false when it was inactive or recorded.
    static bool DisableObject(engine::SceneObject* go);
    static std::vector<engine::Handle<engine::SceneObject>>& DisabledObjects();
  };

  PlanWallMono();
  ~PlanWallMono() override;

  /* CREATION: throws std::logic_error "Already initialized" on a second call */
  void Initialize(const std::shared_ptr<PlanArea::Wall>& wall, int layer, const std::string& tag);
  WallPartMono* CreateWallPart(int layer, const std::string& tag, bool isPositive);

  std::shared_ptr<PlanArea::Wall> ParentWall() const { return parentWall_.lock(); }
  std::shared_ptr<PlanArea::Wall> Wall() const { return ParentWall(); }
  engine::Transform* Trs() const { return &GetTransform(); }
  WallPartMono* PositivePart() const;
  WallPartMono* NegativePart() const;
  std::array<WallPartMono*, 2> Parts() const { return {PositivePart(), NegativePart()}; }
  // The enumeration value, or -100 before the first SetShape.
  int ShapeValue() const { return shape_; }
  WallShape Shape() const { return static_cast<WallShape>(shape_); }
  InnerShapeBehaviour* ShapeBehaviour() const { return shapeBeh_.get(); }
  // The positive side's renderer is enabled, or else the negative side's.
  bool IsRenderActive() const;

  /* SHAPE */
  // False for the current shape or a value that is no shape; otherwise both sides get new shape
  // objects and the walls around are queued.
  bool SetShape(WallShape s);
  void SwitchShape();
  // Wall-local plan frame (x across, y along, metres from the axis centre); clamped to the wall.
  const engine::Vector2& BezierControl() const { return bezierControl_; }
  void SetBezierControl(const engine::Vector2& v);
  engine::Vector3 BezierControlWorld() const;
  void SetBezierControl(const engine::Vector3& worldPos);

  /* RENDERING AND COLLIDERS */
  // Cuts both sides at value × height above the floor (1: no cut); the colliders follow.
  void SetRenderCull(float value);
  // The wall's renderers join the depth-texture occlusion, when the scene has one.
  void RegisterDynamicOcclusion();
  void SetActiveMeshColliders(bool active);
  void SetActiveRenderers(bool active);

  /* REBUILD, called by the wall's update */
  virtual void OnWallUpdate(PlanArea::Wall& wall);
  void UpdateWallObjects();

  /* WALL OBJECTS: components that implement IWallObject */
  bool AddWallObject(IWallObject* wo) override;
  bool RemoveWallObject(IWallObject* wo) override;
  // Does nothing: the wall keeps its list in AddWallObject and RemoveWallObject, and nothing else
  // follows the count.
  void OnUpdateWallObjectsCount() {}
  std::vector<IWallObject*> WallObjects() const;
  int WallObjectsCount() const { return static_cast<int>(WallObjects().size()); }

  /* DISTANCES AND NEAR OBJECTS */
  // top, bottom (raycasts), right and left (inactive), forward and back (to the wall ends).
  BoxArea::WallSegments GetWallDistances(IWallObject* wo, int layerMask) const override;
  BoxArea::Segment RaycastSegmentOrDefault(const engine::Vector3& lp, const engine::Vector3& dir, float dist,
                                           int layerMask) const;
  std::vector<engine::Collider*> GetCollidersNearWall(const engine::Vector3& camPosition, float boxSize) const;
  std::unordered_set<RoomObject*> GetObjectsNearWall(const engine::Vector3& camPosition, float boxSize) const;
  int ShowOnlyThisWallAndNearObjects(const engine::Vector3& camPosition, float boxSize);

  /* METRICS (plan/WallMetrics.cpp) */
  // The wall's dimension chains, made with the wall; null without a metrics factory.
  IWallSchemeMetrics* SchemeMetrics() const { return m_schemeMetrics.get(); }
  // Turns the chains' labels to the position given, else to the main camera.
  void LookMetricsOnCamera(const engine::Vector3* camPos = nullptr);

  /* OTHER QUERIES */
  WallPartMono* GetWallPartByNormal(const engine::Vector2& localNormal) const;
  engine::Bounds GetWallBounds() const;
  float GetMaxPlinthsDepth() const override;
  void SwitchNodeAnchor();

  /* IWallObjectHost */
  engine::Vector3 GetLocalClosestPointTo(const engine::Vector3& localPoint, engine::Quaternion& tangentRotation,
                                         const engine::Vector3& bExtents) const override;
  float WallWidth() const override;
  engine::Transform* WallTransform() const override { return &GetTransform(); }

 protected:
  void OnDestroy() override;

 private:
  std::weak_ptr<PlanArea::Wall> parentWall_;
  std::array<engine::Handle<WallPartMono>, 2> parts_;
  int shape_ = -100;
  std::unique_ptr<InnerShapeBehaviour> shapeBeh_;
  engine::Vector2 bezierControl_;
  bool initialized_ = false;
  bool initializing_ = false;
  std::vector<engine::Handle<engine::Component>> wallObjects_;
  std::unique_ptr<IWallSchemeMetrics> m_schemeMetrics;
};

}  // namespace DuduverudIzeriv

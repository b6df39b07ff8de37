#pragma once
// WallPartMono: one side of a plan wall, the component on one of the two box objects under the
// wall object. The positive side covers the half between the axis and the bottom face (+x), the
// negative side the half toward the top face. A side owns its mesh (through its shape object), its
// cut-outs (BooleanSurface), a thin box collider plate on its face and a mesh collider that
// follows the cut mesh, its surface controller (WallController), its two plinths and its wall
// panel (plan/WallPartPrimitives.h); it answers its length and area, finds the sides that
// continue it around the wall's corners and corrects physics hits that reach it from behind.
// Lifecycle: OnCreate takes the primitive's parts and adds the mesh collider, the cut-out surface
// and the surface controller. The plinths and the panel (three objects with their meshes and
// surface controllers, hidden at first) are made on first need: when one is shown, read shown
// from a record or asked for (TopPlinth, BottomPlinth, Panel, GetMaxPlinthsDepth); until then
// the side keeps what they need (the placement, the panel's margins) and writes what new hidden
// ones write, so a large plan holds none of its hidden ones. Main thread only.

#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "plan/IWallMetrics.h"
#include "plan/PlanArea.h"
#include "scene/room/IWallRaycastHitFix.h"
#include "scene/room/IWallSurfaceSide.h"

namespace engine {
class BoxCollider;
class Material;
class MeshCollider;
class MeshFilter;
class MeshRenderer;
struct RaycastHit;
}  // namespace engine

namespace DuduverudIzeriv {

class MaterialContainer;
namespace Serialization {
struct WallPartData;
}
namespace Boolean {
class BooleanSurface;
}
class BoxObject;
class PlanWallMono;
class WallController;
class WallShapeBase;

class WallPartMono : public engine::Component, public IWallRaycastHitFix, public IWallSurfaceSide {
 public:
  enum class WallDirection : int { N1 = 0, N2 = 1 };
  // The plinths and the panel (plan/WallPartPrimitives.h).
  class PrimitiveContainer;
  class Plinth;
  class AdditionalPlane;

  WallPartMono();
  ~WallPartMono() override;

  /* SET-UP */
  // Throws std::logic_error "Already initialized" on a second call.
  void Initialize(PlanWallMono* parent, bool isPositive);
  // Null is ignored. The old shape goes with its mesh; the new one's mesh is shown and becomes
  // the uncut mesh of the cut-out surface.
  void SetShape(std::unique_ptr<WallShapeBase> shape);

  /* REBUILD */
  void UpdateWallPart(PlanArea::Wall& wall);
  void UpdateMesh(const engine::Vector2& top, const engine::Vector2& bot, PlanArea::Wall& wall, float hl);
  // The top plinth at the wall top, the bottom one on the floor, both ending on the rays from the
  // axis ends through the face points.
  void UpdatePlinths(const engine::Vector2& top, const engine::Vector2& bot, float wallHeight, float hl);
  void UpdateBoxCollider();
  // Registered cutters look again for their surfaces, the side re-cuts from its uncut mesh and the
  // mesh collider takes the result.
  void BooleanUpdate();
  void UpdateMeshCollider();
  // The edge line between the side's top corners when its face's sizes are enabled (inner for
  // the positive side), else hidden; nothing without an edge line.
  void UpdateMetrics();

  /* SWITCHES */
  // A curved side always takes its mesh collider.
  void SetActiveMeshCollider(bool active);
  // Hidden sides of walls without windows or doors move to "Ignore Raycast".
  void SetActiveMeshRenderer(bool active);
  // The box collider covers the side from the floor up to value × height.
  void SetColliderCull(float value);
  void SetEnableAO(bool enable);
  bool IsWallInsideRoom(const PlanArea::Wall& wall) const;
  void SetPositionForTexture_AO(const engine::Vector3& pos);
  void SetTexturePosTest();
  // Merges vertices closer than 0.0001 (an entry point of plan baking).
  void OnBeforeBakingToAssets();

  /* PROPERTIES */
  PlanWallMono* ParentMono() const;
  std::shared_ptr<PlanArea::Wall> Wall() const;
  bool IsPositive() const { return sign_ > 0.0f; }
  float Sign() const { return sign_; }
  bool IsBezierShape() const;
  WallShapeBase* CurrentShape() const { return currentShape_.get(); }
  // Each makes the plinths and the panel when the side has none yet.
  Plinth* TopPlinth() const;
  Plinth* BottomPlinth() const;
  AdditionalPlane* Panel() const;
  // Whether the plinths and the panel are made.
  bool HasPlinthsAndPanel() const { return additionalPlane_ != nullptr; }
  WallController* FC() const { return fc_.Get(); }
  engine::MeshRenderer* MR() const { return mr_.Get(); }
  engine::MeshFilter* MF() const { return mf_.Get(); }
  engine::BoxCollider* BC() const { return bc_.Get(); }
  engine::MeshCollider* MC() const { return mc_.Get(); }
  Boolean::BooleanSurface* Surface() const { return booleanSurface_.Get(); }
  // Plan coordinates: the wall's normal × -sign, normalised (the positive side looks against it).
  engine::Vector2 LocalNormal() const;
  engine::Vector3 WorldNormal() const;
  const engine::Vector2& LocalTopIntersection() const { return localTopIntersection_; }
  const engine::Vector2& LocalBottomIntersection() const { return localBottomIntersection_; }
  // Metres along the face after mitring.
  float Length() const { return (localTopIntersection_ - localBottomIntersection_).Magnitude(); }
  engine::Vector2 LengthVector() const { return localBottomIntersection_ - localTopIntersection_; }
  engine::Vector2 LocalLengthCenter() const { return (localTopIntersection_ + localBottomIntersection_) * 0.5f; }
  // The face corner at the N2 end (1) or the N1 end (2) at the top of the wall, world space.
  engine::Vector3 WorldCorner1() const;
  engine::Vector3 WorldCorner2() const;
  // Length × wall height, m².
  float Square() const;
  bool InnerMetricksEnabled = true;
  bool OuterMetricksEnabled = true;
  int LayerMaskValue() const { return layerMask_; }

  /* MEASURES (wall objects count for both sides) */
  // The deeper of the two plinths, shown or not.
  float GetMaxPlinthsDepth() const;
  float GetWallObjectsSquare() const;
  float GetSquareExcludeWallObjects() const;
  float GetLengthExcludeWallObjects() const;
  // WorldCorner1 for the wall's N2, WorldCorner2 for N1; false (and zero) for another node.
  bool GetWorldCornerByNode(const PlanArea::Node* node, engine::Vector3& corner) const;

  /* NEIGHBOURING SIDES */
  // Positive when n is the wall's N1, negative when it is N2.
  static float GetWallDirection(const PlanArea::Wall& wall, const PlanArea::Node* n);
  WallPartMono* GetSamePart(const PlanArea::Wall& otherWall, const PlanArea::Node* n, float wDir) const;
  WallPartMono* GetClosestPart(const PlanArea::Node* n, bool clockwise, float wDir, float& angle) const;
  WallPartMono* GetClosestPart(WallDirection dir, float& angle) const;
  WallPartMono* GetClosestPart(WallDirection dir) const;
  WallPartMono* GetOtherSidePart() const;
  // The ring of sides continuing this one around the corners (both sides of an open chain).
  std::vector<WallPartMono*> GetAllRelativeParts() const;

  /* METRICS (plan/WallMetrics.cpp): both do nothing without metrics */
  // The side's length line, made with the side; null without a metrics factory.
  IWallEdgeMetrics* EdgeMetrics() const { return edgeMetrics_.get(); }
  // The room objects within 0.1 of the side's face and along its span.
  std::vector<BoxObject*> ObjectsAtFace(bool onlyEstimated) const;
  // The wall's chains of this side for the plan view or on top of the face in 3D (then only
  // objects that count in the estimate), turned to the main camera.
  void RecalculateMetrics_ForUp2D();
  void RecalculateMetrics_ForUp3D();

  /* RECORDS */
  // The side's first surface material, its plinths and its panel.
  Serialization::WallPartData Serialize() const;
  // Reads a written material into the side's first material, then the plinths and the panel;
  // null does nothing.
  void Deserialize(const Serialization::WallPartData* data);
  // The first material of the surface component on the side's own object; null without one.
  MaterialContainer* FirstMaterial() const;

  /* PICKING */
  // A hit on this side's plate from behind moves to the other side's plate with its normal.
  bool FixWallRaycastHit(engine::RaycastHit& hit) const override;

  /* IWallSurfaceSide */
  bool IsWallDragStatic() const override;
  void SetWallDragStatic(bool locked) override;
  void SetWallShape(int index) override;
  // Through IWallHatching (the plan editor); nothing without it.
  void SelectWallHatching(int index) override;
  void UpdateWindows() override;
  std::vector<engine::SceneObject*> RelativeSideObjects() const override;
  float SideLength() const override { return Length(); }
  float SideHeight() const override;
  float SideSquare() const override { return Square(); }
  float WallObjectsSquare() const override { return GetWallObjectsSquare(); }
  // Makes the plinths and the panel hidden, placed where the side's last rebuild put them, with
  // the margins the side keeps; nothing when they are there or before Initialize.
  void MakePlinthsAndPanel() override;

  // The margins of a new panel, fractions of the wall height and face length.
  static constexpr float kPanelMargin = 0.2f;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  engine::Handle<engine::MeshFilter> mf_;
  engine::Handle<engine::MeshRenderer> mr_;
  engine::Handle<engine::MeshCollider> mc_;
  engine::Handle<engine::BoxCollider> bc_;
  engine::Handle<Boolean::BooleanSurface> booleanSurface_;
  std::unique_ptr<WallShapeBase> currentShape_;
  std::unique_ptr<Plinth> topPlinth_, bottomPlinth_;
  std::unique_ptr<AdditionalPlane> additionalPlane_;
  // Kept for the plinths and the panel while they are not made: the material they take (set
  // when the side has a renderer), the last plinth placement, the panel's margins (top, bottom,
  // left, right, as read).
  engine::Handle<engine::Material> primitivesMaterial_;
  bool primitivesMaterialSet_ = false;
  bool plinthsPlaced_ = false;
  bool primitivesGone_ = false;  // destroyed: nothing is made any more
  engine::Vector2 plinthsTop_, plinthsBottom_;
  float plinthsWallHeight_ = 0.0f, plinthsHalfLength_ = 0.0f;
  float panelMargins_[4] = {kPanelMargin, kPanelMargin, kPanelMargin, kPanelMargin};
  engine::Handle<WallController> fc_;
  engine::Handle<PlanWallMono> parentMono_;
  bool initialized_ = false;
  float sign_ = 1.0f;
  engine::Vector2 localTopIntersection_;
  engine::Vector2 localBottomIntersection_;
  int layerMask_ = 0;
  std::unique_ptr<IWallEdgeMetrics> edgeMetrics_;
};

}  // namespace DuduverudIzeriv

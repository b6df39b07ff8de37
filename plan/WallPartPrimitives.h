#pragma once
// The three extra surfaces of a wall side: the top plinth (cornice), the bottom plinth (skirting)
// and the wall panel, each an engine primitive with its own surface component, hidden until
// switched on and saved with the side. Plinths hang under the wall object and end on the side's
// mitre lines; windows and doors cut them. The panel lies 1 mm in front of the face, sized by
// margins given as fractions of the wall height and of the face length. Main thread only.

#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray2D.h"
#include "engine/math/Vector3.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/scene/Handle.h"
#include "plan/WallPartMono.h"
#include "scene/room/IWallSurfaceSide.h"

namespace engine {
class BoxCollider;
class Mesh;
class MeshFilter;
class SceneObject;
class Transform;
}  // namespace engine

namespace DuduverudIzeriv {

class SurfaceController;
class VolumeScaleGizmo;
namespace Serialization {
struct AdditionalPlaneData;
struct PrimitiveContainerData;
}  // namespace Serialization

class WallPartMono::PrimitiveContainer {
 public:
  // A new primitive named `name` under `parent`, its local placement kept.
  PrimitiveContainer(WallPartMono* parentWPM, const std::string& name, engine::PrimitiveType pType,
                     engine::Transform* parent);
  virtual ~PrimitiveContainer() = default;
  PrimitiveContainer(const PrimitiveContainer&) = delete;
  PrimitiveContainer& operator=(const PrimitiveContainer&) = delete;

  engine::Transform* Trs() const;
  WallPartMono* ParentWPM() const { return parentWPM_.Get(); }
  engine::SceneObject* GO() const { return go_.Get(); }
  engine::MeshFilter* MeshFilter() const { return mf_.Get(); }
  // The surface's furniture component.
  virtual SurfaceController* FC() const = 0;

  // The active flag and the surface's first material.
  void SerializePC(Serialization::PrimitiveContainerData& pc) const;
  // Null changes nothing; a record without a material keeps the surface's material.
  void Deserialize(const Serialization::PrimitiveContainerData* pcd);

 protected:
  engine::Handle<WallPartMono> parentWPM_;
  engine::Handle<engine::SceneObject> go_;
  engine::Handle<engine::MeshFilter> mf_;
};

class WallPartMono::Plinth final : public WallPartMono::PrimitiveContainer {
 public:
  struct VertexWithID {
    engine::Vector3 v;
    int id = 0;  // the vertex's index in the mesh
    VertexWithID(const engine::Vector3& v_, int id_) : v(v_), id(id_) {}
  };
  struct MeshData {
    std::vector<VertexWithID> vertices;
    engine::Bounds bounds;
    MeshData() = default;
    MeshData(std::vector<VertexWithID> vertices_, const engine::Bounds& bounds_)
        : vertices(std::move(vertices_)), bounds(bounds_) {}
  };

  // 0.07 × 0.07 m with the built-in profile, or the plan manager's profile with its own sizes.
  Plinth(WallPartMono* parentWPM, bool active, bool isTop);
  // The plinth's mesh goes at once.
  ~Plinth() override;

  SurfaceController* FC() const override;
  Boolean::BooleanSurface* BS() const { return boolSurface_.Get(); }
  bool IsTop() const { return isTop_; }
  // Metres; a value ≤ 0 (or a current other size ≤ 0) is ignored.
  float Height() const { return m_height; }
  void Height(float value) { SetSize(value, m_depth); }
  float Depth() const { return m_depth; }
  void Depth(float value) { SetSize(m_height, value); }
  void SetSize(float height, float depth);

  // A normalised copy of `m` becomes the plinth's mesh; with bMeshSizes its turned size gives
  // the height (y) and depth (x). Nothing for null.
  void ChangeMesh(engine::Mesh* m, const engine::Quaternion& rotation, bool bMeshSizes);
  // Nothing before the corner rays came once.
  void RecalculateMesh();
  // Placement under the wall object at reference height y (the wall top or the floor).
  void UpdateSize(float y);
  // Ends the plinth on the two corner rays (wall-local plan frame), then cuts it again.
  void UpdateMeshCorners(const engine::Ray2D& topR, const engine::Ray2D& botR);
  const MeshData& OriginalMeshData() const { return originalMeshData_; }
  engine::Mesh* FittedMesh() const;

  // Vertices relative to the bounds centre, turned by rot, then divided by the size measured
  // before the turn (an axis without extent is left as it is).
  static void NormalizeAndRotateMesh(engine::Mesh& mesh, const engine::Quaternion& rot, engine::Vector3& origSize,
                                     bool bInvertY);
  static std::vector<VertexWithID> ProjectVerticesToRay(const std::vector<VertexWithID>& verts, const engine::Ray2D& r,
                                                        float horSign, const engine::Vector3& be, float hw, float depth);

  Serialization::PrimitiveContainerData Serialize() const;

 private:
  bool isTop_;
  float verticalSign_;
  engine::Handle<SurfaceController> fc_;
  MeshData originalMeshData_;
  engine::Handle<engine::BoxCollider> bc_;
  engine::Handle<Boolean::BooleanSurface> boolSurface_;
  engine::Handle<engine::Mesh> mesh_;  // the fitted uncut mesh, owned by the plinth
  engine::Ray2D m_topR, m_botR;
  float m_height = 0.07f;
  float m_depth = 0.07f;
  bool m_bInitialized = false;
};

class WallPartMono::AdditionalPlane final : public WallPartMono::PrimitiveContainer, public IWallPanel {
 public:
  static constexpr float DEFAULT_OFFSET = WallPartMono::kPanelMargin;

  AdditionalPlane(WallPartMono* parentWPM, bool active);
  // Unbinds the selection handlers and the scale handle.
  ~AdditionalPlane() override;

  SurfaceController* FC() const override;

  /* MARGINS: fractions of the wall height (top, bottom) and of the face length (left at the N2
     end, right at the N1 end); each setter keeps it ≥ 0 and its pair's sum ≤ 0.99 */
  float ATop() const { return aTop_; }
  void ATop(float value);
  float ABot() const { return aBot_; }
  void ABot(float value);
  float ALeft() const { return aLeft_; }
  void ALeft(float value);
  float ARight() const { return aRight_; }
  void ARight(float value);
  // max(0, changed), lowered so that it and `opposite` sum to at most 0.99.
  static float Clamp(float changed, float opposite);

  // Fits the panel to the side's face by the margins.
  void UpdateSize();
  // The margins read back from the panel's transform after the user scaled it.
  void UpdateOffsetsByTransfom();
  // The controller's size becomes the world width and height.
  void UpdateSizeDescription();
  engine::Vector3 GetSize() const;
  void SetScale(const engine::Vector3& s);
  void SetScaleX(float value);
  void SetScaleY(float value);
  void SetScaleZ(float value) { (void)value; }
  VolumeScaleGizmo* ScaleHandle() const;

  /* IWallPanel */
  engine::SceneObject* PanelObject() const override { return GO(); }
  // The handles manager's scale handle on the panel; nothing without a handles manager.
  void ShowScaleHandle() override;
  void HideScaleHandle() override;

  Serialization::AdditionalPlaneData Serialize() const;
  // The margins are clamped as the setters would; a record summing above 0.99 keeps the first
  // margin of each pair and lowers the second.
  void Deserialize(const Serialization::AdditionalPlaneData& apd);

 private:
  float aTop_ = DEFAULT_OFFSET;
  float aBot_ = DEFAULT_OFFSET;
  float aLeft_ = DEFAULT_OFFSET;
  float aRight_ = DEFAULT_OFFSET;
  engine::Handle<VolumeScaleGizmo> sh_;
  engine::Handle<SurfaceController> fc_;
  engine::Subscription onSelect_, onDeselect_;
};

}  // namespace DuduverudIzeriv

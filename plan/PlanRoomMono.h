#pragma once
// PlanRoomMono: the scene component on a room's "Room_go": the floor plane "Пол" and the ceiling
// plane "Потолок", each a child with a two-sided mesh of the room's outline, a mesh collider and a
// cut-out surface, made when a cutter first reaches the plane or when asked for (BS). The ceiling
// shows the floor's uncut mesh (nothing changes an uncut mesh, a cut makes a new one) until its
// own is asked for (OwnMesh); an optional point light, an area light placed on request and a reflection
// probe sized to the room. The object hangs under the floor's transform turned 90° about x, so a
// plane's local (x, y) is the plan's (x, y) and local −z points up.
// Lifecycle: OnCreate builds both planes, OnStart (the first frame) makes, when AutoPointLight is
// set, the point light; the probe, switched off and hidden from that frame on, is made when first
// asked for (ReflectProbe or any probe operation), fitted to the room as it stands; OnDestroy
// frees the planes' meshes.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Light;
class Mesh;
class MeshCollider;
class MeshFilter;
class MeshRenderer;
class ReflectionProbe;
class SceneObject;
class Transform;
}  // namespace engine

namespace DuduverudIzeriv {

namespace Boolean {
class BooleanSurface;
}
class MaterialContainer;
class PlanRoom;
class Triangulator;
class WallPartMono;

class PlanRoomMono : public engine::Component {
 public:
  enum class PlaneType : int { Floor = 0, Ceil = 1 };

  // When true, every new room object makes its point light on its first frame (the lights
  // manager's default-point-lights setting).
  static inline bool AutoPointLight = false;

  // One plane: a child object with a mesh filter, renderer, mesh collider and surface component;
  // its cut-out surface comes when first needed (most planes are never cut).
  class RoomPlane {
    friend class PlanRoomMono;

   public:
    RoomPlane() = default;
    RoomPlane(PlanRoomMono& parent, const char* name, PlaneType planeType);
    engine::SceneObject* GO() const;
    // Shows the new uncut mesh (filter, collider, the surface's uncut mesh) without cutting; the
    // previous uncut mesh is destroyed when the plane owned it. `owned` false: the mesh belongs
    // to the other plane of the room, which frees it.
    void ShowUncutMesh(engine::Mesh* newMesh, bool owned);
    // ShowUncutMesh, then the plane cuts again (BooleanUpdate) when it has a surface.
    void RefreshMesh(engine::Mesh* newMesh, bool owned = true);
    // Registered cutters look again for their surfaces and the surface re-cuts.
    void BooleanUpdate();
    // The cut mesh goes to the collider.
    void OnBooleanUpdate(engine::Mesh* mesh);
    // False when already in that state.
    bool SetActive(bool active);
    void SetEnabledShadows(bool enabled);
    // The shown mesh (cut or not).
    engine::Mesh* CurrentMesh() const;
    // The plane's own uncut mesh: a plane showing the other plane's is given a copy of it now.
    engine::Mesh* OwnMesh();
    // The uncut mesh the plane shows, its own or the other plane's.
    engine::Mesh* UncutMesh() const { return mesh_.Get(); }
    engine::MeshRenderer* Renderer() const { return mr_.Get(); }
    engine::MeshCollider* Collider() const { return mc_.Get(); }
    // The cut-out surface, made now when the plane has none yet (null without the plane's object).
    Boolean::BooleanSurface* BS();
    bool HasBS() const { return bs_.Exists(); }
    void Teardown();
    PlaneType Type() const { return type_; }
    // The first material of the surface component on the plane's object; null without one.
    MaterialContainer* FirstMaterial() const;

   private:
    engine::Handle<engine::SceneObject> go_;
    engine::Handle<engine::MeshFilter> mf_;
    engine::Handle<engine::MeshRenderer> mr_;
    engine::Handle<engine::MeshCollider> mc_;
    engine::Handle<Boolean::BooleanSurface> bs_;
    engine::Handle<engine::Mesh> mesh_;  // the uncut mesh, freed with the plane when it owns it
    bool ownsMesh_ = true;
    PlaneType type_ = PlaneType::Floor;
  };

  // Stores the room, puts the object tree on `layer`, tags the planes and shows the ceiling as
  // the room's floor shows ceilings.
  void Initialize(const std::shared_ptr<PlanRoom>& parentRoom, int layer, const std::string& floorTag,
                  const std::string& roofTag);
  // The ceiling plane goes to the floor's height.
  void OnFloorUpdate(const PlanRoom& room);
  // Both planes show the mesh of the triangulated outline, made of the triangulation's own arrays
  // (it is left without them); probe and lights follow.
  void OnTriangulate(Triangulator& triangulator);
  void SetEnableCeilShadows(bool enable);

  /* LIGHTS: every operation does nothing for a light that does not exist */
  // A new "Area_Light" under `parent`, type and intensity left at the engine's defaults.
  static engine::Light* CreateAreaLight(engine::Transform* parent);
  void InitAreaLight(float areaLightIntensity);
  // Straight down, 1 mm above the top of the room's wall bounds, at their centre; the intensity
  // is not applied.
  void UpdateAreaLight(float areaLightIntensity);
  void CreatePointLight();
  // 0.1 m below the top of the wall bounds; range the smaller of the x and z sizes, raised to the
  // height when that is larger.
  void UpdatePointLight();
  void EnablePointLight(bool enable);

  /* REFLECTION PROBE: every operation does nothing without a probe */
  void UpdateReflectionProbe();
  // Renders once, only when the probe is enabled.
  void BakeProbe(int resolution, bool boxProjection);
  void EnableReflectionProbe(bool enable);
  void RebakeProbe(int resolution, bool boxProjection);

  bool IsTransformInsideRoom(const engine::Transform* transform) const;
  // The room's inner wall sides; empty without a room.
  std::vector<WallPartMono*> WallParts() const;
  // The wall chains of the room's sides for the plan view or for 3D, and their labels turned
  // to a camera position (plan/WallMetrics.cpp).
  void RecalculateWallMetrics_ForUp2D() const;
  void RecalculateWallMetrics_ForUp3D() const;
  void LookWallMetricsOnCamera(const engine::Vector3& camPos) const;
  // The room's baked meshes (see PlanRoom::BakeToMesh); null without a room.
  engine::SceneObject* BakeToMesh() const;

  std::shared_ptr<PlanRoom> Room() const { return parentRoom_.lock(); }
  RoomPlane& Floor() { return floor_; }
  RoomPlane& Ceil() { return ceil_; }
  bool CeilShadowsEnabled() const { return ceilShadowsEnabled_; }
  engine::Light* AreaLight() const;
  engine::Light* PointLight() const;
  engine::ReflectionProbe* ReflectProbe() const;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void CreateProbe();
  // Makes the probe the first frame left for later (switched off, hidden, fitted to the room).
  void EnsureProbe();

  std::weak_ptr<PlanRoom> parentRoom_;
  RoomPlane floor_;
  RoomPlane ceil_;
  engine::Handle<engine::ReflectionProbe> reflectProbe_;
  engine::Handle<engine::Light> m_areaLight;
  engine::Handle<engine::Light> m_pointLight;
  bool m_reflectionProbeEnabled = false;
  bool probeDue_ = false;  // started: the probe is made when first asked for
  bool ceilShadowsEnabled_ = false;
};

}  // namespace DuduverudIzeriv

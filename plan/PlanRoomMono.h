#pragma once
// PlanRoomMono: the scene component on a room's "Room_go": the floor plane "Пол" and the ceiling
// plane "Потолок", each a child with its own two-sided mesh of the room's outline. The object hangs
// under the floor's transform turned 90° about x, so a plane's local (x, y) is the plan's (x, y)
// and local −z points up. Lifecycle: OnCreate builds both planes, OnDestroy frees their meshes.

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Mesh;
class MeshFilter;
class MeshRenderer;
class SceneObject;
}  // namespace engine

namespace DuduverudIzeriv {

class PlanRoom;
class Triangulator;

class PlanRoomMono : public engine::Component {
 public:
  enum class PlaneType : int { Floor = 0, Ceil = 1 };

  // One plane: a child object with a mesh filter and renderer.
  class RoomPlane {
   public:
    RoomPlane() = default;
    RoomPlane(PlanRoomMono& parent, const char* name, PlaneType planeType);
    engine::SceneObject* GO() const;
    // Shows the new mesh; the previous one is destroyed.
    void RefreshMesh(engine::Mesh* newMesh);
    // False when already in that state.
    bool SetActive(bool active);
    void SetEnabledShadows(bool enabled);
    engine::Mesh* CurrentMesh() const;
    engine::MeshRenderer* Renderer() const { return mr_.Get(); }
    void Teardown();
    PlaneType Type() const { return type_; }

   private:
    engine::Handle<engine::SceneObject> go_;
    engine::Handle<engine::MeshFilter> mf_;
    engine::Handle<engine::MeshRenderer> mr_;
    engine::Handle<engine::Mesh> mesh_;  // the plane's own mesh, freed with it
    PlaneType type_ = PlaneType::Floor;
  };

  // Stores the room, puts the object tree on `layer`, tags the planes and shows the ceiling as
  // the room's floor shows ceilings.
  void Initialize(const std::shared_ptr<PlanRoom>& parentRoom, int layer, const std::string& floorTag,
                  const std::string& roofTag);
  // The ceiling plane goes to the floor's height.
  void OnFloorUpdate(const PlanRoom& room);
  // Both planes get their own mesh of the triangulated outline.
  void OnTriangulate(const Triangulator& triangulator);
  void SetEnableCeilShadows(bool enable);

  std::shared_ptr<PlanRoom> Room() const { return parentRoom_.lock(); }
  RoomPlane& Floor() { return floor_; }
  RoomPlane& Ceil() { return ceil_; }
  bool CeilShadowsEnabled() const { return ceilShadowsEnabled_; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  std::weak_ptr<PlanRoom> parentRoom_;
  RoomPlane floor_;
  RoomPlane ceil_;
  bool ceilShadowsEnabled_ = false;
};

}  // namespace DuduverudIzeriv

#pragma once
// BooleanSurface: a mesh that cutters (BooleanOperator) may cut. It keeps the uncut mesh given by
// its owner and, when asked, shows the uncut mesh minus the volumes of every registered cutter,
// the faces made by the cut in a second submesh drawn with the shared white holes material.
// Lifecycle: OnCreate takes the first mesh filter and renderer of the object or its children;
// one frame later an object without any collider gets a disabled trigger box; OnDestroy frees
// the cut result it owns. Main thread only.

#include <vector>

#include "engine/core/Event.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Material;
class MeshFilter;
class MeshRenderer;
class MeshCollider;
class Renderer;
}  // namespace engine

namespace DuduverudIzeriv::Boolean {

class BooleanOperator;

class BooleanSurface : public engine::Component {
 public:
  // Raised after every change of the shown mesh, with the new mesh; a failing handler is logged.
  engine::Event<engine::Mesh*> onBooleanUpdate;
  // When set, takes every new shown mesh as its collision mesh, before the handlers of
  // onBooleanUpdate; null stops it. A copy of the surface starts without one, as its event
  // starts without handlers.
  void SetCutCollider(engine::MeshCollider* collider);
  // A cut result renders its cut faces with the holes material; switched off for good by a
  // cutter update that asks for no second material.
  bool addSecondMaterial = true;
  // The uncut mesh; it belongs to the owner, never to the surface.
  engine::Handle<engine::Mesh> originalMesh;
  // Target vertices closer than this (mesh units) are joined for the cut, so a mesh parted by
  // tiny gaps cuts as a closed solid with closing faces; 0 joins none. Wall sides use it.
  float weldTolerance = 0.0f;
  // The layer every cutter searches by default (the box-area manager sets its "AreaBound" layer).
  static inline int intersectionLayer = 0;

  // The shared white material of cut faces, made by the first surface of a world.
  static engine::Material* HolesMaterial();

  engine::Mesh* SharedMesh() const;
  void SetSharedMesh(engine::Mesh* mesh);
  // The shown mesh is the uncut mesh.
  bool IsOriginalMesh() const;
  engine::MeshFilter* MeshFilter() const { return meshFilter_.Get(); }
  engine::MeshRenderer* MeshRenderer() const { return meshRenderer_.Get(); }

  /* CUTTERS: registrations change only through the cutters' intersection updates */
  void AddOperator(BooleanOperator* op);
  void RemoveOperator(BooleanOperator* op);
  // The live registered cutters, in registration order.
  std::vector<BooleanOperator*> Operators() const;
  // Every registered cutter looks again for the surfaces it overlaps.
  void UpdateOperatorsIntersections();

  /* CUTTING: always from the uncut mesh */
  // The brushes are the volume meshes of the registered cutters that have one.
  void BooleanUpdate();
  // Null or empty: the uncut mesh is shown again (nothing happens when it already is). A failed
  // cut is logged and leaves the uncut mesh shown.
  void BooleanUpdate(const std::vector<engine::MeshFilter*>* brushes);
  // Replaces the uncut mesh, nothing else.
  void SwapOriginalMesh(engine::Mesh* mesh) { originalMesh = mesh; }

  void AddSecondMaterialToRenderer(engine::Renderer* r);
  void RemoveSecondMaterialFromRenderer(engine::Renderer* r);
  void InvokeMeshUpdateEvent();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  struct CutCollider {
    CutCollider() = default;
    CutCollider(const CutCollider&) {}
    CutCollider& operator=(const CutCollider&) { return *this; }
    engine::Handle<engine::MeshCollider> target;
  };
  CutCollider cutCollider_;

  void DestroyResult();

  std::vector<engine::Handle<BooleanOperator>> operatorsHash_;
  engine::Handle<engine::MeshFilter> meshFilter_;
  engine::Handle<engine::MeshRenderer> meshRenderer_;
  engine::Handle<engine::Mesh> result_;  // the cut mesh this surface made and owns
};

}  // namespace DuduverudIzeriv::Boolean

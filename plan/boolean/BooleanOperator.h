#pragma once
// BooleanOperator: a cutter, a hidden volume (a unit box, or a copy of a given mesh) under its
// scene object. It finds the surfaces it overlaps by a physics box overlap (an object that makes
// its surface when first reached, see CutSurfaceOnDemand, makes it then), registers on them and
// asks them to re-cut; nothing is cut until its owner asks. Lifecycle: OnCreate makes the box;
// OnDestroy unregisters from every surface and lets it re-cut, so its openings close.

#include <string>
#include <unordered_set>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Component;
class MeshFilter;
class Renderer;
class Transform;
struct Vector3;
}  // namespace engine

namespace DuduverudIzeriv::Boolean {

class BooleanSurface;

class BooleanOperator : public engine::Component {
 public:
  engine::MeshFilter* CubeMF() const { return cubeMF_.Get(); }
  engine::Transform* CubeTRS() const { return boundsCube_.Get(); }
  int AdditionalLayers() const { return m_additionalLayerMask; }
  void SetAdditionalLayers(int mask) { m_additionalLayerMask = mask; }
  // The cut-out creator that made this cutter, when one did.
  engine::Handle<engine::Component> ParentBooleanOperatorCreator;

  // The volume's local scale (metres for the box).
  void SetCubeSize(const engine::Vector3& s);
  // The box gives way to a hidden copy of `mf`'s object at `mf`'s world placement.
  void SetMeshRenderer(engine::MeshFilter* mf);
  // Surfaces on objects with this tag are never registered or cut.
  void AddIgnoreTag(const std::string& tag) { m_ignoreTagsSet.insert(tag); }

  // Registers on the surfaces overlapped now and leaves those it no longer overlaps. Returns the
  // surfaces left plus those registered, each once: every one of them must re-cut.
  std::vector<BooleanSurface*> IntersectionUpdate();
  std::vector<BooleanSurface*> IntersectionUpdate(int layerMask);
  // An intersection update, then every surface it returns re-cuts.
  void BooleanUpdate();
  // The same on `layerMask`; useSecondMaterial false switches the surfaces' holes material off
  // for good.
  void BooleanUpdate(int layerMask, bool useSecondMaterial);

  // The live surfaces this cutter is registered on.
  std::vector<BooleanSurface*> IntersectSurfaces() const;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  std::vector<engine::Handle<BooleanSurface>> intersectSurfaces_;
  engine::Handle<engine::Transform> boundsCube_;
  engine::Handle<engine::MeshFilter> cubeMF_;
  engine::Handle<engine::Renderer> ren_;
  int m_additionalLayerMask = 0;
  std::unordered_set<std::string> m_ignoreTagsSet;
};

}  // namespace DuduverudIzeriv::Boolean

/*
 * Keeps a cutter's volume and its surface registrations in step. An intersection update turns the
 * volume's world placement into a box query, compares the surfaces found with the registered list,
 * and adds or removes this cutter on each surface that changed. A surface builds its brushes from
 * its registered cutters, so registration has to be settled before the re-cut; both boolean
 * updates follow that order, and destruction unregisters before re-cutting too.
 */
#include "plan/boolean/BooleanOperator.h"

#include <algorithm>

#include "core/utils/UtilsQueries.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "plan/boolean/BooleanSurface.h"
#include "plan/boolean/CutSurfaceOnDemand.h"

namespace DuduverudIzeriv::Boolean {

using engine::Vector3;

namespace {

// The surface of an object that makes its own when first reached (a room's plane); none for an
// object whose tag the cutter ignores, since it would never register there.
BooleanSurface* SurfaceOnDemand(engine::Collider& c, const std::unordered_set<std::string>& ignoredTags) {
  engine::SceneObject& go = c.GetSceneObject();
  if (ignoredTags.contains(go.GetTag())) return nullptr;
  // The interface is no component type, so each component is cast in turn; the first source found
  // decides, even when its surface is null.
  for (engine::Component* component : go.GetComponents<engine::Component>())
    if (auto* source = dynamic_cast<CutSurfaceOnDemand*>(component)) return source->CutSurface();
  return nullptr;
}

}  // namespace

void BooleanOperator::OnCreate() {
  // A unit box without collider, hidden: the volume handed to the cuts.
  engine::SceneObject* cube = engine::SceneObject::Create("Cube");
  engine::Transform& t = cube->GetTransform();
  t.SetParent(&GetTransform(), false);
  t.SetLocalPosition(Vector3::Zero());
  t.SetLocalRotation(engine::Quaternion::Identity());
  auto* mf = cube->AddComponent<engine::MeshFilter>();
  mf->SetSharedMesh(engine::PrimitiveMesh::Get(engine::PrimitiveType::Cube));
  auto* renderer = cube->AddComponent<engine::MeshRenderer>();
  renderer->SetEnabled(false);
  boundsCube_ = &t;
  cubeMF_ = mf;
  ren_ = renderer;
}

void BooleanOperator::OnDestroy() {
  // Works on a copy with the list already emptied, so handlers run by a re-cut see no surfaces on
  // this cutter.
  const auto surfaces = intersectSurfaces_;
  intersectSurfaces_.clear();
  for (const auto& h : surfaces) {
    BooleanSurface* s = h.Get();
    if (!s) continue;
    s->RemoveOperator(this);
    s->BooleanUpdate();
  }
}

void BooleanOperator::SetCubeSize(const Vector3& s) {
  if (engine::Transform* t = boundsCube_.Get()) t->SetLocalScale(s);
}

void BooleanOperator::SetMeshRenderer(engine::MeshFilter* mf) {
  if (!mf) return;
  if (engine::Transform* t = boundsCube_.Get()) engine::Object::DestroyImmediate(&t->GetSceneObject());
  engine::SceneObject* copy = engine::SceneObject::Instantiate(mf->GetSceneObject(), nullptr);
  engine::Transform& t = copy->GetTransform();
  t.SetParent(&GetTransform(), true);
  t.SetPositionAndRotation(mf->GetTransform().GetPosition(), mf->GetTransform().GetRotation());
  // The handles move to the copy, so CubeMF hands surfaces the new shape at their next cut.
  boundsCube_ = &t;
  cubeMF_ = copy->GetComponent<engine::MeshFilter>();
  engine::Renderer* r = copy->GetComponentInChildren<engine::Renderer>(true);
  ren_ = r;
  if (r) r->SetEnabled(false);
}

std::vector<BooleanSurface*> BooleanOperator::IntersectSurfaces() const {
  std::vector<BooleanSurface*> out;
  for (const auto& h : intersectSurfaces_)
    if (BooleanSurface* s = h.Get()) out.push_back(s);
  return out;
}

std::vector<BooleanSurface*> BooleanOperator::IntersectionUpdate() {
  const int layer = BooleanSurface::intersectionLayer;
  // Layer 3 gives bit 8, so an additional mask of 1 searches with 9. A layer outside 0 to 31 adds
  // no bit, since it cannot be shifted into the mask.
  return IntersectionUpdate(m_additionalLayerMask | (layer >= 0 && layer < 32 ? static_cast<int>(1u << layer) : 0));
}

std::vector<BooleanSurface*> BooleanOperator::IntersectionUpdate(int layerMask) {
  // Dead handles go first, which lets the loop below call RemoveOperator without a null check.
  std::erase_if(intersectSurfaces_, [](const engine::Handle<BooleanSurface>& s) { return !s.Exists(); });
  std::vector<BooleanSurface*> found;
  if (engine::Transform* t = boundsCube_.Get()) {
    // The query takes half extents: a box scaled 2 x 1 x 0.2 asks with 1 x 0.5 x 0.1. A mesh copy
    // is also searched by its scale, not by its mesh bounds.
    const auto colliders = UtilsQueries::PlatformOverlapBox(t->GetPosition(), t->GetLossyScale() * 0.5f,
                                                            t->GetRotation(), layerMask,
                                                            engine::QueryTriggerInteraction::UseGlobal);
    for (engine::Collider* c : colliders) {
      BooleanSurface* s = c->GetComponentInChildren<BooleanSurface>();
      if (!s) s = SurfaceOnDemand(*c, m_ignoreTagsSet);
      if (s && std::find(found.begin(), found.end(), s) == found.end()) found.push_back(s);
    }
  }
  std::vector<BooleanSurface*> result;
  auto add = [&result](BooleanSurface* s) {
    if (std::find(result.begin(), result.end(), s) == result.end()) result.push_back(s);
  };
  for (auto it = intersectSurfaces_.begin(); it != intersectSurfaces_.end();) {
    BooleanSurface* s = it->Get();
    if (std::find(found.begin(), found.end(), s) == found.end()) {
      // Surfaces left behind join the result as well, as their openings close only when they
      // re-cut without this cutter.
      s->RemoveOperator(this);
      add(s);
      it = intersectSurfaces_.erase(it);
    } else {
      ++it;
    }
  }
  for (BooleanSurface* s : found) {
    const bool listed = std::find(intersectSurfaces_.begin(), intersectSurfaces_.end(), s) != intersectSurfaces_.end();
    // A surface already registered needs no second entry, but it still reaches the result through
    // the last loop, since the volume may have moved within it.
    if (listed || m_ignoreTagsSet.contains(s->GetSceneObject().GetTag())) continue;
    intersectSurfaces_.emplace_back(s);
    s->AddOperator(this);
  }
  for (BooleanSurface* s : IntersectSurfaces()) add(s);
  return result;
}

void BooleanOperator::BooleanUpdate() {
  for (BooleanSurface* s : IntersectionUpdate()) s->BooleanUpdate();
}

void BooleanOperator::BooleanUpdate(int layerMask, bool useSecondMaterial) {
  for (BooleanSurface* s : IntersectionUpdate(layerMask)) {
    if (!useSecondMaterial) s->addSecondMaterial = false;
    s->BooleanUpdate();
  }
}

}  // namespace DuduverudIzeriv::Boolean

// FurnitureController: the hinge side of door facades, its mirroring, and flips.

#include <functional>
#include <memory>
#include <vector>

#include "core/utils/UIExtensions.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "furniture/FurnitureController.h"
#include "furniture/animation/FurnitureAnimation.h"

namespace DuduverudIzeriv {

namespace {

constexpr const char* kNotSkinTag = "NotSkin";

// Every transform below `root`, depth first; a "NotSkin" transform is listed but not descended.
void CollectBelow(engine::Transform& root, std::vector<engine::Transform*>& out) {
  for (std::size_t i = 0; i < root.GetChildCount(); ++i) {
    engine::Transform* child = root.GetChild(i);
    out.push_back(child);
    // A tagged transform is moved by the mirroring as one block, because its children are not
    // listed and simply follow it.
    if (child->GetSceneObject().GetTag() != kNotSkinTag) CollectBelow(*child, out);
  }
}

// The animation stored on the component, else the one on its own scene object (stored then).
FurnitureAnimation* OwnAnimation(FurnitureController& fc) {
  // The handle gives null once the component is gone, and the lookup below then runs again. The
  // result can still be null, so callers must check it.
  if (FurnitureAnimation* a = fc.furAnimation.Get()) return a;
  FurnitureAnimation* a = fc.GetSceneObject().GetComponent<FurnitureAnimation>();
  fc.furAnimation = a;
  return a;
}

// The rotating target of a facade; null when it has none.
std::shared_ptr<AnimationTarget> HingeOf(FurnitureAnimation& animation, IFacadeAttachment& facade) {
  engine::Transform* ref = facade.FacadeRefTransform();
  std::shared_ptr<AnimationTarget> target = animation.GetAnimationTagertByChild(ref);
  // The Exists check is what lets callers dereference target->target without testing it again.
  if (!target || !target->IsRotateY() || !target->target.Exists()) return nullptr;
  return target;
}

}  // namespace

// Works the side out from where each hinge stands relative to its facade, as the room object sees
// it. Without a room object, an animation or a usable hinge the answer stays NotDefined.
FurnitureController::FacadeSide FurnitureController::CheckFacadeSide() {
  std::vector<FurnitureChangeblePart*> facades;
  for (const auto& h : changeblesParts)
    if (FurnitureChangeblePart* p = h.Get(); p && p->IsFacade()) facades.push_back(p);
  if (facades.empty()) return FacadeSide::NotDefined;
  FacadeSide result = FacadeSide::NotDefined;
  IFurnitureRoomObject* ro = GetRoomObject();
  for (FurnitureChangeblePart* part : facades) {
    if (!part->SingleFacade()) continue;
    FurnitureAnimation* animation = OwnAnimation(*this);
    if (!animation) return FacadeSide::NotDefined;
    for (IFacadeAttachment* facade : part->Facades()) {
      if (!facade || !facade->FacadeRefTransform()) continue;
      // Starts as true and is withdrawn only on a disagreement, so a part whose facades have no
      // usable hinge keeps true. SetFacadeSide reads this flag to pick the parts it mirrors.
      part->SameSideFacades = true;
      std::shared_ptr<AnimationTarget> target = HingeOf(*animation, *facade);
      if (!target || !ro) continue;
      const FacadeSide side = ro->RoomRelativeSide(target->target->GetPosition(), *facade->FacadeRefTransform());
      // The first side found becomes the reference for the following facades, including those of
      // later parts.
      if (result == FacadeSide::NotDefined) result = side;
      if (result != side) {
        part->SameSideFacades = false;
        result = FacadeSide::NotDefined;
        break;
      }
    }
  }
  return result;
}

// The measured side is not stored, so while the field is Unknown each call measures again.
FurnitureController::FacadeSide FurnitureController::ResolvedFacadeSide() {
  return facadeSide_ == FacadeSide::Unknown ? CheckFacadeSide() : facadeSide_;
}

void FurnitureController::SetFacadeSide(FacadeSide side) {
  // A side that was never chosen, or one the facades did not agree on, is read off the hinges.
  FacadeSide current = facadeSide_ == FacadeSide::NotDefined ? FacadeSide::Unknown : facadeSide_;
  if (current == FacadeSide::Unknown) current = CheckFacadeSide();
  // Mirroring toggles, so applying the side already in place would throw the hinges over to the
  // opposite one.
  if (side == current) return;
  bool anyFacade = false;
  for (const auto& h : changeblesParts)
    if (const FurnitureChangeblePart* p = h.Get(); p && p->IsFacade()) anyFacade = true;
  if (!anyFacade) return;
  facadeSide_ = side;
  // This call also fills furAnimation, which the per-facade overload reads directly.
  if (!OwnAnimation(*this)) return;
  for (const auto& h : changeblesParts) {
    FurnitureChangeblePart* part = h.Get();
    if (!part || !part->IsFacade() || !part->SameSideFacades) continue;
    for (IFacadeAttachment* facade : part->Facades())
      if (facade) SetFacadeSide(side, facade);
  }
}

// Changes the position only, not rotation or scale. A point at local (0.4, 1, 0) goes to (-0.4, 1,
// 0), and a second call brings it back.
void FurnitureController::MirrorAboutFacade(engine::Transform& t, const engine::Transform& facade) const {
  engine::Vector3 local = facade.InverseTransformPoint(t.GetPosition());
  local.x = -local.x;
  t.SetPosition(facade.TransformPoint(local));
}

void FurnitureController::SetFacadeSide(FacadeSide side, IFacadeAttachment* facadeInterface) {
  (void)side;  // each call mirrors the facade once
  FurnitureAnimation* animation = furAnimation.Get();
  if (!animation || !facadeInterface || !facadeInterface->FacadeRefTransform()) return;
  std::shared_ptr<AnimationTarget> target = HingeOf(*animation, *facadeInterface);
  if (!target) return;
  const engine::Transform& facade = *facadeInterface->FacadeRefTransform();
  // Reset comes before any position is read, so the mirroring starts from the pose it leaves.
  animation->Reset();
  // The turn changes direction with the hinge: 90 becomes -90.
  target->changeValue = -target->changeValue;
  engine::Transform& hinge = *target->target;
  std::vector<engine::Transform*> listed;
  CollectBelow(hinge, listed);
  std::vector<engine::Transform*> parents;
  parents.reserve(listed.size());
  // Parents are noted before the first SetParent, since GetParent would afterwards return the
  // hinge's parent.
  for (engine::Transform* t : listed) parents.push_back(t->GetParent());
  for (engine::Transform* t : listed) {
    // With everything detached to one level, moving one transform no longer carries another along,
    // so each is mirrored exactly once.
    t->SetParent(hinge.GetParent(), true);
    MirrorAboutFacade(*t, facade);
  }
  MirrorAboutFacade(hinge, facade);
  for (std::size_t i = 0; i < listed.size(); ++i) listed[i]->SetParent(parents[i], true);
}

void FurnitureController::ReflectByX() {
  if (IFurnitureRoomObject* ro = GetRoomObject()) ro->RoomFlipX();
  // The side is relative to the room, so it is measured after the flip. Listeners are told even if
  // it came out unchanged.
  facadeSide_ = CheckFacadeSide();
  onUpdateFacadeSide.Invoke(facadeSide_);
}

bool FurnitureController::HaveFacade() const {
  for (const auto& [material, texture] : currentUsedMaterials)
    if (material.find("асад") != std::string::npos || texture.find("фсад") != std::string::npos) return true;
  for (const auto& h : changeblesParts)
    if (const FurnitureChangeblePart* p = h.Get(); p && p->IsFacade()) return true;
  return false;
}

}  // namespace DuduverudIzeriv

/*
 * Connects the inner objects of a module to its furniture controller, both as opening animations
 * and as exchangeable parts. An animation target is created when an object is added and looked up
 * again when the object changes, so that its hinge and carried transforms match the current state.
 * Parts are collected under a group name derived from the object's kind. Nothing is kept here
 * between calls: the state lives in the controller and its animation.
 */
#include "constructors/modules/FurnitureModuleAnimationCreator.h"

#include "constructors/modules/FMFacadeObject.h"
#include "constructors/modules/FMPlanks.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "furniture/FurnitureChangeblePart.h"
#include "furniture/FurnitureController.h"
#include "furniture/animation/AnimationTarget.h"
#include "furniture/animation/FurnitureAnimation.h"

namespace DuduverudIzeriv::Module {

using engine::Vector3;

namespace {
// An object without a skin has no transform to animate, so it counts as having no animation;
// adding can be repeated once the model exists.
FurnitureAnimation* AnimationOf(FurnitureController* fc, FMInnerObject* obj) {
  if (!fc || !obj || !obj->SkinTrs()) return nullptr;
  return fc->FurnAnim();
}

engine::Transform* HandleSkin(const FMFacadeObject* facade) {
  const FMHandleObject* h = facade ? facade->Handle() : nullptr;
  return h ? h->SkinTrs() : nullptr;
}
}  // namespace

bool FurnitureModuleAnimationCreator::AddAnimation(FurnitureController* fc, FMInnerObject* obj) {
  FurnitureAnimation* anim = AnimationOf(fc, obj);
  if (!anim) return false;
  if (auto* facade = dynamic_cast<FMFacadeObject*>(obj)) {
    // The facade of a box is moved by the box's target, so a swing of its own would drive the same
    // skin twice.
    if (!facade->LinkedBox()) anim->AddAnimation(CreateRotationAnimationTarget(*facade));
    return true;
  }
  if (auto* box = dynamic_cast<FMMultiPlanksObject*>(obj)) {
    anim->AddAnimation(CreateMovingAnimationTarget(*box));
    return true;
  }
  return false;
}

void FurnitureModuleAnimationCreator::UpdateAnimation(FurnitureController* fc, FMInnerObject* obj) {
  FurnitureAnimation* anim = AnimationOf(fc, obj);
  if (!anim) return;
  if (auto* facade = dynamic_cast<FMFacadeObject*>(obj)) {
    // The lookup goes by the root scene object, which stays the same when the skin below it is
    // replaced. The new skin is then written into the target that was found.
    if (const auto target = anim->GetAnimationTargertByRootObject(&facade->GetSceneObject())) {
      SetFacadAxis(*target, *facade);
      target->target = facade->SkinTrs();
      if (engine::Transform* handle = HandleSkin(facade)) target->tempChild = handle;
    }
    return;
  }
  if (auto* box = dynamic_cast<FMMultiPlanksObject*>(obj)) {
    const auto target = anim->GetAnimationTagert(box->SkinTrs());
    FMFacadeObject* facade = box->LinkedFacade();
    if (!target || !facade) return;
    // CreateMovingAnimationTarget sets no children, so the facade and its handle slide with the
    // box only after this update has run with a linked facade.
    target->tempChild = facade->SkinTrs();
    if (engine::Transform* handle = HandleSkin(facade)) target->tempChild2 = handle;
  }
}

std::shared_ptr<AnimationTarget> FurnitureModuleAnimationCreator::CreateRotationAnimationTarget(FMFacadeObject& facade) {
  auto target = std::make_shared<AnimationTarget>(facade.SkinTrs(), AnimationType::RotateAround);
  target->RootObject = &facade.GetSceneObject();
  // The angle sits in the y component for upright and horizontal facades alike; SetFacadAxis
  // supplies the axis, the pivot and, through the sign of the speed, the direction.
  target->deltaValue = Vector3(0, kSwingDegrees, 0);
  SetFacadAxis(*target, facade);
  return target;
}

std::shared_ptr<AnimationTarget> FurnitureModuleAnimationCreator::CreateMovingAnimationTarget(FMMultiPlanksObject& box) {
  auto target = std::make_shared<AnimationTarget>(box.SkinTrs(), AnimationType::Move);
  target->RootObject = &box.GetSceneObject();
  // The front of the module faces negative z, so the box opens towards it with a negative travel.
  target->deltaValue = Vector3(0, 0, -kDrawerTravel);
  return target;
}

// The facade's position relative to the carcass chooses the hinge side, so this has to be repeated
// whenever the facade moves or changes its orientation. For an upright facade 0.4 wide with r.x =
// -0.2, the hinge lies 0.2 along GetRight from the pivot and the speed is 1. A facade exactly in
// the middle takes the else branch.
void FurnitureModuleAnimationCreator::SetFacadAxis(AnimationTarget& target, FMFacadeObject& facade) {
  const engine::Transform& t = facade.GetTransform();
  const Vector3 r = facade.GetApproxRelativePosition();
  const Vector3 s = facade.LocalBounds().size();
  const Vector3 p = t.GetPosition();
  Vector3 axis, hinge;
  float speed = 1;
  if (facade.IsHorizontal()) {
    axis = Vector3(1, 0, 0);
    if (r.y > 0) {
      hinge = p + t.GetUp() * (s.y / 2);
      speed = -1;
    } else {
      hinge = p - t.GetUp() * (s.y / 2);
      speed = 1;
    }
  } else {
    axis = Vector3(0, 1, 0);
    if (r.x < 0) {
      hinge = p + t.GetRight() * (s.x / 2);
      speed = 1;
    } else {
      hinge = p - t.GetRight() * (s.x / 2);
      speed = -1;
    }
  }
  target.rotateAroundLocalAxis = axis;
  // The hinge is worked out in world space but stored in the facade's local space, so it stays
  // valid when the whole module is moved or turned.
  target.rotateAroundLocalPoint = t.InverseTransformPoint(hinge);
  target.animationSpeed = speed;
}

/* CHANGEABLE PARTS */

std::string FurnitureModuleChangeblePartsCreator::GroupOf(const FMInnerObject& obj) {
  // The returned text is also the key under which the controller finds a group, so objects share a
  // group only if their texts are identical. Facade types without a case here and other kinds of
  // object yield no group and are not registered.
  if (const auto* facade = dynamic_cast<const FMFacadeObject*>(&obj)) {
    switch (facade->GetFacadeType()) {
      case FacadeType::Top:
        return "Фасады верхние";
      case FacadeType::Bottom:
        return "Фасады нижние";
      case FacadeType::BoxHight:
        return "Фасады для высоких ящиков";
      default:
        return {};
    }
  }
  if (const auto* handle = dynamic_cast<const FMHandleObject*>(&obj))
    return handle->HandleType == HanleTypeEnum::OnBox ? "Ручки для ящиков" : "Ручки для дверок";
  return {};
}

void FurnitureModuleChangeblePartsCreator::OnAddInnerObject(FurnitureController* fc, FMInnerObject* obj) {
  if (!obj) return;
  const std::string group = GroupOf(*obj);
  engine::Transform* skin = obj->SkinTrs();
  if (group.empty() || !skin) return;
  // The object's own transform is the parent and the skin's scene object is the part that can be
  // exchanged.
  AddChangebleParts(fc, group, &obj->GetTransform(), &skin->GetSceneObject());
}

void FurnitureModuleChangeblePartsCreator::AddChangebleParts(FurnitureController* fc, const std::string& groupName,
                                                             engine::Transform* parent, engine::SceneObject* part) {
  if (!fc || !parent) return;
  // The first part of a group creates the group on its parent's scene object; later ones join it.
  // Of three door handles, the first creates the group and the other two are added to it.
  if (FurnitureChangeblePart* existing = fc->GetChangebleParts(groupName)) {
    existing->AddChangeblePart(part, parent);
    return;
  }
  fc->AddChangableParts(
      FurnitureChangeblePart::AddChangebalePartsOnSceneObject(groupName, &parent->GetSceneObject(), part));
}

}  // namespace DuduverudIzeriv::Module

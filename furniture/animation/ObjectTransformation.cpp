/*
 * Sets chosen targets of a TweenAnimation straight to a fraction instead of letting them play.
 * Init finds the room object and the tween and gathers the targets, SetValue applies the fraction
 * to each, and UpdateSkin has the room object's box refitted. SetValueWithDelay joins the two
 * through the task kept in co.
 */
#include "furniture/animation/ObjectTransformation.h"

#include <algorithm>
#include <string>

#include "core/base/Provider.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "furniture/IFurnitureRoomObject.h"
#include "furniture/animation/IAnimationServices.h"
#include "furniture/animation/TweenAnimation.h"

namespace DuduverudIzeriv {

namespace {
constexpr float kRefitDelay = 0.1f;
}  // namespace

void ObjectTransformation::OnStart() {
  if (setAtStart) Init();
}

void ObjectTransformation::OnCloned(const engine::CloneMap& map) {
  // The copy collects the copied tween animation's targets again.
  animationTargets.clear();
  ta = map.Remap(ta);
  ro = map.Remap(ro);
  for (auto& t : targets) t = map.Remap(t);
  // A handle taken over from the original would let the copy's next delayed set stop the
  // original's wait.
  co = {};
}

void ObjectTransformation::Init() {
  // Handles that still resolve are kept, so the Init call in each SetValue does not repeat the
  // search.
  if (!ro.Exists())
    if (IFurnitureRoomObject* room = GetSceneObject().GetComponentInParent<IFurnitureRoomObject>(true))
      ro = &room->RoomComponent();
  if (!ta.Exists()) ta = GetSceneObject().GetComponent<TweenAnimation>();
  TweenAnimation* tween = ta.Get();
  if (!tween) {
    engine::Log::Error("[ObjectTransformation]No tween animation");
    return;
  }
  for (const auto& t : targets) {
    std::shared_ptr<AnimationTarget> found = tween->GetAnimationTarget(t.Get());
    // Init runs again with every value, so a target already collected must not be added twice; a
    // transform the tween has no target for is passed over.
    if (!found || std::find(animationTargets.begin(), animationTargets.end(), found) != animationTargets.end()) continue;
    animationTargets.push_back(found);
    // A locked target gets no tween in TweenAnimation::PlayAdditionalAnimation, so a later play
    // cannot pull the part away from the value set here.
    found->Locked = true;
  }
}

void ObjectTransformation::SetValue(float value) {
  Init();
  for (const auto& t : animationTargets) {
    // A target added by code reads its start and open values before its first move.
    t->Init();
    t->SetPercentValue(value);
  }
  ObjectTrasformationValue = value;
}

void ObjectTransformation::SetValueWithDelay(float value) {
  StopTask(co);
  co = {};
  if (!GetSceneObject().ActiveInHierarchy()) {
    // Nothing hosts a wait on an inactive object: the value and the refit happen at once.
    SetValue(value);
    UpdateSkin();
    return;
  }
  co = StartTask(DelayedSet(engine::Handle<ObjectTransformation>(this), value));
}

engine::Task ObjectTransformation::DelayedSet(engine::Handle<ObjectTransformation> self, float value) {
  // The handle is resolved again after the wait as well, because the component can be destroyed in
  // between.
  if (ObjectTransformation* t = self.Get()) t->SetValue(value);
  co_await engine::WaitForSeconds(kRefitDelay);
  if (ObjectTransformation* t = self.Get()) t->UpdateSkin();
}

void ObjectTransformation::UpdateSkin() {
  engine::Component* room = ro.Get();
  engine::Log::Info("UpdateSkin " + (room ? room->GetSceneObject().GetName() + " (RoomObject)" : std::string()));
  auto* r = dynamic_cast<IFurnitureRoomObject*>(room);
  IAnimatedRoomObjects* rooms = Provider<IAnimatedRoomObjects>::Get();
  if (r && rooms) rooms->RoomSetSizesLikeSkin(*r);
}

}  // namespace DuduverudIzeriv

/*
 * Translates the common animation calls into animator speed, one bool parameter and the closing
 * state. Open and Close only set the animator going; the end comes back when a clip calls OnOpened
 * or OnClosed, which pass it through the two optional events to the furniture animation bound in
 * OnStart. The opened flag pairs these reports.
 */
#include "furniture/animation/AnimatorAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "furniture/animation/FurnitureAnimation.h"

namespace DuduverudIzeriv {

namespace {
constexpr const char* kOpenParameter = "Open";
constexpr const char* kCloseState = "Close";
}  // namespace

void AnimatorAnimation::OnCreate() {
  if (!animator.Exists()) animator = GetSceneObject().GetComponentInChildren<engine::Animator>(true);
}

void AnimatorAnimation::OnStart() {
  FurnitureAnimation* furniture = GetSceneObject().GetComponentInParent<FurnitureAnimation>(true);
  if (!furniture) {
    engine::Log::Error("Furniture animation is null.");
    return;
  }
  // The handlers hold a handle, not the pointer, so an event raised after the furniture animation
  // is gone finds null and does nothing.
  engine::Handle<FurnitureAnimation> bound(furniture);
  if (onStartAnimation)
    onStartAnimation->Add([bound] {
      if (FurnitureAnimation* f = bound.Get()) f->AnimationStart();
    });
  if (onCompleteAnimation)
    onCompleteAnimation->Add([bound] {
      if (FurnitureAnimation* f = bound.Get()) f->AnimationComplete();
    });
}

void AnimatorAnimation::Open() {
  engine::Animator* a = animator.Get();
  if (!a) return;
  // Pause leaves the speed at 0, so opening sets it back to 1 first.
  a->SetSpeed(1);
  a->SetBool(kOpenParameter, true);
}

void AnimatorAnimation::Close() {
  if (engine::Animator* a = animator.Get()) a->SetBool(kOpenParameter, false);
}

void AnimatorAnimation::Stop() {
  if (engine::Animator* a = animator.Get()) a->StopPlayback();
}

void AnimatorAnimation::Reset() {
  engine::Animator* a = animator.Get();
  if (!a) return;
  // Cleared before the jump, so the parameter no longer asks for the open pose once the closing
  // state is entered. The opened flag is left to OnClosed.
  a->SetBool(kOpenParameter, false);
  a->Play(kCloseState, -1, 1);
}

void AnimatorAnimation::Toggle() { engine::Log::Info("Toggle"); }

void AnimatorAnimation::Pause() {
  engine::Animator* a = animator.Get();
  if (!a) return;
  currentSpeed = a->GetSpeed();
  a->SetSpeed(0);
}

void AnimatorAnimation::Rewind() {
  if (engine::Animator* a = animator.Get()) a->SetSpeed(currentSpeed);
}

void AnimatorAnimation::SetTarget(engine::SceneObject* target) {
  (void)target;
  throw NotSupportedError("AnimatorAnimation.SetTarget");
}

void AnimatorAnimation::SyncAnimation(const AnimationSync& animationSync) {
  (void)animationSync;
  throw NotSupportedError("AnimatorAnimation.SyncAnimation");
}

void AnimatorAnimation::LockSyncThisFrame() { throw NotSupportedError("AnimatorAnimation.LockSyncThisFrame"); }

std::vector<std::shared_ptr<AnimationTarget>> AnimatorAnimation::GetAnimationTargets() {
  throw NotSupportedError("AnimatorAnimation.GetAnimationTargets");
}

void AnimatorAnimation::OnOpened() {
  opened = true;
  if (onCompleteAnimation) onCompleteAnimation->Invoke();
  onOpened.Invoke();
}

void AnimatorAnimation::OnClosed() {
  // A report on a piece that has not finished opening is dropped, so listeners hear of one closing
  // per opening.
  if (!opened) return;
  opened = false;
  if (onStartAnimation) onStartAnimation->Invoke();
  onClosed.Invoke();
}

}  // namespace DuduverudIzeriv

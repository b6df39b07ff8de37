/*
 * Keeps the open or closed state of a piece while an IAnimation system does the moving. Open and
 * Close lift the object out of its parent if asked, start the system and set a passing state; the
 * system's events then call AnimationComplete or AnimationStart, which tell the listener, settle
 * the state and put the object back. The playing calls reach the system through System, which runs
 * the set-up if it has not run yet. currentState also holds passing and paused phases, while opend
 * changes only when an end is reached or a reset forces it.
 */
#include "furniture/animation/FurnitureAnimation.h"

#include <utility>

#include "core/base/Provider.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "furniture/FurnitureController.h"
#include "furniture/IFurnitureRoomObject.h"
#include "furniture/animation/AnimatorAnimation.h"
#include "furniture/animation/IAnimationServices.h"
#include "furniture/animation/TweenAnimation.h"

namespace DuduverudIzeriv {

namespace {
// Seconds between Reset and the return to the parent.
constexpr float kAttachAfterResetDelay = 0.1f;
}  // namespace

IAnimation* FurnitureAnimation::AnimatorController() const {
  // The handle holds the component side of the system; the cast crosses to its IAnimation side and
  // gives null for an empty handle.
  return dynamic_cast<IAnimation*>(animatorController.Get());
}

IAnimation* FurnitureAnimation::System() {
  // A call before the first frame runs the set-up first rather than finding no system.
  if (!m_bInitialized) Initialize();
  return AnimatorController();
}

void FurnitureAnimation::OnStart() { Initialize(); }

void FurnitureAnimation::Initialize() {
  if (m_bInitialized) return;
  // Set before the work, so a call that comes back here during the set-up returns instead of
  // adding a second system.
  m_bInitialized = true;
  IAnimation* system = GetSceneObject().GetComponentInChildren<IAnimation>(true);
  if (!system) {
    if (animationSystem == AnimationSystem::Tween) {
      auto* tween = GetSceneObject().AddComponent<TweenAnimation>();
      // An added tween system reports its completions to this animation like one made by
      // CreateTweenAnimation; without that the state would never leave Opening.
      tween->setCallbackAutomaticly = true;
      system = tween;
    } else {
      system = GetSceneObject().AddComponent<AnimatorAnimation>();
    }
  }
  animatorController = &system->AnimationComponent();
  engine::Handle<FurnitureAnimation> self(this);
  system->onAnimation.Add([self](engine::SceneObject* source, const AnimationSync& sync) {
    if (FurnitureAnimation* a = self.Get()) a->OnSystemAnimation(source, sync);
  });
  if (IAnimationActivators* activators = Provider<IAnimationActivators>::Get())
    _animationActivator = activators->BindAnimationActivator(GetSceneObject(), *system);
  // Attach returns the object to the parent it has at this moment.
  currentPerent = GetTransform().GetParent();
}

void FurnitureAnimation::OnCloned(const engine::CloneMap& map) {
  // The copy sets itself up again with its own system.
  m_bInitialized = false;
  animatorController = nullptr;
  _animationActivator = nullptr;
  currentPerent = map.Remap(currentPerent);
  animator = map.Remap(animator);
  animatorAnimation = map.Remap(animatorAnimation);
  // The handle is dropped without stopping its task, because that task was started by the original
  // and works on it.
  attachTask_ = {};
}

void FurnitureAnimation::OnSystemAnimation(engine::SceneObject* source, const AnimationSync& animationSync) {
  // The id given by the system stays when there is no source, room object, provider or non-empty
  // entity id.
  AnimationSync sync = animationSync;
  if (source)
    if (IFurnitureRoomObject* ro = source->GetComponentInParent<IFurnitureRoomObject>(true))
      if (IAnimatedRoomObjects* rooms = Provider<IAnimatedRoomObjects>::Get()) {
        const engine::Guid id = rooms->RoomEntityId(*ro);
        if (!id.IsEmpty()) sync.animationId = id.ToStringD();
      }
  onAnimation.Invoke(sync);
}

/* PLAYING */

void FurnitureAnimation::Open() {
  // Turning back midway is not played: Open during Closing ends closed at once, and another Open
  // is needed to open the piece. PauseClosing is not caught here and plays the opening.
  if (currentState == FurnitureAnimationState::Closing) {
    Reset();
    return;
  }
  Detach();
  if (IAnimation* system = System()) system->Open();
  currentState = FurnitureAnimationState::Opening;
}

void FurnitureAnimation::Close() {
  // Here the jump already gives the wanted end, closed, only without playing it.
  if (currentState == FurnitureAnimationState::Opening) {
    Reset();
    return;
  }
  Detach();
  if (IAnimation* system = System()) system->Close();
  currentState = FurnitureAnimationState::Closing;
}

void FurnitureAnimation::Reset() {
  if (currentState == FurnitureAnimationState::Closed) return;
  Detach();
  if (IAnimation* system = System()) system->Reset();
  if (onStartAnimation) onStartAnimation();
  currentState = FurnitureAnimationState::Closed;
  opend = false;
  // A return still pending from an earlier Reset is cancelled, so at most one is waiting.
  StopTask(attachTask_);
  attachTask_ = {};
  if (GetSceneObject().ActiveInHierarchy()) attachTask_ = StartTask(AttachLater(engine::Handle<FurnitureAnimation>(this)));
}

void FurnitureAnimation::ResetAnimImmidiate() {
  StopTask(attachTask_);
  attachTask_ = {};
  // Taken before the system resets, since its reports can change both values. An opened piece
  // gives false here and one callback at the end; a closed one gets no callback.
  const bool wasClosed = currentState == FurnitureAnimationState::Closed && !opend;
  {
    // What the system reports of its own reset is not told: the jump tells its start once below.
    std::function<void()> start = std::exchange(onStartAnimation, nullptr);
    std::function<void()> stop = std::exchange(onStopAnimation, nullptr);
    if (IAnimation* system = System()) system->Reset();
    onStartAnimation = std::move(start);
    onStopAnimation = std::move(stop);
  }
  currentState = FurnitureAnimationState::Closed;
  opend = false;
  Attach();
  // Told last, so the listener finds the state closed and the object back under its parent.
  if (!wasClosed && onStartAnimation) onStartAnimation();
}

void FurnitureAnimation::RunToStateImmidiate(FurnitureAnimationState state) {
  switch (state) {
    case FurnitureAnimationState::Opend:
    case FurnitureAnimationState::Opening:
    case FurnitureAnimationState::PauseOpening: {
      StopTask(attachTask_);
      attachTask_ = {};
      Detach();
      // The system is called directly, since this class's own Open would turn a closing piece into
      // a reset.
      if (IAnimation* system = System()) {
        // Played forward and completed at once: every part takes its end value now.
        system->Open();
        system->Stop();
      }
      // The completion normally comes through the system's events; a system without them is
      // brought to the same end.
      if (!opend) AnimationComplete();
      // AnimationComplete sets this only for a piece that was not open. One caught while Closing
      // still has opend true, so its state and its return to the parent come from these two lines.
      currentState = FurnitureAnimationState::Opend;
      Attach();
      break;
    }
    case FurnitureAnimationState::Closed:
    case FurnitureAnimationState::Closing:
    case FurnitureAnimationState::PauseClosing:
      ResetAnimImmidiate();
      break;
    default:
      break;
  }
}

// Static, with a handle taken by value: the object may be destroyed during the wait, so it is
// looked up again afterwards.
engine::Task FurnitureAnimation::AttachLater(engine::Handle<FurnitureAnimation> animation) {
  co_await engine::WaitForSeconds(kAttachAfterResetDelay);
  if (FurnitureAnimation* a = animation.Get()) a->AttachAfterReset();
}

void FurnitureAnimation::Pause() {
  if (IAnimation* system = System()) system->Pause();
  // The paused state keeps the direction for Rewind: Opening becomes PauseOpening and later
  // Opening again. Any other state becomes plain Pause, which Rewind leaves unchanged.
  switch (currentState) {
    case FurnitureAnimationState::Opening: currentState = FurnitureAnimationState::PauseOpening; break;
    case FurnitureAnimationState::Closing: currentState = FurnitureAnimationState::PauseClosing; break;
    default: currentState = FurnitureAnimationState::Pause; break;
  }
}

void FurnitureAnimation::Rewind() {
  if (IAnimation* system = System()) system->Rewind();
  if (currentState == FurnitureAnimationState::PauseOpening)
    currentState = FurnitureAnimationState::Opening;
  else if (currentState == FurnitureAnimationState::PauseClosing)
    currentState = FurnitureAnimationState::Closing;
}

void FurnitureAnimation::Stop() {
  // Sets no state itself; an end that the system reports arrives through the callbacks.
  if (IAnimation* system = System()) system->Stop();
}

void FurnitureAnimation::Toggle() {
  // There is no lifting and no passing state here: a toggled piece goes from Closed straight to
  // Opend when the system reports the end.
  if (IAnimation* system = System()) system->Toggle();
}

void FurnitureAnimation::PlayAnimationOnTargetObject(engine::SceneObject* target) {
  // The target has to be set first, because the toggle that follows carries no argument.
  if (IAnimation* system = System()) system->SetTarget(target);
  Toggle();
}

void FurnitureAnimation::ReportTo(engine::Component& system, engine::Event<>& onStart, engine::Event<>& onComplete) {
  FurnitureAnimation* furniture = system.GetSceneObject().GetComponentInParent<FurnitureAnimation>(true);
  if (!furniture) {
    engine::Log::Error("Furniture animation is null.");
    return;
  }
  engine::Handle<FurnitureAnimation> bound(furniture);
  // Each call adds another pair of handlers. A doubled report changes nothing more, because both
  // receivers act only when opend is about to change.
  onStart.Add([bound] {
    if (FurnitureAnimation* f = bound.Get()) f->AnimationStart();
  });
  onComplete.Add([bound] {
    if (FurnitureAnimation* f = bound.Get()) f->AnimationComplete();
  });
}

void FurnitureAnimation::AnimationComplete() {
  // Acts once per opening. The listener runs before the state moves on, so inside it
  // GetCurrentState still gives the old state and Opened gives false.
  if (!opend) {
    if (onStopAnimation) onStopAnimation();
    currentState = FurnitureAnimationState::Opend;
    Attach();
  }
  opend = true;
}

void FurnitureAnimation::AnimationStart() {
  // Despite the name, this handles the end of a closing. With opend false, a closing report
  // changes nothing.
  if (opend) {
    if (onStartAnimation) onStartAnimation();
    currentState = FurnitureAnimationState::Closed;
    Attach();
  }
  opend = false;
}

void FurnitureAnimation::AddAnimation(const TargetPtr& animationTarget) {
  if (IAnimation* system = System()) system->AddAnimation(animationTarget);
}

void FurnitureAnimation::SyncAnimation(engine::Transform* target, int animationType, const std::string& animationId) {
  (void)animationId;
  // Goes to the system directly, past Open and Close, so a replay neither lifts the object nor
  // turns into a reset. Without a target, types other than 0 and 1 play nothing.
  IAnimation* system = System();
  if (!system) return;
  system->LockSyncThisFrame();
  if (target) {
    system->SetTarget(&target->GetSceneObject());
    system->Toggle();
  } else if (animationType == 0) {
    system->Open();
  } else if (animationType == 1) {
    system->Close();
  }
}

/* DETACHING */

void FurnitureAnimation::Detach() {
  if (!detachWhileAnimation) return;
  engine::Transform* parent = GetTransform().GetParent();
  // The search starts at the parent, so a controller on this object itself is not taken; with none
  // above, the object gets a null parent. currentPerent is not touched, so Attach still knows the
  // way back.
  FurnitureController* above = parent ? parent->GetSceneObject().GetComponentInParent<FurnitureController>(true) : nullptr;
  GetTransform().SetParent(above ? &above->GetTransform() : nullptr, true);
}

void FurnitureAnimation::Attach() {
  if (!detachWhileAnimation) return;
  GetTransform().SetParent(currentPerent.Get(), true);
}

void FurnitureAnimation::AttachAfterReset() {
  // If Open ran within the 0.1 s wait, the state is Opening and the object stays lifted for that
  // play.
  if (currentState == FurnitureAnimationState::Closed) Attach();
}

/* TARGETS */

TweenAnimation* FurnitureAnimation::Tween() const {
  // Being const, this lookup cannot run the set-up as System does. An animator system fails the
  // cast and gives null, which the callers pass on as no target.
  if (m_bInitialized) return dynamic_cast<TweenAnimation*>(AnimatorController());
  // Before the set-up the system it will take is the first one below.
  return dynamic_cast<TweenAnimation*>(GetSceneObject().GetComponentInChildren<IAnimation>(true));
}

FurnitureAnimation::TargetPtr FurnitureAnimation::GetAnimationTagert(const engine::Transform* transform) const {
  TweenAnimation* tween = Tween();
  return tween ? tween->GetAnimationTarget(transform) : nullptr;
}

FurnitureAnimation::TargetPtr FurnitureAnimation::GetAnimationTagertByChild(const engine::Transform* transform) const {
  TweenAnimation* tween = Tween();
  return tween ? tween->GetAnimationTargetByChild(transform) : nullptr;
}

FurnitureAnimation::TargetPtr FurnitureAnimation::GetAnimationTargertByRootObject(const engine::SceneObject* object) const {
  TweenAnimation* tween = Tween();
  return tween ? tween->GetAnimationTargetByRootObject(object) : nullptr;
}

void FurnitureAnimation::AttachChildToAnimation(engine::Transform* target, engine::Transform* child) {
  // The argument order turns around here: the carried child goes first.
  if (TweenAnimation* tween = Tween()) tween->AssignChildToAnimation(child, target);
}

FurnitureAnimation* FurnitureAnimation::CreateTweenAnimation(engine::SceneObject& go) {
  auto* animation = go.AddComponent<FurnitureAnimation>();
  // Both components sit on one object, so the search in Initialize finds a system here and adds
  // none.
  auto* tween = go.AddComponent<TweenAnimation>();
  tween->setCallbackAutomaticly = true;
  tween->onStartAnimation = engine::Event<>();
  tween->onCompleteAnimation = engine::Event<>();
  animation->animationSystem = AnimationSystem::Tween;
  return animation;
}

}  // namespace DuduverudIzeriv

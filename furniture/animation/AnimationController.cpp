/*
 * Connects the current furniture animation, the menu's buttons and the synchronisation of
 * animations between users. Menu requests act on the animation held in a handle, then set the
 * buttons to match. Notifications from furniture and lamps arrive through one forwarding function,
 * are remembered and are passed on to listeners. A received notification goes the other way: its
 * id leads to a room object, whose furniture animation or lamp replays it.
 */
#include "furniture/animation/AnimationController.h"

#include "core/base/Provider.h"
#include "core/undo/EntitiesManager.h"
#include "core/utils/UtilsHierarchy.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "furniture/FurnitureController.h"
#include "furniture/IFurnitureRoomObject.h"
#include "furniture/animation/AnimationMenu.h"
#include "furniture/animation/FurnitureAnimation.h"
#include "furniture/animation/IAnimationServices.h"

namespace DuduverudIzeriv {

namespace {

// The delegate the player subscribes with: one identity, so that it can be removed again.
void ForwardNotification(const AnimationSync& sync) {
  // The player is looked up for each notification, and the notification is dropped when there is
  // none.
  if (AnimationController* player = AnimationController::Instance()) player->OnPlayAnimation(sync);
}

// Null covers three cases: an empty id, an unknown id, and an entity that is not a furniture room
// object, which the dynamic_cast filters out.
IFurnitureRoomObject* FindRoomObject(const std::string& id) {
  if (id.empty()) return nullptr;
  return dynamic_cast<IFurnitureRoomObject*>(EntitiesManager::GetObject(std::string_view(id)).Get());
}

}  // namespace

void AnimationController::OnCreate() {
  Singleton<AnimationController>::OnCreate();
  // Hands over a function that looks the player up when called, not a pointer to this instance.
  Provider<IAnimationSyncController>::Set([]() -> IAnimationSyncController* { return AnimationController::inst(); });
}

void AnimationController::OnStart() {
  // The flag keeps a repeated start from subscribing twice, which would deliver each notification
  // twice; OnDestroy relies on it to remove only what was added.
  if (subscribed_) return;
  subscribed_ = true;
  FurnitureAnimation::onAnimation.Add(&ForwardNotification);
  ILightAnimation::onAnimation.Add(&ForwardNotification);
}

void AnimationController::OnDestroy() {
  if (!subscribed_) return;
  subscribed_ = false;
  FurnitureAnimation::onAnimation.Remove(&ForwardNotification);
  ILightAnimation::onAnimation.Remove(&ForwardNotification);
}

FurnitureAnimation* AnimationController::FurAnimation() const { return furAnimation_.Get(); }

void AnimationController::SetAnimationController(FurnitureAnimation* fA) {
  // Stored before the menu is looked for, so that a menu enabled later can find the animation and
  // call this again, as AnimationMenu::OnEnable does. Null clears the current animation and leaves
  // the buttons hidden.
  furAnimation_ = fA;
  AnimationMenu* menu = AnimationMenu::inst();
  if (!menu) return;
  menu->DisableAll();
  if (!fA) return;
  // All buttons are hidden at this point, so each case shows just one. An Opend piece offers only
  // the reverse button, a Closed one only the forward button, and one in motion only pause. The
  // plain Pause state shows none.
  switch (fA->GetCurrentState()) {
    case FurnitureAnimationState::Opening:
    case FurnitureAnimationState::Closing: menu->SetPlay(); break;
    case FurnitureAnimationState::Opend: menu->ActivatePlayBackward(); break;
    case FurnitureAnimationState::Closed: menu->ActivatePlayForward(); break;
    case FurnitureAnimationState::PauseOpening:
    case FurnitureAnimationState::PauseClosing: menu->SetPause(); break;
    case FurnitureAnimationState::Pause: break;
  }
}

void AnimationController::PlayAnimation() {
  FurnitureAnimation* a = furAnimation_.Get();
  if (!a) return;
  a->Open();
  if (AnimationMenu* menu = AnimationMenu::inst()) menu->SetPlayForward();
}

void AnimationController::ReverceAnimation() {
  FurnitureAnimation* a = furAnimation_.Get();
  if (!a) return;
  a->Close();
  if (AnimationMenu* menu = AnimationMenu::inst()) menu->SetPlayBackward();
}

void AnimationController::PauseAnimation() {
  FurnitureAnimation* a = furAnimation_.Get();
  if (!a) return;
  a->Pause();
  if (AnimationMenu* menu = AnimationMenu::inst()) menu->SetPause();
}

// The menu's playButton leads here; SetPlay then swaps that button for pause.
void AnimationController::RewindAnimation() {
  FurnitureAnimation* a = furAnimation_.Get();
  if (!a) return;
  a->Rewind();
  if (AnimationMenu* menu = AnimationMenu::inst()) menu->SetPlay();
}

void AnimationController::StopAnimation() {
  FurnitureAnimation* a = furAnimation_.Get();
  if (!a) return;
  a->Stop();
  if (AnimationMenu* menu = AnimationMenu::inst()) menu->SetPlay();
}

// Sets no buttons itself, unlike the requests above.
void AnimationController::ToggleAnimation() {
  if (FurnitureAnimation* a = furAnimation_.Get()) a->Toggle();
}

// Calls the menu's ActivatePlayForward, which offers the forward button. The menu's own
// SetPlayForward does the opposite and hides it, so the two names must not be confused.
void AnimationController::SetPlayForward() {
  if (AnimationMenu* menu = AnimationMenu::inst()) menu->ActivatePlayForward();
}

void AnimationController::SetPlayBackward() {
  if (AnimationMenu* menu = AnimationMenu::inst()) menu->ActivatePlayBackward();
}

void AnimationController::OnPlayAnimation(const AnimationSync& sync) {
  // Stored before the event is raised, so a listener that reads animationSync sees the new
  // notification.
  animationSync = sync;
  onAnimation.Invoke(sync);
}

void AnimationController::SyncAnimation(const AnimationSync* sync) {
  if (!sync) return;
  IFurnitureRoomObject* ro = FindRoomObject(sync->animationId);
  if (!ro) {
    engine::Log::Error("No room object for animation " + sync->animationId);
    return;
  }
  // Stays null when the notification names no object or the name is not found, and is passed to
  // the furniture animation as it is.
  engine::Transform* target = nullptr;
  if (!sync->targetObjectName.empty())
    target = UtilsHierarchy::FindChildWithNameRecursively(&ro->RoomComponent().GetTransform(), sync->targetObjectName);
  if (FurnitureController* fc = ro->RoomFurnitureController()) {
    // A furniture animation takes precedence; the lamp is looked for only when there is none.
    if (FurnitureAnimation* animation = fc->GetSceneObject().GetComponentInChildren<FurnitureAnimation>()) {
      animation->SyncAnimation(target, sync->animationType, sync->animationId);
      return;
    }
    if (ILightAnimation* lamp = fc->GetSceneObject().GetComponentInChildren<ILightAnimation>()) {
      lamp->SyncLight(*sync);
      return;
    }
  }
  engine::Log::Error("No FurnitureAnimation no LightAnimation " + sync->animationId);
}

void AnimationController::TestSyncAnimation() { SyncAnimation(animationSync ? &*animationSync : nullptr); }

}  // namespace DuduverudIzeriv

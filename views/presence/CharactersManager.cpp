/*
 * Tracks walking avatars in one shared list of handles: the movement components' creation event
 * appends to it, their destruction event erases from it, and lookups scan it from the front,
 * resolving each handle to the RoomObject beside the movement. Online code reaches the same
 * instance through Provider. The stopCharactersAnimation flag carries a global freeze over to
 * avatars that register after it. The takeover path works apart from the list: it moves walking
 * from a model onto a figure's own object, and copies settings before it destroys their source.
 */
#include "views/presence/CharactersManager.h"

#include <algorithm>

#include "core/base/Provider.h"
#include "engine/scene/SceneObject.h"
#include "scene/objects/CharacterRoomObject.h"
#include "scene/room/RoomObject.h"
#include "views/presence/HumanoidIKAnimationController.h"
#include "views/presence/CharacterAnimation.h"
#include "views/presence/CharacterPathfindingInput.h"

namespace DuduverudIzeriv {

namespace {

// Accepts null, so callers can pass `h.Get()` straight in and an expired handle simply yields no
// object. Looks on the movement's own scene object, not on its children.
RoomObject* RoomObjectOf(const CharacterControllerMovement* movement) {
  return movement ? movement->GetSceneObject().GetComponent<RoomObject>() : nullptr;
}

}  // namespace

void CharactersManager::OnCreate() {
  Singleton::OnCreate();
  created_ = CharacterControllerMovement::onCreate.Subscribe([this](CharacterControllerMovement* m) { AddCharacter(m); });
  destroyed_ = CharacterControllerMovement::onDestroy.Subscribe([this](CharacterControllerMovement* m) { RemoveCharacter(m); });
  target_ = CharacterControllerMovement::onSetTargetPosition.Subscribe(
      [this](CharacterControllerMovement* m, engine::Vector3 p, std::string id) { OnSetCharacterTargetPosition(m, p, id); });
  // The callbacks hold a handle instead of `this`, because OnDestroy leaves these Provider entries
  // in place; each request resolves the handle again, and callers must be ready for null.
  Provider<IOnlineCharacters>::Set([handle = engine::Handle<CharactersManager>(this)]() -> IOnlineCharacters* {
    return handle.Get();
  });
  Provider<ICharacterWalkingController>::Set(
      [handle = engine::Handle<CharactersManager>(this)]() -> ICharacterWalkingController* { return handle.Get(); });
}

// The subscribed lambdas capture a raw `this`, so the subscriptions have to end before the object
// does.
void CharactersManager::OnDestroy() {
  created_.Reset();
  destroyed_.Reset();
  target_.Reset();
}

void CharactersManager::AddCharacter(CharacterControllerMovement* movement) {
  if (!movement) return;
  CharacterControllerMovements.emplace_back(movement);
  // The room object is searched for only when somebody listens, here among the children too.
  if (!onCharacterCreated.Empty()) {
    RoomObject* ro = movement->GetSceneObject().GetComponentInChildren<RoomObject>(true);
    if (!ro) return;
    onCharacterCreated.Invoke(ro);
  }
  // StopAllCharacters reaches only avatars already in the list; this line applies the same stop to
  // one that arrives while the flag is set.
  if (stopCharactersAnimation) Freeze(*movement);
}

// Matches by the resolved pointer and erases one entry; an unknown movement changes nothing.
// Erasing keeps the order of the remaining entries, on which the first-match lookups depend.
void CharactersManager::RemoveCharacter(CharacterControllerMovement* movement) {
  const auto found = std::find_if(CharacterControllerMovements.begin(), CharacterControllerMovements.end(),
                                  [movement](const auto& h) { return h.Get() == movement; });
  if (found != CharacterControllerMovements.end()) CharacterControllerMovements.erase(found);
}

void CharactersManager::OnSetCharacterTargetPosition(CharacterControllerMovement* movement, engine::Vector3 position,
                                                     std::string id) {
  onSetCharacterTargetPosition.Invoke(movement, position, id);
}

RoomObject* CharactersManager::GetCharacter(const std::string& characterId) const {
  for (const auto& h : CharacterControllerMovements)
    if (RoomObject* ro = RoomObjectOf(h.Get()); ro && ro->UniqueName() == characterId) return ro;
  return nullptr;
}

// Matches on the user id alone and returns the earliest registered avatar. If a user has A and
// then B registered, the result is A until A is removed, then B; with neither, null.
RoomObject* CharactersManager::GetFreeCharacterForUser(const std::string& userId) const {
  for (const auto& h : CharacterControllerMovements)
    if (RoomObject* ro = RoomObjectOf(h.Get()); ro && ro->UserID() == userId) return ro;
  return nullptr;
}

// Empty for a null movement and for one without a RoomObject on its own object, so a caller must
// test the result before reading either id.
std::optional<CharacterIds> CharactersManager::GetUserIDFromCharacter(const CharacterControllerMovement* movement) const {
  const RoomObject* ro = RoomObjectOf(movement);
  if (!ro) return std::nullopt;
  return CharacterIds{ro->UserID(), ro->UniqueName()};
}

// CharacterAnimation takes precedence: when one is found it handles the stop and the Animator is
// not touched directly. The Animator branch serves models without that component.
void CharactersManager::Freeze(CharacterControllerMovement& movement) {
  if (CharacterAnimation* animation = movement.GetSceneObject().GetComponentInChildren<CharacterAnimation>(true)) {
    animation->StopAllAnimations();
    return;
  }
  if (Animator* animator = movement.GetSceneObject().GetComponentInChildren<Animator>(true)) {
    animator->StopPlayback();
    animator->SetEnabled(false);
  }
}

void CharactersManager::StopAllCharacters() {
  for (const auto& h : CharacterControllerMovements)
    if (CharacterControllerMovement* m = h.Get()) Freeze(*m);
  // From here on AddCharacter consults the flag for new avatars, until UnStopAllCharacters clears
  // it.
  stopCharactersAnimation = true;
}

void CharactersManager::UnStopAllCharacters() {
  for (const auto& h : CharacterControllerMovements)
    if (CharacterControllerMovement* m = h.Get())
      if (CharacterAnimation* animation = m->GetSceneObject().GetComponentInChildren<CharacterAnimation>(true))
        animation->UnStopAllAnimation();
  stopCharactersAnimation = false;
}

// Builds a new vector on each call, so a caller can iterate it while the registry changes. The
// pointers are not owned, and entries without a RoomObject are left out, which is why callers
// dereference them without a null test.
std::vector<RoomObject*> CharactersManager::RegisteredCharacters() {
  std::vector<RoomObject*> out;
  for (const auto& h : CharacterControllerMovements)
    if (RoomObject* ro = RoomObjectOf(h.Get())) out.push_back(ro);
  return out;
}

// False means that the avatar has no pathfinding input and no target was set; the online manager
// turns that into a log entry.
bool CharactersManager::SetCharacterTargetPosition(RoomObject& character, const engine::Vector3& position) {
  CharacterPathfindingInput* input = character.GetSceneObject().GetComponentInChildren<CharacterPathfindingInput>(true);
  if (!input) return false;
  input->SetTargetPosition(position, nullptr);
  return true;
}

bool CharactersManager::PlayReceivedAnimation(RoomObject& character, const std::string& animationId) {
  CharacterAnimation* animation = character.GetSceneObject().GetComponentInChildren<CharacterAnimation>(true);
  if (!animation) return false;
  animation->OnRecievePlayAnimation(animationId);
  return true;
}

// The order matters: the model is shifted and the settings are copied while `source` still exists,
// and only then are the old components destroyed. False means the model had no walking controller
// and nothing was changed.
bool CharactersManager::TakeOverWalkingController(CharacterRoomObject& figure, engine::SceneObject& model) {
  CharacterControllerMovement* source = model.GetComponentInChildren<CharacterControllerMovement>(true);
  if (!source) return false;
  // CopyCharacterController does not copy `center`, so the offset goes into the model's position
  // instead. With a center of (0, 0.9, 0) and a local position of (0, 0, 0), the model ends at (0,
  // -0.9, 0).
  if (const CharacterController* cc = source->CharController())
    model.GetTransform().SetLocalPosition(model.GetTransform().GetLocalPosition() - cc->center);
  CopyCharacterController(figure, *source);
  // Fetched before the next line, since the pointer can no longer be read from `source` once that
  // is destroyed.
  CharacterController* own = source->CharController();
  engine::Object::DestroyImmediate(source);
  if (own) engine::Object::DestroyImmediate(own);
  return true;
}

CharacterControllerMovement* CharactersManager::CopyCharacterController(RoomObject& figure,
                                                                        CharacterControllerMovement& source) {
  engine::SceneObject& go = figure.GetSceneObject();
  CharacterController* cc = go.AddComponent<CharacterController>();
  // Without a character controller on the source, the new one keeps its initial values. The fields
  // are copied one by one, so a further setting that must survive a takeover has to be added to
  // this list.
  if (const CharacterController* from = source.CharController()) {
    cc->height = from->height;
    cc->minMoveDistance = from->minMoveDistance;
    cc->radius = from->radius;
    cc->skinWidth = from->skinWidth;
    cc->slopeLimit = from->slopeLimit;
    cc->stepOffset = from->stepOffset;
  }
  CharacterControllerMovement* mover = go.AddComponent<CharacterControllerMovement>();
  mover->rotateSpeed = source.rotateSpeed;
  mover->moveSpeed = source.moveSpeed;
  engine::SceneObject& model = source.GetSceneObject();
  // The input and the IK controller stay on the model, but must now refer to the figure's new
  // components; otherwise they would keep using the pair that TakeOverWalkingController destroys
  // right after this call.
  if (CharacterPathfindingInput* input = model.GetComponentInChildren<CharacterPathfindingInput>(true)) {
    input->controller = mover;
    input->FollowSelectionOf(figure);
  }
  if (HumanoidIKAnimationController* ik = model.GetComponentInChildren<HumanoidIKAnimationController>(true))
    ik->SetActualController(cc);
  return mover;
}

}  // namespace DuduverudIzeriv

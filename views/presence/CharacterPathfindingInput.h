#pragma once
// CharacterPathfindingInput: click-to-walk of a selected avatar. A press of "Fire1" or "Fire2"
// on a sofa, chair, bed or animated piece starts the action there (sit, lie, reach); on the
// floor it walks the avatar along the navigation mesh (or straight, without pathfinding); on
// the avatar itself it opens the context menu. After a "Fire1" target the selection is reset
// 0.5 s later. The mover is held while the body is placed or the figure is not ready to go.
// The action runs as one task at a time: walk to the standing point, then seat the body, lay
// it down, or reach with the right hand and toggle the piece's animation.
// Lifecycle: OnStart (parts, navigation mesh, agent), OnUpdate, OnDisable and OnDestroy (the
// shared active flag and the cursor picture).

#include <string>

#include "editor/tools/IDoorTriggerReceiver.h"
#include "engine/core/Event.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "views/presence/CharacterAnimation.h"
#include "views/presence/CharacterControllerMovement.h"
#include "views/presence/HumanoidIKAnimationController.h"

namespace DuduverudIzeriv {

class RoomObject;

class CharacterPathfindingInput : public engine::Component, public IDoorTriggerReceiver {
 public:
  enum class AnimAction { SitDown = 0, LieDown = 1, HandAnimate = 2 };

  static constexpr float kStandStillTimeout = 5;  // seconds without progress that end an action
  static constexpr float kStandStillDistance = 0.1f;

  engine::Handle<CharacterControllerMovement> controller;  // own when not set
  float stopThreshold = 0.1f;
  bool m_pathfinding = true;
  bool move = false;
  engine::Vector3 targetPosition;
  bool enableInput = true;
  engine::Handle<engine::NavMeshAgent> m_agent;
  engine::Handle<HumanoidIKAnimationController> m_ikController;
  engine::Handle<CharacterAnimation> m_characterAnimation;
  engine::TaskHandle m_currentActionRoutine;
  static inline bool IsCharacterActive = false;
  // The target point and the entity id text of the object it belongs to, or empty.
  engine::Event<engine::Vector3, std::string> onSetTargetPosition;

  CharacterPathfindingInput() = default;
  // A copy keeps the settings and parts; no task, target or subscription comes along.
  CharacterPathfindingInput(const CharacterPathfindingInput& other);

  RoomObject* RoomObjectMoveTo() const;
  void RoomObjectMoveTo(RoomObject* ro);

  void SetActiveInput(bool active);
  // The click input follows the figure's selection from now on; it starts off.
  void FollowSelectionOf(RoomObject& figure);
  // The public entry (the online mode): the action at the object, or a walk to the point.
  void SetTargetPosition(const engine::Vector3& pos, RoomObject* targetObject);
  void InitNavmeshAgent();
  bool RebuildPlanNavmesh();
  void MoveToPathfinding();
  void OnDoorTriggerEnter(WindowObject* wo) override;

  /* ACTIONS AT OBJECTS */
  // True when the object offers an action; outside check mode it also starts it.
  bool MoveCharacterByTag(RoomObject* ro, bool checkMode);
  void MoveToObjectAndAnimate(RoomObject* ro, AnimAction action);
  void MoveToSit(RoomObject* ro) { MoveToObjectAndAnimate(ro, AnimAction::SitDown); }
  void MoveToLie(RoomObject* ro) { MoveToObjectAndAnimate(ro, AnimAction::LieDown); }
  void MoveAndHand(RoomObject* ro) { MoveToObjectAndAnimate(ro, AnimAction::HandAnimate); }
  // The action an object offers by its catalog item's tag; false for none.
  static bool ActionFor(RoomObject* ro, AnimAction& action);
  // In front of the object, on the navigation mesh; false when there is none.
  bool TryGetPositionForMovement(RoomObject* ro, engine::Vector3& point) const;
  bool TryGetPositionForAction(RoomObject* ro, AnimAction action, engine::Vector3& actionPoint,
                               engine::Vector3& bodyDirection) const;

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void SetTargetPosition(const engine::Vector3& pos);
  bool TryGetFloorHit();
  // Whether the pointer is on the figure itself: its capsule's stand-in box (the figure has no
  // collider of its own) or a collider of its parts, with nothing solid in front.
  bool PointerOnOwnBody() const;
  void WalkStraight();
  engine::Task SetActiveInputTask(bool active);
  engine::Task ResetSelectionLater();
  engine::Task ActionTask(engine::Handle<RoomObject> ro, AnimAction action);
  engine::Task RotateControllerRoutine(float speed, float maxTime, engine::Quaternion rot);

  engine::Handle<RoomObject> roomObjectMoveTo_;
  engine::Subscription moverAnnouncement_;
  engine::Subscription selection_;
};

}  // namespace DuduverudIzeriv

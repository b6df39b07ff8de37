#pragma once
// The avatar's general actions: an action (configured once, started, updated frame by frame until
// it is done, finished), the sequence that plays a list of them one after another, the
// parameters an action takes, and the manager component that carries them on an avatar. The
// concrete kinds (walk, play an animation, take an object, interact with one) have no behaviour
// of their own yet.
// Lifecycle: a sequence's PlaySequenceSync runs as a frame-driven task of the component that
// starts it; the actions themselves keep no scene state.

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"

namespace DuduverudIzeriv {

// What an action is aimed at: an object of the scene and a point.
struct ActionParams {
  engine::Handle<engine::SceneObject> target;
  engine::Vector3 targetPlace;
};

class CharacterAction {
 public:
  virtual ~CharacterAction() = default;

  engine::Event<> onStartAction;
  engine::Event<> onUpdateAction;
  engine::Event<> onFinishAction;

  virtual void StartAction() = 0;
  virtual void FinishAction() = 0;
  virtual void SetDestination(const engine::Vector3& destination) = 0;
  virtual void SetGoalObject(engine::SceneObject* go) = 0;
  virtual engine::Task UpdateAction() = 0;
  virtual bool IsDone() = 0;
};

class CharacterActionsSequence {
 public:
  std::vector<std::shared_ptr<CharacterAction>> characterActionsSequence;

  // Starts each action of the list in its order and waits frame by frame until it is done before
  // the next; ends after the last. A missing entry is passed over.
  engine::Task PlaySequenceSync();
};

class CharacterActionsManager : public engine::Component {};

class CharacterMoveAction {};
class CharacterPlayAnimatioAction {};
class CharacterTakeObjectAction {};
class CharacterInteractWithObject {};

}  // namespace DuduverudIzeriv

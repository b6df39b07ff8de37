#pragma once
// ObjectTransformation: sets the moving parts of a transformable piece (a folding sofa, an
// extending table) to a fraction between closed and open; the parts it drives are no longer
// tweened. Lifecycle: OnStart collects the driven targets when setAtStart is set.

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "furniture/animation/AnimationTarget.h"

namespace engine {
class Transform;
}

namespace DuduverudIzeriv {

class TweenAnimation;

class ObjectTransformation : public engine::Component {
 public:
  // The moving parts it drives.
  std::vector<engine::Handle<engine::Transform>> targets;
  // Set in the model, else the one on its own scene object.
  engine::Handle<TweenAnimation> ta;
  bool setAtStart = true;
  // The driven targets collected, each locked.
  std::vector<std::shared_ptr<AnimationTarget>> animationTargets;
  // The room object above (the component implementing IFurnitureRoomObject).
  engine::Handle<engine::Component> ro;
  // The pending delayed set.
  engine::TaskHandle co;
  // The last value set, 0 to 1.
  float ObjectTrasformationValue = 0;

  // Sets the value now and refits the room object 0.1 s later; a new call restarts the wait.
  void SetValueWithDelay(float value);
  void SetValue(float value);
  // Finds the room object and collects (and locks) the driven targets not yet collected.
  void Init();
  // Logs "UpdateSkin <room object>" and refits the room object's box to its model.
  void UpdateSkin();
  void TestValue0() { SetValue(0); }
  void TestValue025() { SetValue(0.25f); }
  void TestValue05() { SetValue(0.5f); }
  void TestValue0275() { SetValue(0.75f); }
  void TestValue1() { SetValue(1); }

 protected:
  void OnStart() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  static engine::Task DelayedSet(engine::Handle<ObjectTransformation> self, float value);
};

}  // namespace DuduverudIzeriv

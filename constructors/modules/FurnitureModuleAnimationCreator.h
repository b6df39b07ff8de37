#pragma once
// FurnitureModuleAnimationCreator: the open animations of a furniture module in the room, as
// targets of its furniture animation: a facade without a box swings 85 degrees about its outer
// hinge edge, a box (drawer) slides 0.3 m to the front carrying its facade and the facade's
// handle. FurnitureModuleChangeblePartsCreator: facades and handles as changeable parts of the
// module's furniture, in the groups "Фасады верхние", "Фасады нижние", "Фасады для высоких
// ящиков", "Ручки для ящиков" and "Ручки для дверок". Both are class-level only; the factory of
// the module constructor drives them from the area's events. Main thread only.

#include <memory>
#include <string>

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace DuduverudIzeriv {
class AnimationTarget;
class FurnitureController;
}  // namespace DuduverudIzeriv

namespace DuduverudIzeriv::Module {

class FMInnerObject;
class FMFacadeObject;
class FMMultiPlanksObject;

class FurnitureModuleAnimationCreator {
 public:
  static constexpr float kSwingDegrees = 85.0f;
  static constexpr float kDrawerTravel = 0.3f;

  // False for a missing controller, object, furniture animation or skin, and for other kinds than
  // facades and boxes; a facade of a box adds nothing but answers true.
  static bool AddAnimation(FurnitureController* fc, FMInnerObject* obj);
  // The target of the changed object takes its skin (and carried handle and facade) again.
  static void UpdateAnimation(FurnitureController* fc, FMInnerObject* obj);

  static std::shared_ptr<AnimationTarget> CreateRotationAnimationTarget(FMFacadeObject& facade);
  static std::shared_ptr<AnimationTarget> CreateMovingAnimationTarget(FMMultiPlanksObject& box);
  // Hinge on the outer edge: left of the carcass centre speed +1, right -1; a horizontal facade in
  // the upper half hinges at its top (speed -1), else at its bottom (+1).
  static void SetFacadAxis(AnimationTarget& target, FMFacadeObject& facade);
};

class FurnitureModuleChangeblePartsCreator {
 public:
  // The group of the object, or "" for none.
  static std::string GroupOf(const FMInnerObject& obj);
  static void OnAddInnerObject(FurnitureController* fc, FMInnerObject* obj);
  static void AddChangebleParts(FurnitureController* fc, const std::string& groupName, engine::Transform* parent,
                                engine::SceneObject* part);
};

}  // namespace DuduverudIzeriv::Module

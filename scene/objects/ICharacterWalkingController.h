#pragma once
// ICharacterWalkingController: how a figure's room object takes over the walking controller that
// its model brings (the views' avatar registry implements it and hands it through Provider).
// Without one, the model keeps its own controller.

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

class CharacterRoomObject;

class ICharacterWalkingController {
 public:
  virtual ~ICharacterWalkingController() = default;
  // When the model has a walking controller: moves the model so that its controller's centre
  // sits at the figure's origin, puts a copy of the controller on the figure, points the model's
  // click-to-walk and IK at the copy, binds the click input to the figure's selection (off at
  // first) and removes the model's own controller. False when the model has none.
  virtual bool TakeOverWalkingController(CharacterRoomObject& figure, engine::SceneObject& model) = 0;
};

}  // namespace DuduverudIzeriv

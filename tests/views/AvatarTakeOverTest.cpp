// A figure's room object takes over the walking controller its model brings.
#include "content/IBundleCallback.h"
#include "scene/objects/CharacterRoomObject.h"
#include "scene/room/RoomArea.h"
#include "tests/views/AvatarFixture.h"
#include "tests/support/BundleContainers.h"

namespace avatar_test {
namespace {

// The registry and the room stand in the scene before any test body runs, because figures are made
// through the room and looked up through the registry.
class TakeOver : public AvatarFixture {
 protected:
  TakeOver() {
    registry = SceneObject::Create("Characters")->AddComponent<CharactersManager>();
    room = SceneObject::Create("Room area")->AddComponent<RoomArea>();
    room->Init(3, 10, 10, nullptr, false, 0.1f);
  }
  // A model with its own walking controller, click-to-walk and IK, far from the room.
  SceneObject* Model() {
    SceneObject* model = SceneObject::Create("FigureModel");
    model->GetTransform().SetPosition({100, 0, 100});
    auto* cc = model->AddComponent<CharacterController>();
    // The 0.9 comes back in the first test as the skin's local height of -0.9, so that expectation
    // has to follow any change made here.
    cc->center = {0, 0.9f, 0};
    cc->height = 1.7f;
    cc->radius = 0.25f;
    cc->skinWidth = 0.05f;
    cc->stepOffset = 0.2f;
    cc->slopeLimit = 40;
    cc->minMoveDistance = 0.002f;
    model->AddComponent<Animator>();
    model->AddComponent<CharacterAnimation>();
    model->AddComponent<HumanoidIKAnimationController>();
    auto* mover = model->AddComponent<CharacterControllerMovement>();
    // Neither speed equals the 900 and 3 that a mover read from empty text ends up with, so a
    // mover added with its settings left uncopied would fail the test.
    mover->rotateSpeed = 500;
    mover->moveSpeed = 2;
    model->AddComponent<CharacterPathfindingInput>();
    return model;
  }
  CharactersManager* registry = nullptr;
  RoomArea* room = nullptr;
};

TEST_F(TakeOver, TheFigureCarriesACopyOfTheModelsControllerAndItsSelectionDrivesTheInput) {
  CharacterRoomObject* figure = room->CreateNewCharacterObject(RoomObject::ObjectPlacement::Floor, 16);
  Step();
  // The bundle callback is called by hand with a ready container. The checks follow without a
  // frame in between, so the takeover has to be finished when this call returns.
  figure->OnBundleLoaded(testing_support::Container("figure", false, Model()));
  ASSERT_NE(figure->SkinTrs(), nullptr);
  SceneObject& model = figure->SkinTrs()->GetSceneObject();
  EXPECT_NEAR(figure->SkinTrs()->GetLocalPosition().y, -0.9f, 1e-5f);
  EXPECT_EQ(model.GetComponent<CharacterControllerMovement>(), nullptr);
  EXPECT_EQ(model.GetComponent<CharacterController>(), nullptr);

  auto* cc = figure->GetSceneObject().GetComponent<CharacterController>();
  auto* mover = figure->GetSceneObject().GetComponent<CharacterControllerMovement>();
  ASSERT_NE(cc, nullptr);
  ASSERT_NE(mover, nullptr);
  EXPECT_FLOAT_EQ(cc->height, 1.7f);
  EXPECT_FLOAT_EQ(cc->radius, 0.25f);
  EXPECT_FLOAT_EQ(cc->skinWidth, 0.05f);
  EXPECT_FLOAT_EQ(cc->stepOffset, 0.2f);
  EXPECT_FLOAT_EQ(cc->slopeLimit, 40);
  EXPECT_FLOAT_EQ(cc->minMoveDistance, 0.002f);
  EXPECT_FLOAT_EQ(mover->rotateSpeed, 500);
  EXPECT_FLOAT_EQ(mover->moveSpeed, 2);
  // The new mover must drive the capsule on the figure, since the one it had on the model is gone
  // by now.
  EXPECT_EQ(mover->CharController(), cc);

  // The click input stays on the model and only its target changes: it now steers the figure's
  // mover, and it stays off until the figure is selected.
  auto* input = model.GetComponent<CharacterPathfindingInput>();
  EXPECT_EQ(input->controller.Get(), mover);
  EXPECT_FALSE(input->enableInput);
  EXPECT_EQ(model.GetComponent<HumanoidIKAnimationController>()->ActualController(), &figure->GetTransform());
  EXPECT_EQ(registry->GetCharacter(figure->UniqueName()), figure);

  // The event is raised directly, without an editor. A frame has to pass before the input's flag
  // and the static IsCharacterActive show the new state.
  figure->onSelectionChanged.Invoke(true);
  Step();
  EXPECT_TRUE(input->enableInput);
  EXPECT_TRUE(CharacterPathfindingInput::IsCharacterActive);
  figure->onSelectionChanged.Invoke(false);
  Step();
  EXPECT_FALSE(input->enableInput);
  EXPECT_FALSE(CharacterPathfindingInput::IsCharacterActive);
}

TEST_F(TakeOver, AModelWithoutAWalkingControllerIsLeftAsItIs) {
  CharacterRoomObject* figure = room->CreateNewCharacterObject(RoomObject::ObjectPlacement::Floor, 16);
  Step();
  SceneObject* plain = SceneObject::Create("Statue");
  plain->GetTransform().SetPosition({100, 0, 100});
  figure->OnBundleLoaded(testing_support::Container("statue", false, plain));
  EXPECT_EQ(figure->GetSceneObject().GetComponent<CharacterControllerMovement>(), nullptr);
  EXPECT_EQ(figure->GetSceneObject().GetComponent<CharacterController>(), nullptr);
  // Asked directly, the registry answers false for a model that has nothing to take over.
  EXPECT_FALSE(registry->TakeOverWalkingController(*figure, *plain));
}

}  // namespace
}  // namespace avatar_test

/*
 * Drives an avatar through simulated frames and checks where it ends up, which pose it holds and
 * what it logs. Furniture that has to shape the navigation mesh is placed before BuildNavMesh,
 * then the avatar is made and given a target directly, through a furniture action or through
 * simulated mouse clicks. Walking, sitting down and delayed effects advance only while Step or
 * Seconds runs frames, so most results are read after a chosen stretch of simulated time. The
 * click fixtures build on one another: first a camera and an input driver, then a room editor with
 * a selection and a menu counter.
 */
#include "furniture/animation/TweenAnimation.h"
#include "tests/views/AvatarFixture.h"

#include "engine/input/InputDriver.h"
#include "engine/render/Camera.h"
#include "core/base/Provider.h"
#include "editor/IRoomEditorHost.h"
#include "editor/RoomTestGUI.h"
#include "engine/ui/EventSystem.h"

namespace avatar_test {
namespace {

TEST_F(AvatarFixture, AnAvatarWalksAlongTheMeshToAPointAndAnnouncesIt) {
  BuildNavMesh();
  Avatar a = MakeAvatar({0, 0, 0});
  std::vector<std::pair<Vector3, std::string>> announced;
  // The event is a static shared by all movers, and the callback writes into a local by reference.
  // Declared after the vector, the subscription object is destroyed before it.
  auto listen = CharacterControllerMovement::onSetTargetPosition.Subscribe(
      [&](CharacterControllerMovement*, Vector3 p, std::string id) { announced.emplace_back(p, id); });
  // The target is 5 units off (a 3-4-5 triangle), so the figure is still walking after 1 s and has
  // arrived by 4 s.
  a.input->SetTargetPosition({4, 0, 3}, nullptr);
  EXPECT_TRUE(log.Has(engine::LogType::Log, "SetTargetPosition (4.00, 0.00, 3.00)"));
  // No frame has run yet: the announcement is made inside SetTargetPosition. Its id is empty for a
  // bare point, while a walk to furniture carries the piece's unique name.
  ASSERT_EQ(announced.size(), 1u);
  EXPECT_EQ(announced[0].second, "");
  Seconds(1);
  EXPECT_TRUE(a.animator->GetBool("Walk"));
  Seconds(3);
  EXPECT_LT((Flat(a.root->GetTransform().GetPosition()) - Vector3(4, 0, 3)).Magnitude(), 0.45f);
  EXPECT_NEAR(a.root->GetTransform().GetPosition().y, 0, 0.02f);
  EXPECT_FALSE(a.animator->GetBool("Walk"));
}

// No mesh is built here, so the walk can't depend on one. The last check allows the stop threshold
// of 0.1 plus a little rounding.
TEST_F(AvatarFixture, WithoutPathfindingTheAvatarWalksStraightAndStopsWithinTheThreshold) {
  Avatar a = MakeAvatar({0, 0, 0});
  a.input->m_pathfinding = false;
  a.input->SetTargetPosition({2, 0, 1}, nullptr);
  Seconds(2);
  EXPECT_FALSE(a.input->move);
  EXPECT_LE((a.mover->GroundedPosition() - Vector3(2, 0, 1)).Magnitude(), 0.1f + 1e-3f);
}

TEST_F(AvatarFixture, ASofaSeatsTheFigureAndANewTargetGetsItUpFirst) {
  // Turned by 180 degrees, the sofa faces -z, towards the avatar at the origin.
  RoomObject* sofa = Furniture("Sofa", {2, 0.8f, 1}, {0, 0, 3}, 180);
  BuildNavMesh();
  Avatar a = MakeAvatar({0, 0, 0});
  std::string announcedId;
  auto listen = CharacterControllerMovement::onSetTargetPosition.Subscribe(
      [&](CharacterControllerMovement*, Vector3, std::string id) { announcedId = id; });
  // With false as the second argument the action is carried out; with true the call only answers
  // whether there is one.
  ASSERT_TRUE(a.input->MoveCharacterByTag(sofa, false));
  Seconds(3);
  EXPECT_EQ(announcedId, sofa->UniqueName());
  EXPECT_EQ(a.animation->animationState, CurrentCharacterAnimationState::Sitting);
  EXPECT_FALSE(a.animation->ReadyToGo());
  EXPECT_NEAR(a.ik->BodyIkWeight(), 1, 1e-4f);
  // The hips end 0.1 m above the seat, the figure facing from the seat to the standing point.
  const Vector3 hips = a.hips->GetPosition();
  // The sofa is 0.8 high, so the hips are expected at 0.8 + 0.1 = 0.9, over the middle of the
  // seat.
  EXPECT_NEAR(hips.y, 0.9f, 0.02f);
  EXPECT_NEAR(hips.x, 0, 0.05f);
  EXPECT_NEAR(hips.z, 3, 0.05f);
  EXPECT_LT(a.root->GetTransform().GetForward().z, -0.99f);
  // The mover is off while the figure sits, so walking can't pull it from the seat.
  EXPECT_FALSE(a.mover->IsEnabled());

  a.input->SetTargetPosition({-3, 0, 0}, nullptr);
  Seconds(0.5f);
  EXPECT_FALSE(a.mover->IsEnabled());  // the body is still being released
  // The state already reads Standing while the mover is still off. Code that needs to know whether
  // the figure can walk has to ask ReadyToGo, not the state.
  EXPECT_EQ(a.animation->animationState, CurrentCharacterAnimationState::Standing);
  Seconds(5);
  EXPECT_TRUE(a.animation->ReadyToGo());
  EXPECT_LT((Flat(a.root->GetTransform().GetPosition()) - Vector3(-3, 0, 0)).Magnitude(), 0.45f);
}

TEST_F(AvatarFixture, ABedLaysTheFigureDownAlongItsLongerSide) {
  RoomObject* bed = Furniture("Bed", {1.6f, 0.5f, 2.2f}, {0, 0, 4}, 180);
  BuildNavMesh();
  Avatar a = MakeAvatar({0, 0, 0});
  ASSERT_TRUE(a.input->MoveCharacterByTag(bed, false));
  Seconds(3);
  EXPECT_EQ(a.animation->animationState, CurrentCharacterAnimationState::Lying);
  // The longer side is 2.2 along z against 1.6 along x. Either direction along z passes, hence the
  // absolute value.
  EXPECT_GT(std::abs(a.root->GetTransform().GetForward().z), 0.99f);
  // The same 0.1 above the surface as on the sofa: 0.5 + 0.1 = 0.6.
  EXPECT_NEAR(a.hips->GetPosition().y, 0.6f, 0.02f);
}

TEST_F(AvatarFixture, AnUntaggedAnimatedPieceIsReachedForAndToggled) {
  RoomObject* cabinet = Furniture("", {1, 2, 0.6f}, {0, 0, 3}, 180, true);
  BuildNavMesh();
  Avatar a = MakeAvatar({0, 0, 0});
  auto* animation = cabinet->GetSceneObject().GetComponentInChildren<FurnitureAnimation>();
  ASSERT_TRUE(a.input->MoveCharacterByTag(cabinet, false));
  Seconds(3);
  ASSERT_NE(animation, nullptr);
  auto* tween = cabinet->GetSceneObject().GetComponentInChildren<DuduverudIzeriv::TweenAnimation>();
  ASSERT_TRUE(tween && tween->AuthoredTargets().size() == 1);
  EXPECT_TRUE(tween->AuthoredTargets()[0]->CurrentForward);  // toggled open
  // Without a transform to follow, m_localPos holds a world position. The cabinet is 0.6 deep and
  // centred at z = 3, so its near face lies at 3 - 0.3 = 2.7, the depth expected below.
  EXPECT_EQ(a.ik->m_rightHandIk.m_trs.Get(), nullptr);
  EXPECT_NEAR(a.ik->m_rightHandIk.m_fTransitionTime, 0.3f, 1e-5f);
  EXPECT_NEAR(a.ik->m_rightHandIk.m_fMaxIkTime, 0.1f, 1e-5f);
  // The hand goes to the cabinet's box; the figure faces the cabinet.
  EXPECT_NEAR(a.ik->m_rightHandIk.m_localPos.z, 2.7f, 0.05f);
  EXPECT_GT(a.root->GetTransform().GetForward().z, 0.99f);
  EXPECT_EQ(a.animation->animationState, CurrentCharacterAnimationState::Standing);
}

TEST_F(AvatarFixture, TheCatalogTagDecidesTheAction) {
  // Sofa, Chair and Bed need no animation. An empty tag is offered an action only if the piece is
  // animated, and a tag outside the known ones gets none even then.
  struct Case {
    const char* tag;
    bool animated;
    bool offered;
  } cases[] = {{"Sofa", false, true}, {"Chair", false, true}, {"Bed", false, true},
               {"", true, true},       {"", false, false},     {"Lamp", true, false}};
  Avatar a = MakeAvatar({0, 0, 0});
  float x = -10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    // The pieces are 1 wide and 3 apart, at x = -7, -4, -1 and so on up to 8, so they never
    // overlap.
    RoomObject* ro = Furniture(c.tag, {1, 1, 1}, {x += 3, 0, 8}, 0, c.animated);
    EXPECT_EQ(a.input->MoveCharacterByTag(ro, true), c.offered);
  }
  EXPECT_FALSE(a.input->MoveCharacterByTag(nullptr, true));
  RoomObject* bare = area->InstantiateNewBoxObject<RoomObject>(1, 1, 1, nullptr);
  EXPECT_FALSE(a.input->MoveCharacterByTag(bare, true));
  // Asking about all these pieces must not have started an action.
  EXPECT_FALSE(a.input->m_currentActionRoutine.IsRunning());
}

TEST_F(AvatarFixture, AStuckAgentEndsTheActionAfterFiveSecondsAndTheTargetStays) {
  RoomObject* sofa = Furniture("Sofa", {2, 0.8f, 1}, {0, 0, 6}, 180);
  BuildNavMesh();
  // A solid wall the mesh does not know (it has no renderer) blocks the figure.
  SceneObject* wall = SceneObject::Create("Glass");
  // Centred at z = 2.5 and 0.2 thick, the wall has its near face at 2.4, the limit the figure's
  // position is checked against at the end.
  wall->GetTransform().SetPosition({0, 1, 2.5f});
  wall->AddComponent<engine::BoxCollider>()->SetSize({20, 2, 0.2f});
  Avatar a = MakeAvatar({0, 0, 0});
  a.input->MoveToSit(sofa);
  // The readings at 4 s and 7 s lie on both sides of the moment the action gives up. The next test
  // shows that a long walk which keeps advancing is not cut off after five seconds.
  Seconds(4);
  EXPECT_TRUE(a.input->m_currentActionRoutine.IsRunning());
  Seconds(3);
  EXPECT_FALSE(a.input->m_currentActionRoutine.IsRunning());
  EXPECT_EQ(a.animation->animationState, CurrentCharacterAnimationState::Standing);
  // Giving up ends only the action, not the walk. The sofa's front is at 6 - 0.5 = 5.5, and the
  // target stays at the standing point about 0.3 before it, at 5.2.
  EXPECT_TRUE(a.input->move);
  EXPECT_NEAR(a.input->targetPosition.z, 5.2f, 0.1f);
  EXPECT_LT(a.root->GetTransform().GetPosition().z, 2.4f);
}

TEST_F(AvatarFixture, AWalkLongerThanFiveSecondsStillEndsSeated) {
  // The chair is 18 units away, far enough that the walk alone takes over five seconds, which must
  // not be mistaken for being stuck.
  RoomObject* sofa = Furniture("Chair", {1, 0.5f, 1}, {0, 0, 18}, 180);
  BuildNavMesh();
  Avatar a = MakeAvatar({0, 0, 0});
  a.input->MoveToSit(sofa);
  Seconds(9);
  EXPECT_EQ(a.animation->animationState, CurrentCharacterAnimationState::Sitting);
}

TEST_F(AvatarFixture, AnActionWithoutAStandingOrActionPointIsLoggedAndNothingMoves) {
  // Unrotated, this sofa faces away from the avatar with its front at 19.6 + 0.5 = 20.1, and no
  // standing point is found there.
  RoomObject* atEdge = Furniture("Sofa", {2, 0.8f, 1}, {0, 0, 19.6f}, 0);
  RoomObject* noModel = area->InstantiateNewBoxObject<RoomObject>(0.8f, 1, 2, nullptr);
  area->AddBoxObject(noModel);
  noModel->GetTransform().SetPosition({5, 0.4f, 3});
  // Facing the avatar from the open floor, this object gets past the search for a standing point
  // and fails at the next one, for the action point. That is why its message differs.
  noModel->GetTransform().SetRotation(Quaternion::Euler(0, 180, 0));
  BuildNavMesh();
  Avatar a = MakeAvatar({0, 0, 0});
  a.input->MoveToSit(atEdge);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "No Position for movement! " + atEdge->GetSceneObject().GetName()));
  a.input->MoveToSit(noModel);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "No Position for action! " + noModel->GetSceneObject().GetName()));
  Seconds(1);
  // Both calls give up before a target is set, so a full second leaves the figure at its start.
  EXPECT_FALSE(a.input->move);
  EXPECT_LT(a.root->GetTransform().GetPosition().Magnitude(), 1e-3f);
}

TEST_F(AvatarFixture, ADoorReachedMakesTheRightHandReachAheadWithTheFigure) {
  Avatar a = MakeAvatar({0, 0, 0});
  a.input->OnDoorTriggerEnter(nullptr);
  // Unlike the reach for the cabinet, this one hangs on the figure's own transform, so the point 1
  // ahead and 0.9 up travels along as the figure walks. It is set at once, with no frame in
  // between.
  EXPECT_EQ(a.ik->m_rightHandIk.m_trs.Get(), &a.root->GetTransform());
  EXPECT_NEAR(a.ik->m_rightHandIk.m_localPos.z, 1, 1e-4f);
  EXPECT_NEAR(a.ik->m_rightHandIk.m_localPos.y, 0.9f, 1e-4f);
  EXPECT_NEAR(a.ik->m_rightHandIk.m_fTransitionTime, 0.3f, 1e-5f);
}

// The camera hangs 10 above the origin and looks straight down, so the screen centre (500, 400)
// lies over the spot where the tests put the avatar. Camera and driver are given the same screen
// size, or a click would land elsewhere than its ray.
class AvatarClicks : public AvatarFixture {
 protected:
  AvatarClicks() {
    engine::Camera::SetScreenSize(1000, 800);
    drive.SetScreen(1000, 800);
    SceneObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    SceneObject* eye = SceneObject::Create("Main Camera");
    eye->SetTag(engine::kMainCameraTag);
    eye->GetTransform().SetPosition({0, 10, 0});
    eye->GetTransform().SetRotation(Quaternion::Euler(90, 0, 0));
    camera = eye->AddComponent<engine::Camera>();
  }
  // Press and release each get a frame of their own, so that code polling the mouse once a frame
  // can see both.
  void Click(int button, engine::Vector2 at) {
    drive.MoveMouse(at);
    drive.MouseDown(button);
    Step();
    drive.MouseUp(button);
    Step();
  }
  engine::InputDriver drive;
  engine::Camera* camera = nullptr;
};

TEST_F(AvatarClicks, AClickOnTheFloorWalksThereAndAClickAtTheSkyOnlyLogs) {
  BuildNavMesh();
  Avatar a = MakeAvatar({0, 0, 0});
  const engine::Vector3 aim = camera->ScreenPointToRay({800, 400, 0}).GetPoint(10);
  Click(0, {800, 400});
  Seconds(3);
  EXPECT_LT((Flat(a.root->GetTransform().GetPosition()) - Flat(aim)).Magnitude(), 0.45f);

  // Pitched from 90 to -90, the camera looks straight up and its ray finds nothing. The right
  // button is used here, so both buttons are seen to reach the input.
  camera->GetTransform().SetRotation(Quaternion::Euler(-90, 0, 0));
  Click(1, {500, 400});
  EXPECT_TRUE(log.Has(engine::LogType::Warning, "No hit"));
}

TEST_F(AvatarClicks, InputOffTakesNoClicksAndSwitchingIsOneFrameLate) {
  BuildNavMesh();
  Avatar a = MakeAvatar({0, 0, 0});
  // SetActiveInput only asks for the change: the flag keeps its old value until the next frame.
  // Disabling the component, at the end of this test, clears IsCharacterActive at once.
  a.input->SetActiveInput(false);
  EXPECT_TRUE(a.input->enableInput);
  Step();
  EXPECT_FALSE(a.input->enableInput);
  EXPECT_FALSE(CharacterPathfindingInput::IsCharacterActive);
  // The same click makes the avatar walk in the test before, so standing still here comes from the
  // input being off.
  Click(0, {800, 400});
  Seconds(1);
  EXPECT_LT(a.root->GetTransform().GetPosition().Magnitude(), 1e-3f);
  a.input->SetActiveInput(true);
  Step();
  EXPECT_TRUE(CharacterPathfindingInput::IsCharacterActive);
  a.input->SetEnabled(false);
  EXPECT_FALSE(CharacterPathfindingInput::IsCharacterActive);
}

class MenuHost : public IRoomEditorHost {
 public:
  int menus = 0;
  void ShowContextMenu(CircleButtons, FurnitureController*) override { ++menus; }
};

// With the room editor: its selection, which a left click resets half a second after a target.
class AvatarSelection : public AvatarClicks {
 protected:
  AvatarSelection() {
    // The host is given to the provider before the editor component is created.
    Provider<IRoomEditorHost>::Set([this]() -> IRoomEditorHost* { return &host; });
    editor = SceneObject::Create("Editor")->AddComponent<RoomTestGUI>();
  }
  // The provider outlives the fixture and its lambda captures this, so it is cleared before the
  // host member is destroyed.
  ~AvatarSelection() override { Provider<IRoomEditorHost>::Set(nullptr); }
  MenuHost host;
  RoomTestGUI* editor = nullptr;
};

TEST_F(AvatarSelection, ALeftClickTargetDeselectsHalfASecondLaterAndARightClickKeepsTheSelection) {
  BuildNavMesh();
  Avatar a = MakeAvatar({0, 0, 0});
  RoomObject* selected = area->InstantiateNewBoxObject<RoomObject>(1, 1, 1, nullptr);
  editor->CurrentRoomObject = selected;
  // A right click sets a target too, but a full second later the selection is still there.
  Click(1, {800, 400});
  EXPECT_TRUE(a.input->move);
  Seconds(1);
  EXPECT_EQ(editor->CurrentRoomObject.Get(), selected);
  Click(0, {300, 400});
  // The readings at 0.3 s and 0.7 s lie on both sides of the half second after which the selection
  // is dropped.
  Seconds(0.3f);
  EXPECT_EQ(editor->CurrentRoomObject.Get(), selected);
  Seconds(0.4f);
  EXPECT_EQ(editor->CurrentRoomObject.Get(), nullptr);
}

TEST_F(AvatarSelection, AClickOnTheAvatarItselfOpensTheMenuAndDoesNotMoveIt) {
  // The program's figure has no collider: its capsule stands for it; a test body may carry a box.
  for (const bool withCollider : {false, true}) {
    SCOPED_TRACE(withCollider ? "a collider on the figure" : "the capsule alone");
    BuildNavMesh();
    Avatar a = MakeAvatar({0, 0, 0});
    if (withCollider) {
      a.root->AddComponent<engine::BoxCollider>()->SetSize({0.6f, 1.8f, 0.6f});
      // A box 1.8 high centred at 0.9 reaches from the floor to 1.8, around the standing figure.
      a.root->GetComponent<engine::BoxCollider>()->SetCenter({0, 0.9f, 0});
    }
    RoomObject* selected = area->InstantiateNewBoxObject<RoomObject>(1, 1, 1, nullptr);
    editor->CurrentRoomObject = selected;
    host.menus = 0;
    // The screen centre is straight above the avatar. The wait of 1 s is longer than the half
    // second a deselection takes, so a wrongly accepted target would show in the selection as
    // well.
    Click(0, {500, 400});
    Seconds(1);
    EXPECT_EQ(host.menus, 1);
    EXPECT_FALSE(a.input->move);
    EXPECT_LT(a.root->GetTransform().GetPosition().Magnitude(), 1e-3f);
    EXPECT_EQ(editor->CurrentRoomObject.Get(), selected);
    // Beside the figure the floor takes the click: a walk, no menu.
    Click(0, {800, 400});
    // A short wait, so that the figure is still under way when move is read.
    Seconds(0.2f);
    EXPECT_EQ(host.menus, 1);
    EXPECT_TRUE(a.input->move);
    // Both objects go at once, so the second round doesn't find the first round's figure under its
    // click.
    engine::Object::DestroyImmediate(a.root);
    engine::Object::DestroyImmediate(&selected->GetSceneObject());
    Step();
  }
}

}  // namespace
}  // namespace avatar_test

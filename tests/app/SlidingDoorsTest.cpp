// A free-standing sliding-door set in a room project, in the program itself (its start scene,
// headless): the project is saved, the program started again on the same data folder opens it
// through the projects front, and a click on the first door (scripted mouse input) slides it
// open, as the screenshots show; a click on the third door, on the same rail, whose open place
// the first door now takes, moves nothing; a second click on the first door closes it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "constructors/cupboard/doors/CDCDoorAnimation.h"
#include "constructors/cupboard/doors/CDCDoorObject.h"
#include "constructors/cupboard/doors/CupboardDoorsConstuctor.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PointerPress.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "scene/objects/ConstructorRoomObject.h"
#include "scene/room/RoomArea.h"
#include "tests/support/TempDir.h"
#include "ui/toolkit/CustomInput.h"
#include "tests/support/start/RoomProjects.h"
#include "tests/support/start/StartSceneFixture.h"

namespace {

using namespace DuduverudIzeriv;
using DuduverudIzeriv::Cupboard::Doors::CDCDoorObject;
using DuduverudIzeriv::Cupboard::Doors::CupboardDoorsConstuctor;
using testing_support::StartSceneFixture;

constexpr const char* kProject = "Шкаф-купе";

CupboardDoorsConstuctor* TheDoorSet() {
  for (ConstructorRoomObject* o : engine::World::Current().FindObjectsOfType<ConstructorRoomObject>())
    if (auto* set = dynamic_cast<CupboardDoorsConstuctor*>(o->CDConstructor())) return set;
  return nullptr;
}

// Where the middle of a door's front is on the screen.
engine::Vector3 OnScreen(const CDCDoorObject& door) {
  const engine::Camera* camera = engine::Camera::GetMain();
  return camera->WorldToScreenPoint(door.GetTransform().GetPosition());
}

std::string Click(const engine::Vector3& at) {
  const std::string x = std::to_string(static_cast<int>(at.x)), y = std::to_string(static_cast<int>(at.y));
  return "move " + x + " " + y + "\nwait 1\ndown 0\nwait 1\nup 0\n";
}

// Puts the pointer on the point and waits, as a person does, until nothing of the interface (a
// loading line, a message) lies over it, then clicks.
void ClickWhenFree(StartSceneFixture& program, const engine::Vector3& at) {
  program.Play("move " + std::to_string(static_cast<int>(at.x)) + " " + std::to_string(static_cast<int>(at.y)) + "\n", 2);
  EXPECT_TRUE(testing_support::StepFramesUntil(program, [] { return !CustomInput::IsPointerOverUI(); }, 60))
      << "the interface leaves the door free";
  program.Play(Click(at), 40);  // 0.4 s slide at 2 m/s, with time to spare
}

// The collider under a screen point, as a press there finds it.
engine::SceneObject* PressedAt(const engine::Vector3& at) {
  const engine::Camera* camera = engine::Camera::GetMain();
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(camera->ScreenPointToRay(at), hit, camera->GetFarClipPlane(), camera->GetCullingMask(),
                                engine::QueryTriggerInteraction::Ignore))
    return nullptr;
  return engine::PointerPressRouter::PressTarget(*hit.GetCollider());
}

// A screen rectangle of `half` pixels around a point.
float Changed(const engine::Texture2D& a, const engine::Texture2D& b, const engine::Vector3& at, int hx, int hy) {
  const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
  return testing_support::ChangedShare(a, b, x - hx, y - hy, x + hx, y + hy, 2);
}

TEST(SlidingDoors, AClickSlidesADoorOfAnOpenedProjectAndTheNextDoorOnItsRailStays) {
  testing_support::TempDir data;
  ASSERT_NO_FATAL_FAILURE(testing_support::SaveARoomProject(
      data.Path(), kProject, [](StartSceneFixture&, RoomArea& area, int objectsLayer) {
        // 2.4 m wide, 2.2 m high, two rails in 10 cm: the factory the start scene handed makes it.
        ConstructorRoomObject* set = area.CreateNewCDConstructorRoomObject(
            2.2f, 0.1f, 2.4f, objectsLayer, RoomObject::ObjectPlacement::Floor, 3, nullptr, nullptr, nullptr);
        ASSERT_NE(set->CDConstructor(), nullptr);
      }));
  // Started again: the project opened by its name through the projects front.
  StartSceneFixture program(data.Path());
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(5);
  ASSERT_EQ(TheDoorSet(), nullptr);
  testing_support::OpenTheProject(program, kProject);
  CupboardDoorsConstuctor* set = TheDoorSet();
  ASSERT_NE(set, nullptr) << "the opened project holds the door set";
  ASSERT_EQ(set->DoorsCount(), 3);
  program.Play("move 1878 1050\nwait 1\ndown 0\nwait 1\nup 0\n", 20);  // to the 3D view
  testing_support::SettleQualityMeasurement(program);  // the 3D view's pieces are counted too
  CDCDoorObject* door0 = set->Doors()[0];
  CDCDoorObject* door2 = set->Doors()[2];
  const engine::Vector3 closed0 = door0->GetTransform().GetLocalPosition();
  const engine::Vector3 closed2 = door2->GetTransform().GetLocalPosition();
  const engine::Vector3 at0 = OnScreen(*door0), at2 = OnScreen(*door2);
  const int halfDoor = static_cast<int>(std::fabs(at0.x - at2.x) / 4);  // doors 0 and 2 are two widths apart
  ASSERT_GT(halfDoor, 20) << "the doors are seen";
  ASSERT_EQ(PressedAt(at0), &door0->GetSceneObject()) << "the pointer is over door 0";

  const engine::Texture2D before = program.Shot();
  ClickWhenFree(program, at0);
  const engine::Texture2D opened = program.Shot();
  EXPECT_TRUE(door0->DoorAnim()->isOpen);
  EXPECT_NEAR((door0->GetTransform().GetLocalPosition() - closed0).Magnitude(), door0->Width(), 1e-3f);
  EXPECT_GT(Changed(before, opened, at0, halfDoor / 2, halfDoor), 0.5f) << "door 0's place is free";

  // Door 2 would open onto the place door 0 took: the click reaches it and moves nothing.
  ASSERT_EQ(PressedAt(at2), &door2->GetSceneObject()) << "the pointer is over door 2";
  ClickWhenFree(program, at2);
  const engine::Texture2D after = program.Shot();
  EXPECT_FALSE(door2->DoorAnim()->isOpen);
  EXPECT_EQ(door2->GetTransform().GetLocalPosition(), closed2);
  EXPECT_TRUE(door0->DoorAnim()->isOpen);
  EXPECT_LT(Changed(opened, after, at2, halfDoor, halfDoor), 0.01f);
  EXPECT_LT(Changed(opened, after, at0, 4 * halfDoor, 2 * halfDoor), 0.01f) << "no door of the set moved";

  // A second click on door 0, where it stands open, closes it.
  const engine::Vector3 open0 = OnScreen(*door0);
  ASSERT_EQ(PressedAt(open0), &door0->GetSceneObject()) << "the open door 0 is in front of door 1";
  ClickWhenFree(program, open0);
  EXPECT_FALSE(door0->DoorAnim()->isOpen);
  EXPECT_EQ(door0->GetTransform().GetLocalPosition(), closed0);
  EXPECT_LT(Changed(before, program.Shot(), at0, halfDoor / 2, halfDoor), 0.01f) << "door 0 is back in its place";
}

}  // namespace

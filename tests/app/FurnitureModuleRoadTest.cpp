// A custom furniture module in a room project, in the program itself (its start scene, headless):
// the module (a shelf, a door with its handle above it and a drawer with its front below) is
// saved with the project; the program started again opens it through the projects front and
// shows the module where its room object stands; a click with Alt on the door (scripted input)
// swings it open, as the screenshots show, and its drawer has its slide; saved again and opened in a fresh start, the module's
// record is the same.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "constructors/modules/FMFacadeObject.h"
#include "constructors/modules/FMPlanks.h"
#include "constructors/modules/FurnitureModuleArea.h"
#include "core/projects/RoomSaver.h"
#include "core/utils/UtilsHierarchy.h"
#include "engine/core/JsonUtility.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
#include "furniture/animation/FurnitureAnimation.h"
#include "scene/objects/ConstructorRoomObject.h"
#include "scene/records/RoomObjectKindsData.h"
#include "scene/room/RoomArea.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/RoomProjects.h"
#include "tests/support/start/StartSceneFixture.h"

namespace {

using namespace DuduverudIzeriv;
using namespace DuduverudIzeriv::Module;
using testing_support::StartSceneFixture;
using engine::Vector3;

constexpr const char* kProject = "Модуль";

ConstructorRoomObject* TheModuleObject() {
  for (ConstructorRoomObject* o : engine::World::Current().FindObjectsOfType<ConstructorRoomObject>())
    if (o->FMArea()) return o;
  return nullptr;
}

FurnitureModuleArea* TheModule() {
  ConstructorRoomObject* o = TheModuleObject();
  return o ? dynamic_cast<FurnitureModuleArea*>(o->FMArea()) : nullptr;
}

template <class T>
std::vector<T*> Objects(FurnitureModuleArea& area) {
  std::vector<T*> out;
  for (FMInnerObject* o : area.InnerObjects())
    if (auto* t = dynamic_cast<T*>(o)) out.push_back(t);
  return out;
}

FMFacadeObject* TheDoor(FurnitureModuleArea& area) {
  for (FMFacadeObject* f : Objects<FMFacadeObject>(area))
    if (f->GetFacadeType() == FacadeType::Top) return f;
  return nullptr;
}

// Type, id, place, size and the module-own fields of each saved object, in order; then the
// carcass, shell and tabletop.
std::vector<std::string> Described(const Serialization::FurnitureModuleAreaData& record) {
  std::vector<std::string> out;
  char line[256];
  for (const Serialization::ObjectData& o : record.objects) {
    const auto d = o.ToBoxObjectData();
    if (!d) {
      out.push_back("unreadable " + o.dataType);
      continue;
    }
    std::snprintf(line, sizeof line, "%.3f %.3f %.3f | %.3f %.3f %.3f", d->localPosition.x, d->localPosition.y,
                  d->localPosition.z, d->boxScale.x, d->boxScale.y, d->boxScale.z);
    std::string extra;
    if (const auto* f = dynamic_cast<const Serialization::FMFacadeObjectData*>(d.get()))
      extra = " facade " + std::to_string(f->facadeType) + " " + f->handleID + " " + f->linkedBoxID + " " +
              std::to_string(f->heightPercent);
    if (const auto* b = dynamic_cast<const Serialization::FMMultiPlanksObjectData*>(d.get()))
      extra = " box " + b->linkedFacadeID;
    if (const auto* h = dynamic_cast<const Serialization::FMHandleObjectData*>(d.get())) extra = " handle " + h->facadeId;
    out.push_back(o.dataType + " " + d->objId + " " + line + extra);
  }
  std::snprintf(line, sizeof line, "carcass %.3f %.3f %.3f top %.3f %.3f", record.width, record.height, record.length,
                record.tabletop.height, record.tabletop.fwdOverh);
  out.push_back(line);
  for (const auto& p : record.shellPlanks) out.push_back("shell " + std::to_string(p.thickness) + (p.bActive ? " on" : " off"));
  return out;
}

Serialization::FurnitureModuleAreaData RecordOf(ConstructorRoomObject& o) {
  const auto data = o.Serialize();
  const auto* cd = dynamic_cast<const Serialization::ConstructorRoomObjectData*>(data.get());
  return cd ? cd->m_fmAreaData : Serialization::FurnitureModuleAreaData{};
}

float Changed(const engine::Texture2D& a, const engine::Texture2D& b, const Vector3& at, int hx, int hy) {
  const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
  return testing_support::ChangedShare(a, b, x - hx, y - hy, x + hx, y + hy, 2);
}

Vector3 OnScreen(const Vector3& world) { return engine::Camera::GetMain()->WorldToScreenPoint(world); }

std::string AltClick(const Vector3& at) {
  const std::string x = std::to_string(static_cast<int>(at.x)), y = std::to_string(static_cast<int>(at.y));
  return "key-down lalt\nmove " + x + " " + y + "\nwait 1\ndown 0\nwait 1\nup 0\nwait 1\nkey-up lalt\n";
}

TEST(FurnitureModuleRoad, AnOpenedProjectShowsTheModuleWhoseDoorSwingsOpenAndTheRecordSurvives) {
  testing_support::TempDir data;
  ASSERT_NO_FATAL_FAILURE(testing_support::SaveARoomProject(
      data.Path(), kProject, [](StartSceneFixture&, RoomArea& room, int objectsLayer) {
        // 0.85 high, 0.6 deep, 0.6 wide: the factory the start scene handed makes the module.
        ConstructorRoomObject* object = room.CreateNewFMConstructorRoomObject(0.85f, 0.6f, 0.6f, objectsLayer,
                                                                              RoomObject::ObjectPlacement::Floor);
        FurnitureModuleArea* module = TheModule();
        ASSERT_NE(module, nullptr);
        ASSERT_EQ(module->ParentConstructor(), object);
        EXPECT_NEAR(module->Height(), 0.72f, 1e-3f) << "the carcass between the tabletop and the legs";
        auto* shelf = module->CreateNewPlankObject(
            0.018f, UtilsHierarchy::CreatePrimitiveWithoutCollider(engine::PrimitiveType::Cube), 0);
        shelf->GetTransform().SetLocalPosition(Vector3(0.3f, 0.36f, 0.3f));
        FMMultiPlanksObject* drawer =
            module->CreateNewBoxWithFacade(nullptr, nullptr, FMInnerObject::ObjectAligment::Horizontal, 0.012f);
        drawer->GetTransform().SetLocalPosition(Vector3(0.3f, 0.2f, 0.3f));
        module->UpdateInnerObjects();
        drawer->LinkedFacade()->SetActiveHandle(true);
        auto* door = dynamic_cast<FMFacadeObject*>(module->CreateNewFacadeObject(0.016f, 0.3f, 0.2f, nullptr, 1));
        door->InternalPlace(Vector3(0.3f, 0.58f, 0.3f), false);
        door->SetWidthPercent(1);
        door->SetHeightPercent(0.5f);
        door->SetActiveHandle(true);
        module->UpdateInnerObjects();
      }));

  Serialization::FurnitureModuleAreaData saved;
  {
    // Started again: the project opened by its name through the projects front.
    StartSceneFixture program(data.Path());
    ASSERT_TRUE(program.Built()) << program.Error();
    program.Frames(5);
    ASSERT_EQ(TheModule(), nullptr);
    testing_support::OpenTheProject(program, kProject);
    ConstructorRoomObject* object = TheModuleObject();
    FurnitureModuleArea* module = TheModule();
    ASSERT_NE(module, nullptr) << "the opened project holds the module";
    EXPECT_EQ(Objects<FMPlank>(*module).size(), 1u);
    ASSERT_EQ(Objects<FMMultiPlanksObject>(*module).size(), 1u);
    EXPECT_EQ(Objects<FMFacadeObject>(*module).size(), 2u);
    EXPECT_EQ(Objects<FMHandleObject>(*module).size(), 2u);
    FMMultiPlanksObject* drawer = Objects<FMMultiPlanksObject>(*module)[0];
    ASSERT_NE(drawer->LinkedFacade(), nullptr) << "the drawer has its front again";
    FMFacadeObject* door = TheDoor(*module);
    ASSERT_NE(door, nullptr);
    ASSERT_NE(door->Handle(), nullptr);
    EXPECT_NEAR(door->HeightPercent(), 0.5f, 1e-5f);
    FurnitureController* fc = object->furnitureController.Get();
    ASSERT_NE(fc, nullptr);
    ASSERT_NE(fc->FurnAnim(), nullptr) << "the module's furniture can open";
    ASSERT_NE(fc->FurnAnim()->GetAnimationTargertByRootObject(&door->GetSceneObject()), nullptr);
    const auto slide = fc->FurnAnim()->GetAnimationTagert(drawer->SkinTrs());
    ASSERT_NE(slide, nullptr) << "the drawer slides";
    EXPECT_EQ(slide->tempChild.Get(), drawer->LinkedFacade()->SkinTrs()) << "with its front";
    ASSERT_NE(drawer->LinkedFacade()->Handle(), nullptr);
    EXPECT_EQ(slide->tempChild2.Get(), drawer->LinkedFacade()->Handle()->SkinTrs()) << "and the front's handle";

    program.Play("move 1878 1050\nwait 1\ndown 0\nwait 1\nup 0\n", 20);  // to the 3D view
    // The module's front turned to the camera.
    const Vector3 front = module->Trs()->TransformDirection(Vector3(0, 0, -1));
    const Vector3 toCamera = engine::Camera::GetMain()->GetTransform().GetPosition() - object->GetTransform().GetPosition();
    if (Vector3::Dot(Vector3(front.x, 0, front.z), Vector3(toCamera.x, 0, toCamera.z)) < 0)
      object->GetTransform().SetRotation(engine::Quaternion::Euler(0, 180, 0) * object->GetTransform().GetRotation());
    program.Frames(2);
    const Vector3 at = OnScreen(object->WorldBoundsCenter());
    // A point of the door beside its handle, which stands at the door's middle.
    const Vector3 doorAt = OnScreen(door->GetTransform().TransformPoint(Vector3(door->Width() / 4, -door->Height() / 4, 0)));
    const Vector3 doorSide = OnScreen(door->GetTransform().TransformPoint(Vector3(door->Width() / 2, -door->Height() / 4, 0)));
    const int quarterDoor = static_cast<int>(std::fabs(doorSide.x - doorAt.x));
    ASSERT_GT(quarterDoor, 10) << "the module is seen";

    // The module is drawn where its room object stands.
    const engine::Texture2D shown = program.Shot();
    object->ConstructorSkinTrs()->GetSceneObject().SetActive(false);
    program.Frames(1);
    const engine::Texture2D hidden = program.Shot();
    object->ConstructorSkinTrs()->GetSceneObject().SetActive(true);
    program.Frames(1);
    EXPECT_GT(Changed(shown, hidden, at, quarterDoor, quarterDoor), 0.5f) << "the module is on the screen";

    // A click with Alt on the door swings it open about its hinge.
    const engine::Quaternion closed = door->SkinTrs()->GetLocalRotation();
    const engine::Texture2D before = program.Shot();
    program.Play(AltClick(doorAt), 90);
    float turned = 0;
    Vector3 axis;
    (engine::Quaternion::Inverse(closed) * door->SkinTrs()->GetLocalRotation()).ToAngleAxis(turned, axis);
    EXPECT_GT(turned, 60.0f) << "the door turned open";
    EXPECT_GT(Changed(before, program.Shot(), doorAt, quarterDoor / 2, quarterDoor / 2), 0.2f) << "the door moved";

    saved = RecordOf(*object);
    ASSERT_TRUE(ProjectSaver::RoomSaver::inst()->Save());
  }

  // A fresh start opens the same module.
  StartSceneFixture program(data.Path());
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(5);
  testing_support::OpenTheProject(program, kProject);
  ConstructorRoomObject* object = TheModuleObject();
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(Described(RecordOf(*object)), Described(saved));
}

}  // namespace

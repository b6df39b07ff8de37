// Creating the room-object kinds without a furniture task of their own: primitives, characters,
// ladders and expanding objects, and the error of a kind that still has no operation.
#include <string>
#include <vector>

#include "core/undo/IObjectCommands.h"
#include "editor/RoomObjectKinds.h"
#include "engine/ui/dialogs/DialogAlert.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "plan/PlanArea.h"
#include "scene/objects/CharacterRoomObject.h"
#include "scene/objects/ConstructorRoomObject.h"
#include "scene/objects/DynamicMeshRoomObject.h"
#include "scene/objects/ExpandingRoomObject.h"
#include "scene/objects/LadderObject.h"
#include "scene/objects/PartitionRoomObject.h"
#include "tests/editor/InputFixture.h"

namespace editor_test {
namespace {

using T = FurnitureType;

// Checks how the editor creates the kinds of room object that need handling of their own. Each
// test passes a catalog item to CreateSimpleOrComplexFurniture, then delivers or fails its model
// where the kind has one, and runs frames so the pending creation can go on. The outcome is read
// from the editor's selection, the recorded creation commands, the count of added objects and the
// host. Primitives and furniture modules are complete at once, ladders exist while their model
// loads, and characters and expanding objects are selected only after it arrives. The last test
// covers creations refused with a logged error.
class KindsHost : public RecordingHost {
 public:
  // The prefix sets these usage events apart in the shared call list, where tests count them by
  // the full text.
  void FurnitureSetupLogEvent(const std::string& label) override { calls.push_back("Setup " + label); }
  void ShowInPlanModuleFurniture(const Furniture* item, ConstructorRoomObject* object, FurnitureController* fc) override {
    moduleItem = item;
    moduleObject = object;
    moduleFurniture = fc;
  }
  // These stay null until the editor opens the constructor, which is how a test knows the call
  // came. A later call would overwrite them; nothing is owned here.
  const Furniture* moduleItem = nullptr;
  ConstructorRoomObject* moduleObject = nullptr;
  FurnitureController* moduleFurniture = nullptr;
};

class CreateKindsTest : public InputTest {
 protected:
  // Puts recorders in place of the host and the command service, and gives the plan an area before
  // any object is created.
  CreateKindsTest() {
    Provider<IRoomEditorHost>::Set([this]() -> IRoomEditorHost* { return &kindsHost; });
    Provider<IObjectCommands>::Set([this]() -> IObjectCommands* { return &objectCommands; });
    area = plan->GetSceneObject().AddComponent<PlanArea>();
    plan->planArea = area;
    item.factoryPath = "";
    item.subCatalogName = "Разное";
    // Counts announcements of a new object. Together with the recorded commands it shows that a
    // piece was entered once and not twice.
    editor->onAddRoomObject.Add([this](FurnitureController*) { ++registered; });
  }
  // The provider hands out a member that is about to go, so it is cleared first. Alerts are closed
  // because the dialog manager may outlast the test, and a leftover one would be found by the
  // next.
  ~CreateKindsTest() override {
    Provider<IObjectCommands>::Set(nullptr);
    if (auto* dialogs = engine::ui::DialogManager::InstanceOrNull()) dialogs->HideAll();
  }
  // Null means either no manager or no open dialog; asking this way does not create a manager.
  engine::ui::DialogAlert* TopDialog() {
    auto* dialogs = engine::ui::DialogManager::InstanceOrNull();
    return dialogs ? dialogs->TopDialog() : nullptr;
  }
  // The model of the item, carrying its own furniture component.
  void DeliverFurnitureModel(const Vector3& size = Vector3(1, 1, 1)) {
    DeliverModel(item.GetUrl(), size)->AddComponent<FurnitureController>();
  }
  // Creation goes on over several frames after a model arrives or fails, so tests wait a few
  // before looking.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }

  KindsHost kindsHost;
  RecordingObjectCommands objectCommands;
  PlanArea* area = nullptr;
  int registered = 0;
  Furniture item{"Предмет", Size()};
};

TEST_F(CreateKindsTest, PrimitivesArePartitionsOrAFreeMeshOfTheirKindsSizeAndPlacement) {
  // The room height is set because a wall partition takes it as its own: the first case expects
  // 2.7. The ceiling piece expects 0.25 and the free primitives 1, whatever the room.
  plan->height = 2.7f;
  enum class Kind { Partition, FreeMesh };
  struct Case {
    T type;
    std::string name;
    // Placements add up bits: 3 is 1 + 2, and 15 is 1 + 2 + 4 + 8, the value the expanding object
    // has for every surface.
    int placement;
    float height;
    Kind kind;
    int shape;  // of a partition
  };
  // Custom primitives share one type, so their name picks the shape. "Пирамида" gives a pyramid,
  // the unknown "Нечто" falls back to a cube, and "Свободный меш" gives another class altogether.
  const int cube = static_cast<int>(ExtendedPrimitiveType::Cube);
  const Case cases[] = {
      {T::WallPartition, "Перегородка", 3, 2.7f, Kind::Partition, cube},
      {T::RoofPrimitive, "Потолок", 8, 0.25f, Kind::Partition, cube},
      {T::CustomPrimitive, "Пирамида", 15, 1, Kind::Partition, static_cast<int>(ExtendedPrimitiveType::Pyramid)},
      {T::CustomPrimitive, "Нечто", 15, 1, Kind::Partition, cube},
      {T::CustomPrimitive, "Свободный меш", 15, 1, Kind::FreeMesh, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Furniture f(c.name, Size());
    f.type = c.type;
    f.factoryPath = "";
    f.subCatalogName = "Примитивы";
    // The recorders are emptied for each case, so the single creation and single announcement
    // expected below belong to this item.
    objectCommands.created.clear();
    registered = 0;
    editor->CreateSimpleOrComplexFurniture(&f, false);
    RoomObject* ro = editor->CurrentRoomObject.Get();
    ASSERT_NE(ro, nullptr);  // made at once, without a model to wait for
    EXPECT_EQ(ro->GetSceneObject().GetName(), c.name);
    EXPECT_EQ(static_cast<int>(ro->placement), c.placement);
    EXPECT_NEAR(ro->CurrentScale().y, c.height, 1e-3f);
    if (c.kind == Kind::FreeMesh) {
      EXPECT_NE(dynamic_cast<DynamicMeshRoomObject*>(ro), nullptr);
    } else {
      auto* partition = dynamic_cast<PartitionRoomObject*>(ro);
      ASSERT_NE(partition, nullptr);
      EXPECT_EQ(partition->PrimitiveShapeType(), c.shape);
    }
    FurnitureController* fc = editor->currentFurnitureController.Get();
    ASSERT_NE(fc, nullptr);
    EXPECT_EQ(fc->furnitureModel, &f);
    // The furniture and its object must point at each other; the next line checks the way back.
    EXPECT_EQ(fc->roomObject.Get(), ro);
    EXPECT_EQ(ro->furnitureController.Get(), fc);
    // Creating a primitive writes to the item it was given, unlike a furniture module, which works
    // on a copy.
    EXPECT_EQ(f.size.typeId, SizeType::CustomSize);
    EXPECT_TRUE(f.enableCustomMaterials);
    EXPECT_EQ(objectCommands.created, std::vector<std::string>{c.name});
    EXPECT_EQ(registered, 1);
    EXPECT_EQ(kindsHost.Count("Setup /Примитивы/" + c.name), 1);
    // The item is local to this round, so the selection is dropped before it goes.
    editor->ResetCurrentSelection();
  }
}

TEST_F(CreateKindsTest, ACharacterTakesItsModelsFurnitureWithOutlineUnderThePointer) {
  item.type = T::Character;
  editor->CreateSimpleOrComplexFurniture(&item, false);
  EXPECT_EQ(editor->CurrentRoomObject.Get(), nullptr);  // selected once its model is in
  Frames(2);
  // Two frames without a model must leave no record, so the command is tied to the model's arrival
  // and not to the request.
  EXPECT_TRUE(objectCommands.created.empty());
  DeliverFurnitureModel();
  Frames(4);
  auto* character = dynamic_cast<CharacterRoomObject*>(editor->CurrentRoomObject.Get());
  ASSERT_NE(character, nullptr);
  EXPECT_EQ(static_cast<int>(character->placement), 1);
  ASSERT_NE(character->SkinTrs(), nullptr);
  FurnitureController* fc = editor->currentFurnitureController.Get();
  ASSERT_NE(fc, nullptr);
  // The furniture in use is the component that came with the model, on the skin's object, and not
  // one added to the character's root.
  EXPECT_EQ(&fc->GetSceneObject(), &character->SkinTrs()->GetSceneObject());
  EXPECT_EQ(fc->furnitureModel, &item);
  EXPECT_EQ(fc->roomObject.Get(), character);
  EXPECT_TRUE(fc->UseOutline());
  EXPECT_EQ(objectCommands.created, std::vector<std::string>{"Предмет"});
  EXPECT_EQ(registered, 1);  // by the character itself when its model came; the editor adds none
}

TEST_F(CreateKindsTest, ALadderGetsItsTopOverhangAndIsFinishedLikeFurniture) {
  item.type = T::Ladder;
  editor->CreateSimpleOrComplexFurniture(&item, false);
  auto* ladder = dynamic_cast<LadderObject*>(editor->CurrentRoomObject.Get());
  ASSERT_NE(ladder, nullptr);  // selected while its model loads
  Frames(2);
  // The ladder is already selected here, but its creation is recorded only when the model is in,
  // so selection alone does not mean finished.
  EXPECT_TRUE(objectCommands.created.empty());
  DeliverFurnitureModel();
  Frames(4);
  // The model is fitted to the object made at the start; a replacement would fail this comparison.
  ASSERT_EQ(editor->CurrentRoomObject.Get(), ladder);
  EXPECT_NEAR(ladder->m_fTopOverhang, 1.0f, 1e-6f);
  FurnitureController* fc = editor->currentFurnitureController.Get();
  ASSERT_NE(fc, nullptr);
  EXPECT_EQ(fc->furnitureModel, &item);
  EXPECT_EQ(fc->roomObject.Get(), ladder);
  EXPECT_EQ(objectCommands.created, std::vector<std::string>{"Предмет"});
  EXPECT_EQ(registered, 1);
}

TEST_F(CreateKindsTest, ACharacterOrLadderWhoseModelFailsIsRemovedWithTheAlert) {
  for (T type : {T::Character, T::Ladder}) {
    SCOPED_TRACE(RoomTestGUI::FurnitureTypeName(type));
    item.type = type;
    // Taken anew for each type, before the request, because a ladder enters the room before its
    // model is known to fail.
    const std::size_t before = room->RoomObjects().size();
    editor->CreateSimpleOrComplexFurniture(&item, false);
    BundlesLoader::Instance()->FailBundle(item.GetUrl(), "HTTP 404");
    Frames(3);
    EXPECT_EQ(editor->CurrentRoomObject.Get(), nullptr);
    // An upper limit, since only a leftover of the failed object would be wrong here.
    EXPECT_LE(room->RoomObjects().size(), before);
    ASSERT_NE(TopDialog(), nullptr);
    EXPECT_EQ(TopDialog()->GetBody(), "Объект не найден");
    EXPECT_TRUE(objectCommands.created.empty());
    // Closes this alert so that the ladder's round cannot pass on the one left by the character.
    engine::ui::DialogManager::InstanceOrNull()->HideAll();
  }
}

TEST_F(CreateKindsTest, AnExpandingObjectGrowsAlongTheAxisItsShapeGives) {
  // The fallback points along +x and the sideways result along -x, so a case that returned the
  // fallback cannot be mistaken for one that chose the width.
  const Vector3 unset(1, 0, 0), up(0, 1, 0), forward(0, 0, 1), left(-1, 0, 0);
  struct Case {
    float width, height, depth;
    Vector3 direction;
  };
  // The longest side decides: 0.5 x 2 x 0.3 grows up, 0.5 x 0.5 x 2 forward, 2 x 0.5 x 0.3 left,
  // and 2 x 3 x 0.3 still up because 3 exceeds 2. Equal sides keep the fallback. So do zero sizes,
  // even 1 x 0 x 0.5, where the width is plainly the longest.
  for (const Case& c : {Case{0.5f, 2, 0.3f, up}, Case{0.5f, 0.5f, 2, forward}, Case{2, 0.5f, 0.3f, left},
                        Case{2, 3, 0.3f, up}, Case{1, 1, 1, unset}, Case{0, 0, 0, unset}, Case{1, 0, 0.5f, unset}})
    EXPECT_EQ(RoomObjectKinds::ExpandDirection(c.width, c.height, c.depth, unset), c.direction)
        << c.width << " " << c.height << " " << c.depth;
}

TEST_F(CreateKindsTest, AnExpandingObjectIsMadeOnEverySurfaceOnceItsModelIsIn) {
  item.type = T::Expand;
  editor->CreateSimpleOrComplexFurniture(&item, false);
  EXPECT_EQ(editor->CurrentRoomObject.Get(), nullptr);  // nothing before the model
  // The height of 2 is well above 0.4 and 0.3, which gives the upward direction checked below.
  DeliverModel(item.GetUrl(), Vector3(0.4f, 2, 0.3f));
  Frames(3);
  auto* ro = dynamic_cast<ExpandingRoomObject*>(editor->CurrentRoomObject.Get());
  ASSERT_NE(ro, nullptr);
  EXPECT_EQ(static_cast<int>(ro->placement), 15);
  EXPECT_EQ(ro->url, item.GetUrl());
  EXPECT_NE(ro->SkinTrs(), nullptr);
  EXPECT_EQ(ro->m_vExpandDirection, Vector3(0, 1, 0));  // a tall narrow model grows upwards
  FurnitureController* fc = editor->currentFurnitureController.Get();
  ASSERT_NE(fc, nullptr);
  EXPECT_EQ(fc->furnitureModel, &item);
  EXPECT_EQ(item.size.typeId, SizeType::CustomSize);
  EXPECT_EQ(objectCommands.created, std::vector<std::string>{"Предмет"});
}

TEST_F(CreateKindsTest, AnExpandingObjectWhoseModelFailsEndsSilently) {
  item.type = T::Expand;
  const std::size_t before = room->RoomObjects().size();
  editor->CreateSimpleOrComplexFurniture(&item, false);
  BundlesLoader::Instance()->FailBundle(item.GetUrl(), "HTTP 404");
  Frames(3);
  EXPECT_EQ(editor->CurrentRoomObject.Get(), nullptr);
  // An exact count fits here, since this kind puts nothing in the room before its model. A failed
  // character or ladder raises an alert; this one must leave neither dialog nor error.
  EXPECT_EQ(room->RoomObjects().size(), before);
  EXPECT_EQ(TopDialog(), nullptr);
  EXPECT_FALSE(log.Has(engine::LogType::Error, "Furniture erro Expand"));
}

TEST_F(CreateKindsTest, AFurnitureModuleIsOpenedInTheConstructorOnItsOwnCopyOfTheItem) {
  item.type = T::CustomCupboard;
  item.layer = FurniturePlacementLayer::FloorWall;
  editor->CreateSimpleOrComplexFurniture(&item, false);
  // The object is taken from the constructor call, with no frame run and no model delivered, so
  // all of it happens within the request.
  ConstructorRoomObject* ro = kindsHost.moduleObject;
  ASSERT_NE(ro, nullptr);
  EXPECT_EQ(ro->GetSceneObject().GetName(), "Предмет");
  EXPECT_EQ(static_cast<int>(ro->placement), 3);
  EXPECT_NEAR(ro->CurrentScale().y, 0.85f, 1e-3f);
  ASSERT_NE(kindsHost.moduleItem, nullptr);
  EXPECT_NE(kindsHost.moduleItem, &item);  // the catalog item stays as it was
  EXPECT_EQ(kindsHost.moduleItem->name, "Предмет");
  EXPECT_EQ(kindsHost.moduleItem->size.typeId, SizeType::CustomSize);
  // The custom size is written to the copy only. Were the item shared, editing one module would
  // change the catalog entry it came from.
  EXPECT_NE(item.size.typeId, SizeType::CustomSize);
  ASSERT_NE(kindsHost.moduleFurniture, nullptr);
  // The furniture refers to the copy as well, so the constructor and the placed object work on the
  // same item.
  EXPECT_EQ(kindsHost.moduleFurniture->furnitureModel, kindsHost.moduleItem);
  EXPECT_EQ(ro->furnitureController.Get(), kindsHost.moduleFurniture);
  EXPECT_EQ(objectCommands.created, std::vector<std::string>{"Предмет"});
  EXPECT_EQ(registered, 1);
}

TEST_F(CreateKindsTest, AKindWithoutAnOperationOrWithoutARoomLogsTheFurnitureError) {
  struct Case {
    T type;
    bool room;
    std::string reason;
  };
  // Only the first case has a room and fails for its type; the others are supported kinds that
  // fail for want of a room, each with the wording of its kind.
  const Case cases[] = {
      {T::Modular, true, "no create operation for this type"},
      {T::CustomCupboard, false, "no room to place the module in"},
      {T::WallPartition, false, "no room to place the primitive in"},
      {T::CustomPrimitive, false, "no room to place the primitive in"},
      {T::Character, false, "no room to place the character in"},
      {T::Ladder, false, "no room to place the ladder in"},
      {T::Expand, false, "no room to place the object in"},
  };
  for (const Case& c : cases) {
    const std::string name = RoomTestGUI::FurnitureTypeName(c.type);
    SCOPED_TRACE(name);
    item.type = c.type;
    editor->roomManager = c.room ? plan : nullptr;
    editor->CreateSimpleOrComplexFurniture(&item, false);
    Frame();
    // The message joins the type's name and the reason with a line break. The name differs from
    // case to case, so an error logged earlier cannot satisfy a later one.
    EXPECT_TRUE(log.Has(engine::LogType::Error, "Furniture erro " + name + "\n" + c.reason));
    EXPECT_EQ(editor->CurrentRoomObject.Get(), nullptr);
  }
  EXPECT_TRUE(objectCommands.created.empty());
  // One event for each of the seven cases, all under the same label because the item's name and
  // catalog do not change.
  EXPECT_EQ(kindsHost.Count("Setup /Разное/Предмет"), 7);  // the usage event is still sent
}

}  // namespace
}  // namespace editor_test

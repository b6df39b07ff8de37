// Creating from the catalog: the operation per type and its error text, the placement of a
// catalog layer, the drop-only kinds, the load-failure check and the kitchen question.
#include <string>
#include <vector>

#include "core/undo/IObjectCommands.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Settings.h"
#include "engine/core/SettingsStore.h"
#include "scene/records/ComplexObjectData.h"
#include "scene/records/RoomAreaData.h"
#include "scene/store/JsonSaverManager.h"
#include "scene/store/PlayersPrefsJSONSaver.h"
#include "engine/ui/Text.h"
#include "ui/toolkit/SmallLoader.h"
#include "engine/ui/dialogs/DialogAlert.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "plan/PlanArea.h"
#include "tests/editor/InputFixture.h"

namespace editor_test {
namespace {

// Adds the usage event to the recorded calls as "Setup " plus its label, so a test can count it
// with Count like the panel calls.
class CreateHost : public RecordingHost {
 public:
  void FurnitureSetupLogEvent(const std::string& label) override { calls.push_back("Setup " + label); }
};

// Tests here read results from three recorders: `createHost` for usage events and failures,
// `objectCommands` for recorded creations, and the dialog manager for alerts and questions.
class CreateTest : public InputTest {
 protected:
  CreateTest() {
    // The base constructor has already installed its own `host`; this replaces it, so calls must
    // be looked up in `createHost`.
    Provider<IRoomEditorHost>::Set([this]() -> IRoomEditorHost* { return &createHost; });
    Provider<IObjectCommands>::Set([this]() -> IObjectCommands* { return &objectCommands; });
    area = plan->GetSceneObject().AddComponent<PlanArea>();
    plan->planArea = area;
    item.factoryPath = "";
    // The subcatalog and the item's name both appear in the usage label, "/Стулья/Стул".
    item.subCatalogName = "Стулья";
  }
  ~CreateTest() override {
    Provider<IObjectCommands>::Set(nullptr);
    // The dialog manager is reached through a static accessor, so an alert left open could be the
    // top dialog of the next test. The null check covers tests that never made a manager.
    if (auto* dialogs = engine::ui::DialogManager::InstanceOrNull()) dialogs->HideAll();
  }
  // Null means no alert is showing, whether there is no manager yet or the manager has no open
  // dialog.
  engine::ui::DialogAlert* TopDialog() {
    auto* dialogs = engine::ui::DialogManager::InstanceOrNull();
    return dialogs ? dialogs->TopDialog() : nullptr;
  }

  CreateHost createHost;
  RecordingObjectCommands objectCommands;
  PlanArea* area = nullptr;
  // Height, width, depth: the placed chair is expected to scale to y 0.9, x 0.5, z 0.6.
  Furniture item{"Стул", Size(0.9f, 0.5f, 0.6f)};
};

// The flags are bits: floor 1, wall 2, objects 4, ceiling 8. FloorWallObjects is 1 + 2 + 4 = 7 and
// WallObjects is 2 + 4 = 6. A value outside the enum, here 42, gives the same 7 as
// FloorWallObjects.
TEST_F(CreateTest, CatalogLayersGiveTheirPlacementFlags) {
  using L = FurniturePlacementLayer;
  struct Case {
    L layer;
    int flags;
  };
  for (const Case c : {Case{L::Floor, 1}, Case{L::Wall, 2}, Case{L::FloorWall, 3}, Case{L::FloorWallObjects, 7},
                       Case{L::Ceiling, 8}, Case{L::WallObjects, 6}, Case{L::FloorObjects, 5}, Case{static_cast<L>(42), 7}})
    EXPECT_EQ(static_cast<int>(RoomTestGUI::SetPlacementLayer(c.layer)), c.flags) << static_cast<int>(c.layer);
}

// The answer depends on the kind, on what is selected and on whether the selected kit has renders.
// With no selection a Complex item waits for the drop and a Simple one doesn't; the last two rows
// turn both answers round with a kit selected.
TEST_F(CreateTest, SomeKindsAreCreatedOnlyAtTheDrop) {
  using T = FurnitureType;
  ComplexObject* kit = room->CreateNewComplexObject(kObjectsLayer);
  struct Case {
    T type;
    RoomObject* selection;
    bool hasRenders;
    bool dropOnly;
  };
  const Case cases[] = {
      {T::ModularCupboard, nullptr, false, true}, {T::Character, nullptr, false, true},
      {T::CustomCupboard, nullptr, false, true},  {T::GroupObject, nullptr, false, true},
      {T::Complex, nullptr, false, true},         {T::Simple, nullptr, false, false},
      {T::Complex, kit, false, false},            {T::Simple, kit, true, true},
  };
  for (const Case& c : cases) {
    // One kit serves all the rows, so its flag is set anew for each of them and nothing carries
    // over from the row before.
    kit->HaveRenders = c.hasRenders;
    editor->CurrentRoomObject = c.selection;
    Furniture f("x", Size());
    f.type = c.type;
    EXPECT_EQ(editor->NotCreateWhileDrag(&f), c.dropOnly) << RoomTestGUI::FurnitureTypeName(c.type);
  }
  // The rows wrote the selection directly, so it is also cleared directly.
  editor->CurrentRoomObject.Reset();
}

TEST_F(CreateTest, ATypeWithoutAnOperationLogsItsNameAndCreatesNothing) {
  for (FurnitureType type : {FurnitureType::Modular, FurnitureType::AdditionalPart}) {
    item.type = type;
    editor->CreateSimpleOrComplexFurniture(&item, false);
    Frame();
    const std::string name = RoomTestGUI::FurnitureTypeName(type);
    // The wording is part of the check: a change to the editor's message has to be repeated here.
    EXPECT_TRUE(log.Has(engine::LogType::Error, "Furniture erro " + name + "\nno create operation for this type")) << name;
  }
  EXPECT_EQ(editor->CurrentRoomObject.Get(), nullptr);
  EXPECT_TRUE(objectCommands.created.empty());
  // Once per pass. The label has no type in it, so both passes record the same text.
  EXPECT_EQ(createHost.Count("Setup /Стулья/Стул"), 2);  // the usage event is still sent
}

TEST_F(CreateTest, ASimpleItemWaitsForItsModelThenIsSizedPlacedRecordedAndRegistered) {
  item.layer = FurniturePlacementLayer::FloorWall;
  int added = 0;
  editor->onAddRoomObject.Add([&](FurnitureController*) { ++added; });
  editor->CreateSimpleOrComplexFurniture(&item, false);
  RoomObject* ro = editor->CurrentRoomObject.Get();
  ASSERT_NE(ro, nullptr);  // selected at once, while its model loads
  EXPECT_EQ(ro->GetSceneObject().GetName(), "Стул");
  // FloorWall gives floor 1 + wall 2 = 3.
  EXPECT_EQ(static_cast<int>(ro->placement), 3);
  // Several frames without a model show that the task waits for the delivery and not for a number
  // of frames.
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_TRUE(objectCommands.created.empty());  // nothing recorded before the model
  EXPECT_EQ(added, 0);
  DeliverModel(item.GetUrl());
  Frame();
  Frame();
  // The object made at the start is filled in, not replaced, so pointers taken while it loaded
  // still hold.
  ASSERT_EQ(editor->CurrentRoomObject.Get(), ro);
  EXPECT_NE(ro->SkinTrs(), nullptr);
  // The delivered cube measures 1 on each side, so these scales come from the item's size and not
  // from the model.
  EXPECT_NEAR(ro->CurrentScale().y, 0.9f, 1e-3f);
  EXPECT_NEAR(ro->CurrentScale().x, 0.5f, 1e-3f);
  EXPECT_NEAR(ro->CurrentScale().z, 0.6f, 1e-3f);
  FurnitureController* fc = editor->currentFurnitureController.Get();
  ASSERT_NE(fc, nullptr);
  EXPECT_EQ(fc->furnitureModel, &item);
  // The link must also lead back from the controller to the object it belongs to.
  EXPECT_EQ(fc->roomObject.Get(), ro);
  EXPECT_EQ(objectCommands.created, std::vector<std::string>{"Стул"});
  EXPECT_EQ(added, 1);
  EXPECT_EQ(createHost.Count("Setup /Стулья/Стул"), 1);
}

TEST_F(CreateTest, TheLoaderShowsTheItemAndItsPercentWhileTheModelLoads) {
  SmallLoader* loader = SceneObject::Create("Loader")->AddComponent<SmallLoader>();
  loader->text = SceneObject::Create("Text")->AddComponent<engine::ui::Text>();
  Frame();
  editor->CreateSimpleOrComplexFurniture(&item, false);
  // A progress of 0.25 has to appear as "25%" on the line under the item's name.
  BundlesLoader::Instance()->SetBundleProgress(item.GetUrl(), 0.25f);
  Frame();
  EXPECT_EQ(loader->CurrentText(), "Загружаем Стул\n25%");
  DeliverModel(item.GetUrl());
  Frame();
  Frame();
  EXPECT_FALSE(SmallLoader::IsShowen());
}

TEST_F(CreateTest, AFailedModelLoadDestroysTheNewObjectAndAlerts) {
  editor->CreateSimpleOrComplexFurniture(&item, false);
  // A handle, because the object is expected to be destroyed: Exists can still be asked then,
  // while a raw pointer would dangle.
  const engine::Handle<RoomObject> created(editor->CurrentRoomObject.Get());
  ASSERT_TRUE(created.Exists());
  BundlesLoader::Instance()->FailBundle(item.GetUrl(), "HTTP 404");
  Frame();
  Frame();
  EXPECT_FALSE(created.Exists());
  EXPECT_EQ(editor->CurrentRoomObject.Get(), nullptr);
  ASSERT_NE(TopDialog(), nullptr);
  EXPECT_EQ(TopDialog()->GetBody(), "Объект не найден");
  // A failed creation must leave no entry in the object commands.
  EXPECT_TRUE(objectCommands.created.empty());
}

TEST_F(CreateTest, SeveralCreationsRunAtOnceAndTheLastToFinishKeepsTheSelection) {
  Furniture table("Стол", Size(0.75f, 1.2f, 0.8f));
  editor->CreateSimpleOrComplexFurniture(&item, false);
  editor->CreateSimpleOrComplexFurniture(&table, false);
  // The table was requested second but is delivered first, so the order of finishing differs from
  // the order of the requests.
  DeliverModel(table.GetUrl());
  Frame();
  Frame();
  EXPECT_EQ(editor->CurrentRoomObject->GetSceneObject().GetName(), "Стол");
  DeliverModel(item.GetUrl());
  Frame();
  Frame();
  // The chair was requested first; it takes the selection back from the table because it finished
  // last.
  EXPECT_EQ(editor->CurrentRoomObject->GetSceneObject().GetName(), "Стул");
  // Creations are recorded as they finish, not as they were requested.
  EXPECT_EQ(objectCommands.created, (std::vector<std::string>{"Стол", "Стул"}));
  EXPECT_EQ(editor->furnitures.size(), 2u);
}

TEST_F(CreateTest, AFailedBundleWithoutAMainAssetDestroysTheObjectAndAlerts) {
  RoomObject* ro = Box("chair", {0, 1, 0});
  editor->SelectRoomObject(ro);
  const engine::Handle<RoomObject> handle(ro);
  BundleContainer failed;
  // The main asset stays unset; an error together with a main asset passes, as the next test
  // shows.
  failed.error = true;
  // False tells the caller to stop. `ro` has been destroyed by then and must not be used; only the
  // handle is.
  EXPECT_FALSE(editor->HandleObjectCreationError(failed, ro));
  EXPECT_FALSE(handle.Exists());
  EXPECT_EQ(editor->CurrentRoomObject.Get(), nullptr);
  engine::ui::DialogAlert* alert = TopDialog();
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->GetBody(), "Объект не найден");
  EXPECT_EQ(alert->GetTitle(), "Ошибка");
  EXPECT_FALSE(alert->GetIcon().empty());
}

TEST_F(CreateTest, ALoadedOrMainAssetBundlePassesTheCheck) {
  RoomObject* ro = Box("chair", {0, 1, 0});
  BundleContainer ok;
  EXPECT_TRUE(editor->HandleObjectCreationError(ok, ro));
  BundleContainer withAsset;
  // The error flag alone is not enough to fail: with a main asset present the object is kept and
  // no alert opens.
  withAsset.error = true;
  withAsset.mainAsset = SceneObject::Create("model");
  EXPECT_TRUE(editor->HandleObjectCreationError(withAsset, ro));
  EXPECT_EQ(TopDialog(), nullptr);
}

TEST_F(CreateTest, AKitchenAsksWhetherToReplaceTheOnlyRegisteredKitchen) {
  Furniture kitchenItem("Кухня", Size());
  kitchenItem.type = FurnitureType::ModularKitchen;
  kitchenItem.elementsCatalog = {"Модули кухни"};
  ASSERT_TRUE(kitchenItem.IsKitchen());
  // Set once for both passes, so the number of registered kitchens is the one thing that changes
  // between them.
  editor->replaceKitchen = true;
  for (int registered : {1, 2}) {
    // Drops the first pass's kitchen, so the second pass starts from an empty map and registers
    // exactly two.
    editor->furnitures.clear();
    for (int i = 0; i < registered; ++i) {
      RoomObject* old = Box("kitchen" + std::to_string(i), {0, 1, 0});
      editor->furnitures[old->UniqueName()] = Piece(old, &kitchenItem);
    }
    editor->CreateComplexFurniture(&kitchenItem);
    engine::ui::DialogAlert* alert = TopDialog();
    if (registered == 1) {
      ASSERT_NE(alert, nullptr);
      EXPECT_EQ(alert->GetBody(), "Заменить существующую кухню или добавить к текущей?");
      EXPECT_EQ(alert->GetTitle(), "Новая кухня");
      EXPECT_EQ(alert->GetAffirmativeText(), "Заменить");
      EXPECT_EQ(alert->GetDismissiveText(), "Добавить");
      // Closes the question; otherwise the second pass would find it still on top and fail its
      // check for no dialog.
      engine::ui::DialogManager::Instance().HideAll();
    } else {
      EXPECT_EQ(alert, nullptr);
    }
  }
}

// A kitchen stored by the kitchen mode and placed in the room: the set's component knows its set,
// so the editor lists it (the estimate's list and total take it from there).
TEST_F(CreateTest, APlacedStoredKitchenIsListedByTheEditor) {
  // Records go to a store in memory, so the test neither reads nor changes stored settings.
  engine::Settings::SetStore(engine::SettingsStore::OpenInMemory());
  // Makes the saver read from the new store, dropping what it read from an earlier one.
  JsonSaverManager::KitchenSaver().ReadAllAgain();
  editor->roomManager = plan;
  ComplexObject* modeSet = area->CreateNewComplexObject(kObjectsLayer);
  ASSERT_NE(modeSet, nullptr);
  const auto record = std::dynamic_pointer_cast<Serialization::ComplexObjectData>(modeSet->Serialize());
  ASSERT_NE(record, nullptr);
  // The source set is destroyed once its record is taken, so the set found later must have been
  // built from the stored data.
  engine::Object::DestroyImmediate(&modeSet->GetSceneObject());
  Serialization::KitchenAreaData kitchen;
  kitchen.mainComplexObject = *record;
  // Saved under the same name as the item below, which is marked to load from JSON.
  ASSERT_TRUE(JsonSaverManager::KitchenSaver().SaveDataJSON("Моя кухня", engine::JsonUtility::ToJson(kitchen)));
  Furniture stored("Моя кухня", Size());
  stored.type = FurnitureType::ModularKitchen;
  stored.loadFromJson = true;
  // Starts from an empty map, so a match below was registered by CreateKitchen or the step after
  // it.
  editor->furnitures.clear();
  editor->CreateKitchen(&stored);
  world.Step(0.02f);
  FurnitureController* listed = nullptr;
  // Searched by the item's address, since the key under which the placed set is registered isn't
  // known here.
  for (const auto& [name, fc] : editor->furnitures)
    if (fc.Exists() && fc->furnitureModel == &stored) listed = fc.Get();
  ASSERT_NE(listed, nullptr) << "the placed set is one of the editor's pieces";
  EXPECT_NE(dynamic_cast<ComplexObject*>(listed->roomObject.Get()), nullptr) << "its component knows its set";
  // The set must not also have been reported to the host as a failed load.
  EXPECT_EQ(createHost.Count("Failed " + listed->roomObject->UniqueName()), 0);
  if (listed->roomObject.Exists()) engine::Object::DestroyImmediate(&listed->roomObject->GetSceneObject());
  // The store is static state, so it is withdrawn here and doesn't reach later tests.
  engine::Settings::SetStore(nullptr);
}

}  // namespace
}  // namespace editor_test

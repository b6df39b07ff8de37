// Replacing a kit by another kit: modules take the matching elements of the new kit, a module
// without one goes, the rebuilt kit is selected, and the whole change is one undoable command.
#include <memory>
#include <string>
#include <vector>

#include "catalog/model/ElementCatalog.h"
#include "catalog/model/registry/FurnitureData.h"
#include "core/undo/IObjectCommands.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "plan/PlanArea.h"
#include "tests/editor/InputFixture.h"

namespace editor_test {
namespace {

class KitReplaceTest : public InputTest {
 protected:
  KitReplaceTest() {
    Provider<IObjectCommands>::Set([this]() -> IObjectCommands* { return &commands; });
    area = plan->GetSceneObject().AddComponent<PlanArea>();
    plan->planArea = area;
    data = SceneObject::Create("Catalog")->AddComponent<FurnitureData>();
    oldKitItem.type = newKitItem.type = FurnitureType::Complex;
    ElementCatalog modules;
    modules.name = "Кухня Б";
    FurnitureElement cabinet;
    cabinet.name = "Шкаф";
    cabinet.modelPath = "kits/b";
    modules.furnitureElements.push_back(cabinet);
    data->elementsCatalog.push_back(modules);
    cabinetItem.modelPath = shelfItem.modelPath = "kits/a";
  }
  ~KitReplaceTest() override { Provider<IObjectCommands>::Set(nullptr); }

  // A registered kit of `item` with one module per item, side by side.
  ComplexObject* Kit(Furniture* item, const std::vector<Furniture*>& moduleItems) {
    ComplexObject* kit = area->CreateNewComplexObject(kObjectsLayer);
    kit->GetSceneObject().SetName(item->name);
    kit->furnitureController->furnitureModel = item;
    kit->furnitureController->roomObject = kit;
    editor->AddToRoomObjects(kit->furnitureController.Get());
    float x = 0;
    for (Furniture* m : moduleItems) {
      RoomObject* ro = area->CreateNewRoomObject(1, 1, 1, nullptr, Placement::Floor, kObjectsLayer);
      ro->GetSceneObject().SetName(m->name);
      ro->SetURL(m->GetUrl());
      ro->GetTransform().SetPosition({x, 0.5f, 0});
      x += 1;
      ro->furnitureController->furnitureModel = m;
      ro->furnitureController->roomObject = ro;
      kit->AttachRoomObject(ro, false);
      editor->AddToRoomObjects(ro->furnitureController.Get());
    }
    return kit;
  }
  std::vector<ComplexObject*> Kits() const { return area->GetSceneObject().GetComponentsInChildren<ComplexObject>(true); }
  // The model addresses of the kit's modules.
  static std::vector<std::string> ModuleUrls(const ComplexObject& kit) {
    std::vector<std::string> urls;
    for (RoomObject* ro : kit.AllObjects()) urls.push_back(ro->url);
    return urls;
  }

  RecordingObjectCommands commands{true};
  PlanArea* area = nullptr;
  FurnitureData* data = nullptr;
  Furniture oldKitItem{"Кухня А", Size()};
  Furniture newKitItem{"Кухня Б", Size()};
  Furniture cabinetItem{"Шкаф", Size(0.8f, 0.6f, 0.6f)};
  Furniture shelfItem{"Полка", Size(0.3f, 0.6f, 0.3f)};
};

TEST_F(KitReplaceTest, ModulesTakeTheNewKitsElementsAndTheReplacementIsOneUndoableCommand) {
  ComplexObject* kit = Kit(&oldKitItem, {&cabinetItem, &shelfItem});
  const engine::Handle<RoomObject> old(kit);
  editor->ReplaceComplexObject(&newKitItem, kit);
  Frame();
  EXPECT_FALSE(old.Exists());
  ASSERT_EQ(Kits().size(), 1u);
  ComplexObject* rebuilt = Kits()[0];
  EXPECT_EQ(editor->CurrentRoomObject.Get(), rebuilt);
  EXPECT_EQ(rebuilt->url, newKitItem.GetUrl());
  // The modules come back with the new kit's model; the shelf had no place in it.
  DeliverModel(newKitItem.GetUrl(), Vector3(2, 1, 0.6f));
  Frame();
  Frame();
  EXPECT_EQ(ModuleUrls(*rebuilt), std::vector<std::string>{data->elementsCatalog[0].furnitureElements[0].GetUrl()});
  EXPECT_EQ(editor->currentFurnitureController.Get(), rebuilt->furnitureController.Get());
  EXPECT_TRUE(commands.destroyed.empty());  // nothing went through a destroy command of its own
  ASSERT_EQ(commands.added.size(), 1u);

  commands.added[0]->UnExecute();  // the old kit with both modules
  Frame();
  ASSERT_EQ(Kits().size(), 1u);
  EXPECT_EQ(Kits()[0]->url, "");
  EXPECT_EQ(ModuleUrls(*Kits()[0]), (std::vector<std::string>{cabinetItem.GetUrl(), shelfItem.GetUrl()}));
  commands.added[0]->Execute();  // and the new one again
  Frame();
  ASSERT_EQ(Kits().size(), 1u);
  EXPECT_EQ(Kits()[0]->url, newKitItem.GetUrl());
}

TEST_F(KitReplaceTest, AKitOfANamePlacedAlreadyShowsTheToastAndChangesNothing) {
  ComplexObject* kit = Kit(&oldKitItem, {&cabinetItem});
  Kit(&newKitItem, {});
  editor->ReplaceComplexObject(&newKitItem, kit);
  Frame();
  EXPECT_TRUE(engine::Handle<RoomObject>(kit).Exists());
  EXPECT_EQ(ModuleUrls(*kit), std::vector<std::string>{cabinetItem.GetUrl()});
  EXPECT_TRUE(commands.added.empty());
  auto* dialogs = engine::ui::DialogManager::InstanceOrNull();
  ASSERT_NE(dialogs, nullptr);
  ASSERT_NE(dialogs->CurrentToast(), nullptr);
  EXPECT_EQ(dialogs->CurrentToast()->text, "Данная кухня уже присутствует в проекте!");
  dialogs->ClearToasts();
}

TEST_F(KitReplaceTest, WithoutAKitNothingHappens) {
  editor->ReplaceComplexObject(&newKitItem);  // no current kit
  editor->ReplaceComplexObject(nullptr, Kit(&oldKitItem, {&cabinetItem}));
  Frame();
  EXPECT_EQ(Kits().size(), 1u);
  EXPECT_TRUE(commands.added.empty());
}

}  // namespace
}  // namespace editor_test

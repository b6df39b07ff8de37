// The advanced textures panel's furniture row chooses the kit it starts on: the kit chosen before
// while it is still listed, else the kit last edited in the kit menu (kept as the choice, and the
// row left alone, when it is not listed), else the first.

#include <gtest/gtest.h>

#include <vector>

#include "core/base/Provider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Dropdown.h"
#include "furniture/FurnitureController.h"
#include "materials/textures/ITexturesPanelFurniture.h"
#include "materials/textures/TexturesPanelsManager.h"
#include "scene/room/RoomObject.h"
#include "tests/support/LogCapture.h"

namespace materials_textures_panel_kit_choice_test_file {

namespace {

using namespace DuduverudIzeriv;

class Kits : public ITexturesPanelFurniture {
 public:
  std::vector<FurnitureController*> listed;
  FurnitureController* lastEdited = nullptr;
  std::vector<FurnitureController*> ComplexFurnituresWithMaterials() override { return listed; }
  void SelectAndShowMaterials(RoomObject&) override {}
  FurnitureController* LastEditedKitWithMaterials() override { return lastEdited; }
};

// A placed kit: its furniture component on a room object.
FurnitureController* Kit(const char* name) {
  engine::SceneObject* go = engine::SceneObject::Create(name);
  auto* ro = go->AddComponent<RoomObject>();
  auto* fc = go->AddComponent<FurnitureController>();
  fc->roomObject = ro;
  return fc;
}

class TexturesPanelKitChoice : public ::testing::Test {
 protected:
  TexturesPanelKitChoice() {
    canvas = engine::SceneObject::Create("Canvas");
    CreateTexturesPanels(*canvas);
    Provider<ITexturesPanelFurniture>::Set([this]() -> ITexturesPanelFurniture* { return &kits; });
    manager = TexturesPanelsManager::Instance();
  }
  ~TexturesPanelKitChoice() override { Provider<ITexturesPanelFurniture>::Set({}); }
  int Shown() const { return manager->advancedTexturesPanel->complexObjectsDropdown->GetValue(); }

  engine::World world;
  testing_support::LogCapture log;
  Kits kits;
  engine::SceneObject* canvas = nullptr;
  TexturesPanelsManager* manager = nullptr;
};

TEST_F(TexturesPanelKitChoice, TheRowStartsOnTheKitLastEditedAndKeepsAChoiceWhileItIsListed) {
  ASSERT_NE(manager, nullptr);
  ASSERT_TRUE(manager->advancedTexturesPanel.Exists());
  FurnitureController* first = Kit("Кухня 1");
  FurnitureController* second = Kit("Кухня 2");
  kits.listed = {first, second};

  manager->OnShowPanel();
  EXPECT_EQ(Shown(), 0) << "nothing edited yet: the first kit";
  EXPECT_EQ(manager->roomObjectToShowMaterials.Get(), first->roomObject.Get());

  manager->roomObjectToShowMaterials.Reset();
  kits.lastEdited = second;
  manager->OnShowPanel();
  EXPECT_EQ(Shown(), 1) << "the kit last edited in the kit menu";
  EXPECT_EQ(manager->roomObjectToShowMaterials.Get(), second->roomObject.Get());

  // A choice made in the row stays while its kit is listed, whatever was edited since.
  manager->OnSelectFurnitureIndex(0);
  manager->OnShowPanel();
  EXPECT_EQ(Shown(), 0);
  EXPECT_EQ(manager->roomObjectToShowMaterials.Get(), first->roomObject.Get());
}

TEST_F(TexturesPanelKitChoice, AnEditedKitThatIsNotListedBecomesTheChoiceAndTheRowIsLeftAlone) {
  ASSERT_NE(manager, nullptr);
  FurnitureController* listed = Kit("Кухня 1");
  FurnitureController* other = Kit("Кухня 2");
  kits.listed = {listed};
  kits.lastEdited = other;
  manager->OnShowPanel();
  EXPECT_EQ(manager->roomObjectToShowMaterials.Get(), other->roomObject.Get());
  ASSERT_EQ(manager->furnituresWithMaterials.size(), 1u) << "the row still lists the placed kits";
}

}  // namespace

}  // namespace materials_textures_panel_kit_choice_test_file

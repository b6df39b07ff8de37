// The look choosers of a piece: presets by sortId without the hidden ones, the 27 mm tabletop
// titled 26 mm, presets given to a hidden panel built once when it is shown, a colour clearing
// the preset's texture name, and the icons' centre squares.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "materials/TexturesItemsPanel.h"

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/catalog/FurnitureMaterialsPanel.h"

namespace DuduverudIzeriv {
namespace {

using engine::SceneObject;
namespace ui = engine::ui;

SceneObject& Child(const char* name, SceneObject& parent) { return ui::CreateUIObject(name, &parent.GetTransform()); }

class FurnitureMaterials : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneObject& canvas = ui::CreateUIObject("Canvas", nullptr);
    canvas.AddComponent<ui::Canvas>();
    SceneObject& templates = Child("Templates", canvas);
    templates.SetActive(false);
    SceneObject& entryObject = Child("Entry", templates);
    SceneObject& inner = Child("Inner", entryObject);
    auto* entry = inner.AddComponent<FurnitureMaterialPresetItem>();
    entry->title = Child("Title", inner).AddComponent<ui::Text>();
    entry->selectedPresetName = Child("Chosen", inner).AddComponent<ui::Text>();
    entry->image = Child("Icon", inner).AddComponent<ui::Image>();
    panelObject = &Child("Materials", canvas);
    panel = panelObject->AddComponent<FurnitureMaterialsPanel>();
    panel->materialItemTemplate = &entryObject;
    panel->container = ui::RectTransform::Of(Child("Container", *panelObject));
  }

  MaterialPreset& Preset(const std::string& material, int sortId, bool hidden = false) {
    MaterialPreset& p = presets.emplace_back();
    p.materialName = material;
    p.presetName = material;
    p.sortId = sortId;
    p.hideInUI = hidden;
    return p;
  }

  std::vector<MaterialPreset*> All() {
    std::vector<MaterialPreset*> out;
    for (MaterialPreset& p : presets) out.push_back(&p);
    return out;
  }

  std::vector<std::string> Titles() const {
    std::vector<std::string> out;
    for (const auto& e : panel->items) out.push_back(e->title->GetText());
    return out;
  }

  engine::World world;
  SceneObject* panelObject = nullptr;
  FurnitureMaterialsPanel* panel = nullptr;
  std::vector<MaterialPreset> presets = std::vector<MaterialPreset>();
  std::vector<std::string> changed;
  OnSelectMaterial choose = [this](MaterialPreset* p) { changed.push_back(p ? p->materialName : "-"); };
};

TEST_F(FurnitureMaterials, PresetsBySortIdWithoutHiddenOnesAndTheTabletopTitle) {
  presets.reserve(4);
  Preset("Фасады", 3);
  Preset("Корпус", 1);
  Preset("Столешница 27 мм", 2);
  Preset("Служебный", 0, true);
  panel->SetMaterials(All(), choose, true);
  EXPECT_EQ(Titles(), (std::vector<std::string>{"Корпус", "Столешница 26 мм", "Фасады"}));
  for (const auto& e : panel->items) EXPECT_EQ(e->Panel->GetTransform().GetParent(), &panel->container->GetTransform());
  panel->Init(All(), choose, false);
  EXPECT_EQ(panel->items.size(), 3u) << "entries of the same presets are reused";
  panel->ClearMaterials();
  EXPECT_FALSE(panel->HaveMaterials());
}

TEST_F(FurnitureMaterials, PresetsGivenWhileHiddenAreBuiltOnceWhenShown) {
  presets.reserve(2);
  Preset("Корпус", 1);
  Preset("Фасады", 2);
  panelObject->SetActive(false);
  panel->SetMaterials(All(), choose, true);
  EXPECT_TRUE(panel->items.empty());
  EXPECT_TRUE(panel->HaveMaterials());
  panelObject->SetActive(true);
  EXPECT_EQ(Titles(), (std::vector<std::string>{"Корпус", "Фасады"}));
  panelObject->SetActive(false);
  panelObject->SetActive(true);
  EXPECT_EQ(panel->items.size(), 2u) << "once";
}

TEST_F(FurnitureMaterials, AColourClearsTheTextureNameAndReachesTheCallback) {
  presets.reserve(1);
  MaterialPreset& body = Preset("Корпус", 1);
  body.SetCurrentTextureName("Дуб");
  panel->SetMaterials(All(), choose, true);
  FurnitureMaterialPresetItem& entry = *panel->items[0].Get();
  entry.OnChangeColor(engine::Color(1, 0, 0, 1));
  EXPECT_EQ(body.CurrentColor, engine::Color(1, 0, 0, 1));
  EXPECT_EQ(body.CurrentTextureName(), "");
  EXPECT_EQ(entry.image->GetColor(), engine::Color(1, 0, 0, 1));
  entry.OnChangeTexture(nullptr);
  EXPECT_EQ(changed, (std::vector<std::string>{"Корпус", "Корпус"}));
}

TEST_F(FurnitureMaterials, APresetWithItsOwnTexturesShowsThemInTheChooserTitledWithItsName) {
  presets.reserve(1);
  MaterialPreset& facade = Preset("Фасад", 1);
  for (const char* colour : {"Белый", "Дуб"}) {
    Presets::TexturePreset t;
    t.textureName = colour;
    t.color = engine::Color(1, 1, 1, 1);
    facade.AddTexturePreset(t);
  }
  TexturesItemsPanel& chooser = CreateTexturesItemsPanel(*panelObject);
  panel->SetMaterials(All(), choose, true);
  panel->items[0]->ShowTextures();
  EXPECT_EQ(chooser.TileNames(), (std::vector<std::string>{"Белый", "Дуб"}));
  EXPECT_EQ(chooser.title->GetText(), "Фасад");
  ASSERT_TRUE(chooser.onChangeColor) << "the entry takes the chooser's choice";
  chooser.Tile("Дуб")->GetComponent<ui::Button>()->onClick.Invoke();
  EXPECT_EQ(changed, (std::vector<std::string>{"Фасад"}));
}

TEST(FurnitureMaterialIcons, TheCentreSquareOfATexture) {
  const engine::Rect small = CentreSquare(200, 120);
  EXPECT_EQ(small, engine::Rect(40, 0, 120, 120)) << "the width when 255 or less, no more than the height";
  const engine::Rect large = CentreSquare(1024, 512);
  EXPECT_EQ(large, engine::Rect(384, 128, 256, 256));
}

}  // namespace
}  // namespace DuduverudIzeriv

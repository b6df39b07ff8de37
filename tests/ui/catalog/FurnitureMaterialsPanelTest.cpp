// The look choosers of a piece: presets by sortId without the hidden ones, the 27 mm tabletop
// titled 26 mm, presets given to a hidden panel built once when it is shown, a colour clearing
// the preset's texture name, and the icons' centre squares.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "materials/TexturesItemsPanel.h"

#include <string>
#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "furniture/FurnitureController.h"
#include "ui/catalog/FurnitureMaterialsPanel.h"

namespace DuduverudIzeriv::ui_catalog_furniture_materials_panel_test_file {
namespace {

using engine::SceneObject;
namespace ui = engine::ui;

// Parents the new object straight away, so whatever is built under a hidden parent is hidden from
// the start.
SceneObject& Child(const char* name, SceneObject& parent) { return ui::CreateUIObject(name, &parent.GetTransform()); }

// Builds one panel under a canvas, with an entry template that stands outside the panel in a
// hidden branch. The tests fill `presets`, pass pointers to them and the recording callback to the
// panel, then read the entries it built.
class FurnitureMaterials : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneObject& canvas = ui::CreateUIObject("Canvas", nullptr);
    canvas.AddComponent<ui::Canvas>();
    SceneObject& templates = Child("Templates", canvas);
    // Hidden before the template is built below it, so the template itself is never active; the
    // panel has to show the copies elsewhere.
    templates.SetActive(false);
    SceneObject& entryObject = Child("Entry", templates);
    SceneObject& inner = Child("Inner", entryObject);
    auto* entry = inner.AddComponent<FurnitureMaterialPresetItem>();
    entry->title = Child("Title", inner).AddComponent<ui::Text>();
    entry->selectedPresetName = Child("Chosen", inner).AddComponent<ui::Text>();
    entry->image = Child("Icon", inner).AddComponent<ui::Image>();
    panelObject = &Child("Materials", canvas);
    panel = panelObject->AddComponent<FurnitureMaterialsPanel>();
    // The template is the outer object, while the item component sits on its child "Inner". The
    // panel therefore has to look for the component below the root of what it copies.
    panel->materialItemTemplate = &entryObject;
    panel->container = ui::RectTransform::Of(Child("Container", *panelObject));
  }

  // Returns a reference into `presets`. Another call may reallocate the vector, so a test that
  // keeps the reference while adding more presets must reserve room first.
  MaterialPreset& Preset(const std::string& material, int sortId, bool hidden = false) {
    MaterialPreset& p = presets.emplace_back();
    p.materialName = material;
    p.presetName = material;
    p.sortId = sortId;
    p.hideInUI = hidden;
    return p;
  }

  // Pointers into `presets`, valid until the vector grows. Take them after the last Preset() call,
  // because the panel and its entries work on these very records.
  std::vector<MaterialPreset*> All() {
    std::vector<MaterialPreset*> out;
    for (MaterialPreset& p : presets) out.push_back(&p);
    return out;
  }

  // Reads the built entries in the panel's own order, so comparing the result checks sorting,
  // filtering and the shown titles at once.
  std::vector<std::string> Titles() const {
    std::vector<std::string> out;
    for (const auto& e : panel->items) out.push_back(e->title->GetText());
    return out;
  }

  // Declared first, so it exists before SetUp creates objects and is destroyed after the members
  // below.
  engine::World world;
  SceneObject* panelObject = nullptr;
  FurnitureMaterialsPanel* panel = nullptr;
  std::vector<MaterialPreset> presets = std::vector<MaterialPreset>();
  std::vector<std::string> changed;
  // Records the material name of each choice in order, with "-" for a null preset, so a stray call
  // without a preset would show up too.
  OnSelectMaterial choose = [this](MaterialPreset* p) { changed.push_back(p ? p->materialName : "-"); };
};

// The ids are added as 3, 1, 2 and a hidden 0. Sorted and filtered they give 1, 2, 3, that is
// "Корпус", the tabletop, "Фасады"; the hidden one would have come first.
TEST_F(FurnitureMaterials, PresetsBySortIdWithoutHiddenOnesAndTheTabletopTitle) {
  presets.reserve(4);
  Preset("Фасады", 3);
  Preset("Корпус", 1);
  Preset("Столешница 27 мм", 2);
  Preset("Служебный", 0, true);
  panel->SetMaterials(All(), choose, true);
  EXPECT_EQ(Titles(), (std::vector<std::string>{"Корпус", "Столешница 26 мм", "Фасады"}));
  // Each entry's `Panel` must hang directly under the container; left in the hidden template
  // branch it would not be visible.
  for (const auto& e : panel->items) EXPECT_EQ(e->Panel->GetTransform().GetParent(), &panel->container->GetTransform());
  // The same three presets given again must leave three entries; appending instead of reusing
  // would make six.
  panel->Init(All(), choose, false);
  EXPECT_EQ(panel->items.size(), 3u) << "entries of the same presets are reused";
  panel->ClearMaterials();
  EXPECT_FALSE(panel->HaveMaterials());
}

// A hidden panel only keeps the list and builds from it when activated. The second hide and show
// guards against building again from the same list, which would give four entries.
TEST_F(FurnitureMaterials, PresetsGivenWhileHiddenAreBuiltOnceWhenShown) {
  presets.reserve(2);
  Preset("Корпус", 1);
  Preset("Фасады", 2);
  panelObject->SetActive(false);
  panel->SetMaterials(All(), choose, true);
  EXPECT_TRUE(panel->items.empty());
  // Answers for the waiting list too, so a caller can tell that materials were given although no
  // entry exists yet.
  EXPECT_TRUE(panel->HaveMaterials());
  panelObject->SetActive(true);
  EXPECT_EQ(Titles(), (std::vector<std::string>{"Корпус", "Фасады"}));
  panelObject->SetActive(false);
  panelObject->SetActive(true);
  EXPECT_EQ(panel->items.size(), 2u) << "once";
}

// The preset starts with a texture name so that clearing it can be seen. Choosing a colour must
// write the colour to the preset, empty the name, tint the icon and call the callback, in one
// call.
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
  // A null texture is also reported as a choice. It accounts for the second "Корпус" in `changed`;
  // the first came from the colour.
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
  // The entry is not handed this chooser: ShowTextures has to find it. In the milling test it is
  // even created after the entry, so the entry cannot look it up while being built.
  TexturesItemsPanel& chooser = CreateTexturesItemsPanel(*panelObject);
  panel->SetMaterials(All(), choose, true);
  panel->items[0]->ShowTextures();
  EXPECT_EQ(chooser.TileNames(), (std::vector<std::string>{"Белый", "Дуб"}));
  EXPECT_EQ(chooser.title->GetText(), "Фасад");
  // Checked before the click, since the tile's choice can travel back to the entry only through
  // this callback.
  ASSERT_TRUE(chooser.onChangeColor) << "the entry takes the chooser's choice";
  // Goes the whole way: tile button, chooser, entry, then `choose` with the preset that owns the
  // texture.
  chooser.Tile("Дуб")->GetComponent<ui::Button>()->onClick.Invoke();
  EXPECT_EQ(changed, (std::vector<std::string>{"Фасад"}));
}

// A milling of two reliefs, the second current.
Presets::FurnitureMilling TwoReliefs() {
  Presets::FurnitureMilling milling;
  for (const char* name : {"Волна", "Ромб"}) {
    // At 300 the side is above 255, so the icon shows a centre square of 256 and not the full
    // picture. The test below relies on this size.
    engine::Texture2D* relief = engine::Texture2D::Create(300, 300, engine::TextureFormat::RGBA32, false);
    relief->SetName(name);
    Presets::MillingPreset& m = milling.milling.emplace_back();
    m.texture = relief;
  }
  // Used as an index into `milling`: 1 is "Ромб", and picking "Волна" later sets it to 0.
  milling.CurrentMillingId = 1;
  return milling;
}

TEST_F(FurnitureMaterials, TheMillingEntryShowsTheReliefAndHandsOnTheChosenOne) {
  SceneObject& millingObject = Child("Milling", *panelObject);
  auto* millingTemplate = millingObject.AddComponent<FurnitureMillingPressetItem>();
  millingTemplate->title = Child("Title", millingObject).AddComponent<ui::Text>();
  millingTemplate->image = Child("Icon", millingObject).AddComponent<ui::Image>();
  // The milling template lives inside the panel, unlike the preset template, so it must be
  // inactive to stay out of sight and out of the count of entries further down.
  millingObject.SetActive(false);
  panel->millingItemTemplate = millingTemplate;
  Presets::FurnitureMilling milling = TwoReliefs();
  std::vector<Presets::MillingPreset*> chosen;
  // The entry keeps the address of `milling` and writes the chosen id into it, so the record has
  // to live as long as the entry is used.
  panel->CreateMilling(&milling, [&chosen](Presets::MillingPreset* m) { chosen.push_back(m); });
  FurnitureMillingPressetItem* entry = panel->millingItem.Get();
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->GetTransform().GetParent(), &panel->container->GetTransform());
  EXPECT_EQ(entry->title->GetText(), "Фрезеровка");
  ASSERT_NE(entry->image->GetSprite(), nullptr);
  EXPECT_EQ(entry->image->GetSprite()->GetTexture().Get(), static_cast<engine::Object*>(milling.milling[1].texture.Get())) << "the current relief";
  // (300 - 256) / 2 = 22 on both axes.
  EXPECT_EQ(entry->image->GetSprite()->GetRect(), engine::Rect(22, 22, 256, 256)) << "its centre square";

  // The chooser lists the reliefs; the one picked becomes the current milling.
  TexturesItemsPanel& chooser = CreateTexturesItemsPanel(*panelObject);
  entry->ShowTextures();
  EXPECT_EQ(chooser.TileNames(), (std::vector<std::string>{"Волна", "Ромб"}));
  EXPECT_EQ(chooser.title->GetText(), "Фрезеровка");
  chooser.Tile("Волна")->GetComponent<ui::Button>()->onClick.Invoke();
  EXPECT_EQ(milling.CurrentMillingId, 0);
  ASSERT_EQ(chosen.size(), 1u);
  // Compared by address: the callback gets the element of the caller's own milling, not a copy.
  EXPECT_EQ(chosen[0], &milling.milling[0]);

  // Building the presets drops it (the owner adds it again after them); only one at a time.
  panel->CreateMilling(&milling, nullptr);
  // The search skips the inactive template, which also carries the component. Two here would mean
  // that the second CreateMilling left the first entry in place.
  EXPECT_EQ(panelObject->GetComponentsInChildren<FurnitureMillingPressetItem>(false).size(), 1u);
  presets.reserve(1);
  Preset("Корпус", 1);
  panel->Init(All(), choose, true);
  EXPECT_FALSE(panel->millingItem.Exists());
}

// Building presets normally drops the milling entry. Here the build is put off until the panel
// shows, after the milling was added, so that late build must not take the newer entry away.
TEST_F(FurnitureMaterials, AMillingAddedWhilePresetsWaitStaysWhenThePanelShows) {
  SceneObject& millingObject = Child("Milling", *panelObject);
  auto* millingTemplate = millingObject.AddComponent<FurnitureMillingPressetItem>();
  millingTemplate->title = Child("Title", millingObject).AddComponent<ui::Text>();
  millingObject.SetActive(false);
  panel->millingItemTemplate = millingTemplate;
  Presets::FurnitureMilling milling = TwoReliefs();
  presets.reserve(1);
  Preset("Корпус", 1);
  panelObject->SetActive(false);
  panel->SetMaterials(All(), choose, true);
  panel->CreateMilling(&milling, nullptr);
  panelObject->SetActive(true);
  EXPECT_EQ(Titles(), (std::vector<std::string>{"Корпус"}));
  ASSERT_TRUE(panel->millingItem.Exists()) << "the milling entry is not lost";
  EXPECT_EQ(panel->millingItem->millingPresset, &milling);
}

// An upholstery entry with three texture slots, and a piece of `materials` material presets of
// one texture each; its variant names texture 0 of each.
class UpholsteryVariants : public ::testing::Test {
 protected:
  // Assembles an entry by hand with three slots, the most it can show. The background starts at
  // alpha 0.1, the value a dimmed entry is expected to return to.
  FurnitureGroupMaterialItem& Entry(const char* name) {
    SceneObject& row = Child(name, canvas);
    row.AddComponent<ui::Button>();
    auto* entry = row.AddComponent<FurnitureGroupMaterialItem>();
    entry->back = Child("Back", row).AddComponent<ui::Image>();
    entry->back->SetColor(engine::Color(0.5f, 0.7f, 1, 0.1f));
    entry->title = Child("Title", row).AddComponent<ui::Text>();
    for (int i = 0; i < 3; ++i) {
      SceneObject& slotObject = Child("Slot", row);
      auto* slot = slotObject.AddComponent<FurnitureMaterialItem>();
      slot->image = Child("Icon", slotObject).AddComponent<ui::Image>();
      slot->materialName = Child("Material", slotObject).AddComponent<ui::Text>();
      slot->textureName = Child("Texture", slotObject).AddComponent<ui::Text>();
      entry->materials.emplace_back(slot);
    }
    return *entry;
  }

  // The piece is created in the world and outlives this call, so the returned variant can go on
  // referring to its materials.
  Presets::UpholsteryPreset Variant(int materials) {
    auto* fc = SceneObject::Create("Диван")->AddComponent<FurnitureController>();
    for (int i = 0; i < materials; ++i) {
      // The reference is used only within this turn of the loop, as the next emplace_back may move
      // the presets.
      MaterialPreset& mp = fc->materialPresets.emplace_back();
      mp.materialName = "Ткань " + std::to_string(i + 1);
      Presets::TexturePreset t;
      t.textureName = "Рогожка " + std::to_string(i + 1);
      t.color = engine::Color(0.2f, 0.3f, 0.4f, 1);
      mp.AddTexturePreset(t);
    }
    Presets::UpholsteryPreset preset;
    preset.presetName = "Сочетание";
    // Comes after the loop because the variant is made from the materials and textures the piece
    // has at this moment.
    preset.SetTexturePresets(fc);
    return preset;
  }

  // Lists the active slots as "material/texture". Hidden slots are left out, so the length of the
  // result is the number of slots in use.
  static std::vector<std::string> Slots(const FurnitureGroupMaterialItem& entry) {
    std::vector<std::string> out;
    for (const auto& slot : entry.materials)
      if (slot->GetSceneObject().ActiveSelf()) out.push_back(slot->materialName->GetText() + "/" + slot->textureName->GetText());
    return out;
  }

  // Must stay above `canvas`: members are initialised in this order, and creating the canvas
  // object needs a world.
  engine::World world;
  SceneObject& canvas = ui::CreateUIObject("Canvas", nullptr);
};

TEST_F(UpholsteryVariants, AVariantFillsAsManySlotsAsItHasTextures) {
  FurnitureGroupMaterialItem& entry = Entry("Entry");
  const Presets::UpholsteryPreset two = Variant(2), four = Variant(4);
  entry.InitMaterial(two, 1, nullptr);
  EXPECT_EQ(entry.title->GetText(), "Вариант 1");
  EXPECT_EQ(Slots(entry), (std::vector<std::string>{"Ткань 1/Рогожка 1", "Ткань 2/Рогожка 2"})) << "the third slot hidden";
  EXPECT_EQ(entry.materials[0]->image->GetColor(), engine::Color(0.2f, 0.3f, 0.4f, 1)) << "a colour without a texture";
  // The same entry is filled again, so the slot hidden for two textures has to come back; the
  // fourth texture finds no slot and is dropped.
  entry.InitMaterial(four, 3, nullptr);
  EXPECT_EQ(entry.title->GetText(), "Вариант 3");
  EXPECT_EQ(Slots(entry).size(), 3u) << "four textures fill the three slots";
  EXPECT_TRUE(entry.EqualsPresset(four));
  const Presets::UpholsteryPreset copy = four;
  // Equality is by address, so equal contents do not count and callers must keep the original
  // record alive.
  EXPECT_FALSE(entry.EqualsPresset(copy)) << "only the very same record";
}

// The highlighted entry is held in the static `current`, shared by entries whatever list they
// belong to. A click raises the new entry's alpha to 1 and puts the previous one back to 0.1.
TEST_F(UpholsteryVariants, AClickHandsTheVariantOnAndOneEntryIsHighlightedAcrossLists) {
  FurnitureGroupMaterialItem& first = Entry("First");
  FurnitureGroupMaterialItem& second = Entry("Second");  // as if in another list
  const Presets::UpholsteryPreset a = Variant(1), b = Variant(1);
  std::vector<int> chosen;
  first.InitMaterial(a, 1, [&](const Presets::UpholsteryPreset&) { chosen.push_back(1); });
  second.InitMaterial(b, 2, [&](const Presets::UpholsteryPreset&) { chosen.push_back(2); });
  first.GetComponent<ui::Button>()->onClick.Invoke();
  EXPECT_FLOAT_EQ(first.back->GetColor().a, 1.0f);
  EXPECT_EQ(first.back->GetColor().b, 1.0f) << "the colour is kept";
  second.GetComponent<ui::Button>()->onClick.Invoke();
  EXPECT_EQ(chosen, (std::vector<int>{1, 2}));
  EXPECT_FLOAT_EQ(second.back->GetColor().a, 1.0f);
  EXPECT_FLOAT_EQ(first.back->GetColor().a, 0.1f) << "the first is dimmed again";
  EXPECT_EQ(FurnitureGroupMaterialItem::current.Get(), &second);
}

// The side is 256 for a width above 255, otherwise the smaller of width and height. 200 x 120
// gives side 120 at x = (200 - 120) / 2 = 40; 1024 x 512 gives 256 at x = 384, y = 128.
TEST(FurnitureMaterialIcons, TheCentreSquareOfATexture) {
  const engine::Rect small = CentreSquare(200, 120);
  EXPECT_EQ(small, engine::Rect(40, 0, 120, 120)) << "the width when 255 or less, no more than the height";
  const engine::Rect large = CentreSquare(1024, 512);
  EXPECT_EQ(large, engine::Rect(384, 128, 256, 256));
}

}  // namespace
}  // namespace DuduverudIzeriv::ui_catalog_furniture_materials_panel_test_file

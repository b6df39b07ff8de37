// Tests of material choices over composites (linked presets, one undoable change), of saved
// choices restored after loading, and of preset textures that finish loading late.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/Provider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
#include "tests/furniture/FurnitureTestSupport.h"
#include "tests/furniture/MaterialTestSupport.h"

namespace DuduverudIzeriv {
namespace {

using Presets::MaterialPreset;
using Presets::SavedMaterialPresset;
using Presets::TexturePreset;
using testing::AddRenderer;
using testing::CountingChangeCommands;
using testing::FakeRoomObject;
using testing::HeldTexturesLoader;

// Checks how a material choice travels between the root of a composite and its modules, and how
// saved choices are put back. Tests give pieces presets, attach modules so that presets are copied
// down, set a current texture on a preset and pass it to `ChangeTextureCommand`. Results are read
// from the material instances on the renderers and from `currentUsedMaterials`, which records the
// texture name per material. The change commands and the texture loader are fakes that keep what
// they were asked, so a test can count undoable changes and downloads.
TexturePreset Tex(const std::string& name, engine::Color color = {1, 1, 1, 1}, const std::string& url = "") {
  TexturePreset t;
  t.textureName = name;
  t.color = color;
  t.url = url;
  return t;
}

// The material name doubles as the preset name. Textures keep the order given, and their
// positions, from 0, are the ids used by saved choices.
MaterialPreset Preset(const std::string& material, const std::vector<TexturePreset>& textures, bool linked = false) {
  MaterialPreset p;
  p.materialName = material;
  p.presetName = material;
  p.linked = linked;
  for (const TexturePreset& t : textures) p.AddTexturePreset(t);
  return p;
}

// `name` is the material, `id` the position of the texture in its preset, and `presetName` the
// name of that texture rather than of the material preset.
SavedMaterialPresset Saved(const std::string& name, int id, const std::string& presetName) {
  SavedMaterialPresset s;
  s.name = name;
  s.id = id;
  s.presetName = presetName;
  return s;
}

class FurnitureMaterialChoicesTest : public ::testing::Test {
 protected:
  engine::World world;
  CountingChangeCommands commands;
  HeldTexturesLoader* loader = nullptr;

  void SetUp() override {
    Provider<IRoomObjectChangeCommands>::Set([this]() -> IRoomObjectChangeCommands* { return &commands; });
    loader = engine::SceneObject::Create("Loader")->AddComponent<HeldTexturesLoader>();
  }
  // The registered lambda captures the fixture, so the provider must be cleared before `commands`
  // is destroyed with it.
  void TearDown() override { Provider<IRoomObjectChangeCommands>::Set(nullptr); }

  // Renderers are added after the controller, so the tests depend on `GetRenderes` finding parts
  // that arrive later. Each material gets a renderer of its own, in the order of the names.
  FurnitureController* Piece(const std::string& name, const std::vector<std::string>& materialNames) {
    engine::SceneObject* o = engine::SceneObject::Create(name);
    o->AddComponent<FakeRoomObject>();
    auto* fc = o->AddComponent<FurnitureController>();
    for (const std::string& m : materialNames) AddRenderer(*o, name + "/" + m, {m});
    return fc;
  }
  // Pieces show instances of their materials, whose names end in " (Instance)". The comparison is
  // exact, the first match wins, and the result is null when no renderer has the material.
  static engine::Material* Shown(FurnitureController* fc, const std::string& material) {
    for (engine::Renderer* r : fc->GetRenderes())
      for (engine::Material* m : r->GetMaterials())
        if (m->GetName() == material + " (Instance)") return m;
    return nullptr;
  }
};

TEST_F(FurnitureMaterialChoicesTest, ALinkedChoiceOnAModuleIsMadeOnTheRunsRootAsOneUndoableChange) {
  const engine::Color red{1, 0, 0, 1};
  FurnitureController* root = Piece("Кухня", {"Фасад"});
  // The preset is linked, which is what lifts a choice made on a module up to the root.
  root->materialPresets.push_back(Preset("Фасад", {Tex("Белый"), Tex("Красный", red)}, true));
  FurnitureController* a = Piece("Модуль 1", {"Фасад"});
  FurnitureController* b = Piece("Модуль 2", {"Фасад", "Корпус"});
  FurnitureController* c = Piece("Модуль 3", {"Корпус"});
  for (FurnitureController* m : {a, b, c}) root->AttachChild(m, false);
  // The module was given no preset of its own, so this one is the copy made by attaching. The
  // choice is set on that copy, while the root's preset still has no current texture.
  MaterialPreset* chosen = &b->materialPresets[0];
  ASSERT_EQ(chosen->materialName, "Фасад");
  chosen->SetCurrentTextureName("Красный");
  b->ChangeTextureCommand(chosen);

  // Three pieces change colour, yet one change is opened, on the root's room object, so a single
  // undo covers them all.
  ASSERT_EQ(commands.opened.size(), 1u);
  EXPECT_EQ(commands.opened[0], &root->GetSceneObject().GetComponent<FakeRoomObject>()->RoomComponent());
  EXPECT_TRUE(commands.changes[0]->ended);
  for (FurnitureController* fc : {root, a, b}) {
    SCOPED_TRACE(fc->GetSceneObject().GetName());
    EXPECT_EQ(Shown(fc, "Фасад")->GetColor(), red);
    EXPECT_EQ(fc->currentUsedMaterials.at("Фасад"), "Красный");
  }
  // A module without that material got the preset but shows nothing of it.
  EXPECT_FALSE(c->currentUsedMaterials.contains("Фасад"));
}

TEST_F(FurnitureMaterialChoicesTest, AnUnlinkedChoiceStaysOnTheModuleAndItsOwnChildren) {
  FurnitureController* root = Piece("Кухня", {"Фасад"});
  FurnitureController* module = Piece("Модуль", {"Фасад"});
  FurnitureController* inner = Piece("Ящик", {"Фасад"});
  root->AttachChild(module, false);
  module->AttachChild(inner, false);
  // Added after the drawer was attached, so the drawer has no preset until the command runs and
  // hands one down. It is unlinked, so the root must stay untouched.
  module->materialPresets.push_back(Preset("Фасад", {Tex("Белый"), Tex("Серый", {0.5f, 0.5f, 0.5f, 1})}));
  MaterialPreset* chosen = &module->materialPresets[0];
  chosen->SetCurrentTextureName("Серый");
  module->ChangeTextureCommand(chosen);
  ASSERT_EQ(commands.opened.size(), 1u);
  // The change is opened on the module where the choice was made, not on the root as with a linked
  // preset.
  EXPECT_EQ(commands.opened[0], &module->GetSceneObject().GetComponent<FakeRoomObject>()->RoomComponent());
  EXPECT_EQ(inner->currentUsedMaterials.at("Фасад"), "Серый");
  ASSERT_EQ(inner->materialPresets.size(), 1u);  // a copy of the module's preset
  EXPECT_FALSE(root->currentUsedMaterials.contains("Фасад"));
}

TEST_F(FurnitureMaterialChoicesTest, SavedChoicesArePutBackByNameThenByPosition) {
  const engine::Color green{0, 1, 0, 1};
  FurnitureController* fc = Piece("Шкаф", {"Фасад", "Корпус", "Стекло", "Ручка"});
  // A nameless entry with no address can be identified by its position and colour alone, which the
  // "Корпус" case below relies on.
  TexturePreset colour = Tex("", green);
  // Presets with an address are textures, those without are plain colours.
  fc->materialPresets.push_back(Preset("Фасад", {Tex("Белый"), Tex("Дуб", {0.6f, 0.5f, 0.4f, 1}, "tex/dub.png")}));
  fc->materialPresets.push_back(Preset("Корпус", {Tex("Белый"), colour}));
  fc->parentPresets.push_back(Preset("Стекло", {Tex("Прозрачное"), Tex("Матовое", {0.9f, 0.9f, 0.9f, 1}, "tex/mat.png")}));
  fc->appliedMaterialsPressets = {Saved("Фасад", 0, "Дуб"),       // by name, the stored id is wrong
                                  Saved("Корпус", 1, "Нет такого"),  // the name fails: by position
                                  Saved("Стекло", 1, ""),            // from the parent's presets
                                  Saved("Ручка", 0, "Хром"),         // no preset at all: skipped
                                  Saved("Фасад ", 7, "")};           // no preset of that exact name: skipped
  fc->ForceApplySavedMaterials();

  EXPECT_EQ(fc->materialPresets[0].CurrentTextureName(), "Дуб");
  EXPECT_EQ(Shown(fc, "Фасад")->GetColor(), engine::Color(0.6f, 0.5f, 0.4f, 1));
  // A colour choice is kept as the current colour.
  EXPECT_EQ(fc->materialPresets[1].CurrentTextureName(), "");
  EXPECT_EQ(fc->materialPresets[1].CurrentColor, green);
  EXPECT_EQ(Shown(fc, "Корпус")->GetColor(), green);
  // The preset for "Стекло" was found among the parent's and copied to the piece's own list, so
  // two presets became three.
  ASSERT_EQ(fc->materialPresets.size(), 3u);
  EXPECT_EQ(fc->materialPresets[2].materialName, "Стекло");
  EXPECT_EQ(fc->materialPresets[2].CurrentTextureName(), "Матовое");
  EXPECT_FALSE(fc->currentUsedMaterials.contains("Ручка"));
  // The saved list is updated in place, nothing is added for the skipped ones.
  ASSERT_EQ(fc->appliedMaterialsPressets.size(), 5u);
  // "Дуб" was found by name at position 1, so the wrong stored id 0 is corrected.
  EXPECT_EQ(fc->appliedMaterialsPressets[0].id, 1);
  // Position 1 holds the nameless green entry, so the saved name that matched nothing is replaced
  // by the empty one.
  EXPECT_EQ(fc->appliedMaterialsPressets[1].presetName, "");
  // The lookup leads from a shown material to the entry inside the preset list itself, not to a
  // copy.
  EXPECT_EQ(fc->GetTexturePresetForMaterial(Shown(fc, "Фасад")), fc->materialPresets[0].TryGetTexturePreset(1));
  // The two entries with an address, "Дуб" and "Матовое", are requested in the order of the saved
  // list. The plain colour needs no download.
  ASSERT_EQ(loader->requests.size(), 2u);
  EXPECT_EQ(loader->requests[0].url, "tex/dub.png");
}

TEST_F(FurnitureMaterialChoicesTest, InitializingSavedChoicesRunsOnceWhileItsFlagIsSet) {
  FurnitureController* fc = Piece("Шкаф", {"Фасад"});
  fc->materialPresets.push_back(Preset("Фасад", {Tex("Белый"), Tex("Дуб", {0.6f, 0.5f, 0.4f, 1})}));
  fc->appliedMaterialsPressets = {Saved("Фасад", 1, "Дуб")};
  // Without the lock flag the call does nothing, even though a saved choice is waiting.
  fc->InitializeMaterialPressets();
  EXPECT_FALSE(fc->currentUsedMaterials.contains("Фасад"));
  fc->SetLockFlag(FurnitureController::LockModifyFlags::InitializeMaterialPressets, true);
  fc->InitializeMaterialPressets();
  EXPECT_EQ(fc->currentUsedMaterials.at("Фасад"), "Дуб");
  // The call clears the flag itself, so another call would not apply the saved choices over later
  // ones.
  EXPECT_FALSE(fc->HasLockFlag(FurnitureController::LockModifyFlags::InitializeMaterialPressets));
  EXPECT_EQ(fc->ApplyCurrentMaterialPresset(0), &fc->materialPresets[0]);
}

TEST_F(FurnitureMaterialChoicesTest, AChildKeepsOnlyThePresetsOfTheMaterialsItsPartsShow) {
  FurnitureController* root = Piece("Кухня", {});
  root->materialPresets.push_back(Preset("Фасад", {Tex("Белый")}));
  root->materialPresets.push_back(Preset("Столешница", {Tex("Камень")}));
  FurnitureController* module = Piece("Модуль", {"Фасад", "Ручка"});
  module->materialPresets.push_back(Preset("Ручка", {Tex("Хром")}));
  root->AttachChild(module, false);
  ASSERT_EQ(module->materialPresets.size(), 2u);  // its own, and the root's of a material it shows
  // The parts changed: the handle went, a tabletop came.
  engine::Object::DestroyImmediate(&module->GetSceneObject().GetTransform().GetChild(1)->GetSceneObject());
  // The module now shows "Фасад" and "Столешница" but still holds a preset for "Ручка". The update
  // has to drop that one and fetch the tabletop's from the root, which was withheld on attaching.
  AddRenderer(module->GetSceneObject(), "Столешница", {"Столешница"});
  module->UpdateChildMaterials();
  ASSERT_EQ(module->materialPresets.size(), 2u);
  EXPECT_EQ(module->materialPresets[0].materialName, "Фасад");
  EXPECT_EQ(module->materialPresets[1].materialName, "Столешница");
}

TEST_F(FurnitureMaterialChoicesTest, ALatePresetTextureReachesTheChildrenThatChoseIt) {
  FurnitureController* root = Piece("Кухня", {"Фасад"});
  root->materialPresets.push_back(Preset("Фасад", {Tex("Белый"), Tex("Дуб", {1, 1, 1, 1}, "tex/dub.png")}));
  FurnitureController* chose = Piece("Модуль 1", {"Фасад"});
  FurnitureController* other = Piece("Модуль 2", {"Корпус"});
  root->AttachChild(chose, false);
  root->AttachChild(other, false);
  // Saved choices are set after attaching, so nothing has applied them before the texture arrives.
  chose->appliedMaterialsPressets = {Saved("Фасад", 1, "Дуб")};
  other->appliedMaterialsPressets = {Saved("Фасад", 1, "Дуб")};  // saved, but no such preset yet
  engine::Texture2D* dub = engine::Texture2D::Create(2, 2);
  dub->SetName("Дуб");
  int notified = 0;
  root->onUpdateTexturePresset = [&](FurnitureController*) { ++notified; };
  // The 1 matches the position of "Дуб" in the preset. The call passes the finished texture down
  // to the children, whose saved choices decide who uses it.
  root->OnUpdateTexturesInPressets(0, 1, dub, "Фасад", &root->materialPresets[0], "Дуб");
  EXPECT_EQ(notified, 1);
  EXPECT_EQ(Shown(chose, "Фасад")->GetMainTexture(), dub);
  EXPECT_EQ(chose->materialPresets[0].CurrentTextureName(), "Дуб");
  // The child holds its own copy of the preset, so the texture must be stored there as well as on
  // the root's.
  EXPECT_EQ(chose->materialPresets[0].TryGetTexturePreset(1)->texture.Get(), dub);
  // The root did not choose it: it keeps the texture on the preset only.
  EXPECT_EQ(Shown(root, "Фасад")->GetMainTexture(), nullptr);
  EXPECT_EQ(root->materialPresets[0].TryGetTexturePreset(1)->texture.Get(), dub);
  // This module shows no "Фасад" and got no such preset on attaching. Its saved choice is what
  // brings the preset in now.
  ASSERT_EQ(other->materialPresets.size(), 1u);
  EXPECT_EQ(other->materialPresets[0].CurrentTextureName(), "Дуб");
  // The preset has an address, but the texture was handed in, so no download may be started for
  // it.
  EXPECT_TRUE(loader->requests.empty());
}

}  // namespace
}  // namespace DuduverudIzeriv

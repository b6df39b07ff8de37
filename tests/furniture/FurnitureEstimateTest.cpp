// Tests of the estimate figures of a placed piece (module price net of separate parts, inclusion),
// the preset palettes of the description map, and the smart-home activators it binds.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/model/MaterialPreset.h"
#include "catalog/model/registry/FurnitureData.h"
#include "core/base/Provider.h"
#include "engine/render/Light.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
#include "furniture/IFurnitureServices.h"
#include "tests/furniture/FurnitureTestSupport.h"

namespace DuduverudIzeriv {
namespace {

using testing::FakeCalculator;
using testing::FakeRoomObject;

// Builds placed pieces in a fresh world for each test and checks what the controller derives from
// its children, its catalog record and the components around it. Estimate tests go through
// `Placed`, which binds each piece to the one shared `item`, so a change to that record reaches
// every piece made from it. Binding tests build the scene object by hand and add the controller
// last, because it looks for activators and a square calculator while it is being added. Services
// reached through `Provider` and the static `FurnitureData::estimateAll` outlive a test, so they
// are put back inside it.
class FurnitureEstimateTest : public ::testing::Test {
 protected:
  engine::World world;
  FakeCalculator calculator;
  Furniture item;

  FurnitureController* Placed(FakeRoomObject** roOut = nullptr, engine::Transform* parent = nullptr) {
    engine::SceneObject* o = engine::SceneObject::Create("Модуль");
    if (parent) o->GetTransform().SetParent(parent, false);
    auto* ro = o->AddComponent<FakeRoomObject>();
    if (roOut) *roOut = ro;
    auto* fc = o->AddComponent<FurnitureController>();
    fc->Init(&item);
    return fc;
  }
};

TEST_F(FurnitureEstimateTest, TheModulePriceLeavesOutSeparateRowsAndEstimatedCompositions) {
  item.furnitureCalculator = &calculator;
  // Every parts dictionary costs 1000, so differences between the results below come from the
  // separate rows and the composition flag alone.
  calculator.rule = [](const PartsDictionary&) { return 1000.0f; };
  // The row's 150 is taken off once per piece and is not multiplied by the 2: a piece comes to
  // 1000 - 150 = 850, not 700.
  calculator.estimateParts = {{"Ручки", "Р1", 2, 150.0f}};
  FakeRoomObject* rootRo = nullptr;
  FurnitureController* root = Placed(&rootRo);
  FakeRoomObject* childRo = nullptr;
  FurnitureController* child = Placed(&childRo, &root->GetTransform());
  root->AttachChild(child, false);
  // The root's figure includes its attached child: 850 + 850 = 1700.
  EXPECT_FLOAT_EQ(root->GetModulePriceForEstimate(), 2 * (1000.0f - 150.0f));
  // The flag sits on the child's room object, yet it changes the root's sum too: the child gives 0
  // and the root falls from 1700 to its own 850.
  childRo->inEstimatedComposition = true;
  EXPECT_FLOAT_EQ(child->GetModulePriceForEstimate(), 0.0f);
  EXPECT_FLOAT_EQ(root->GetModulePriceForEstimate(), 850.0f);
}

TEST_F(FurnitureEstimateTest, InclusionInEstimatesFollowsTheCatalogItem) {
  FurnitureController* fc = Placed();
  EXPECT_FALSE(fc->IncludedInEstimate());
  EXPECT_TRUE(fc->IsNeedToBeEstimate());
  // This flag is static and shared by all pieces. It is cleared again two lines below, so that the
  // price is tested by itself and later tests start without it.
  FurnitureData::estimateAll = true;
  EXPECT_TRUE(fc->IncludedInEstimate());
  FurnitureData::estimateAll = false;
  item.price = 10;
  EXPECT_TRUE(fc->IncludedInEstimate());
  // With the price back at zero, the estimate flag is the one remaining reason for inclusion.
  item.price = 0;
  // The switch is written through to the shared catalog record, so it would hold for other pieces
  // bound to the same item.
  fc->EnableEstimate(true);
  EXPECT_TRUE(item.estimate);
  EXPECT_TRUE(fc->IsEstimate());
  EXPECT_TRUE(fc->IncludedInEstimate());
}

TEST_F(FurnitureEstimateTest, PresetPalettesAndTheColourSetEnterTheDescription) {
  FurnitureController* fc = Placed();
  Presets::MaterialPreset facades;
  facades.presetName = "Фасады";
  facades.materialName = "Фасад_мат";
  Presets::TexturePreset oak;
  oak.textureName = "Дуб";
  oak.SetTexturesCatalogName("Натуральные");
  facades.AddTexturePreset(oak);
  facades.SetCurrentTextureName("Дуб");
  fc->materialPresets.push_back(facades);
  fc->currentMaterialPresset = facades;
  fc->currentUsedMaterials["Фасад_мат"] = "Дуб";
  PartsDictionary map = fc->GetCarcassFacadeAndCountertopFullName();
  auto at = [&](const char* k) { return map.contains(k) ? map.at(k) : std::string("<none>"); };
  EXPECT_EQ(at("Палитра_Фасады"), "Дуб");
  EXPECT_EQ(at("Цвет"), "Дуб");
  EXPECT_EQ(at("НаборЦветов"), "Натуральные");

  SCOPED_TRACE("a set takes the facade palette from the preset when no texture is shown");
  item.type = FurnitureType::Complex;
  item.estimate = true;
  // Emptying the shown materials removes the other source of "Дуб", so the value below has to come
  // from the preset's current texture. The key also differs here: "Палитра_Фасад" instead of the
  // preset's own "Палитра_Фасады".
  fc->currentUsedMaterials = PartsDictionary();
  map = fc->GetCarcassFacadeAndCountertopFullName();
  EXPECT_EQ(at("Палитра_Фасад"), "Дуб");
}

// Remembers the controller it was handed, so a test can tell whether it was bound. `kind` must be
// set before the controller is added when the default Device is not wanted.
class FakeActivator : public engine::Component, public IFurnitureActivator {
 public:
  Kind kind = Kind::Device;
  FurnitureController* controller = nullptr;
  Kind ActivatorKind() const override { return kind; }
  void SetFurnitureController(FurnitureController* fc) override { controller = fc; }
};

class FakeActivatorFactory : public IFurnitureActivatorFactory {
 public:
  int made = 0;
  // The activator goes on whichever object the controller passes in. The test expects that to be
  // the piece itself, not the child holding the light.
  IFurnitureActivator* AddLightActivator(engine::SceneObject& object) override {
    ++made;
    auto* a = object.AddComponent<FakeActivator>();
    a->kind = IFurnitureActivator::Kind::Light;
    return a;
  }
};

TEST_F(FurnitureEstimateTest, ActivatorsAreBoundInOrderAndTheLastOneDrivesThePiece) {
  FakeActivatorFactory factory;
  // Must be set before the controller is added, since the light activator is requested during that
  // AddComponent. The lambda refers to the local `factory`, so the provider is cleared before the
  // test ends.
  Provider<IFurnitureActivatorFactory>::Set([&]() -> IFurnitureActivatorFactory* { return &factory; });
  engine::SceneObject* o = engine::SceneObject::Create("Лампа");
  engine::SceneObject* bulb = engine::SceneObject::Create("Свет");
  bulb->GetTransform().SetParent(&o->GetTransform(), false);
  auto* light = bulb->AddComponent<engine::Light>();
  auto* device = o->AddComponent<FakeActivator>();
  auto* fc = o->AddComponent<FurnitureController>();
  Provider<IFurnitureActivatorFactory>::Set(nullptr);
  EXPECT_EQ(factory.made, 1);
  EXPECT_EQ(device->controller, fc);
  // Both activators receive the controller, but the device stays current although the light
  // activator was added to the object after it. Component order therefore does not decide which
  // one drives the piece.
  EXPECT_EQ(fc->currentActivator.Get(), device);
  EXPECT_FLOAT_EQ(light->GetIntensity(), 1.0f);
  EXPECT_FLOAT_EQ(light->GetRange(), 5.0f);
  EXPECT_FLOAT_EQ(light->GetShadowStrength(), 0.5f);
  // The device was added first, so GetComponent returns it and the last of the list is the one the
  // factory made. Any other order gives null and stops at the assertion.
  auto* made = o->GetComponent<FakeActivator>() == device ? o->GetComponents<FakeActivator>().back() : nullptr;
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->controller, fc);
}

}  // namespace
// Does no calculation, because the test compares which instance the controller picked up.
class FakeSquareCalculator : public engine::Component, public IMaterialsSquareCalculator {
 public:
  void CalculateMaterialsSquare(const std::string&, std::string&, float&) override {}
};

TEST_F(FurnitureEstimateTest, TheSquareCalculatorIsTakenFromThePieceItselfOnly) {
  engine::SceneObject* o = engine::SceneObject::Create("Шкаф");
  engine::SceneObject* door = engine::SceneObject::Create("Дверь");
  door->GetTransform().SetParent(&o->GetTransform(), false);
  // Added before the controller, so a lookup that searched the children would already find it.
  door->AddComponent<FakeSquareCalculator>();
  auto* alone = o->AddComponent<FurnitureController>();
  // Only a child holds one: the piece has none.
  EXPECT_EQ(alone->squareCalculator.Get(), nullptr);

  engine::SceneObject* p = engine::SceneObject::Create("Комод");
  auto* own = p->AddComponent<FakeSquareCalculator>();
  auto* fc = p->AddComponent<FurnitureController>();
  EXPECT_EQ(fc->squareCalculator.Get(), own);
}

TEST_F(FurnitureEstimateTest, ASwitchOnAChildIsBoundWhenThePieceHasNone) {
  engine::SceneObject* o = engine::SceneObject::Create("Выключатель");
  engine::SceneObject* key = engine::SceneObject::Create("Клавиша");
  key->GetTransform().SetParent(&o->GetTransform(), false);
  auto* toggle = key->AddComponent<FakeActivator>();
  // Set before the controller exists, because the binding runs while it is added and would
  // otherwise meet a Device. Unlike the square calculator above, an activator is also looked for
  // on children.
  toggle->kind = IFurnitureActivator::Kind::Switch;
  auto* fc = o->AddComponent<FurnitureController>();
  EXPECT_EQ(toggle->controller, fc);
  EXPECT_EQ(fc->currentActivator.Get(), toggle);

  engine::SceneObject* plain = engine::SceneObject::Create("Стул");
  auto* none = plain->AddComponent<FurnitureController>();
  EXPECT_EQ(none->currentActivator.Get(), nullptr);
}

}  // namespace DuduverudIzeriv

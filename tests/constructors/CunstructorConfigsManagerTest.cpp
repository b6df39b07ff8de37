// The constructor configurations: the company file replacing the built-in lists one by one, the
// text that does not read (logged as an error, nothing changes), the company lookups in any
// letter case with the universal fallbacks, the exact facades lookup and the facade overhangs
// applied for the loaded company.

#include <gtest/gtest.h>

#include <string>

#include "constructors/configs/CunstructorConfigsManager.h"
#include "constructors/facades/FacadeAttacmentData.h"
#include "content/CatalogLoader.h"
#include "core/base/Provider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "scene/room/FacadeObject.h"
#include "tests/scene/room/FacadeModels.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;

// Not valid JSON until File() fills the APRONS placeholder. The facade lists cover the choices
// ApplyFacadeConfig makes: Mebel has a universal entry behind an ordinary one, Plain has only an
// ordinary entry and Empty has none. Handles and legs each carry one company entry and one
// universal entry for the fallback tests.
constexpr const char* kFileTemplate = R"({
  "compositeGarnitureHandlesConfigs": [
    {"configsForCompanyName": "Mebel", "configsForCompanyRussianName": "Мебель", "universal": false,
     "handlesConfigsPresets": [{"handleConfigPresetName": 2, "anchor": "TopRight", "topOverhang": 0.05}]},
    {"configsForCompanyName": "Any", "universal": true, "handlesConfigsPresets": []}
  ],
  "legsConfigs": [
    {"configsForCompanyName": "Mebel", "legsPresets": []},
    {"configsForCompanyName": "All", "universal": true, "legsPresets": [{"legsCount": 6, "leftOffset": 0.1}]}
  ],
  "arpronConfigPreset": APRONS,
  "facadesConfigs": [
    {"companyName": "Mebel", "facadesConfigs": [
      {"targetFurnitureName": "A", "isUniversal": false, "leftOverhang": 0.5},
      {"targetFurnitureName": "B", "isUniversal": true, "leftOverhang": 0.001, "rightOverhang": 0.002,
       "topOverhang": 0.003, "bottomOverhang": 0.004}]},
    {"companyName": "Plain", "facadesConfigs": [{"leftOverhang": 0.01}]},
    {"companyName": "Empty", "facadesConfigs": []}
  ]
})";

// Swaps the six characters of the placeholder for the given apron list. The default holds one
// entry for Mebel, while "[]" gives a list that is present but empty. The placeholder must stay in
// the template: without it find returns npos and replace throws std::out_of_range.
std::string File(const std::string& aprons = R"([{"configsForCompanyName": "Mebel", "arpronFwdOffset": 0.02}])") {
  std::string text = kFileTemplate;
  text.replace(text.find("APRONS"), 6, aprons);
  return text;
}

// Each test starts from a fresh manager with its own built-in handles and one apron entry under a
// name that the company file does not use. That makes it visible whether loading replaced a list
// or kept it. Tests load text through ParceFromJson, then look at the public lists, the lookups
// and the captured log.
class CunstructorConfigsManagerTest : public ::testing::Test {
 protected:
  CunstructorConfigsManagerTest() {
    manager = SceneObject::Create("Configs")->AddComponent<CunstructorConfigsManager>();
    ArpronConfigPreset builtIn;
    builtIn.configsForCompanyName = "BuiltIn";
    builtIn.arpronFwdOffset = 0.7f;
    manager->arpronConfigPreset = {builtIn};
  }
  // The providers are static and outlive the fixture. They are cleared in the destructor body,
  // which runs before the members, and so the world, are destroyed; otherwise the next test could
  // be handed a pointer to a manager that is gone.
  ~CunstructorConfigsManagerTest() override {
    Provider<ICunstructorConfigsManager>::Set(nullptr);
    Provider<IConstructorConfigs>::Set(nullptr);
    Provider<IConstructorConfigsFile>::Set(nullptr);
  }

  engine::World world;
  // Exists before the constructor body creates the manager, so messages from that moment are
  // captured too.
  testing_support::LogCapture log;
  CunstructorConfigsManager* manager = nullptr;
};

TEST_F(CunstructorConfigsManagerTest, TheBuiltInHandlesAreOneUniversalEntryOfTheNineDefaults) {
  // No built-in entry bears this name, so the result comes through the universal fallback.
  const HandleConfigPresets presets = manager->GetCompositeGarnitureHandlesConfig("Whoever");
  ASSERT_NE(presets, nullptr);
  EXPECT_EQ(presets->size(), HandleConfigPreset::CreateHandlesConfigPressets().size());
  // With no legs entry at all the lookup gives null, which callers must tell apart from an empty
  // list.
  EXPECT_EQ(manager->GetCompositeGarnitureLegsCongif("Whoever"), nullptr);
  EXPECT_EQ(manager->configName, "ScalePreserverConfig.json");
  // No frame has been stepped, so the manager must register itself under all three interfaces as
  // soon as it is added.
  EXPECT_EQ(Provider<IConstructorConfigs>::Get(), manager);
  EXPECT_EQ(Provider<ICunstructorConfigsManager>::Get(), manager);
  EXPECT_EQ(Provider<IConstructorConfigsFile>::Get(), manager);
}

TEST_F(CunstructorConfigsManagerTest, TheFileReplacesEachGivenListAndKeepsTheBuiltInsOfAnEmptyOne) {
  // Only the apron list is empty, so it alone keeps its built-in entry while the other three take
  // the file's counts of 2, 2 and 3.
  const std::string text = File("[]");
  manager->ParceFromJson(text);
  EXPECT_EQ(manager->json, text);
  EXPECT_EQ(manager->compositeGarnitureHandlesConfigs.size(), 2u);
  EXPECT_EQ(manager->legsConfigs.size(), 2u);
  EXPECT_EQ(manager->facadesConfigs.size(), 3u);
  ASSERT_EQ(manager->arpronConfigPreset.size(), 1u);
  EXPECT_EQ(manager->arpronConfigPreset[0].configsForCompanyName, "BuiltIn");
  EXPECT_FALSE(log.Has(engine::LogType::Error));
}

TEST_F(CunstructorConfigsManagerTest, TextThatDoesNotReadIsLoggedAsAnErrorAndChangesNothing) {
  // A good file goes in first, so the lists have known sizes (2 legs, 3 facades, 2 handles) and a
  // partial change by a bad text would show.
  manager->ParceFromJson(File());
  manager->ParceFromJson("");
  EXPECT_EQ(manager->json, File());  // empty text is ignored, not stored
  struct Row {
    const char* text;
    bool logged;
  };
  // The failing rows break at different depths: the syntax, the top-level type, the type of a
  // list, the type of a field inside an entry, and an unknown anchor name. In the fourth row the
  // facades list is readable, yet nothing may be taken from it. The last row reads well but holds
  // only empty lists, so nothing is logged and nothing changes.
  for (const Row& r :
       {Row{"", false}, Row{"{ not json", true}, Row{"[1, 2]", true},
        Row{R"({"legsConfigs": 5, "facadesConfigs": []})", true},
        Row{R"({"facadesConfigs": [{"companyName": 3}]})", true},
        Row{R"({"compositeGarnitureHandlesConfigs": [{"handlesConfigsPresets": [{"anchor": "Sideways"}]}]})", true},
        Row{R"({"facadesConfigs": [], "legsConfigs": []})", false}}) {
    // Without clearing, the error of one row would still be found in the next.
    log.Clear();
    manager->ParceFromJson(r.text);
    EXPECT_EQ(log.Has(engine::LogType::Error, "could not be read"), r.logged) << r.text;
    EXPECT_FALSE(log.Has(engine::LogType::Log)) << r.text;
    EXPECT_EQ(manager->legsConfigs.size(), 2u) << r.text;
    EXPECT_EQ(manager->facadesConfigs.size(), 3u) << r.text;
    EXPECT_EQ(manager->compositeGarnitureHandlesConfigs.size(), 2u) << r.text;
  }
}

TEST_F(CunstructorConfigsManagerTest, CompaniesAreFoundInAnyLetterCaseByEitherNameWithTheUniversalFallbacks) {
  manager->ParceFromJson(File());
  // The Cyrillic spellings need letter-case matching beyond ASCII and reach the same entry through
  // its Russian name.
  for (const char* name : {"mebel", "MEBEL", "МЕБЕЛЬ", "мебель"}) {
    const HandleConfigPresets h = manager->GetCompositeGarnitureHandlesConfig(name);
    ASSERT_NE(h, nullptr) << name;
    ASSERT_EQ(h->size(), 1u) << name;
    // The file gives this field as the number 2 and the anchor as a word, so both ways of reading
    // an enum are checked.
    EXPECT_EQ((*h)[0].handleConfigPresetName, HandleConfigPresetName::TopRight);
    EXPECT_EQ((*h)[0].anchor, HandleConfigAnchor::TopRight);
    EXPECT_FLOAT_EQ((*h)[0].topOverhang, 0.05f);
  }
  // An unknown company gets just what the universal entry at index 1 holds, although the file
  // gives that entry an empty list.
  EXPECT_EQ(manager->GetCompositeGarnitureHandlesConfig("Other"),
            manager->compositeGarnitureHandlesConfigs[1].handlesConfigsPresets);
  // A matching legs entry wins even with an empty list; others get the universal one.
  ASSERT_NE(manager->GetCompositeGarnitureLegsCongif("mebel"), nullptr);
  EXPECT_TRUE(manager->GetCompositeGarnitureLegsCongif("mebel")->empty());
  ASSERT_NE(manager->GetCompositeGarnitureLegsCongif("Other"), nullptr);
  EXPECT_EQ(manager->GetCompositeGarnitureLegsCongif("Other")->at(0).legsCount, 6);
  // Aprons have no fallback.
  ASSERT_TRUE(manager->GetCompositeGarnitureArpronConfig("MeBeL").has_value());
  EXPECT_FLOAT_EQ(manager->GetCompositeGarnitureArpronConfig("MeBeL")->arpronFwdOffset, 0.02f);
  EXPECT_FALSE(manager->GetCompositeGarnitureArpronConfig("Other").has_value());
  // Facades only by the exact name.
  EXPECT_NE(manager->GetFacadesConfig("Mebel"), nullptr);
  // The facades lookup minds letter case, unlike the three above, which is why "mebel" counts as
  // unknown when overhangs are applied.
  EXPECT_EQ(manager->GetFacadesConfig("mebel"), nullptr);
}

// Adds what ApplyFacadeConfig works on: a catalogue loader whose main config names the current
// company, and a place of 0.6 by 0.8 holding a facade. The call is given only the place, so a test
// picks the company by writing it into the loader.
class ApplyFacadeConfigTest : public CunstructorConfigsManagerTest {
 protected:
  ApplyFacadeConfigTest() {
    manager->ParceFromJson(File());
    loader = SceneObject::Create("Loader")->AddComponent<CatalogLoader>();
    // The main config must hold a value before the tests write companyName through it.
    loader->mainConfig = MainConfig{};
    SceneObject* go = SceneObject::Create("Place");
    go->GetTransform().SetLocalScale({0.6f, 0.8f, 0.02f});
    place = go->AddComponent<Facade::FacadeAttacmentData>();
    facade = testing_support::NinePartFacade("Door", mats);
    place->FacadeRef(facade);
  }
  testing_support::FacadeMaterials mats = testing_support::FacadeMaterials::Make();
  CatalogLoader* loader = nullptr;
  Facade::FacadeAttacmentData* place = nullptr;
  Facade::FacadeObject* facade = nullptr;
};

TEST_F(ApplyFacadeConfigTest, TheCompanysUniversalFacadeEntryElseItsFirstGivesTheOverhangs) {
  struct Row {
    const char* company;
    bool applied;
    float left, right, top, bottom;
  };
  // Mebel takes its second entry because it is universal, so the 0.5 of the first must not appear.
  // Plain has no universal entry and falls back to its first, where overhangs left out of the file
  // read as 0. The last three rows find no entry and leave the place alone.
  for (const Row& r :
       {Row{"Mebel", true, 0.001f, 0.002f, 0.003f, 0.004f}, Row{"Plain", true, 0.01f, 0, 0, 0},
        Row{"Empty", false, 0, 0, 0, 0}, Row{"mebel", false, 0, 0, 0, 0}, Row{"Unknown", false, 0, 0, 0, 0}}) {
    // SetOverhangs switches the facade's offset on, so the switch has to be cleared after it, not
    // before; otherwise rows that apply nothing would see it set.
    place->SetOverhangs(0, 0, 0, 0);
    facade->enableOffset = false;
    loader->mainConfig->companyName = r.company;
    manager->ApplyFacadeConfig(*place);
    EXPECT_EQ(facade->enableOffset, r.applied) << r.company;
    EXPECT_FLOAT_EQ(place->LeftOverhang(), r.left) << r.company;
    EXPECT_FLOAT_EQ(place->RightOverhang(), r.right) << r.company;
    EXPECT_FLOAT_EQ(place->TopOverhang(), r.top) << r.company;
    EXPECT_FLOAT_EQ(place->BottomOverhang(), r.bottom) << r.company;
  }
  loader->mainConfig->companyName = "Mebel";
  manager->ApplyFacadeConfig(*place);
  // Left and right add 0.001 + 0.002 to the width, top and bottom 0.003 + 0.004 to the height,
  // giving 0.603 by 0.807.
  EXPECT_NEAR(facade->Width(), 0.6f + 0.003f, 1e-4f);
  EXPECT_NEAR(facade->Height(), 0.8f + 0.007f, 1e-4f);
  // A holder of another kind is not touched.
  auto* plain = SceneObject::Create("Other")->AddComponent<Facade::FacadeInterface>();
  manager->ApplyFacadeConfig(*plain);
}

}  // namespace

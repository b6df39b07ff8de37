// Tests of the description map (module and set forms, the closing steps), the door and drawer
// counts, and the estimate lines of a placed piece.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "catalog/model/AditionalPartsGroup.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
#include "tests/furniture/FurnitureTestSupport.h"

namespace DuduverudIzeriv {
namespace {

using testing::FakeCalculator;
using testing::FakeFacade;
using testing::FakeRoomObject;

std::string At(const PartsDictionary& map, const std::string& key) {
  auto it = map.find(key);
  return it == map.end() ? "<none>" : it->second;
}

// A kitchen set with a cornice of a given length.
class CorniceKit : public engine::Component, public IFurnitureKitchenSet {
 public:
  float length = 0;
  float GetBaguettesLength() const override { return length; }
};

// Each test starts from a piece with its FurnitureController on a child of the room object, so
// lookups that go up the parents start one level below it. The controller holds a pointer to item,
// which lets a test change item after SetUp and have the next build see the change.
class FurnitureDescriptionTest : public ::testing::Test {
 protected:
  engine::World world;
  FakeCalculator calculator;
  Furniture item;
  FurnitureController* fc = nullptr;
  FakeRoomObject* ro = nullptr;
  // The facade added last, kept so that a later step can change its shape in place.
  FakeFacade* facade = nullptr;
  CorniceKit* kit = nullptr;

  void SetUp() override {
    // Both switches are static and outlive a test, so they are set before each one rather than
    // left as the previous test had them.
    FurnitureController::useSingleTabletopInPrice = false;
    FurnitureController::useTabletopInPrice = true;
    item.name = "Шкаф навесной";
    item.subCatalogName = "Лайн";
    item.catalogName = "Кухни";
    item.furnitureCalculator = &calculator;
    engine::SceneObject* roObject = engine::SceneObject::Create("RO");
    ro = roObject->AddComponent<FakeRoomObject>();
    // The room object's size is width, height, depth, while Size below takes height first:
    // Size(0.72, 0.6, 0.3) is the same piece and prints as "600x720x300". The two are separate
    // values, and a test may change one without the other.
    ro->size = {0.6f, 0.72f, 0.3f};
    engine::SceneObject* model = engine::SceneObject::Create("Шкаф");
    model->GetTransform().SetParent(&roObject->GetTransform(), false);
    fc = model->AddComponent<FurnitureController>();
    fc->Init(&item);
    fc->currentSize = Size(0.72f, 0.6f, 0.3f);
  }
  void TearDown() override { FurnitureController::useTabletopInPrice = true; }

  // The x offset is what places a facade in a column: facades with equal x stand in one column,
  // and different x values put them side by side.
  FakeFacade* AddFacade(engine::Vector3 size, float x) {
    engine::SceneObject* o = engine::SceneObject::Create("Фасад");
    o->GetTransform().SetParent(&fc->GetTransform(), false);
    o->GetTransform().SetLocalPosition({x, 0, 0});
    auto* f = o->AddComponent<FakeFacade>();
    f->size = size;
    facade = f;
    return f;
  }
};

TEST_F(FurnitureDescriptionTest, TheModuleFormWritesItsKeysLetterForLetter) {
  fc->currentUsedMaterials["Корпус_мат"] = "Белый.png";
  fc->currentUsedMaterials["Фасад"] = "Дуб.jpg";
  fc->currentUsedMaterials["Столешница"] = "Камень";
  // An empty part is left out of the joined list, with no stray comma. The rest come in the order
  // they were added: "Ножки" before "Мойки" gives "Опора,М1", where sorting by key would give the
  // reverse.
  fc->additionalParts["Ручки"] = "";
  fc->additionalParts["Ножки"] = "Опора";
  fc->additionalParts["Мойки"] = "М1";
  item.corner = true;
  // The child's own name becomes the first field of the tabletop text. With the texture "Камень"
  // and the room object's width of 0.6 m it gives "Столешница 38 мм|Камень|600".
  engine::SceneObject::Create("Столешница 38 мм")->GetTransform().SetParent(&fc->GetTransform(), false);
  const PartsDictionary& map = fc->GetCarcassFacadeAndCountertopFullName();
  EXPECT_EQ(At(map, "Корпус"), "Шкаф навесной");
  EXPECT_EQ(At(map, "Фасад"), "Лайн Дуб.jpg Шкаф навесной");
  EXPECT_EQ(At(map, "Корпус цвет"), "Белый.png");
  EXPECT_EQ(At(map, "Цвет"), "Дуб.jpg");
  // The leading space and the decimal comma belong to the expected text. This key carries metres,
  // while the next two carry millimetres.
  EXPECT_EQ(At(map, "Столешница"), " 0,6");
  EXPECT_EQ(At(map, "Столешница2"), "Столешница 38 мм|Камень|600");
  EXPECT_EQ(At(map, "Столешница3"), "Столешница 38 мм|Камень|600");
  EXPECT_EQ(At(map, "Угловой"), "yes");
  EXPECT_EQ(At(map, "Добавочные элементы"), "Опора,М1");
  EXPECT_EQ(At(map, "Размер"), "600x720x300");
  EXPECT_EQ(At(map, "Ориентация"), "");
  EXPECT_EQ(At(map, "PARTS_Дверки"), "0");
  EXPECT_EQ(At(map, "PARTS_Ящики"), "0");
  EXPECT_EQ(At(map, "НазваниеКаталога"), "Кухни");
  EXPECT_EQ(At(map, "НазваниеПодкаталога"), "Лайн");
  EXPECT_EQ(At(map, "Corpus Alias"), "<none>");
  // The method returns a reference to the controller's own map, not a copy. A later build changes
  // what an earlier reference shows, so tests that compare across builds copy the result first.
  EXPECT_EQ(&map, &fc->carcassFacadeAndCountertop);
}

TEST_F(FurnitureDescriptionTest, TheCorniceKeysFollowAKitAmongTheParentsOnly) {
  EXPECT_EQ(At(fc->GetCarcassFacadeAndCountertopFullName(), "Карниз длина"), "<none>");
  // A kit elsewhere, and one on another branch of the piece's own tree, are no kit of the piece.
  engine::SceneObject::Create("Elsewhere")->AddComponent<CorniceKit>()->length = 9;
  // The piece and the branch become siblings under one root. A search through the whole tree would
  // find the kit of 7 on the branch, whereas a walk up the parents does not.
  engine::SceneObject* root = engine::SceneObject::Create("Root");
  ro->GetTransform().SetParent(&root->GetTransform(), false);
  engine::SceneObject* branch = engine::SceneObject::Create("Branch");
  branch->GetTransform().SetParent(&root->GetTransform(), false);
  branch->AddComponent<CorniceKit>()->length = 7;
  EXPECT_EQ(At(fc->GetCarcassFacadeAndCountertopFullName(), "Карниз длина"), "<none>");
  EXPECT_EQ(At(fc->GetCarcassFacadeAndCountertopFullName(), "Карниз общая длина"), "<none>");
  // A kit on an inactive parent counts.
  root->AddComponent<CorniceKit>()->length = 2.5f;
  // Switching off the root makes the whole tree below it inactive, the piece included, and the kit
  // must still be found.
  root->SetActive(false);
  const PartsDictionary& map = fc->GetCarcassFacadeAndCountertopFullName();
  EXPECT_EQ(At(map, "Карниз длина"), "2,5");
  // The total length appears together with the cornice length once a kit is found, here as "0";
  // without a kit both keys are absent, as checked above.
  EXPECT_EQ(At(map, "Карниз общая длина"), "0");
}

// The upper facade fills the plain keys and the lower one the keys ending in 2. Each facade text
// is built from subcatalog, texture and item name, so "Синий" gives "Лайн Синий Шкаф навесной".
TEST_F(FurnitureDescriptionTest, UpperAndLowerFacadesGiveTwoFacadeTextsAndTwoColours) {
  fc->currentUsedMaterials["фасад верх"] = "Синий";
  fc->currentUsedMaterials["фасад низ"] = "Серый";
  const PartsDictionary& map = fc->GetCarcassFacadeAndCountertopFullName();
  EXPECT_EQ(At(map, "Фасад"), "Лайн Синий Шкаф навесной");
  EXPECT_EQ(At(map, "Фасад2"), "Лайн Серый Шкаф навесной");
  EXPECT_EQ(At(map, "Цвет"), "Синий");
  EXPECT_EQ(At(map, "Цвет2"), "Серый");
}

TEST_F(FurnitureDescriptionTest, TabletopTextsFollowTheTwoSwitches) {
  fc->currentUsedMaterials["столешница"] = "Камень";
  engine::SceneObject::Create("Столешница 38 мм")->GetTransform().SetParent(&fc->GetTransform(), false);
  FurnitureController::useTabletopInPrice = false;
  FurnitureController::useSingleTabletopInPrice = true;
  // With the general switch off and the single-tabletop switch on, a piece writes its tabletop
  // texts while no single tabletop has been found. Setting this flag therefore removes all three
  // keys, and clearing it below brings them back although useTabletopInPrice is still false.
  fc->singleTabletopFounded = true;
  PartsDictionary map = fc->GetCarcassFacadeAndCountertopFullName();
  for (const char* key : {"Столешница", "Столешница2", "Столешница3"}) EXPECT_EQ(At(map, key), "<none>") << key;
  fc->singleTabletopFounded = false;
  map = fc->GetCarcassFacadeAndCountertopFullName();
  EXPECT_EQ(At(map, "Столешница2"), "Столешница 38 мм|Камень|600");
}

TEST_F(FurnitureDescriptionTest, DoorsAndDrawersAreCountedByShapeAndColumn) {
  struct Case {
    const char* name;
    // Each facade is its size and its x offset, in metres.
    std::vector<std::pair<engine::Vector3, float>> facades;
    int doors, drawers;
  };
  const Case cases[] = {
      {"three drawers in a column", {{{0.6f, 0.2f, 0}, 0.1f}, {{0.6f, 0.2f, 0}, 0.1f}, {{0.6f, 0.2f, 0}, 0.1f}}, 0, 3},
      {"two tall facades side by side", {{{0.3f, 0.7f, 0}, -0.15f}, {{0.3f, 0.7f, 0}, 0.15f}}, 2, 0},
      {"600 wide and 577 high is a drawer", {{{0.6f, 0.577f, 0}, 0.0f}}, 0, 1},
      {"three tall ones in a column are drawers", {{{0.4f, 0.7f, 0}, 0}, {{0.4f, 0.7f, 0}, 0}, {{0.4f, 0.7f, 0}, 0}}, 0, 3},
      {"no facades", {}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The piece is shared by all cases, so the facades of the case before must be gone before the
    // new ones are counted. DestroyImmediate is used because the count follows within the same
    // test step.
    for (FakeFacade* f : fc->GetSceneObject().GetComponentsInChildren<FakeFacade>(true))
      engine::Object::DestroyImmediate(&f->GetSceneObject());
    for (const auto& [size, x] : c.facades) AddFacade(size, x);
    const std::map<std::string, int> counts = fc->GetFacadesAmount();
    // at() throws on a missing key, so the case without facades also checks that both counts are
    // present as 0 and not left out.
    EXPECT_EQ(counts.at("Дверки"), c.doors);
    EXPECT_EQ(counts.at("Ящики"), c.drawers);
  }
}

TEST_F(FurnitureDescriptionTest, PartsCountsAndVanishedSourcesAreRewrittenOnEveryBuild) {
  AddFacade({0.3f, 0.7f, 0}, -0.15f);
  AddFacade({0.3f, 0.7f, 0}, 0.15f);
  fc->currentUsedMaterials["Корпус"] = "Белый";
  // Taken as a copy, since the second build writes into the same map inside the controller.
  PartsDictionary map = fc->GetCarcassFacadeAndCountertopFullName();
  EXPECT_EQ(At(map, "PARTS_Дверки"), "2");
  EXPECT_EQ(At(map, "Корпус цвет"), "Белый");
  for (FakeFacade* f : fc->GetSceneObject().GetComponentsInChildren<FakeFacade>(true))
    engine::Object::DestroyImmediate(&f->GetSceneObject());
  AddFacade({0.6f, 0.2f, 0}, 0);
  // Dropping all materials takes away the source of "Корпус цвет". The controller's map lives on
  // between builds, so the old "Белый" would stay in it unless the build removed the key.
  fc->currentUsedMaterials = PartsDictionary();
  map = fc->GetCarcassFacadeAndCountertopFullName();
  EXPECT_EQ(At(map, "PARTS_Дверки"), "0");
  EXPECT_EQ(At(map, "PARTS_Ящики"), "1");
  EXPECT_EQ(At(map, "Корпус цвет"), "<none>");
}

// The lower-cased material names are kept between builds; each build follows the materials as
// they are then: a texture changed, a material renamed, added or removed.
TEST_F(FurnitureDescriptionTest, EachBuildFollowsTheMaterialsAsTheyAreNow) {
  // Materials are matched by a lower-cased part of their name: "Корпус_мат" counts as the body
  // here, as "корпус" does in a later step, and "КАРКАС (Instance)" counts as the frame.
  fc->currentUsedMaterials["Корпус_мат"] = "Белый.png";
  fc->currentUsedMaterials["Фасад"] = "Дуб.jpg";
  // This first build fills the kept names, so the steps below run against names that are already
  // stored.
  EXPECT_EQ(At(fc->GetCarcassFacadeAndCountertopFullName(), "Корпус цвет"), "Белый.png");
  struct Step {
    const char* what;
    std::vector<std::pair<std::string, std::string>> materials;
    std::string body, colour;
  };
  // The first step keeps the names and changes a texture, so reused names must still lead to the
  // new texture. After the rename no material names the body and its key goes away. In the last
  // step there is no facade material, and the general colour falls back to the body's "Бук".
  const Step steps[] = {
      {"texture changed", {{"Корпус_мат", "Серый.png"}, {"Фасад", "Дуб.jpg"}}, "Серый.png", "Дуб.jpg"},
      {"material renamed", {{"КАРКАС (Instance)", "Серый.png"}, {"Фасад", "Дуб.jpg"}}, "<none>", "Дуб.jpg"},
      {"material added", {{"КАРКАС (Instance)", "Серый.png"}, {"Фасад", "Дуб.jpg"}, {"корпус", "Бук"}}, "Бук",
       "Дуб.jpg"},
      {"facade removed", {{"КАРКАС (Instance)", "Серый.png"}, {"корпус", "Бук"}}, "Бук", "Бук"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    fc->currentUsedMaterials.clear();
    for (const auto& [material, texture] : step.materials) fc->currentUsedMaterials[material] = texture;
    const PartsDictionary& map = fc->GetCarcassFacadeAndCountertopFullName();
    EXPECT_EQ(At(map, "Корпус цвет"), step.body);
    EXPECT_EQ(At(map, "Цвет"), step.colour);
  }
  // The frame has a key of its own, and its "Серый.png" is not replaced by the body material added
  // later.
  EXPECT_EQ(At(fc->GetCarcassFacadeAndCountertopFullName(), "Цвет каркаса"), "Серый.png");
}

TEST_F(FurnitureDescriptionTest, ACompositeWithoutTheEstimateFlagKeepsItsMapUntouched) {
  item.type = FurnitureType::Complex;
  fc->carcassFacadeAndCountertop["Старый"] = "1";
  fc->currentUsedMaterials["Корпус"] = "Белый";
  // The method returns the member map itself, so a copy taken beforehand is needed; comparing the
  // result with the member would pass whatever the call had written.
  const PartsDictionary before = fc->carcassFacadeAndCountertop;
  EXPECT_EQ(fc->GetCarcassFacadeAndCountertopFullName(), before);
}

TEST_F(FurnitureDescriptionTest, ASetWithTheEstimateFlagNamesItsVariant) {
  item.type = FurnitureType::Complex;
  item.estimate = true;
  // The variant text is the preset name followed by the part of the item name after the
  // underscore, here "Велюр Фотопечать лес". A variant naming "Фотопечать" goes under that key,
  // while "Гостиная_Люкс" below goes under "Комплексный объект" as "Велюр Люкс".
  item.name = "Гостиная_Фотопечать лес";
  fc->currentPreset.Edit().presetName = "Велюр";
  engine::SceneObject* child = engine::SceneObject::Create("Модуль");
  child->GetTransform().SetParent(&fc->GetTransform(), false);
  auto* part = child->AddComponent<FurnitureController>();
  // The set has no materials of its own, so its colour has to come from this attached module.
  part->currentUsedMaterials["Корпус"] = "Венге";
  fc->AttachChild(part, false);
  PartsDictionary map = fc->GetCarcassFacadeAndCountertopFullName();
  EXPECT_EQ(At(map, "Фотопечать"), "Велюр Фотопечать лес");
  EXPECT_EQ(At(map, "Модульная система2"), "Гостиная_Фотопечать лес");
  EXPECT_EQ(At(map, "Цвет"), "Венге");
  EXPECT_EQ(At(map, "Фасад верх"), "");
  EXPECT_EQ(At(map, "Фасад нижний"), "");
  item.name = "Гостиная_Люкс";
  map = fc->GetCarcassFacadeAndCountertopFullName();
  EXPECT_EQ(At(map, "Комплексный объект"), "Велюр Люкс");
}

TEST_F(FurnitureDescriptionTest, EstimateLinesCaptionTheirEntries) {
  fc->currentUsedMaterials["Корпус"] = "Белый.png";
  fc->currentUsedMaterials["Фасад"] = "Дуб.jpg";
  engine::SceneObject::Create("Столешница 27 мм")->GetTransform().SetParent(&fc->GetTransform(), false);
  fc->currentUsedMaterials["столешница"] = "Камень";
  // Entries with the same group and name are merged and their counts added: 2 + 3 gives "Кол-во:
  // 5". The third entry, whose last figure is 0, must still get its line.
  calculator.estimateParts = {{"Ручки", "Р1", 2, 100.0f}, {"Ручки", "Р1", 3, 150.0f}, {"Ножки", "Опора", 4, 0.0f}};
  PartsDictionary lines = fc->GetEstimateDescriptions();
  EXPECT_EQ(At(lines, "Ручки: Р1"), "Кол-во: 5");
  EXPECT_EQ(At(lines, "Ножки: Опора"), "Кол-во: 4");
  // The child is named 27 мм but the caption says 26 мм: the estimate adjusts the measure and does
  // not copy the object's name.
  EXPECT_EQ(At(lines, "Столешница 26 мм"), "Камень, ширина 600");
  // Estimate lines drop the image extension, so "Белый.png" becomes "Белый"; the module form keeps
  // it.
  EXPECT_EQ(At(lines, "Цвет корпуса"), "Белый");
  EXPECT_EQ(At(lines, "Цвет фасада"), "Дуб");
  EXPECT_EQ(At(lines, "Ориентация"), "<none>");  // the size forbids mirroring along X
  // Allowing the flip is enough for the orientation line to appear, even though its text is empty
  // while no side is chosen.
  item.size.enableFlipX = true;
  lines = fc->GetEstimateDescriptions();
  EXPECT_EQ(At(lines, "Ориентация"), "");
}

// A module whose tabletop part is chosen as none but whose model wears a tabletop (a ready set's
// module under the set's tabletop) names the tabletop by its set's measure, or by no measure
// when the set names none; without a shown tabletop it has no tabletop line. Never "0 мм".
TEST_F(FurnitureDescriptionTest, AModulesTabletopLineNamesARealMeasureOrNone) {
  AditionalPartsGroup tops;
  tops.name = "Столешницы";
  tops.currentPart = "Отсутствует";
  item.additionalParts.push_back(tops);
  fc->additionalParts["Столешницы"] = "Отсутствует";
  fc->currentUsedMaterials["столешница"] = "Мрамор";
  // The tabletop among the model's parts, below the module's own object.
  engine::SceneObject* model = engine::SceneObject::Create("Модель");
  model->GetTransform().SetParent(&fc->GetTransform(), false);
  // The tabletop's name carries no measure, so a measure in the caption has to come from
  // elsewhere, here from the set's chosen part. It hangs two levels below the module, not directly
  // under it.
  engine::SceneObject* top = engine::SceneObject::Create("Столешница");
  top->GetTransform().SetParent(&model->GetTransform(), false);

  Furniture setItem;
  setItem.name = "Кухня Бренна";
  setItem.type = FurnitureType::Complex;
  AditionalPartsGroup setTops;
  setTops.name = "Столешницы";
  setTops.currentPart = "Столешница 38 мм";
  engine::SceneObject* setObject = engine::SceneObject::Create("Кухня");
  auto* set = setObject->AddComponent<FurnitureController>();
  set->Init(&setItem);
  set->AttachChild(fc, false);
  // The set's measure is reached through the parent link, so the cases below mean nothing unless
  // attaching has set it.
  ASSERT_EQ(fc->Parent(), set);

  struct Case {
    const char* what;
    bool setNamesItsTabletop;
    bool tabletopShown;
    const char* caption;  // none: no tabletop line
  };
  const Case cases[] = {{"the set's tabletop", true, true, "Столешница 38 мм"},
                        {"a set without a tabletop of its own", false, true, "Столешница"},
                        {"the tabletop hidden", true, false, nullptr}};
  for (const Case& c : cases) {
    // The set's controller points at setItem, so changing the groups here takes effect without
    // another Init. Clearing first keeps one case's tabletop out of the next.
    setItem.additionalParts.clear();
    if (c.setNamesItsTabletop) setItem.additionalParts.push_back(setTops);
    top->SetActive(c.tabletopShown);
    const PartsDictionary lines = fc->GetEstimateDescriptions();
    // All captions that begin with "Столешница" are gathered and compared as a whole list, so a
    // second tabletop line or one with a zero measure fails the test as surely as a missing one.
    std::vector<std::string> tabletops;
    for (const auto& [caption, text] : lines)
      if (caption.rfind("Столешница", 0) == 0) tabletops.push_back(caption + " - " + text);
    if (c.caption) {
      EXPECT_EQ(tabletops, std::vector<std::string>{std::string(c.caption) + " - Мрамор, ширина 600"}) << c.what;
    } else {
      EXPECT_TRUE(tabletops.empty()) << c.what << ": " << (tabletops.empty() ? "" : tabletops[0]);
    }
  }
  // A chosen tabletop keeps its own name.
  fc->additionalParts["Столешницы"] = "Столешница 38 мм";
  // The last case left the tabletop hidden, and a hidden tabletop gets no line.
  top->SetActive(true);
  EXPECT_EQ(At(fc->GetEstimateDescriptions(), "Столешница 38 мм"), "Мрамор, ширина 600");
}

// A piece asked for its price again with nothing changed takes its last module form; every
// change the form reads must reach the next price request.
TEST_F(FurnitureDescriptionTest, EveryChangeTheModuleFormReadsReachesTheNextPriceRequest) {
  // The change is stored as a callable because it must run between the price requests that settle
  // the form and the one that is checked.
  struct Case {
    const char* what;
    std::function<void()> change;
    const char* key;
    std::string expected;
  };
  // It matches item in subcatalog, catalog and calculator, so swapping it in changes the name
  // alone and requests still reach the same recorder. Once the swap is made, the later item cases
  // edit this object through furnitureModel.
  Furniture other;
  other.name = "Тумба";
  other.subCatalogName = "Лайн";
  other.catalogName = "Кухни";
  other.furnitureCalculator = &calculator;
  // The changes pile up, so the order matters. The room object's width of 0.9 gives "Столешница 26
  // мм|Камень|900" because the tabletop was added and renamed just before, and the last case
  // expects "Пенал" from the earlier renaming. A new case has to take the state left by those
  // above it into account.
  const std::vector<Case> cases = {
      {"size", [&] { fc->currentSize = Size(0.72f, 0.8f, 0.3f); }, "Размер", "800x720x300"},
      {"material", [&] { fc->currentUsedMaterials["Корпус_мат"] = "Чёрный.png"; }, "Корпус цвет", "Чёрный.png"},
      {"new material", [&] { fc->currentUsedMaterials["Каркас"] = "Сталь"; }, "Цвет каркаса", "Сталь"},
      {"part", [&] { fc->additionalParts["Ножки"] = "Колёса"; }, "Добавочные элементы", "Колёса"},
      {"item", [&] { fc->furnitureModel = &other; }, "Корпус", "Тумба"},
      {"item's name", [&] { fc->furnitureModel->name = "Пенал"; }, "Корпус", "Пенал"},
      {"item's catalog", [&] { fc->furnitureModel->catalogName = "Шкафы"; }, "НазваниеКаталога", "Шкафы"},
      {"corner item", [&] { fc->furnitureModel->corner = true; }, "Угловой", "yes"},
      {"item's size", [&] { fc->furnitureModel->size.width = 0.5f; }, "СтандартныйРазмер", "500x0x0"},
      {"upholstery", [&] { fc->currentPreset.Edit().presetName = "Люкс"; }, "Вариант исполнения", "Люкс"},
      {"facade side", [&] { fc->FacadeSideValue(IFacadeAttachment::Side::Left); }, "Ориентация", "лев."},
      {"room orientation",
       [&] {
         // An earlier case set the side to Left, which already gives "лев."; it is cleared so that
         // the text comes from the room object's orientation.
         fc->FacadeSideValue(IFacadeAttachment::Side::NotDefined);
         ro->orientation = IFurnitureRoomObject::ModuleOrientaion::Right;
       },
       "Ориентация", "прав."},
      {"composition", [&] { ro->composition = "Угол"; }, "Композиция", "Угол"},
      {"tabletop child",
       [&] { engine::SceneObject::Create("Столешница 38 мм")->GetTransform().SetParent(&fc->GetTransform(), false); },
       "Столешница2", "Столешница 38 мм|Камень|600"},
      {"tabletop renamed",
       [&] { fc->GetTransform().GetChild(0)->GetSceneObject().SetName("Столешница 26 мм"); },
       "Столешница3", "Столешница 26 мм|Камень|600"},
      {"room object's size",
       [&] { ro->size = {0.9f, 0.72f, 0.3f}; },
       "Столешница2", "Столешница 26 мм|Камень|900"},
      {"tabletop hidden", [&] { fc->GetTransform().GetChild(0)->GetSceneObject().SetActive(false); }, "Столешница2", "<none>"},
      {"facade", [&] { AddFacade({0.4f, 0.7f, 0.02f}, 0); }, "PARTS_Дверки", "1"},
      {"facade's shape", [&] { facade->size = {0.6f, 0.2f, 0.02f}; }, "PARTS_Ящики", "1"},
      {"kit", [&] { kit = ro->GetSceneObject().AddComponent<CorniceKit>(); kit->length = 2.5f; }, "Карниз длина", "2,5"},
      {"kit's cornice", [&] { kit->length = 3; }, "Карниз длина", "3"},
      {"map written by others", [&] { fc->carcassFacadeAndCountertop["Корпус"] = "чужое"; }, "Корпус", "Пенал"},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    // Each change after the ones before it, on a piece whose form is cached.
    if (i == 0 || std::string(c.what) == "tabletop child") {
      fc->currentUsedMaterials["Корпус_мат"] = "Белый.png";
      fc->currentUsedMaterials["столешница"] = "Камень";
      fc->additionalParts["Ножки"] = "Опора";
    }
    // Done ahead of the settling requests, so that the side is already part of the cached form and
    // the added facade is the one change being measured.
    if (std::string(c.what) == "facade") fc->FacadeSideValue(IFacadeAttachment::Side::Left);
    // A build writes into the map that the next build starts from, so the request is repeated to
    // let the form settle before the change.
    for (int round = 0; round < 3; ++round) fc->GetPrice();
    const std::size_t asked = calculator.requests.size();
    c.change();
    fc->GetPrice();
    // An assertion that stops the test, because back() below would otherwise show an older
    // request, or read an empty list. The count also shows that one GetPrice sends exactly one
    // request after a change.
    ASSERT_EQ(calculator.requests.size(), asked + 1) << c.what;
    EXPECT_EQ(At(calculator.requests.back(), c.key), c.expected) << c.what;
    // The request and the piece's own map are checked separately, since a fresh text could reach
    // one and not the other.
    EXPECT_EQ(At(fc->carcassFacadeAndCountertop, c.key), c.expected) << c.what;
  }
}

// The cached form is the form a build gives: a copy of the piece, which starts without one, builds
// the same map from the same map.
TEST_F(FurnitureDescriptionTest, ACachedModuleFormEqualsAFreshBuild) {
  fc->currentUsedMaterials["Корпус_мат"] = "Белый.png";
  fc->currentUsedMaterials["Фасад"] = "Дуб.jpg";
  fc->currentUsedMaterials["столешница"] = "Камень";
  fc->additionalParts["Ножки"] = "Опора";
  engine::SceneObject::Create("Столешница 38 мм")->GetTransform().SetParent(&fc->GetTransform(), false);
  AddFacade({0.4f, 0.7f, 0.02f}, 0);
  // The first round compares a piece that has not built its form yet; the later ones follow a
  // price request and compare a form that may come from the cache.
  for (int round = 0; round < 4; ++round) {
    // The room object is copied, not just the piece, because the form also reads the room object
    // above the controller.
    engine::SceneObject* copy = engine::SceneObject::Instantiate(ro->GetSceneObject());
    auto* twin = copy->GetComponentInChildren<FurnitureController>(true);
    ASSERT_NE(twin, nullptr);
    ASSERT_NE(twin, fc);
    // Both builds must start from equal maps, or a difference in the results would say nothing
    // about the cache.
    EXPECT_EQ(twin->carcassFacadeAndCountertop, fc->carcassFacadeAndCountertop) << round;
    const PartsDictionary fresh = twin->GetCarcassFacadeAndCountertopFullName();
    EXPECT_EQ(fc->GetCarcassFacadeAndCountertopFullName(), fresh) << round;
    engine::Object::DestroyImmediate(copy);
    fc->GetPrice();
  }
}

// A piece asked for its form from two starting maps in turn (priced, then listed) keeps both
// builds: each answer is what a fresh copy builds from the same map, and a change of the piece
// after both were kept is seen from either map.
TEST_F(FurnitureDescriptionTest, TwoStartingMapsInTurnEachGiveAFreshBuildsFormAndSeeAChange) {
  fc->currentUsedMaterials["Корпус_мат"] = "Белый.png";
  fc->currentUsedMaterials["столешница"] = "Камень";
  fc->additionalParts["Ножки"] = "Опора";
  engine::SceneObject::Create("Столешница 38 мм")->GetTransform().SetParent(&fc->GetTransform(), false);
  // The two maps the piece starts from: one as a price calculator leaves it, one written over.
  const auto start = [&](int which) {
    if (which == 1)
      fc->carcassFacadeAndCountertop["Дополнительно"] = "слияние";
    else
      if (auto it = fc->carcassFacadeAndCountertop.find("Дополнительно"); it != fc->carcassFacadeAndCountertop.end())
        fc->carcassFacadeAndCountertop.erase(it);
  };
  const auto fresh = [&] {
    engine::SceneObject* copy = engine::SceneObject::Instantiate(ro->GetSceneObject());
    auto* twin = copy->GetComponentInChildren<FurnitureController>(true);
    twin->carcassFacadeAndCountertop = fc->carcassFacadeAndCountertop;
    // Copied by value, because the method returns a reference into the twin, which is destroyed on
    // the next line.
    PartsDictionary built = twin->GetCarcassFacadeAndCountertopFullName();
    engine::Object::DestroyImmediate(copy);
    return built;
  };
  // Rounds alternate 0, 1, 0, 1, 0, 1, so each starting map is asked for three times, with the
  // other one in between. Keeping a single build would not be enough to reuse either.
  for (int round = 0; round < 6; ++round) {
    const int which = round % 2;
    start(which);
    // The expected form is built before the piece is asked, since that call writes into the very
    // map the twin has to start from.
    const PartsDictionary expected = fresh();
    EXPECT_EQ(fc->GetCarcassFacadeAndCountertopFullName(), expected) << "round " << round;
    // A build leaves a key it does not write itself as it found it, so the extra text survives in
    // map 1 and does not leak into map 0.
    EXPECT_EQ(At(fc->carcassFacadeAndCountertop, "Дополнительно"), which == 1 ? "слияние" : "<none>");
  }
  // One change is made after both forms were kept, and the loop then asks from each map in turn,
  // so refreshing one kept form while leaving the other stale would fail.
  fc->currentUsedMaterials["Корпус_мат"] = "Дуб.png";
  for (int which = 0; which < 2; ++which) {
    start(which);
    const PartsDictionary expected = fresh();
    EXPECT_EQ(fc->GetCarcassFacadeAndCountertopFullName(), expected) << "after the change, map " << which;
    EXPECT_EQ(At(fc->carcassFacadeAndCountertop, "Корпус цвет"), "Дуб.png") << which;
  }
}

}  // namespace
}  // namespace DuduverudIzeriv

// The scene's estimate rows: one row per kind of object, numbering of children, merged totals,
// additional-part and project-wide rows, missing prices, and the order of the furniture.
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "plan/PlanArea.h"
#include "tests/editor/InputFixture.h"
#include "tests/furniture/FurnitureTestSupport.h"

namespace editor_test {
namespace {

// Answers two questions the export puts to the host: which item has no price, and which parts
// belong to the project as a whole.
class EstimateHost : public RecordingHost {
 public:
  // Returned for whichever item is asked about; by default no item is reported.
  std::string missing;
  std::vector<FurnitureExportData> projectWide;
  bool hasProjectParts = false;
  std::string GetNotFoundedItem(const std::string&) override { return missing; }
  // Numbers its rows on from `lastNumber`: after a single chair row it is 1, so the two parts
  // become 2 and 3 and the caller is left with 3. Returning false leaves the number and the rows
  // untouched.
  bool GetEstimatedAdditionalParts(float& lastNumber, std::vector<FurnitureExportData>& rows) override {
    if (!hasProjectParts) return false;
    // Copies each row, so `projectWide` stays unnumbered and a second export starts from the same
    // data.
    for (FurnitureExportData row : projectWide) {
      lastNumber += 1;
      row.number = lastNumber;
      rows.push_back(row);
    }
    return true;
  }
};

// Pieces are made in the plan's area and exported through the editor. The prices are round and
// distinct, so a total shows which items went into it; the kit has a price because a set that
// costs nothing gets no row.
class EstimateRowsTest : public InputTest {
 protected:
  EstimateRowsTest() {
    Provider<IRoomEditorHost>::Set([this]() -> IRoomEditorHost* { return &estimateHost; });
    area = plan->GetSceneObject().AddComponent<PlanArea>();
    plan->planArea = area;
    chair.price = 1000;
    chair.description = "Стул";
    table.price = 5000;
    kit.price = 100;
    kit.type = FurnitureType::Complex;
  }
  // Places a piece of `item` and returns its controller. Pass `registered` as false for a piece
  // that will be attached to a set: it is then reached through its parent and not listed on its
  // own as well.
  FurnitureController* Placed(Furniture* item, const Vector3& at, bool registered = true) {
    RoomObject* ro = area->CreateNewRoomObject(1, 1, 1, nullptr, Placement::Floor, kObjectsLayer);
    ro->GetSceneObject().SetName(item->name);
    ro->GetTransform().SetPosition(at);
    // The area's objects come with a controller, so it is filled in here and not added as in
    // Piece.
    FurnitureController* fc = ro->furnitureController.Get();
    fc->furnitureModel = item;
    fc->SetRoomObject(ro);
    if (registered) editor->AddToRoomObjects(fc);
    return fc;
  }
  EstimateHost estimateHost;
  PlanArea* area = nullptr;
  Furniture chair{"Стул", Size(0.9f, 0.5f, 0.5f)};
  Furniture table{"Стол", Size(0.75f, 1.2f, 0.8f)};
  Furniture kit{"Гостиная", Size()};
};

TEST_F(EstimateRowsTest, EqualObjectsMergeIntoOneRowWhoseTotalIsTheSumOfTheirPrices) {
  Placed(&chair, {0, 0.5f, 0});
  Placed(&chair, {2, 0.5f, 0});
  const std::vector<FurnitureExportData> rows = editor->GetFurnitureExportData(false, false, SortFurnituresType::None);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].amount, 2);
  // Two chairs at 1000 each; `price` below stays that of one piece.
  EXPECT_FLOAT_EQ(rows[0].totalPrice, 2000);
  EXPECT_FLOAT_EQ(rows[0].price, 1000);
  EXPECT_EQ(rows[0].units, "шт.");
  EXPECT_EQ(rows[0].currency, "руб.");
  EXPECT_FLOAT_EQ(rows[0].number, 1);
}

// A piece priced by its factory's rules whose bounds take in parts beyond its own box (a kitchen
// module's worktop and legs): its row names the size the rules price, its own box's, not the
// bounds'.
TEST_F(EstimateRowsTest, APiecesRowNamesTheSizeItsPriceIsReadAt) {
  // Takes the place of a factory's price rules and keeps the requests it gets, so the size it was
  // asked about can be read back.
  DuduverudIzeriv::testing::FakeCalculator calculator;
  Furniture module{"ШН 600", Size(1, 1, 1)};
  module.furnitureCalculator = &calculator;
  FurnitureController* fc = Placed(&module, {0, 0.5f, 0});
  RoomObject* ro = fc->roomObject.Get();
  ASSERT_NE(ro, nullptr);
  ASSERT_NE(ro->GetBoxCollider(), nullptr);
  // Gives the description of the single row, or the number of rows when there isn't exactly one,
  // so a failure prints what went wrong instead of reading past the end.
  const auto row = [&] {
    const std::vector<FurnitureExportData> rows = editor->GetFurnitureExportData(false, false, SortFurnituresType::None);
    return rows.size() == 1 ? rows[0].fullDescription : std::string("rows: ") + std::to_string(rows.size());
  };
  // rfind from position 0 is a test for a prefix: the description must begin with the size line. 1
  // m is written as 1000.
  EXPECT_EQ(row().rfind("Размер: 1000x1000x1000\n", 0), 0u) << row();
  // The worktop's overhang and thickness widen the bounds, not the priced size.
  const engine::Bounds own = ro->LocalBounds();
  // A point past the top corner of the box widens the bounds by 0.1, 0.2 and 0.05. Were the row to
  // use the bounds, it would no longer read 1000x1000x1000.
  ro->BoundExpandPoints().push_back(own.max() + Vector3(0.1f, 0.2f, 0.05f));
  // Confirms the setup: without parts beyond the box the checks below would pass without proving
  // anything.
  ASSERT_TRUE(ro->HasPartsBeyondOwnBox());
  // Makes the controller read its size again now that the bounds have grown.
  fc->UpdateCurrentSizeFromRoomObject();
  EXPECT_EQ(row().rfind("Размер: 1000x1000x1000\n", 0), 0u) << row();
  ASSERT_FALSE(calculator.requests.empty());
  // The last request is the one made after the bounds grew, so the row and the price rules agree
  // on the size.
  EXPECT_EQ(calculator.requests.back()["Размер"], "1000x1000x1000") << "the size the rules were given";
}

TEST_F(EstimateRowsTest, ChildrenFollowTheirParentNumberedInHundredths) {
  FurnitureController* parent = Placed(&kit, {0, 0.5f, 0});
  // Not registered: the two children are to be found through the kit alone.
  FurnitureController* first = Placed(&chair, {1, 0.5f, 0}, false);
  FurnitureController* second = Placed(&table, {2, 0.5f, 0}, false);
  parent->AttachChild(first, false);
  parent->AttachChild(second, false);
  // Attaching takes two calls, one on the parent to take the child and one on the child to mark it
  // attached.
  first->Attached(true);
  second->Attached(true);
  // The same item as the second child, but standing alone. The two must not merge, since one
  // belongs to the kit: hence four rows.
  Placed(&table, {5, 0.5f, 5});
  const std::vector<FurnitureExportData> rows = editor->GetFurnitureExportData(true, false, SortFurnituresType::PositionX);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].fullName, kit.FullName());
  EXPECT_FLOAT_EQ(rows[0].number, 1);
  // The parent is 1, its children add 0.01 each (1.01, 1.02), and the next piece of its own goes
  // on to 2.
  EXPECT_NEAR(rows[1].number, 1.01f, 1e-5f);
  EXPECT_EQ(rows[1].parentName, "Гостиная");
  EXPECT_NEAR(rows[2].number, 1.02f, 1e-5f);
  EXPECT_FLOAT_EQ(rows[3].number, 2);
  EXPECT_EQ(rows[3].parentName, "");
}

// A set that costs nothing itself has no row: its modules are lines of their own, numbered as
// pieces, not as parts of the set listed before them, and they keep their set's name.
TEST_F(EstimateRowsTest, TheModulesOfASetWithoutARowAreNotNumberedUnderThePieceBeforeThem) {
  // No price is set for this set or for the hallway, which is what leaves them without rows; the
  // kitchen uses the fixture's kit at 100.
  Furniture bedroom{"Спальня", Size()};
  bedroom.type = FurnitureType::Complex;
  Furniture hallway{"Прихожая", Size()};
  hallway.type = FurnitureType::Complex;
  FurnitureController* kitchen = Placed(&kit, {0, 0.5f, 0});
  const auto attach = [&](FurnitureController* parent, Furniture* item, float x) {
    FurnitureController* child = Placed(item, {x, 0.5f, 0}, false);
    parent->AttachChild(child, false);
    child->Attached(true);
  };
  attach(kitchen, &chair, 0.5f);
  FurnitureController* bedroomSet = Placed(&bedroom, {3, 0.5f, 0});
  attach(bedroomSet, &table, 3.5f);
  attach(bedroomSet, &chair, 3.7f);
  FurnitureController* hallwaySet = Placed(&hallway, {6, 0.5f, 0});
  attach(hallwaySet, &table, 6.5f);
  struct Line {
    std::string name;
    float number;
    std::string parent;
  };
  // The kitchen has a row, so its chair is 1.01. The bedroom and the hallway have none, so their
  // modules take whole numbers 2, 3 and 4 and show their set only in the parent name.
  const Line expected[] = {{"Гостиная", 1, ""},     {"Стул", 1.01f, "Гостиная"}, {"Стол", 2, "Спальня"},
                           {"Стул", 3, "Спальня"}, {"Стол", 4, "Прихожая"}};
  const std::vector<FurnitureExportData> rows = editor->GetFurnitureExportData(true, false, SortFurnituresType::PositionX);
  // An assertion and not an expectation, because the loop indexes `expected` by the rows' count.
  ASSERT_EQ(rows.size(), std::size(expected));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].fullName, expected[i].name) << i;
    EXPECT_NEAR(rows[i].number, expected[i].number, 1e-5f) << i;
    EXPECT_EQ(rows[i].parentName, expected[i].parent) << i;
  }
}

// A kitchen set that costs nothing itself has no row; its modules do, and the additional parts
// their rules name (soft closers, cornice bars) get rows of their own: each module's, also when
// the two equal modules share one row, and once whether or not the set has a row.
TEST_F(EstimateRowsTest, EveryModulesAdditionalPartsGetRowsOnceWithOrWithoutTheSetsRow) {
  DuduverudIzeriv::testing::FakeCalculator calculator;
  // Two closers for 700 per module, so two modules must give one row with amount 4 and total 1400.
  calculator.estimateParts = {{"Доводчики для петель", "Доводчик петли", 2, 700}};
  kit.price = 0;
  Furniture module{"ШН 400", Size(0.82f, 0.4f, 0.56f)};
  module.furnitureCalculator = &calculator;
  // Exports once with the kit priced or free, checks the rows and returns how many part rows there
  // were. The scene stays the same between calls; only the kit's price changes.
  const auto partRows = [&](bool kitIncluded) {
    kit.price = kitIncluded ? 100 : 0;
    const std::vector<FurnitureExportData> rows = editor->GetFurnitureExportData(true, false, SortFurnituresType::None);
    int parts = 0, kits = 0, modules = 0;
    for (const FurnitureExportData& row : rows) {
      if (row.type == FurnitureExportDataType::AdditionalPart) {
        ++parts;
        EXPECT_EQ(row.fullName, "Доводчики для петель");
        // Uses the modules counted so far, so this also requires the module rows to come before
        // the row of their parts.
        EXPECT_EQ(row.amount, 2 * modules);
        EXPECT_FLOAT_EQ(row.totalPrice, 700.0f * static_cast<float>(modules));
      }
      if (row.fullName == kit.FullName()) ++kits;
      // Adds the amount and not 1, because the two equal modules share a single row.
      if (row.fullName == module.FullName()) modules += row.amount;
    }
    EXPECT_EQ(kits, kitIncluded ? 1 : 0);
    EXPECT_EQ(modules, 2);
    return parts;
  };
  FurnitureController* parent = Placed(&kit, {0, 0.5f, 0});
  for (float x : {1.0f, 2.0f}) {
    FurnitureController* child = Placed(&module, {x, 0.5f, 0}, false);
    parent->AttachChild(child, false);
    child->Attached(true);
  }
  EXPECT_EQ(partRows(false), 1) << "the modules' parts, merged into one row";
  EXPECT_EQ(partRows(true), 1) << "taken through the set, not again through its modules";
}

TEST_F(EstimateRowsTest, MissingPricesAreNamedInTheDescriptionAndTheNotification) {
  estimateHost.missing = "Фасад Белый";
  Placed(&chair, {0, 0.5f, 0});
  const std::vector<FurnitureExportData> rows = editor->GetFurnitureExportData(false, false, SortFurnituresType::None);
  ASSERT_EQ(rows.size(), 1u);
  // The description joins the notice on with "; ", while the notification text holds the notice
  // alone.
  EXPECT_NE(rows[0].fullDescription.find("; Нет цены для: Фасад Белый"), std::string::npos);
  EXPECT_EQ(rows[0].GetNotFoundedPriceNotificationText(), "Нет цены для: Фасад Белый");
}

TEST_F(EstimateRowsTest, ProjectWidePartsMergeIntoEqualRowsAndTheRestAreAppended) {
  Placed(&chair, {0, 0.5f, 0});
  const std::vector<FurnitureExportData> before = editor->GetFurnitureExportData(false, false, SortFurnituresType::None);
  ASSERT_EQ(before.size(), 1u);
  // Copied from the editor's own row, so it matches in whichever fields the merge compares; only
  // amount and total differ.
  FurnitureExportData same = before[0];
  same.amount = 3;
  same.totalPrice = 300;
  FurnitureExportData other;
  other.fullName = "Монтаж";
  other.amount = 1;
  other.totalPrice = 50;
  estimateHost.projectWide = {same, other};
  estimateHost.hasProjectParts = true;
  const std::vector<FurnitureExportData> rows = editor->GetFurnitureExportData(false, false, SortFurnituresType::None);
  ASSERT_EQ(rows.size(), 2u);
  // 1 chair + 3 from the project = 4, and 1000 + 300 = 1300. The second part matches no row and is
  // appended.
  EXPECT_EQ(rows[0].amount, 4);
  EXPECT_FLOAT_EQ(rows[0].totalPrice, 1300);
  EXPECT_EQ(rows[1].fullName, "Монтаж");
  EXPECT_FLOAT_EQ(rows[1].number, 3);  // numbered before the merge: 2 went into the chair row
}

TEST_F(EstimateRowsTest, ThePlacedPiecesComeInSceneOrderNotInTheOrderOfTheirNames) {
  // Names sorted alphabetically run against the order the pieces stand in the scene.
  Furniture sofa{"Диван", Size(0.8f, 2, 0.9f)};
  Furniture bed{"Кровать", Size(0.5f, 2, 1.6f)};
  Furniture armchair{"Ящик", Size(0.5f, 0.5f, 0.5f)};
  for (Furniture* item : {&sofa, &bed, &armchair}) item->price = 100;
  // Made in the order armchair, bed, sofa at x 0, 2 and 4; by name the order is sofa, bed,
  // armchair, the exact reverse. A list sorted by name can't pass for scene order.
  FurnitureController* first = Placed(&armchair, {0, 0.5f, 0});
  FurnitureController* second = Placed(&bed, {2, 0.5f, 0});
  FurnitureController* third = Placed(&sofa, {4, 0.5f, 0});
  using List = std::vector<FurnitureController*>;
  EXPECT_EQ(editor->Furnitures(), (List{first, second, third}));
  EXPECT_EQ(editor->GetFurnituresWithChilds(true, SortFurnituresType::None), (List{first, second, third}));
  std::vector<std::string> names;
  for (const FurnitureExportData& row : editor->GetFurnitureExportData(true, false, SortFurnituresType::None))
    names.push_back(row.fullName);
  EXPECT_EQ(names, (std::vector<std::string>{armchair.FullName(), bed.FullName(), sofa.FullName()}));
  // Moved to the front of its siblings, the last piece comes first; a sort still wins.
  third->roomObject->GetTransform().SetSiblingIndex(0);
  // Only the sibling order changed; the sofa still stands at x 4.
  EXPECT_EQ(editor->GetFurnituresWithChilds(true, SortFurnituresType::None), (List{third, first, second}));
  // Descending x gives 4, 2, 0. This and the sort by name both differ from the scene order third,
  // first, second, so the sort must have taken effect.
  EXPECT_EQ(editor->GetFurnituresWithChilds(true, SortFurnituresType::PositionDecendingX), (List{third, second, first}));
  EXPECT_EQ(editor->GetFurnituresWithChilds(true, SortFurnituresType::Name), (List{third, second, first}));
}

TEST_F(EstimateRowsTest, AdditionalPartsMergeByGroupAndNameAndAreNumberedOn) {
  // Stands for a list that ended with a second child, 3.02. The parts go on with the next whole
  // numbers, 4 and 5, not 4.02.
  float n = 3.02f;
  const std::vector<AdditionalPartForEstimate> parts = {
      {"Ручки", "Скоба", 2, 200}, {"Ножки", "Хром", 4, 400}, {"Ручки", "Скоба", 1, 100}};
  const std::vector<FurnitureExportData> rows = editor->GetFurnitureExportDataForAdditionalParts(parts, n);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].fullName, "Ручки");
  EXPECT_EQ(rows[0].fullDescription, "Скоба");
  // The two equal entries add up: 2 + 1 pieces and 200 + 100, which gives 100 a piece. The merged
  // row keeps the place of its first entry, ahead of the legs.
  EXPECT_EQ(rows[0].amount, 3);
  EXPECT_FLOAT_EQ(rows[0].totalPrice, 300);
  EXPECT_FLOAT_EQ(rows[0].price, 100);
  EXPECT_FLOAT_EQ(rows[0].number, 4);
  EXPECT_FLOAT_EQ(rows[1].number, 5);
  EXPECT_EQ(rows[1].type, FurnitureExportDataType::AdditionalPart);
  // `n` is passed by reference and left at the last number used, so the caller can number on from
  // there.
  EXPECT_FLOAT_EQ(n, 5);
}

TEST_F(EstimateRowsTest, EmptyKitsAreDeletedFirstAndAnEmptySceneHasNoFactories) {
  // Asked before anything is placed, while the scene is still empty.
  EXPECT_TRUE(editor->GetFurnituresCatalogsNames().empty());
  ComplexObject* empty = area->CreateNewComplexObject(kObjectsLayer);
  // This kit has a price, so the empty export below is due to its having no modules and not to its
  // costing nothing.
  empty->furnitureController->furnitureModel = &kit;
  empty->furnitureController->SetRoomObject(empty);
  editor->AddToRoomObjects(empty->furnitureController.Get());
  const engine::Handle<RoomObject> handle(empty);
  // The export itself deletes the empty kit, so pointers to such a kit must not be used after it;
  // the handle shows that the object is gone.
  EXPECT_TRUE(editor->GetFurnitureExportData(true, false, SortFurnituresType::None).empty());
  EXPECT_FALSE(handle.Exists());
}

}  // namespace
}  // namespace editor_test

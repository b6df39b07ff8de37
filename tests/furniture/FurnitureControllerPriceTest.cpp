// Tests of the price of a placed piece: the composite tabletop in pieces of at most 3 m, its
// estimate rows, fallbacks without a calculator, the price text, price records, errors in the
// parts of the price and the 0.5 s price queue.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/base/Provider.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
#include "prices/PriceCalculateQueue.h"
#include "tests/furniture/FurnitureTestSupport.h"

namespace DuduverudIzeriv {
namespace {

using testing::FakeCalculator;
using testing::FakeRoomObject;

// Prices a kitchen built from modules against a fake calculator that records each request and
// answers by a replaceable rule, 100 when none is set. GetPrice(true) adds the children to a
// composite's own price, while the shared tabletop is measured over the floor modules and priced
// piece by piece. Two static switches govern the tabletop, and calculating it changes one of them,
// so the fixture resets both around each test. The queue tests advance time with world.Step,
// because a queued piece is priced only after a quiet period.
class FurniturePriceTest : public ::testing::Test {
 protected:
  engine::World world;
  FakeCalculator calculator;
  Furniture kitchen;
  // Shared by the modules AddModule makes unless it is given another item, so a change here
  // reaches all of those pieces.
  Furniture module;
  FurnitureController* root = nullptr;

  void SetUp() override {
    // Static members outlive the fixture, so a value left by an earlier test would otherwise
    // decide how this one is priced.
    FurnitureController::useSingleTabletopInPrice = false;
    FurnitureController::useTabletopInPrice = true;
    kitchen.name = "Кухня Лайн";
    kitchen.type = FurnitureType::Complex;
    kitchen.furnitureCalculator = &calculator;
    module.name = "Модуль";
    module.layer = FurniturePlacementLayer::Floor;
    module.furnitureCalculator = &calculator;
    engine::SceneObject* ro = engine::SceneObject::Create("Кухня");
    // The kitchen's own width is 0, so a tabletop width in these tests can only come from the
    // modules.
    ro->AddComponent<FakeRoomObject>()->size = {0, 0.9f, 0.6f};
    root = ro->AddComponent<FurnitureController>();
    root->Init(&kitchen);
  }
  void TearDown() override {
    FurnitureController::useSingleTabletopInPrice = false;
    FurnitureController::useTabletopInPrice = true;
  }

  // A floor module of the given width with an active tabletop object.
  FurnitureController* AddModule(float width, bool tabletop = true, Furniture* item = nullptr) {
    engine::SceneObject* o = engine::SceneObject::Create("Модуль");
    o->GetTransform().SetParent(&root->GetTransform(), false);
    o->AddComponent<FakeRoomObject>()->size = {width, 0.9f, 0.6f};
    auto* fc = o->AddComponent<FurnitureController>();
    fc->Init(item ? item : &module);
    // Set after Init so that the module has exactly the width asked for. Size takes the height
    // first.
    fc->currentSize = Size(0.9f, width, 0.6f);
    // The tabletop is recognised by the name of an active object below the module, so an empty
    // object is enough.
    if (tabletop) engine::SceneObject::Create("Столешница 38 мм")->GetTransform().SetParent(&o->GetTransform(), false);
    root->AttachChild(fc, false);
    return fc;
  }

  std::vector<float> TabletopWidths() const {
    std::vector<float> out;
    for (const PartsDictionary& r : calculator.requests)
      if (r.contains("Столешница2")) out.push_back(std::stof(r.at("Столешница")));
    return out;
  }
};

TEST_F(FurniturePriceTest, TheCompositeTabletopIsPricedInPiecesOfAtMostThreeMetres) {
  struct Case {
    std::vector<float> modules;
    std::vector<std::string> pieceWidthsMM;
  };
  // Module widths are in metres and pieces in millimetres. 2.4 + 2.4 + 2.2 = 7.0 gives 3000, 3000
  // and the remaining 1000. Sums of exactly 3, 6 and 9 m must not leave a last piece of zero
  // width.
  const Case cases[] = {
      {{2.4f, 2.4f, 2.2f}, {"3000", "3000", "1000"}},
      {{2.5f}, {"2500"}},
      {{1.5f, 1.5f}, {"3000"}},
      {{3.0f, 3.0f}, {"3000", "3000"}},
      {{3.0f, 3.0f, 3.0f}, {"3000", "3000", "3000"}},
  };
  FurnitureController::useSingleTabletopInPrice = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.modules.size());
    // One kitchen serves all the cases, so the modules of the previous case have to go, or their
    // widths would be added to this one.
    for (FurnitureController* child : root->Childs()) engine::Object::DestroyImmediate(&child->GetSceneObject());
    calculator.requests.clear();
    for (float w : c.modules) AddModule(w);
    // The calculation turns this switch off. It is turned on again for each case, so that the
    // check below sees the effect of this very run.
    FurnitureController::useTabletopInPrice = true;
    root->CalculateCompexTabletop();
    std::vector<std::string> widths;
    for (const PartsDictionary& r : calculator.requests) {
      const std::vector<std::string> texts{r.at("Корпус"), r.at("Комплексный"), r.at("Модульная система")};
      EXPECT_EQ(texts, (std::vector<std::string>{"Столешница 38 мм", "Кухня Лайн", "Кухня Лайн"}));
      const std::string& joined = r.at("Столешница2");
      // The joined text ends with the width, after its last separator.
      widths.push_back(joined.substr(joined.rfind('|') + 1));
      EXPECT_EQ(r.at("Столешница3"), joined);
    }
    EXPECT_EQ(widths, c.pieceWidthsMM);
    EXPECT_FALSE(FurnitureController::useTabletopInPrice);
    EXPECT_TRUE(root->singleTabletopFounded);
  }
}

TEST_F(FurniturePriceTest, TheTabletopShareAndItsEstimateRowsFollowTheSwitch) {
  for (float w : {2.4f, 2.4f, 2.2f}) AddModule(w);
  float answer = 0.0f;
  // Answers 1000, 2000 and 3000 to successive tabletop requests, so the sum shows that three
  // pieces were asked for, and each of them once.
  calculator.rule = [&](const PartsDictionary& r) { return r.contains("Столешница2") ? (answer += 1000.0f) : 500.0f; };
  std::vector<FurnitureExportData> rows;
  {
    SCOPED_TRACE("off: no share, no rows, the other switch kept");
    EXPECT_FALSE(root->GetComplexTabletop(5.0f, rows));
    // With the single tabletop switched off the share is zero, and the modules keep pricing their
    // own tabletops because the other switch is left on.
    EXPECT_FLOAT_EQ(root->CalculateCompexTabletop(), 0.0f);
    EXPECT_TRUE(FurnitureController::useTabletopInPrice);
  }
  FurnitureController::useSingleTabletopInPrice = true;
  EXPECT_FLOAT_EQ(root->CalculateCompexTabletop(), 1000.0f + 2000.0f + 3000.0f);
  ASSERT_TRUE(root->GetComplexTabletop(5.0f, rows));
  ASSERT_EQ(rows.size(), 3u);
  // The rows take the given number and add a thousandth per piece, so 5 yields 5.001, 5.002 and
  // 5.003.
  EXPECT_FLOAT_EQ(rows[0].number, 5.001f);
  EXPECT_FLOAT_EQ(rows[2].number, 5.003f);
  EXPECT_EQ(rows[0].fullDescription, "Столешница 38 мм  3000");
  EXPECT_EQ(rows[0].units, "шт.");
  EXPECT_EQ(rows[0].amount, 1);
  EXPECT_EQ(rows[0].iconUrl, "NRX/Декор/Столешницы/Столешница_icon.png");
  // The flag is set on the modules as well as on the root.
  for (FurnitureController* child : root->Childs()) EXPECT_TRUE(child->singleTabletopFounded);
}

TEST_F(FurniturePriceTest, WallModulesOrModulesWithoutAnActiveTabletopGiveNoRows) {
  Furniture wall = module;
  wall.layer = FurniturePlacementLayer::Wall;
  AddModule(1.0f, true, &wall);
  FurnitureController* hidden = AddModule(1.0f, true);
  // The tabletop is the module's only child, so index 0 reaches it. Hidden, it no longer counts
  // although the module itself stays active.
  hidden->GetTransform().GetChild(0)->GetSceneObject().SetActive(false);
  FurnitureController::useSingleTabletopInPrice = true;
  EXPECT_FLOAT_EQ(root->CalculateCompexTabletop(), 0.0f);
  EXPECT_FALSE(root->singleTabletopFounded);
  // With no width to price, the calculator is not asked at all.
  EXPECT_TRUE(calculator.requests.empty());
  kitchen.estimate = true;
  EXPECT_TRUE(root->AddComplexTabletop().empty());
}

// A module assembled in the kitchen mode holds its model below its own object and the model's
// tabletop among the model's parts; a piece placed whole (or read back from a project) holds it on
// a direct child. The set measures its tabletop over both.
TEST_F(FurniturePriceTest, TheSetMeasuresAModulesTabletopWhereverTheModulesModelHoldsIt) {
  Furniture inner = module;
  inner.name = "Мойка";
  struct Case {
    const char* what;
    // Builds the module's objects below its object `o`.
    std::function<void(engine::SceneObject& o)> build;
    float width;  // the measured width of the set's tabletop
  };
  // Returns the new child, so calls can be nested: under(*under(o, A), B) puts B below A.
  const auto under = [](engine::SceneObject& parent, const char* name) {
    engine::SceneObject* child = engine::SceneObject::Create(name);
    child->GetTransform().SetParent(&parent.GetTransform(), false);
    return child;
  };
  // The expected width is 0.8 when the module's tabletop counts and 0 when it does not. A hidden
  // object anywhere on the path rules the tabletop out.
  const Case cases[] = {
      {"a direct child of the module's object", [&](engine::SceneObject& o) { under(o, "Столешница 38 мм"); }, 0.8f},
      {"a part of the module's model",
       [&](engine::SceneObject& o) { under(*under(o, "kit-11182"), "Столешница"); }, 0.8f},
      {"deeper in the model, in any case",
       [&](engine::SceneObject& o) { under(*under(*under(o, "kit-11182"), "Верх"), "столешница 26 мм"); }, 0.8f},
      {"after the model's other parts, beside a generated box",
       [&](engine::SceneObject& o) {
         under(o, "Cube");
         engine::SceneObject* model = under(o, "kit-11182");
         under(*model, "kit-11182_mesh");
         under(*model, "Столешница");
       },
       0.8f},
      {"a hidden part of the model",
       [&](engine::SceneObject& o) { under(*under(o, "kit-11182"), "Столешница")->SetActive(false); }, 0.0f},
      {"under a hidden part of the model",
       [&](engine::SceneObject& o) {
         engine::SceneObject* top = under(*under(o, "kit-11182"), "Верх");
         under(*top, "Столешница");
         top->SetActive(false);
       },
       0.0f},
      {"a hidden direct child and none in the model",
       [&](engine::SceneObject& o) {
         under(o, "Столешница")->SetActive(false);
         under(o, "kit-11182");
       },
       0.0f},
      {"the tabletop of another piece inside the module",
       [&](engine::SceneObject& o) {
         engine::SceneObject* sink = under(o, "Мойка");
         // The controller makes this object a piece of its own, and the tabletop below it belongs
         // to that piece and not to the module around it.
         sink->AddComponent<FurnitureController>()->Init(&inner);
         under(*sink, "Столешница");
       },
       0.0f},
      {"a model without a tabletop", [&](engine::SceneObject& o) { under(*under(o, "kit-11182"), "Корпус"); }, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (FurnitureController* child : root->Childs()) engine::Object::DestroyImmediate(&child->GetSceneObject());
    // Created without a tabletop, since each case builds its own arrangement below the module.
    FurnitureController* fc = AddModule(0.8f, false);
    c.build(fc->GetSceneObject());
    // Its 0.6 must stay out of the sum: a result of 1.4 would mean that modules without a tabletop
    // are measured too.
    AddModule(0.6f, false);  // a neighbour without a tabletop
    EXPECT_FLOAT_EQ(root->GetSizeByChildsWithTabletop().width, c.width);
    EXPECT_EQ(fc->HaveTabletop(), c.width > 0);
  }
}

TEST_F(FurniturePriceTest, ACompositePriceAddsItsChildrenOnceAndSkipsItself) {
  AddModule(1.0f, false);
  AddModule(0.6f, false);
  // The composite is put into its own list. Pricing has to pass over this entry, or it would count
  // itself again or never finish.
  root->AddChild(root);
  calculator.rule = [](const PartsDictionary&) { return 250.0f; };
  // The kitchen and its two modules at 250 each make 750.
  EXPECT_FLOAT_EQ(root->GetPrice(true), 750.0f);
  EXPECT_FLOAT_EQ(root->CurrentPrice(), 750.0f);
  // Without the children only the kitchen's own 250 remains.
  EXPECT_FLOAT_EQ(root->GetPrice(false), 250.0f);
}

TEST_F(FurniturePriceTest, AChildInTheActiveCompositionOfAnEstimatedComplexIsLeftOut) {
  auto* complexRo = root->GetSceneObject().GetComponent<FakeRoomObject>();
  complexRo->complex = true;
  complexRo->activeComposition = true;
  complexRo->own = root;
  FurnitureController* inComposition = AddModule(1.0f, false);
  AddModule(1.0f, false);
  // The composition holds room objects, so a child is matched through its room object and not
  // through its controller.
  complexRo->compositionModules.push_back(inComposition->GetRoomObject());
  calculator.rule = [](const PartsDictionary&) { return 100.0f; };
  // Being in the active composition is not enough: until the complex is estimated, the kitchen and
  // both modules count, 3 x 100.
  EXPECT_FLOAT_EQ(root->GetPrice(true), 300.0f);
  kitchen.estimate = true;
  // Now the module in the composition is left out, and the kitchen and the other module make 200.
  EXPECT_FLOAT_EQ(root->GetPrice(true), 200.0f);
}

TEST_F(FurniturePriceTest, WithoutACalculatorTheEditableOrCatalogPriceStands) {
  Furniture plain;
  plain.price = 15000;
  engine::SceneObject* o = engine::SceneObject::Create("Диван");
  auto* fc = o->AddComponent<FurnitureController>();
  EXPECT_EQ(fc->CurrentPriceText(), "0");  // no item: the computed price
  EXPECT_FLOAT_EQ(fc->GetPrice(), 0.0f);
  fc->Init(&plain);
  EXPECT_EQ(fc->CurrentPriceText(), "15000");
  EXPECT_FLOAT_EQ(fc->GetPrice(), 15000.0f);
  // An edited price takes precedence over the catalog price, which still stands at 15000.
  plain.editablePrice(12000);
  EXPECT_FLOAT_EQ(fc->GetPrice(), 12000.0f);
  EXPECT_EQ(fc->CurrentPriceText(), "12000");
  plain.price = 0;
  plain.editablePrice(0);
  fc->currentPrice = 0.0f;
  // With an item whose prices are all zero the text is empty, unlike the "0" shown for a piece
  // without an item.
  EXPECT_EQ(fc->CurrentPriceText(), "");
  fc->currentPrice = 1234.5f;
  // The computed price is shown when the item has none, with a comma as the decimal separator.
  EXPECT_EQ(fc->CurrentPriceText(), "1234,5");
}

TEST_F(FurniturePriceTest, PriceRecordsAreMadeForCustomAmountGroupsAndRepriceOnlyOnChange) {
  AditionalPartsGroup legs;
  legs.name = "Ножки";
  legs.currentPart = "Опора";
  legs.useCustomAmount = true;
  AditionalPartsGroup handles;
  handles.name = "Ручки";
  handles.currentPart = "Р1";
  // Only the first group uses a custom amount, and only that one gets a price record. The groups
  // are set before AddModule hands the item to Init.
  module.additionalParts = {legs, handles};
  FurnitureController* fc = AddModule(1.0f, false);
  // Pricing creates the records, so it runs before they are looked up. A new record starts with
  // amount 0 and takes its name from the group's current part.
  fc->GetPrice();
  ASSERT_NE(fc->GetAdditionalPartsForPrice("Ножки"), nullptr);
  EXPECT_EQ(fc->GetAdditionalPartsForPrice("Ножки")->amount, 0);
  EXPECT_EQ(fc->GetAdditionalPartsForPrice("Ножки")->name, "Опора");
  EXPECT_EQ(fc->GetAdditionalPartsForPrice("Ручки"), nullptr);
  int repricings = 0;
  fc->onUpdatePrice.Add([&](FurnitureController*) { ++repricings; });
  fc->SetAdditionalPartsForPriceAmount("Ножки", 4);
  fc->SetAdditionalPartsForPriceAmount("Ножки", 4);
  fc->SetAdditionalPartsForPriceAmount("Ручки", 2);
  // Going from 0 to 4 reprices. Setting 4 again changes nothing, and the last call names a group
  // that has no record.
  EXPECT_EQ(repricings, 1);
  EXPECT_EQ(fc->GetAdditionalPartsForPrice("Ножки")->amount, 4);
}

TEST_F(FurniturePriceTest, AFailingTabletopIsLoggedAndThePriceGoesOnWithoutIt) {
  for (float w : {1.0f, 1.0f}) AddModule(w);
  FurnitureController::useSingleTabletopInPrice = true;
  calculator.rule = [](const PartsDictionary& r) -> float {
    // Only the tabletop rows fail; the modules' own requests carry their tabletop texts too.
    if (r.contains("Корпус") && r.at("Корпус") == "Столешница 38 мм") throw std::runtime_error("price list unreadable");
    return 100.0f;
  };
  std::vector<std::string> errors;
  auto sub = engine::Log::OnMessage().Subscribe([&](const std::string& text, const std::string&, engine::LogType kind) {
    if (kind == engine::LogType::Error) errors.push_back(text);
  });
  // The kitchen and its two modules at 100 each. The failed tabletop adds nothing and does not
  // stop the sum.
  EXPECT_FLOAT_EQ(root->GetPrice(true), 300.0f);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("price list unreadable"), std::string::npos);
}

TEST_F(FurniturePriceTest, APieceWhosePricingFailsCostsNothingWithOneLoggedLineAndItsNeighboursStay) {
  AddModule(1.0f, false);
  // A router whose rules catch nothing, and a piece with a value they cannot read.
  FakeCalculator failing;
  failing.rule = [](const PartsDictionary&) -> float { throw std::runtime_error("no piece between the bars"); };
  Furniture broken;
  broken.name = "Сломанный";
  broken.layer = FurniturePlacementLayer::Floor;
  broken.furnitureCalculator = &failing;
  FurnitureController* bad = AddModule(1.0f, false, &broken);
  std::vector<std::string> errors;
  auto sub = engine::Log::OnMessage().Subscribe([&](const std::string& text, const std::string&, engine::LogType kind) {
    if (kind == engine::LogType::Error) errors.push_back(text);
  });
  // The exception does not reach the caller: the piece is priced at zero and the reason goes to
  // the log.
  EXPECT_FLOAT_EQ(bad->GetPrice(true), 0.0f);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("no piece between the bars"), std::string::npos);
  EXPECT_FLOAT_EQ(root->GetPrice(true), 200.0f);  // the kitchen and its module; the broken piece at 0
  // The kitchen priced the broken piece again, and that attempt logged its own single line.
  EXPECT_EQ(errors.size(), 2u);
}

TEST_F(FurniturePriceTest, ThePriceQueueRepricesOnceHalfASecondAfterTheLastRequest) {
  engine::SceneObject* queueObject = engine::SceneObject::Create("PriceCalculateQueue");
  auto* queue = queueObject->AddComponent<PriceCalculateQueue>();
  // One step before the first request gives the queue component its start in the world.
  world.Step(0.02f);
  FurnitureController* fc = AddModule(1.0f, false);
  int calls = 0;
  std::vector<float> prices;
  // Kept in one variable, so that both requests pass the same callback and the queue can recognise
  // it. Two separately made delegates would be two subscribers.
  engine::Delegate<void(float)> callback([&](float p) {
    ++calls;
    prices.push_back(p);
  });
  const std::size_t requestsBefore = calculator.requests.size();
  fc->UpdatePrice(callback);
  world.Step(0.3f);
  // The second request, 0.3 s after the first, starts the wait anew.
  fc->UpdatePrice(callback);  // the same callback is subscribed once
  EXPECT_EQ(queue->QueuedCount(), 1u);
  world.Step(0.3f);
  EXPECT_EQ(calls, 0);  // 0.3 s after the last request
  // Brings the quiet time to 0.3 + 0.25 = 0.55 s, past the 0.5 s limit, and the piece is priced.
  world.Step(0.25f);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(prices, (std::vector<float>{100.0f}));
  // Two requests for one piece lead to a single calculation.
  EXPECT_EQ(calculator.requests.size(), requestsBefore + 1);
  EXPECT_EQ(queue->QueuedCount(), 0u);
  world.Step(1.0f);
  EXPECT_EQ(calls, 1);

  SCOPED_TRACE("a piece destroyed while queued is skipped");
  fc->UpdatePrice(callback);
  // Destroyed before the wait is over, so the flush meets an entry whose piece no longer exists
  // and must not call back for it.
  engine::Object::DestroyImmediate(&fc->GetSceneObject());
  world.Step(0.6f);
  world.Step(0.02f);
  EXPECT_EQ(calls, 1);

  SCOPED_TRACE("a queue that takes no entries prices at once");
  queue->disableAddToQueue = true;
  FurnitureController* other = AddModule(1.0f, false);
  other->UpdatePrice(callback);
  // The count rises without a step of the world, so the callback ran inside UpdatePrice.
  EXPECT_EQ(calls, 2);
  other->UpdatePrice(engine::Delegate<void(float)>());  // nothing to call
  engine::Object::DestroyImmediate(queueObject);
}

TEST_F(FurniturePriceTest, RequestsThatKeepComingPushTheFlushBackAndTheOneAtATimeQueuePricesOnePerQuietPeriod) {
  engine::SceneObject* queueObject = engine::SceneObject::Create("PriceCalculateQueue");
  auto* queue = queueObject->AddComponent<PriceCalculateQueue>();
  world.Step(0.02f);
  FurnitureController* a = AddModule(1.0f, false);
  FurnitureController* b = AddModule(1.2f, false);
  const std::size_t before = calculator.requests.size();
  for (int i = 0; i < 5; ++i) {  // every 0.4 s: never 0.5 s of quiet
    queue->AddToDictionary(a);
    queue->AddToDictionary(b);
    world.Step(0.4f);
  }
  // Two seconds have passed in all, but the wait began again every 0.4 s and nothing has been
  // priced.
  EXPECT_EQ(calculator.requests.size(), before);
  EXPECT_EQ(queue->QueuedCount(), 2u);
  // Now 0.4 + 0.2 = 0.6 s have passed since the last request, and the flush prices both pieces
  // together.
  world.Step(0.2f);
  EXPECT_EQ(calculator.requests.size(), before + 2);  // each piece once
  EXPECT_EQ(queue->QueuedCount(), 0u);
  EXPECT_FLOAT_EQ(queue->lastUpdate, engine::Time::GetTime());  // the flush is the last update

  SCOPED_TRACE("one at a time");
  // Entries made this way wait for CalculateQueue, which prices one of them per call.
  queue->AddToQueue(a);
  queue->AddToQueue(b);
  queue->AddToQueue(a);  // already queued
  world.Step(0.6f);
  // Prices only the first entry. That pricing counts as an update, so the call right after it is
  // refused.
  queue->CalculateQueue();
  EXPECT_EQ(calculator.requests.size(), before + 3);
  queue->CalculateQueue();  // no quiet period since the last one
  EXPECT_EQ(calculator.requests.size(), before + 3);
  world.Step(0.6f);
  queue->CalculateQueue();
  EXPECT_EQ(calculator.requests.size(), before + 4);
  // The quiet period has passed again, so the next call does nothing only because the queue is
  // empty. The repeated entry was not added a second time.
  world.Step(0.6f);
  queue->CalculateQueue();  // empty
  EXPECT_EQ(calculator.requests.size(), before + 4);
  engine::Object::DestroyImmediate(queueObject);
}

}  // namespace
}  // namespace DuduverudIzeriv

// The kept pricings of the Nrx routers: a piece priced again with the same parts is answered by
// a replay that gives exactly what the rules give (the price, the lines in their order, the parts
// reported and logged without price, the notes, the failure), checked against a router of a
// derived type, which keeps nothing and runs its rules every time; a change of the list, of a
// section, of the article tables or of a setting the rules read reprices; a piece whose rules
// fail fails again the same way. The second-generation router keeps its prices the same way.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Json.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
#include "prices/factories/nrx/NrxRouter.h"
#include "prices/factories/nrx/NrxUpdater2.h"
#include "tests/support/LogCapture.h"

namespace DuduverudIzeriv::NRXPriceReaderUpdate3 {
namespace {

using nlohmann::ordered_json;

std::string KeptEnvelope(float facadePrice = 2000) {
  return ordered_json{
      {"penalParsing",
       {{"penals", ordered_json::array({{{"moduleName", "пм 400"},
                                         {"corpusName", "корпус пм 400"},
                                         {"corpusPrice", 7000},
                                         {"facadesPrices", {{"brenna пм 400 в", 1500}, {"brenna пм 400 с", 2500}}}}})},
        {"moduleSystems", ordered_json::array()}}},
      {"tableTopParsing",
       {{"firstSize", 26},
        {"firstTableTop",
         {{"colors", {"дуб"}}, {"titleSize", 26}, {"sizes", {"600", "1200", "3000"}}, {"prices", {1000, 2000, 4000}}}}}},
      {"cornicesParsing", {{"cornices", ordered_json::array({{{"price", 700}, {"name", "brenna"}}})}}},
      {"metalPropParsing", {{"metalProps", ordered_json::array({{{"price", 250}, {"name", "мо 495 опора хром"}}})}}},
      {"prices",
       {{"корпус универсальный серый шн 600", 3000},
        {"brenna шн 600", facadePrice},
        {"brenna шн 600#1", 500},
        {"корпус универсальный серый шн 800", 3400},
        {"brenna фасад торцевой 720", 580}}}}
      .dump();
}

// A router of a derived type: it keeps no pricing, so that its rules run every time.
class RulesEveryTime : public PriceReaderNrxUpdater3 {};

// Everything a pricing hands out: the price, every line (its key and fields, in order), the
// reports raised and the log.
struct Outcome {
  std::vector<float> prices;
  std::vector<std::string> lines, reports, log;
  bool operator==(const Outcome&) const = default;
};

std::string Text(float value) { return std::to_string(value); }

class Priced {
 public:
  explicit Priced(PriceReaderNrxUpdater3* made) : router(made) {
    router->notFoundedRouter().Add([this](const NotFoundItmesPrice& report) {
      std::string text = report.GUID + ":";
      for (const NotFoundItemPrice& e : report.notFoundedElements)
        text += e.name + "|" + e.color + "|" + std::to_string(static_cast<int>(e.exportModuleType)) + "|" +
                e.moduleSystem + "|" + e.size + ";";
      outcome.reports.push_back(text);
    });
    EXPECT_TRUE(router->Read(KeptEnvelope()));
    router->SetMarkup(10);
  }
  void Price(const PartsDictionary& parts) {
    testing_support::LogCapture log;
    outcome.prices.push_back(router->GetModulePrice(parts));
    for (const auto& entry : log.Entries())
      outcome.log.push_back(std::to_string(static_cast<int>(entry.type)) + ":" + entry.message);
  }
  // The lines as they stand, in order.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (const auto& [key, line] : router->exportModulesData)
      lines.push_back(key + "=" + line.name + "|" + std::to_string(line.amount) + "|" + line.moduleSystem + "|" +
                      line.color + "|" + Text(line.price) + "|" + std::to_string(static_cast<int>(line.exportModuleType)) +
                      "|" + Text(line.size) + "|" + line.moduleTag + "|" + line.vendorCode + "|" + line.article + "|" +
                      line.furnitureId);
    return lines;
  }
  Outcome Take() {
    outcome.lines = Lines();
    Outcome taken = std::move(outcome);
    outcome = Outcome();
    return taken;
  }

  PriceReaderNrxUpdater3* router;
  Outcome outcome;
};

PartsDictionary Module(const std::string& width = "600") {
  return {{"Корпус", "ШН " + width},
          {"Модульная система", "Brenna"},
          {"Цвет", "Белый"},
          {"Фасад", "Brenna Белый ШН " + width},
          {"AdditionalParts_Фасады верх", "Фасад"},
          {"Ориентация", "Левая"}};
}

// The pieces of a small kitchen: composed modules (one with a second facade, one with a
// tabletop, one whose facade the list lacks), a penal, an end facade, a cornice, a metal support
// and a piece whose rules fail (a Zoltry set of a one-word name).
std::vector<PartsDictionary> Kitchen() {
  PartsDictionary second = Module();
  second["Фасад2"] = "Brenna ШН 600";
  PartsDictionary tabletop = Module();
  tabletop["Столешница2"] = "Столешница 26мм|Дуб|1200";
  return {Module(),
          second,
          tabletop,
          Module("800"),
          {{"Корпус", "ПМ 400"},
           {"Модульная система", "Brenna"},
           {"Цвет", "Белый"},
           {"Цвет2", "Белый"},
           {"AdditionalParts_Фасады верх", "Фасад"},
           {"AdditionalParts_Фасады низ", "Фасад"}},
          {{"Корпус", "Фасад торцевой 720"}, {"Модульная система", "Brenna"}, {"Цвет", "Белый"}},
          {{"Корпус", "Карниз"}, {"Модульная система", "Brenna"}},
          {{"Корпус", "МО 495"}},
          {{"Корпус", "Шкаф"}, {"НазваниеКаталога", "Модульные системы"}, {"Модульная система", "zoltry"}}};
}

class NrxKeptPricingsTest : public ::testing::Test {
 protected:
  NrxKeptPricingsTest()
      : kept(engine::SceneObject::Create("NrxДемо")->AddComponent<PriceReaderNrxUpdater3>()),
        every(engine::SceneObject::Create("NrxДемо")->AddComponent<RulesEveryTime>()) {}

  // Prices the pieces on both routers, the lines going on from what they hold.
  void PriceBoth(const std::vector<PartsDictionary>& pieces) {
    for (const PartsDictionary& parts : pieces) {
      kept.Price(parts);
      every.Price(parts);
    }
  }

  engine::World world;
  Priced kept, every;
};

TEST_F(NrxKeptPricingsTest, ARepeatedPricingGivesWhatTheRulesGiveLineByLine) {
  engine::SceneObject* first = engine::SceneObject::Create("Шкаф 1");
  auto* one = first->AddComponent<FurnitureController>();
  auto* two = engine::SceneObject::Create("Шкаф 2")->AddComponent<FurnitureController>();
  const std::vector<PartsDictionary> kitchen = Kitchen();
  // The first round prices by the rules; the later ones replay, as the price queue reprices.
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    for (Priced* priced : {&kept, &every}) priced->router->CurrentCalculatedModule(round == 1 ? two : one);
    PriceBoth(kitchen);
    const Outcome keptRound = kept.Take(), everyRound = every.Take();
    EXPECT_EQ(keptRound, everyRound);
    EXPECT_FALSE(keptRound.log.empty()) << "the misses and the failure are logged";
    EXPECT_FALSE(keptRound.reports.empty());
    EXPECT_EQ(kept.router->KeptPricings(), kitchen.size());
    EXPECT_EQ(every.router->KeptPricings(), 0u) << "a derived router keeps nothing";
    if (round == 1) {
      // Lines emptied between the rounds: the replay makes them anew, under the piece in pricing.
      for (Priced* priced : {&kept, &every}) priced->router->ClearExportModulesData();
    }
  }
  PriceBoth(kitchen);
  EXPECT_EQ(kept.Take(), every.Take());
}

TEST_F(NrxKeptPricingsTest, AChangeOfTheListASectionTheArticlesOrASettingReprices) {
  const std::vector<PartsDictionary> kitchen = Kitchen();
  // Each change made the same way on both routers, kept in the same kind of reference where it
  // is made through one.
  const struct {
    const char* what;
    std::function<void(PriceReaderNrxUpdater3&)> change;
  } changes[] = {
      {"a flat price set", [](PriceReaderNrxUpdater3& r) { r.furnituresPrices->Set("brenna шн 600", 2100); }},
      {"a new list read", [](PriceReaderNrxUpdater3& r) { EXPECT_TRUE(r.Read(KeptEnvelope(2300))); }},
      {"the flat table replaced", [](PriceReaderNrxUpdater3& r) { r.furnituresPrices = PriceTable{{"brenna шн 600", 1}}; }},
      {"a cornice's price, in place", [](PriceReaderNrxUpdater3& r) { (*r.cornicesParsing->cornices)[0].price = 750; }},
      {"the cornices section reset", [](PriceReaderNrxUpdater3& r) { r.cornicesParsing.reset(); }},
      {"the prices cleared", [](PriceReaderNrxUpdater3& r) { r.ClearPrices(); }},
      {"an article dictionary and the article mode",
       [](PriceReaderNrxUpdater3& r) {
         r.Read(KeptEnvelope());
         r.nrxArticles = std::make_shared<OrderedMap<std::string, std::string>>();
         (*r.nrxArticles)["brenna шн 600 белый"] = "А-600";
         r.nrxArticlePrice["А-600"] = 2200;
         r.UsePriceFromArticles = true;
       }},
      {"an article's price", [](PriceReaderNrxUpdater3& r) { r.nrxArticlePrice["А-600"] = 2400; }},
      {"an article of the shared dictionary", [](PriceReaderNrxUpdater3& r) { (*r.nrxArticles)["brenna шн 600 белый"] = "Б"; }},
      {"the list mode again", [](PriceReaderNrxUpdater3& r) { r.UsePriceFromArticles = false; }},
      {"a collection word", [](PriceReaderNrxUpdater3& r) { r.words->brenna = "brennа"; }},
      {"the words given back whole",
       [](PriceReaderNrxUpdater3& r) {
         NrxWords given = r.words;
         given.brenna = "brenna";
         r.words = std::move(given);
       }},
      {"a multi-part facade", [](PriceReaderNrxUpdater3& r) {
         r.m700Parts = {ModulePart{"шн 600", "Двойной фасад", 0, {"фасад шн 300", "фасад шн 300"}, {}}};
       }},
      {"its part renamed in place", [](PriceReaderNrxUpdater3& r) { (*r.m700Parts)[0].parts[1] = "фасад шн 400"; }},
      {"a penal definition", [](PriceReaderNrxUpdater3& r) {
         r.penals = {ModulePart{"ПМ 400 М", "Пенал 400", 0, {"Фасад ПМ 400 В", "Фасад ПМ 400 С"}, {}}};
       }},
      {"its part changed in place", [](PriceReaderNrxUpdater3& r) { (*r.penals)[0].parts[1] = "Фасад ПМ 400 В"; }},
      {"settings applied", [](PriceReaderNrxUpdater3& r) {
         r.ApplySettings(ordered_json::parse(R"({"m700Parts": [], "march22RenamePenals": true})"));
       }},
  };
  PriceBoth(kitchen);
  Outcome before = kept.Take();
  EXPECT_EQ(before, every.Take());
  for (const auto& c : changes) {
    SCOPED_TRACE(c.what);
    for (Priced* priced : {&kept, &every}) {
      priced->router->ClearExportModulesData();
      c.change(*priced->router);
    }
    PriceBoth(kitchen);
    const Outcome after = kept.Take();
    EXPECT_EQ(after, every.Take());
    EXPECT_EQ(kept.router->KeptPricings(), kitchen.size());
    EXPECT_NE(after, before) << "the change shows";
    before = after;
  }
}

TEST_F(NrxKeptPricingsTest, AChangeThroughAReferenceToTheFlatTableKeptFromBeforeReprices) {
  PriceTable& prices = *kept.router->furnituresPrices;
  kept.Price(Module());
  prices["brenna шн 600"] = 2500;
  kept.Price(Module());
  EXPECT_FLOAT_EQ(kept.outcome.prices.at(0), (3000 + 2000) * 1.1f);
  EXPECT_FLOAT_EQ(kept.outcome.prices.at(1), (3000 + 2500) * 1.1f);
}

TEST_F(NrxKeptPricingsTest, APieceWhoseRulesFailFailsAgainTheSameWay) {
  const PartsDictionary failing{
      {"Корпус", "Шкаф"}, {"НазваниеКаталога", "Модульные системы"}, {"Модульная система", "zoltry"}};
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    kept.Price(failing);
    const Outcome outcome = kept.Take();
    ASSERT_EQ(outcome.prices, std::vector<float>{0.0f});
    ASSERT_EQ(outcome.log.size(), 1u);
    EXPECT_NE(outcome.log[0].find("[NrxДемо] a Zoltry module's name has one word: шкаф"), std::string::npos);
    EXPECT_EQ(outcome.reports, std::vector<std::string>{":Шкаф||" + std::to_string(static_cast<int>(ExportModuleType::Other)) +
                                                        "|zoltry|0;"});
    EXPECT_TRUE(outcome.lines.empty());
    EXPECT_EQ(kept.router->KeptPricings(), 1u);
  }
}


}  // namespace
}  // namespace DuduverudIzeriv::NRXPriceReaderUpdate3

namespace DuduverudIzeriv {
namespace {

// The second-generation router: its prices with the markup, kept under the parts.
class NrxUpdater2KeptPricingsTest : public ::testing::Test {
 protected:
  NrxUpdater2KeptPricingsTest() {
    router = engine::SceneObject::Create("NrxВторой")->AddComponent<PriceReaderNrxUpdater2>();
    EXPECT_TRUE(router->Read(R"({"penalParsing":{"penals":[{"moduleName":"ПН 600","corpusPrice":700,
        "kitchenPricesForFacadeDown":{"velbrik":50,"velbrik tammor":55},
        "facadeUpPricesForOpenModules":{"velbrik":40,"velbrik tammor":45}}]},
      "tableTopParsing":{"firstTableTop":{"titleSize":38,"sizes":["600","1200"],"prices":[100,200]}},
      "prices":{"шн 600":1000,"корпус универсальный серый шн 600":500}})"));
    router->SetMarkup(10);
  }
  // A facade with its carcass, and a tall cabinet of Velbrik in Tammor.
  static std::vector<PartsDictionary> Pieces() {
    return {{{"Фасад", "шн 600"}, {"Корпус", "ШН 600"}},
            {{"Корпус", "ПН 600"}, {"Цвет", "Tammor"}, {"Цвет2", "серый"}, {"Модульная система", "Velbrik"}}};
  }
  std::vector<float> Prices(PriceReaderNrxUpdater2& r) {
    std::vector<float> prices;
    for (const PartsDictionary& parts : Pieces()) prices.push_back(r.GetModulePrice(parts));
    return prices;
  }

  engine::World world;
  PriceReaderNrxUpdater2* router = nullptr;
};

TEST_F(NrxUpdater2KeptPricingsTest, ARepeatedPricingIsKeptAndAChangeReprices) {
  const std::vector<float> first = Prices(*router);
  EXPECT_NEAR(first.at(0), 1650, 0.01f);
  EXPECT_NEAR(first.at(1), (45 + 700 + 50) * 1.1f, 0.01f);
  EXPECT_EQ(Prices(*router), first);
  EXPECT_EQ(router->KeptPricings(), 2u);
  const struct {
    const char* what;
    std::function<void()> change;
  } changes[] = {
      {"a price set", [&] { router->furnituresPrices["шн 600"] = 1200; }},
      {"the markup", [&] { router->SetMarkup(20); }},
      {"a decor word", [&] { router->words->tammor = "tammar"; }},
      {"the words given back whole",
       [&] {
         nrx_old::NrxOldWords given = router->words;
         given.tammor = "tammor";
         router->words = given;
       }},
      {"a penal's carcass price, in place", [&] { (*router->penalParsing->penals)[0].corpusPrice = 800; }},
      {"the penal section gone", [&] { router->penalParsing.reset(); }},
  };
  std::vector<float> before = first;
  for (const auto& c : changes) {
    SCOPED_TRACE(c.what);
    c.change();
    const std::vector<float> after = Prices(*router);
    EXPECT_NE(after, before);
    // What a router that never priced gives.
    auto* fresh = engine::SceneObject::Create("NrxСвежий")->AddComponent<PriceReaderNrxUpdater2>();
    fresh->penalParsing = router->penalParsing.Optional();
    fresh->furnituresPrices = router->furnituresPrices;
    fresh->words = router->words;
    fresh->SetMarkup(static_cast<int>(router->Markup()));
    EXPECT_EQ(after, Prices(*fresh));
    before = after;
  }
}

TEST_F(NrxUpdater2KeptPricingsTest, APieceWhoseRulesFailFailsAgainTheSameWay) {
  const PartsDictionary failing{{"Корпус", "Столешница 38"}, {"Размер", "длинная"}};
  std::vector<std::string> first;
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    testing_support::LogCapture log;
    EXPECT_EQ(router->GetModulePrice(failing), 0.0f);
    std::vector<std::string> messages;
    for (const auto& entry : log.Entries()) {
      EXPECT_EQ(entry.type, engine::LogType::Error);
      messages.push_back(entry.message);
    }
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind("[NrxВторой] ", 0), 0u);
    if (round == 0) first = messages;
    EXPECT_EQ(messages, first);
    EXPECT_EQ(router->KeptPricings(), 1u);
  }
}

}  // namespace
}  // namespace DuduverudIzeriv

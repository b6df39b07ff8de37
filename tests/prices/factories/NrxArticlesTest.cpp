// The Nrx router's articles: the vendor code of a key (its normalisation, the " new" keys first,
// the orientation's forms, the gloss decors of Brenna, the black shagreen and shelf oak forms), a
// vendor code's price, the carcass, facade (retried without "ш") and tabletop articles, and the
// lines of a facade and of a multi-part facade in list and article mode.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "prices/factories/nrx/NrxRouter.h"
#include "tests/support/LogCapture.h"

namespace DuduverudIzeriv::NRXPriceReaderUpdate3 {
namespace {

// Gives the router the words its key rules look for, in lower case, and an empty article
// dictionary that the tests fill.
class NrxArticlesTest : public ::testing::Test {
 protected:
  NrxArticlesTest() {
    router = engine::SceneObject::Create("NrxАртикулы")->AddComponent<PriceReaderNrxUpdater3>();
    router->words->brenna = "брена";
    router->words->dunmere = "данмир";
    router->words->blackShagreen = "черный шагрень";
    router->words->shelfOak = "дуб полочный";
    router->nrxArticles = std::make_shared<OrderedMap<std::string, std::string>>();
  }
  // Writes straight into the dictionary, past the rules that build keys, so a key must be given in
  // its final form: lower case, е for ё, a space before the size. A price of 0 means that no price
  // is entered for the code.
  void Article(const std::string& key, const std::string& code, float price = 0) {
    (*router->nrxArticles)[key] = code;
    if (price != 0) router->nrxArticlePrice[code] = price;
  }
  // The placeholder keeps a missing article distinct from an article whose code is empty.
  std::string Code(const std::string& key, const std::string& orient = "") {
    return router->GetNRXArticle(key, orient).value_or("(none)");
  }

  engine::World world;
  PriceReaderNrxUpdater3* router = nullptr;
  testing_support::LogCapture log;
};

TEST_F(NrxArticlesTest, AKeyIsNormalisedAndItsNewAndOrientedFormsAreTriedInOrder) {
  Article("арна шн 600", "A-1");
  Article("арна шн 600 new", "A-1N");
  Article("арна пн 400 правая", "A-2");
  Article("арна п 601", "A-3");
  Article("брена шн 600 данмир глянец", "B-1");
  Article("черный_шагрень впс 600", "S-1");
  Article("черный_шагрень пс 400", "S-2");
  Article("открытая полка 600", "P-1");
  Article("ель белая", "E-1");
  EXPECT_EQ(Code(" АРНА ШН 600 "), "A-1N") << "the new key first";
  EXPECT_EQ(Code("арна пн 400", "правый"), "A-2") << "\"правый\" finds \"правая\"";
  // The height after "х" is dropped and a space is put between letters and number: "п601х850"
  // becomes "п 601".
  EXPECT_EQ(Code("арна п601х850"), "A-3");
  // The request does not mention the gloss; for this collection and decor the key ending in
  // "глянец" is tried as well.
  EXPECT_EQ(Code("брена шн 600 данмир"), "B-1");
  // Three changes lead to the key: "корпус" is dropped, the two words of the decor are joined by
  // an underscore, and "впвс" becomes "впс". The facade below goes the same way, with "пвс"
  // becoming "пс".
  EXPECT_EQ(Code("корпус черный шагрень впвс 600"), "S-1");
  EXPECT_EQ(Code("фасад черный шагрень пвс 400"), "S-2");
  // For this decor the carcass words give way to "открытая полка", and the size 600 is kept.
  EXPECT_EQ(Code("корпус универсальный дуб полочный 600"), "P-1");
  EXPECT_EQ(Code("ёль белая"), "E-1") << "ё as е";
  EXPECT_EQ(Code("арна шв 600"), "(none)");
  // The three-part form looks for "арна шн 600::белый". It does not fall back to the key without a
  // colour, which exists at this point.
  EXPECT_EQ(router->GetNRXArticle("Арна", "шн 600", "Белый"), std::nullopt);
  Article("арна шн 600::белый", "A-4");
  EXPECT_EQ(router->GetNRXArticle("Арна", "шн 600", "Белый"), "A-4");
}

TEST_F(NrxArticlesTest, PricesAndThePartsArticles) {
  Article("кмя 600", "K-1", 5000);
  Article("смя 400/2", "K-2");
  Article("фасад арна 600 белый", "F-1");
  Article("фасад арна 600 дуб", "F-2");
  Article("столешница дуб 2.0 38", "T-1");
  Article("столешница дуб 0.85*0.85 26", "T-2");
  Article("столешница бетон 1.2 26 левая", "T-3");
  EXPECT_EQ(router->GetPriceFromAritcles("K-1"), 5000);
  // An empty code costs 0 and is not logged, unlike an unknown one. The log accumulates, so this
  // is checked before K-9 is asked for.
  EXPECT_EQ(router->GetPriceFromAritcles(""), 0);
  EXPECT_FALSE(log.Has(engine::LogType::Log, "price for aritcle not found"));
  EXPECT_EQ(router->GetPriceFromAritcles("K-9"), 0);
  EXPECT_TRUE(log.Has(engine::LogType::Log, "price for aritcle not found K-9"));
  EXPECT_EQ(router->GetCarcassArticle("КМЯ600"), "K-1");
  EXPECT_EQ(router->GetCarcassArticle("смя400"), "K-2") << "tried with \"/2\"";
  const std::string facade = "Фасад Арна 600", white = "Белый", none;
  // The colour is appended to the facade's name in lower case, giving "фасад арна 600 белый".
  EXPECT_EQ(router->GetFacadeArticle(&facade, &white, &none), "F-1");
  const std::string withColour = "Фасад Арна 600 белый";
  EXPECT_EQ(router->GetFacadeArticle(&withColour, &white, &none), "F-1") << "the colour not named twice";
  const std::string wide = "Фасад Аршна 600", oak = "Дуб";
  EXPECT_EQ(router->GetFacadeArticle(&wide, &oak, &none), "F-2") << "retried without every \"ш\"";
  // Without a colour there is no key to look for, and the answer is an empty article.
  EXPECT_EQ(router->GetFacadeArticle(&facade, nullptr, &none), "");
  // The length in millimetres turns into metres, 2000 to "2.0", and the thickness 38 is taken from
  // the name.
  EXPECT_EQ(router->GetTabletopArticle(2000, "Столешница 38 мм", "дуб", ""), "T-1");
  // A corner top is named by both sides, 850*850 becoming "0.85*0.85". Its name gives no
  // thickness, so 26 is used.
  EXPECT_EQ(router->GetTabletopArticle(850, "угловая 850*850", "дуб", ""), "T-2");
  // The orientation is put into the feminine form used by the keys: "левый" finds "левая".
  EXPECT_EQ(router->GetTabletopArticle(1200, "торцевая", "бетон", "левый"), "T-3");
}

TEST_F(NrxArticlesTest, AFacadesLinesAndAMultiPartFacadesPartsInBothModes) {
  // The middle price has no colour in its key, so a part's price must also be found without the
  // colour.
  router->furnituresPrices = PriceTable{{"арна фв 300 белый", 100}, {"арна фн 300", 200}, {"арна фс 300 белый", 300}};
  // The short article "3ф" stands for three facades. A facade whose name contains it, in either
  // case, is split into these parts.
  ModulePart triple;
  triple.article = "3ф";
  triple.parts = {"фасад фв 300", "фасад фн 300", "фасад фс 300"};
  router->m700Parts = {triple};
  Article("арна фв 300 белый", "V-1", 110);
  Article("арна фн 300 белый", "V-2", 220);
  EXPECT_EQ(router->GetModulePart("Фасад 3Ф 900"), &router->m700Parts.Value()[0]);
  EXPECT_EQ(router->GetModulePart("Фасад 600"), nullptr);
  // A facade that is not multi-part returns 0 and adds no line, so the caller can go on to treat
  // it as a single one.
  EXPECT_EQ(router->AddMultiFacadesData("Фасад 600", 1, 50, "белый", "арна", ExportModuleType::Facade, "t", ""), 0);
  EXPECT_TRUE(router->exportModulesData.empty());

  // The sum comes from the list, 100 + 200 + 300 = 600. The price of 999 passed in does not enter
  // it, and the amount of 2 changes neither the sum nor the lines, which have an amount of 1.
  EXPECT_EQ(router->AddMultiFacadesData("Фасад 3ф 900", 2, 999, "белый", "арна", ExportModuleType::Facade, "t", ""),
            600);
  ASSERT_EQ(router->exportModulesData.size(), 3u);
  std::vector<std::string> articles;
  for (const auto& [key, line] : router->exportModulesData) {
    EXPECT_EQ(line.amount, 1);
    articles.push_back(line.article);
  }
  // The third part has no article, yet it keeps its line, with the article left empty.
  EXPECT_EQ(articles, (std::vector<std::string>{"V-1", "V-2", ""}));
  router->ClearExportModulesData();
  router->UsePriceFromArticles = true;
  // In article mode the same facade costs 110 + 220 = 330, as the part without an article
  // contributes nothing.
  EXPECT_EQ(router->AddMultiFacadesData("Фасад 3ф 900", 1, 0, "белый", "арна", ExportModuleType::Facade, "t", ""), 330)
      << "the article prices";

  // One facade, with its orientation word.
  router->ClearExportModulesData();
  Article("фасад арна 600 белый правый", "F-9");
  // "Прав." is written out as "правый" and added to both the name and the key. Article prices are
  // still switched on here, but F-9 was entered without one, so the line keeps the 1500 passed in.
  router->AddFacadeData("Фасад Арна 600", 1, 1500, "белый", "арна", ExportModuleType::Facade, "t", "Прав.");
  ASSERT_EQ(router->exportModulesData.size(), 1u);
  EXPECT_EQ(router->exportModulesData.Entry(0).second.name, "Фасад Арна 600 правый");
  EXPECT_EQ(router->exportModulesData.Entry(0).second.article, "F-9");
  EXPECT_EQ(router->exportModulesData.Entry(0).second.price, 1500);
}

/* THE ARTICLE LIST */

NRXArticleJson A(std::string name, std::string module = "", std::string color = "", std::string collection = "") {
  NRXArticleJson a;
  a.name = std::move(name);
  // The key rules are tested without regard to the code, so one value serves all; tests that need
  // distinct codes overwrite it.
  a.artikul = "X";
  a.module = std::move(module);
  a.color = std::move(color);
  a.collection = std::move(collection);
  return a;
}

TEST_F(NrxArticlesTest, EveryArticleGetsItsKeysByTheFactorysRules) {
  // The rules recognise these collections by the configured words, so they are set before any keys
  // are asked for.
  router->words->fiska = "фиска";
  router->words->zoltry = "золтри";
  router->words->tirvana = "тирвана";
  router->words->softWhite = "софт";
  // The expected keys are compared in order. "ШН 600ф" in "Белый/2" loses the "ф" and the "/2" and
  // becomes "Арна шн 600 Белый". A module such as "ФВ/ФН 300" yields two keys that share the size
  // 300. "new" is taken from the name and moves to the end of the key, after the colour.
  const std::vector<std::pair<NRXArticleJson, std::vector<std::string>>> cases = {
      {A("Фасад ШН 600", "ШН 600ф", "Белый/2", "Арна"), {"Арна шн 600 Белый"}},
      {A("Фасад ПТ4 new", "ПТ4 2цв", "Дуб", "Арна"), {"Арна пт 4 Дуб new"}},
      {A("Фасад СН 600", "СН 600", "Дуб", "Арна"), {"Арна сн 600м Дуб"}},
      {A("Фасад ФВ/ФН 300", "ФВ/ФН 300", "Дуб", "Арна"), {"Арна фв 300 Дуб", "Арна фн 300 Дуб"}},
      {A("Фасад торцевой ФТ 720", "ФТ 720", "Дуб", "Арна"), {"Арна фасад торцевой 720 Дуб"}},
      {A("Планка", "П-1", "Дуб", "Арна"), {"Арна планка П-1 Дуб"}},
      // (The size stays with the alternative that has it.)
      {A("Кухня корпус шн/шв 600 белый"), {"корпус шн белый", "корпус шв 600 белый"}},
      {A("Металлическая опора МО 100"), {"мо 100"}},
      {A("Цоколь пластиковый 4м", "", "Алюминий"), {"цоколь пластиковый Алюминий"}},
      {A("УБ для пеналов", "", "Дуб", "Арна"), {"Арна уб для пеналов (боковина пеналов) Дуб"}},
      {A("Арна/Лиора УБ для пеналов дуб", "", "Дуб"),
       {"арна уб для пеналов (боковина пеналов) Дуб", "лиора уб для пеналов (боковина пеналов) Дуб"}},
      {A("Столешница дуб 3.0 (38) левая"), {"столешница дуб 3.0 38 левая"}},
      {A("Бутылочница 2-ух уровневая"), {"бутылочница 2-х уровневая"}},
      {A("МС Фиска корпус (МП) 1,6", "", "Белый"), {"фиска (мп) 1.6 корпус Белый"}},
      {A("МС Фиска фасад", "ФВ/ФН 300", "Белый"), {"мс фиска фасад ФВ 300 Белый", "мс фиска фасад ФН 300 Белый"}},
      {A("МС Золтри  корпус правый Ман/Манс Дуб", "", "Дуб"),
       {"мс золтри корпус ман дуб правый", "мс золтри корпус манс дуб правый"}},
      {A("Кровать Тирвана 2*0.8"), {"тирвана кровать малогабаритная"}},
      {A("Куб 400/2"), {"куб 400"}},
      {A("Прочее изделие"), {"Прочее изделие"}},
  };
  // (Lower-cased when they are entered.)
  for (const auto& [article, keys] : cases) EXPECT_EQ(router->ArticleKeys(article), keys) << *article.name;
}

TEST_F(NrxArticlesTest, SetArticlesKeepsTheFirstOfTwoArticlesWithOneKey) {
  // A second reference to the old dictionary shows that SetArticles installs a new one: the old
  // dictionary still has its entry afterwards, so another holder is not affected.
  auto shared = router->nrxArticles;
  (*shared)["старый"] = "OLD";
  NRXArticleJson first = A("Шкаф Ёлка 600");
  first.artikul = "A-1";
  first.price = 100;
  // Lower case and е for ё turn both names into "шкаф елка 600", so the two articles compete for
  // one key.
  NRXArticleJson second = A("шкаф елка 600");
  second.artikul = "A-2";
  second.price = 200;
  // An article without a name has nothing to build a key from. It is logged and skipped, and the
  // rest of the list is still entered.
  NRXArticleJson nameless;
  nameless.artikul = "A-3";
  router->SetArticles({first, second, nameless});
  EXPECT_EQ(shared->size(), 1u) << "the shop's dictionary is let go of";
  ASSERT_EQ(router->nrxArticles->size(), 1u);
  EXPECT_EQ(router->nrxArticles->at("шкаф елка 600"), "A-1");
  EXPECT_EQ(router->GetPriceFromAritcles("A-1"), 100);
  EXPECT_FALSE(router->nrxArticlePrice.contains("A-2")) << "a taken key sets no price";
  EXPECT_TRUE(log.Has(engine::LogType::Error, "шкаф елка 600::A-2::шкаф елка 600"));
  EXPECT_TRUE(log.Has(engine::LogType::Error, "without a name"));
  // An empty list is valid and removes the articles. Prices are kept by code apart from them, so a
  // code from an earlier list can still be priced.
  router->SetArticles({});
  EXPECT_FALSE(router->HaveArticles());
  EXPECT_EQ(router->GetPriceFromAritcles("A-1"), 100) << "the prices stay";

  router->ArticlesJsonParse(R"([{"name": "Шкаф 800", "artikul": "A-8", "price": 800, "units": "шт"}])");
  EXPECT_EQ(router->GetNRXArticle("шкаф 800", ""), "A-8");
  // The text has to be read successfully before the dictionary is replaced, otherwise A-8 would be
  // lost here.
  router->ArticlesJsonParse("{not an array");
  EXPECT_EQ(router->GetNRXArticle("шкаф 800", ""), "A-8") << "a list that does not read changes nothing";
  EXPECT_TRUE(log.Has(engine::LogType::Error, "The article list does not read"));
}

}  // namespace
}  // namespace DuduverudIzeriv::NRXPriceReaderUpdate3

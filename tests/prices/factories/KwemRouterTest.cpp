// The Kwem price list rebuilt from the factory shop's prices, its lookups, the cached list text,
// the five rule groups with their vendor-code lines and not-found reports, and the failures that
// cost 0 and keep the list.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "prices/factories/kwem/KwemRouter.h"
#include "prices/model/JsonPriceData.h"
#include "prices/model/KwemShopPrice.h"
#include "tests/support/LogCapture.h"

namespace DuduverudIzeriv {
namespace {

// Runs the Kwem router against one shop text, from the record through the rebuilt list of
// sections, products and modules to the look-ups and the priced pieces. The modules are addressed
// by position in several tests, so the order of the elements and offers here is part of what they
// expect. Pricing leaves traces in the router, namely export lines and not-found reports, which
// the tests clear or compare. Several tests also change the list or the settings between two
// pricings and check that the later answer follows the change.
const char* kShop = R"json({
  "SECTIONS": {
    "5": {"NAME": "Корпуса для модулей МДФ", "ID": "5"},
    "6": {"NAME": "Вельтина", "ID": "6", "PARENT": "1"},
    "7": {"NAME": "26 мм", "ID": "7", "PARENT": "1"},
    "8": {"NAME": "Барные модули", "ID": "8"},
    "9": {"NAME": "Кухни", "ID": "9"}
  },
  "ELEMENT": [
    {"NAME": "Корпус ШВ", "SECTION": "5", "OFFERS": [
      {"NAME": "ШВ 600/720 белый", "CODE": "C-600-720", "PRICE": "4500.00"},
      {"NAME": "ШВ 600 белый", "CODE": "C-600", "PRICE": "4000"},
      {"NAME": "ШВ 600 белый балясины", "CODE": "C-600-B", "PRICE": "4200"},
      {"NAME": "ШВ 600 белый Сарвел", "CODE": "C-600-S", "PRICE": "1"},
      {"NAME": "ШНТ300 белый", "CODE": "C-SHNT", "PRICE": "3000"}]},
    {"NAME": "Фасады Вельтина", "SECTION": "6", "OFFERS": [
      {"NAME": "Фасад ШВ 600/720 дуб", "CODE": "F-600", "PRICE": "10.005"},
      {"NAME": "Фасад ШВГ 600/720 дуб", "CODE": "F-600G", "PRICE": "цена"}]},
    {"NAME": "Столешница 26 3000 дуб радиус левый", "SECTION": "7", "CODE": "T-R", "PRICE": "2500"},
    {"NAME": "Столешница 3000 дуб", "SECTION": "7", "OFFERS": [{"NAME": "Столешница 3000 дуб", "CODE": "T-3000", "PRICE": "2000"}]},
    {"NAME": "Без артикула", "SECTION": "8", "CODE": ""},
    {"NAME": "Барный модуль", "SECTION": "8", "OFFERS": [
      {"NAME": "Барный модуль БС-001 дуб", "CODE": "B-1", "PRICE": "700"},
      {"NAME": "Стул барный", "CODE": "", "PRICE": "50"},
      {"NAME": "Табурет барный", "CODE": "", "PRICE": "60"}]},
    {"NAME": "Кухня Сарвел", "SECTION": "9", "OFFERS": [
      {"NAME": "Кухня Сарвел 1,8м белый/дуб", "CODE": "K-1", "PRICE": "90000"}]},
    {"NAME": "Панель", "SECTION": "6", "OFFERS": [{"NAME": "Сарвел БФП-1 белый", "CODE": "P-1", "PRICE": "800"}]}
  ]
})json";

// The fixture starts with no list loaded. Its listener gathers the not-found reports over the
// whole test, so a test that counts them a second time has to clear them first.
class KwemRouterTest : public ::testing::Test {
 protected:
  KwemRouterTest() {
    router = engine::SceneObject::Create("KwemPrices")->AddComponent<KwemRouter>();
    router->notFoundedRouter().Add([this](const NotFoundItmesPrice& r) { reports.push_back(r); });
  }
  void LoadShop() { router->SetFromShopJson(KwemShopPrice::FromJsonText(kShop)); }
  // Dereferences the router's parser, so a list must have been set before it is called. The
  // reference shows the router's own list, including later changes to it.
  const KwemParser& list() const { return *router->parser; }
  // Gives the vendor codes in the order in which the line map iterates, which the comparisons
  // below rely on.
  std::vector<std::string> Codes() const {
    std::vector<std::string> codes;
    for (const auto& [key, line] : router->exportModulesData) codes.push_back(line.vendorCode);
    return codes;
  }

  engine::World world;
  KwemRouter* router = nullptr;
  std::vector<NotFoundItmesPrice> reports;
  testing_support::LogCapture log;
};

TEST_F(KwemRouterTest, TheShopsPricesBecomeOneModulePerOfferWithoutChangingTheShopRecord) {
  const KwemShopPrice shop = KwemShopPrice::FromJsonText(kShop);
  // The text taken before the rebuild is compared with the one after it, so a rebuild that altered
  // the shared shop record would show.
  const std::string before = shop.ToJsonText();
  router->SetFromShopJson(shop);
  EXPECT_TRUE(router->parser->IsIndexed()) << "indexed with the rebuild";
  EXPECT_EQ(shop.ToJsonText(), before);
  ASSERT_EQ(list().sections.size(), 5u);
  // A section without PARENT has no parent at all, rather than parent 0.
  EXPECT_FALSE(list().sections[0].parentId.has_value());
  EXPECT_EQ(list().sections[1].parentId, 1);
  // Products count the elements, also the one that yields no module: eight elements, but 5 + 2 + 1
  // + 1 + 3 + 1 + 1 = 14 modules.
  EXPECT_EQ(list().products.size(), 8u);
  EXPECT_EQ(list().products[0].parentId, 5);
  ASSERT_EQ(list().modules.size(), 14u);  // the element with an empty CODE and no offers gives none
  const KwemModule& first = list().modules[0];
  EXPECT_EQ(first.fullName, "ШВ 600/720 белый");
  EXPECT_EQ(first.vendorCode, "C-600-720");
  EXPECT_EQ(first.sectionName, "Корпуса для модулей МДФ");
  EXPECT_FLOAT_EQ(first.price, 4500.0f);
  EXPECT_FLOAT_EQ(list().modules[5].price, 10.005f);  // an invariant decimal, no ".00" surgery
  // A price that does not read keeps its module at 0 and is logged once, so the positions of the
  // later modules do not shift.
  EXPECT_FLOAT_EQ(list().modules[6].price, 0.0f);
  EXPECT_EQ(log.Count(engine::LogType::Error, "price error Фасад ШВГ 600/720 дуб цена"), 1);
  EXPECT_EQ(list().modules[7].fullName, "Столешница 26 3000 дуб радиус левый");  // its own offer
  EXPECT_EQ(list().modules[7].vendorCode, "T-R");
  const auto& flat = router->GetAllModulesPrice();
  // "Стул барный" and "Табурет барный" both have an empty code and stay apart because the key is
  // the code followed by the full name.
  EXPECT_EQ(flat.size(), 14u);
  EXPECT_FLOAT_EQ(flat.at("C-600 ШВ 600 белый"), 4000.0f);
}

TEST_F(KwemRouterTest, ARebuildThatDoesNotReadKeepsTheList) {
  LoadShop();
  // In turn: a section ID that is no number, a PARENT that is no number, an element in section 2
  // when only 1 exists, and an element whose section is "x1". The fourteen modules held before
  // must survive each failure.
  for (const char* text :
       {R"({"SECTIONS": {"1": {"NAME": "x", "ID": "один"}}, "ELEMENT": []})",
        R"({"SECTIONS": {"1": {"NAME": "x", "ID": "1", "PARENT": "?"}}, "ELEMENT": []})",
        R"({"SECTIONS": {"1": {"NAME": "x", "ID": "1"}}, "ELEMENT": [{"NAME": "a", "SECTION": "2", "CODE": "a"}]})",
        R"({"SECTIONS": {"1": {"NAME": "x", "ID": "1"}}, "ELEMENT": [{"NAME": "a", "SECTION": "x1", "CODE": "a"}]})"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(router->SetFromShopJson(KwemShopPrice::FromJsonText(text)), router_kit::PriceRuleError);
    EXPECT_EQ(list().modules.size(), 14u);
  }
  // These fail while the record itself is being read, before a router is involved, and with a
  // different exception type.
  for (const char* text : {"{", "[]", R"({"ELEMENT": {}})", R"({"ELEMENT": [{"OFFERS": 3}]})"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(KwemShopPrice::FromJsonText(text), std::runtime_error);
  }
}

TEST_F(KwemRouterTest, ARebuildOverEarlierListsGivesTheListAFreshRouterBuilds) {
  // A list of rows carrying what the shop never sets (colours, product and parent numbers), and
  // shops of fewer and more offers, rebuilt over one another, a failing rebuild among them.
  KwemParser cached;
  // Twenty rows are more than the shop's fourteen, so the first rebuild has to drop rows as well
  // as overwrite them. A field left over from here would show up in the compared JSON.
  for (int i = 0; i < 20; ++i) {
    KwemModule& m = cached.modules.emplace_back();
    m.sectionId = 3;
    m.productId = 4;
    m.parentId = 5;
    m.color = "цвет " + std::to_string(i);
    m.name = m.fullName = "Модуль из сохранённого списка с длинным названием №" + std::to_string(i);
    m.price = 1;
  }
  router->parser = cached;
  const char* small = R"({"SECTIONS": {"1": {"NAME": "Барные модули", "ID": "1"}},
    "ELEMENT": [{"NAME": "Стул", "SECTION": "1", "CODE": "S-1", "PRICE": "5"}]})";
  const char* failing = R"({"SECTIONS": {"1": {"NAME": "x", "ID": "1"}}, "ELEMENT": [{"NAME": "a", "SECTION": "2", "CODE": "a"}]})";
  // The reference routers are filled once and never rebuilt, so nothing from an earlier list can
  // be in them.
  auto* fresh = engine::SceneObject::Create("KwemFresh")->AddComponent<KwemRouter>();
  fresh->SetFromShopJson(KwemShopPrice::FromJsonText(kShop));
  auto* freshSmall = engine::SceneObject::Create("KwemFreshSmall")->AddComponent<KwemRouter>();
  freshSmall->SetFromShopJson(KwemShopPrice::FromJsonText(small));
  // The order makes the list shrink from 14 modules to 1, meet a failure, grow again, be rebuilt
  // with the same shop, and shrink and grow once more.
  for (const char* shop : {kShop, small, failing, kShop, kShop, small, kShop}) {
    SCOPED_TRACE(shop);
    // The shops are told apart by pointer, not by text. This works because the loop runs over the
    // very pointers declared above.
    if (shop == failing) {
      EXPECT_THROW(router->SetFromShopJson(KwemShopPrice::FromJsonText(shop)), router_kit::PriceRuleError);
      continue;
    }
    router->SetFromShopJson(KwemShopPrice::FromJsonText(shop));
    const KwemRouter& expected = shop == small ? *freshSmall : *fresh;
    EXPECT_EQ(list().ToJson(), expected.parser->ToJson());
    EXPECT_EQ(router->GetAllModulesPrice(), const_cast<KwemRouter&>(expected).GetAllModulesPrice());
  }
  ASSERT_NE(list().GetModule("бс-001"), nullptr) << "the rebuilt list is looked up anew";
  EXPECT_EQ(list().GetModule("бс-001")->vendorCode, "B-1");
  // This text occurs only in the rows of the first list, so a match would mean that old rows are
  // still being searched.
  EXPECT_EQ(list().GetModule("длинным названием"), nullptr);
}

TEST_F(KwemRouterTest, TheCachedListTextReadsBackAndAnUnreadableOneChangesNothing) {
  LoadShop();
  std::string name;
  const std::string text = router->ToJson(name);
  EXPECT_EQ(name, "KwemPrices");
  auto* other = engine::SceneObject::Create("KwemOther")->AddComponent<KwemRouter>();
  ASSERT_TRUE(other->Read(text));
  EXPECT_TRUE(other->parser->IsIndexed()) << "indexed with the read";
  std::string otherName;
  // Writing the list that was read gives the same text, so nothing that ToJson writes is lost on
  // the way.
  EXPECT_EQ(other->ToJson(otherName), text);
  EXPECT_FALSE(other->Read("{"));
  // "null" is valid JSON but no list. It is refused like the broken text, and the fourteen modules
  // stay.
  EXPECT_FALSE(other->Read("null"));
  EXPECT_EQ(other->parser->modules.size(), 14u);
  JsonPriceData data;
  data.json = R"({"modules": [{"vendorCode": "X", "fullName": "Один", "price": 5, "sectionName": "a"}]})";
  other->FillDictionary(data);
  ASSERT_EQ(other->parser->modules.size(), 1u);  // replaced, not merged
  EXPECT_FLOAT_EQ(other->GetAllModulesPrice().at("X Один"), 5.0f);
  data.json = R"({"modules": [{"price": "x"}]})";
  other->FillDictionary(data);
  // The text names a price that is no number, so the one module read before it remains.
  EXPECT_EQ(other->parser->modules.size(), 1u);
  other->ClearPrices();
  EXPECT_TRUE(other->GetAllModulesPrice().empty());
  // After ClearPrices a pricing still returns, with 0, instead of failing on the absent list.
  EXPECT_FLOAT_EQ(other->GetModulePrice({{"Корпус", "БС-1"}}), 0.0f);
}

TEST_F(KwemRouterTest, TheLookupsHonourSizeFractionsBalustersAndTheExclusiveSystems) {
  LoadShop();
  EXPECT_EQ(*list().GetCorpus("шв 600/720", "белый", "x")->vendorCode, "C-600-720");
  EXPECT_EQ(*list().GetCorpus("ШВ 600", " Белый ", "x")->vendorCode, "C-600");  // fractions and Сарвел skipped
  EXPECT_EQ(*list().GetCorpus("шв 600 белый баляс", "", "x")->vendorCode, "C-600-B");
  EXPECT_EQ(list().GetCorpus("шв 700", "белый", "x"), nullptr);
  EXPECT_EQ(*list().GetModule("барный")->vendorCode, "");  // the last of the matching rows
  EXPECT_EQ(*list().GetFacade("шв 600/720", "дуб", "вельтина", "")->vendorCode, "F-600");
  // P-1 lies in the section "Вельтина", so "сарвел" can match only through the offer's own name.
  EXPECT_EQ(*list().GetFacade("бфп-1", "белый", "сарвел", "")->vendorCode, "P-1");  // by full name
  // A radius tabletop is not found without a side. The row says "левый", so LEFT finds it.
  EXPECT_EQ(list().GetTabletop("26 мм", "столешница", "дуб", "26", true, KwemTabltopOrientation::DEFAULT), nullptr);
  EXPECT_EQ(*list().GetTabletop("26 мм", "столешница", "дуб", "26", true, KwemTabltopOrientation::LEFT)->vendorCode,
            "T-R");
  // T-R stands earlier in the list and also has "3000" in its name, yet it must not be taken for
  // the straight tabletop of that size.
  EXPECT_EQ(*list().GetTabletop("26 мм", "столешница", "дуб", "3000", false, KwemTabltopOrientation::DEFAULT)->vendorCode,
            "T-3000");
  // The mapping is set on a copy, so the router's own list keeps answering without it.
  KwemParser mapped = list();
  mapped.exlusiveMS = std::vector<KwemMSExlusive>{{"Вельтина", {{"ШВ-9", "шв 600 белый сарвел", "фасад шв 600х720"}}}};
  EXPECT_EQ(*mapped.GetCorpus("шв-9", "белый", "вельтина")->vendorCode, "C-600-S");  // excluded only without it
  // The facade name asked for plays no part once the corpus is mapped: "шв-9" leads to "фасад шв
  // 600х720", whose "х" matches the "/" in the row's name.
  EXPECT_EQ(*mapped.GetFacade("?", "дуб", "вельтина", "шв-9")->vendorCode, "F-600");
  // A slash counts as a size fraction only with a size after it. A plain "шв 600" therefore
  // accepts "шв 600/ белый" but not "шв 600/720".
  EXPECT_TRUE(KwemParser::PassesSizeFraction("шв 600", "шв 600/ белый"));
  EXPECT_FALSE(KwemParser::PassesSizeFraction("шв 600", "шв 600/720"));
}

TEST_F(KwemRouterTest, TheLookupsFollowTheListAsItChanges) {
  LoadShop();
  KwemParser& rows = *router->parser;
  EXPECT_EQ(*rows.GetModule("бс-001")->vendorCode, "B-1");
  EXPECT_EQ(*rows.GetModule("-1")->vendorCode, "P-1");  // a text shorter than the index's pieces
  EXPECT_EQ(rows.GetModule("бс-002"), nullptr);
  // A row added is found on the next look-up; a row edited in place once the list is indexed again.
  KwemModule added;
  added.sectionName = "Барные модули";
  added.fullName = "Барный модуль БС-001 белый";
  added.vendorCode = "B-2";
  // Look-ups return pointers into this vector, and growing it can move the rows. Pointers obtained
  // earlier must not be used after this line.
  rows.modules.push_back(added);
  EXPECT_EQ(*rows.GetModule("бс-001")->vendorCode, "B-2");
  rows.modules[0].fullName = "ШВ 600/720 серый";
  // The edit leaves the number of rows as it was, so the index has to be rebuilt explicitly.
  // Afterwards the new colour is found and the old one is not.
  rows.Reindex();
  EXPECT_EQ(*rows.GetCorpus("шв 600/720", "серый", "x")->vendorCode, "C-600-720");
  EXPECT_EQ(rows.GetCorpus("шв 600/720", "белый", "x"), nullptr);
  // Section names are matched without regard to case or outer blanks, so C-600-B is still a
  // carcass.
  rows.modules[2].sectionName = " КОРПУСА для модулей МДФ ";
  rows.Reindex();
  EXPECT_EQ(*rows.GetCorpus("шв 600 белый баляс", "", "x")->vendorCode, "C-600-B");
  // A copy of the list answers from its own rows.
  KwemParser copy = rows;
  // The copy is edited before its first look-up and without Reindex, and still finds the new name.
  copy.modules[1].fullName = "ШВ 600 черный";
  EXPECT_EQ(*copy.GetCorpus("шв 600", "черный", "x")->vendorCode, "C-600");
  EXPECT_EQ(*rows.GetCorpus("шв 600", "белый", "x")->vendorCode, "C-600");

  // A row without a name fails the look-ups that meet it, and only those.
  KwemModule nameless;
  nameless.sectionName = "Кухни";
  rows.modules.push_back(nameless);
  // GetModule reads names in all sections, so a nameless row among the kitchens breaks it, while
  // GetCorpus reads the carcass section and never meets that row.
  EXPECT_THROW(rows.GetModule("бс-001"), router_kit::PriceRuleError);
  EXPECT_EQ(*rows.GetCorpus("шв 600", "белый", "x")->vendorCode, "C-600");
  EXPECT_EQ(*rows.GetKitckenSet("кухня сарвел", "")->vendorCode, "K-1");  // met before the nameless row
  rows.modules.pop_back();
  // A tabletop row of one word fails the tabletop look-ups that reach it, not those that stop before.
  KwemModule oneWord;
  oneWord.sectionName = "26 мм";
  oneWord.fullName = "Столешница";
  rows.modules.push_back(oneWord);
  EXPECT_EQ(*rows.GetTabletop("26 мм", "столешница", "дуб", "26", true, KwemTabltopOrientation::LEFT)->vendorCode,
            "T-R");
  // No row has the size 9999, so the search runs on to the one-word row at the end, which has no
  // second word to read.
  EXPECT_THROW(rows.GetTabletop("26 мм", "столешница", "дуб", "9999", false, KwemTabltopOrientation::DEFAULT),
               router_kit::PriceRuleError);
}

TEST_F(KwemRouterTest, TheLookupsOfALongListAnswerAsAScanOfItsRows) {
  // Names of many sizes, colours and alphabets; each look-up's answer compared with a plain scan.
  KwemParser list;
  const std::vector<std::string> colours = {"белый", "дуб", "Graphite", "серый матовый", "ё"};
  // The numbers run from 0 to 149 four times, so a text usually matches several rows and the
  // choice between first and last is tested. "бс-149" fits rows 149, 299, 449 and 599, and
  // GetModule must return row 599. Some names also carry leading or trailing blanks.
  for (int i = 0; i < 600; ++i) {
    KwemModule& m = list.modules.emplace_back();
    m.sectionName = i % 3 ? "Барные модули" : "Кухни";
    m.fullName = (i % 7 ? "Модуль БС-" : "  Кухня Сарвел ") + std::to_string(i % 150) + " " + colours[i % 5] +
                 (i % 11 ? "" : " ");
    m.vendorCode = std::to_string(i);
  }
  const auto scanLast = [&](const std::string& part) -> const KwemModule* {
    const KwemModule* found = nullptr;
    for (const KwemModule& m : list.modules)
      if (router_kit::Contains(router_kit::Norm(*m.fullName), part)) found = &m;
    return found;
  };
  // The name is lowered but not trimmed, and the part and colour are compared as given. "ё "
  // therefore matches only rows that end in a blank, and "Graphite" with its capital matches none.
  const auto scanFirst = [&](const std::string& name, const std::string& colour) -> const KwemModule* {
    for (const KwemModule& m : list.modules) {
      const std::string f = router_kit::Lower(*m.fullName);
      if (router_kit::Contains(f, name) && router_kit::Contains(f, colour)) return &m;
    }
    return nullptr;
  };
  // The parts cover very short texts, a blank, an empty text that matches every row, and "бс-150",
  // which is in no row.
  for (const std::string part : {"бс-1", "бс-14", "бс-149 ", "сарвел 7", "7 дуб", "graphite", "ё", " ", "",
                                 "9 серый матовый", "бс-150", "кухня сарвел 1"}) {
    SCOPED_TRACE(part);
    // Pointers are compared, so the answer must be the very row the scan found and not another one
    // with the same text.
    EXPECT_EQ(list.GetModule(part), scanLast(router_kit::Norm(part)));
    for (const std::string colour : {"", "дуб", "серый", " дуб", "Graphite", "ё "})
      EXPECT_EQ(list.GetKitckenSet(part, colour), scanFirst(part, colour));
  }
}

TEST_F(KwemRouterTest, TheRuleGroupsPriceAndRecordOneLinePerVendorCode) {
  LoadShop();
  router->Markup(10);
  // The piece is worded differently from the list: "ШВ 600х720" stands for "ШВ 600/720", and
  // "Кухня", "МДФ" and "ЛДСП" do not prevent a match. The facade is priced because a facade group
  // is chosen.
  const PartsDictionary module = {{"Корпус", "ШВ 600х720"}, {"Модульная система", "Кухня Вельтина"},
                                  {"Цвет", "Дуб МДФ"},       {"Корпус цвет", "Белый ЛДСП"},
                                  {"Размер", "600"},          {"AdditionalParts_Фасады верхние", "Фасад 1"}};
  EXPECT_NEAR(router->GetModulePrice(module), (4500.0f + 10.005f) * 1.1f, 0.01f);
  // The second call returns the same price and adds to the lines already there: still two lines,
  // each now with its amount doubled.
  EXPECT_NEAR(router->GetModulePrice(module), (4500.0f + 10.005f) * 1.1f, 0.01f);
  EXPECT_EQ(Codes(), (std::vector<std::string>{"C-600-720", "F-600"}));
  const ExportModuleData& carcass = *router->exportModulesData.Find("c-600-720");
  EXPECT_EQ(carcass.amount, 2);
  // The line holds the list price for both pieces, 2 * 4500, and the markup is in the returned
  // price only.
  EXPECT_FLOAT_EQ(carcass.price, 9000.0f);
  EXPECT_EQ(carcass.name, "ШВ 600/720 белый ");
  EXPECT_EQ(carcass.exportModuleType, ExportModuleType::Other);
  EXPECT_TRUE(reports.empty());  // nothing missed, no event

  struct Case {
    const char* name;
    PartsDictionary parts;
    float price;
    const char* code;
  };
  // "БС-1" is padded to "БС-001". The "столешница" module takes its row from "26 мм" although its
  // text says 38. The last letter of "ШНТ300Л" selects the left radius tabletop, and "бел_ый"
  // still matches "белый".
  const std::vector<Case> cases = {
      {"a bar module found with the padded code", {{"Корпус", "БС-1"}}, 700.0f, "B-1"},
      {"the tabletop of a «столешница» module is looked up in 26 мм",
       {{"Корпус", "столешница"}, {"Столешница2", "Столешница 38 мм|дуб|3000"}}, 2000.0f, "T-3000"},
      {"a radius tabletop by its orientation letter",
       {{"Корпус", "ШНТ300Л"}, {"Столешница2", "26 мм|дуб|26"}}, 2500.0f, "T-R"},
      {"a facade panel", {{"Корпус", "БФП-1"}, {"Модульная система", "Сарвел"}, {"Цвет", "Белый"}}, 800.0f, "P-1"},
      {"a kitchen set", {{"Модульная система2", "Кухня Сарвел 1,8м"}, {"Фасад верх", "бел_ый"}, {"Фасад нижний", "дуб"}},
       90000.0f, "K-1"},
  };
  // Takes off the ten percent set above, so the cases can state plain list prices.
  router->Markup(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    router->ClearExportModulesData();
    EXPECT_FLOAT_EQ(router->GetModulePrice(c.parts), c.price);
    EXPECT_EQ(Codes(), (std::vector<std::string>{c.code}));
  }
  // Goods without an article keep lines of their own.
  router->ClearExportModulesData();
  // Both modules have an empty vendor code; joined under that code they would end up as one line.
  router->AddModuleData(list().modules[10]);
  router->AddModuleData(list().modules[11]);
  EXPECT_EQ(router->exportModulesData.size(), 2u);
}

// What one pricing gave: the price, the lines, the misses reported and the errors logged.
std::string Outcome(KwemRouter& r, const PartsDictionary& parts) {
  // A capture of its own limits the compared messages to those of this one pricing.
  testing_support::LogCapture captured;
  r.ClearExportModulesData();
  std::vector<std::string> misses;
  // The listener writes to a local vector, so the subscription is held in a local too. Being
  // declared later, it is destroyed before the vector.
  const engine::Subscription listening = r.notFoundedRouter().Subscribe([&](const NotFoundItmesPrice& report) {
        for (const NotFoundItemPrice& item : report.notFoundedElements)
          misses.push_back(item.name + "|" + item.color + "|" + item.moduleSystem + "|" + item.size + "|" +
                           std::to_string(static_cast<int>(item.exportModuleType)));
      });
  std::string text = std::to_string(r.GetModulePrice(parts));
  for (const auto& [key, line] : r.exportModulesData)
    text += "\nline " + key + "|" + line.name + "|" + std::to_string(line.amount) + "|" + std::to_string(line.price) +
            "|" + line.vendorCode;
  for (const std::string& miss : misses) text += "\nmiss " + miss;
  for (const testing_support::CapturedLog& entry : captured.Entries()) text += "\nlog " + entry.message;
  return text;
}

TEST_F(KwemRouterTest, APiecePricedAgainGivesWhatAFreshRouterGivesIt) {
  LoadShop();
  auto* fresh = engine::SceneObject::Create("KwemPrices")->AddComponent<KwemRouter>();
  // Neighbouring pieces differ in a single part, so an answer remembered for one and returned for
  // the other would show. Misses and failures are in the list as well, since their reports and log
  // entries have to come again on each pricing.
  const std::vector<PartsDictionary> pieces = {
      {{"Корпус", "ШВ 600х720"}, {"Модульная система", "Кухня Вельтина"}, {"Цвет", "Дуб МДФ"},
       {"Корпус цвет", "Белый ЛДСП"}, {"Размер", "600"}, {"AdditionalParts_Фасады верхние", "Фасад 1"}},
      // The same without a facade group chosen, and with one that is not.
      {{"Корпус", "ШВ 600х720"}, {"Модульная система", "Кухня Вельтина"}, {"Цвет", "Дуб МДФ"},
       {"Корпус цвет", "Белый ЛДСП"}, {"Размер", "600"}},
      {{"Корпус", "ШВ 600х720"}, {"Модульная система", "Кухня Вельтина"}, {"Цвет", "Дуб МДФ"},
       {"Корпус цвет", "Белый ЛДСП"}, {"Размер", "600"}, {"AdditionalParts_Фасады ШПО", "Отсутствует"}},
      // A part named twice: the first value counts.
      {{"Корпус", "БС-1"}, {"Корпус", "БФП-1"}},
      {{"Корпус", "БС-1"}},
      {{"Корпус", "БС-9"}},
      {{"Корпус", "ШНТ300Л"}, {"Столешница2", "26 мм|дуб|26"}},
      {{"Корпус", "ШВ 900"}, {"Модульная система", "Вельтина"}, {"Цвет", "Дуб"}, {"Корпус цвет", "Белый"},
       {"Размер", "900"}, {"AdditionalParts_Фасады нижние", "Фасад"}, {"Столешница2", "26 мм|дуб|9999"}},
      {{"Корпус", "БФП-1"}, {"Модульная система", "Сарвел"}, {"Цвет", "Белый"}},
      {{"Модульная система2", "Кухня Сарвел 1,8м"}, {"Фасад верх", "бел_ый"}, {"Фасад нижний", "дуб"}},
      {{"Модульная система2", "Кухня Сарвел 1,8м"}, {"Фасад верх", "дуб"}},
      // Failures after a line was taken, and before.
      {{"Корпус", "БС-1"}, {"Столешница2", "26 мм|дуб"}},
      {{"Корпус", "ШВ"}, {"Модульная система", "кухня"}, {"Цвет", "x"}, {"Корпус цвет", "x"}, {"Размер", "1"}},
      {}};
  // The fixture's router keeps its list throughout, so from the second round on it meets pieces it
  // has already priced. The other router gets a new list before each piece.
  for (int round = 0; round < 3; ++round)
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      SCOPED_TRACE("round " + std::to_string(round) + ", piece " + std::to_string(i));
      fresh->SetFromShopJson(KwemShopPrice::FromJsonText(kShop));  // a new list keeps no piece
      EXPECT_EQ(Outcome(*router, pieces[i]), Outcome(*fresh, pieces[i]));
    }
}

TEST_F(KwemRouterTest, APiecePricedAgainFollowsTheListAndTheSettings) {
  LoadShop();
  // No facade group is chosen, so this price is that of the carcass row alone and follows
  // modules[1] directly.
  const PartsDictionary module = {{"Корпус", "ШВ 600"}, {"Модульная система", "Вельтина"}, {"Цвет", "Дуб"},
                                  {"Корпус цвет", "Белый"}, {"Размер", "600"}};
  const PartsDictionary bar = {{"Корпус", "БС-1"}};
  EXPECT_FLOAT_EQ(router->GetModulePrice(module), 4000.0f);
  EXPECT_FLOAT_EQ(router->GetModulePrice(bar), 700.0f);
  // A row edited in place, the list indexed again.
  router->parser->modules[1].price = 4100.0f;
  // The row count is unchanged by the edit, so without this call nothing tells the list that the
  // price of a piece already asked for has changed.
  router->parser->Reindex();
  EXPECT_FLOAT_EQ(router->GetModulePrice(module), 4100.0f);
  // A row added: the bar module takes the last row that matches.
  KwemModule added = router->parser->modules[10];
  // The row is copied from a bar module and keeps its section; the name now holds "БС-001", so it
  // competes with B-1 and wins by coming later.
  added.fullName = "Барный модуль БС-001 белый";
  added.vendorCode = "B-2";
  added.price = 750.0f;
  router->parser->modules.push_back(added);
  EXPECT_FLOAT_EQ(router->GetModulePrice(bar), 750.0f);
  // A row without a name: the look-ups scan and fail where they meet it, then answer again.
  router->parser->modules.push_back(KwemModule());
  log.Clear();
  EXPECT_FLOAT_EQ(router->GetModulePrice(bar), 0.0f);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "fullName"));
  // Removing the row is enough to bring the old answer back; no Reindex is called.
  router->parser->modules.pop_back();
  EXPECT_FLOAT_EQ(router->GetModulePrice(bar), 750.0f);
  // The excluded collections and the exclusive systems.
  router->ApplySettings(nlohmann::ordered_json{{"excludedCorpusCollections", {"белый"}}});
  // The only matching carcass is white, so excluding "белый" leaves nothing to price. The next
  // call replaces the exclusions rather than adding to them, which is why 4100 returns.
  EXPECT_FLOAT_EQ(router->GetModulePrice(module), 0.0f);
  router->ApplySettings(nlohmann::ordered_json{{"excludedCorpusCollections", {"сарвел"}}});
  EXPECT_FLOAT_EQ(router->GetModulePrice(module), 4100.0f);
  router->ApplySettings(nlohmann::ordered_json::parse(
      R"({"exlusiveMS": [{"name": "Вельтина", "eModules": [{"name": "ШВ 600", "corpus": "шв 600/720 белый"}]}]})"));
  // The exclusive system sends "ШВ 600" to "шв 600/720 белый", so C-600-720 is priced at 4500 in
  // place of C-600.
  EXPECT_FLOAT_EQ(router->GetModulePrice(module), 4500.0f);
  // The field is emptied directly, without ApplySettings, and the next pricing must still notice
  // it.
  router->exlusiveMS.clear();
  EXPECT_FLOAT_EQ(router->GetModulePrice(module), 4100.0f);
  // A new list from the shop.
  LoadShop();
  // The new list drops the edited price and the added row, so 4100 goes back to 4000 and 750 to
  // 700.
  EXPECT_FLOAT_EQ(router->GetModulePrice(module), 4000.0f);
  EXPECT_FLOAT_EQ(router->GetModulePrice(bar), 700.0f);
}

TEST_F(KwemRouterTest, MissesAreReportedAndFailuresCostNothing) {
  LoadShop();
  // The carcass code keeps its digits: only the orientation letter goes.
  EXPECT_FLOAT_EQ(router->GetModulePrice({{"Корпус", "ШНТ300П"}, {"Модульная система", "Вельтина"}, {"Цвет", "x"},
                                          {"Корпус цвет", "Белый"}, {"Размер", "300"}}),
                  3000.0f);
  // The colour "x" fits no facade, but no facade group is chosen, so none is looked up and nothing
  // is reported.
  EXPECT_TRUE(reports.empty());
  EXPECT_FLOAT_EQ(router->GetModulePrice({{"Корпус", "ШВ 900"}, {"Модульная система", "Вельтина"}, {"Цвет", "Дуб"},
                                          {"Корпус цвет", "Белый"}, {"Размер", "900"},
                                          {"AdditionalParts_Фасады нижние", "Фасад"},
                                          {"Столешница2", "26 мм|дуб|9999"}}),
                  0.0f);
  // The carcass, the facade and the tabletop are all missed, and the piece still raises one report
  // holding the three in that order.
  ASSERT_EQ(reports.size(), 1u);
  const auto& items = reports[0].notFoundedElements;
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].name, "шв 900");
  EXPECT_EQ(items[0].exportModuleType, ExportModuleType::Carcass);
  EXPECT_EQ(items[1].exportModuleType, ExportModuleType::Facade);
  EXPECT_EQ(items[2].name, "столешница");
  EXPECT_EQ(items[2].size, "9999");
  reports.clear();
  for (const PartsDictionary& bad : std::vector<PartsDictionary>{
           {{"Столешница2", "26 мм|дуб"}},
           {{"Корпус", "ШВ"}, {"Модульная система", "кухня"}, {"Цвет", "x"}, {"Корпус цвет", "x"}, {"Размер", "1"}}}) {
    // Loading the shop already logged a price error, so the log is emptied before each piece to
    // tie the error to that piece.
    log.Clear();
    EXPECT_FLOAT_EQ(router->GetModulePrice(bad), 0.0f);
    EXPECT_TRUE(log.Has(engine::LogType::Error));
  }
  // A piece that cannot be read is a failure and not a miss: it is logged, costs 0 and raises no
  // report.
  EXPECT_TRUE(reports.empty());
}

}  // namespace
}  // namespace DuduverudIzeriv

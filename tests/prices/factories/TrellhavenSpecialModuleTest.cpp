// The special kitchen modules of the Trellhaven price list: which carcass texts are special, and
// the price of each code from its carcass row and the facade rows it takes, with the counts and
// the reports of the facades that are missing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "prices/factories/trellhaven/TrellhavenSpecialModule.h"

namespace DuduverudIzeriv {
namespace {

TrellhavenFacade Facade(const char* module, const char* facade, const char* color, float price, bool premier,
                        std::int32_t valves, bool upper, TrellhavenFacadeType type = TrellhavenFacadeType::LDSP) {
  TrellhavenFacade f;
  f.moduleName = module;
  f.facadeName = facade;
  f.color = color;
  f.price = price;
  f.premier = premier;
  f.valvesNumber = valves;
  f.isUpper = upper;
  f.type = type;
  f.tail.fullName = std::string("Фасад ") + module;
  return f;
}

TrellhavenCorpus2 Corpus(const char* name, float price, bool premier = false) {
  TrellhavenCorpus2 c;
  c.name = name;
  c.color = "белый";
  c.price = price;
  c.premier = premier;
  c.tail.fullName = std::string("Корпус ") + name;
  return c;
}

// Colours: upper "дуб", lower "серый", top-920 "графит". Facade collections "кира" (plain),
// "люмо" (the Lumo collection) and "илви" (the other collection with halved facades).
TrellhavenParser2 List() {
  TrellhavenParser2 p;
  p.corpuses = {Corpus("швп 400", 1000), Corpus("швп 800", 2000), Corpus("швп 600", 1500), Corpus("швп2я 600", 1700),
                Corpus("шв 200", 300),   Corpus("швпб 200", 600),  Corpus("шв 600", 700),   Corpus("шв 600", 750, true),
                Corpus("шн 600", 650),   Corpus("шну 850", 900),   Corpus("швс 800", 800, true),
                Corpus("шв 800", 820, true),
                Corpus("швп 400", 1100, true), Corpus("швп 800", 2100, true), Corpus("швп 600", 1600, true)};
  for (const char* coll : {"кира", "люмо", "илви"}) {
    p.facades.push_back(Facade("шв 400", coll, "серый", 100, false, 0, false));
    p.facades.push_back(Facade("шв 400", coll, "серый", 110, true, 0, false));
    p.facades.push_back(Facade("шв 800", coll, "серый", 180, true, 0, false));
    p.facades.push_back(Facade("пенал 400", coll, "дуб", 200, false, 0, true, TrellhavenFacadeType::MDF));
    p.facades.push_back(Facade("пенал 400", coll, "графит", 260, true, 0, true, TrellhavenFacadeType::MDF));
    p.facades.push_back(Facade("пенал 600", coll, "дуб", 240, false, 1, true));
    p.facades.push_back(Facade("шв 600", coll, "серый", 150, false, 1, false));
    p.facades.push_back(Facade("шв 600", coll, "дуб", 155, false, 1, false));
    p.facades.push_back(Facade("шв 600", coll, "серый", 151, false, 0, false));
    p.facades.push_back(Facade("шв 300", coll, "серый", 80, false, 0, false));
    p.facades.push_back(Facade("шв 300", coll, "графит", 95, true, 0, false));
    p.facades.push_back(Facade("шв 300", coll, "дуб", 85, false, 0, false));
    p.facades.push_back(Facade("шн 300", coll, "серый", 70, false, 0, false));
    p.facades.push_back(Facade("швбу 200/4", coll, "дуб", 50, false, 0, false));
    p.facades.push_back(Facade("шнб 200", coll, "серый", 40, false, 0, false));
    p.facades.push_back(Facade("швпб 200", coll, "дуб", 45, false, 0, true));
    p.facades.push_back(Facade("шн 600", coll, "дуб", 120, false, 1, false));
    p.facades.push_back(Facade("шну", coll, "дуб", 130, false, 0, false));
    p.facades.push_back(Facade("шв 400", coll, "дуб", 105, true, 0, false));
  }
  p.facades.push_back(Facade("швс 400", "люмо", "софт черный", 90, true, 0, false, TrellhavenFacadeType::MDF));
  return p;
}

TrellhavenSpecialModule Module(const char* corpus, const char* facade, bool premier) {
  return TrellhavenSpecialModule(facade, corpus, "белый", "дуб", premier, "серый", "графит");
}

TEST(TrellhavenSpecialModuleTest, SpecialCodesArePlainCodesAndThePremiumOnesForAPremiumModule) {
  struct Case {
    const char* corpus;
    bool premier;
    bool special;
  };
  const Case cases[] = {
      {"п1 600 кухня кира", false, true},  {"швбу 200", false, true},   {"шну 850", false, true},
      {"пдг2я 600", false, true},          {"шв 600", false, false},    {"шв 600", true, true},
      {"шв 600-1", false, true},           {"швс 800 люмо", true, true}, {"швс 800 люмо", false, false},
      {"шв 400", true, false},             {"П1 600", false, false},    {"", true, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Module(c.corpus, "кира", c.premier).isSpecialModule(), c.special) << c.corpus << " " << c.premier;
}

struct PriceCase {
  const char* corpus;
  const char* facade;
  bool premier;
  bool upper, lower;
  TrellhavenFacadeType type;
  float price;
  std::vector<std::pair<std::string, int>> facades;  // full name and amount, in order
  std::vector<std::pair<std::string, std::string>> missing;  // report name and colour
};

TEST(TrellhavenSpecialModuleTest, EachCodePricesItsCarcassAndItsCountedFacades) {
  using T = TrellhavenFacadeType;
  const PriceCase cases[] = {
      // the tall cabinet: the carcass of another code, its lower facade and the upper "пенал" one
      {"п 400", "кира", false, true, true, T::NONE, 1000 + 100 + 200, {{"Фасад шв 400", 1}, {"Фасад пенал 400", 1}}, {}},
      // the lower facade is looked up among rows that are not premium; the upper one in the top colour
      {"п 400", "кира", true, true, true, T::NONE, 1100 + 100 + 260, {{"Фасад шв 400", 1}, {"Фасад пенал 400", 1}}, {}},
      // a side that is not counted is neither priced nor reported, even with its row missing
      {"п 400", "кира", false, false, true, T::LDSP, 1000 + 100, {{"Фасад шв 400", 1}}, {}},
      {"п 400", "кира", false, true, true, T::LDSP, 1000 + 100, {{"Фасад шв 400", 1}}, {{"шв 400", "серый"}}},
      // the Lumo and the other collection halve the lower facade; the upper one counts twice always
      {"п 800", "люмо", true, true, true, T::NONE, 2100 + 2 * 110 + 2 * 260, {{"Фасад шв 400", 2}, {"Фасад пенал 400", 2}}, {}},
      {"п 800", "кира", true, true, true, T::NONE, 2100 + 180 + 2 * 260, {{"Фасад шв 800", 1}, {"Фасад пенал 400", 2}}, {}},
      {"п1 600", "кира", false, true, true, T::NONE, 1500 + 150 + 240, {{"Фасад шв 600", 1}, {"Фасад пенал 600", 1}}, {}},
      {"п2 600", "илви", false, false, true, T::NONE, 1500 + 2 * 80, {{"Фасад шв 300", 2}}, {}},
      {"п2 600", "кира", false, true, true, T::NONE, 1500 + 151, {{"Фасад шв 600", 1}}, {{"шв 600", "серый"}}},
      {"пб 200", "кира", false, true, true, T::NONE, 600 + 40 + 45, {{"Фасад шнб 200", 1}, {"Фасад швпб 200", 1}}, {}},
      // a premium "пд2 600" outside both collections: two upper facades in the top colour, one lower
      {"пд2 600", "кира", true, true, true, T::NONE, 1600 + 2 * 95 + 151, {{"Фасад шв 300", 2}, {"Фасад шв 600", 1}}, {}},
      {"пд2 600", "кира", true, true, false, T::NONE, 1600 + 2 * 95, {{"Фасад шв 300", 2}}, {}},
      {"пд2 600", "люмо", false, true, true, T::NONE, 1500 + 2 * 85 + 2 * 70, {{"Фасад шв 300", 2}, {"Фасад шн 300", 2}}, {}},
      {"пд1 600", "кира", false, true, true, T::NONE, 1500 + 155 + 150, {{"Фасад шв 600", 1}, {"Фасад шв 600", 1}}, {}},
      // a premium "пд1 600": the upper facade in the top colour, reported under it when missing
      {"пд1 600", "кира", true, true, true, T::NONE, 1600 + 150, {{"Фасад шв 600", 1}}, {{"шв 600", "графит"}}},
      // both facades missing: both reports carry the rule's name and colour
      {"пдг2я 600", "кира", false, true, true, T::NONE, 1700, {}, {{"шнг2я 600", "серый"}, {"шнг2я 600", "серый"}}},
      {"швбу 200", "кира", false, true, true, T::NONE, 300 + 50, {{"Фасад швбу 200/4", 1}}, {}},
      {"швбу 200", "кира", true, true, true, T::NONE, 0, {}, {{"швбу 200/4", "дуб"}}},
      {"швб 200", "кира", false, true, true, T::NONE, 300, {}, {{"швб 200/3н", "дуб"}}},
      // the one-facade rules in the upper colour count on the lower side
      {"шн 600-1", "кира", false, false, true, T::NONE, 650 + 120, {{"Фасад шн 600", 1}}, {}},
      {"шн 600-1", "кира", false, true, false, T::NONE, 650, {}, {}},
      {"шну 850", "кира", false, true, true, T::NONE, 900 + 130, {{"Фасад шну", 1}}, {}},
      // "шв 600-1" alone applies, not the premium "шв 600"
      {"шв 600-1", "кира", false, true, true, T::NONE, 700 + 155, {{"Фасад шв 600", 1}}, {}},
      {"шв 600", "кира", true, true, true, T::NONE, 750, {}, {{"шв 300н", "дуб"}}},
      {"шв 800", "кира", true, true, true, T::NONE, 820 + 2 * 105, {{"Фасад шв 400", 2}}, {}},
      // the Lumo "швс" takes its facade in the soft black colour and reports it under that colour
      {"швс 800", "люмо", true, true, true, T::NONE, 800 + 2 * 90, {{"Фасад швс 400", 2}}, {}},
      {"швс 800", "кира", true, true, true, T::NONE, 800, {}, {{"швс 400н", "дуб"}}},
      {"швс 600", "люмо", true, true, true, T::NONE, 0, {}, {{"швс 300н", "софт черный"}}},
      // no code: nothing priced, nothing appended
      {"шн 400", "кира", true, true, true, T::NONE, 0, {}, {}},
  };
  const TrellhavenParser2 parser = List();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.corpus) + " " + c.facade + (c.premier ? " premier" : ""));
    TrellhavenCorpus2 cor;
    std::vector<TrellhavenFacade> facades;
    std::vector<NotFoundItemPrice> missing;
    const float price = Module(c.corpus, c.facade, c.premier).GetPrice(parser, c.upper, c.lower, c.type, cor, facades, missing);
    EXPECT_FLOAT_EQ(price, c.price);
    ASSERT_EQ(facades.size(), c.facades.size());
    for (std::size_t i = 0; i < facades.size(); ++i) {
      EXPECT_EQ(facades[i].tail.fullName.value_or(""), c.facades[i].first);
      EXPECT_EQ(facades[i].amount, c.facades[i].second);
    }
    ASSERT_EQ(missing.size(), c.missing.size());
    for (std::size_t i = 0; i < missing.size(); ++i) {
      EXPECT_EQ(missing[i].name, c.missing[i].first);
      EXPECT_EQ(missing[i].color, c.missing[i].second);
      EXPECT_EQ(missing[i].moduleSystem, c.facade);
      EXPECT_EQ(missing[i].exportModuleType, ExportModuleType::Facade);
      EXPECT_EQ(missing[i].size, "");
    }
  }
}

TEST(TrellhavenSpecialModuleTest, TheCarcassRowIsHandedBackOnlyWhenFound) {
  const TrellhavenParser2 parser = List();
  TrellhavenCorpus2 cor;
  cor.name = "прежний";
  std::vector<TrellhavenFacade> facades;
  std::vector<NotFoundItemPrice> missing;
  Module("п 400", "кира", false).GetPrice(parser, true, true, TrellhavenFacadeType::NONE, cor, facades, missing);
  EXPECT_EQ(cor.name.value_or(""), "швп 400");
  EXPECT_FLOAT_EQ(cor.price, 1000);
  TrellhavenCorpus2 kept;
  kept.name = "прежний";
  // a premium "швбу 200": the list has no premium carcass "шв 200"
  Module("швбу 200", "кира", true).GetPrice(parser, true, true, TrellhavenFacadeType::NONE, kept, facades, missing);
  EXPECT_EQ(kept.name.value_or(""), "прежний");
}

TEST(TrellhavenSpecialModuleTest, PricingLeavesTheListsRowsUnchanged) {
  const TrellhavenParser2 parser = List();
  TrellhavenCorpus2 cor;
  std::vector<TrellhavenFacade> facades;
  std::vector<NotFoundItemPrice> missing;
  Module("п 800", "люмо", true).GetPrice(parser, true, true, TrellhavenFacadeType::NONE, cor, facades, missing);
  ASSERT_EQ(facades.size(), 2u);
  for (const auto& row : parser.facades) EXPECT_EQ(row.amount, 1);
  // a second pricing gives the same counts, not doubled ones
  std::vector<TrellhavenFacade> again;
  Module("п 800", "люмо", true).GetPrice(parser, true, true, TrellhavenFacadeType::NONE, cor, again, missing);
  EXPECT_EQ(again[0].amount, 2);
  EXPECT_EQ(again[1].amount, 2);
}

}  // namespace
}  // namespace DuduverudIzeriv

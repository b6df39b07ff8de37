/*
 * Builds three JSON texts for one small furniture range: a price list, a module system alias and a
 * composed set. They are tied only by spelling: the alias target, the set's module system and its
 * element names repeat the strings of the list's rows, so a rename has to be made in all three
 * functions.
 */
#include "engine/core/Json.h"
#include "prices/factories/kelvadrino/VevuvivKelvadrinoParser.h"
#include "tools/demo_factory/lib/PackBuilder.h"

namespace demo_factory {

namespace {

// Two neighbouring arguments are prices, wholesale first and retail second; swapping them would
// still compile.
DuduverudIzeriv::VevuvivKelvadrinoModule Row(const char* name, const char* fullName, const char* ms, const char* article,
                                             float wholesale, float retail) {
  DuduverudIzeriv::VevuvivKelvadrinoModule row;
  row.name = name;
  row.fullName = fullName;
  row.ms = ms;
  row.article = article;
  row.price = wholesale;
  row.retailPrice = retail;
  return row;
}

}  // namespace

std::string KelvadrinoDemoPriceList() {
  DuduverudIzeriv::VevuvivKelvadrinoParser list;
  list.modules = {
      Row("картина 600х800", "Картина «Лес» 60×80", "интерьерные картины", "VK-P6080", 3200, 4500),
      Row("часы круглые (d300)", "Часы настенные круглые 30 см", "часы", "VK-C300", 1500, 2100),
      Row("комод ривьера", "Комод Ривьера", "ривьера", "VK-K1", 11000, 15400),
      Row("тумба ривьера", "Тумба Ривьера", "ривьера", "VK-T1", 4000, 5600),
  };
  return engine::JsonDumpOrdered(list.ToJson(), true);
}

std::string KelvadrinoDemoAliases() {
  DuduverudIzeriv::VevuvivKelvadrinoMSAlias alias;
  alias.ms = "ривьера люкс";
  alias.alias = "ривьера";
  return engine::JsonDumpOrdered(DuduverudIzeriv::WriteVevuvivKelvadrinoAliases({alias}), true);
}

// The set names «комод ривьера» once and «тумба ривьера» with amount 2. At the list's retail
// prices that is 15400 and 2 × 5600 = 11200.
std::string KelvadrinoDemoSpecModules() {
  DuduverudIzeriv::VevuvivKelvadrinoSpecModule set;
  set.name = "гарнитур ривьера";
  set.moduleSystems = {"ривьера"};
  DuduverudIzeriv::VevuvivKelvadrinoSpecElement chest;
  chest.name = "комод ривьера";
  DuduverudIzeriv::VevuvivKelvadrinoSpecElement stands;
  stands.name = "тумба ривьера";
  stands.amount = 2;
  set.elements = {chest, stands};
  return engine::JsonDumpOrdered(DuduverudIzeriv::WriteVevuvivKelvadrinoSpecModules({set}), true);
}

}  // namespace demo_factory

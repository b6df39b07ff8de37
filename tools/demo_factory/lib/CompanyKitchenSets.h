#pragma once
// The kitchen sets the demo companies sell as one piece: each set's card, its elements catalog,
// its modules' models and icons, and the texture subcatalogs of its fronts and worktops.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tools/demo_factory/lib/PackKit.h"

namespace demo_factory {

// A set of modules a company sells as one piece (a kitchen, a living room), edited in the kitchen
// mode: the set's card, its elements catalog and its modules. Every module has the part "Корпус"
// in the root's carcass colours; a module may have a front ("Фасад") and a worktop ("Столешница")
// in the set's own colours, and additional parts chosen as it comes.
struct KitTexture {
  const char* name;
  const char* hex;
};
struct KitModule {
  const char* name;
  int id;
  std::array<float, 3> size;  // width, height, depth in metres
  int price;                  // the card's price, roubles: what the company's router gives
  bool facade = false;
  bool worktop = false;
  std::vector<std::pair<const char*, const char*>> parts = {};  // group, the part chosen as it comes
  // A tall module's second front ("Фасад 2", below the first), in the set's front colours.
  bool secondFacade = false;
  int lastPartAmount = 0;  // how many of its last additional part the module comes with (soft closers: one a hinge)
  // A module that is a front alone (an end panel): no "Корпус" part, its whole box the front.
  bool frontOnly = false;
  // A wall cabinet with a cornice bar along its top front (an object of its own, "Карниз", which
  // the model's resize configuration names as its top cornice).
  bool cornice = false;
  // The front's material (none: "Фасад"): a ready set names its upper and lower fronts apart.
  const char* frontMaterial = nullptr;
  // The body in the root's carcass colours; a ready set's module is sold with its set, its body
  // no part of its own.
  bool bodyColours = true;
  // The worktop an object of its own, "Столешница", which the set measures its tabletop by.
  bool worktopObject = false;
};
// The object of a module's cornice bar.
constexpr const char* kCorniceObject = "Карниз";

struct KitchenSetDef {
  std::string company;
  std::string name;  // the set's name: the "Модульная система" and "Комплексный" of its modules
  int id;
  std::string description;
  std::string elements;  // the elements catalog's name
  std::string facades;   // the texture subcatalog of the fronts (none: empty), and its colours (the first as it comes)
  std::vector<KitTexture> facadeColours;
  std::string worktops;  // the texture subcatalog of the worktops (none: empty), and its decors
  std::vector<KitTexture> worktopDecors;
  std::vector<KitModule> modules;
  // A catalog of the company's own for the set (its title and subcatalog), beside the company's
  // first; none (empty): the set's card stands among the company's pieces. The catalog may also
  // offer pieces of their own (`pieces`, each with its carcass in the root's carcass colours).
  std::string catalog = {};
  std::string sub = {};
  std::vector<KitModule> pieces = {};
  // A ready set, priced as a whole (the card marked for the estimate), and the additional parts
  // of its card (group, the part chosen as it comes).
  bool estimate = false;
  std::vector<std::pair<const char*, const char*>> setParts = {};
};

struct KitchenSetMade {
  Json card;             // the set's record in its company's subcatalog
  Json elementsCatalog;  // the catalog of its modules
  Json pieces = Json::array();  // the records of the set catalog's own pieces
};


// The companies' sets: their names and modules agree with the rows of each company's price list.
std::vector<KitchenSetDef> CompanyKitchenSets();

// The set `kit` of a company whose models lie under `folder`: its models, icons and records; its
// texture subcatalogs are added to `textureSubcatalogs` (the root's texture catalog).
KitchenSetMade MakeKitchenSet(const KitchenSetDef& kit, const std::string& folder, std::array<std::uint8_t, 3> colour,
                              const std::string& res, std::map<std::string, std::string>& files, Json& versions,
                              Json& textureSubcatalogs);

}  // namespace demo_factory

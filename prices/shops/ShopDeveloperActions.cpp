/*
 * Keeps one table that pairs an action's text name with a function that finds the matching shop in
 * a world and calls it. Listing, checking and running names all walk that same table, so an entry
 * added there is at once known to all three.
 */
#include "prices/shops/ShopDeveloperActions.h"

#include <functional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "prices/shops/HalvorkastenShop.h"
#include "prices/shops/KwemShop.h"
#include "prices/shops/NrxShop.h"

namespace DuduverudIzeriv::ShopSystem {

namespace {

struct Action {
  // Compared by exact, case-sensitive match; the part before the dot is plain text and does not
  // select the shop type, which On's template argument does.
  const char* name;
  // Runs the action on the shop found in the world; false when there is none.
  std::function<bool(engine::World&)> run;
};

// Wraps a plain function for one shop type so that entries for different types fit the same field.
// Only lambdas without captures convert to the parameter, so an action can use nothing but the
// shop it receives.
template <class Shop>
std::function<bool(engine::World&)> On(void (*action)(Shop&)) {
  return [action](engine::World& world) {
    Shop* shop = world.FindObjectOfType<Shop>(true);
    if (!shop) return false;
    action(*shop);
    return true;
  };
}

const std::vector<Action>& Actions() {
  // Built on the first call and kept from then on; the order written here is the order
  // DeveloperActionNames returns.
  static const std::vector<Action> actions = {
      {"KwemShop.TestPrice", On<KwemShop>([](KwemShop& s) { s.TestPrice(); })},
      {"KwemShop.SetKwemRouter", On<KwemShop>([](KwemShop& s) { s.SetKwemRouter(); })},
      {"KwemShop.TestSendOrder", On<KwemShop>([](KwemShop& s) { s.TestSendOrder(); })},
      {"KwemShop.TextToJson", On<KwemShop>([](KwemShop& s) { s.TextToJson(); })},
      {"KwemShop.ConfigToJson", On<KwemShop>([](KwemShop& s) { s.ConfigToJson(); })},
      {"HalvorkastenShop.GetJsonPriceTest", On<HalvorkastenShop>([](HalvorkastenShop& s) { s.GetJsonPriceTest(); })},
      {"HalvorkastenShop.TestPrice", On<HalvorkastenShop>([](HalvorkastenShop& s) { s.TestPrice(); })},
      {"HalvorkastenShop.TestParsing", On<HalvorkastenShop>([](HalvorkastenShop& s) { s.TestParsing(); })},
      {"NRXShop.TestLoadArticlesAndPrices", On<NRXShop>([](NRXShop& s) { s.TestLoadArticlesAndPrices(); })},
      {"NRXShop.TestLoadArticlesAndPricesTask", On<NRXShop>([](NRXShop& s) { s.StartTestLoadArticlesAndPricesTask(); })},
      {"NRXShop.TestLoadArticlesAndPricesWithToken",
       On<NRXShop>([](NRXShop& s) { s.TestLoadArticlesAndPricesWithToken(); })},
  };
  return actions;
}

}  // namespace

std::vector<std::string> DeveloperActionNames() {
  std::vector<std::string> names;
  for (const Action& action : Actions()) names.emplace_back(action.name);
  return names;
}

bool IsDeveloperAction(const std::string& name) {
  for (const Action& action : Actions())
    if (name == action.name) return true;
  return false;
}

bool RunDeveloperAction(engine::World& world, const std::string& name) {
  for (const Action& action : Actions()) {
    if (name != action.name) continue;
    engine::Log::Info("[Shops] Developer action " + name);
    // True means the action was called, not that it succeeded: StartTestLoadArticlesAndPricesTask,
    // for one, only starts a task and returns.
    if (action.run(world)) return true;
    engine::Log::Error("[Shops] No shop in the scene for the developer action " + name);
    return false;
  }
  engine::Log::Error("[Shops] No developer action " + name);
  return false;
}

}  // namespace DuduverudIzeriv::ShopSystem

#pragma once
// The web-page shops' developer actions, reached through the program's developer option
// --shop-action: each is named "<shop type>.<action>" and runs that action of the shop of that
// type in the scene (KwemShop.TestPrice, HalvorkastenShop.TestParsing, NRXShop.TestLoadArticlesAndPrices,
// ...). They exist to try a shop's roads by hand without its hosting page; no other caller runs them.

#include <string>
#include <vector>

namespace engine {
class World;
}

namespace DuduverudIzeriv::ShopSystem {

// The actions' names, in a fixed order.
std::vector<std::string> DeveloperActionNames();
bool IsDeveloperAction(const std::string& name);
// Runs the action on the first shop of its type in `world`; false, logged as an error, when the
// name is unknown or no such shop is in the scene.
bool RunDeveloperAction(engine::World& world, const std::string& name);

}  // namespace DuduverudIzeriv::ShopSystem

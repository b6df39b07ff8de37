#pragma once
// A second-generation Trellhaven router in a world of its own, read from a price list, with what a
// pricing recorded as texts: its export lines ("name|amount|price") and its misses ("name|colour").

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "prices/factories/trellhaven/TrellhavenRouter2.h"
#include "tests/support/LogCapture.h"

namespace DuduverudIzeriv {

class TrellhavenRouterFixture : public ::testing::Test {
 protected:
  TrellhavenRouterFixture(const char* objectName, const char* list) {
    router = engine::SceneObject::Create(objectName)->AddComponent<TrellhavenRouter2>();
    EXPECT_TRUE(router->Read(list));
  }
  std::vector<std::string> Lines() const {
    std::vector<std::string> names;
    for (const auto& [key, line] : router->exportModulesData)
      names.push_back(line.name + "|" + std::to_string(line.amount) + "|" + router_kit::DefaultFloatText(line.price));
    return names;
  }
  std::vector<std::string> Misses() {
    std::vector<std::string> names;
    if (router->HasNotFoundModulePrice())
      for (const NotFoundItemPrice& item : router->NotFoundModulePrice().notFoundedElements)
        names.push_back(item.name + "|" + item.color);
    return names;
  }

  engine::World world;
  TrellhavenRouter2* router = nullptr;
  testing_support::LogCapture log;
};

}  // namespace DuduverudIzeriv

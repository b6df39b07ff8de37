#pragma once
// The Tlaxo router under test: a router on its own scene object, a handler keeping copies of its
// reports of parts without a price, and readers of its lines.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "prices/factories/tlaxo/TlaxoRouter.h"
#include "tests/support/LogCapture.h"

namespace DuduverudIzeriv::tlaxo_test {

using nlohmann::ordered_json;

class TlaxoRouterFixture : public ::testing::Test {
 protected:
  TlaxoRouterFixture() {
    router = engine::SceneObject::Create("TlaxoДемо")->AddComponent<TlaxoRouter>();
    router->notFoundedRouter().Add([this](const NotFoundItmesPrice& report) { reports.push_back(report); });
  }
  void Load(const std::string& json) { ASSERT_TRUE(router->Read(json)); }
  float Price(const PartsDictionary& parts) { return router->GetModulePrice(parts); }
  std::vector<std::string> LineNames() const {
    std::vector<std::string> names;
    for (const auto& [key, line] : router->exportModulesData) names.push_back(line.name);
    return names;
  }
  const ExportModuleData* Line(const std::string& name) const {
    for (const auto& [key, line] : router->exportModulesData)
      if (line.name == name) return &line;
    return nullptr;
  }
  // The names of the last pricing's report (empty when it raised none).
  std::vector<std::string> Missed(std::size_t before) const {
    std::vector<std::string> names;
    if (reports.size() > before)
      for (const NotFoundItemPrice& item : reports.back().notFoundedElements) names.push_back(item.name);
    return names;
  }

  engine::World world;
  TlaxoRouter* router = nullptr;
  std::vector<NotFoundItmesPrice> reports;
  testing_support::LogCapture log;
};

}  // namespace DuduverudIzeriv::tlaxo_test

#pragma once
// A registry on its own scene object, and catalog files written as JSON text.

#include <gtest/gtest.h>

#include <string>

#include "catalog/model/registry/FurnitureData.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "tests/support/LogCapture.h"

namespace registry_test {

using namespace DuduverudIzeriv;

inline FurnitureDataJson File(const std::string& json) {
  FurnitureDataJson file;
  std::string error;
  EXPECT_TRUE(FurnitureDataJson::TryRead(json, file, error)) << error;
  return file;
}

class Registry : public ::testing::Test {
 protected:
  void SetUp() override {
    data = engine::SceneObject::Create("FurnitureData")->AddComponent<FurnitureData>();
    ASSERT_NE(data, nullptr);
  }

  // Items of every subcatalog are cached once and nothing else is.
  void ExpectHashMatchesTree() {
    std::size_t owned = 0;
    for (Catalog& c : data->catalogs) {
      for (SubCatalog& s : c.subCatatlogs) {
        for (Furniture& f : s.furnitures) {
          ++owned;
          EXPECT_EQ(std::count(data->Hash().begin(), data->Hash().end(), &f), 1) << f.name;
        }
      }
    }
    EXPECT_EQ(data->Hash().size(), owned);
  }

  engine::World world;
  testing_support::LogCapture log;
  FurnitureData* data = nullptr;
};

}  // namespace registry_test

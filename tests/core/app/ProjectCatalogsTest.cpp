// The catalogs of an opened project: a replacement of the loaded furniture catalogs, an update
// beside them, several companies' catalogs turning the replacement into an update for the rest of
// the run, and the project reader called back in every case.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/model/registry/FurnitureData.h"
#include "content/CatalogLoader.h"
#include "core/app/ProjectCatalogs.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Paths.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace DuduverudIzeriv {
namespace {

LoadCatalog Entry(const std::string& name, const std::string& path) {
  LoadCatalog entry;
  entry.name = name;
  entry.path = path;
  return entry;
}

std::vector<std::string> Names(const std::vector<LoadCatalog>& list) {
  std::vector<std::string> names;
  for (const LoadCatalog& c : list) names.push_back(c.name);
  return names;
}

class ProjectCatalogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Paths::SetStreamingAssetsPath(assets.Path());
    for (const char* file : {"a.json", "b.json"})
      ASSERT_TRUE(engine::WriteFileAtomic(assets.Path() / "Configs" / file, R"({"catalogs":[]})"));
    engine::SceneObject::Create("FurnitureData")->AddComponent<FurnitureData>();
    loader = engine::SceneObject::Create("CatalogLoader")->AddComponent<CatalogLoader>();
    loader->mainConfig.emplace();
    loader->currentCatalogs = {Entry("A", "a.json")};
    catalogs = engine::SceneObject::Create("ProjectCatalogs")->AddComponent<ProjectCatalogs>();
    world.StepFrames(1);
  }
  void TearDown() override { engine::Paths::SetStreamingAssetsPath({}); }
  // Opens a project naming `names` and steps until the reader is called back.
  void Open(const std::vector<LoadCatalog>& names) {
    const int before = calledBack;
    catalogs->SetLoadedProjectCatalogs(names, {}, "", [this] { ++calledBack; });
    for (int i = 0; i < 30 && calledBack == before; ++i) world.StepFrames(1);
    ASSERT_EQ(calledBack, before + 1);
  }

  testing_support::TempDir assets;
  engine::World world;
  testing_support::LogCapture log;
  CatalogLoader* loader = nullptr;
  ProjectCatalogs* catalogs = nullptr;
  int calledBack = 0;
};

TEST_F(ProjectCatalogsTest, AReplacementSwapsTheListAndAnUpdateAddsBesideIt) {
  catalogs->replaceCatalogsAutomaticly = true;
  Open({Entry("B", "b.json")});
  EXPECT_EQ(Names(loader->currentCatalogs), std::vector<std::string>{"B"});
  catalogs->replaceCatalogsAutomaticly = false;
  catalogs->updateCatalogsAutomaticly = true;
  Open({Entry("A", "a.json")});
  EXPECT_EQ(Names(loader->currentCatalogs), (std::vector<std::string>{"B", "A"}));
  // Neither: nothing changes, and the reader still goes on.
  catalogs->updateCatalogsAutomaticly = false;
  Open({Entry("C", "c.json")});
  EXPECT_EQ(Names(loader->currentCatalogs), (std::vector<std::string>{"B", "A"}));
  EXPECT_TRUE(loader->CatalogLoaded);
}

TEST_F(ProjectCatalogsTest, SeveralCompaniesTurnTheReplacementIntoAnUpdateForTheRestOfTheRun) {
  catalogs->MultiCatalgos = true;
  catalogs->replaceCatalogsAutomaticly = true;
  Open({Entry("B", "b.json")});
  EXPECT_EQ(Names(loader->currentCatalogs), (std::vector<std::string>{"A", "B"}));
  EXPECT_FALSE(catalogs->replaceCatalogsAutomaticly);
  EXPECT_TRUE(catalogs->updateCatalogsAutomaticly);
  EXPECT_TRUE(loader->currentCatalogs[1].loaded);
}

}  // namespace
}  // namespace DuduverudIzeriv

/*
 * Drives the automatic updater through frame steps of a small world and checks which updates it
 * starts, in what order, and how its switches are stored. The updater under test is a subclass
 * whose updates only write start and end lines into one list, so an overlap or a wrong order shows
 * there. The usual sequence is to store settings, build the updater with its managers, step one
 * frame so that it starts, then raise the bundles-ready event and step on. The settings outlive a
 * single test, which is why the fixture wipes them on both sides.
 */
#include "content/AutoUpdater.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/UpdateBundlesManager.h"
#include "content/UpdateCatalogsManager.h"
#include "engine/core/Settings.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/tasks/Task.h"

namespace {

using namespace DuduverudIzeriv;

// Records the run's updates instead of downloading; each takes two frames.
class RecordingUpdater : public AutoUpdater {
 public:
  std::vector<std::string> runs;

 protected:
  engine::Task UpdateModels() override { return Step("models"); }
  engine::Task UpdateIcons() override { return Step("icons"); }
  engine::Task UpdateAllTextures() override { return Step("textures"); }

 private:
  // The name is taken by value because the coroutine keeps using it after its first suspension. A
  // reference to the temporary made from the literal would dangle by the time the end line is
  // written.
  engine::Task Step(std::string name) {
    runs.push_back(name + " start");
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    runs.push_back(name + " end");
  }
};

class AutoUpdates : public ::testing::Test {
 protected:
  AutoUpdates() { engine::Settings::DeleteAll(); }
  ~AutoUpdates() override { engine::Settings::DeleteAll(); }
  RecordingUpdater& Make(bool withCatalogs = true, bool catalogDefault = true) {
    bundles = engine::SceneObject::Create("Bundles")->AddComponent<UpdateBundlesManager>();
    if (withCatalogs) {
      catalogs = engine::SceneObject::Create("Catalogs")->AddComponent<UpdateCatalogsManager>();
      catalogs->AutoUpdateCatalogs = catalogDefault;
    }
    auto* updater = engine::SceneObject::Create("Auto")->AddComponent<RecordingUpdater>();
    updater->updateBundlesManager = bundles;
    // Without catalogs this hands over the null the fixture starts with, so the updater runs with
    // no catalog manager.
    updater->updateCatalogsManager = catalogs;
    return *updater;
  }

  engine::World world;
  UpdateBundlesManager* bundles = nullptr;
  UpdateCatalogsManager* catalogs = nullptr;
};

TEST_F(AutoUpdates, AFirstStartUpdatesNothingAndTheCatalogsFollowTheirUpdater) {
  RecordingUpdater& updater = Make(true, true);
  world.StepFrames(1);
  catalogs->AutoUpdateCatalogs = true;
  EXPECT_FALSE(updater.GetAutoUpdateBundles());
  EXPECT_FALSE(updater.GetAutoUpdateTextures());
  EXPECT_TRUE(updater.GetAutoUpdateCatalogs()) << "no key: the catalog updater's own default";
  // Starting up and reading the switch must not write the key, or the default would turn into a
  // stored choice.
  EXPECT_FALSE(engine::Settings::HasKey("AutoUpdateCatalogs"));
  bundles->onBundlesFilesReadyToLoad.Invoke();
  world.StepFrames(5);
  EXPECT_TRUE(updater.runs.empty());
}

TEST_F(AutoUpdates, StoredSwitchesAreReadAtStartAndTheStoredCatalogChoiceIsGivenToTheUpdater) {
  engine::Settings::SetInt("AutoUpdateBundles", 1);
  engine::Settings::SetInt("AutoUpdateTextures", 0);
  engine::Settings::SetInt("AutoUpdateCatalogs", 0);
  // The keys have to be stored before this, since the updater reads them in its first frame. The
  // catalog manager begins with true, so the false seen below can only come from the stored 0.
  RecordingUpdater& updater = Make(true, true);
  world.StepFrames(1);
  EXPECT_TRUE(updater.GetAutoUpdateBundles());
  EXPECT_FALSE(updater.GetAutoUpdateTextures());
  EXPECT_FALSE(catalogs->AutoUpdateCatalogs);
  EXPECT_FALSE(updater.GetAutoUpdateCatalogs());
}

TEST_F(AutoUpdates, TheSettersStoreOneOrZeroAndTheCatalogSwitchReachesItsUpdater) {
  RecordingUpdater& updater = Make(true, false);
  world.StepFrames(1);
  updater.SetAutoUpdateBundles(true);
  updater.SetAutoUpdateTextures(true);
  updater.SetAutoUpdateCatalogs(true);
  EXPECT_EQ(engine::Settings::GetInt("AutoUpdateBundles", -1), 1);
  EXPECT_EQ(engine::Settings::GetInt("AutoUpdateTextures", -1), 1);
  EXPECT_EQ(engine::Settings::GetInt("AutoUpdateCatalogs", -1), 1);
  EXPECT_TRUE(catalogs->AutoUpdateCatalogs);
  updater.SetAutoUpdateTextures(false);
  EXPECT_EQ(engine::Settings::GetInt("AutoUpdateTextures", -1), 0);
  // Without a catalog updater the field answers.
  auto* alone = engine::SceneObject::Create("Alone")->AddComponent<RecordingUpdater>();
  world.StepFrames(1);
  alone->updateCatalogsManager = {};
  alone->SetAutoUpdateCatalogs(false);
  EXPECT_FALSE(alone->GetAutoUpdateCatalogs());
}

TEST_F(AutoUpdates, TheRunOrderFollowsTheSwitchesOneUpdateAfterTheOther) {
  struct Case {
    bool models, textures;
    std::vector<std::string> runs;
  };
  // Icons are expected only when models run without textures; with both switches on, the textures
  // take their place.
  const Case cases[] = {
      {true, false, {"models start", "models end", "icons start", "icons end"}},
      {true, true, {"models start", "models end", "textures start", "textures end"}},
      {false, true, {"textures start", "textures end"}},
      {false, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.models) + std::to_string(c.textures));
    RecordingUpdater& updater = Make(false);
    world.StepFrames(1);
    updater.SetAutoUpdateBundles(c.models);
    updater.SetAutoUpdateTextures(c.textures);
    bundles->onBundlesFilesReadyToLoad.Invoke();
    // Two updates of two frames each need about four frames, so ten leave room for a surplus
    // update to show up.
    world.StepFrames(10);
    EXPECT_EQ(updater.runs, c.runs);
    // The next pass builds its own pair and overwrites the bundles pointer, so both objects are
    // destroyed while they can still be reached.
    engine::Object::DestroyImmediate(&updater.GetSceneObject());
    engine::Object::DestroyImmediate(&bundles->GetSceneObject());
    world.StepFrames(1);
  }
}

}  // namespace

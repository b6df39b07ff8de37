// The company's reflection cube map in the program itself (its start scene over the demo
// factory's pack, headless): nothing asks for it at start; the wardrobe mode, when it is shown,
// takes it from the content server's bundle and makes it the scene's custom reflection, and the
// bundle is kept in memory from then on.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "catalog/model/registry/FurnitureData.h"
#include "content/BundlesLoader.h"
#include "content/CatalogLoader.h"
#include "content/CustomCubemapLoader.h"
#include "core/app/ProjectManager.h"
#include "engine/gfx/RenderSettings.h"
#include "engine/render/Cubemap.h"
#include "engine/scene/World.h"
#include "tests/support/DemoContentPack.h"
#include "tests/support/start/ContentRootScope.h"
#include "tests/support/start/RoadControls.h"
#include "tests/support/start/StartSceneFixture.h"
#include "tools/demo_factory/lib/PackCubemap.h"

namespace app_reflection_cubemap_road_test_file {

namespace {

using namespace DuduverudIzeriv;
using testing_support::ContentRootScope;
using testing_support::DemoContentPack;
using testing_support::StartSceneFixture;

// The condition for the first wait: a loader that does not exist yet counts as not loaded, so this
// can be polled on any frame. The loaded flag alone is not enough, since a load may still be
// running while it is set.
bool CatalogsLoaded() {
  const CatalogLoader* loader = CatalogLoader::Instance();
  return loader && loader->CatalogLoaded && !loader->IsLoading();
}

// Three things must hold together: a custom cube map is set, it carries the demo pack's name, and
// the reflection mode is Custom. A cube map set under another mode does not count. The test uses
// it negated before the wardrobe opens and as the wait condition afterwards.
bool CompanyReflection() {
  const engine::Cubemap* cube = engine::RenderSettings::GetCustomReflection();
  return cube && cube->GetName() == demo_factory::kReflectionCubemapName &&
         engine::RenderSettings::GetDefaultReflectionMode() == engine::DefaultReflectionMode::Custom;
}

TEST(ReflectionCubemapRoad, TheWardrobeModeTakesTheCompanysCubeMapAsTheSceneReflection) {
  ASSERT_FALSE(DemoContentPack::Folder().empty()) << DemoContentPack::Error();
  // Declared before the program so that the content root is in force while the scene is built and
  // is given back only after the program is gone.
  ContentRootScope root(DemoContentPack::Folder().string());
  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  ASSERT_TRUE(testing_support::StepFramesUntil(program, CatalogsLoaded, 300));
  const auto loaders = engine::World::Current().FindObjectsOfType<CustomCubemapLoader>(true);
  ASSERT_EQ(loaders.size(), 1u) << "the content installer's cube map loader";
  EXPECT_EQ(loaders.front()->cubemapURL, demo_factory::kReflectionCubemapBundle)
      << "the address the demo pack serves it at";
  EXPECT_FALSE(loaders.front()->loadAtStart);
  // A few more frames after the catalogs are in, so that a load begun at start has time to show
  // itself.
  program.Frames(5);
  EXPECT_FALSE(CompanyReflection()) << "nothing asks for the cube map before the wardrobe opens";
  BundlesLoader* bundles = BundlesLoader::Instance();
  ASSERT_NE(bundles, nullptr);
  // No container now means that the one found at the end came with the wardrobe mode's request.
  EXPECT_EQ(bundles->FindContainer(demo_factory::kReflectionCubemapBundle), nullptr);

  Furniture* item = FurnitureData::inst()->CreateFurnitureForCupboard("Шкаф-купе", 7);
  ASSERT_NE(item, nullptr);
  item->loadFromJson = false;
  ProjectManager* modes = ProjectManager::inst();
  ASSERT_NE(modes, nullptr);
  modes->ShowCupboardManager(item);
  // The bundle arrives over several frames, so the result is polled for up to 300 steps. This has
  // to be an ASSERT: the size check at the end dereferences the custom reflection without testing
  // it.
  ASSERT_TRUE(testing_support::StepFramesUntil(program, CompanyReflection, 300))
      << "the wardrobe mode makes the company's cube map the scene's reflection";
  const std::shared_ptr<BundleContainer> container = bundles->FindContainer(demo_factory::kReflectionCubemapBundle);
  ASSERT_NE(container, nullptr);
  EXPECT_TRUE(container->persistent) << "kept in memory, never freed by the loader's timer";
  EXPECT_EQ(engine::RenderSettings::GetCustomReflection()->GetSize(), 64);
}

}  // namespace

}  // namespace app_reflection_cubemap_road_test_file

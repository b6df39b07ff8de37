// A catalog item's model from the content server in the program itself (its start scene,
// headless): a saved room holding the item is opened from the command line; the bundle loader
// takes the bundles' version list once the server configuration is in, downloads the item's
// binary glTF bundle through the versioned cache and the model replaces the item's box (which
// stays while the server has no bundle); the model's texture dependencies fetch its picture,
// which is copied under "<data>/Textures/" and drawn on the model. A second start takes the
// bundle from the cache. (A project opens on the plan, where the room's 3D objects are not drawn,
// so the drawn skin is compared rather than a picture of the screen.)

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "catalog/model/registry/FurnitureData.h"
#include "content/BundlesLoader.h"
#include "content/CatalogLoader.h"
#include "core/projects/RoomSaver.h"
#include "editor/RoomTestGUI.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "scene/box/BoxObject.h"
#include "tests/support/GlbWriter.h"
#include "tests/support/ProgramServer.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/StartSceneFixture.h"

// This file's own names, apart from the other files compiled in its unit.
namespace app_bundles_road_test_file {

namespace {

using namespace DuduverudIzeriv;
using testing_support::StartSceneFixture;

constexpr const char* kBundle = "/DirazuvudOzezavo/Bundles/Chairs/chair_android";
constexpr const char* kPicture = "/DirazuvudOzezavo/Textures/Furniture/Fab/Chairs/wood.png";

std::string ChairBundle() {
  testing_support::GlbWriter glb("model");
  const int root = glb.AddGroup("chair");
  glb.AddBox({"Seat", "Wood", {0, 0.45f, 0}, {0.9f, 0.9f, 0.9f}, {1, 1, 1, 1}}, 0, root);
  glb.AddComponent(root, "DuduverudIzeriv.TexturesDependencies",
                   R"({"texturesPath":"Fab/Chairs","texturesNames":[{"name":"wood","nameWithExtension":"wood.png"}],)"
                   R"("materialDependencies":[{"textureId":0,"targetMaterial":"Wood","materialProperty":"_MainTex"}]})");
  return glb.Bytes();
}

std::string RedPng() {
  engine::Texture2D picture(4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) picture.SetPixel(x, y, engine::Color(0.9f, 0.05f, 0.05f, 1));
  const std::vector<std::uint8_t> png = picture.EncodeToPNG();
  return {png.begin(), png.end()};
}

// The content server of the company: configurations, one catalog with the chair, the bundles'
// version list, the chair's bundle (while `serveBundle`) and its picture.
class ContentServer {
 public:
  std::atomic<bool> serveBundle{true};

  ContentServer() {
    server_.Routes().set_read_timeout(10, 0);
    server_.Routes().set_write_timeout(10, 0);
    const std::string folder = "/DirazuvudOzezavo/CatalogsJson/";
    server_.CompanyConfig(
        R"({"companyName":"Fab","currentCatalogs":{"furnituresCatalogs":[{"name":"Стулья","id":7,"path":"chairs.json"}]}})");
    server_.Json(folder + "/chairs.json",
                 R"({"catalogs":[{"name":"Стулья","id":1,"subCatatlogs":[{"name":"Кухонные","id":2,"furnitures":[)"
                 R"({"name":"chair","id":11,"modelPath":"Chairs","size":{"width":90,"height":90,"length":90}}]}]}]})");
    server_.Json("/DirazuvudOzezavo/Bundles/bundle_version_control.php",
                 R"({"files":[{"name":"chair_android","variants":[{"dir":"/Chairs","time":1700000000,"size":1}]}]})");
    const std::string bundle = ChairBundle();
    server_.Routes().Get(kBundle, [this, bundle](const httplib::Request&, httplib::Response& res) {
      if (serveBundle) res.set_content(bundle, "model/gltf-binary");
      else res.status = 404;
    });
    const std::string png = RedPng();
    server_.Routes().Get(kPicture, [png](const httplib::Request&, httplib::Response& res) {
      res.set_content(png, "image/png");
    });
  }
  int Hits(const std::string& path) const { return server_.Hits(path); }

 private:
  // Named as the main server only, as the content server is.
  testing_support::ProgramServer server_{1, false};
};

// Steps frames until `done` holds, bounded by wall time: TLS handshakes advance once a frame.
bool StepUntil(StartSceneFixture& program, const std::function<bool()>& done, int seconds = 90) {
  return testing_support::StepFramesUntil(program, done, seconds);
}

// The placed chair's drawn skin: the names of its materials and of their main pictures.
std::vector<std::string> ChairSkin() {
  std::vector<std::string> out;
  for (BoxObject* box : engine::World::Current().FindObjectsOfType<BoxObject>()) {
    if (box->url != "Chairs/chair") continue;
    const engine::Transform* skin = box->SkinTrs();
    if (!skin) return {"no skin"};
    for (engine::Renderer* r : skin->GetSceneObject().GetComponentsInChildren<engine::Renderer>())
      for (engine::Material* m : r->GetSharedMaterials()) {
        const engine::Texture* picture = m ? m->GetMainTexture() : nullptr;
        out.push_back((m ? m->GetName() : "") + ":" + (picture ? picture->GetName() : ""));
      }
    return out;
  }
  return {"no chair"};
}

std::shared_ptr<BundleContainer> ChairContainer() {
  BundlesLoader* loader = BundlesLoader::Instance();
  return loader ? loader->FindContainer("Chairs/chair") : nullptr;
}

bool ChairDone() {
  const auto c = ChairContainer();
  return c && c->IsDone();
}

TEST(BundlesRoad, ASavedRoomsItemShowsItsServedModelWithItsPictureAndTheNextStartTakesItFromTheCache) {
  ContentServer content;
  testing_support::TempDir cache;
  engine::WebRequest::SetCacheFolder((cache / "first").string());
  testing_support::TempDir made;
  const std::filesystem::path file = made / "Кухня.qzx";
  // The project: the chair placed from the catalog and saved.
  {
    StartSceneFixture program(made.Path());
    ASSERT_TRUE(program.Built()) << program.Error();
    ASSERT_TRUE(StepUntil(program, [] {
      const CatalogLoader* l = CatalogLoader::Instance();
      return l && l->CatalogLoaded && !l->IsLoading();
    }));
    const Furniture* chair = FurnitureData::inst()->GetFurnitureWithName("Стулья", "Кухонные", "chair");
    ASSERT_NE(chair, nullptr) << "the served catalog holds the chair";
    EXPECT_EQ(chair->GetUrl(), "Chairs/chair");
    RoomTestGUI::Instance()->CreateSimpleOrComplexFurniture(chair, false);
    ASSERT_TRUE(StepUntil(program, ChairDone));
    program.Frames(5);
    ASSERT_TRUE(ProjectSaver::RoomSaver::inst()->Save());
    ProjectSaver::RoomSaver::inst()->AutoSaveToFile(file.string());
    ASSERT_TRUE(std::filesystem::exists(file));
  }

  // The room opened while the server has no bundle: the item keeps its box.
  content.serveBundle = false;
  engine::WebRequest::SetCacheFolder((cache / "boxes").string());
  std::vector<std::string> boxSkin;
  {
    StartSceneFixture program({}, {file.string()});
    ASSERT_TRUE(program.Built()) << program.Error();
    ASSERT_TRUE(StepUntil(program, ChairDone)) << "the saved item asks for its model";
    EXPECT_TRUE(ChairContainer()->error);
    program.Frames(30);
    boxSkin = ChairSkin();
  }

  // The room opened with the bundle served: the model stands in place of the box.
  content.serveBundle = true;
  engine::WebRequest::SetCacheFolder((cache / "models").string());
  testing_support::TempDir data;
  const int bundleHits = content.Hits(kBundle);
  const int pictureHits = content.Hits(kPicture);
  {
    StartSceneFixture program(data.Path(), {file.string()});
    ASSERT_TRUE(program.Built()) << program.Error();
    ASSERT_TRUE(StepUntil(program, ChairDone));
    ASSERT_TRUE(ChairContainer()->bundleLoaded);
    ASSERT_TRUE(StepUntil(program, [&] { return std::filesystem::exists(data / "Textures/Furniture/Fab/Chairs/wood.png"); }))
        << "the model's picture is fetched and copied under Textures";
    program.Frames(30);
    // The model stands in place of the box, its material showing the served picture.
    const std::vector<std::string> modelSkin = ChairSkin();
    EXPECT_EQ(modelSkin, std::vector<std::string>{"Wood:wood.png"});
    EXPECT_NE(boxSkin, modelSkin) << "the box-only run draws the box";
    EXPECT_FALSE(boxSkin.empty());
    EXPECT_EQ(content.Hits(kBundle), bundleHits + 1);
    EXPECT_EQ(content.Hits(kPicture), pictureHits + 1);
  }

  // Started again: the listed version is in the cache, nothing is downloaded.
  {
    StartSceneFixture program(data.Path(), {file.string()});
    ASSERT_TRUE(program.Built()) << program.Error();
    ASSERT_TRUE(StepUntil(program, ChairDone));
    EXPECT_TRUE(ChairContainer()->bundleLoaded);
    EXPECT_EQ(content.Hits(kBundle), bundleHits + 1) << "the bundle comes from the cache";
  }
  engine::WebRequest::SetCacheFolder({});
}

}  // namespace

}  // namespace app_bundles_road_test_file

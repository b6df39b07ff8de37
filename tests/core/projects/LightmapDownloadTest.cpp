// The lightmap data bundle from a real content server on 127.0.0.1: objects handed in while it
// downloads wait and are lit when it arrives; a bundle without a lightmap record lights nothing;
// without a room name the data name stands in its place.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "content/BundlesLoader.h"
#include "content/IBundleCallback.h"
#include "engine/net/WebRequest.h"
#include "engine/render/LightmapSettings.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "net/HttpConfigController.h"
#include "projects/LightmapSceneManager.h"
#include "projects/LigtmapSceneData.h"
#include "tests/support/GlbWriter.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace DuduverudIzeriv {
namespace {

using testing_support::GlbWriter;
using testing_support::LocalHttpServer;

constexpr const char* kFolder = "/Res/Bundles/";

// Builds a GLB that carries the lightmap record in its asset extras, as a type name and a JSON
// text. The record's bounds, center 0 and extents 0.5, are those of the cube that Wall() creates.
std::string DataBundle() {
  GlbWriter glb("data");
  // The extras are copied, extended and written back, so whatever the writer has already put there
  // is kept.
  tinygltf::Value::Object extras = glb.Model().asset.extras.Get<tinygltf::Value::Object>();
  extras["type"] = tinygltf::Value(std::string(LigtmapSceneData::kTypeName));
  extras["json"] = tinygltf::Value(std::string(
      R"({"m_rendererDatas":[{"m_sName":"Part","m_bounds":{"center":[0,0,0],"extents":[0.5,0.5,0.5]},)"
      R"("m_iLightmapIndex":0,"m_lightmapScaleOffset":[0.5,0.5,0,0]}],"m_texturesArr":[{"m_lightmapColor":0}]})"));
  glb.Model().asset.extras = tinygltf::Value(extras);
  engine::Texture2D picture(2, 2);
  const std::vector<std::uint8_t> png = picture.EncodeToPNG();
  // The only image added, so it is the one that m_lightmapColor 0 in the record refers to.
  glb.AddImage(png);
  return glb.Bytes();
}

// A readable bundle with a single box but without the type and json entries, so loading succeeds
// and only the lightmap record is absent.
std::string ModelBundle() {
  GlbWriter glb("model");
  glb.AddBox({"Seat", "Wood", {0, 0.5f, 0}, {1, 0.1f, 1}, {1, 1, 1, 1}});
  return glb.Bytes();
}

class LightmapDownload : public ::testing::Test {
 protected:
  LightmapDownload() {
    // The web cache goes to a fresh folder, so that no answer kept from another test can stand in
    // for a download.
    engine::WebRequest::SetCacheFolder((cache / "web").string());
    engine::LightmapSettings::Reset();
    LigtmapSceneData::RegisterBundleReader();
  }
  ~LightmapDownload() override {
    // The server stops first, and then the shared settings go back to their defaults; the next
    // test would otherwise still ask this test's address.
    server.Stop();
    engine::WebRequest::SetCacheFolder({});
    HttpConfigController::Config() = HttpConfig{};
    engine::LightmapSettings::Reset();
  }
  void Serve(const std::string& path, std::string body) {
    // The body is captured by value because the handler runs at each request, long after Serve has
    // returned.
    server.Routes().Get(path, [body](const httplib::Request&, httplib::Response& res) {
      res.set_content(body, "model/gltf-binary");
    });
  }
  // Call it after the test has added its routes. It starts the server, points the shared
  // configuration at it and returns once the loader has reported the end of its version list,
  // which is empty here.
  void Start() {
    Serve(std::string(kFolder) + "bundle_version_control.php", R"({"files":[]})");
    server.Start();
    HttpConfigController::Config().resourcesServerAddress = server.Url();
    HttpConfigController::Config().resourcesServerFolder = "Res";
    BundlesLoader* loader = BundlesLoader::Instance();
    loader->downloadBundles = true;
    bool ended = false;
    // The reported bool is ignored: only the end of the loading counts, not its result.
    engine::Subscription heard = loader->onLoadFileVersions.Subscribe([&](bool) { ended = true; });
    ASSERT_TRUE(StepUntil([&] { return ended; }));
  }
  bool StepUntil(const std::function<bool()>& done, int seconds = 30) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    // The condition is checked before the time and before a frame, so one that already holds costs
    // nothing. The short sleep leaves the server time to answer, and the deadline turns a hang
    // into a failed test.
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      world.StepFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // Returns the renderer of the child, not the wall; the tests climb to the parent to hand in the
  // whole object.
  engine::MeshRenderer* Wall() {
    engine::SceneObject& wall = *engine::SceneObject::Create("Wall");
    engine::SceneObject& part = *engine::SceneObject::Create("Part");
    part.GetTransform().SetParent(&wall.GetTransform(), false);
    part.AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::PrimitiveMesh::Get(engine::PrimitiveType::Cube));
    return part.AddComponent<engine::MeshRenderer>();
  }
  LightmapSceneManager* Manager() {
    auto* m = engine::SceneObject::Create("Managers")->AddComponent<LightmapSceneManager>();
    // Path and name together give the key Lightmaps/data; the served file has _android added. No
    // room name is set, which leads to the error the first test looks for.
    m->m_dataNameUrl = "data";
    m->m_dataPathUrl = "Lightmaps";
    return m;
  }

  // Members are destroyed in reverse order, so the cache folder outlives the world and the server
  // that are declared after it.
  testing_support::TempDir cache;
  LocalHttpServer server;
  engine::World world;
  testing_support::LogCapture log;
};

TEST_F(LightmapDownload, AnObjectHandedInDuringTheDownloadIsLitWhenTheDataArrives) {
  Serve(std::string(kFolder) + "Lightmaps/data_android", DataBundle());
  Start();
  LightmapSceneManager* manager = Manager();
  engine::MeshRenderer* part = Wall();
  LightmapSceneManager::ApplyLightmaps(&part->GetSceneObject().GetTransform().GetParent()->GetSceneObject(), false);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "[LightmapSceneManager] roomane is null"));
  // No frame has run since the manager was created, so it is the hand-in itself that started the
  // download.
  EXPECT_TRUE(manager->DataLoading());
  EXPECT_EQ(manager->WaitingCount(), 1u);
  ASSERT_TRUE(StepUntil([&] { return manager->DataReady(); }));
  EXPECT_EQ(part->GetLightmapIndex(), 0);
  EXPECT_FLOAT_EQ(part->GetLightmapScaleOffset().x, 0.5f);
  EXPECT_EQ(engine::LightmapSettings::Count(), 1);
  EXPECT_EQ(manager->WaitingCount(), 0u);
  // The loader keeps the container under the key without the platform suffix.
  const auto container = BundlesLoader::Instance()->FindContainer("Lightmaps/data");
  ASSERT_NE(container, nullptr);
  EXPECT_TRUE(container->persistent) << "the data is kept";
}

TEST_F(LightmapDownload, ABundleWithoutALightmapRecordLightsNothing) {
  Serve(std::string(kFolder) + "Lightmaps/data_android", ModelBundle());
  Start();
  LightmapSceneManager* manager = Manager();
  engine::MeshRenderer* part = Wall();
  LightmapSceneManager::ApplyLightmaps(&part->GetSceneObject().GetTransform().GetParent()->GetSceneObject(), false);
  // Ready also comes when the bundle holds no lightmap record; LightmapsApplied tells the two
  // outcomes apart. The waiting list is emptied either way, so no object waits for data that will
  // not come.
  ASSERT_TRUE(StepUntil([&] { return manager->DataReady(); }));
  EXPECT_EQ(part->GetLightmapIndex(), -1);
  EXPECT_FALSE(manager->LightmapsApplied());
  EXPECT_EQ(manager->WaitingCount(), 0u);
  EXPECT_EQ(engine::LightmapSettings::Count(), 0);
}

}  // namespace
}  // namespace DuduverudIzeriv

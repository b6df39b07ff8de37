// The bundle loader's two ways of asking for a model (a callback for the loaded bundle, or a
// receiver told in the frame after the bundle is loaded or has failed), shared containers, and
// requests whose receiver is gone.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/BundlesLoader.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "tests/support/LogCapture.h"

namespace DuduverudIzeriv::content_bundles_loader_test_file {
namespace {

class Receiver : public engine::Component, public IBundleCallback {
 public:
  std::vector<std::string> got;
  void OnBundleLoaded(const BundleContainer& c) override { got.push_back(c.error ? "error " + c.errorText : "ok"); }
  bool SetURL(const std::string&) override { return true; }
};

class BundlesLoaderTest : public ::testing::Test {
 protected:
  engine::World world;
  testing_support::LogCapture log;
  BundlesLoader* loader = BundlesLoader::Instance();
  Receiver* NewReceiver() { return engine::SceneObject::Create("R")->AddComponent<Receiver>(); }
};

TEST_F(BundlesLoaderTest, BothWaysShareOneContainerAndHearOfTheLoadInTheNextFrame) {
  Receiver* r = NewReceiver();
  int callbacks = 0;
  const auto a = loader->TryGetBundleContainer("m/chair", r);
  const auto b = loader->TryGetBundleContainer("m/chair", [&](BundleContainer&) { ++callbacks; });
  EXPECT_EQ(a, b);
  EXPECT_EQ(loader->QueuedBundles(), std::vector<std::string>{"m/chair"});
  loader->DeliverBundle("m/chair", engine::SceneObject::Create("Template"));
  EXPECT_EQ(callbacks, 1);     // the waiting callback runs on delivery
  EXPECT_TRUE(r->got.empty());  // the receiver in the next frame step
  world.StepFrames(1);
  EXPECT_EQ(r->got, std::vector<std::string>{"ok"});
  EXPECT_TRUE(loader->QueuedBundles().empty());
  // Already in memory: a new callback waits for the next frame.
  loader->TryGetBundleContainer("m/chair", [&](BundleContainer&) { ++callbacks; });
  EXPECT_EQ(callbacks, 1);
  world.StepFrames(1);
  EXPECT_EQ(callbacks, 2);
}

TEST_F(BundlesLoaderTest, AFailureReachesTheReceiverButNotTheLoadOnlyCallback) {
  Receiver* r = NewReceiver();
  int callbacks = 0;
  loader->TryGetBundleContainer("m/lamp", r);
  loader->TryGetBundleContainer("m/lamp", [&](BundleContainer&) { ++callbacks; });
  loader->FailBundle("m/lamp", "HTTP 404");
  world.StepFrames(1);
  EXPECT_EQ(r->got, std::vector<std::string>{"error HTTP 404"});
  EXPECT_EQ(callbacks, 0);
  // The failed container stays registered: a later request gets it back and starts nothing.
  const auto again = loader->TryGetBundleContainer("m/lamp", r);
  EXPECT_TRUE(again->error);
  EXPECT_EQ(again, loader->FindContainer("m/lamp"));
  EXPECT_TRUE(loader->QueuedBundles().empty());
}

TEST_F(BundlesLoaderTest, AnEmptyAddressGivesAFailedContainer) {
  Receiver* r = NewReceiver();
  const auto c = loader->TryGetBundleContainer("", r);
  EXPECT_TRUE(c->error);
  EXPECT_EQ(c->errorText, "Incorrect URL");
  EXPECT_TRUE(loader->QueuedBundles().empty());
  world.StepFrames(1);
  EXPECT_EQ(r->got, std::vector<std::string>{"error Incorrect URL"});
}

TEST_F(BundlesLoaderTest, RequestsOfDestroyedReceiversAreDroppedWhileTheBundleNeverComes) {
  for (int i = 0; i < 50; ++i) {
    Receiver* r = NewReceiver();
    loader->TryGetBundleContainer("m/sofa", r);
    engine::Object::DestroyImmediate(&r->GetSceneObject());
  }
  Receiver* alive = NewReceiver();
  bool called = false;
  loader->TryGetBundleContainer("m/sofa", alive);
  loader->TryGetBundleContainer("m/sofa", nullptr, [&](const BundleContainer&) { called = true; });
  world.StepFrames(1);
  EXPECT_EQ(loader->pendingRequests.size(), 2u);  // the live receiver and the callback wait on
  loader->DeliverBundle("m/sofa", nullptr);
  world.StepFrames(1);
  EXPECT_EQ(alive->got, std::vector<std::string>{"ok"});
  EXPECT_TRUE(called);
  EXPECT_TRUE(loader->pendingRequests.empty());
}

TEST_F(BundlesLoaderTest, ReceiversOfOneModelShareOneRequestAndEachIsServed) {
  std::vector<Receiver*> chairs, tables;
  for (int i = 0; i < 6; ++i) {
    Receiver* r = NewReceiver();
    (i % 3 == 2 ? tables : chairs).push_back(r);
    loader->TryGetBundleContainerFor(i % 3 == 2 ? "m/table" : "m/chair", *r, *r);
  }
  ASSERT_EQ(loader->pendingRequests.size(), 2u);
  EXPECT_EQ(loader->pendingRequests[0].url, "m/chair");
  EXPECT_EQ(loader->pendingRequests[0].moreReceivers.size(), 3u);
  EXPECT_EQ(loader->pendingRequests[1].url, "m/table");
  // A gone receiver is skipped; its group waits on for the others, first one gone too.
  engine::Object::DestroyImmediate(&chairs[0]->GetSceneObject());
  engine::Object::DestroyImmediate(&chairs[2]->GetSceneObject());
  world.StepFrames(1);
  ASSERT_EQ(loader->pendingRequests.size(), 2u);
  // One asking after a frame joins the waiting request, found again.
  Receiver* late = NewReceiver();
  loader->TryGetBundleContainerFor("m/chair", *late, *late);
  EXPECT_EQ(loader->pendingRequests.size(), 2u);
  loader->DeliverBundle("m/chair", nullptr);
  loader->FailBundle("m/table", "HTTP 404");
  world.StepFrames(1);
  EXPECT_EQ(chairs[1]->got, std::vector<std::string>{"ok"});
  EXPECT_EQ(chairs[3]->got, std::vector<std::string>{"ok"});
  EXPECT_EQ(late->got, std::vector<std::string>{"ok"});
  for (Receiver* t : tables) EXPECT_EQ(t->got, std::vector<std::string>{"error HTTP 404"});
  EXPECT_TRUE(loader->pendingRequests.empty());
  // All of a group gone: the request is dropped while the bundle never comes.
  Receiver* lone = NewReceiver();
  Receiver* second = NewReceiver();
  loader->TryGetBundleContainerFor("m/sofa", *lone, *lone);
  loader->TryGetBundleContainerFor("m/sofa", *second, *second);
  engine::Object::DestroyImmediate(&lone->GetSceneObject());
  engine::Object::DestroyImmediate(&second->GetSceneObject());
  world.StepFrames(1);
  EXPECT_TRUE(loader->pendingRequests.empty());
}

}  // namespace
}  // namespace DuduverudIzeriv::content_bundles_loader_test_file

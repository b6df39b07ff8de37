// The texture loader against a real content server on 127.0.0.1: pictures by their path below the
// textures folder (two folders' "wood.jpg" stay apart), five tries a second apart before a picture
// fails for good (its callback still called, later requests served at once), decoding limits,
// copies of server pictures under "<data>/Textures/", the cache's eviction and the idle freeing.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "content/TexturesLoader.h"
#include "core/base/UtilsFiles.h"
#include "engine/core/Paths.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "net/HttpConfigController.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace DuduverudIzeriv {
namespace {

using testing_support::LocalHttpServer;

// Fills a picture with one colour and returns its encoded bytes as a string, the form in which the
// server's set_content and the conversions to byte vectors take it. Since JPEG is lossy, tests
// that read pixels back compare against a threshold instead of the exact colour.
std::string Encoded(engine::Color color, int width = 2, int height = 2, bool jpeg = false) {
  engine::Texture2D picture(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) picture.SetPixel(x, y, color);
  const std::vector<std::uint8_t> bytes = jpeg ? picture.EncodeToJPG() : picture.EncodeToPNG();
  return {bytes.begin(), bytes.end()};
}

class TexturesLoaderTest : public ::testing::Test {
 protected:
  TexturesLoaderTest() {
    engine::Paths::SetPersistentDataPath(data.Path());
  }
  // The server is stopped first, so no request is still being answered while the rest is taken
  // down. The HTTP configuration and the data path are shared by the whole process and have to be
  // put back, or the next test would start with this one's address and folder.
  ~TexturesLoaderTest() override {
    server.Stop();
    HttpConfigController::Config() = HttpConfig{};
    engine::Paths::SetPersistentDataPath({});
  }
  // Adds a route below the textures folder. The library reads the route as a regular expression
  // and runs the answer on a server thread, so an answer that shares state with the test body
  // needs an atomic, as the progress test has.
  void Serve(const std::string& path, std::function<void(httplib::Response&)> answer) {
    server.Routes().Get("/Res/Textures/" + path,
                        [answer](const httplib::Request&, httplib::Response& res) { answer(res); });
  }
  // Counts the requests for exactly this path, so repeated tries of one picture add up while other
  // pictures stay out of the count.
  int Hits(const std::string& path) const {
    int n = 0;
    for (const auto& r : server.Requests()) n += r.path == "/Res/Textures/" + path;
    return n;
  }
  // Points the shared configuration at the running server before the loader exists, then steps one
  // frame so that the component has started when a test makes its first request. Tests that must
  // set up the loader before that frame repeat these steps themselves.
  TexturesLoader& StartLoader() {
    server.Start();
    HttpConfigController::Config().resourcesServerAddress = server.Url();
    HttpConfigController::Config().resourcesServerFolder = "Res";
    TexturesLoader* loader = engine::SceneObject::Create("TexturesLoader")->AddComponent<TexturesLoader>();
    world.StepFrames(1);
    return *loader;
  }
  // Steps the world until the condition holds. Downloads pass through real sockets and server
  // threads, so each round also sleeps a millisecond of real time. The deadline is on the wall
  // clock and returns false, which lets the caller's ASSERT end the test instead of hanging.
  bool StepUntil(const std::function<bool()>& done, int seconds = 30) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      world.StepFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  // Members are destroyed in reverse order, so the world with its loader goes before the server
  // and the temporary folder that the loader works with.
  testing_support::TempDir data;
  LocalHttpServer server;
  engine::World world;
  testing_support::LogCapture log;
};

TEST_F(TexturesLoaderTest, TwoFoldersPicturesOfOneNameStayApartAndAreCopiedUnderTextures) {
  Serve("Furniture/FabA/wood.jpg", [](httplib::Response& res) { res.set_content(Encoded({1, 0, 0, 1}, 2, 2, true), "image/jpeg"); });
  // These are PNG bytes under a ".jpg" name. The picture still has to load, so the extension must
  // not decide how the content is decoded.
  Serve("Furniture/FabB/wood.jpg", [](httplib::Response& res) { res.set_content(Encoded({0, 0, 1, 1}), "image/png"); });
  TexturesLoader& loader = StartLoader();
  TextureContainer* a = nullptr;
  TextureContainer* b = nullptr;
  loader.LoadTexture("Furniture/FabA/wood.jpg", [&](TextureContainer* c) { a = c; }, false, false, nullptr);
  loader.LoadTexture("Furniture/FabB/wood.jpg", [&](TextureContainer* c) { b = c; }, false, false, nullptr);
  ASSERT_TRUE(StepUntil([&] { return a && b; }));
  ASSERT_NE(a, b);
  auto* red = dynamic_cast<engine::Texture2D*>(a->texture.Get());
  auto* blue = dynamic_cast<engine::Texture2D*>(b->texture.Get());
  ASSERT_TRUE(red && blue);
  EXPECT_GT(red->GetPixel(0, 0).r, 0.8f);
  EXPECT_GT(blue->GetPixel(0, 0).b, 0.8f);
  EXPECT_EQ(a->Name(), "wood.jpg");
  EXPECT_FALSE(a->loadingError);
  EXPECT_TRUE(std::filesystem::is_regular_file(data / "Textures/Furniture/FabA/wood.jpg"));
  EXPECT_TRUE(std::filesystem::is_regular_file(data / "Textures/Furniture/FabB/wood.jpg"));
  // The same picture by another spelling of its path, or by its full address: one entry.
  EXPECT_EQ(loader.GetContainer("Furniture//FabA/./wood.jpg"), a);
  EXPECT_EQ(loader.GetContainer(server.Url() + "/Res/Textures/Furniture/FabA/wood.jpg"), a);
  TextureContainer* again = nullptr;
  loader.LoadTexture("Furniture/FabA/wood.jpg", [&](TextureContainer* c) { again = c; }, false, false, nullptr);
  // No frame is stepped between the request and this check, so the callback must have run inside
  // LoadTexture. The hit count of 1 below shows that the server was not asked again.
  EXPECT_EQ(again, a) << "a loaded picture is handed over at once";
  EXPECT_EQ(Hits("Furniture/FabA/wood.jpg"), 1);
}

TEST_F(TexturesLoaderTest, AFailingPictureIsTriedFiveTimesThenServedFailedAtOnce) {
  struct Case {
    const char* path;
    std::function<void(httplib::Response&)> answer;
  };
  // Each case fails at a different step: the server answers 404, the body is no image, or the body
  // is a valid PNG that is 8193 pixels wide and refused for its size.
  const Case cases[] = {
      {"missing.png", [](httplib::Response& res) { res.status = 404; }},
      {"broken.png", [](httplib::Response& res) { res.set_content("not a picture", "image/png"); }},
      {"huge.png", [](httplib::Response& res) { res.set_content(Encoded({1, 1, 1, 1}, 8193, 1), "image/png"); }},
  };
  for (const Case& c : cases) Serve(c.path, c.answer);
  TexturesLoader& loader = StartLoader();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    int calls = 0;
    TextureContainer* got = nullptr;
    loader.LoadTexture(c.path, [&](TextureContainer* tc) {
      ++calls;
      got = tc;
    }, false, false, nullptr);
    ASSERT_TRUE(StepUntil([&] { return calls > 0; }));
    // One call after five requests: the callback waits for the final outcome and is not called for
    // each try. Five hits for the two bodies that arrived with a good status show that a picture
    // which does not decode is retried like a failed request.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Hits(c.path), 5);
    ASSERT_NE(got, nullptr);
    EXPECT_TRUE(got->loadingError);
    EXPECT_TRUE(got->TextureNotFound());
    EXPECT_FALSE(got->texture.Exists());
    // The message appears once for the five tries, so a maintainer who logs each try with this
    // text would break the count.
    EXPECT_EQ(log.Count(engine::LogType::Error, std::string("unable to load texture by url ") + server.Url() +
                                                    "/Res/Textures/" + c.path),
              1);
    // Later requests are served the failed entry at once, without a download.
    TextureContainer* later = nullptr;
    loader.LoadTexture(c.path, [&](TextureContainer* tc) { later = tc; }, false, false, nullptr);
    EXPECT_EQ(later, got);
    // The extra frames give a download wrongly started by the later request time to show up as a
    // sixth hit.
    world.StepFrames(5);
    EXPECT_EQ(Hits(c.path), 5);
  }
  EXPECT_FALSE(std::filesystem::exists(data / "Textures/huge.png"));
}

TEST_F(TexturesLoaderTest, ANameLeavingTheTexturesFolderIsLoadedButNotWritten) {
  // The route takes whatever path remains below the folder, because the address that reaches the
  // server depends on how the dots in the name are resolved.
  server.Routes().Get(R"(/Res/Textures/.*)", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(Encoded({0, 1, 0, 1}), "image/png");
  });
  TexturesLoader& loader = StartLoader();
  TextureContainer* got = nullptr;
  // Read with "%2E%2E" as "..", the name goes one folder down and three up. From "Textures" that
  // ends two levels higher, beside the data folder, which is where the check below looks. Read
  // without decoding, it goes two down and two up and seems to stay inside, so the decoded form
  // has to be judged before writing.
  loader.LoadTexture("a/%2E%2E/../../escape.png", [&](TextureContainer* tc) { got = tc; }, false, false, nullptr);
  ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));
  EXPECT_FALSE(std::filesystem::exists(data.Path().parent_path() / "escape.png"));
  EXPECT_TRUE(log.Has(engine::LogType::Error, "[TexturesLoader] "));
}

TEST_F(TexturesLoaderTest, TheCacheEvictsTheOldestIdleEntryAndIdlePicturesAreFreedAfterAMinute) {
  TexturesLoader& loader = StartLoader();
  loader.texutresCacheSize = 3;
  std::vector<TextureContainer*> entries;
  for (int i = 0; i < 3; ++i) {
    // A frame between the additions gives each entry a different age, so that "the oldest" names
    // exactly one of them.
    world.StepFrames(1);
    entries.push_back(loader.AddTextureToCache("p" + std::to_string(i) + ".png", new engine::Texture2D(1, 1)));
  }
  entries[0]->isUsing = true;  // the oldest, in use: kept
  // The cache is at its limit of 3 with p0, p1 and p2. The oldest, p0, is in use and passed over,
  // so p1 goes and the count stays 3.
  loader.AddTextureToCache("p3.png", new engine::Texture2D(1, 1));
  EXPECT_EQ(loader.CachedCount(), 3);
  EXPECT_NE(loader.GetContainer("p0.png"), nullptr);
  EXPECT_EQ(loader.GetContainer("p1.png"), nullptr) << "the oldest idle one went";
  // With each of the three held entries in use, adding p4 finds nothing to evict. The limit gives
  // way and the count becomes 4, since a picture in use must not be taken from its user.
  for (const char* name : {"p0.png", "p2.png", "p3.png"}) loader.GetContainer(name)->isUsing = true;
  loader.AddTextureToCache("p4.png", new engine::Texture2D(1, 1));
  EXPECT_EQ(loader.CachedCount(), 4) << "all in use: the cache grows";

  // Freeing: idle for more than a minute and neither used, shown nor assigned to a living object.
  for (const char* name : {"p0.png", "p2.png", "p3.png", "p4.png"}) loader.GetContainer(name)->isUsing = false;
  // From here p0 and p4 have nothing to keep them, p2 is kept by being shown and p3 by its
  // assignment to a living object.
  loader.GetContainer("p2.png")->isShowing = true;
  engine::SceneObject* holder = engine::SceneObject::Create("Holder");
  loader.GetContainer("p3.png")->AssignToSceneObject(holder);
  // At 60 frames a second, 55 * 60 frames are 55 seconds, just short of the minute. The 12 * 60
  // frames that follow bring the total to 67 seconds, past it.
  world.StepFrames(55 * 60);
  EXPECT_EQ(loader.CachedCount(), 4) << "not idle for a minute yet";
  world.StepFrames(12 * 60);
  EXPECT_EQ(loader.GetContainer("p0.png"), nullptr);
  EXPECT_NE(loader.GetContainer("p2.png"), nullptr);
  EXPECT_NE(loader.GetContainer("p3.png"), nullptr);
  engine::Object::DestroyImmediate(holder);
  // Six seconds are enough for p3 to go, so its idle time is not counted afresh from the moment
  // its holder was destroyed. p2 is still shown and stays.
  world.StepFrames(6 * 60);
  EXPECT_EQ(loader.GetContainer("p3.png"), nullptr) << "an object destroyed no longer holds it";
  EXPECT_NE(loader.GetContainer("p2.png"), nullptr);
}

TEST_F(TexturesLoaderTest, TheQueueModeDownloadsOneAfterAnother) {
  for (const char* name : {"q1.png", "q2.png", "q3.png"})
    Serve(name, [](httplib::Response& res) { res.set_content(Encoded({1, 1, 1, 1}), "image/png"); });
  server.Start();
  HttpConfigController::Config().resourcesServerAddress = server.Url();
  HttpConfigController::Config().resourcesServerFolder = "Res";
  auto* object = engine::SceneObject::Create("TexturesLoader");
  // The object stays inactive while the loader is added, so that queue mode is already set when
  // the component becomes active. StartLoader cannot be used here because it returns after the
  // first frame.
  object->SetActive(false);
  TexturesLoader* loader = object->AddComponent<TexturesLoader>();
  loader->useTextureQueue = true;
  object->SetActive(true);
  world.StepFrames(1);
  int done = 0;
  int mostAtOnce = 0;
  for (const char* name : {"q1.png", "q2.png", "q3.png"})
    loader->LoadTexture(name, [&](TextureContainer*) { ++done; }, false, false, nullptr);
  ASSERT_TRUE(StepUntil([&] {
    // Sampled before each frame, and used here as the number of downloads under way. Expecting
    // exactly 1 checks two things: no two ran together, and the sampling did catch one running.
    mostAtOnce = std::max(mostAtOnce, loader->CalculateLoadedAmount());
    return done == 3;
  }));
  EXPECT_EQ(mostAtOnce, 1);
}

TEST_F(TexturesLoaderTest, ColourEntriesAndPicturesKeptByIdOfTheCaller) {
  TexturesLoader& loader = StartLoader();
  int calls = 0;
  TextureContainer* got = nullptr;
  auto record = [&](TextureContainer* c) {
    ++calls;
    got = c;
  };
  // The callback is expected within the call, without a frame, because a colour needs no download.
  loader.LoadTextureColor("Белый", {1, 1, 1, 1}, record);
  ASSERT_EQ(calls, 1);
  EXPECT_TRUE(got->isUsing);
  EXPECT_EQ(got->color.a, 1.0f);
  loader.LoadTextureColor("Белый", {0, 0, 0, 1}, record);
  EXPECT_EQ(calls, 2) << "a known colour with alpha is handed over";
  // A known entry that is loading, has no picture and an alpha of 0: nobody is called.
  TextureContainer* loading = loader.AddTextureToCache("busy.png", nullptr);
  // Handing this entry over would give the caller neither a picture nor a visible colour, so the
  // call count must stay at 2.
  loading->isLoading = true;
  loader.LoadTextureColor("busy.png", {0, 0, 0, 0}, record);
  EXPECT_EQ(calls, 2);

  const std::string png = Encoded({0, 1, 0, 1});
  engine::Object* first = loader.AddAdditionalTexture("plan-1", std::vector<std::uint8_t>(png.begin(), png.end()));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(loader.GetAdditionalTexture("plan-1"), first);
  engine::Object* second = loader.AddAdditionalTexture("plan-1", std::vector<std::uint8_t>(png.begin(), png.end()));
  EXPECT_EQ(loader.GetAdditionalTexture("plan-1"), second) << "replaces the older one";
  // Three bytes that are no image give null, and the id is not registered, so a lookup for it also
  // finds nothing.
  EXPECT_EQ(loader.AddAdditionalTexture("plan-2", {1, 2, 3}), nullptr);
  EXPECT_EQ(loader.GetAdditionalTexture("plan-2"), nullptr);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "[TexturesLoader] The picture plan-2 is not kept"));
}

TEST_F(TexturesLoaderTest, AddressesExtensionsEmptyPicturesAndFreeingByPicture) {
  TexturesLoader& loader = StartLoader();
  // The two address methods differ for a full address: this one puts the server's folder in front
  // of whatever it gets, while GetFullUrl returns a full address unchanged.
  EXPECT_EQ(loader.GetTexturesUrlFromServer("http://x/a.png"), server.Url() + "/Res/Textures/http://x/a.png");
  EXPECT_EQ(loader.GetFullUrl("http://x/a.png"), "http://x/a.png");
  // A catalog's names go to the server with each path segment encoded.
  EXPECT_EQ(loader.GetFullUrl("Icons/Стул мягкий_icon.png"),
            server.Url() + "/Res/Textures/Icons/%D0%A1%D1%82%D1%83%D0%BB%20%D0%BC%D1%8F%D0%B3%D0%BA%D0%B8%D0%B9_icon.png");
  // The space becomes "%20", but the slash between the segments and the query after "?" stay as
  // they are. Encoding those as well would ask the server for a different file.
  EXPECT_EQ(loader.GetFullUrl("a b/c.png?v=2"), server.Url() + "/Res/Textures/a%20b/c.png?v=2");
  // The format comes back with its leading dot and without a query, so "a/b.png?v=2" gives ".png".
  EXPECT_EQ(TexturesLoader::GetTextureFormat("Furniture/FabA/wood.jpg"), ".jpg");
  EXPECT_EQ(TexturesLoader::GetTextureFormat("a/b.png?v=2"), ".png");
  TextureSettings noMips;
  noMips.enableMipMaps = false;
  engine::Texture2D* empty = TexturesLoader::CreateEmptyTexture("png", noMips);
  EXPECT_EQ(empty->GetWidth(), 1);
  EXPECT_EQ(empty->GetWrapMode(), engine::TextureWrapMode::Repeat);
  const std::string png = Encoded({1, 1, 1, 1});
  engine::Object* picture = loader.AddAdditionalTexture("p", std::vector<std::uint8_t>(png.begin(), png.end()));
  TextureContainer* entry = loader.AddTextureToCache("p.png", picture);
  entry->isUsing = true;
  // The entry is found by its picture, not by its name, and loses its mark of use. It can then be
  // evicted or freed as idle like other entries.
  loader.FreeTexture(picture);
  EXPECT_FALSE(entry->isUsing);
}

TEST_F(TexturesLoaderTest, TheProgressDisplayCountsTheDownloadsOfTheLoader) {
  // The first picture is answered only once the second is asked for, so both are counted at once
  // however quickly the server answers.
  auto secondAsked = std::make_shared<std::atomic<bool>>(false);
  // The flag is held through a shared pointer copied into the handler. The handler may still be
  // running when the test body has ended, as the fixture stops the server only afterwards, and a
  // plain local would be gone by then.
  Serve("p1.png", [secondAsked](httplib::Response& res) {
    // The wait is bounded, so the server thread comes free after 10 seconds even if the second
    // picture is never asked for.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!secondAsked->load() && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    res.set_content(Encoded({1, 1, 1, 1}), "image/png");
  });
  Serve("p2.png", [secondAsked](httplib::Response& res) {
    secondAsked->store(true);
    res.set_content(Encoded({1, 1, 1, 1}), "image/png");
  });
  server.Start();
  HttpConfigController::Config().resourcesServerAddress = server.Url();
  HttpConfigController::Config().resourcesServerFolder = "Res";
  auto* object = engine::SceneObject::Create("TexturesLoader");
  // The display is added before the loader, so it is already there when the loader looks for it in
  // its first frame.
  TexturesLoaderProgress* progress = object->AddComponent<TexturesLoaderProgress>();
  EXPECT_EQ(TexturesLoaderProgress::Instance(), progress);
  TexturesLoader* loader = object->AddComponent<TexturesLoader>();
  world.StepFrames(1);
  EXPECT_EQ(loader->texturesLoaderProgress.Get(), progress) << "taken in the first frame";
  int done = 0, mostTotal = 0;
  loader->LoadTexture("p1.png", [&](TextureContainer*) { ++done; }, false, false, nullptr);
  loader->LoadTexture("p2.png", [&](TextureContainer*) { ++done; }, false, false, nullptr);
  ASSERT_TRUE(StepUntil([&] {
    mostTotal = std::max(mostTotal, progress->totalTexturesCount);
    return done == 2;
  }));
  EXPECT_EQ(mostTotal, 2);
  EXPECT_EQ(progress->totalTexturesCount, 0) << "every loaded address is dropped";

  // Kept until all are loaded, then emptied.
  progress->removeTextureAfterLoading = false;
  // In this mode a finished address is still counted. With "a" and "b" added, removing "a" gives
  // one loaded and one loading; removing "b" leaves nothing loading, and the whole list is emptied
  // at once.
  progress->AddTexture("a");
  progress->AddTexture("b");
  progress->AddTexture("");
  EXPECT_EQ(progress->totalTexturesCount, 2);
  progress->RemoveTexture("a");
  EXPECT_EQ(progress->loadedTexturesCount, 1);
  EXPECT_EQ(progress->loadingTexturesCount, 1);
  progress->RemoveTexture("b");
  EXPECT_EQ(progress->totalTexturesCount, 0);
  EXPECT_TRUE(progress->texturesLoading.empty());
}

TEST_F(TexturesLoaderTest, ACloudTextureIsServedFromItsStoredPictureWithoutADownload) {
  // The server's picture is red and the stored one green, so the pixel checked below tells which
  // of them was used.
  Serve("Users/mine.png", [](httplib::Response& res) { res.set_content(Encoded({1, 0, 0, 1}), "image/png"); });
  TexturesLoader& loader = StartLoader();
  const std::string png = Encoded({0, 1, 0, 1});
  const std::string stored = UtilsFiles::ToBase64(std::span(reinterpret_cast<const std::uint8_t*>(png.data()), png.size()));
  // The hook is static and refers to locals of this test. Clearing it in a destructor also covers
  // an ASSERT that returns early; otherwise a later test would call into variables that no longer
  // exist.
  struct ResetHook {
    ~ResetHook() { TexturesLoader::cloudTexture = nullptr; }
  } resetHook;
  // The hook is asked for the bare file name: the request below is for "Users/mine.png", and
  // "mine.png" is what has to match here. A nullopt means there is no stored picture.
  TexturesLoader::cloudTexture = [&](const std::string& name) -> std::optional<std::string> {
    if (name == "mine.png") return stored;
    if (name == "broken.png") return std::string("***");
    return std::nullopt;
  };
  TextureContainer* got = nullptr;
  loader.LoadTexture("Users/mine.png", [&](TextureContainer* c) { got = c; }, true, false, nullptr);
  ASSERT_NE(got, nullptr) << "handed over at once";
  auto* picture = dynamic_cast<engine::Texture2D*>(got->texture.Get());
  ASSERT_NE(picture, nullptr);
  EXPECT_GT(picture->GetPixel(0, 0).g, 0.8f);
  EXPECT_EQ(Hits("Users/mine.png"), 0);
  // A stored picture that does not decode: logged, and the server's copy is fetched.
  Serve("broken.png", [](httplib::Response& res) { res.set_content(Encoded({0, 0, 1, 1}), "image/png"); });
  TextureContainer* fetched = nullptr;
  loader.LoadTexture("broken.png", [&](TextureContainer* c) { fetched = c; }, true, false, nullptr);
  // Nothing is handed over yet, since the unusable stored picture sends the request on to the
  // server, whose answer needs further frames.
  EXPECT_EQ(fetched, nullptr);
  ASSERT_TRUE(StepUntil([&] { return fetched != nullptr; }));
  EXPECT_TRUE(fetched->texture.Exists());
  EXPECT_TRUE(log.Has(engine::LogType::Error, "[TexturesLoader] The cloud texture broken.png is not used"));
}

TEST_F(TexturesLoaderTest, TheAssignedLocalTexturesAreThoseOfPersonalRecordsOnLivingObjects) {
  TexturesLoader& loader = StartLoader();
  // Here "server" is a texture record and hides the fixture's HTTP server of the same name.
  MaterialTexture personal, server;
  personal.isLocal = true;
  TextureContainer* mine = loader.AddTextureToCache("mine.png", nullptr);
  TextureContainer* theirs = loader.AddTextureToCache("theirs.png", nullptr);
  TextureContainer* idle = loader.AddTextureToCache("idle.png", nullptr);
  // Two of the entries miss one condition each: "theirs" is assigned but its record is not local,
  // and "idle" has a local record but is assigned to nothing. That leaves "mine" as the single
  // result.
  mine->textureData = &personal;
  theirs->textureData = &server;
  idle->textureData = &personal;
  engine::SceneObject* wall = engine::SceneObject::Create("Wall");
  mine->AssignToSceneObject(wall);
  theirs->AssignToSceneObject(wall);
  EXPECT_EQ(loader.GetAssignedLocalTextures(), std::vector<TextureContainer*>{mine});
  engine::Object::DestroyImmediate(wall);
  EXPECT_TRUE(loader.GetAssignedLocalTextures().empty()) << "the object is gone";
}

}  // namespace
}  // namespace DuduverudIzeriv

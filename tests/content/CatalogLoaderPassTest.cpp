// The catalog loader's start-up pass against a TLS content server: the order of the requests and
// of the notifications, furniture catalogs one after another, the side files side by side and
// handed to their managers, packed copies winning over the server, and the fetching forms.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "catalog/model/registry/FurnitureData.h"
#include "content/CatalogLoader.h"
#include "content/IContentReceivers.h"
#include "core/base/Provider.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Paths.h"
#include "engine/gfx/GraphicsContext.h"
#include "engine/gfx/RenderSystem.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "net/HttpConfigController.h"
#include "net/ServerErrorsHandler.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "net/HttpManager.h"
#include "net/HttpWWWController.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace DuduverudIzeriv {
namespace {

using engine::LogType;
using testing_support::LocalHttpServer;

// The names are spliced into the raw string without escaping, so they must hold no quote or
// backslash. The inner id is fixed at 1, unlike the list ids 7 and 8 used below, which lets a test
// tell which of the two the registry reports.
std::string CatalogFile(const std::string& catalog, const std::string& item) {
  return R"({"catalogs":[{"name":")" + catalog + R"(","id":1,"subCatatlogs":[{"name":"S","id":2,"furnitures":[)"
         R"({"name":")" + item + R"(","id":3}]}]}]})";
}

// One object plays three managers, and each call appends a word naming the method plus the text as
// received. A single vector therefore shows who was given what, in order of arrival.
struct Receivers : IEstimateCatalogs, ISensorsCatalog, IPlanAttributesFile {
  std::vector<std::string> got;
  void MergeMaterials(const std::string& json) override { got.push_back("materials " + json); }
  void MergeWorks(const std::string& json) override { got.push_back("works " + json); }
  void MergeSensors(const std::string& json) override { got.push_back("sensors " + json); }
  // The main configuration served in the pass test does not list this file. The test serves a file
  // under this name and expects its text back through ParceFromJson.
  std::string ConfigName() const override { return "PlanAttributes.json"; }
  void ParceFromJson(const std::string& json) override { got.push_back("attributes " + json); }
};

// Each test gets its own server, folders, world and loader. Loader tasks advance while the world
// is stepped, so a test starts a task and then calls StepUntil before it checks the outcome.
class CatalogLoaderPass : public ::testing::Test {
 protected:
  // The folder already ends in a slash and the tests append "/name", so the served routes hold a
  // double slash, as in CatalogsJson//MainConfig.json. The loader asks for exactly that form, and
  // a route with one slash would not match it.
  const std::string folder = "/DirazuvudOzezavo/CatalogsJson/";

  // The server starts first because its address goes into the served files and the configuration
  // asset. The folders are set before the loader is created.
  void SetUp() override {
    server.Start();
    // The client side of a connection moves on only when a frame is stepped, so the server must
    // wait patiently before it drops a slow one.
    server.Routes().set_read_timeout(10, 0);
    server.Routes().set_write_timeout(10, 0);
    https = "https" + server.HttpUrl().substr(4);
    Serve("/CatalogsJson/ServerConfig.json", R"({"resourcessSeverAddress":")" + https + R"("})");
    // The test server's certificate is accepted only with this extra authority file. The setting
    // is static, like the three paths below, so TearDown has to clear it for the tests that
    // follow.
    engine::WebRequest::SetExtraTrustedCaFile(server.CaFile().string());
    engine::Paths::SetStreamingAssetsPath(assets.Path());
    engine::Paths::SetPersistentDataPath(data.Path());
    engine::Paths::SetApplicationDataPath(installation.Path());
    engine::SceneObject* config = engine::SceneObject::Create("HttpConfigController");
    // The object stays inactive until httpConfig is filled in, so the component does not come to
    // life without its configuration.
    config->SetActive(false);
    auto asset = std::make_shared<HttpConfig>();
    asset->serverAddress = server.HttpUrl();
    asset->resourcesServerAddress = server.HttpUrl();
    config->AddComponent<HttpConfigController>()->httpConfig = asset;
    config->SetActive(true);
    engine::SceneObject* http = engine::SceneObject::Create("HttpManager");
    HttpWWWController* transport = http->AddComponent<HttpWWWController>();
    http->AddComponent<HttpManager>()->httpController = transport;
    registry = engine::SceneObject::Create("FurnitureData")->AddComponent<FurnitureData>();
    loader = engine::SceneObject::Create("CatalogLoader")->AddComponent<CatalogLoader>();
    // Gives the loader a default main configuration, which tests change through mainConfig->
    // without checking that there is one.
    loader->mainConfig.emplace();
    // The providers are shared by the whole process and these lambdas capture the fixture.
    // TearDown must replace them before receivers is destroyed, or a later lookup would reach a
    // dead object.
    Provider<IEstimateCatalogs>::Set([this]() -> IEstimateCatalogs* { return &receivers; });
    Provider<ISensorsCatalog>::Set([this]() -> ISensorsCatalog* { return &receivers; });
    Provider<IPlanAttributesFile>::Set([this]() -> IPlanAttributesFile* { return &receivers; });
  }
  // Undoes what SetUp put into static state. The fixture's members, the world among them, are
  // still alive here and are destroyed only afterwards.
  void TearDown() override {
    Provider<IEstimateCatalogs>::Set(nullptr);
    Provider<ISensorsCatalog>::Set(nullptr);
    Provider<IPlanAttributesFile>::Set(nullptr);
    engine::WebRequest::SetExtraTrustedCaFile("");
    engine::Paths::SetStreamingAssetsPath({});
    engine::Paths::SetPersistentDataPath({});
    engine::Paths::SetApplicationDataPath({});
  }
  void Serve(const std::string& path, std::string text, int delayMs = 0) {
    // The text and the delay are captured by value because the handler runs later, on a server
    // thread, when the parameters of Serve are gone. The sleep holds up that request alone, while
    // the test thread keeps stepping frames.
    server.Routes().Get(path, [text, delayMs](const httplib::Request&, httplib::Response& res) {
      if (delayMs) std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
      res.set_content(text, "application/json");
    });
  }
  void Pack(const std::string& name, const std::string& text) {
    // A failed ASSERT_TRUE leaves only this helper. The calling test carries on with the failure
    // recorded.
    ASSERT_TRUE(engine::WriteFileAtomic(assets.Path() / "Configs" / name, text));
  }
  // Bounded by wall time: each TLS handshake advances once per frame.
  template <class Done>
  void StepUntil(Done done, int seconds = 60) {
    // Running out of time is not a failure here: the loop just ends, and the expectations after
    // the call must catch it. A step adds 1/60 s of world time (about 17 ms) but may take little
    // more than 2 ms of real time, so timers in the world can run well ahead of the wall clock.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      world.Step(1.0f / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  // Gives entries such as "GET /a.json" in the order of the server's log. The result is a
  // snapshot, so a request that arrives later shows only in a new call.
  std::vector<std::string> Paths() const {
    std::vector<std::string> paths;
    for (const auto& request : server.Requests()) paths.push_back(request.method + " " + request.path);
    return paths;
  }

  // Members are destroyed in reverse order, so the server and the folders outlive the world and
  // whatever its objects still do while they go.
  LocalHttpServer server{LocalHttpServer::Mode::Tls};
  std::string https;
  testing_support::TempDir assets, data, installation;
  engine::World world;
  testing_support::LogCapture log;
  Receivers receivers;
  // Neither pointer owns anything: both components belong to scene objects. A test that destroys
  // the loader's object must assign a new loader or stop using this one.
  FurnitureData* registry = nullptr;
  CatalogLoader* loader = nullptr;
};

TEST_F(CatalogLoaderPass, ThePassRunsInOrderAndTheSideFilesGoToTheirManagers) {
  // The first catalog answers slowly: the second must not be asked before it is answered.
  std::atomic<bool> firstAnswered = false, secondAskedEarly = false;
  // These handlers run on server threads and capture locals by reference, hence the atomic flags.
  // The 300 ms sleep leaves many frames in which a loader that does not wait would ask for the
  // second file.
  server.Routes().Get(folder + "/kitchens.json", [&](const httplib::Request&, httplib::Response& res) {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    res.set_content(CatalogFile("Кухни", "stool"), "application/json");
    // The flag goes up before the handler returns, and the answer is sent only after that. A
    // loader that waits for the first answer can therefore never be taken for an early one.
    firstAnswered = true;
  });
  server.Routes().Get(folder + "/wardrobes.json", [&](const httplib::Request&, httplib::Response& res) {
    if (!firstAnswered) secondAskedEarly = true;
    res.set_content(CatalogFile("Шкафы", "wardrobe"), "application/json");
  });
  // The unreadable catalog stands between two good ones, so the third loads only if a failure does
  // not end the chain. The texture list likewise pairs a usable entry with one that has no path.
  Serve(folder + "/MainConfig.json",
        R"({"companyName":"Served","sensorsCatalogRequestUrl":")" + https + R"(/sensors",)"
        R"("currentCatalogs":{"furnituresCatalogs":[{"name":"Kitchens","id":7,"path":"kitchens.json"},)"
        R"({"name":"Broken","id":6,"path":"broken.json"},{"name":"Wardrobes","id":8,"path":"wardrobes.json"}],)"
        R"("texturesCatalog":[{"name":"Packed","path":"packed_textures.json"},{"name":"NoPath","path":""}],)"
        R"("materialsCatalogs":[{"name":"M","path":"materials.json"}],"worksCatalogs":[{"name":"W","path":"works.json"}],)"
        R"("sensorsCatalogs":[{"name":"S","path":"sensors.json"}]}})");
  // The download itself succeeds, but the JSON stops in the middle, so the failure comes from
  // reading the text and not from the request.
  Serve(folder + "/broken.json", R"({"catalogs":[{"name":)");
  // The side files are single letters and not JSON. They must reach the receivers unchanged, for
  // example as "materials M", which shows that the loader passes them on without reading them.
  Serve(folder + "/materials.json", "M");
  Serve(folder + "/works.json", "W");
  Serve(folder + "/sensors.json", "S");
  Serve(folder + "/PlanAttributes.json", "A");
  // The route exists for POST alone, so a GET to the same path would not get this answer.
  server.Routes().Post("/sensors", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(R"({"lamp":{}})", "application/json");
  });
  // No route serves this file, so the texture entry can become loaded only from the packed copy.
  // The check further down also makes sure that the server was not even asked for it.
  Pack("packed_textures.json", R"({"textures":[{"name":"Дерево"}]})");
  loader->loadSensorsFromServer = true;
  std::vector<std::string> events;
  // Noting the list size inside the event shows that currentCatalogs is already filled when
  // subscribers run: three entries give "main 3".
  loader->onMainConfigLoaded.Add([&] { events.push_back("main " + std::to_string(loader->currentCatalogs.size())); });
  // The flag is read inside the callback, so a loader that raised CatalogLoaded only after
  // notifying would leave a different word in the list.
  loader->OnLoaded.Add([&] { events.push_back(loader->CatalogLoaded ? "loaded" : "loaded, flag off"); });
  loader->onTexturesLoaded.Add([&] { events.push_back("textures"); });
  loader->LoadCatalog();
  // The side files and the textures finish independently, so both are awaited. The empty test has
  // to stand before back(), which is undefined on an empty vector.
  StepUntil([&] { return receivers.got.size() >= 4 && !events.empty() && events.back() == "textures"; });

  // The whole list is compared, so a notification sent twice fails as surely as one out of order.
  EXPECT_EQ(events, (std::vector<std::string>{"main 3", "loaded", "textures"}));
  EXPECT_FALSE(secondAskedEarly);
  EXPECT_FALSE(loader->IsLoading());
  const std::vector<std::string> paths = Paths();
  // An assertion rather than an expectation, because begin() + 5 below would run past the end of a
  // shorter list.
  ASSERT_GE(paths.size(), 5u);
  // The server configuration, the main configuration (two slashes with the default folder), then
  // the furniture catalogs in list order; the side files after them in any order.
  EXPECT_EQ(std::vector<std::string>(paths.begin(), paths.begin() + 5),
            (std::vector<std::string>{"GET /CatalogsJson/ServerConfig.json", "GET " + folder + "/MainConfig.json",
                                      "GET " + folder + "/kitchens.json", "GET " + folder + "/broken.json",
                                      "GET " + folder + "/wardrobes.json"}));
  for (const std::string& path : paths) EXPECT_EQ(path.find("packed_textures"), std::string::npos) << path;
  // Side files arrive in no fixed order, so a sorted copy is compared.
  std::vector<std::string> got = receivers.got;
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, (std::vector<std::string>{"attributes A", "materials M", "sensors S", "works W"}));

  // The size is asserted before the entries are indexed. Entry 1 is the broken one and must stay
  // unloaded while its neighbours are loaded.
  ASSERT_EQ(loader->currentCatalogs.size(), 3u);
  EXPECT_TRUE(loader->currentCatalogs[0].loaded);
  EXPECT_FALSE(loader->currentCatalogs[1].loaded);
  EXPECT_TRUE(loader->currentCatalogs[2].loaded);
  EXPECT_TRUE(log.Has(LogType::Error, "The catalog broken.json cannot be read"));
  std::vector<int> ids;
  // The registry reports the ids from the main configuration, 7 and 8, not the 1 inside each file.
  // Id 6 is absent because the broken catalog added nothing.
  for (Catalog* catalog : registry->Catalogs()) ids.push_back(catalog->ConfigId());
  EXPECT_EQ(ids, (std::vector<int>{7, 8}));
  EXPECT_TRUE(loader->texutresCatalogs[0].loaded);
  EXPECT_FALSE(loader->texutresCatalogs[1].loaded);
  // The sensors request went out as a POST.
  StepUntil([&] { return server.Requests().size() > paths.size() || Paths().back() == "POST /sensors"; }, 10);
  // The wait above decides only how long to go on stepping. The search decides the result, since
  // the POST may stand anywhere in the log.
  const std::vector<std::string> all = Paths();
  EXPECT_NE(std::find(all.begin(), all.end(), "POST /sensors"), all.end());
}

// With no furniture to wait for, the pass must still end with the flag on and OnLoaded sent, or
// whoever waits for the catalog would wait forever.
TEST_F(CatalogLoaderPass, WithoutFurnitureEntriesOnLoadedFollowsTheMainConfigurationAndASecondStartWaits) {
  Serve(folder + "/MainConfig.json", R"({"companyName":"Empty"})");
  std::vector<std::string> events;
  loader->onMainConfigLoaded.Add([&] { events.push_back("main"); });
  loader->OnLoaded.Add([&] { events.push_back(loader->CatalogLoaded ? "loaded" : "flag off"); });
  loader->LoadCatalog();
  // Called while the first pass is running, so it must start nothing. A second pass would repeat
  // the events and the requests.
  loader->LoadCatalog();
  StepUntil([&] { return loader->CatalogLoaded && !loader->IsLoading(); });
  EXPECT_EQ(events, (std::vector<std::string>{"main", "loaded"}));
  EXPECT_EQ(loader->CompanyName(), "Empty");
  // One request for the server configuration and one for the main configuration. Two full passes
  // would have made four.
  EXPECT_EQ(server.Requests().size(), 2u);
}

// Covers three ways to fetch: by name with a packed copy tried first, by absolute address, and by
// a name that the server does not have.
TEST_F(CatalogLoaderPass, FetchingFormsTakeTheirAddressesAndLogNoConfigurationText) {
  Serve(folder + "/empty_packed.json", "from the server");
  Pack("empty_packed.json", "");
  std::string got;
  // The callback writes to a local by reference, so the test must wait for the task to end before
  // it reads got or leaves the scope.
  engine::TaskHandle task = loader->StartTask(loader->LoadConfigFile("empty_packed.json", [&](const std::string& t) { got = t; }));
  StepUntil([&] { return !task.IsRunning(); });
  EXPECT_EQ(got, "from the server");  // an empty packed copy counts as missing

  // An absolute address carries the time; the three-argument form logs address and length only.
  std::string query;
  // The string tells three outcomes apart: still empty means that the handler never ran, "none"
  // means that the request had no tc parameter, and anything else is the value sent.
  server.Routes().Get("/abs/Main.json", [&](const httplib::Request& req, httplib::Response& res) {
    query = req.has_param("tc") ? req.get_param_value("tc") : "none";
    res.set_content(R"({"apiKey":"secret-company-key"})", "application/json");
  });
  // Cleared so that the text from the previous fetch cannot satisfy the next check.
  got.clear();
  task = loader->StartTask(loader->LoadConfigFileFromWWW(https + "/abs/Main.json", [&](const std::string& t) { got = t; },
                                                         [](const std::string&) {}));
  StepUntil([&] { return !task.IsRunning(); });
  EXPECT_EQ(got, R"({"apiKey":"secret-company-key"})");
  EXPECT_FALSE(query.empty());
  EXPECT_NE(query, "none");
  // The stamp was made when the request was built and is compared with a later one, so equality
  // would be too strict. A request stamped 1000 and checked at 1003 differs by 3 and passes.
  EXPECT_LE(std::abs(std::stoll(query) - std::stoll(CatalogLoader::GetUTCTime())), 60);
  EXPECT_TRUE(log.Has(LogType::Log, "characters"));
  // The served text holds a key, and the callback received it in full. Searching the log for that
  // very value proves that the content was not written there.
  EXPECT_FALSE(log.Has(LogType::Log, "secret-company-key"));

  // A failure: the error callback, and onLoad uncalled.
  std::string error;
  bool loaded = false;
  // The name has no scheme, so it is looked up in the catalog folder of the resources server.
  // Nothing is served under it, so the request fails.
  task = loader->StartTask(loader->LoadConfigFileFromWWW("absent.json", [&](const std::string&) { loaded = true; },
                                                         [&](const std::string& e) { error = e; }));
  StepUntil([&] { return !task.IsRunning(); });
  EXPECT_FALSE(loaded);
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(log.Has(LogType::Error, "Не загружен каталог с сервера " + https + "/DirazuvudOzezavo/CatalogsJson//absent.json"));
}

// The main configuration not taken while the person has no catalog: each cause is told in one
// alert titled «Ошибка» saying that the catalog was not loaded, why and what to do, however often
// the load fails alike; a loaded one tells nothing, and once one is in force (read, or built in
// with its catalogs) a failure leaves it and only logs.
TEST_F(CatalogLoaderPass, AMainConfigurationNotTakenIsToldWithItsCause) {
  using Failure = CatalogLoader::MainConfigFailure;
  // One file for each way a download can end: readable, cut off in the middle, blank, and a server
  // fault. A blank text of spaces and line ends must count as empty, not as unreadable.
  Serve(folder + "/MainConfig.json", R"({"companyName":"Served"})");
  Serve(folder + "/Broken.json", R"({"companyName":)");
  Serve(folder + "/Empty.json", " \r\n");
  server.Routes().Get(folder + "/Fault.json", [](const httplib::Request&, httplib::Response& res) {
    res.status = 500;
    res.set_content("fault", "text/plain");
  });
  // An address where nothing listens: a server started and stopped again.
  std::string refused;
  {
    LocalHttpServer gone;
    // The address is read while this server runs. The closing brace destroys it before any case
    // connects, so the port is one that had a listener a moment ago.
    gone.Start();
    refused = gone.HttpUrl();
  }
  // One row is one start of the program. Where loads is 2 the same failure happens twice, and a
  // single alert is still expected.
  struct Case {
    const char* what;
    bool trusted;
    std::string address;  // the resources server; empty: the test server over TLS
    const char* file;
    int loads;
    std::string told;  // empty: no alert
  };
  // The last row must stay the one that loads, because the checks after the loop go on with the
  // loader it leaves behind and expect the name "Served".
  const Case cases[] = {
      {"the server's certificate not trusted", false, "", "MainConfig.json", 2,
       ServerErrorsHandler::kCatalogCertificateText},
      {"no such file", true, "", "Absent.json", 2,
       CatalogLoader::MainConfigNotLoadedText(Failure::Request, "HTTP/1.1 404 Not Found")},
      {"a server fault", true, "", "Fault.json", 1,
       CatalogLoader::MainConfigNotLoadedText(Failure::Request, "HTTP/1.1 500 Internal Server Error")},
      {"nothing listens", true, refused, "MainConfig.json", 1,
       CatalogLoader::MainConfigNotLoadedText(Failure::Request, "Couldn't connect to server")},
      {"a text that does not read", true, "", "Broken.json", 2, CatalogLoader::MainConfigNotLoadedText(Failure::Unreadable)},
      {"an empty text", true, "", "Empty.json", 1, CatalogLoader::MainConfigNotLoadedText(Failure::Empty)},
      {"a name that leaves the folder", true, "", "../MainConfig.json", 1,
       CatalogLoader::MainConfigNotLoadedText(Failure::Request, CatalogLoader::kUnsafeNameError)},
      {"a built-in list of catalogs in force", true, "", "Fault.json", 1, ""},
      {"loaded", true, "", "MainConfig.json", 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh start of the program each time: nothing read before.
    engine::Object::DestroyImmediate(&loader->GetSceneObject());
    // Whether a configuration is in force is remembered by the loader, so a new one is needed for
    // each row. The old pointer is dangling until this assignment.
    loader = engine::SceneObject::Create("CatalogLoader")->AddComponent<CatalogLoader>();
    loader->mainConfig.emplace();
    // Alerts left by the previous row would otherwise be counted with this one's.
    engine::ui::DialogManager::Instance().HideAll();
    world.Step(1.0f / 60);
    engine::WebRequest::SetExtraTrustedCaFile(c.trusted ? server.CaFile().string() : "");
    // Changes the shared configuration asset, so the address also stays in effect for the code
    // after the loop.
    HttpConfigController::Inst()->httpConfig->resourcesServerAddress = c.address.empty() ? https : c.address;
    loader->mainConfig->mainConfigFile = c.file;
    // The person has a catalog without the download: the built-in list's, read from packed copies.
    if (c.file == std::string("Fault.json") && c.told.empty()) {
      LoadCatalog builtIn;
      builtIn.name = "Packed";
      builtIn.path = "packed.json";
      // One entry in currentCatalogs is enough for the failure to stay silent. Its file is never
      // written, as only the main configuration is loaded here and not the catalogs.
      loader->currentCatalogs = {builtIn};
    }
    for (int i = 0; i < c.loads; ++i) {
      // Runs this step alone and not the whole pass, and lets each load end before the next
      // begins.
      engine::TaskHandle task = loader->StartTask(loader->LoadMainConfig());
      StepUntil([&] { return !task.IsRunning(); });
    }
    std::vector<std::string> bodies;
    for (engine::ui::DialogAlert* alert : engine::ui::DialogManager::Instance().OpenDialogs())
      bodies.push_back(alert->GetBody());
    if (c.told.empty()) {
      // GoogleTest evaluates the streamed message only when the check fails, that is when bodies
      // has an element, so front() is not called on an empty vector.
      EXPECT_TRUE(bodies.empty()) << bodies.front();
      continue;
    }
    // Comparing the whole list also checks that there is exactly one alert, and asserting it
    // protects the front() below.
    ASSERT_EQ(bodies, (std::vector<std::string>{c.told}));
    // rfind with position 0 can match only at the very start, so this is a starts-with test. It
    // works on bytes, which is fine for UTF-8 text.
    EXPECT_EQ(bodies.front().rfind("Каталог не загружен", 0), 0u) << bodies.front();
    EXPECT_EQ(engine::ui::DialogManager::Instance().TopDialog()->GetTitle(), "Ошибка");
  }

  EXPECT_EQ(loader->CompanyName(), "Served");
  // Loaded once, then refreshed in vain (an unreadable text, a server fault): the configuration
  // in force and its catalogs stay, and the person, who still has them, is not alarmed.
  for (const char* file : {"Broken.json", "Fault.json"}) {
    SCOPED_TRACE(file);
    // The loader is kept this time, so both failures meet a configuration that is already in
    // force.
    loader->mainConfig->mainConfigFile = file;
    engine::TaskHandle task = loader->StartTask(loader->LoadMainConfig());
    StepUntil([&] { return !task.IsRunning(); });
    EXPECT_TRUE(engine::ui::DialogManager::Instance().OpenDialogs().empty());
    EXPECT_EQ(loader->CompanyName(), "Served");
  }
  EXPECT_TRUE(log.Has(LogType::Warning, "The main configuration was not refreshed, the one in force stays"));

  // A run drawing headless, with nobody to read an alert or put it away: the log only.
  std::string error;
  std::unique_ptr<engine::GraphicsContext> context = engine::GraphicsContext::CreateHeadless(error);
  // Ends the test as skipped on a machine without headless drawing. The checks above have run by
  // then, and their failures still count.
  if (!context) GTEST_SKIP() << "no headless drawing here: " << error;
  engine::RenderSystem render(world, *context);
  // Makes sure that the headless renderer is the current one. Without this, the missing alert
  // below could not be put down to headless drawing.
  ASSERT_EQ(engine::RenderSystem::Current(), &render);
  engine::Object::DestroyImmediate(&loader->GetSceneObject());
  loader = engine::SceneObject::Create("CatalogLoader")->AddComponent<CatalogLoader>();
  loader->mainConfig.emplace();
  // The trusted certificate and the address from the last row still apply, so this is the same
  // fault that raised an alert in the table above.
  loader->mainConfig->mainConfigFile = "Fault.json";
  engine::TaskHandle task = loader->StartTask(loader->LoadMainConfig());
  StepUntil([&] { return !task.IsRunning(); });
  EXPECT_TRUE(engine::ui::DialogManager::Instance().OpenDialogs().empty());
  // The words that an alert would have shown must be found in the log, so the cause is not lost.
  EXPECT_TRUE(log.Has(LogType::Warning, "Сервер сейчас недоступен"));
}

// What a person reads for each cause: the catalog not loaded, the cause and what to do, in
// Russian only, whatever the request layer's English said.
TEST(CatalogLoaderTexts, EachCauseOfAMainConfigurationNotTakenHasItsOwnWords) {
  using Failure = CatalogLoader::MainConfigFailure;
  // The flag local tells a file read from a folder from one asked of a server, and the same kind
  // of failure may then need other words. The field says holds only the part of the text that
  // marks the cause.
  struct Case {
    Failure failure;
    const char* error;
    bool local;
    std::string says;
  };
  // The cause is picked from the request layer's wording. Both 500 and 503 mean that the server is
  // unavailable, even without a reason phrase after the number; 404 names the missing file, and
  // 403 is told by its number.
  const Case cases[] = {
      {Failure::Request, "Operation timed out after 30000 milliseconds with 0 bytes received", false,
       "Сервер не ответил вовремя"},
      {Failure::Request, "Could not resolve host: content.example", false, "Сервер не найден"},
      {Failure::Request, "Failed to connect to 127.0.0.1 port 9 after 0 ms: Couldn't connect to server", false,
       "Не удалось связаться с сервером"},
      {Failure::Request, "HTTP/1.1 500 Internal Server Error", false, "Сервер сейчас недоступен"},
      {Failure::Request, "HTTP/1.1 503", false, "Сервер сейчас недоступен"},
      {Failure::Request, "HTTP/1.1 404 Not Found", false, "на сервере нет файла настроек каталога"},
      {Failure::Request, "HTTP/1.1 403 Forbidden", false, "(ошибка 403)"},
      {Failure::Request, "SSL certificate problem: self-signed certificate", false, "сертификат сервера не принят"},
      {Failure::Request, "SSL certificate problem: self-signed certificate", true, "сертификат сервера не принят"},
      {Failure::Request, "No such file or directory", true, "в папке с содержимым каталога нет файла"},
      {Failure::Request, CatalogLoader::kUnsafeNameError, false, "записано неверно"},
      {Failure::Empty, "", false, "файл настроек каталога пуст"},
      {Failure::Unreadable, "", false, "повреждён и не читается"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    const std::string text = CatalogLoader::MainConfigNotLoadedText(c.failure, c.error, c.local);
    EXPECT_EQ(text.rfind("Каталог не загружен", 0), 0u) << text;
    EXPECT_NE(text.find(c.says), std::string::npos) << text;
    // The cast matters because isalpha is undefined for negative char values, which UTF-8 Cyrillic
    // bytes can be. In the default C locale only ASCII letters count, so a leaked "HTTP" would be
    // found and the Russian text passes.
    EXPECT_EQ(std::find_if(text.begin(), text.end(), [](char ch) { return std::isalpha(static_cast<unsigned char>(ch)); }),
              text.end())
        << "no English words: " << text;
  }
  // The certificate keeps its own text.
  EXPECT_EQ(CatalogLoader::MainConfigNotLoadedText(Failure::Request, "SSL certificate problem: unable to get local issuer certificate"),
            ServerErrorsHandler::kCatalogCertificateText);
}

TEST_F(CatalogLoaderPass, InstallationAndPackedCompanyConfigurations) {
  // This file lies under the application data path, not among the streaming assets that Pack
  // writes to.
  ASSERT_TRUE(engine::WriteFileAtomic(installation.Path() / "Configs" / "Company.json", "installed"));
  std::string got;
  engine::TaskHandle task = loader->StartTask(loader->LoadConfigFileFromData("Company.json", [&](const std::string& t) { got = t; }));
  StepUntil([&] { return !task.IsRunning(); });
  EXPECT_EQ(got, "installed");
  got.clear();
  task = loader->StartTask(loader->LoadConfigFileFromData("None.json", [&](const std::string& t) { got = t; }));
  StepUntil([&] { return !task.IsRunning(); });
  EXPECT_TRUE(got.empty());
  EXPECT_TRUE(log.Has(LogType::Error, "Error download company config None.json"));

  // No packed company configuration: the hosting page is asked and the timer starts the pass.
  task = loader->StartTask(loader->LoadCompanyConfigFileFromStreamingAsset([&](const std::string& t) { got = t; }));
  StepUntil([&] { return !task.IsRunning(); });
  EXPECT_TRUE(got.empty());
  // The timer is running while the pass is not, so the page still has time to answer first.
  EXPECT_TRUE(loader->loadCatatlogAfterDelay.IsRunning());
  EXPECT_FALSE(loader->IsLoading());
  // Whole-second steps give the timer up to six seconds of world time without real waiting, and
  // the loop stops as soon as the pass begins.
  for (int i = 0; i < 6 && !loader->IsLoading(); ++i) world.Step(1.0f);
  EXPECT_TRUE(loader->IsLoading());
  // No main configuration is served in this test, so the pass also has to reach its end after that
  // download fails.
  StepUntil([&] { return loader->CatalogLoaded && !loader->IsLoading(); });

  // A packed one is kept, and the next pass does not download the main configuration.
  Pack("CompanyConfig.json", R"({"companyName":"Packed"})");
  task = loader->StartTask(loader->LoadCompanyConfigFileFromStreamingAsset([&](const std::string& t) { got = t; }));
  StepUntil([&] { return !task.IsRunning(); });
  EXPECT_EQ(got, R"({"companyName":"Packed"})");
  // The kept text is what makes the next pass skip the download of the main configuration.
  EXPECT_EQ(loader->loadResult, got);
  // Earlier passes have already asked for MainConfig.json, so only requests from this index on are
  // examined.
  const std::size_t before = server.Requests().size();
  loader->LoadCatalog();
  StepUntil([&] { return !loader->IsLoading(); });
  const auto requests = server.Requests();
  ASSERT_GT(requests.size(), before);  // the server configuration at least
  for (std::size_t i = before; i < requests.size(); ++i)
    EXPECT_EQ(requests[i].path.find("MainConfig.json"), std::string::npos) << requests[i].path;
}

TEST_F(CatalogLoaderPass, TheHostingPagesConfigurationStartsThePassAndStopsTheTimer) {
  loader->RequestMainCatalogFromSite();
  EXPECT_TRUE(loader->loadCatatlogAfterDelay.IsRunning());
  loader->loadResult = "given";  // no download of the main configuration
  // An empty answer is logged as an error, yet it still counts as an answer: the timer stops and
  // the pass starts at once.
  loader->SetMainCatalogFromSite("");
  EXPECT_TRUE(log.Has(LogType::Error, "Empty main config from site"));
  EXPECT_FALSE(loader->loadCatatlogAfterDelay.IsRunning());
  EXPECT_TRUE(loader->IsLoading());
  // A start is ignored while a pass is running, so the first one has to end before the page hands
  // over another configuration.
  StepUntil([&] { return !loader->IsLoading(); });
  loader->SetMainCatalogFromSite(R"({"companyName":"From the page"})");
  // The new name is in force as soon as the call returns, with no frame stepped in between.
  EXPECT_EQ(loader->CompanyName(), "From the page");
  StepUntil([&] { return !loader->IsLoading(); });
}

TEST_F(CatalogLoaderPass, LocalCopiesByDateRewrittenAndTheMainConfigurationSaved) {
  // With neither copy present the result is empty, with one it is that copy's path, and with both
  // it is the path of the newer one.
  EXPECT_EQ(loader->CompareDate("x.json"), "");
  Pack("x.json", "packed");
  EXPECT_EQ(loader->CompareDate("x.json"), (assets.Path() / "Configs/x.json").string());
  ASSERT_TRUE(loader->RewriteNotCorrectConfig("x.json", "rewritten"));
  // The two files are written within moments of each other, so the packed one is set back an hour
  // to leave no doubt which is newer.
  std::filesystem::last_write_time(assets.Path() / "Configs/x.json",
                                   std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  EXPECT_EQ(loader->CompareDate("x.json"), (data.Path() / "Configs/x.json").string());
  EXPECT_EQ(engine::ReadTextFile(data.Path() / "Configs/x.json"), "rewritten");
  EXPECT_FALSE(loader->RewriteNotCorrectConfig("../x.json", "out"));
  // Configs/../x.json would resolve to x.json directly in the data folder, so that is where a
  // leaked write would show.
  EXPECT_FALSE(std::filesystem::exists(data.Path() / "x.json"));

  loader->mainConfig->companyName = "Saved";
  ASSERT_TRUE(loader->SaveMainConfigToPersistanceDataPath());
  // A fresh object is filled from the saved file, so the name can come only from the disk and not
  // from the loader's memory.
  MainConfig read;
  read.ParsFromJson(engine::ReadTextFile(data.Path() / "Configs/MainConfig.json").value_or(""));
  EXPECT_EQ(read.companyName, "Saved");
}

TEST_F(CatalogLoaderPass, ShowingACatalogLoadsItWhenNeededAndCallsBack) {
  Pack("a.json", CatalogFile("Кухни", "stool"));
  LoadCatalog hidden;
  hidden.name = "A";
  hidden.id = 7;
  hidden.path = "a.json";
  hidden.visible = false;
  // Both entries share the id and the file. Only the name and the visible mark differ, which keeps
  // the outcomes comparable.
  LoadCatalog shown = hidden;
  shown.name = "V";
  shown.visible = true;
  loader->currentCatalogs = {hidden, shown};
  std::vector<std::string> calls;
  auto run = [&](engine::Task task) {
    engine::TaskHandle handle = loader->StartTask(std::move(task));
    StepUntil([&] { return !handle.IsRunning(); });
  };
  // Records the mark as the callback sees it, so "A shown" proves that the entry was made visible
  // before the caller was told.
  auto called = [&](const LoadCatalog& lc) { calls.push_back(lc.name + (lc.visible ? " shown" : " hidden")); };
  run(loader->SetCatalogVisibleCoroutine("V", false, called));  // already visible: nothing
  run(loader->SetCatalogVisibleCoroutine("A", false, called));  // not loaded, asked hidden: nothing
  EXPECT_TRUE(calls.empty());
  run(loader->SetCatalogVisibleCoroutine("A", true, called));
  EXPECT_EQ(calls, (std::vector<std::string>{"A shown"}));
  EXPECT_TRUE(loader->currentCatalogs[0].loaded);
  // The loop further down would pass without checking anything if the registry were empty.
  ASSERT_FALSE(registry->Catalogs().empty());
  // Loaded but hidden again (by the entry's own mark): shown, with its registry catalogs.
  loader->currentCatalogs[0].visible = false;
  for (Catalog* catalog : registry->Catalogs()) catalog->SetVisible(false);
  // This form takes the entry itself instead of a name. The catalog is already loaded, so the call
  // has only to show it and to report back.
  run(loader->SetCatalogVisibleCoroutine(loader->currentCatalogs[0], true, called));
  EXPECT_EQ(calls.size(), 2u);
  for (Catalog* catalog : registry->Catalogs()) EXPECT_TRUE(catalog->visible);

  // A texture catalog not loaded loads; a loaded one is marked visible.
  Pack("t.json", R"({"textures":[{"name":"Дуб"}]})");
  LoadCatalog textures;
  textures.name = "T";
  textures.path = "t.json";
  loader->texutresCatalogs = {textures};
  // The argument is a separate copy of the entry. The next check reads the loader's own list, so
  // the loader must have found its entry from that copy.
  run(loader->SetTexturesCatalogVisible(textures));
  EXPECT_TRUE(loader->texutresCatalogs[0].loaded);
}

// Appends one flag for each configuration handed over, so the length counts the deliveries and the
// values show their order.
struct Features : IFunctionalitySettings {
  std::vector<bool> smartHome;
  void SetConfig(const FunctionalityConfig& config) override { smartHome.push_back(config.smartHome); }
};

TEST_F(CatalogLoaderPass, EveryMainConfigurationTakenInHandsItsFeatureFlagsOn) {
  // The provider set below refers to this local, and TearDown does not clear that provider. The
  // reset at the end of the test must therefore be reached, so an early return from an ASSERT has
  // no place here.
  Features features;
  Provider<IFunctionalitySettings>::Set([&]() -> IFunctionalitySettings* { return &features; });
  loader->SetLoadedCOnfig("");  // an empty text changes nothing
  loader->SetLoadedCOnfig(R"({"functionalityConfig":)");  // nor does one that does not read
  EXPECT_TRUE(features.smartHome.empty());
  loader->SetLoadedCOnfig(R"({"functionalityConfig":{"smartHome":true}})");
  // The page's text says nothing about features, so the second delivery repeats the true read
  // before it and does not fall back to a default.
  loader->SetMainCatalogFromSite(R"({"companyName":"Page"})");  // the flags read over stay
  EXPECT_EQ(features.smartHome, (std::vector<bool>{true, true}));
  StepUntil([&] { return !loader->IsLoading(); });

  // A configuration asset set with the scene: its flags go out at start.
  auto asset = std::make_shared<CompanyConfig>();
  asset->companyConfig.companyName = "Built in";
  asset->companyConfig.functionalityConfig.smartHome = false;
  engine::SceneObject* object = engine::SceneObject::Create("SecondScene");
  object->SetActive(false);
  engine::Object::DestroyImmediate(&loader->GetSceneObject());
  // Added while its object is inactive, so that companyConfigMobile is in place before the
  // component wakes.
  CatalogLoader* second = object->AddComponent<CatalogLoader>();
  second->companyConfigMobile = asset;
  object->SetActive(true);
  // The name can be read right after activation, while the flags are checked only after a frame,
  // because they go out at start.
  EXPECT_EQ(second->CompanyName(), "Built in");
  world.Step(1.0f / 60);
  EXPECT_EQ(features.smartHome, (std::vector<bool>{true, true, false}));
  Provider<IFunctionalitySettings>::Set(nullptr);
}

}  // namespace
}  // namespace DuduverudIzeriv

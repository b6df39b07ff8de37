/*
 * Runs the whole program inside the test process through interior::RunApplication and judges it by
 * its return code, its log and the files it leaves. Where the reading of options is the point,
 * interior::ParseOptions is called alone and its result or error text is checked. Runs that keep
 * data get the fixture's temporary folder as --data-dir, so settings and logs land there. The data
 * path, the content root, the colour space and the settings store outlive a single run, so the
 * tests put them back or check that the run did. The codes seen here are 0 for a good run, 1 for
 * an unwritten screenshot, 2 for refused options and 4 for an unreadable project.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/lib/Application.h"
#include "app/lib/ContentRoot.h"
#include "net/HttpConfigController.h"
#include "core/app/AppInstaller.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "engine/core/SettingsStore.h"
#include "engine/gfx/QualitySettings.h"
#include "engine/scene/World.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "engine/render/Texture2D.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

class Application : public ::testing::Test {
 protected:
  // The body runs before the member dir is destroyed, so the path is cleared while its folder
  // still exists and the next test does not inherit it.
  ~Application() override { engine::Paths::SetPersistentDataPath({}); }
  testing_support::TempDir dir;
};

TEST_F(Application, RunsFramesAndCreatesDataFiles) {
  // Made before the run, since it has to be listening while the run logs.
  testing_support::LogCapture logs;
  EXPECT_EQ(interior::RunApplication({"--frames", "5", "--data-dir", dir.Path().string()}), 0);
  EXPECT_TRUE(std::filesystem::exists(dir / "settings.sqlite"));
  EXPECT_TRUE(std::filesystem::exists(dir / "Logs" / "engine.log"));
  EXPECT_TRUE(logs.Has(engine::LogType::Log, "after 5 frames"));
}

TEST_F(Application, HeadlessScreenshotWritesWhatTheMainCameraSees) {
  testing_support::LogCapture logs;
  // The test does not create "shots": the run has to make the missing folder itself.
  const auto file = dir / "shots" / "frame.png";
  EXPECT_EQ(interior::RunApplication({"--headless", "--frames", "2", "--screenshot", file.string(), "--data-dir",
                                      dir.Path().string()}),
            0);
  std::ifstream f(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(f)), {});
  // The 2x2 size is only a start, as LoadImage takes the size of the decoded picture. A missing
  // file gives empty bytes and stops the test at the load, before sizes are compared.
  engine::Texture2D image(2, 2);
  ASSERT_TRUE(image.LoadImage(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())));
  EXPECT_EQ(image.GetWidth(), 1920);
  EXPECT_EQ(image.GetHeight(), 1080);
  EXPECT_TRUE(logs.Has(engine::LogType::Log, "after 2 frames"));

  // A file name that cannot be written fails the run with the reason logged.
  logs.Clear();
  // The path given is an existing folder, which cannot be opened as a picture file. The log was
  // cleared first, so the error found below belongs to this run.
  EXPECT_EQ(interior::RunApplication({"--headless", "--screenshot", dir.Path().string(), "--data-dir",
                                      dir.Path().string()}),
            1);
  EXPECT_TRUE(logs.Has(engine::LogType::Error, "The screenshot could not be written"));
}

TEST_F(Application, AHeadlessRunOfManyFramesDrawsTheLightAWindowShows) {
  // The sun's shadow of the default room's right wall on its floor, as in a window: headless
  // runs of many frames (the scripted ones) draw the same picture. The quality level is the one
  // chosen before, as in a window: a measurement of a slow machine's first seconds would step down
  // to a level without shadows while the frames still run.
  {
    // The inner scope lets go of this store before the run opens the same file, and Save has put
    // the value on disk by then.
    auto store = engine::SettingsStore::Open(dir / "settings.sqlite");
    ASSERT_TRUE(store->SetInt("AutoQuality", 1));
    store->Save();
  }
  const auto file = dir / "frame.png";
  ASSERT_EQ(interior::RunApplication({"--headless", "--frames", "8", "--screenshot", file.string(), "--data-dir",
                                      dir.Path().string()}),
            0);
  std::ifstream f(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(f)), {});
  engine::Texture2D image(2, 2);
  ASSERT_TRUE(image.LoadImage(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())));
  // Mean of r + g + b over each fourth pixel in both directions, with x1 and y1 left out; for
  // channels of 0 to 1 it lies between 0 and 3. The lit patch, 800 to 960 by 620 to 680, gives 40
  // * 15 = 600 samples.
  auto brightness = [&](int x0, int y0, int x1, int y1) {
    float sum = 0;
    int n = 0;
    for (int y = y0; y < y1; y += 4)
      for (int x = x0; x < x1; x += 4, ++n) {
        const engine::Color c = image.GetPixel(x, y);
        sum += c.r + c.g + c.b;
      }
    return sum / static_cast<float>(n);
  };
  // A gap of 0.6 in the sum is 0.2 per channel on average. The patches are pixel positions in the
  // 1920x1080 picture, so a change of picture size, start camera or default room moves what they
  // cover.
  EXPECT_GT(brightness(800, 620, 960, 680), brightness(1060, 600, 1140, 660) + 0.6f) << "the floor lit and in shadow";
}

TEST_F(Application, BadOptionsAreRefused) {
  struct Case {
    std::vector<std::string> args;
  };
  // Options lacking a value stand beside values of the wrong kind or range: 70000 is above the
  // highest port, 65535, and a peer port of 0 is refused although --bake-host takes 0.
  const Case cases[] = {{{"--frames"}}, {{"--frames", "ten"}}, {{"--frames", "-1"}}, {{"--bogus"}}, {{"--data-dir"}},
                        {{"--screenshot"}}, {{"--screenshot", ""}}, {{"--content"}}, {{"--content", ""}},
                        {{"--content", "/no/such/content/folder"}}, {{"--content", "ftp://127.0.0.1/content"}},
                        {{"--bake-host"}}, {{"--bake-host", "port"}}, {{"--bake-host", "70000"}},
                        {{"--bake-peer-port", "0"}}, {{"--bake-peer-root", ""}},
                        {{"--bake-server", "file:///tmp/listener"}}, {{"--color-space"}}, {{"--color-space", "srgb"}},
                        {{"--trust-ca"}}, {{"--trust-ca", ""}}, {{"--trust-ca", "/no/such/certificate.pem"}},
                        {{"--self-test"}}, {{"--self-test", ""}}, {{"--shop-action"}},
                        {{"--shop-action", "KwemShop.Bogus"}}, {{"--shop-action", ""}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.front() + (c.args.size() > 1 ? " " + c.args[1] : ""));
    // A copy, because the cases are const and two options get a data folder put in front:
    // {"--content", X} becomes {"--data-dir", dir, "--content", X}. The trace above still shows
    // the case as written.
    std::vector<std::string> args = c.args;
    // A root that is refused is refused after the data folder is set up: that one is the test's.
    if (args.size() > 1 && (args.front() == "--content" || args.front() == "--trust-ca")) args.insert(args.begin(), {"--data-dir", dir.Path().string()});
    EXPECT_EQ(interior::RunApplication(args), 2);
  }
  EXPECT_EQ(DuduverudIzeriv::HttpConfigController::ContentRoot(), "") << "a refused root leaves the addresses alone";
}

TEST_F(Application, TheShopActionsAreReadInTheirOrder) {
  std::string error;
  // A repeated --shop-action adds to the list instead of replacing the earlier one, and the order
  // of the command line is kept.
  const auto options = interior::ParseOptions(
      {"--shop-action", "KwemShop.TestPrice", "--shop-action", "NRXShop.TestLoadArticlesAndPrices"}, error);
  ASSERT_TRUE(options) << error;
  EXPECT_EQ(options->shopActions, (std::vector<std::string>{"KwemShop.TestPrice", "NRXShop.TestLoadArticlesAndPrices"}));
}

TEST_F(Application, TheBakingOptionsAreRead) {
  std::string error;
  // 31001 differs from the default of 31000 checked below, so a port that was read but dropped
  // would show. The server address keeps its closing slash, unlike a content root.
  const auto options = interior::ParseOptions({"--bake-host", "0", "--bake-peer-port", "31001", "--bake-peer-root",
                                               "/srv/peer", "--bake-server", "https://host.example/server/"},
                                              error);
  ASSERT_TRUE(options) << error;
  EXPECT_EQ(options->bakeHost, 0);
  EXPECT_EQ(options->bakePeerPort, 31001);
  EXPECT_EQ(options->bakePeerRoot, "/srv/peer");
  EXPECT_EQ(options->bakeServer, "https://host.example/server/");
  // An empty command line is valid and yields the defaults.
  const auto plain = interior::ParseOptions({}, error);
  ASSERT_TRUE(plain);
  EXPECT_FALSE(plain->bakeHost) << "not a baking host unless asked";
  EXPECT_EQ(plain->bakePeerPort, 31000);
}

TEST_F(Application, TheRenderOnlyOptionsAreReadAndTheirWrongValuesRefused) {
  std::string error;
  // "-5,1.5,-4.25" starts with a dash and is still taken as the option's value, split into x, y
  // and z. The last word belongs to no option and goes to the arguments as the project.
  const auto options = interior::ParseOptions({"--render", "out.png", "--render-size", "800x600", "--render-quality", "3",
                                               "--render-panorama", "-5,1.5,-4.25", "room.qzx"},
                                              error);
  ASSERT_TRUE(options) << error;
  EXPECT_EQ(options->render.picture, "out.png");
  EXPECT_EQ(options->render.width, 800);
  EXPECT_EQ(options->render.height, 600);
  EXPECT_EQ(options->render.quality, 3);
  ASSERT_TRUE(options->render.panoramaAt);
  EXPECT_FLOAT_EQ(options->render.panoramaAt->x, -5.0f);
  EXPECT_FLOAT_EQ(options->render.panoramaAt->z, -4.25f);
  EXPECT_EQ(options->arguments, std::vector<std::string>{"room.qzx"});
  // The server's own form of a size is read as well.
  const auto star = interior::ParseOptions({"--render", "out.png", "--render-size", "4096*2048", "room.qzx"}, error);
  ASSERT_TRUE(star) << error;
  EXPECT_EQ(star->render.width, 4096);
  struct Case {
    std::vector<std::string> args;
  };
  // Each later case breaks one thing and names a project, so the missing project cannot be the
  // cause. Quality 3 passes above and 4 does not; a size needs two sides, neither zero nor 99999;
  // a panorama point needs three finite numbers, and "nan" is refused though number parsers
  // commonly accept it.
  const Case cases[] = {{{"--render", "out.png"}},  // no project to draw
                        {{"--render"}},
                        {{"--render", "out.png", "--render-size", "800", "p.qzx"}},
                        {{"--render", "out.png", "--render-size", "0x600", "p.qzx"}},
                        {{"--render", "out.png", "--render-size", "99999x600", "p.qzx"}},
                        {{"--render", "out.png", "--render-quality", "4", "p.qzx"}},
                        {{"--render", "out.png", "--render-quality", "high", "p.qzx"}},
                        {{"--render", "out.png", "--render-panorama", "1,2", "p.qzx"}},
                        {{"--render", "out.png", "--render-panorama", "1,nan,2", "p.qzx"}}};
  for (const Case& c : cases) {
    // With more than three words the label is the faulty option and its value, such as
    // "--render-size 800". The first two cases both show as "--render".
    SCOPED_TRACE(c.args.size() > 3 ? c.args[2] + " " + c.args[3] : c.args.front());
    EXPECT_FALSE(interior::ParseOptions(c.args, error));
  }
}

TEST_F(Application, TheRenderWorkerOptionStandsAlone) {
  std::string error;
  // The test makes no folder "/c": reading the options does not look for it, and a missing root is
  // refused later, when the program runs.
  const auto worker = interior::ParseOptions({"--render-worker", "--content", "/c"}, error);
  ASSERT_TRUE(worker) << error;
  EXPECT_TRUE(worker->renderWorker);
  EXPECT_FALSE(worker->render.Wanted());
  EXPECT_FALSE(interior::ParseOptions({}, error)->renderWorker);
  // Its orders come from its input: a picture or a project of the command line is refused.
  EXPECT_FALSE(interior::ParseOptions({"--render-worker", "room.qzx"}, error));
  // Checked before the next call, which is handed the same string. The message has to name the
  // option so that the user knows which one conflicts.
  EXPECT_NE(error.find("--render-worker"), std::string::npos) << error;
  EXPECT_FALSE(interior::ParseOptions({"--render-worker", "--render", "out.png", "room.qzx"}, error));
}

// A render-only run of a project file that is not a project ends at once with its code.
TEST_F(Application, ARenderOfAnUnreadableProjectEndsWithItsCode) {
  const std::filesystem::path project = dir / "broken.qzx";
  // The unnamed stream is closed at the end of this statement, so the text is on disk before the
  // run reads it.
  std::ofstream(project) << "not a project";
  testing_support::LogCapture logs;
  EXPECT_EQ(interior::RunApplication({"--data-dir", dir.Path().string(), "--render", (dir / "out.png").string(),
                                      project.string()}),
            4);
  EXPECT_FALSE(std::filesystem::exists(dir / "out.png"));
  // A project that does not exist ends with the same code as one that cannot be read.
  EXPECT_EQ(interior::RunApplication({"--data-dir", dir.Path().string(), "--render", (dir / "out.png").string(),
                                      (dir / "missing.qzx").string()}),
            4);
}

// The colour space is chosen at start (gamma unless asked) and the sun takes its preset by it.
TEST_F(Application, TheColourSpaceOptionChoosesTheSunsColourSpaceForTheRun) {
  // Linear comes first, so a colour space left over from it would show in the runs that follow.
  for (const char* space : {"linear", "gamma", ""}) {
    SCOPED_TRACE(space);
    testing_support::LogCapture logs;
    std::vector<std::string> args{"--headless", "--frames", "2", "--data-dir", dir.Path().string()};
    // The option is added only for a non-empty name; without it the run has to log its default,
    // Gamma.
    if (*space) args.insert(args.end(), {"--color-space", space});
    EXPECT_EQ(interior::RunApplication(args), 0);
    EXPECT_TRUE(logs.Has(engine::LogType::Log,
                         std::string("Current Color Space: ") + (std::string(space) == "linear" ? "Linear" : "Gamma")));
    EXPECT_EQ(engine::QualitySettings::GetActiveColorSpace(), engine::ColorSpace::Gamma) << "back to gamma after the run";
  }
}

TEST_F(Application, AContentRootFolderIsReadDirectlyAndAnAddressNamesTheServer) {
  std::string error;
  ASSERT_TRUE(interior::ApplyContentRoot(dir.Path().string(), error)) << error;
  // Compared in canonical form because the temporary folder may be reached through a symbolic
  // link, which the root resolves.
  EXPECT_EQ(engine::Paths::StreamingAssetsPath(), std::filesystem::canonical(dir.Path()));
  EXPECT_EQ(DuduverudIzeriv::HttpConfigController::ContentRoot(), "file://" + std::filesystem::canonical(dir.Path()).string());
  // The loaded configuration takes both its addresses from the applied root.
  const auto config = DuduverudIzeriv::HttpConfigController::LoadConfigAsset();
  EXPECT_EQ(config->resourcesServerAddress, "file://" + std::filesystem::canonical(dir.Path()).string());
  EXPECT_EQ(config->serverAddress, config->resourcesServerAddress);
  // A new root replaces the folder without a reset between them, and its closing slash is dropped.
  ASSERT_TRUE(interior::ApplyContentRoot("https://content.example/demo/", error)) << error;
  EXPECT_EQ(DuduverudIzeriv::HttpConfigController::ContentRoot(), "https://content.example/demo");
  // The fixture clears only the data path, so the content root has to be reset here.
  interior::ResetContentRoot();
  EXPECT_EQ(DuduverudIzeriv::HttpConfigController::ContentRoot(), "");
  EXPECT_NE(DuduverudIzeriv::HttpConfigController::LoadConfigAsset()->resourcesServerAddress.rfind("file://", 0), 0u);
}

TEST_F(Application, DamagedSettingsFileIsMovedAsideAndProgramStarts) {
  {
    // The scope closes the file, so the whole text is written before the program opens it.
    std::ofstream f(dir / "settings.sqlite", std::ios::binary);
    f << "this is not a database, and it must not be overwritten";
  }
  testing_support::LogCapture logs;
  EXPECT_EQ(interior::RunApplication({"--frames", "1", "--data-dir", dir.Path().string()}), 0);
  EXPECT_TRUE(logs.Has(engine::LogType::Error));
  int moved = 0;
  // The moved file's name has a varying end, so it is found by its prefix. Its text must be
  // unchanged, and the count shows that exactly one copy was made.
  for (const auto& e : std::filesystem::directory_iterator(dir.Path()))
    if (e.path().filename().string().rfind("settings.sqlite.damaged-", 0) == 0) {
      std::ifstream f(e.path(), std::ios::binary);
      std::string text((std::istreambuf_iterator<char>(f)), {});
      EXPECT_EQ(text, "this is not a database, and it must not be overwritten");
      ++moved;
    }
  EXPECT_EQ(moved, 1);
}

TEST_F(Application, ASettingsProblemIsShownInOneToast) {
  struct Case {
    const char* name;
    bool damaged;
  };
  for (const Case& c : {Case{"damaged", true}, Case{"sound", false}}) {
    SCOPED_TRACE(c.name);
    // A folder for each case: the sound one must not meet the damaged file or what was moved aside
    // from it.
    testing_support::TempDir data;
    if (c.damaged) {
      std::ofstream f(data / "settings.sqlite", std::ios::binary);
      f << "this is not a database";
    }
    testing_support::LogCapture logs;
    engine::World world;
    // Opening a damaged file still gives a store to work with; the problem is told to the user by
    // the next call.
    engine::Settings::SetStore(engine::SettingsStore::Open(data / "settings.sqlite"));
    DuduverudIzeriv::ShowSettingsProblem();
    // Asks without creating a manager, so the sound case may find none at all, which counts as no
    // toast.
    engine::ui::DialogManager* manager = engine::ui::DialogManager::InstanceOrNull();
    if (c.damaged) {
      ASSERT_NE(manager, nullptr);
      // The size is asserted first, since front() of an empty list is undefined.
      ASSERT_EQ(manager->Toasts().size(), 1u);
      // The text says that the settings file is damaged and the settings were reset.
      EXPECT_EQ(manager->Toasts().front().text, "Файл настроек повреждён, настройки сброшены");
    } else {
      EXPECT_TRUE(manager == nullptr || manager->Toasts().empty());
    }
    // The store is shared by the whole process, so it is taken out before this round's folder is
    // destroyed.
    engine::Settings::SetStore(nullptr);
  }
}

}  // namespace

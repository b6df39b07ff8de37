// The view's camera menu while a company's logo and its «Сменить компанию» show at the top right
// (the demo factory's companies root whose application configuration allows changing the company,
// «Демо Gravo» chosen): «Снимок» opens the screenshot panel down the right edge, and the camera
// menu, closed and opened, stays wholly visible beside it, inside the window, with neither lying
// over the other nor over the change-company button; with no VR viewer on this desktop it offers
// no «Режим VR».

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"
#include "tests/support/TempDir.h"
#include "tools/demo_server/lib/DemoServer.h"

namespace {

using namespace std::chrono_literals;

struct WindowSize {
  int width, height;
};

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// The shown box whose path is `path` exactly, or null.
const person::UiBox* ShownAt(const person::UiBoxes& boxes, const std::string& path) {
  for (const person::UiBox& b : boxes.boxes)
    if (b.path == path && !b.Seen().Empty()) return &b;
  return nullptr;
}

// The shown text `text` under the path `within`, or null.
const person::UiBox* TextIn(const person::UiBoxes& boxes, const std::string& text, const std::string& within) {
  for (const person::UiBox* t : boxes.Texts())
    if (t->text == text && StartsWith(t->path, within) && !t->Seen().Empty()) return t;
  return nullptr;
}

constexpr const char* kCameraMenu = "ScreenFrameCanvas/CameraPanel/CameraMenu";
// The screenshot panel's first section, «Снимок экрана» and its button (a guest sees only that).
constexpr const char* kShotPanel = "RendersCanvas/ScreenshotPanel/Shot";

// What of the camera menu, the screenshot panel and the change-company button runs into another of
// them or out of the window: one line each.
std::vector<std::string> Faults(const person::UiBoxes& boxes, const person::Box& window) {
  std::vector<std::string> faults;
  const person::UiBox* menu = ShownAt(boxes, kCameraMenu);
  const person::UiBox* panel = ShownAt(boxes, kShotPanel);
  const person::UiBox* change = TextIn(boxes, "Сменить компанию", "PricesCanvas/CompanyLogo/");
  if (!menu) faults.push_back("the camera menu is not shown");
  if (!panel) faults.push_back("the screenshot panel is not shown");
  if (!change) faults.push_back("«Сменить компанию» is not shown");
  if (!menu || !panel || !change) return faults;
  for (const person::UiBox* b : {menu, panel, change})
    if (!b->Seen().Inside(window)) faults.push_back("out of the window: " + person::Describe(*b));
  if (menu->Seen().Overlaps(panel->Seen())) faults.push_back(person::Describe(*menu) + "\n    under " + person::Describe(*panel));
  if (menu->Seen().Overlaps(change->Seen())) faults.push_back(person::Describe(*menu) + "\n    under " + person::Describe(*change));
  // Nothing drawn over the camera menu's controls and texts, or over the panel's.
  for (const person::Overlap& c : person::Covered(boxes))
    if (StartsWith(c.a->path, "ScreenFrameCanvas/CameraPanel/") || StartsWith(c.a->path, kShotPanel))
      faults.push_back(person::Describe(*c.a) + "\n    covered by " + person::Describe(*c.b));
  return faults;
}

std::string Join(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += "\n  " + l;
  return out;
}

class CompanyCameraMenuPersonTest : public ::testing::TestWithParam<WindowSize> {};

TEST_P(CompanyCameraMenuPersonTest, TheCameraMenuStaysClearOfTheScreenshotPanelUnderTheChangeCompanyButton) {
  const WindowSize size = GetParam();
  if (const std::string why = person::PersonSession::Unavailable(); !why.empty()) GTEST_SKIP() << why;
  const std::filesystem::path content = person::PersonSession().ContentDir();
  ASSERT_FALSE(content.empty());
  // A copy of the companies root whose main configuration offers the change of company.
  testing_support::TempDir root, serverData;
  std::filesystem::copy(content / "Companies", root.Path() / "Companies", std::filesystem::copy_options::recursive);
  const std::filesystem::path mainConfig = root.Path() / "Companies" / "DirazuvudOzezavo" / "CatalogsJson" / "MainConfig.json";
  nlohmann::json config = nlohmann::json::parse(std::ifstream(mainConfig));
  config["appConfig"] = {{"inited", true}, {"multiCatalogs", true}};
  std::ofstream(mainConfig, std::ios::trunc) << config.dump();
  demo_server::DemoServerOptions serverOptions;
  serverOptions.content = root.Path() / "Companies";
  serverOptions.data = serverData.Path();
  demo_server::DemoServer server(serverOptions);
  std::string error;
  ASSERT_TRUE(server.Start(error)) << error;
  person::SessionOptions options;
  options.screenWidth = size.width;
  options.screenHeight = size.height;
  options.args = {"--content", server.Url(), "--trust-ca", server.CaFile().string()};
  options.readyText = "Подтвердить";
  person::PersonSession session(options);
  ASSERT_TRUE(session.Start(error)) << error;
  const std::string shot = std::to_string(size.width) + "x" + std::to_string(size.height);
  const person::Box window{0, 0, session.ScreenWidth(), session.ScreenHeight()};

  ASSERT_TRUE(person::ChooseCompanyAndOpenCatalog(session, "Демо Gravo", "Кухни Gravo", "Модули Gravo")) << session.Log();
  ASSERT_TRUE(session.WaitForText("Сменить компанию", 30s)) << "the change-company button";
  ASSERT_TRUE(session.WaitForText("Камера", 30s)) << "the view's camera menu";

  // «Снимок»: the screenshot panel down the right edge.
  ASSERT_TRUE(person::ClickRightmostText(session, "Снимок"));
  ASSERT_TRUE(session.WaitForText("Снимок экрана", 20s)) << "the screenshot panel";
  session.WaitFrames(10);
  if (session.Boxes().FindText("Необходима авторизация")) {
    ASSERT_TRUE(session.ClickText("Нет"));
    session.WaitFrames(10);
  }
  person::WaitUntilStill(session, [](const person::UiBoxes& b) { return ShownAt(b, kShotPanel); });
  const person::UiBoxes closed = session.Boxes();
  session.Screenshot(session.WorkDir() / ("camera-menu-" + shot + ".png"));
  std::vector<std::string> faults = Faults(closed, window);
  EXPECT_TRUE(faults.empty()) << "the camera menu closed:" << Join(faults);

  // The camera menu opened by its handle: its rows stay clear of the panel too.
  const person::UiBox* handle = TextIn(closed, "Камера", kCameraMenu);
  ASSERT_NE(handle, nullptr) << "the camera menu's handle";
  session.Click(handle->Seen().CenterX(), handle->Seen().CenterY());
  session.WaitForBoxes([](const person::UiBoxes& b) { return TextIn(b, "Показать объект", kCameraMenu) != nullptr; },
                       10s);
  person::WaitUntilStill(session, [](const person::UiBoxes& b) { return ShownAt(b, kCameraMenu); });
  const person::UiBoxes open = session.Boxes();
  session.Screenshot(session.WorkDir() / ("camera-menu-open-" + shot + ".png"));
  ASSERT_NE(TextIn(open, "Показать объект", kCameraMenu), nullptr) << "the camera menu's rows";
  EXPECT_EQ(TextIn(open, "Режим VR", kCameraMenu), nullptr) << "no VR viewer on this desktop: the menu offers no VR";
  faults = Faults(open, window);
  EXPECT_TRUE(faults.empty()) << "the camera menu open:" << Join(faults);

  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, CompanyCameraMenuPersonTest,
                         ::testing::Values(WindowSize{1280, 720}, WindowSize{1600, 900}),
                         [](const ::testing::TestParamInfo<WindowSize>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace

// «Демо Vanta» as a person reaches it in the program's window: the program started against the
// demo server serving the demo content's company root, «Демо Vanta» chosen and confirmed, its
// catalog opened, «ПНДМ-600» placed in the room, and «Смета» showing it at the factory's price
// list price (4700; the card shows the same); the colour aliases were read without a complaint.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "tests/person/PersonSession.h"
#include "tests/support/TempDir.h"
#include "tools/demo_server/lib/DemoServer.h"

namespace {

using namespace std::chrono_literals;

TEST(VantaPersonTest, TheCompanyIsChosenItsModulePlacedAndTheEstimateShowsThePriceListsPrice) {
  if (const std::string why = person::PersonSession::Unavailable(); !why.empty()) GTEST_SKIP() << why;
  const std::filesystem::path content = person::PersonSession().ContentDir();
  ASSERT_FALSE(content.empty());
  testing_support::TempDir serverData;
  demo_server::DemoServerOptions serverOptions;
  serverOptions.content = content / "Companies";
  serverOptions.data = serverData.Path();
  demo_server::DemoServer server(serverOptions);
  std::string error;
  ASSERT_TRUE(server.Start(error)) << error;

  person::SessionOptions options;
  options.screenWidth = 1600;
  options.screenHeight = 900;
  options.args = {"--content", server.Url(), "--trust-ca", server.CaFile().string()};
  person::PersonSession session(options);
  ASSERT_TRUE(session.Start(error)) << error;

  // The company choice: «Демо Vanta», then «Подтвердить».
  ASSERT_TRUE(session.WaitForText("Демо Vanta", 120s)) << session.Log();
  ASSERT_TRUE(session.ClickText("Демо Vanta"));
  session.WaitFrames(10);
  ASSERT_TRUE(session.ClickText("Подтвердить"));
  ASSERT_TRUE(session.WaitForText("Кухни Vanta", 60s)) << session.Log();
  session.Screenshot(session.WorkDir() / "vanta-chosen.png");

  // Its catalog, its module placed in the middle of the room.
  ASSERT_TRUE(session.ClickText("Кухни Vanta"));
  ASSERT_TRUE(session.WaitForText("ПНДМ-600", 30s));
  ASSERT_TRUE(session.ClickText("ПНДМ-600"));
  session.WaitFrames(30);
  const person::Box window = session.Window();
  session.Click(window.w / 2, window.h / 2 + 60);
  session.WaitFrames(60);
  session.Screenshot(session.WorkDir() / "vanta-placed.png");

  // «Смета»: the module's row at the price list's price.
  ASSERT_TRUE(session.ClickText("Смета"));
  ASSERT_TRUE(session.WaitForText("Итого по смете", 30s));
  EXPECT_TRUE(session.WaitForText("4700 руб.", 30s)) << "the estimate's total";
  session.Screenshot(session.WorkDir() / "vanta-estimate.png");
  EXPECT_FALSE(session.LogContains("colour aliases")) << session.Log();
  EXPECT_TRUE(session.LogContains("catalog DemoVanta of Демо Vanta set"));
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

}  // namespace

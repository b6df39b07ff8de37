/*
 * Covers the string, address and device helpers of Utils. Most tests are tables of inputs and
 * expected results that need no scene. The address tests replace the shared urlOpener with a
 * recorder, so nothing is launched, and reset it at the end. The device test drives a simulated
 * screen and steps the world after each change before reading it.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/utils/Utils.h"
#include "engine/input/InputDriver.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "tests/support/LogCapture.h"

namespace {

using DuduverudIzeriv::Utils;

TEST(UtilsNames, NamesFromAddressesAndPaths) {
  struct Case {
    const char* input;
    const char* name;
  };
  // The name starts after the last slash of either kind, so a trailing slash gives an empty name
  // and text without one comes back whole.
  const Case names[] = {{"a/b/c.png", "c.png"}, {"a\\b\\c.png", "c.png"}, {"a/b/", ""}, {"", ""}, {"plain", "plain"},
                        {"http://x/a\\b.png", "b.png"}};
  for (const Case& c : names) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(Utils::GetNameFromUrl(c.input), c.name);
  }
  // A plain path is returned unchanged, folders included. An address gives only its last path
  // segment, with the query dropped and percent codes decoded as UTF-8; a bare host has no segment
  // and gives an empty name.
  const Case files[] = {{"textures/oak.png", "textures/oak.png"},
                        {"https://cdn.example.com/tex/dark%20oak.png?v=3", "dark oak.png"},
                        {"file:///home/u/%D0%B4%D1%83%D0%B1.jpg", "дуб.jpg"},
                        {"https://cdn.example.com", ""}};
  for (const Case& c : files) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(Utils::GetFilenameFromURL(c.input), c.name);
  }
}

TEST(UtilsNames, PatternsAndPlatformSuffix) {
  // Only one occurrence is removed, so a doubled suffix leaves one behind.
  EXPECT_EQ(Utils::RemovePattern("sofa_android_android", "_android"), "sofa_android");
  EXPECT_EQ(Utils::RemovePattern("sofa", "_ios"), "sofa");
  EXPECT_EQ(Utils::GetPlatformName(), "android");
  EXPECT_EQ(Utils::GetNameWhioutPlatform("chair_android.bundle"), "chair.bundle");
  EXPECT_TRUE(Utils::IsFileForCurrentPlatform("chair_android.bundle"));
  EXPECT_FALSE(Utils::IsFileForCurrentPlatform("chair_ios.bundle"));
  EXPECT_TRUE(Utils::IsMobile());
}

TEST(UtilsNames, StringKeyValues) {
  const std::map<std::string, std::string> d{{"a", "1"}, {"b", ""}};
  // A null map gives false, whereas a missing key and an empty value both give true.
  EXPECT_FALSE(Utils::IsStringKeyValueNullOrEmpty(nullptr, "a"));
  EXPECT_TRUE(Utils::IsStringKeyValueNullOrEmpty(&d, "x"));
  EXPECT_TRUE(Utils::IsStringKeyValueNullOrEmpty(&d, "b"));
  EXPECT_FALSE(Utils::IsStringKeyValueNullOrEmpty(&d, "a"));
}

TEST(UtilsNames, OpenUrlSkipsEmptyAddresses) {
  std::vector<std::string> opened;
  Utils::urlOpener = [&](const std::string& url) { opened.push_back(url); };
  Utils::OpenUrl("");
  Utils::OpenUrl("https://example.com/a b");
  Utils::OpenURLinNewWindow("https://example.com/\"'");
  // The recorder holds a reference to the local vector, so it must be removed before that vector
  // goes out of scope.
  Utils::urlOpener = nullptr;
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/a b", "https://example.com/\"'"}));
}

// Only web and mail addresses reach the desktop's handler: a file, a program, another scheme, an
// option or a text with a control character in it is refused with a warning that does not repeat it.
TEST(UtilsNames, OnlyWebAndMailAddressesAreOpened) {
  struct Case {
    std::string url;
    bool opened;
  };
  const Case cases[] = {
      {"https://demo-factory.example/", true},
      {"HTTP://demo-factory.example/a?b=c&d", true},
      {"http://127.0.0.1:8080/путь", true},
      {"file:///etc/passwd", false},
      {"/usr/bin/xterm", false},
      {"--help", false},
      {"javascript:alert(1)", false},
      {"mailto:someone@example.com", true},
      {"MAILTO:sales@example.com?subject=Заказ", true},
      {"mailto:", false},
      {"mailto:--help", false},
      {"smb://host/share", false},
      {"https://", false},
      {"https:///etc/passwd", false},
      {"https://example.com/a\nsecret-token", false},
      {"mailto:a@example.com\r\nBcc: b@example.com", false},
      {"https://example.com/\x7f", false},
      {"www.example.com", false},
  };
  std::vector<std::string> opened;
  Utils::urlOpener = [&](const std::string& url) { opened.push_back(url); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    testing_support::LogCapture log;
    opened.clear();
    Utils::OpenUrl(c.url);
    EXPECT_EQ(Utils::IsOpenableAddress(c.url), c.opened);
    EXPECT_EQ(opened, c.opened ? std::vector<std::string>{c.url} : std::vector<std::string>{});
    if (!c.opened) {
      EXPECT_TRUE(log.Has(engine::LogType::Warning, "only web (http, https) and mail addresses are opened"));
      // This search requires a non-empty url in each refused case, because an empty string is
      // found at position 0 of any message.
      for (const auto& entry : log.Entries())
        EXPECT_EQ(entry.message.find(c.url), std::string::npos) << "the refused address is not logged";
    }
  }
  Utils::urlOpener = nullptr;
}

TEST(UtilsDevice, TabletsAndSafeArea) {
  engine::World world;
  engine::InputDriver drive;
  struct Case {
    int w, h;
    float dpi;
    bool tablet;
  };
  // 2400 x 1080 at 376 dpi is about 7 inches but twice as long as wide.
  const Case cases[] = {{2048, 1536, 264, true}, {2400, 1080, 376, false}, {1280, 720, 326, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.w);
    drive.SetScreen(c.w, c.h, c.dpi);
    world.Step(0.02f);
    EXPECT_EQ(Utils::IsTablet(), c.tablet);
  }
  drive.SetScreen(2048, 1536, 264);
  world.Step(0.02f);
  EXPECT_NEAR(Utils::DeviceDiagonalSizeInInches(), 9.697f, 1e-3);

  testing_support::LogCapture logs;
  drive.SetSafeArea({0, 0, 2048, 1536});
  world.Step(0.02f);
  EXPECT_FALSE(Utils::HaveAnsafeArea());
  EXPECT_TRUE(logs.Has(engine::LogType::Log, "2048 1536"));
  // The area now starts at 40 and is 1496 high, short of the 1536 screen, so part of the screen
  // lies outside it.
  drive.SetSafeArea({0, 40, 2048, 1496});
  world.Step(0.02f);
  EXPECT_TRUE(Utils::HaveAnsafeArea());
}

}  // namespace

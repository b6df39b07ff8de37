// The program started where the catalog's main configuration cannot be taken: a content address
// where nothing listens, a content server whose configuration file is broken, one that has no such
// file. Instead of an empty catalog column and errors only in the log, a person reads one Russian
// alert saying the catalog was not loaded, why, and what to do; it stands wholly inside the window,
// nothing runs into it, and «OK» puts it away.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TempDir.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

constexpr const char* kAlert = "DialogManager/DialogAlert/";

// The shown texts of the open alerts' bodies.
std::vector<const person::UiBox*> AlertBodies(const person::UiBoxes& boxes) {
  std::vector<const person::UiBox*> out;
  for (const person::UiBox* t : boxes.Texts())
    if (StartsWith(t->path, std::string(kAlert) + "Panel/Body/") && !t->Seen().Empty()) out.push_back(t);
  return out;
}

enum class Content { NothingListens, BrokenFile, NoFile };

struct Case {
  const char* name;
  Content content;
  int width, height;
  const char* says;  // the cause in the alert's words
};

const Case kCases[] = {
    {"NothingListens", Content::NothingListens, 1280, 720, "Не удалось связаться с сервером"},
    {"BrokenFile", Content::BrokenFile, 1600, 900, "повреждён и не читается"},
    {"NoFile", Content::NoFile, 1280, 720, "на сервере нет файла настроек каталога"},
};

class CatalogNotLoadedPersonTest : public ::testing::TestWithParam<Case> {};

TEST_P(CatalogNotLoadedPersonTest, TheCatalogNotLoadedIsToldWithItsCauseInOneAlert) {
  const Case& c = GetParam();
  if (const std::string why = person::PersonSession::Unavailable(); !why.empty()) GTEST_SKIP() << why;
  const fs::path built = person::PersonSession().ContentDir();
  ASSERT_FALSE(built.empty());
  person::SessionOptions options;
  options.screenWidth = c.width;
  options.screenHeight = c.height;
  // The demo content served from a copy whose main configuration is broken or missing.
  testing_support::TempDir copy;
  std::unique_ptr<person::ServedDemoServer> demo;
  std::string error;
  if (c.content == Content::NothingListens) {
    // An address where nothing listens: a server started and stopped again.
    std::string address;
    {
      testing_support::LocalHttpServer gone;
      gone.Start();
      address = gone.HttpUrl();
    }
    options.args = {"--content", address};
  } else {
    fs::copy(built, copy.Path() / "content", fs::copy_options::recursive);
    const fs::path mainConfig = copy.Path() / "content" / "DirazuvudOzezavo" / "CatalogsJson" / "MainConfig.json";
    ASSERT_TRUE(fs::exists(mainConfig));
    if (c.content == Content::BrokenFile)
      std::ofstream(mainConfig, std::ios::trunc) << R"({"companyName": "Демо", "currentCatalogs": {)";
    else
      fs::remove(mainConfig);
    demo = std::make_unique<person::ServedDemoServer>(copy.Path() / "content");
    ASSERT_TRUE(demo->Start(error)) << error;
    options.args = {"--content", demo->Server().Url(), "--trust-ca", demo->Server().CaFile().string()};
  }
  person::PersonSession session(options);
  ASSERT_TRUE(session.Start(error)) << error;

  const std::string told = "Каталог не загружен";
  session.WaitForBoxes([&](const person::UiBoxes& b) { return b.FindText(told) != nullptr; }, 90s);
  session.WaitFrames(10);
  const person::UiBoxes boxes = session.Boxes();
  session.Screenshot(session.WorkDir() / (std::string("catalog-not-loaded-") + c.name + ".png"));
  const std::vector<const person::UiBox*> bodies = AlertBodies(boxes);
  ASSERT_EQ(bodies.size(), 1u) << "one alert\n" << session.Log();
  const person::UiBox& body = *bodies.front();
  // The text as a person reads it: its wrapped lines as one.
  std::string text = body.text;
  for (char& ch : text)
    if (ch == '\n') ch = ' ';
  EXPECT_EQ(text.rfind(told, 0), 0u) << text;
  EXPECT_NE(text.find(c.says), std::string::npos) << "the cause: " << text;
  EXPECT_FALSE(body.textCut) << text;
  EXPECT_EQ(std::find_if(text.begin(), text.end(), [](char ch) { return std::isalpha(static_cast<unsigned char>(ch)); }),
            text.end())
      << "English in: " << text;

  // The alert wholly inside the window; none of its controls and texts runs into another or lies
  // under something drawn over it.
  const person::Box window{0, 0, session.ScreenWidth(), session.ScreenHeight()};
  for (const person::UiBox& b : boxes.boxes)
    if (StartsWith(b.path, kAlert) && !b.Seen().Empty()) {
      EXPECT_TRUE(b.Seen().Inside(window)) << person::Describe(b);
    }
  for (const person::Overlap& o : person::Overlaps(boxes))
    if (StartsWith(o.a->path, kAlert) || StartsWith(o.b->path, kAlert))
      ADD_FAILURE() << person::Describe(*o.a) << "\n  over " << person::Describe(*o.b);
  for (const person::Overlap& o : person::Covered(boxes))
    if (StartsWith(o.a->path, kAlert)) ADD_FAILURE() << person::Describe(*o.a) << "\n  under " << person::Describe(*o.b);

  // Every later load that fails alike tells the same one alert; «OK» puts it away.
  session.Wait(3s);
  ASSERT_EQ(AlertBodies(session.Boxes()).size(), 1u) << "alerts stacked";
  const person::UiBoxes later = session.Boxes();
  const person::UiBox* ok = nullptr;
  for (const person::UiBox* t : later.Texts())
    if (t->text == "OK" && StartsWith(t->path, kAlert) && !t->Seen().Empty()) ok = t;
  ASSERT_NE(ok, nullptr) << "the alert's «OK»";
  session.Click(ok->Seen().CenterX(), ok->Seen().CenterY());
  const person::UiBoxes after = session.WaitForBoxes([&](const person::UiBoxes& b) { return !b.FindText(told); }, 10s);
  EXPECT_EQ(after.FindText(told), nullptr) << "the alert stays after «OK»";
  EXPECT_TRUE(AlertBodies(after).empty()) << "another alert under it";
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

INSTANTIATE_TEST_SUITE_P(Causes, CatalogNotLoadedPersonTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace

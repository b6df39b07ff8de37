// What is new in each version, as a person meets it. «Общее» → «Что нового» shows the program's
// version and the demo pack's descriptions, newest first, the company's own section with them and
// another company's left out; «Закрыть» closes it. A first start on a data folder does not open
// it; a start after an update (the data folder recorded an older version) opens it by itself,
// once: the version is recorded.
#include <chrono>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/SettingsStore.h"
#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"
#include "tests/support/TempDir.h"
#include "tools/demo_factory/lib/DemoChangelog.h"

namespace {

using namespace std::chrono_literals;

// Logged once the start-up download has ended and the version is recorded.
const std::string kRecorded = std::string("the program's version ") + demo_factory::kChangelogNewestVersion + " is recorded";

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// The shown text of the window's object `name`, or null.
const person::UiBox* ChangelogText(const person::UiBoxes& boxes, const std::string& name) {
  for (const person::UiBox& b : boxes.boxes)
    if (b.IsText() && b.name == name && StartsWith(b.path, "ChangelogCanvas/ChangelogWindow/") && !b.Seen().Empty())
      return &b;
  return nullptr;
}

// The version the data folder's settings recorded last ("" when none).
std::string RecordedVersion(const std::filesystem::path& data) {
  std::unique_ptr<engine::SettingsStore> store = engine::SettingsStore::Open(data / "settings.sqlite");
  return store ? store->GetString("BuildVersion") : std::string();
}

void ExpectTheDescriptions(const person::UiBoxes& boxes) {
  const person::UiBox* version = ChangelogText(boxes, "CurrentVersion");
  ASSERT_NE(version, nullptr) << "the window shows the program's version";
  EXPECT_EQ(version->text, demo_factory::kChangelogNewestVersion);
  const person::UiBox* list = ChangelogText(boxes, "Content");
  ASSERT_NE(list, nullptr) << "the window shows the descriptions";
  const std::string& text = list->text;
  const auto newest = text.find(demo_factory::kChangelogNewestVersion), older = text.find("1.0.1.200");
  ASSERT_NE(newest, std::string::npos) << text;
  ASSERT_NE(older, std::string::npos) << text;
  EXPECT_LT(newest, older) << "newest first: " << text;
  EXPECT_NE(text.find("Открытие проекта по ссылке"), std::string::npos) << text;
  EXPECT_NE(text.find("Сайт компании в окне «О программе»"), std::string::npos) << "the company's own section";
  EXPECT_EQ(text.find("Не показывается"), std::string::npos) << "another company's section is left out";
}

TEST(ChangelogPersonTest, WhatIsNewOpensFromTheMenuWithTheNewestVersionFirstAndCloses) {
  PERSON_SESSION_OR_SKIP(session, person::SessionOptions{});
  ASSERT_TRUE(session.WaitForText("Гостиная", 120s)) << session.Log();
  // The first start records the program's version without opening the window.
  ASSERT_TRUE(session.WaitForLog(kRecorded, 60s)) << session.Log();
  EXPECT_EQ(RecordedVersion(session.DataDir()), demo_factory::kChangelogNewestVersion);
  session.WaitFrames(10);
  EXPECT_EQ(ChangelogText(session.Boxes(), "CurrentVersion"), nullptr) << "nothing is new to a new user";

  ASSERT_TRUE(person::ClickTopMenuRow(session, "Общее", "Что нового"));
  const person::UiBoxes shown = session.WaitForBoxes(
      [](const person::UiBoxes& b) { return ChangelogText(b, "Content") && !ChangelogText(b, "Content")->text.empty(); },
      20s);
  session.Screenshot(session.WorkDir() / "changelog.png");
  ExpectTheDescriptions(shown);
  const person::UiBox* close = nullptr;
  for (const person::UiBox& b : shown.boxes)
    if (b.IsControl() && b.name == "Закрыть" && StartsWith(b.path, "ChangelogCanvas/")) close = &b;
  ASSERT_NE(close, nullptr);
  session.Click(close->Seen().CenterX(), close->Seen().CenterY());
  const person::UiBoxes closed = session.WaitForBoxes(
      [](const person::UiBoxes& b) { return ChangelogText(b, "CurrentVersion") == nullptr; }, 20s);
  EXPECT_EQ(ChangelogText(closed, "CurrentVersion"), nullptr) << "the window stayed";
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

TEST(ChangelogPersonTest, AStartAfterAnUpdateOpensWhatIsNewByItselfOnce) {
  if (const std::string why = person::PersonSession::Unavailable(); !why.empty()) GTEST_SKIP() << why;
  testing_support::TempDir data;
  {
    std::unique_ptr<engine::SettingsStore> store = engine::SettingsStore::Open(data.Path() / "settings.sqlite");
    ASSERT_TRUE(store && store->SetString("BuildVersion", "1.0.1.200"));
  }
  person::SessionOptions options;
  options.dataDir = data.Path();
  PERSON_SESSION_OR_SKIP(session, options);
  const person::UiBoxes shown = session.WaitForBoxes(
      [](const person::UiBoxes& b) { return ChangelogText(b, "Content") && !ChangelogText(b, "Content")->text.empty(); },
      120s);
  session.Screenshot(session.WorkDir() / "changelog-after-update.png");
  ExpectTheDescriptions(shown);
  EXPECT_EQ(RecordedVersion(data.Path()), demo_factory::kChangelogNewestVersion) << "the new version is recorded";
  EXPECT_TRUE(session.LogContains("Show change log"));
  EXPECT_EQ(session.Stop(), 0);

  // The next start on the same folder knows the version: nothing opens.
  PERSON_SESSION_OR_SKIP(again, options);
  ASSERT_TRUE(again.WaitForText("Гостиная", 120s)) << again.Log();
  ASSERT_TRUE(again.WaitForLog(kRecorded, 60s)) << again.Log();
  again.WaitFrames(10);
  EXPECT_EQ(ChangelogText(again.Boxes(), "CurrentVersion"), nullptr) << "the window opened again";
  EXPECT_EQ(again.Stop(), 0);
}

}  // namespace

/*
 * Checks how a file dialog request travels from its filter text to the dialog, and how the answer
 * comes back to a callback. A stub dialog records the requests and can hold its answer back;
 * without a stub the answer has to come at once. The last test covers which answers raise a toast.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/FileDialogs.h"
#include "core/base/UtilsFiles.h"
#include "engine/scene/World.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "tests/support/StubFileDialogs.h"

namespace {

using namespace DuduverudIzeriv;
using engine::ui::DialogManager;

TEST(FileDialogFilters, FilterTextsBecomeNamedPatternLists) {
  struct Case {
    const char* text;
    std::vector<FileDialogFilter> filters;
  };
  // Names and pattern lists alternate between bars, and semicolons split a list. Text without a
  // bar serves as both name and pattern. Patterns are trimmed and completed, so ` png ; .jpg ;`
  // gives `*.png` and `*.jpg` with the empty tail dropped. A name with an empty list, like the
  // first pair of the `||` case, gives no filter at all.
  const Case cases[] = {
      {"Quenvale3d File|*.qzx", {{"Quenvale3d File", {"*.qzx"}}}},
      {"Quenvale3d File|*.qzx|Bin File|*.dat", {{"Quenvale3d File", {"*.qzx"}}, {"Bin File", {"*.dat"}}}},
      {"Excel files|*.xls;*.xlsx|Csv files|*.csv", {{"Excel files", {"*.xls", "*.xlsx"}}, {"Csv files", {"*.csv"}}}},
      {"Json files(*.json)|*.json", {{"Json files(*.json)", {"*.json"}}}},
      {"*.xlsx", {{"*.xlsx", {"*.xlsx"}}}},
      {"qzx", {{"*.qzx", {"*.qzx"}}}},
      {"Картинки| png ; .jpg ;", {{"Картинки", {"*.png", "*.jpg"}}}},
      {"Пусто||Файлы|*.a", {{"Файлы", {"*.a"}}}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseFileDialogFilter(c.text), c.filters) << c.text;
}

TEST(FileDialogFilters, WithoutADialogTheAnswerIsUnavailableAtOnce) {
  std::vector<FileDialogAnswer> answers;
  UtilsFiles::OpenFileDialog("Сохранить в файл", "Quenvale3d File|*.qzx", true,
                             [&](const FileDialogAnswer& a) { answers.push_back(a); });
  UtilsFiles::OpenFolderDialog("Папка", [&](const FileDialogAnswer& a) { answers.push_back(a); });
  // Both callbacks must have run before their calls returned, as nothing here steps or waits.
  ASSERT_EQ(answers.size(), 2u);
  for (const FileDialogAnswer& a : answers) {
    EXPECT_EQ(a.result, FileDialogResult::Unavailable);
    EXPECT_FALSE(a.Chosen());
  }
}

TEST(FileDialogFilters, TheRequestReachesTheDialogAndItsAnswerTheCaller) {
  testsupport::StubFileDialogs dialogs;
  // Holds the answer until Answer() is called, which lets the test look at the request while the
  // caller still waits.
  dialogs.answerLater = true;
  dialogs.Choose("/tmp/Проект.qzx");
  std::vector<FileDialogAnswer> answers;
  UtilsFiles::OpenFileDialog("Сохранить в файл", "Quenvale3d File|*.qzx", true,
                             [&](const FileDialogAnswer& a) { answers.push_back(a); }, "Кухня.qzx");
  ASSERT_EQ(dialogs.requests.size(), 1u);
  EXPECT_EQ(dialogs.Last().kind, FileDialogKind::Save);
  EXPECT_EQ(dialogs.Last().title, "Сохранить в файл");
  EXPECT_EQ(dialogs.Last().filters, (std::vector<FileDialogFilter>{{"Quenvale3d File", {"*.qzx"}}}));
  EXPECT_EQ(dialogs.Last().suggestedName, "Кухня.qzx");
  EXPECT_TRUE(answers.empty()) << "the answer comes when the dialog closes";
  dialogs.Answer();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(answers[0].Chosen());
  EXPECT_EQ(answers[0].path, "/tmp/Проект.qzx");

  dialogs.answerLater = false;
  // The flag picks the kind: true asked for Save above, false asks for Open. The empty callback
  // means that only the request is checked.
  UtilsFiles::OpenFileDialog("Открыть", "Json files(*.json)|*.json", false, {});
  EXPECT_EQ(dialogs.Last().kind, FileDialogKind::Open);
  UtilsFiles::OpenFolderDialog("Папка с текстурами", {});
  EXPECT_EQ(dialogs.Last().kind, FileDialogKind::Folder);
  EXPECT_EQ(dialogs.Last().title, "Папка с текстурами");
}

TEST(FileDialogFilters, NoDialogAndABusyOneAreToldAChoiceAndACancelAreNot) {
  engine::World world;
  // The toast list is shared through one manager, so leftovers from elsewhere would spoil the null
  // checks.
  DialogManager::Instance().ClearToasts();
  struct Case {
    FileDialogResult result;
    const char* toast;
  };
  const Case cases[] = {{FileDialogResult::Unavailable, kFileDialogUnavailableText},
                        {FileDialogResult::Busy, kFileDialogBusyText},
                        {FileDialogResult::Cancelled, nullptr},
                        {FileDialogResult::Chosen, nullptr}};
  for (const Case& c : cases) {
    EXPECT_EQ(ToastWhenNoFileDialog({c.result, c.result == FileDialogResult::Chosen ? "/a" : ""}), c.toast != nullptr);
    if (c.toast) {
      ASSERT_NE(DialogManager::Instance().CurrentToast(), nullptr);
      EXPECT_EQ(DialogManager::Instance().CurrentToast()->text, c.toast);
    } else {
      EXPECT_EQ(DialogManager::Instance().CurrentToast(), nullptr);
    }
    // Without this the Busy toast would still be current when Cancelled expects none.
    DialogManager::Instance().ClearToasts();
  }
}

}  // namespace

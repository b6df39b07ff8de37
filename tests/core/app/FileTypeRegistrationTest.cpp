/*
 * Registers a file type for the desktop inside a temporary folder and checks the two files
 * written, the refresh tools asked for and the data folder derived from the environment. The
 * fixture replaces the static runTool hook with a recorder, so tests compare exact command lines
 * without starting a process; one test clears the hook to let the real tool run. Expected paths
 * are built from the same folder that is handed to Register.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/app/AssotiateFileExtensionUtils.h"
#include "engine/core/FileUtil.h"
#include "tests/support/TempDir.h"

namespace {

using DuduverudIzeriv::AssotiateFileExtensionUtils;
namespace fs = std::filesystem;

class FileType : public ::testing::Test {
 protected:
  // The hook is static but the recorder captures this fixture, so the destructor has to clear it;
  // otherwise a later call would push into a destroyed vector. Returning 0 stands for a tool that
  // succeeded.
  FileType() {
    AssotiateFileExtensionUtils::runTool = [this](const std::vector<std::string>& argv) {
      runs.push_back(argv);
      return 0;
    };
  }
  ~FileType() override { AssotiateFileExtensionUtils::runTool = nullptr; }

  fs::path Entry() const { return dir.Path() / "applications" / "interior-designer.desktop"; }
  fs::path Package() const { return dir.Path() / "mime" / "packages" / "interior-designer.xml"; }

  testing_support::TempDir dir;
  std::vector<std::vector<std::string>> runs;
};

// Two escapes are stacked. A quote, backtick, dollar or backslash first gets a backslash, then
// each backslash is doubled for the entry file, so $ ends up as two backslashes and $, and one
// backslash ends up as four. A percent sign is doubled, because a single one would start a field
// code such as %f.
TEST_F(FileType, ExecArgumentsAreQuotedForTheDesktopEntry) {
  struct Case {
    std::string path, quoted;
  } cases[] = {
      {"/opt/id/interior-designer", "\"/opt/id/interior-designer\""},
      {"/home/a b/Мебель/app", "\"/home/a b/Мебель/app\""},
      {"/x/$(rm -rf ~)/`id`/app", "\"/x/\\\\$(rm -rf ~)/\\\\`id\\\\`/app\""},
      {"/x/\"q\"/100%/a\\b", "\"/x/\\\\\"q\\\\\"/100%%/a\\\\\\\\b\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(AssotiateFileExtensionUtils::QuoteExecArgument(c.path), c.quoted);
  }
}

TEST_F(FileType, RegisteringWritesTheTypeAndTheEntryOnceAndRefreshesTheCaches) {
  const fs::path program = "/opt/Interior Designer/interior-designer";
  std::string error;
  ASSERT_TRUE(AssotiateFileExtensionUtils::Register(dir.Path(), program, &error)) << error;
  const std::string entry = engine::ReadTextFile(Entry()).value_or("");
  // The space stays inside the quotes, while %f stands outside them with a single percent sign, so
  // the desktop still replaces it with the opened file.
  EXPECT_NE(entry.find("Exec=\"/opt/Interior Designer/interior-designer\" %f\n"), std::string::npos);
  EXPECT_NE(entry.find("MimeType=application/x-interior-designer-project;\n"), std::string::npos);
  const std::string package = engine::ReadTextFile(Package()).value_or("");
  EXPECT_NE(package.find("<mime-type type=\"application/x-interior-designer-project\">"), std::string::npos);
  EXPECT_NE(package.find("<glob pattern=\"*.qzx\"/>"), std::string::npos);
  EXPECT_EQ(runs, (std::vector<std::vector<std::string>>{
                      {"update-mime-database", (dir.Path() / "mime").string()},
                      {"update-desktop-database", (dir.Path() / "applications").string()}}));
  EXPECT_TRUE(AssotiateFileExtensionUtils::IsRegistered(dir.Path(), program));

  // Nothing changed: nothing is written or refreshed again.
  runs.clear();
  ASSERT_TRUE(AssotiateFileExtensionUtils::Register(dir.Path(), program));
  EXPECT_TRUE(runs.empty());

  // The program moved: only the entry is rewritten and refreshed.
  const fs::path moved = "/usr/local/bin/interior-designer";
  // The entry on disk still names the old program, so its mere presence is not enough: the path
  // has to match too.
  EXPECT_FALSE(AssotiateFileExtensionUtils::IsRegistered(dir.Path(), moved));
  ASSERT_TRUE(AssotiateFileExtensionUtils::Register(dir.Path(), moved));
  EXPECT_EQ(runs, (std::vector<std::vector<std::string>>{
                      {"update-desktop-database", (dir.Path() / "applications").string()}}));
  EXPECT_NE(engine::ReadTextFile(Entry()).value_or("").find("Exec=\"/usr/local/bin/interior-designer\" %f"),
            std::string::npos);
}

TEST_F(FileType, BadPathsAndUnwritableFoldersAreRefusedAndKeepWhatIsThere) {
  std::string error;
  // A relative path, a path whose line break would add a second Exec line to the entry, and an
  // empty path. Each must give an error text and leave no entry behind.
  for (const fs::path& program : {fs::path("relative/app"), fs::path("/x/a\nExec=evil"), fs::path()}) {
    SCOPED_TRACE(program.string());
    error.clear();
    EXPECT_FALSE(AssotiateFileExtensionUtils::Register(dir.Path(), program, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(fs::exists(Entry()));
  }
  EXPECT_FALSE(AssotiateFileExtensionUtils::Register({}, "/opt/app", &error));

  // A file where the applications folder should be: the error names it, the type written stays.
  ASSERT_TRUE(engine::WriteFileAtomic(dir.Path() / "applications", "not a folder"));
  // Cleared so that the folder name found below comes from this call and not from the one before.
  error.clear();
  EXPECT_FALSE(AssotiateFileExtensionUtils::Register(dir.Path(), "/opt/app", &error));
  EXPECT_NE(error.find("applications"), std::string::npos);
  EXPECT_EQ(engine::ReadTextFile(dir.Path() / "applications").value_or(""), "not a folder");
  EXPECT_TRUE(fs::exists(Package()));
}

TEST_F(FileType, TheDataFolderFollowsXdgDataHomeThenHome) {
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  const char* oldHome = std::getenv("HOME");
  // The values are copied because setenv may invalidate what getenv returned. Afterwards the old
  // pointers only tell whether a variable was set at all.
  const std::string xdg = oldXdg ? oldXdg : "", home = oldHome ? oldHome : "";
  setenv("XDG_DATA_HOME", "/tmp/xdg-data", 1);
  EXPECT_EQ(AssotiateFileExtensionUtils::DataHome(), fs::path("/tmp/xdg-data"));
  setenv("XDG_DATA_HOME", "relative", 1);  // not absolute: ignored
  setenv("HOME", "/home/someone", 1);
  EXPECT_EQ(AssotiateFileExtensionUtils::DataHome(), fs::path("/home/someone/.local/share"));
  unsetenv("XDG_DATA_HOME");
  unsetenv("HOME");
  // With neither variable the answer is an empty path, which Register refuses, and not a relative
  // .local/share.
  EXPECT_TRUE(AssotiateFileExtensionUtils::DataHome().empty());
  if (oldXdg) setenv("XDG_DATA_HOME", xdg.c_str(), 1);
  if (oldHome) setenv("HOME", home.c_str(), 1);
}

// With the real freedesktop tool, the shared MIME database of the folder knows the pattern.
TEST_F(FileType, TheRealMimeDatabaseLearnsThePattern) {
  AssotiateFileExtensionUtils::runTool = nullptr;
  if (std::system("command -v update-mime-database >/dev/null 2>&1") != 0) GTEST_SKIP() << "no update-mime-database";
  ASSERT_TRUE(AssotiateFileExtensionUtils::Register(dir.Path(), "/opt/app"));
  // Lines of globs2 start with a weight, so the search begins at the type name.
  const std::string globs = engine::ReadTextFile(dir.Path() / "mime" / "globs2").value_or("");
  EXPECT_NE(globs.find("application/x-interior-designer-project:*.qzx"), std::string::npos) << globs;
}

}  // namespace

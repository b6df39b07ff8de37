#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "core/base/OnlineUtils.h"
#include "core/base/PhoneFilePicker.h"
#include "core/base/UtilsFiles.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Paths.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using DuduverudIzeriv::FileWriteError;
using DuduverudIzeriv::PhoneFilePicker;
using DuduverudIzeriv::UtilsFiles;
namespace fs = std::filesystem;

class Files : public ::testing::Test {
 protected:
  Files() { engine::Paths::SetPersistentDataPath(dir.Path() / "data"); }
  ~Files() override {
    engine::Paths::SetPersistentDataPath({});
    PhoneFilePicker::pickHandler = nullptr;
  }
  static std::string Read(const fs::path& p) { return engine::ReadFile(p).value_or("<missing>"); }
  testing_support::TempDir dir;
  testing_support::LogCapture log;
};

TEST_F(Files, TextFilesReplaceTheOldContentWholeWithoutBom) {
  const fs::path file = dir / "a.txt";
  UtilsFiles::SaveToTextFile("abcdef", file, false);
  UtilsFiles::SaveToTextFile("ab", file, false);
  EXPECT_EQ(Read(file), "ab");
  UtilsFiles::SaveToTextFile("Кухня", file, false);
  EXPECT_EQ(Read(file), "\xD0\x9A\xD1\x83\xD1\x85\xD0\xBD\xD1\x8F");
  UtilsFiles::SaveToTextFile("Кухня", file, true);
  const std::string bytes = Read(file);
  EXPECT_EQ(DuduverudIzeriv::Network::OnlineUtils::StrFromGzipArray(bytes), "Кухня");
}

TEST_F(Files, AFailedWriteKeepsThePreviousFile) {
  const fs::path file = dir / "keep.txt";
  UtilsFiles::SaveToTextFile("old", file, false);
  // A file-size limit makes the write fail whatever the rights of the user running the test.
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  auto previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 16;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  EXPECT_THROW(UtilsFiles::SaveToTextFile(std::string(4096, 'n'), file, false), FileWriteError);
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);
  EXPECT_EQ(Read(file), "old");
}

TEST_F(Files, PersistentFolderFilesStayInsideTheirFolder) {
  const fs::path data = dir / "data";
  UtilsFiles::SaveJsonFile("ignored", "data.json", "{}");
  EXPECT_EQ(Read(data / "Json" / "data.json"), "{}");
  UtilsFiles::SaveTextFile("Logs", "log", "line");
  EXPECT_EQ(Read(data / "Logs" / "log"), "line");
  const std::vector<std::uint8_t> bytes = {1, 2, 3};
  EXPECT_EQ(UtilsFiles::SaveFileAtPersistanceDatapath("Prices/Nrx", "p.bin", bytes),
            (data / "Prices" / "Nrx" / "p.bin").generic_string());

  // A file name is one name; a folder name never leads out of the data folder.
  UtilsFiles::SaveTextFile("Estimate", "../../escape.txt", "x");
  EXPECT_FALSE(fs::exists(dir / "escape.txt"));
  EXPECT_EQ(Read(data / "Estimate" / engine::Paths::SafeFileName("../../escape.txt")), "x");
  for (const char* folder : {"..", "../outside", "/tmp", "a/../../b"}) {
    SCOPED_TRACE(folder);
    EXPECT_THROW(UtilsFiles::SaveTextFile(folder, "f.txt", "x"), FileWriteError);
  }
}

// The check follows symbolic links: a folder or file of the data folder that is a link to
// elsewhere takes no write, a link that stays inside does.
TEST_F(Files, LinksThatLeadOutOfTheDataFolderTakeNoWrite) {
  const fs::path data = dir / "data", outside = dir / "elsewhere";
  fs::create_directories(data / "Inside");
  fs::create_directories(outside);
  fs::create_symlink(outside, data / "Shared");
  fs::create_symlink(data / "Inside", data / "Near");
  fs::create_directories(data / "Json");
  fs::create_symlink(outside / "stolen.json", data / "Json" / "link.json");
  const std::vector<std::uint8_t> bytes = {1, 2, 3};

  EXPECT_THROW(UtilsFiles::SaveTextFile("Shared", "f.txt", "x"), FileWriteError);
  EXPECT_THROW(UtilsFiles::SaveTextFile("Shared/Deeper", "f.txt", "x"), FileWriteError);
  EXPECT_THROW(UtilsFiles::SaveFileAtPersistanceDatapath("Shared", "p.bin", bytes), FileWriteError);
  EXPECT_THROW(UtilsFiles::SaveJsonFile("ignored", "link.json", "{}"), FileWriteError);
  EXPECT_TRUE(fs::is_empty(outside));
  EXPECT_FALSE(fs::exists(outside / "stolen.json"));

  UtilsFiles::SaveTextFile("Near", "f.txt", "near");
  EXPECT_EQ(Read(data / "Inside" / "f.txt"), "near");
}

TEST_F(Files, Base64CompressedTextFiles) {
  const fs::path file = dir / "c.txt";
  UtilsFiles::SaveTextToGzipBase64File("{\"a\":1} текст", file);
  const std::string stored = Read(file);
  EXPECT_EQ(stored.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
            std::string::npos);
  EXPECT_EQ(UtilsFiles::LoadTextFromGzipBase64File(file), "{\"a\":1} текст");

  struct Case {
    const char* content;
    std::optional<std::string> text;
  } cases[] = {{"{\"plain\":true}", "{\"plain\":true}"}, {"[1,2]", "[1,2]"}, {"", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    engine::WriteFileAtomic(file, c.content);
    EXPECT_EQ(UtilsFiles::LoadTextFromGzipBase64File(file), c.text);
  }
  EXPECT_FALSE(UtilsFiles::LoadTextFromGzipBase64File(dir / "missing").has_value());
  engine::WriteFileAtomic(file, "not base64!");
  EXPECT_THROW(UtilsFiles::LoadTextFromGzipBase64File(file), std::runtime_error);
  EXPECT_THROW(UtilsFiles::SaveTextToGzipBase64File("", file), FileWriteError);
}

TEST_F(Files, Base64RoundTrips) {
  for (std::size_t n = 0; n < 8; ++n) {
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < n; ++i) bytes.push_back(static_cast<std::uint8_t>(250 + i * 3));
    EXPECT_EQ(UtilsFiles::FromBase64(UtilsFiles::ToBase64(bytes)), bytes);
  }
  EXPECT_EQ(UtilsFiles::ToBase64(std::vector<std::uint8_t>{'a', 'b', 'c', 'd'}), "YWJjZA==");
  EXPECT_FALSE(UtilsFiles::FromBase64("YWJ").has_value());
}

TEST_F(Files, TimesAndLocalPaths) {
  EXPECT_EQ(UtilsFiles::GetTimeStamp(3 * 3600), 0);
  EXPECT_EQ(UtilsFiles::GetTimeStamp(0), -10800);
  EXPECT_EQ(UtilsFiles::GetFileTime(dir / "missing"), 0);
  EXPECT_EQ(UtilsFiles::GetFileDate(dir / "missing").localSeconds, DuduverudIzeriv::FileDateTime::kMinLocalSeconds);
  const fs::path file = dir / "t.txt";
  UtilsFiles::SaveToTextFile("t", file, false);
  const auto date = UtilsFiles::GetFileDate(file);
  EXPECT_EQ(UtilsFiles::GetFileTime(file), date.localSeconds - 10800);
  EXPECT_NEAR(static_cast<double>(date.localSeconds - date.offsetSeconds), static_cast<double>(std::time(nullptr)),
              60.0);

  fs::create_directories(dir / "data" / "Json" / "only-a-folder");
  UtilsFiles::SaveJsonFile("", "here.json", "{}");
  EXPECT_EQ(UtilsFiles::GetFileLocalPath("Json/here.json"), engine::Paths::PersistentDataPath().string());
  EXPECT_EQ(UtilsFiles::GetFileLocalPath("Json/only-a-folder"), "");
  EXPECT_TRUE(UtilsFiles::IsFileLocked(dir / "missing"));
  EXPECT_FALSE(UtilsFiles::IsFileLocked(file));
}

TEST_F(Files, RecursiveListings) {
  const fs::path root = dir / "root";
  UtilsFiles::SaveToTextFile("1", root / "f1", false);
  UtilsFiles::SaveToTextFile("2", root / "a" / "f2", false);
  UtilsFiles::SaveToTextFile("3", root / "a" / "b" / "f3", false);
  UtilsFiles::SaveToTextFile("4", root / "c" / "f4", false);

  std::vector<std::string> files;
  UtilsFiles::GetFilesRecursively(root, files);
  ASSERT_EQ(files.size(), 4u);
  EXPECT_EQ(files[0], (root / "f1").string());  // the folder's own files come first

  files.clear();
  UtilsFiles::GetFilesRecursively(root, files, root / "a");
  EXPECT_EQ(files.size(), 2u);
  files.clear();
  UtilsFiles::GetFilesRecursively(root, files, root / "a" / "b");  // only direct subfolders are skipped
  EXPECT_EQ(files.size(), 4u);

  std::vector<std::string> folders;
  fs::remove_all(root / "c");
  UtilsFiles::GetDirectoriesRecursively(root, folders);
  EXPECT_EQ(folders, (std::vector<std::string>{root.string(), (root / "a").string(), (root / "a" / "b").string()}));

  files = {"kept"};
  UtilsFiles::GetFilesRecursively(dir / "missing", files);
  EXPECT_EQ(files, std::vector<std::string>{"kept"});
  EXPECT_EQ(log.Count(engine::LogType::Error), 1);
}

TEST_F(Files, PickersDialogsAndCommandLine) {
  std::string path = "x";
  EXPECT_FALSE(UtilsFiles::OpenFileDialog("t", "qzx", true, path));
  EXPECT_EQ(path, "");
  EXPECT_FALSE(UtilsFiles::OpenFolderDialog("t", path));

  std::vector<std::string> picked;
  UtilsFiles::PickQzxProjectFileMobile([&](const std::string& p) { picked.push_back(p); });
  EXPECT_TRUE(picked.empty());
  EXPECT_TRUE(log.Has(engine::LogType::Log, "Operation cancelled"));

  std::vector<std::string> askedTypes;
  PhoneFilePicker::pickHandler = [&](const std::vector<std::string>& types, std::function<void(const std::string&)> done) {
    askedTypes = types;
    done("/sdcard/plan.qzx");
    return PhoneFilePicker::Permission::Granted;
  };
  UtilsFiles::PickQzxProjectFileMobile([&](const std::string& p) { picked.push_back(p); });
  EXPECT_EQ(picked, std::vector<std::string>{"/sdcard/plan.qzx"});
  EXPECT_EQ(askedTypes, std::vector<std::string>{"application/*"});
  EXPECT_TRUE(log.Has(engine::LogType::Log, "Picked file: /sdcard/plan.qzx"));

  struct Case {
    std::vector<std::string> args;
    const char* file;
  } cases[] = {
      {{"program", "--verbose", "plan.qzx"}, "plan.qzx"},
      {{"program", "tool.exe"}, ""},
      {{"program", "dir.d/name", "x."}, ""},
      {{"program.qzx"}, ""},
      {{"program", "/home/u/Кухня.dat"}, "/home/u/Кухня.dat"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(UtilsFiles::GetCommandArgsDataFile(c.args), c.file);
  }
}

}  // namespace

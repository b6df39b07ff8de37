// The content server's road for a content root in a local folder: "file://" addresses read
// through the file layer with its size cap.

#include <gtest/gtest.h>

#include <fstream>

#include "content/LocalContent.h"
#include "tests/support/TempDir.h"

namespace {

using namespace DuduverudIzeriv;

TEST(LocalContent, FileAddressesAreReadWithinTheCapAndEverythingElseIsRefusedWithAReason) {
  testing_support::TempDir dir;
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before anything reads it.
  std::ofstream(dir / "MainConfig.json") << R"({"companyName":"Демо-фабрика"})";
  std::filesystem::create_directories(dir / "folder");
  const std::string root = "file://" + dir.Path().string();
  std::string error;
  EXPECT_EQ(LocalContent::Read(root + "/MainConfig.json", 1024, error).value_or(""), R"({"companyName":"Демо-фабрика"})");
  EXPECT_EQ(LocalContent::Read(root + "/MainConfig.json?tc=1700000000", 1024, error).value_or(""),
            R"({"companyName":"Демо-фабрика"})")
      << "a time stamp against caches names no file";
  const struct {
    std::string address;
    std::size_t cap;
  } refused[] = {{root + "/missing.json", 1024}, {root + "/folder", 1024}, {root + "/MainConfig.json", 8},
                 {"https://127.0.0.1/MainConfig.json", 1024}, {dir.Path().string() + "/MainConfig.json", 1024}};
  for (const auto& c : refused) {
    SCOPED_TRACE(c.address);
    // Cleared each round, so a reason left by the previous case cannot satisfy the check below.
    error.clear();
    EXPECT_FALSE(LocalContent::Read(c.address, c.cap, error));
    EXPECT_FALSE(error.empty());
  }
  EXPECT_TRUE(LocalContent::IsLocal(root));
  EXPECT_FALSE(LocalContent::IsLocal("https://content.example"));
}

}  // namespace

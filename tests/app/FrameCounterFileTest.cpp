// The frame counter the window tests wait on: another mapping of the file sees each stored count,
// a file that is not a counter reads as none, and a run of the program leaves its frame count.
#include <gtest/gtest.h>

#include <fstream>

#include "app/lib/Application.h"
#include "app/lib/FrameCounterFile.h"
#include "engine/core/Paths.h"
#include "tests/support/TempDir.h"

namespace {

TEST(FrameCounterFile, AnotherMappingOfTheFileSeesEachStoredCount) {
  testing_support::TempDir dir;
  const std::filesystem::path file = dir / "run" / "frames";
  interior::FrameCounterFile counter;
  std::string error;
  ASSERT_TRUE(counter.Open(file, error)) << error;
  EXPECT_EQ(interior::FrameCounterFile::Read(file), 0);
  for (const std::int64_t frames : {std::int64_t{1}, std::int64_t{2}, std::int64_t{3}, std::int64_t{1000000000000}}) {
    counter.Set(frames);
    EXPECT_EQ(interior::FrameCounterFile::Read(file), frames);
    EXPECT_EQ(counter.Get(), frames);
  }
  // Opened again by a second run: back at 0, the file still of one count.
  interior::FrameCounterFile again;
  ASSERT_TRUE(again.Open(file, error)) << error;
  EXPECT_EQ(interior::FrameCounterFile::Read(file), 0);
  EXPECT_EQ(std::filesystem::file_size(file), sizeof(std::int64_t));
  counter.Close();
  EXPECT_FALSE(counter.IsOpen());
  EXPECT_EQ(counter.Get(), -1);
  counter.Set(5);  // nothing: closed
  EXPECT_EQ(interior::FrameCounterFile::Read(file), 0);
}

TEST(FrameCounterFile, AFileThatHoldsNoCountReadsAsNone) {
  testing_support::TempDir dir;
  EXPECT_EQ(interior::FrameCounterFile::Read(dir / "missing"), -1);
  std::ofstream(dir / "short") << "abc";
  EXPECT_EQ(interior::FrameCounterFile::Read(dir / "short"), -1);
  // A folder where the file should be: not opened, and why.
  interior::FrameCounterFile counter;
  std::string error;
  EXPECT_FALSE(counter.Open(dir.Path(), error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(counter.IsOpen());
}

TEST(FrameCounterFile, ARunOfTheProgramLeavesTheFramesItFinished) {
  testing_support::TempDir dir;
  const std::filesystem::path file = dir / "frames";
  EXPECT_EQ(interior::RunApplication({"--headless", "--frames", "4", "--frame-counter", file.string(), "--data-dir",
                                      (dir / "data").string()}),
            0);
  engine::Paths::SetPersistentDataPath({});
  EXPECT_EQ(interior::FrameCounterFile::Read(file), 4);
  std::string error;
  EXPECT_FALSE(interior::ParseOptions({"--frame-counter", ""}, error));
  EXPECT_NE(error.find("--frame-counter"), std::string::npos) << error;
}

}  // namespace

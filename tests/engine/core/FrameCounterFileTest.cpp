// The frame counter the window tests wait on: another mapping of the file sees each stored count,
// and a file that is not a counter reads as none.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/FrameCounterFile.h"
#include "tests/support/TempDir.h"

namespace {

TEST(FrameCounterFile, AnotherMappingOfTheFileSeesEachStoredCount) {
  testing_support::TempDir dir;
  const std::filesystem::path file = dir / "run" / "frames";
  engine::FrameCounterFile counter;
  std::string error;
  ASSERT_TRUE(counter.Open(file, error)) << error;
  EXPECT_EQ(engine::FrameCounterFile::Read(file), 0);
  // A reader's view kept mapped, as a test driving the program keeps it.
  engine::FrameCounterView view;
  ASSERT_TRUE(view.Map(file));
  for (const std::int64_t frames : {std::int64_t{1}, std::int64_t{2}, std::int64_t{3}, std::int64_t{1000000000000}}) {
    counter.Set(frames);
    EXPECT_EQ(engine::FrameCounterFile::Read(file), frames);
    EXPECT_EQ(counter.Get(), frames);
    EXPECT_EQ(view.Get(), frames);
  }
  // Opened again by a second run: back at 0, the file still of one count.
  engine::FrameCounterFile again;
  ASSERT_TRUE(again.Open(file, error)) << error;
  EXPECT_EQ(engine::FrameCounterFile::Read(file), 0);
  EXPECT_EQ(std::filesystem::file_size(file), sizeof(std::int64_t));
  counter.Close();
  EXPECT_FALSE(counter.IsOpen());
  EXPECT_EQ(counter.Get(), -1);
  counter.Set(5);  // nothing: closed
  EXPECT_EQ(engine::FrameCounterFile::Read(file), 0);
}

TEST(FrameCounterFile, AFileThatHoldsNoCountReadsAsNone) {
  testing_support::TempDir dir;
  EXPECT_EQ(engine::FrameCounterFile::Read(dir / "missing"), -1);
  std::ofstream(dir / "short") << "abc";
  EXPECT_EQ(engine::FrameCounterFile::Read(dir / "short"), -1);
  engine::FrameCounterView view;
  EXPECT_FALSE(view.Map(dir / "short"));
  EXPECT_FALSE(view.IsMapped());
  EXPECT_EQ(view.Get(), -1);
  // A folder where the file should be: not opened, and why.
  engine::FrameCounterFile counter;
  std::string error;
  EXPECT_FALSE(counter.Open(dir.Path(), error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(counter.IsOpen());
}

}  // namespace

// A run of the program keeps its frame count in the file named by --frame-counter, and the count of
// frames that drew its 3D view in the one named by --picture-counter.
#include <gtest/gtest.h>

#include "app/lib/Application.h"
#include "engine/core/FrameCounterFile.h"
#include "engine/core/Paths.h"
#include "tests/support/TempDir.h"

namespace {

TEST(FrameCounterFile, ARunOfTheProgramLeavesTheFramesItFinished) {
  testing_support::TempDir dir;
  const std::filesystem::path file = dir / "frames";
  EXPECT_EQ(interior::RunApplication({"--headless", "--frames", "4", "--frame-counter", file.string(), "--data-dir",
                                      (dir / "data").string()}),
            0);
  engine::Paths::SetPersistentDataPath({});
  EXPECT_EQ(engine::FrameCounterFile::Read(file), 4);
  std::string error;
  EXPECT_FALSE(interior::ParseOptions({"--frame-counter", ""}, error));
  EXPECT_NE(error.find("--frame-counter"), std::string::npos) << error;
}

// The frames that drew the 3D view are kept in --picture-counter's file: a headless run draws its
// screen every fourth frame, the first of them always.
TEST(FrameCounterFile, ARunOfTheProgramLeavesTheFramesThatDrewItsView) {
  testing_support::TempDir dir;
  const std::filesystem::path frames = dir / "frames", pictures = dir / "pictures";
  EXPECT_EQ(interior::RunApplication({"--headless", "--frames", "8", "--frame-counter", frames.string(),
                                      "--picture-counter", pictures.string(), "--data-dir", (dir / "data").string()}),
            0);
  engine::Paths::SetPersistentDataPath({});
  EXPECT_EQ(engine::FrameCounterFile::Read(frames), 8);
  const std::int64_t drawn = engine::FrameCounterFile::Read(pictures);
  EXPECT_GE(drawn, 1);
  EXPECT_LE(drawn, 2);
  std::string error;
  EXPECT_FALSE(interior::ParseOptions({"--picture-counter", ""}, error));
  EXPECT_NE(error.find("--picture-counter"), std::string::npos) << error;
}

}  // namespace

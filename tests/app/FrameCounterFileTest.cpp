// A run of the program keeps its frame count in the file named by --frame-counter.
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

}  // namespace
